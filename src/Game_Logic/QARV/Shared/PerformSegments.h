#pragma once
// What a death performance hands its segment generator (the instance, its
// result views and the generator base), and the timeline's jump list that a
// generator fills with clip names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator.h"

// The clips a performance jumps through, in order, with their total length.
class TimeLineJumpHandler {
public:
    // The length of a clip of the timeline, seconds.
    std::function<double(const std::string&)> clipDuration;
    // Whether the fishing game is stopped (no clip is added then).
    std::function<bool()> gameStopped;

    void ClearJumpData() {
        jumpList.clear();
        actions.clear();
        totalDuration = 0;
    }
    void AddJumpClip(const std::string& clipName) {
        if (gameStopped && gameStopped()) return;
        jumpList.push_back(clipName);
        if (clipDuration) totalDuration += clipDuration(clipName);
    }
    // A clip that repeats until its condition holds.
    void AddJumpAction(const std::string& clipName, std::function<bool()> condition) {
        if (gameStopped && gameStopped()) return;
        actions.push_back({clipName, std::move(condition)});
    }
    const std::vector<std::string>& JumpList() const { return jumpList; }
    double TotalDuration() const { return totalDuration; }
    struct JumpAction {
        std::string clipName;
        std::function<bool()> condition;
    };
    const std::vector<JumpAction>& Actions() const { return actions; }

private:
    std::vector<std::string> jumpList;
    std::vector<JumpAction> actions;
    double totalDuration = 0;
};
