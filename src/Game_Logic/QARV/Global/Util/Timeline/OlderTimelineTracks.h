#pragma once
// The older component framework's timeline tracks: event clips that call the
// reactions registered on a trigger component once per activation, and the
// index-order jump track driven by that component's clip order.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Object.h"

namespace Framework::Comp::TimeLine {

inline constexpr const char* kEventTrackOne = "EventTrackOneAssets";
inline constexpr const char* kJumpTrackOne = "JumpTrackOneAssets";
// Tracks of trigger-flag clips: each clip writes its flags into the trigger
// component on the director's object.
inline constexpr const char* kTriggerFlagTrack = "TimeLineEventPlayableAsset";

enum class TimeLineEventType { ClipStart = 0, Explosion = 1, Abnormal = 2, ClipEvent1 = 3, ClipEvent2 = 4, ClipEnd = 5, Finish = 6 };

class TimeLineTriggers : public FishBehaviour {
public:
    TimeLineTriggers() = default;
    TimeLineTriggers(const TimeLineTriggers& other)
        : FishBehaviour(other), triggers(other.triggers), ExecuteOrder(other.ExecuteOrder) {}

    std::map<TimeLineEventType, std::vector<std::function<void()>>> eventDic;
    std::vector<bool> triggers;
    std::vector<int32_t> ExecuteOrder;

    void ExecuteEvent(TimeLineEventType type);
    void AddEvent(TimeLineEventType type, std::function<void()> evt);
    void SetExecuteOrder(std::vector<int32_t> newOrder) { ExecuteOrder = std::move(newOrder); }
    void SetTriggers(std::vector<bool> newTriggers) { triggers = std::move(newTriggers); }
    void ResetAll();
    bool IsTrigger(int32_t i) const;
};

class EventBehaviour : public engine::Object {
public:
    TimeLineEventType eventType = TimeLineEventType::ClipStart;
    bool canExecute = true;
};

// Fires each clip's event once each time the clip becomes active.
class EventTrackMixer : public engine::TrackMixer {
public:
    void processFrame(const engine::FrameInfo& info, engine::Object* bound,
                      const std::vector<engine::ClipInput>& inputs) override;
};

class TimeLinrEventPlayableBehaviour : public engine::ClipBehaviour {
public:
    engine::Ref<engine::SceneObject> goEventHelper;
    engine::Ref<TimeLineTriggers> timeLineTriggers;
    std::vector<bool> triggers;
    bool bSetValue = false;

    void onBehaviourPlay(const engine::FrameInfo& info) override;
    void onBehaviourPause(const engine::FrameInfo& info) override;
    void prepareFrame(const engine::FrameInfo& info) override;

private:
    bool searched_ = false;
    TimeLineTriggers* component();
};

class JumpTrackBehaviour : public engine::TrackMixer {
public:
    explicit JumpTrackBehaviour(engine::TimelinePlayer& director);

    std::map<int32_t, double> markTime;
    int32_t crtIndex = 0;
    bool isFinished = false;
    std::map<int32_t, float> lastFrameIndexWeightDic;
    bool isMoveToFirst = false;
    int32_t jumpToIndex = 0;
    bool isEnd = false;

    void processFrame(const engine::FrameInfo& info, engine::Object* bound,
                      const std::vector<engine::ClipInput>& inputs) override;

private:
    void advance(const TimeLineTriggers& t);
    engine::Ref<engine::TimelinePlayer> director_;
};

void registerOlderTimelineTracks();

}  // namespace Framework::Comp::TimeLine
