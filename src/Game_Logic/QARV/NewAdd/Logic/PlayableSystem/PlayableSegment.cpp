/*
 * Plays one stretch of the timeline as a unit and decides whether it belongs to the current kill.
 * Play moves the director to the start and opens a pass; UpdateCurrent fires the events the
 * playhead has reached and closes the pass once the playhead leaves the segment's range. A closed
 * pass either starts again or hands control back to the instance. Director and clips both come
 * from the instance, so without one the playhead stays put and no events are found.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"

#include <algorithm>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEventKinds.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentCondition.h"

const std::vector<std::shared_ptr<PlayableClip>>* PlayableSegment::instanceClips() {
    PlayableInstance* inst = playableInstance();
    return inst ? &inst->clipList() : nullptr;
}

void PlayableSegment::Play() {
    // Set first, because OnSegmentPlay returns at once while this is false.
    mPlaying = true;
    JumpToTime(beginTime());
    OnSegmentPlay();
}

void PlayableSegment::JumpToTime(double time) {
    PlayableInstance* inst = playableInstance();
    engine::TimelinePlayer* d = inst ? inst->director() : nullptr;
    if (!d) return;
    d->pause();
    d->setTime(time);
    d->resume();
}

void PlayableSegment::OnSegmentPlay() {
    if (!mPlaying) return;
    mEventIndex = 0;
    if (segmentType == EType::End) FixEndSegmentDuration();
    // A pass is paid for when it starts: a count of 2 drops to 1, then to 0, and the second finish
    // ends the segment. Counts 0 and 1 both give one pass; a negative count never reaches 0, so
    // under the base IsLoopFinished it keeps repeating.
    if (mLoopCount > 0) --mLoopCount;
    CollectEventList();
    OnSegmentBegin();
}

void PlayableSegment::UpdateCurrent() {
    PlayableInstance* inst = playableInstance();
    engine::TimelinePlayer* d = inst ? inst->director() : nullptr;
    if (!d) return;
    const double t = d->time();
    // Several events can fire in one update: with starts 1.0, 1.2 and 1.5 and the playhead at 1.3,
    // two fire and the index rests at 2.
    while (mEventIndex >= 0 && static_cast<size_t>(mEventIndex) < mSegmentEventList.size()) {
        const auto& clip = mSegmentEventList[static_cast<size_t>(mEventIndex)];
        if (!clip->eventList.empty() && t < clip->beginTime) break;
        if (PlayableEvent* e = clip->firstEvent()) e->OnEnableFunc();
        ++mEventIndex;
    }
    // The end is outside the range, so a playhead exactly on it closes the pass, after the loop
    // above has fired the events still due.
    if (t < beginTime() || t >= beginTime() + duration()) OnSegmentFinished();
}

void PlayableSegment::OnSegmentFinished() {
    if (!mPlaying) return;
    if (IsLoopFinished()) {
        OnSegmentEnd();
        // Cleared before the instance is told, so if that call plays this same segment again, the
        // new flag is not wiped.
        mPlaying = false;
        if (PlayableInstance* inst = playableInstance()) inst->OnSegmentPlayFinished(this);
        return;
    }
    mPlayingTime = 0;
    JumpToTime(beginTime());
    OnSegmentPlay();
}

void PlayableSegment::CollectEventList() {
    // Gathered once and kept: later passes only reset the trigger counts, and clips added to the
    // instance afterwards are not picked up.
    if (!mSegmentEventList.empty()) {
        for (auto& c : mSegmentEventList) c->triggerCount = 0;
        return;
    }
    forOwnClips([&](const std::shared_ptr<PlayableClip>& c) {
        mSegmentEventList.push_back(c);
        return true;
    });
    std::stable_sort(mSegmentEventList.begin(), mSegmentEventList.end(),
                     [](const auto& a, const auto& b) { return a->beginTime < b->beginTime; });
}

void PlayableSegment::SetEventTagEnable(int32_t tag, bool visible) {
    // Fills the list if no pass has run yet; on a filled list it also zeroes the trigger counts.
    CollectEventList();
    for (auto& c : mSegmentEventList)
        if (PlayableEvent* e = c->firstEvent(); e && e->eventTag == tag) c->isEnabled = visible;
}

void PlayableSegment::FixEndSegmentDuration() {
    if (segmentType != EType::End) return;
    PlayableEventFinish* finish = FindEvent<PlayableEventFinish>();
    if (!finish) return;
    // A segment from 10 to 15 with a finish event from 14 to 17 overhangs by 2, so its duration
    // grows from 5 to 7. It is never shortened, and a repeat finds no overhang left.
    const double overhang = (finish->beginTime() + finish->duration()) - (beginTime() + duration());
    if (overhang > 0) setDuration(duration() + overhang);
}

bool PlayableSegment::IsConditionTrue() {
    PlayableInstance* inst = playableInstance();
    // Listed conditions replace the type rules below and must all hold; null entries are passed
    // over.
    if (!conditions.empty()) {
        for (auto& c : conditions)
            if (SegmentCondition* cond = c.get(); cond && inst && !cond->IsConditionTrue(*inst, *this)) return false;
        return true;
    }
    if (!inst) return true;
    // At a multiplier total of 1, MultiNull and GoldMultiFalse stay while GoldMulti and
    // GoldMultiTrue go; at 2 it is the reverse.
    const int64_t m = inst->dataMulti.totalValue();
    const int64_t c = inst->dataCombo.totalValue();
    const bool linkTo = segmentType == EType::Connection;
    switch (segmentType) {
    case EType::AdditionalNull: return c <= 0;
    case EType::GoldAdditional: return c != 0;
    case EType::MultiNull: return m <= 1;
    case EType::GoldMulti:
    case EType::GoldMultiTrue: return m >= 2;
    case EType::GoldMultiFalse: return m <= 1;
    default: break;
    }
    if (linkTo && subSegmentType == EType::GoldAdditional) return c != 0;
    if (linkTo && subSegmentType == EType::GoldMulti) return m >= 2;
    return true;
}

void PlayableSegment::AddCtrlClip(std::shared_ptr<PlayableClip> ctrlClip) {
    if (ctrlClip) mCtrlPlayableCtrlClipList.push_back(std::move(ctrlClip));
}

int32_t PlayableSegment::GetEventGoldCount() { return GetEventCount<PlayableEventGroupBombGold>(); }

int32_t PlayableSegment::GetEventComboCount() {
    return GetEventCount<PlayableEventComboPanelInc>() + GetEventCount<PlayableEventComboPanelIncPercent>();
}

int32_t PlayableSegment::GetEventCountByName(std::string_view typeName) {
    int32_t n = 0;
    forOwnClips([&](const std::shared_ptr<PlayableClip>& c) {
        if (c->firstEvent()->typeName() == typeName) ++n;
        return true;
    });
    return n;
}

std::vector<PlayableClipEventPair> PlayableSegment::GetEventListByName(std::string_view typeName) {
    std::vector<PlayableClipEventPair> out;
    forOwnClips([&](const std::shared_ptr<PlayableClip>& c) {
        PlayableEvent* e = c->firstEvent();
        if (e->typeName() == typeName) {
            e->currentClip = c;
            out.push_back({c, e});
        }
        return true;
    });
    return out;
}
