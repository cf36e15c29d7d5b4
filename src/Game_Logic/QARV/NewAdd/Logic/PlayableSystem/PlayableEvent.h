/*
 * Declares the state of a run and the hooks that event kinds override. Trigger and OnFinish
 * bracket a run through mIsTriggered, with OnTriggerBegin and OnTriggerEnd as the points to
 * extend. Start time and duration are not stored here but read from and written to currentClip.
 */
#pragma once
// A timed event of a performance: opened from its clip (or by the event that
// chains it), ticked by its instance until its clip's duration has passed,
// re-run afterwards for every trigger that arrived while it ran.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableBase.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableClip.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Curve;
class Transform;
}  // namespace engine
class PlayablePanel;

class PlayableEvent : public PlayableBase {
public:
    static constexpr const char* kKindName = "PlayableEvent";
    enum class ETag : int32_t { Normal = 0, True = 1, False = 2 };

    int32_t eventTag = 0;
    int32_t triggerCount = 0;  // below 1: no limit
    // AddNextEvent fills this and the other event's mParentEvent together; keep the two in step,
    // since the parent link is what stops a chained event from starting on its own.
    std::vector<engine::Ref<PlayableEvent>> mNextEventList;
    engine::Ref<PlayableEvent> mParentEvent;
    // Counts runs started, including those with a disabled clip, but not triggers that arrived
    // during a run.
    int32_t mHaveTriggeredCount = 0;
    // Seconds into the current run; Trigger sets it back to 0, and it stands still while paused.
    double mPlayingTime = 0;
    // Null until a clip is added or selected. The begin time then reads as 0, and the setters for
    // begin time and duration do nothing.
    std::shared_ptr<PlayableClip> currentClip;
    bool mIsTriggered = false;
    // Triggers that arrived while the event was running and are still owed a run.
    int32_t mLeftTriggerCount = 0;
    std::vector<std::shared_ptr<PlayableClip>> mClipList;

    PlayableEvent* parentEvent() const { return mParentEvent.get(); }
    int32_t haveTriggeredCount() const { return mHaveTriggeredCount; }
    double playingTime() const { return mPlayingTime; }
    void setPlayingTime(double t) { mPlayingTime = t; }
    bool isTriggered() const { return mIsTriggered; }
    // Changes the flag alone: unlike Trigger and OnFinish, it runs no hook and leaves the time and
    // counts as they are.
    void setTriggered(bool on) { mIsTriggered = on; }
    int32_t leftTriggerCount() const { return mLeftTriggerCount; }
    void setLeftTriggerCount(int32_t n) { mLeftTriggerCount = n; }

    // Returning true keeps Trigger from adding the event to the instance's playing events.
    virtual bool IsSegment() const { return false; }
    // The base version creates the Lua table if there is none, so overrides should call it first.
    virtual void OnTriggerBegin();
    virtual void OnTriggerEnd() {}
    virtual void SetCurrentClip();
    // Adds the frame's time unless paused.
    virtual void UpdateEvent();
    virtual void MoveClipToTime(double curTime);

    void Trigger();
    void OnEnableFunc();
    // Does nothing unless the event is triggered, so calling it twice ends a run only once.
    void OnFinish();
    // Falls back to the first clip in the list and leaves a clip that is already current alone.
    void InitCurrentClip();
    void AddClip(std::shared_ptr<PlayableClip> clip);

    double beginTime() const;
    void setBeginTime(double t);
    double duration() const;  // 1 without a current clip
    void setDuration(double d);
    float GetTimeWeight() const;
    double GetTimeWeightDouble() const;
    int32_t GetParentSegmentLoopCount() const;
    // The count is 0 without a parent segment, so this is false for an event outside a segment.
    bool IsParentSegmentLoopLast() const { return GetParentSegmentLoopCount() == 1; }

    void AddNextEvent(PlayableEvent* next);
    void TriggerNextEventList();
    void OnPlayableInstanceInit();

    // Placement through screen space. Without the UI manager's camera the
    // instance's UI camera stands in; without a camera the answer is zero.
    engine::Vector3 ConvertTargetToPanelLocal(engine::Transform* targetSlot);
    // The weight moves the target from the low slot at 0 to the high slot at 1, and values outside
    // that range are clamped.
    engine::Vector3 ConvertTargetToPanelLocal(engine::Transform* uiPlayerSlot, engine::Transform* uiSlotLow,
                                              engine::Transform* uiSlotHigh, float weight, PlayablePanel* panel);
    engine::Vector3 ConvertMainCameraWorldPosToPanelLocal(engine::Vector3 worldPos, engine::Transform* slot);
    engine::Vector3 ConvertUISlotToPlayableWorldPosUseCameraPlane(engine::Transform* uiPlayerSlot,
                                                                  engine::Transform* uiSlotLow,
                                                                  engine::Transform* uiSlotHigh, float weight,
                                                                  engine::Transform* srcSlot, bool useWorldSpace);
    // The same conversion with useWorldSpace fixed to true.
    engine::Vector3 ConvertUISlotToPlayableWorldPosUseCameraPlaneWorld(engine::Transform* uiPlayerSlot,
                                                                       engine::Transform* uiSlotLow,
                                                                       engine::Transform* uiSlotHigh, float weight,
                                                                       engine::Transform* srcSlot);
    engine::Vector3 ConvertFishDiePosToPlayableWorldPosUsePlane(engine::Vector3 diePos, engine::Transform* srcSlot,
                                                                engine::Camera* localCamera);
    engine::Vector3 ConvertFishDiePosToPlayableWorldPosUsePlane(engine::Vector3 diePos, engine::Transform* srcSlot,
                                                                bool useUICamera);
    // Uses the instance's UI camera.
    engine::Vector3 ConvertFishDiePosToPlayableWorldPosUsePlane(engine::Vector3 diePos, engine::Transform* srcSlot);

    using MoveEnd = std::function<void(engine::Vector3)>;
    // Also scales root to 2; without a curve the growth keeps the tween's default ease.
    void MoveToCenter(engine::Transform* root, engine::Vector3 targetPos,
                      std::shared_ptr<const engine::Curve> popUpAnimationCurve);
    void MoveToBottom(engine::Transform* root);
    // To the server seat's place on the UI; a seat without a place shrinks the panel away.
    void MoveToPlayer(engine::Transform* root, int32_t cPos, MoveEnd onMoveEnd);

private:
    engine::Camera* uiManagerCamera();
    engine::Transform* targetParent(PlayablePanel* panel);
    engine::Vector3 screenToPanelLocal(engine::Vector3 screen, PlayablePanel* panel);
    bool blendedScreenPoint(engine::Transform* uiPlayerSlot, engine::Transform* uiSlotLow,
                            engine::Transform* uiSlotHigh, float weight, engine::Vector3& screen);
    static engine::Vector3 planeHit(engine::Camera* camera, engine::Vector3 screen, engine::Vector3 planePoint);
};
