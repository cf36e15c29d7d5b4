#pragma once
// What a death performance hands its segment generator: the fish's death
// result (bombs and extra gold), the bets, and the timeline's jump list that
// the generator fills with clip names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PerformFishResultInfoData {
    int32_t BombCount = 0;
    int32_t ExtraGoldNum = 0;
    std::vector<int64_t> bombGolds;
    // 0 for a bomb the result does not hold.
    int64_t BombGoldNum(int32_t index) const {
        return index >= 0 && size_t(index) < bombGolds.size() ? bombGolds[size_t(index)] : 0;
    }
};

struct FishDeadInfoData {
    int32_t FishMainID = 0;
};

struct FishDeadContextData {
    PerformFishResultInfoData PerformFishResultInfo;
    FishDeadInfoData FishDeadInfo;
};

struct PlayableInstance {
    // The running performance, or none (set by the performance system).
    static inline PlayableInstance* CurrentInstance = nullptr;
    FishDeadContextData FishDeadContext;
    int32_t totalBet = 0;
    uint32_t shotBet = 0;
};

// The clips a performance jumps through, in order, with their total length.
class TimeLineJumpHandler {
public:
    // The length of a clip of the timeline, seconds.
    std::function<double(const std::string&)> clipDuration;
    // Whether the fishing game is stopped (no clip is added then).
    std::function<bool()> gameStopped;

    void ClearJumpData() {
        jumpList.clear();
        totalDuration = 0;
    }
    void AddJumpClip(const std::string& clipName) {
        if (gameStopped && gameStopped()) return;
        jumpList.push_back(clipName);
        if (clipDuration) totalDuration += clipDuration(clipName);
    }
    const std::vector<std::string>& JumpList() const { return jumpList; }
    double TotalDuration() const { return totalDuration; }

private:
    std::vector<std::string> jumpList;
    double totalDuration = 0;
};

class SegmentListGenerator {
public:
    virtual ~SegmentListGenerator() = default;
    virtual void OnPrepareSegment(PlayableInstance& instance) = 0;
};
