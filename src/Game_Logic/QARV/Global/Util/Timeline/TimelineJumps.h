#pragma once
// Plays the labelled stretches (jump clips) of a timeline in an order built at
// run time: at the end of the current stretch the director jumps to the start
// of the next one, or back to its own start while a condition holds it.
// Completion is reported once per order.
//
// Jump clips sit on tracks of the kind "TimeLineJumpTrack"; a clip's template
// field "JumpName" names it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Object.h"

namespace Common::Util::Timeline {

inline constexpr const char* kJumpTrack = "TimeLineJumpTrack";

class JumpCondition {
public:
    virtual ~JumpCondition() = default;
    virtual void ResetState() = 0;
    virtual bool CheckCondition() = 0;
};

// Holds its stretch for Count passes more.
class JumpCount : public JumpCondition {
public:
    explicit JumpCount(int32_t count = 0) : Count(count) {}
    int32_t Count = 0;
    int32_t _count = 0;
    void ResetState() override { _count = 0; }
    bool CheckCondition() override;
};

// Holds its stretch until the predicate answers true; a failing predicate counts as true.
class JumpAction : public JumpCondition {
public:
    JumpAction() = default;
    JumpAction(std::function<bool()> act, std::function<void()> reset)
        : jumpAct(std::move(act)), resetAct(std::move(reset)) {}
    std::function<bool()> jumpAct;
    std::function<void()> resetAct;
    void ResetState() override;
    bool CheckCondition() override;
};

struct JumpData {
    std::string JumpName;
    std::vector<std::shared_ptr<JumpCondition>> Condition;
};

struct JumpClipData {
    std::string JumpName;  // left empty: the map's key names the clip
    double StartTime = 0, EndTime = 0, Duration = 0;
};

class TimeLineJumpHandler : public FishBehaviour {
public:
    TimeLineJumpHandler() = default;
    TimeLineJumpHandler(const TimeLineJumpHandler& other);

    std::optional<std::vector<JumpData>> _jumpDataList;
    int32_t CurrentIndex = 0;
    std::map<std::string, JumpClipData> JumpClipDataDic;
    engine::Ref<engine::TimelinePlayer> _director;
    double _totalJumpDuration = 0;
    std::function<void()> OnAllJumpsCompleted;
    bool _bAllJumpsNotified = false;

    void onCreate() override { RefreshJumpInfo(); }

    TimeLineJumpHandler& AddJumpData(const std::string& jumpName, std::vector<std::shared_ptr<JumpCondition>> condition);
    TimeLineJumpHandler& AddJumpClip(const std::string& clipName);
    TimeLineJumpHandler& AddJumpCount(const std::string& clipName, int32_t count);
    TimeLineJumpHandler& AddJumpAction(const std::string& clipName, std::function<bool()> predicate,
                                       std::function<void()> onReset);
    void OverrideJumpDataList(std::vector<JumpData> list);
    void ClearJumpData();
    void ClearJumpDataByIndex(int32_t index);
    void RemoveAtIndex(int32_t index);
    void ChangeJumpNameAtIndex(int32_t index, const std::string& jumpName);
    int32_t GetJumpDataNum() const;
    const JumpData* GetJumpDataAtIndex(int32_t index) const;
    const std::optional<std::vector<JumpData>>& GetJumpDataList() const { return _jumpDataList; }
    double GetClipDuration(const std::string& jumpName) const;
    double GetTotalJumpDuration() const { return _totalJumpDuration; }
    void RecalculateTotalDuration();
    void RefreshJumpInfo();
    void NotifyAllJumpsCompleted();
    void ResetCompletionFlag() { _bAllJumpsNotified = false; }

    // Known clip of that name, or none.
    const JumpClipData* Clip(const std::string& jumpName) const;

private:
    TimeLineJumpHandler& append(JumpData entry);
};

class TimeLineJumpBehaviour : public engine::ClipBehaviour {
public:
    std::string JumpName;
    engine::Ref<engine::Object> _jumpHandler;
    void processFrame(const engine::FrameInfo& info, engine::Object* bound) override;
};

class TimeLineJumpMixerBehaviour : public engine::TrackMixer {
public:
    TimeLineJumpMixerBehaviour(engine::TimelinePlayer& director, engine::SceneObject* owner);

    engine::Ref<TimeLineJumpHandler> Handler;
    engine::Ref<engine::TimelinePlayer> Director;

    void FirstJump();
    void processFrame(const engine::FrameInfo& info, engine::Object* bound,
                      const std::vector<engine::ClipInput>& inputs) override;
    void onGraphStop() override;

private:
    void jumpTo(const std::string& name, const JumpClipData& clip, bool announce);
    bool firstDone_ = false;
};

void registerJumpTracks();

}  // namespace Common::Util::Timeline
