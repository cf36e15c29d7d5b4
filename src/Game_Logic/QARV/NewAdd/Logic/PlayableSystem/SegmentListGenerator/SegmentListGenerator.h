#pragma once
// Builds the list of segments a kill plays (the default assembly), or, in
// its kinds, programs a jump handler with named clips.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableBase.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentLooper.h"

class PlayableInstance;
class TimeLineJumpHandler;

class SegmentListGenerator : public PlayableBase {
public:
    SegmentLooper mGoldLooper;
    SegmentLooper mGoldHighLooper;
    SegmentLooper mComboLooper;

    virtual void OnPrepareSegment(PlayableInstance& /*instance*/) {}

    void OnPrepareSegmentDefault(PlayableInstance& instance);
    void AddOtherSegment(PlayableInstance& instance);
    void AnalyzeGoldSegments(PlayableInstance& instance);
    void AnalyzeComboSegments(PlayableInstance& instance);
    static bool PopFront(std::deque<int64_t>& bombList, int32_t n);
    static bool PopBack(std::deque<int64_t>& bombList, int32_t n);

protected:
    // One named clip of a jump order; an action step repeats until `until`
    // holds (without one it plays once).
    struct JumpStep {
        std::string name;
        bool action = false;
        std::function<bool()> until;
    };
    // The order goes to the jump list `list` when one is given, and to the
    // timeline's jump handler on the generator's object, which plays it.
    void ProgramJumps(const std::vector<JumpStep>& steps, TimeLineJumpHandler* list);
};

// What a performance adds when its object has no generator: the base's
// preparation, which leaves the playing list as it is.
class SegmentListGeneratorDefault : public SegmentListGenerator {};
