/*
 * Describes a segment by type, loop count and conditions, and offers lookups over the events
 * inside it. The instance holds the full clip list; a segment finds its own clips by filtering on
 * parentSegment, and the counts and searches go through forOwnClips. For playback it keeps a
 * sorted selection of those clips and an index into it. Subclasses change the course of a pass
 * through the begin, end and loop hooks.
 */
#pragma once
// A stretch of a performance's timeline (one control clip) that plays as a
// unit, repeats its loop count, and is kept or dropped for each kill.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEvent.h"

class SegmentCondition;

class PlayableSegment : public PlayableEvent {
public:
    // The playing list is searched with these values cast to int32_t, which is why each number is
    // written out.
    enum class EType : int32_t {
        Unknown = -1,
        Start = 0,
        End = 1,
        Lost = 2,
        GoldFirst = 10,
        GoldLoop = 11,
        GoldLast = 12,
        GoldMulti = 13,
        GoldAdditional = 14,
        GoldCommon = 15,
        GoldLoopHigh = 16,
        GoldBombAll = 17,
        GoldMultiHighTrue = 18,
        GoldMultiHighFalse = 19,
        Connection = 31,
        MultiNull = 32,
        AdditionalNull = 33,
        GoldMultiCheck = 41,
        GoldMultiTrue = 42,
        GoldMultiFalse = 43,
        GoldMultiLoop = 51,
        GoldMultiLoopEnd = 52,
        ComboLoop = 61,
        Video = 71,
    };

    EType segmentType = EType::Unknown;
    EType subSegmentType = EType::Unknown;
    std::vector<engine::Ref<SegmentCondition>> conditions;
    int32_t mLoopCount = 0;
    bool mPlaying = false;
    std::vector<std::shared_ptr<PlayableClip>> mSegmentEventList;
    // The next entry of mSegmentEventList to fire; entries below it have had their turn in this
    // pass.
    int32_t mEventIndex = 0;
    std::vector<std::shared_ptr<PlayableClip>> mCtrlPlayableCtrlClipList;

    int32_t loopCount() const { return mLoopCount; }
    void setLoopCount(int32_t n) { mLoopCount = n; }
    bool isPlaying() const { return mPlaying; }

    bool IsSegment() const override { return true; }
    virtual void OnSegmentBegin() {}
    virtual void OnSegmentEnd() {}
    virtual bool IsLoopFinished() const { return mLoopCount == 0; }
    virtual void SetDefaultLoopCount() { mLoopCount = 1; }

    void Play();
    void JumpToTime(double time);
    void OnSegmentPlay();
    void UpdateCurrent();
    void OnSegmentFinished();
    void CollectEventList();
    void SetEventTagEnable(int32_t tag, bool visible);
    void FixEndSegmentDuration();
    bool IsConditionTrue();
    void AddCtrlClip(std::shared_ptr<PlayableClip> ctrlClip);

    int32_t GetEventGoldCount();
    int32_t GetEventComboCount();
    int32_t GetEventCountByName(std::string_view typeName);
    std::vector<PlayableClipEventPair> GetEventListByName(std::string_view typeName);

    template <class T>
    int32_t GetEventCount() {
        // Counts clips, not events: only the first event of a clip is tested, and dynamic_cast
        // accepts subclasses of T as well.
        int32_t n = 0;
        forOwnClips([&](const std::shared_ptr<PlayableClip>& c) {
            if (dynamic_cast<T*>(c->firstEvent())) ++n;
            return true;
        });
        return n;
    }
    template <class T>
    T* FindEvent() {
        T* found = nullptr;
        forOwnClips([&](const std::shared_ptr<PlayableClip>& c) {
            // Each cast overwrites the one before, so a miss leaves null and the first hit stops
            // the walk.
            found = dynamic_cast<T*>(c->firstEvent());
            return found == nullptr;
        });
        return found;
    }

    void onDisable() override { OnFinish(); }

private:
    // The instance's clips of this segment that carry events, in order, until fn answers false.
    template <class Fn>
    void forOwnClips(Fn&& fn);
    // The instance's clip list; none without an instance.
    const std::vector<std::shared_ptr<PlayableClip>>* instanceClips();
};

// The body stays in the header because the templates above need it wherever they are instantiated.
template <class Fn>
void PlayableSegment::forOwnClips(Fn&& fn) {
    const auto* clips = instanceClips();
    if (!clips) return;
    for (const auto& c : *clips) {
        // Callers read firstEvent() relying on this filter for a nonempty eventList. The
        // instance's list must not grow or shrink inside fn, since the loop holds iterators into
        // it.
        if (c->parentSegment.get() != this || c->eventList.empty()) continue;
        if (!fn(c)) return;
    }
}
