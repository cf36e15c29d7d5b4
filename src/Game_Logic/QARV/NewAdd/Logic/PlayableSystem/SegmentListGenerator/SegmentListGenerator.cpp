/*
 * Turns the instance's segments into the order one kill plays. Segments whose conditions fail are
 * dropped, then the score list and after it the combo list decide how often their loop segments
 * appear. Both steps work alike: fixed segments before and after the loops use up entries from the
 * two ends of a copied list, and each entry left over becomes one loop pass, inserted where the
 * first loop stood. ProgramJumps is a separate path that feeds named clips to jump handlers.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/Shared/PerformSegments.h"
#include "engine/core/SceneObject.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"

namespace {

using Type = PlayableSegment::EType;

bool is(const PlayableSegment* s, Type t) { return s && s->segmentType == t; }
bool isGoldLoop(const PlayableSegment* s) { return is(s, Type::GoldLoop) || is(s, Type::GoldLoopHigh); }

void resetLooper(SegmentLooper& l) {
    l.segments.clear();
    l.index = 0;
    // -1 marks an empty looper; addToLooper records a position only while it finds this value, so
    // firstIndex stays that of the first segment added.
    l.firstIndex = -1;
}

void addToLooper(SegmentLooper& l, PlayableSegment* s, int32_t position) {
    if (l.firstIndex == -1) l.firstIndex = position;
    l.segments.emplace_back(s);
}

void removeAll(PlayableInstance& inst, const std::vector<engine::Ref<PlayableSegment>>& list) {
    for (const auto& s : list) inst.RemoveFromPlayingSegment(s.get());
}

// The playing list as plain pointers (the walks read it while the instance's list is edited later).
std::vector<PlayableSegment*> snapshot(const PlayableInstance& inst) {
    std::vector<PlayableSegment*> out;
    for (const auto& s : inst.playingSegmentList()) out.push_back(s.get());
    return out;
}

}  // namespace

bool SegmentListGenerator::PopFront(std::deque<int64_t>& bombList, int32_t n) {
    int32_t removed = 0;
    // A list of 2 asked for 3 ends up empty and answers false. For a positive n, false therefore
    // also means that nothing is left, which AnalyzeGoldSegments depends on.
    while (removed < n && !bombList.empty()) {
        bombList.pop_front();
        ++removed;
    }
    return removed == n;
}

bool SegmentListGenerator::PopBack(std::deque<int64_t>& bombList, int32_t n) {
    int32_t removed = 0;
    while (removed < n && !bombList.empty()) {
        bombList.pop_back();
        ++removed;
    }
    return removed == n;
}

void SegmentListGenerator::OnPrepareSegmentDefault(PlayableInstance& instance) {
    instance.AddAllToPlayingSegment();
    // Conditions are applied before the gold and combo counts, so a dropped segment cannot use up
    // entries.
    AddOtherSegment(instance);
    AnalyzeGoldSegments(instance);
    AnalyzeComboSegments(instance);
    if (PlayableSegment* end = instance.FindPlayingSegment(static_cast<int32_t>(Type::End))) {
        // Done once the loop passes are in: taking End out and adding it back moves it to where
        // AddPlayingSegment puts new entries.
        instance.RemoveFromPlayingSegment(end);
        instance.AddPlayingSegment(end);
    }
}

void SegmentListGenerator::AddOtherSegment(PlayableInstance& instance) {
    const int64_t m = instance.dataMulti.totalValue();
    if (PlayableSegment* loop = instance.FindPlayingSegment(static_cast<int32_t>(Type::GoldMultiLoop))) {
        // The loop count is half the total, rounded up: 5 gives 3. A total of 1 gives 1 with
        // nothing over, so GoldMultiLoopEnd goes; a total of 0 removes both.
        const int32_t k = engine::truncToInt32(std::ceil(engine::f32(double(m)) * 0.5f));
        if (m - k < 1)
            if (PlayableSegment* end = instance.FindPlayingSegment(static_cast<int32_t>(Type::GoldMultiLoopEnd)))
                instance.RemoveFromPlayingSegment(end);
        if (k < 1)
            instance.RemoveFromPlayingSegment(loop);
        else
            loop->setLoopCount(k);
    }
    if (PlayableSegment* multi = instance.FindPlayingSegment(static_cast<int32_t>(Type::GoldMulti)); multi && m > 1)
        multi->SetDefaultLoopCount();
    instance.RemoveConditionFalseSegments();
}

void SegmentListGenerator::AnalyzeGoldSegments(PlayableInstance& instance) {
    resetLooper(mGoldLooper);
    resetLooper(mGoldHighLooper);
    // A copy, so the walks can use it up while the score data stays whole.
    std::deque<int64_t> bursts = instance.dataScore.mDataNumList;
    const std::vector<PlayableSegment*> list = snapshot(instance);
    std::vector<engine::Ref<PlayableSegment>> marked;
    int32_t p = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (isGoldLoop(list[i])) {
            p = static_cast<int32_t>(i);
            break;
        }
        const int32_t g = list[i] ? list[i]->GetEventGoldCount() : 0;
        if (g > 0 && !PopFront(bursts, g)) marked.emplace_back(list[i]);
    }
    // Without a loop the front walk has already covered the whole list, and a walk from the back
    // would charge the same segments twice.
    if (p >= 0) {
        for (size_t i = list.size(); i-- > 0;) {
            if (isGoldLoop(list[i])) break;
            const int32_t g = list[i] ? list[i]->GetEventGoldCount() : 0;
            if (g > 0 && !PopBack(bursts, g)) marked.emplace_back(list[i]);
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        PlayableSegment* s = list[i];
        if (!isGoldLoop(s)) continue;
        addToLooper(is(s, Type::GoldLoopHigh) ? mGoldHighLooper : mGoldLooper, s, static_cast<int32_t>(i));
        // Each pass stands for one burst, so a loop segment with more gold events is reported,
        // though it is still used.
        if (s->GetEventGoldCount() > 1) LogManager::getInst()->LogError("循环段里只能有一个爆币事件", __FILE__, __LINE__);
    }
    const bool low = !mGoldLooper.segments.empty(), high = !mGoldHighLooper.segments.empty();
    if (low && high && mGoldHighLooper.firstIndex < mGoldLooper.firstIndex) {
        LogManager::getInst()->LogError("高循环段位置必须比低分循环段位置靠后", __FILE__, __LINE__);
        // Nothing has been removed at this point, so the playing list stays as it was.
        return;
    }
    std::vector<PlayableSegment*> passes;
    if (low && high) {
        // Low passes come first whatever the order of the bursts: with highGoldValue 100, bursts
        // of 10, 200 and 30 give two low passes, then one high.
        const auto h = std::count_if(bursts.begin(), bursts.end(),
                                     [&](int64_t b) { return b >= instance.highGoldValue; });
        for (auto n = static_cast<int64_t>(bursts.size()) - h; n > 0; --n) passes.push_back(mGoldLooper.GetSegment());
        for (auto n = h; n > 0; --n) passes.push_back(mGoldHighLooper.GetSegment());
    } else if (high || low) {
        SegmentLooper& only = high ? mGoldHighLooper : mGoldLooper;
        for (size_t n = 0; n < bursts.size(); ++n) passes.push_back(only.GetSegment());
    }
    removeAll(instance, mGoldLooper.segments);
    removeAll(instance, mGoldHighLooper.segments);
    removeAll(instance, marked);
    // p was measured before the removals and still fits: the loops taken out stood at p or later,
    // and a segment marked before p means the bursts ran out, which leaves passes empty.
    if (p >= 0 && !passes.empty()) instance.InsertPlayingSegmentList(p, passes);
}

void SegmentListGenerator::AnalyzeComboSegments(PlayableInstance& instance) {
    resetLooper(mComboLooper);
    std::deque<int64_t> combos = instance.dataCombo.mDataNumList;
    // Taken afresh, because the gold step has edited the list and p must index the current one.
    const std::vector<PlayableSegment*> list = snapshot(instance);
    int32_t p = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (is(list[i], Type::ComboLoop)) {
            p = static_cast<int32_t>(i);
            break;
        }
        const int32_t c = list[i] ? list[i]->GetEventComboCount() : 0;
        // Unlike in the gold step, a shortage is ignored here and the segment stays in the list.
        if (c > 0) PopFront(combos, c);
    }
    for (size_t i = list.size(); i-- > 0;) {
        if (is(list[i], Type::ComboLoop)) break;
        const int32_t c = list[i] ? list[i]->GetEventComboCount() : 0;
        if (c > 0) PopBack(combos, c);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (!is(list[i], Type::ComboLoop)) continue;
        addToLooper(mComboLooper, list[i], static_cast<int32_t>(i));
        if (list[i]->GetEventComboCount() > 1)
            LogManager::getInst()->LogError("循环段里只能有一个连击事件", __FILE__, __LINE__);
    }
    std::vector<PlayableSegment*> passes;
    if (!mComboLooper.segments.empty())
        for (size_t n = 0; n < combos.size(); ++n) passes.push_back(mComboLooper.GetSegment());
    removeAll(instance, mComboLooper.segments);
    if (p >= 0 && !passes.empty()) instance.InsertPlayingSegmentList(p, passes);
}

void SegmentListGenerator::ProgramJumps(const std::vector<JumpStep>& steps, TimeLineJumpHandler* list) {
    if (list) {
        list->ClearJumpData();
        for (const JumpStep& step : steps) {
            if (step.action)
                list->AddJumpAction(step.name, step.until);
            else
                list->AddJumpClip(step.name);
        }
    }
    // This handler is a different class from `list` despite the shared short name. Each is cleared
    // before it is filled, so steps of an earlier call do not remain.
    engine::SceneObject* own = sceneObject();
    auto* jumps = own ? own->getInChildren<Common::Util::Timeline::TimeLineJumpHandler>(true) : nullptr;
    if (!jumps) return;
    jumps->ClearJumpData();
    for (const JumpStep& step : steps) {
        if (step.action)
            jumps->AddJumpAction(step.name, step.until, {});
        else
            jumps->AddJumpClip(step.name);
    }
}
