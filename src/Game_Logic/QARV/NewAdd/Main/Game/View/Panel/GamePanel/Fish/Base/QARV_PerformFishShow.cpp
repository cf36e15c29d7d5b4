/*
 * Holds the steps that fish death shows share: listening to timeline events, queueing a show,
 * fading masks, stepping through bomb waves, preparing timelines and covering the screen during a
 * skip. The functions keep no state of their own. What must last between calls, such as the queue
 * entry, the wave index, the camera note and the overlay root, belongs to the caller and is
 * returned or passed by reference. Many of them tolerate a missing game container or scene object
 * by doing nothing or returning null.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"

#include <fmt/format.h>

#include <algorithm>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/Child/CommonJumpFlow/ITimeLinePerformJumpFlow.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

namespace Ev = Vellu_Qorb::Events;

namespace QARV_PerformFishShow {

// Timeline events carry the identity of one fish; comparing type, main id and sub id tells this
// fish's events from those of another fish of the same type.
bool TimelineFishListener::mine(const ET::FishTextEvent& e) const {
    return fish_.CheckData(e.fishType, e.mainid, e.subid);
}

// Repeating the current state does nothing, so calling this twice with true cannot register a
// handler twice. Callbacks must be assigned before listening is switched on, because an empty one
// gets no listener and setting it later does not add one.
void TimelineFishListener::Listen(bool on) {
    if (on == on_) return;
    on_ = on;
    // The actions are rebuilt on each call, so removal relies on them matching by object and
    // method, not on being the same instance.
    Ev::Action<const ET::TimeLineFishGoldBoomEvent&> boom(this, &TimelineFishListener::Boom);
    Ev::Action<const ET::TimeLineFishPerformStartEvent&> start(this, &TimelineFishListener::Start);
    Ev::Action<const ET::TimeLineFishPerformEndEvent&> end(this, &TimelineFishListener::End);
    Ev::Action<const ET::TimeLineFishLastPerformEvent&> last(this, &TimelineFishListener::Last);
    if (on) {
        if (onBoom) Ev::EventUtils::AddListener(boom);
        if (onStart) Ev::EventUtils::AddListener(start);
        if (onEnd) Ev::EventUtils::AddListener(end);
        if (onLast) Ev::EventUtils::AddListener(last);
    } else {
        // All four are removed without looking at the callbacks, since a callback may have been
        // emptied after its listener was added.
        Ev::EventUtils::RemoveListener(boom);
        Ev::EventUtils::RemoveListener(start);
        Ev::EventUtils::RemoveListener(end);
        Ev::EventUtils::RemoveListener(last);
    }
}

// Passes the state straight on and keeps no count, so two holds are not balanced here against two
// releases.
void HoldShots(bool hold) {
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("SetBullPause", hold);
}

bool GameRuns() { return QARV_GlobalData::iFishGameState == 1; }

// The manager sits on the game container's object and is added on first use, so shows under one
// container share one queue. The result is null while there is no container.
PerformQueueManager* Queue() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    if (!game) return nullptr;
    engine::SceneObject* o = game->sceneObject();
    auto* q = o->get<PerformQueueManager>();
    return q ? q : o->add<PerformQueueManager>();
}

// Wraps both callbacks so that neither runs once the fish behind alive is gone. With no queue
// available the entry is still returned, but it is not registered and nothing here calls start.
std::shared_ptr<PerformQueueData> QueueDeathShow(const QARV_FishBase& fish, std::weak_ptr<void> alive,
                                                 std::function<void()> start, std::function<void()> cut) {
    const std::string tag = "PerformQueueEvent" + std::to_string(fish.m_iFishType);
    auto entry = std::make_shared<PerformQueueData>(tag, [alive, start] {
        if (alive.lock()) start();
    });
    // Set before Register, so the entry already has its end handler whenever the queue begins to
    // act on it.
    entry->onQueueEnd = [alive, cut, tag](QueueEndReason reason) {
        // A finished show has cleaned up by itself, so cut is kept for entries that leave the
        // queue for another reason.
        if (reason == QueueEndReason::Finished || !alive.lock()) return;
        // The show's own end will not come: let it end what it holds.
        LogManager::getInst()->LogWarning(tag + " left the queue: " + QueueEndReasonName(reason));
        cut();
    };
    if (PerformQueueManager* q = Queue()) q->Register(entry);
    return entry;
}

// The pool key and the object name both end in the type, so type 192 gives BY_ui_192. A null
// result means there is no container or the pool gave nothing.
engine::SceneObject* TakeUIMask(int32_t fishType) {
    const std::string type = std::to_string(fishType);
    QARV_GameContain* game = QARV_GameContain::Instance();
    const std::string key = QARV_GlobalData::strGamePath + "/game/fish_panel/qarv_specfish_panel/BY_ui_" + type;
    engine::SceneObject* o = game ? game->GetGameObject(key) : nullptr;
    if (!o) return nullptr;
    if (QARV_EffectManager::HasInstance())
        if (auto& parent = QARV_EffectManager::Instance()->fishEffectParent) o->transform()->setParent(parent.get(), false);
    o->setName("BY_ui_" + type);
    return o;
}

// Showing runs from alpha 0 to 1 in 0.5 s; hiding takes 1 s and then deactivates the object.
// Renderers without a material are passed over.
void FadeMask(engine::SceneObject* mask, bool show) {
    if (!mask) return;
    if (show && !mask->activeSelf()) mask->setActive(true);
    for (engine::Renderer* r : mask->getAllInChildren<engine::Renderer>(true)) {
        std::shared_ptr<engine::Material> m = r->material();
        if (!m) continue;
        engine::Color c = m->color();
        // Hiding starts from the present alpha, so a mask that has only reached 0.6 fades from 0.6
        // instead of jumping to full.
        c.a = show ? 0.0f : c.a;
        m->setColorMain(c);
        // The tween can outlive the renderer. The shared pointer keeps the material valid, and
        // this reference lets the setter stop writing once the renderer is gone.
        engine::Ref<engine::Renderer> keep(r);
        engine::Tweens::to<float>(
            [m] { return m->color().a; },
            [m, keep](float a) {
                if (!keep) return;
                engine::Color cc = m->color();
                cc.a = a;
                m->setColorMain(cc);
            },
            show ? 1.0f : 0.0f, show ? 0.5f : 1.0f);
    }
    if (show) return;
    engine::Ref<engine::SceneObject> keep(mask);
    // The delay equals the hide fade above; if it were shorter, the mask would vanish before it
    // had faded out.
    engine::Tweens::delayedCall(1.0f, [keep] {
        if (keep) keep->setActive(false);
    });
}

// Plays the next bomb wave and advances the caller's counter, which has to survive between calls.
// With 3 waves and a counter starting at 0, calls one to three play waves 1 to 3 and a fourth
// plays nothing. Without perform info the counter does not move.
void TimelineBombStep(QARV_FishBase& fish, int32_t& behaveIndex) {
    QARV_FishContain* fishes = QARV_FishContain::m_instance;
    PerformFishInfo* info = fishes ? fishes->GetPerformFishInfo(fish.m_iMainID) : nullptr;
    const std::string type = std::to_string(fish.m_iFishType);
    if (!info) {
        LogManager::getInst()->LogError("Error Empty SpecialFishInfo For TimelineFish FishType " + type + " ...");
        return;
    }
    const auto& n = info->notice;
    const int32_t total = static_cast<int32_t>(n.iTotalBet);
    // An empty value list counts as no waves, so the check further down returns before any bomb
    // plays.
    const int32_t waves = n.iFishValues1.size() > 0 ? n.iFishValues1[0] : 0;
    ++behaveIndex;
    LogManager::getInst()->Log(fmt::format("Check SpecialFishInfo For TimelineFish FishType {} ...{} ...{} .. {} / {} ...{}",
                                           type, total, n.iShotBet, behaveIndex, waves, n.iPercentIndex));
    if (behaveIndex > waves) return;
    QARV_FishAccountPanelManager::PlayFakeBombAnim(fish.m_iFishType, fish.m_iMainID, n.iShotBet, total, behaveIndex,
                                                   waves, fish.m_iDeadPos, true, n.iPercentIndex);
    QARV_SoundPlayerNew::PlayAudioItem("common/sounds@perform_bomb_A_M1");
}

// Switches the screen mask even when there is no timeline; only the camera part needs one.
void TimelineMask(engine::SceneObject* timeline, bool show, engine::Ref<engine::SceneObject>& cameraNote) {
    if (QARV_GameContain* game = QARV_GameContain::Instance()) {
        if (show)
            game->ShowAddScreenMask();
        else
            game->HideAddScreenMask();
    }
    if (!timeline) return;
    auto cameras = timeline->getAllInChildren<engine::Camera>(true);
    // The camera is announced only when the choice is unambiguous; with none, or with two or more,
    // no event goes out.
    if (cameras.size() != 1) return;
    Ev::EventTypes::FishCameraChangeEvent e;
    e.obj = cameras[0];
    e.depth = 10;
    e.add = show;
    Ev::EventUtils::Dispatch(e);
    // The first camera found stays noted, and later calls leave it alone until the caller clears
    // the note.
    if (!cameraNote) cameraNote = cameras[0]->sceneObject();
}

// Stamps the timeline's events with the three ids that TimelineFishListener compares, so this has
// to happen before the timeline sends them.
void WriteIdentity(Common::Util::Timeline::TimeLineEventHandler* handler, const QARV_FishBase& fish, bool logEmpty) {
    if (!GameRuns() || !handler) return;
    // An empty event list is only reported; the identity is written all the same.
    if (logEmpty && handler->EventList().empty())
        LogManager::getInst()->LogError("333555 SetSendEvent EventList为空，SendEvent参数无法设置，fishType=" +
                                        std::to_string(fish.m_iFishType));
    handler->WriteFishIdentity(fish.m_iFishType, fish.m_iMainID, fish.m_iSubID);
}

// The result speaks for the event handler alone, so jumps may be empty even when this returns
// true. With a null timeline neither reference is touched.
bool FindTimelineHandlers(engine::SceneObject* timeline,
                          engine::Ref<Common::Util::Timeline::TimeLineJumpHandler>& jumps,
                          engine::Ref<Common::Util::Timeline::TimeLineEventHandler>& events) {
    if (!timeline) return false;
    jumps = timeline->getInChildren<Common::Util::Timeline::TimeLineJumpHandler>(true);
    events = timeline->getInChildren<Common::Util::Timeline::TimeLineEventHandler>(true);
    if (events) events->SetAllSentEvent(true);
    return bool(events);
}

// Points unbound animation tracks at the timeline object itself and returns how many it bound.
// Existing bindings stay: with three animation tracks, one of them bound, the result is 2, and a
// second call gives 0.
int BindReactions(engine::SceneObject* timeline) {
    engine::TimelinePlayer* director = timeline ? timeline->get<engine::TimelinePlayer>() : nullptr;
    if (!director || !director->timeline()) return 0;
    int bound = 0;
    const auto& tracks = director->timeline()->tracks;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].type == "Animation" && !director->binding(int(i))) {
            director->setBinding(int(i), timeline);
            ++bound;
        }
    return bound;
}

// The wave count is set before the flow is asked for its jumps, so the flow can take it into
// account. A missing jump list is passed on as an empty one.
void ApplyJumpFlow(ITimeLinePerformJumpFlow* flow, Common::Util::Timeline::TimeLineJumpHandler* jumps, int32_t waves) {
    if (!flow || !jumps) return;
    flow->SetBoomCount(waves);
    const auto& list = jumps->GetJumpDataList();
    jumps->OverrideJumpDataList(flow->GetJumpFlow(list ? *list : std::vector<Common::Util::Timeline::JumpData>{}));
}

// Zero also stands for a missing animation manager, so a caller cannot take it as a measured
// length.
float DeadClipLength(QARV_FishBase& fish) {
    QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get();
    return m ? m->GetAnimTime(&fish, "dead0") : 0;
}

// Builds the overlay on the first call and stores it in root; later calls reuse it and ignore name
// and fallback. The caller owns root and ends it through DestroySkipOverlay.
engine::Image* SkipOverlayImage(engine::Ref<engine::SceneObject>& root, const char* name, engine::Transform* fallback) {
    if (!root) {
        engine::Transform* parent = QARV_PerformFishSkipHelper::GetSkipButtonUiRootParent();
        if (!parent) parent = fallback;
        auto* o = engine::SceneObject::createWith<engine::RectTransform>(name, parent);
        auto* canvas = o->add<engine::Canvas>();
        canvas->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        // The largest signed 16-bit value, to put the overlay above canvases with a lower order.
        canvas->setSortingOrder(32767);
        auto* scaler = o->add<engine::ScreenScaler>();
        scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
        scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
        // Scaling follows the height alone: a screen 1440 high gives 1440 / 1080, about 1.33,
        // whatever its width.
        scaler->matchWidthOrHeight = 1;
        scaler->referenceResolution = {1920, 1080};
        auto* imgObj = engine::SceneObject::createWith<engine::RectTransform>("FadeImage", o->transform());
        auto* rect = static_cast<engine::RectTransform*>(imgObj->transform());
        // Anchors at opposite corners with zero offsets stretch the image over the whole canvas at
        // any resolution.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        auto* img = imgObj->add<engine::Image>();
        // The overlay is only visual; input has to pass through to what lies below it.
        img->raycastTarget = false;
        // Starts fully transparent, so no black frame shows before the fade sets its own alpha.
        img->setColor({0, 0, 0, 0});
        root = engine::Ref<engine::SceneObject>(o);
    }
    return root->getInChildren<engine::Image>(true);
}

// Emptying the reference lets the next SkipOverlayImage call build a new overlay.
void DestroySkipOverlay(engine::Ref<engine::SceneObject>& root) {
    if (root) engine::destroy(root.get());
    root = {};
}

// Root and name are not copied into the coroutine, so both must stay valid until its body has
// fetched the image. After that it works through its own reference to the image.
engine::Task FadeSkipOverlay(engine::Ref<engine::SceneObject>& root, const char* name, float duration, float start,
                             float end, engine::Transform* fallback) {
    engine::Ref<engine::Image> img(SkipOverlayImage(root, name, fallback));
    if (!img) co_return;
    auto setAlpha = [&img](float a) {
        engine::Color c = img->color();
        c.a = a;
        img->setColor(c);
    };
    setAlpha(start);
    // A zero or negative duration jumps straight to the end value, which also keeps the division
    // below from seeing zero.
    if (duration <= 0) {
        setAlpha(end);
        co_return;
    }
    float elapsed = 0;
    // The image can be destroyed while the coroutine is suspended, so it is tested again before
    // each step.
    while (elapsed < duration && img) {
        // Unscaled time keeps the fade moving when the game's time scale is slowed or set to 0.
        elapsed += engine::Time::unscaledDeltaTime();
        // With a duration of 0.5 s from 0 to 1, an elapsed 0.125 s gives alpha 0.25. The clamp
        // stops a long last frame, say 0.52 s, from overshooting the end value.
        setAlpha(start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    if (img) setAlpha(end);
}

// Picks a component able to carry a coroutine: the game container first, then the current playable
// instance. Each must be active and enabled, and a caller has to expect null when neither is.
engine::Component* SkipRunner() {
    auto runs = [](const engine::Component* c) { return c && c->isActiveAndEnabled(); };
    if (QARV_GameContain* game = QARV_GameContain::Instance(); runs(game)) return game;
    if (PlayableInstance* current = LevelStartor::Get(); runs(current)) return current;
    return nullptr;
}

}  // namespace QARV_PerformFishShow
