/*
 * Gives templates separate helpers that do not call one another. The layer helper applies its
 * layers again on each enable; the sorting helper needs the weight from onCreate before onStart
 * uses it. The shake helper listens from onStart to onDestroy and carries its state from the event
 * to the updates in its fields. The track event is driven by an animator event bus and keeps its
 * own flag against firing twice.
 */
#pragma once
// Components of fish and performance templates that keep their renderers,
// cameras and UI panels on the right layers and in the right order, the marker
// of cameras that belong in a fish camera stack, and the camera that follows a
// moving object while a performance's camera shake is synced.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/AnimatorEventBus.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Component;
class Transform;
class Tween;
}  // namespace engine
class IFishEntity;

class FishRendererAutoLayer : public FishBehaviour {
public:
    enum class CameraType : int32_t { PerformCamera = 0, SwimCamera = 1 };

    CameraType FishCameraType = CameraType::PerformCamera;
    bool SetUICanvas = false;
    // Roots of the search; when empty, FindComponent searches from this component's own object.
    std::vector<engine::Ref<engine::Transform>> _findTargetList;
    std::vector<engine::Ref<engine::Camera>> _renderCameraList;
    // AddRenderer keeps the entries unique; destroyed objects stay listed until ResetLayer erases
    // them.
    std::vector<engine::Ref<engine::SceneObject>> _rendererGoList;

    // Works on the lists as they are and does not search for new renderers.
    void onEnable() override { ResetLayer(); }
    void ResetLayer();
    void FindComponent();
    void FindRenderObj(engine::Transform* transform);
    void AddRenderer(engine::SceneObject* obj);
    void RemoveRenderer(engine::SceneObject* obj);
    static int GetPerformLayer();
    static int GetSwimLayer();
};

class FishPerformUISorting : public FishBehaviour {
public:
    struct RendererInfo {
        engine::Ref<engine::Component> Renderer;  // a canvas or a sorting group
        // Base value without the fish's weight, which ChangeSortingLayer adds when writing.
        int32_t SortingOrder = 0;
        void OnSortingOrderChange();
    };

    int32_t fishId = 0;  // 0: the nearest camera controller's above
    std::vector<RendererInfo> components;
    int32_t _depthWeight = 0;

    void onCreate() override;
    void onStart() override { ChangeSortingLayer("FishPerformUI"); }
    void ChangeSortingLayer(const std::string& sortingLayerName);
};

class AddCameraToStack : public FishBehaviour {
public:
    bool NeedShake = false;
    void ResetCameraStack() {}
};

class CameraTimeLineShakeSyn : public FishBehaviour {
public:
    bool synShock = false;
    bool syninit = false;
    engine::Ref<engine::SceneObject> obj;
    // selfpos is the home to return to, LastPOS the followed object's position at the last update,
    // and changepos the step between two updates.
    engine::Vector3 selfpos, LastPOS, changepos;
    std::shared_ptr<engine::Tween> endTweenr;

    CameraTimeLineShakeSyn() = default;
    // Copies the base alone, so the copy starts with no sync running, no shared tween and
    // m_bListening false; it registers its own listener in onStart.
    CameraTimeLineShakeSyn(const CameraTimeLineShakeSyn& o) : FishBehaviour(o) {}
    void onStart() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void OnEvent(const Vellu_Qorb::Events::EventTypes::TimeLineFishCameraShakeSynEvent& e);
    bool m_bListening = false;
};

using Games_Logic::Main::Common::Util::AbsAnimatorEvent;
using Games_Logic::Main::Common::Util::AnimatorEventBus;

class SetFishTrackUpdaterPauseEvent : public AbsAnimatorEvent {
public:
    bool Pause = false;
    bool OnlyPauseMono = false;
    // Not owned. Searched for in OnCreate unless already set, and used only if it proves to be a
    // DefaultFishEntity.
    IFishEntity* _fishEntity = nullptr;
    bool _isTriggered = false;

    void OnCreate(AnimatorEventBus& bus) override;
    void OnStateEnter(engine::StateAnimator&, const engine::AnimatorStateInfo&, int) override {}
    void OnStateUpdate(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layerIndex,
                       int32_t loopCount) override;
    // With LoopTrigger the event is armed again at each repeat; without it, it fires once until
    // the state is left.
    void OnStateRepeat(engine::StateAnimator&, const engine::AnimatorStateInfo&, int, int32_t) override {
        if (LoopTrigger) _isTriggered = false;
    }
    void OnStateExit(engine::StateAnimator&, const engine::AnimatorStateInfo&, int) override { _isTriggered = false; }
    void OnClear(AnimatorEventBus&) override {}
    // The copy carries the found fish and the trigger flag with it, so OnCreate on a copy with a
    // fish does not search again.
    std::unique_ptr<AbsAnimatorEvent> clone() const override { return std::make_unique<SetFishTrackUpdaterPauseEvent>(*this); }
};
