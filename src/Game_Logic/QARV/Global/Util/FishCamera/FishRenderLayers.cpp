/*
 * Puts renderers, cameras and canvases on their layers and sorting orders, moves a camera along
 * with a shaken object, and pauses a fish's track at a point in its animation. FindComponent
 * collects the objects for the layer component, and ResetLayer writes only to what the lists hold
 * at that moment. The shake component is switched by an event and moves in onUpdate, with a tween
 * for the way back. The track event looks for its fish in OnCreate and acts on it in
 * OnStateUpdate.
 */
#include "Game_Logic/QARV/Global/Util/FishCamera/FishRenderLayers.h"

#include <algorithm>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishEntity.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace {

using Games_Logic::Service::ICameraShakeService;
using ShakeEvent = Vellu_Qorb::Events::EventTypes::TimeLineFishCameraShakeSynEvent;

ICameraShakeService* shakeService() {
    // Looked up on each call, so a replaced or absent locator is noticed; callers check for null.
    auto& locator = Framework::Service::ServiceLocator::Current;
    return locator ? locator->Get<ICameraShakeService>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- renderer layers

int FishRendererAutoLayer::GetPerformLayer() { return engine::Layers::nameToLayer("tbj"); }
int FishRendererAutoLayer::GetSwimLayer() { return engine::Layers::nameToLayer("FishBoss"); }

void FishRendererAutoLayer::ResetLayer() {
    const int layer = FishCameraType == CameraType::SwimCamera ? GetSwimLayer() : GetPerformLayer();
    // A negative layer cannot be shifted into a culling mask, so nothing is changed.
    if (layer < 0) return;
    // Dead references go first because the loop below follows the rest unchecked.
    std::erase_if(_rendererGoList, [](const auto& o) { return !o; });
    for (auto& o : _rendererGoList) o->setLayer(layer);
    if (engine::SceneObject* self = sceneObject()) self->setLayer(layer);
    std::erase_if(_renderCameraList, [](const auto& c) { return !c; });
    for (auto& c : _renderCameraList) {
        c->sceneObject()->setLayer(layer);
        // The camera then draws this layer alone; layer 9 would give a mask of 512.
        c->cullingMask = 1u << layer;
    }
}

void FishRendererAutoLayer::FindComponent() {
    // Old results are dropped so that a repeated search does not list the cameras twice.
    _renderCameraList.clear();
    _rendererGoList.clear();
    if (_findTargetList.empty()) {
        if (sceneObject()) FindRenderObj(sceneObject()->transform());
        return;
    }
    for (auto& t : _findTargetList)
        if (t) FindRenderObj(t.get());
}

void FishRendererAutoLayer::FindRenderObj(engine::Transform* t) {
    if (!t) return;
    engine::SceneObject* o = t->sceneObject();
    // Cameras are not compared with those already listed: overlapping targets list one twice, and
    // ResetLayer then writes the same values again.
    for (engine::Camera* c : o->getAllInChildren<engine::Camera>(true)) _renderCameraList.emplace_back(c);
    for (engine::Renderer* r : o->getAllInChildren<engine::Renderer>(true))
        if (r->enabled()) AddRenderer(r->sceneObject());
    if (SetUICanvas)
        for (engine::Canvas* c : o->getAllInChildren<engine::Canvas>(true))
            if (c->isRootCanvas() || c->overrideSorting) AddRenderer(c->sceneObject());
}

void FishRendererAutoLayer::AddRenderer(engine::SceneObject* obj) {
    if (!obj) return;
    // An object with both a renderer and a canvas is kept once.
    if (std::none_of(_rendererGoList.begin(), _rendererGoList.end(), [obj](const auto& o) { return o.get() == obj; }))
        _rendererGoList.emplace_back(obj);
}

void FishRendererAutoLayer::RemoveRenderer(engine::SceneObject* obj) {
    std::erase_if(_rendererGoList, [obj](const auto& o) { return o.get() == obj; });
}

// ---------------------------------------------------------------- performance UI sorting

void FishPerformUISorting::RendererInfo::OnSortingOrderChange() {
    if (auto* canvas = dynamic_cast<engine::Canvas*>(Renderer.get()))
        canvas->setSortingOrder(SortingOrder);
    else if (auto* group = dynamic_cast<engine::SortingGroup*>(Renderer.get()))
        group->sortingOrder = SortingOrder;
}

void FishPerformUISorting::onCreate() {
    // A fishId of 0 is replaced by that of a camera controller found upward. The weight below is
    // looked up by this id, so this has to come first.
    if (fishId == 0 && sceneObject())
        if (FishCameraController* c = sceneObject()->getInParent<FishCameraController>(true)) fishId = c->fishId;
    _depthWeight = Bs_GlobalData::GetFishValueInfoByFishId(fishId, QARV_GlobalData::GAME_ID);
}

void FishPerformUISorting::ChangeSortingLayer(const std::string& name) {
    for (RendererInfo& info : components) {
        if (auto* canvas = dynamic_cast<engine::Canvas*>(info.Renderer.get())) {
            canvas->setSortingLayerName(name);
            // The stored SortingOrder stays unchanged, so repeated calls do not pile up the
            // weight: order 3 with weight 100 gives 103 each time.
            canvas->setSortingOrder(info.SortingOrder + _depthWeight);
        } else if (auto* group = dynamic_cast<engine::SortingGroup*>(info.Renderer.get())) {
            group->setSortingLayerName(name);
            group->sortingOrder = info.SortingOrder + _depthWeight;
        }
    }
}

// ---------------------------------------------------------------- camera shake sync

void CameraTimeLineShakeSyn::onStart() {
    syninit = false;
    Vellu_Qorb::Events::EventUtils::AddListener(
        Vellu_Qorb::Events::Action<const ShakeEvent&>(this, &CameraTimeLineShakeSyn::OnEvent));
    m_bListening = true;
}

void CameraTimeLineShakeSyn::onDestroy() {
    // Without this flag, a component destroyed before onStart would try to remove a listener it
    // never added.
    if (!m_bListening) return;
    Vellu_Qorb::Events::EventUtils::RemoveListener(
        Vellu_Qorb::Events::Action<const ShakeEvent&>(this, &CameraTimeLineShakeSyn::OnEvent));
    m_bListening = false;
}

void CameraTimeLineShakeSyn::OnEvent(const ShakeEvent& e) {
    if (FishGameStop() || !sceneObject()) return;
    synShock = e.flag;
    engine::Transform* self = sceneObject()->transform();
    if (synShock) {
        if (ICameraShakeService* s = shakeService()) s->DisableCameraShake();
        obj = e.go;
        if (endTweenr) {
            // Ends at once: the completion puts the camera home and allows shakes again.
            std::shared_ptr<engine::Tween> running = std::move(endTweenr);
            // The member is already empty here; the local keeps the tween alive while its
            // completion runs.
            running->kill(true);
        }
        // Read after the return tween has been completed. Read earlier, a start during the 0.2
        // seconds of the way back would store a halfway point as home.
        selfpos = self->position();
        syninit = false;
        return;
    }
    const engine::Vector3 home = selfpos;
    engine::Ref<engine::Transform> me = self;
    endTweenr = engine::tween::move(self, home, 0.2f);
    // Captures a checked reference and a copy of the position but not this, so the completion does
    // not depend on the component still existing.
    endTweenr->onComplete([me, home] {
        if (engine::Transform* t = me.get()) t->setPosition(home);
        if (ICameraShakeService* s = shakeService()) s->EnableCameraShake();
    });
}

void CameraTimeLineShakeSyn::onUpdate() {
    if (!synShock || FishGameStop() || !obj || !sceneObject()) return;
    const engine::Vector3 p = obj->transform()->position();
    // The first update after a start only records where the object is; otherwise the gap from an
    // old LastPOS would count as movement.
    if (!syninit) {
        LastPOS = p;
        syninit = true;
        return;
    }
    // The step is followed, not the position: an object going from x 5 to x 5.5 shifts the camera
    // by 0.5 wherever it stands.
    changepos = p - LastPOS;
    LastPOS = p;
    engine::Transform* self = sceneObject()->transform();
    self->setPosition(self->position() + changepos);
}

// ---------------------------------------------------------------- track pause by animation state

void SetFishTrackUpdaterPauseEvent::OnCreate(AnimatorEventBus& bus) {
    if (_fishEntity || !QARV_FishContain::m_instance) return;
    // The fish whose body holds the bus (the bus's object or one of its parents).
    for (engine::Transform* t = bus.sceneObject() ? bus.sceneObject()->transform() : nullptr; t && !_fishEntity;
         t = t->parent())
        for (const auto& f : QARV_FishContain::m_instance->m_lisFishs)
            if (f->m_pFishBodyInfo.get() == t->sceneObject()) {
                _fishEntity = f.get();
                // Leaves the inner loop only; the outer one ends because _fishEntity is now set.
                break;
            }
}

void SetFishTrackUpdaterPauseEvent::OnStateUpdate(engine::StateAnimator&, const engine::AnimatorStateInfo& info, int,
                                                  int32_t loopCount) {
    // With a length of 2 s, a normalized time of 3.25 and a loop count of 3, LoopTrigger gives 0.5
    // s into the current loop; without it the result is 6.5 s, counted across all loops.
    const float elapsed =
        info.length * (LoopTrigger ? info.normalizedTime - static_cast<float>(loopCount) : info.normalizedTime);
    if (elapsed < TriggerTime || _isTriggered) return;
    // Set before the lookups, so an event without a fish or track updater does not try again each
    // frame.
    _isTriggered = true;
    auto* entity = dynamic_cast<DefaultFishEntity*>(_fishEntity);
    ITrackUpdater* updater = entity ? entity->GetFishComponent<ITrackUpdater>() : nullptr;
    if (!updater) return;
    if (OnlyPauseMono)
        updater->SetMonoUpdatePause(Pause);
    else
        updater->SetPause(Pause);
}
