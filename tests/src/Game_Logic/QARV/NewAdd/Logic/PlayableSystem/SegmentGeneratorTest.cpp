/*
 * Checks how a kill's bet, burst and combo data become a playing order of timeline segments. Each
 * test builds a show, fills its data lists or fish record, runs a generator and compares the names
 * that come out. The general generator rewrites the show's own segment list, while the 4038 and
 * 4050 generators write clip names into a timeline jump handler. Random choices come from a seeded
 * generator whose seed is built from the record, so the expected orders are fixed. Data must be in
 * place before the generator runs, because the order is worked out in that one call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4050.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentRandom.h"
#include "PerformanceTestSupport.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"

using namespace perftest;

namespace {

// Members are constructed before the constructor body, so the host already exists when the
// bindings are registered.
class Generators : public ::testing::Test {
protected:
    Generators() { registerQARVBindings(); }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

// Worked from the recurrence: for seed 0 the first w is 273326509 ^ (273326509 >> 19) = 273327012.
TEST_F(Generators, XorshiftGoldenDraws) {
    struct Case {
        uint32_t seed;
        int32_t draws[3];
    };
    // Seeds 0 and 1 are expected to open with the same three draws. A draw below 100 is the
    // remainder: 273327012 % 100 = 12. The last seed is 300001500000000 modulo 2^32, that is
    // 2329341696, so seeds built from large bets wrap instead of failing.
    const Case cases[] = {
        {0, {12, 23, 43}},
        {1, {12, 23, 43}},
        {123456789, {57, 55, 86}},
        {uint32_t(200001u * 5000u * 300000u), {35, 27, 8}},  // a product that wrapped
    };
    for (const auto& c : cases) {
        SegmentRandom r(c.seed);
        for (int32_t d : c.draws) EXPECT_EQ(r.Next(100), d) << c.seed;
    }
    // Two generators with one seed stay in step, so b tells what a drew: 57, hence 67 for the
    // range starting at 10. A ranged draw that consumed two numbers would break that step.
    SegmentRandom a(123456789), b(123456789);
    EXPECT_EQ(a.Next(10, 110), 10 + b.Next(100));  // one draw
    SegmentRandom wide(7);
    // The span of 4000000000 does not fit a signed 32-bit integer, so this covers the width
    // arithmetic. The lower bound is inclusive and the upper one exclusive.
    const int32_t v = wide.Next(-2000000000, 2000000000);  // a span above 2^31
    EXPECT_GE(v, -2000000000);
    EXPECT_LT(v, 2000000000);
}

// Rebuilds the full playing list before generating, so one show can serve several cases. The total
// has to be set first because AddOtherSegment derives the loops from it.
std::vector<std::string> prepared(PlayableInstance* show, int64_t multi) {
    show->dataMulti.setTotalValue(multi);
    show->ClearPlayingSegment();
    show->AddAllToPlayingSegment();
    SegmentListGenerator gen;
    gen.AddOtherSegment(*show);
    return names(show->playingSegmentList());
}

TEST_F(Generators, MultiplierLoopCounts) {
    auto* show = buildShow({{"Loop", Type::GoldMultiLoop, 0, 1}, {"LoopEnd", Type::GoldMultiLoopEnd, 1, 1}}, {});
    struct Case {
        int64_t multi;
        std::vector<std::string> list;
        int loops;
    };
    // The expected loop counts equal (multi + 1) / 2 in integer division: 1 and 2 give 1, 5 and 6
    // give 3. LoopEnd stays from 2 upwards, and 0 removes both segments.
    const Case cases[] = {{0, {}, 0},
                          {1, {"Loop"}, 1},
                          {2, {"Loop", "LoopEnd"}, 1},
                          {5, {"Loop", "LoopEnd"}, 3},
                          {6, {"Loop", "LoopEnd"}, 3}};
    for (const auto& c : cases) {
        // The segment object is shared by the cases, so without this reset an old count could pass
        // for the new one.
        seg(show, "Loop")->setLoopCount(0);
        EXPECT_EQ(prepared(show, c.multi), c.list) << c.multi;
        EXPECT_EQ(seg(show, "Loop")->loopCount(), c.loops) << c.multi;
    }
}

// Segments A (fixed, `fixedBombs` burst events), then the low and high loops in `order`, then End.
PlayableInstance* goldShow(bool lowFirst, int fixedBombs) {
    std::vector<Seg> segs = {{"Fixed", Type::GoldFirst, 0, 1},
                             {lowFirst ? "Low" : "High", lowFirst ? Type::GoldLoop : Type::GoldLoopHigh, 1, 1},
                             {lowFirst ? "High" : "Low", lowFirst ? Type::GoldLoopHigh : Type::GoldLoop, 2, 1},
                             {"End", Type::End, 3, 1}};
    // An event belongs to the segment whose time it falls in: 1.5 is in the second, 2.5 in the
    // third. The times swap with the order so that LowBomb stays inside Low.
    std::vector<Ev> evs = {{"LowBomb", Kind::Bomb, lowFirst ? 1.5 : 2.5, 0.1},
                           {"HighBomb", Kind::Bomb, lowFirst ? 2.5 : 1.5, 0.1}};
    // Fixed events sit at 0.1, 0.2 and so on; nine fit before 1.0, where the next segment begins.
    for (int i = 0; i < fixedBombs; ++i) evs.push_back({"Fixed" + std::to_string(i), Kind::Bomb, 0.1 + 0.1 * i, 0.1});
    return buildShow(segs, evs);
}

TEST_F(Generators, GoldBurstsFillTheLoopPosition) {
    struct Case {
        bool lowFirst;
        int fixedBombs;
        std::vector<int64_t> bursts;
        std::vector<std::string> list;
    };
    // The size of a burst picks its loop: 50 and 300 become two Low passes, 1200 one High pass.
    // With one fixed event the 50 is already taken, which leaves 300 for Low and 1200 for High.
    const Case cases[] = {
        {true, 0, {50, 300, 1200}, {"Fixed", "Low", "Low", "High", "End"}},
        {false, 0, {50, 300, 1200}, {"Fixed", "High", "Low", "End"}},  // high before low: unchanged
        {true, 1, {50, 300, 1200}, {"Fixed", "Low", "High", "End"}},   // the first burst is the fixed one's
        {true, 2, {1200}, {"End"}},  // two burst events, one burst: removed, the burst used up, no loop passes
    };
    for (const auto& c : cases) {
        auto* show = goldShow(c.lowFirst, c.fixedBombs);
        show->dataScore.mDataNumList.assign(c.bursts.begin(), c.bursts.end());
        show->AddAllToPlayingSegment();
        SegmentListGenerator gen;
        gen.AnalyzeGoldSegments(*show);
        EXPECT_EQ(names(show->playingSegmentList()), c.list) << c.lowFirst << c.fixedBombs;
    }
    // The capture spans the four cases, so a count of 1 also shows that the shows with the low
    // loop first did not log the order error.
    EXPECT_EQ(logs.count("高循环段位置必须比低分循环段位置靠后"), 1);
}

TEST_F(Generators, ComboLoopTakesTheRemainingEntries) {
    auto* show = buildShow({{"Head", Type::Start, 0, 1}, {"Combo", Type::ComboLoop, 1, 1}, {"Tail", Type::End, 2, 1}},
                           {{"HeadCombo", Kind::Combo, 0.5, 0.1}, {"Loop", Kind::Combo, 1.5, 0.1}});
    // Head's single combo event takes the first entry; the three left over turn the one Combo
    // segment into three passes.
    show->dataCombo.mDataNumList = {1, 2, 3, 4};
    show->AddAllToPlayingSegment();
    SegmentListGenerator gen;
    gen.AnalyzeComboSegments(*show);
    EXPECT_EQ(names(show->playingSegmentList()), (std::vector<std::string>{"Head", "Combo", "Combo", "Combo", "Tail"}));
    gen.AnalyzeComboSegments(*show);  // the looper starts afresh: the three passes now in the list, not four
    EXPECT_EQ(gen.mComboLooper.segments.size(), 3u);
}

TEST_F(Generators, Fish4038SplitsTheBetAndProgramsItsClips) {
    struct Case {
        int32_t multi;
        std::vector<std::string> clips;
    };
    const Case cases[] = {{1, {"Appear", "MultyFail", "Final"}},
                          {2, {"Appear", "MultySuccess", "MultyIdle", "Final"}},
                          {6, {"Appear", "MultySuccess", "MultySpecialPerform", "Final"}}};  // past the table: its last rate
    for (const auto& c : cases) {
        auto* show = buildShow({}, {});
        // The total grows with the multiplier, so dividing it out gives a base of 1000 in every
        // case.
        show->performFishInfo = record(1000 * uint32_t(c.multi), 3, {}, {0, 0, 0, c.multi});
        show->m_iMainID = 41;
        auto* gen = show->sceneObject()->add<SegmentListGenerator4038>();
        TimeLineJumpHandler jumps;
        // The handler is handed over directly here; in the later timeline test the generator has
        // to find the one on its own scene object.
        gen->jumpHandler = &jumps;
        // Rates are percentages of the base: 30 gives 300, 50 gives 500, and the remaining 200
        // becomes a last part.
        gen->performBetRate = {30, 50};
        gen->OnPrepareSegment(*show);
        EXPECT_EQ(jumps.JumpList(), c.clips) << c.multi;
        EXPECT_EQ(std::vector<int64_t>(show->dataCombo.mDataNumList.begin(), show->dataCombo.mDataNumList.end()),
                  (std::vector<int64_t>{300, 500, 200}));
        EXPECT_EQ(show->dataMulti.totalValue(), c.multi);
        EXPECT_EQ(jumps.Actions().size(), c.multi >= 2 ? 1u : 0u);
    }
    SegmentListGenerator4038 gen;
    // The draws are consumed in call order, so these checks cannot be reordered. Multiplier 3
    // passes below 20 and multiplier 4 below 50.
    gen.random = std::make_unique<SegmentRandom>(0);  // draws 12, 23, 43
    EXPECT_TRUE(gen.GetHasSpecialPerform(3));   // 12 < 20
    EXPECT_FALSE(gen.GetHasSpecialPerform(3));  // 23
    EXPECT_TRUE(gen.GetHasSpecialPerform(4));   // 43 < 50
    EXPECT_FALSE(gen.GetHasSpecialPerform(2));
    // The seed is the plain product 41 * 1000 * 3.
    EXPECT_EQ(SegmentListGenerator4038::Seed(41, 1000, 3), 123000u);
}

// On the show's own timeline object the generators program the timeline's
// jump handler, which plays the order; the 4038 handler there learns whether
// its wheel stops on the special value, and its wheel's end ends the idle loop.
TEST_F(Generators, TheOrderGoesToTheJumpHandlerOfTheShowsTimeline) {
    // This global is shared beyond the fixture, so the last line of the test puts it back to 0.
    QARV_GlobalData::iFishGameState = 1;
    using Jumps = Common::Util::Timeline::TimeLineJumpHandler;
    const auto order = [](const Jumps& j) {
        std::vector<std::string> names;
        for (int32_t i = 0; i < j.GetJumpDataNum(); ++i) names.push_back(j.GetJumpDataAtIndex(i)->JumpName);
        return names;
    };
    struct Case {
        int32_t mainId, multi;
        std::vector<std::string> clips;
    };
    // With a total of 3000 and a shot bet of 3, main id 1 draws 13 first (< 20: the special stop), main id 41 draws 47.
    const Case cases[] = {{1, 3, {"Appear", "MultySuccess", "MultyIdle", "MultySpecialPerform", "Final"}},
                          {41, 3, {"Appear", "MultySuccess", "MultyIdle", "MultyIdle", "Final"}},
                          {41, 1, {"Appear", "MultyFail", "Final"}}};
    for (const auto& c : cases) {
        auto* show = buildShow({}, {});
        // The seed products are 1 * 3000 * 3 = 9000 and 41 * 3000 * 3 = 369000, which is why the
        // main id alone changes the clips.
        show->performFishInfo = record(1000 * uint32_t(c.multi), 3, {}, {0, 0, 0, c.multi});
        show->m_iMainID = c.mainId;
        auto* jumps = show->sceneObject()->add<Jumps>();
        auto* wheel = show->sceneObject()->add<TimelineHandler_4038>();
        auto* gen = show->sceneObject()->add<SegmentListGenerator4038>();
        gen->OnPrepareSegment(*show);
        EXPECT_EQ(order(*jumps), c.clips) << c.mainId << " " << c.multi;
        // The size check comes first because the failing order has just three entries and no index
        // 3.
        EXPECT_EQ(wheel->hasSpecialMultyPerform, c.clips.size() > 3 && c.clips[3] == "MultySpecialPerform") << c.mainId;
        if (c.multi < 2) continue;
        // Entry 2 is MultyIdle. Its one condition must hold the timeline there until the wheel
        // reports its end.
        const auto& idle = jumps->GetJumpDataAtIndex(2)->Condition;
        ASSERT_EQ(idle.size(), 1u);
        EXPECT_FALSE(idle[0]->CheckCondition());
        wheel->endMultyScrollPerform = true;
        EXPECT_TRUE(idle[0]->CheckCondition());
    }
    auto* show = buildShow({}, {});
    // Two bursts give two Loop passes, and the extra score of 500 adds JueXing and selects End2.
    show->performFishInfo = record(90, 4, {5, 6}, {0, 0, 500});
    auto* jumps = show->sceneObject()->add<Jumps>();
    show->sceneObject()->add<SegmentListGenerator4050>()->OnPrepareSegment(*show);
    EXPECT_EQ(order(*jumps), (std::vector<std::string>{"Start", "Loop", "Loop", "JueXing", "End2"}));
    QARV_GlobalData::iFishGameState = 0;
}

TEST_F(Generators, Fish4038PartsAreTruncatedAndTheRestKeepsTheTotal) {
    auto* show = buildShow({}, {});
    // The base is 1000 / 2 = 500, so the parts are 150 and 250 with 100 left over. No jump handler
    // is present, and the score list is filled all the same.
    show->performFishInfo = record(1000, 1, {}, {0, 0, 0, 2});
    auto* gen = show->sceneObject()->add<SegmentListGenerator4038>();
    gen->performBetRate = {30, 50};
    gen->OnPrepareSegment(*show);
    EXPECT_EQ(std::vector<int64_t>(show->dataScore.mDataNumList.begin(), show->dataScore.mDataNumList.end()),
              (std::vector<int64_t>{150, 250, 100}));
}

TEST_F(Generators, Fish4050ProgramsLoopsAndItsEnding) {
    struct Case {
        std::vector<int32_t> bursts;
        int32_t extra;
        std::vector<std::string> clips;
    };
    const Case cases[] = {{{5, 6, 7}, 0, {"Start", "Loop", "Loop", "Loop", "End1"}},
                          {{5, 6, 7}, 500, {"Start", "Loop", "Loop", "Loop", "JueXing", "End2"}}};
    for (const auto& c : cases) {
        auto* show = buildShow({}, {});
        show->performFishInfo = record(90, 4, c.bursts, {0, 0, c.extra});
        show->m_iMainID = 3;
        auto* gen = show->sceneObject()->add<SegmentListGenerator4050>();
        TimeLineJumpHandler jumps;
        gen->jumpHandler = &jumps;
        gen->OnPrepareSegment(*show);
        EXPECT_EQ(jumps.JumpList(), c.clips);
        EXPECT_EQ(gen->scores, c.bursts);
        // The seed depends on more than its arguments: 3 * 90 * 4 = 1080 is multiplied by a
        // further 3 and by the bursts 5 and 6, giving 97200. The third burst, 7, does not enter.
        EXPECT_EQ(gen->Seed(3, 90, 4), 3u * 3u * 90u * 4u * 5u * 6u);
    }
    auto* show = buildShow({}, {});
    show->performFishInfo = record(1, 1, {});
    // The first value acts as the wave count, and the cap keeps a huge one from producing that
    // many loops.
    show->performFishInfo->notice.iFishValues1 = {2000000000};  // far more waves than a notice can hold
    SegmentListGenerator4050 gen;
    TimeLineJumpHandler jumps;
    gen.jumpHandler = &jumps;
    gen.OnPrepareSegment(*show);
    EXPECT_EQ(gen.wave, SegmentListGenerator4050::kMaxWaves);
}

}  // namespace
