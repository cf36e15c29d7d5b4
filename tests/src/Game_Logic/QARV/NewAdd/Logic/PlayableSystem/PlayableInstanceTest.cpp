/*
 * Plays in-memory shows frame by frame and checks how the playing list is built, when segments and
 * events begin and end, and which totals the win record yields. The Performance fixture owns the
 * engine host, the log capture, the sound recorder and the trace lines; each test builds a show,
 * sets its data, calls Play where needed and steps time in tenths of a second. Tracing and
 * counting subclasses report the callbacks, the former through the global g_trace. Settings on the
 * show or its generators come before Play, whereas mPlayState is overwritten after it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataAnimationModifier.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentCondition.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentLooper.h"
#include "PerformanceTestSupport.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

using namespace perftest;

namespace {

// Points at the running fixture's `lines`; null outside a test, which turns trace into a no-op.
std::vector<std::string>* g_trace = nullptr;

// Two decimals keep the text stable against rounding noise in the summed frame times: at 1.5 s,
// "end Loop" becomes "1.50 end Loop".
void trace(const std::string& what) {
    if (!g_trace) return;
    g_trace->push_back(fmt::format("{:.2f} {}", engine::Time::timeAsDouble(), what));
}

// The loop count is written at the begin, so the trace shows which count the segment was started
// with.
class TracingSegment : public PlayableSegment {
public:
    void OnSegmentBegin() override { trace(fmt::format("begin {} loops {}", name(), loopCount())); }
    void OnSegmentEnd() override { trace("end " + name()); }
};

class TracingEvent : public PlayableEvent {
public:
    // The base handler runs first, so whatever it traces or triggers comes before this event's own
    // line.
    void OnTriggerBegin() override {
        PlayableEvent::OnTriggerBegin();
        trace("open " + name());
    }
    void OnTriggerEnd() override { trace("close " + name()); }
};

// Contributes the loop entry alone, with a count of 2. Start and End in the resulting list do not
// come from this hook.
class LoopTwice : public SegmentListGenerator {
public:
    void OnPrepareSegment(PlayableInstance& instance) override {
        instance.AddPlayingSegmentByType(int(Type::GoldLoop), 2);
    }
};

class Performance : public ::testing::Test {
protected:
    // Resets the static slot counter so the first show played in a test gets the first depth slot,
    // whatever earlier tests played.
    Performance() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
        PlayableInstance::s_Index = 0;
        g_trace = &lines;
    }
    // This body runs before the members are destroyed, and `lines` goes first while `host` goes
    // last. Clearing g_trace here keeps callbacks fired during the host's teardown from writing
    // into a dead vector.
    ~Performance() override {
        g_trace = nullptr;
        QARV_GlobalData::iFishGameState = 0;
    }
    // Ten frames make one second, which the frame counts in the tests rely on.
    void frames(int n) { host.stepFrames(n, 0.1); }

    // Declared first so that it is destroyed last, after the sound recorder has removed its hook.
    engine::EngineHost host;
    testsupport::LogCapture logs;
    RecordedSounds sounds;
    std::vector<std::string> lines;
};

// The span from 2 to 3 s belongs to no segment.
const std::vector<Seg> kBasic = {{"Start", Type::Start, 0, 1}, {"Loop", Type::GoldLoop, 1, 1}, {"End", Type::End, 3, 2}};

// Slots are 1000 apart and wrap after five, so the sixth show lands on 1000 again. The seventh
// call replays the first show: it takes the next slot, 2000, but its playing list is not built
// again.
TEST_F(Performance, ShowsTakeFiveDepthSlotsInTurnAndASecondPlayOnlyMoves) {
    std::vector<PlayableInstance*> shows;
    for (int i = 0; i < 6; ++i) shows.push_back(buildShow(kBasic, {}));
    for (auto* s : shows) s->Play(true);
    const float z[] = {1000, 2000, 3000, 4000, 5000, 1000};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(shows[i]->transform()->position().z, z[i]) << i;
    const auto list = names(shows[0]->playingSegmentList());
    shows[0]->Play(true);
    EXPECT_FLOAT_EQ(shows[0]->transform()->position().z, 2000);
    EXPECT_EQ(names(shows[0]->playingSegmentList()), list);
}

// The third entry of values3 is the combo and the fourth the multiplier: {0, 0, 70, 3} gives combo
// 70 and multiplier 3. Both are read only when there are bursts.
TEST_F(Performance, BurstsAreSortedAndFillTheMultiplierAndCombo) {
    struct Case {
        std::vector<int32_t> bursts;
        std::vector<int32_t> values3;
        std::vector<int64_t> list;
        int64_t multi, combo;
    };
    const Case cases[] = {
        {{300, 50, 1200}, {0, 0, 70, 3}, {50, 300, 1200}, 3, 70},
        {{}, {0, 0, 70, 3}, {}, 0, 0},  // no bursts: totals untouched
        {{20}, {0, 0, 9}, {20}, 1, 9},  // a short list: multiplier 1
    };
    for (const auto& c : cases) {
        auto* show = buildShow(kBasic, {});
        show->performFishInfo = record(1000, 10, c.bursts, c.values3);
        show->Play(true);
        EXPECT_EQ(std::vector<int64_t>(show->dataScore.mDataNumList.begin(), show->dataScore.mDataNumList.end()),
                  c.list);
        EXPECT_EQ(show->dataMulti.totalValue(), c.multi);
        EXPECT_EQ(show->dataCombo.totalValue(), c.combo);
        // The score total is the record's total bet and does not depend on the bursts, so it is
        // 1000 even for the empty case.
        EXPECT_EQ(show->dataScore.totalValue(), 1000);
    }
}

// A level counts as reached when the bet equals it: with {0, 100, 500}, a bet of 499 gives index 1
// and 500 gives 2. A bet below the first level also gives 0, so index 0 does not prove that a
// level was reached.
TEST_F(Performance, PerformIndexIsTheHighestLevelReached) {
    struct Case {
        std::vector<int32_t> levels;
        uint32_t bet;
        int32_t index;
    };
    for (const Case& c : {Case{{0, 100, 500}, 499, 1}, Case{{0, 100, 500}, 500, 2}, Case{{600, 700}, 500, 0}}) {
        auto* show = buildShow(kBasic, {});
        show->betLevels = c.levels;
        show->performFishInfo = record(c.bet, 1, {});
        show->CalculatePerformIndex();
        EXPECT_EQ(show->PerformIndex(), c.index) << c.bet;
    }
}

TEST_F(Performance, PlayingListOperations) {
    auto* show = buildShow({{"First", Type::GoldFirst, 0, 1},
                            {"Loop", Type::GoldLoop, 1, 1},
                            {"Other", Type::GoldLast, 2, 1},
                            {"Other", Type::GoldCommon, 3, 1},
                            {"End", Type::End, 4, 1}},
                           {});
    show->AddPlayingSegment(seg(show, "First"));
    // The loop's place depends on its neighbours: it goes behind a GoldFirst segment here and
    // ahead of a GoldLast one further down. The argument becomes the segment's loop count.
    show->InsertLoopPlayingSegment(4);
    EXPECT_EQ(names(show->playingSegmentList()), (std::vector<std::string>{"First", "Loop"}));
    EXPECT_EQ(seg(show, "Loop")->loopCount(), 4);
    show->ClearPlayingSegment();
    // Looked up by type because two segments are named "Other"; this one is the GoldLast.
    show->AddPlayingSegment(show->FindSegment(int(Type::GoldLast)));
    show->InsertLoopPlayingSegment(1);
    EXPECT_EQ(names(show->playingSegmentList()), (std::vector<std::string>{"Loop", "Other"}));
    show->InsertPlayingSegment(99, show->FindSegment(int(Type::End)));  // past the end: appended
    EXPECT_EQ(names(show->playingSegmentList()).back(), "End");

    show->ClearPlayingSegment();
    show->AddAllToPlayingSegment();
    // Set by hand since Play is not called in this test.
    show->mHasPlayed = true;
    show->PlaySegment("Other");
    EXPECT_EQ(show->playingSegmentIndex(), 3);  // the later of the two
    // An unknown name leaves the current index where it was.
    show->PlaySegment("nothing");
    EXPECT_EQ(show->playingSegmentIndex(), 3);
    EXPECT_EQ(show->FindSegmentByName(""), nullptr);
    EXPECT_EQ(show->GetPlayingSegmentCount(int(Type::GoldLoop)), 1);
}

// Compares the full callback sequence, times included, with a stored trace, so a change in order
// or by a single frame shows up.
TEST_F(Performance, GoldenTraceOfAFixtureShow) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/fixtures/qarv_performance/show_basic.timeline.json");
    std::stringstream text;
    text << in.rdbuf();
    auto timeline = parse(text.str());
    ASSERT_TRUE(timeline);
    // Times come from the fixture file, so the numbers in these lists have no effect; the names
    // must match the objects named in that file.
    auto* show = buildShow<TracingSegment, TracingEvent>(
        {{"Start", Type::Start, 0, 1}, {"Loop", Type::GoldLoop, 1, 1}, {"Skipped", Type::Lost, 2, 1},
         {"End", Type::End, 3, 2}},
        {{"Hello", Kind::Plain, 0, 0}, {"Burst", Kind::Plain, 0, 0}, {"Unseen", Kind::Plain, 0, 0},
         {"Finish", Kind::Finish, 0, 0}},
        timeline);
    show->performFishInfo = record(1000, 10, {300});
    bool released = false;
    // Ends the frame loop below and adds the release to the trace, fixing its place after the last
    // callbacks.
    show->onReleaseCallback = [&] {
        released = true;
        trace("released");
    };
    // Start, the loop twice, the End (stretched over its finish to 5.5 s); Skipped is never shown.
    show->sceneObject()->add<LoopTwice>();
    // The list is prepared inside Play, so the generator has to be on the object already.
    show->Play(true);
    show->mPlayState = PlayableInstance::EPlayState::EndFinish;  // settled early: the release does not wait
    EXPECT_EQ(names(show->playingSegmentList()), (std::vector<std::string>{"Start", "Loop", "End"}));
    // At most 70 frames, or 7 s, which is beyond the expected 5.5 s; a show that is not released
    // ends the loop instead of hanging the test.
    for (int i = 0; i < 70 && !released; ++i) frames(1);
    std::ifstream golden(std::string(HALL_SOURCE_DIR) + "/content/fixtures/qarv_performance/show_basic.trace.txt");
    std::vector<std::string> expected;
    for (std::string line; std::getline(golden, line);) expected.push_back(line);
    EXPECT_EQ(lines, expected);
    // Release clears the played flag and the list, leaving the object ready for another Play,
    // while the stretched length of the End segment remains.
    EXPECT_FALSE(show->HasPlayed());
    EXPECT_TRUE(show->playingSegmentList().empty());
    EXPECT_DOUBLE_EQ(seg(show, "End")->duration(), 2.5);
}

// Neither override calls the base handler, so a begin or end does nothing but count.
class CountingEvent : public PlayableEvent {
public:
    int begins = 0, ends = 0;
    void OnTriggerBegin() override { ++begins; }
    void OnTriggerEnd() override { ++ends; }
};

// A one-segment show whose loop plays `loops` times, with one counting event per pass.
struct LoopShow {
    PlayableInstance* show;
    CountingEvent* ev;
};

// The event opens 0.2 s into the 1 s loop and runs for 0.3 s. A triggerLimit of 0 means no limit.
LoopShow loopShow(int loops, int triggerLimit) {
    auto* show = buildShow<PlayableSegment, CountingEvent>({{"Loop", Type::GoldLoop, 0, 1}}, {{"Ev", Kind::Plain, 0.2, 0.3}});
    auto* ev = show->sceneObject()->transform()->find("Ev")->sceneObject()->get<CountingEvent>();
    ev->triggerCount = triggerLimit;
    // The list is filled by hand and Play(false) keeps it. It holds no End segment, hence the flag
    // that turns off that check.
    show->AddPlayingSegmentByType(int(Type::GoldLoop), loops);
    show->doNotCheckEndSegment = true;
    show->Play(false);
    return {show, ev};
}

// A loop count of 0 still gives one pass, the same as 1. With three passes the event begins three
// times without a limit, but once with a limit of 1, although the segment still runs all three.
TEST_F(Performance, LoopCountsGivePassesAndEventsReopenEachPass) {
    struct Case {
        int loops, limit, passes;
    };
    for (const Case& c : {Case{3, 0, 3}, Case{0, 0, 1}, Case{1, 0, 1}, Case{3, 1, 3}}) {
        bool released = false;
        auto s = loopShow(c.loops, c.limit);
        // Has to follow Play, which loopShow has already called; it lets the show release as soon
        // as its segments are over.
        s.show->mPlayState = PlayableInstance::EPlayState::EndFinish;
        s.show->onReleaseCallback = [&] { released = true; };
        int n = 0;
        // n ends as the number of frames stepped up to and including the one that released: 30 for
        // three passes.
        for (; n < 100 && !released; ++n) frames(1);
        EXPECT_TRUE(released) << c.loops;
        EXPECT_EQ(n, 10 * c.passes) << c.loops;  // each pass is the segment's 1 s
        EXPECT_EQ(s.ev->begins, c.limit == 1 ? 1 : c.passes) << c.loops;
    }
}

TEST_F(Performance, ATriggerWhileRunningRunsAgainInTheFrameTheFirstRunEnds) {
    auto s = loopShow(1, 0);
    frames(2);  // opened at 0.2
    ASSERT_EQ(s.ev->begins, 1);
    // A trigger during a run is not dropped: it is logged and queued as one left-over trigger,
    // which starts the second run later.
    s.ev->Trigger();  // overlapping
    EXPECT_EQ(s.ev->leftTriggerCount(), 1);
    EXPECT_EQ(logs.count("事件重叠:Ev"), 1);
    frames(1);  // 0.3: still running
    EXPECT_EQ(s.ev->ends, 0);
    frames(1);  // 0.4: the first run's 0.3 s are over and the second begins
    EXPECT_EQ(s.ev->ends, 1);
    EXPECT_EQ(s.ev->begins, 2);
    EXPECT_TRUE(s.ev->isTriggered());
    EXPECT_EQ(s.ev->leftTriggerCount(), 0);
}

// The weight is playing time over duration, capped at 1: with a duration of 2, a time of 1 gives
// 0.5 and a time of 5 gives 1 rather than 2.5.
TEST_F(Performance, TimeWeightAndChains) {
    auto s = loopShow(1, 0);
    auto* ev = s.ev;
    ev->setDuration(2);
    EXPECT_FLOAT_EQ(ev->GetTimeWeight(), 0);
    ev->setPlayingTime(1);
    EXPECT_FLOAT_EQ(ev->GetTimeWeight(), 0.5f);
    ev->setPlayingTime(5);
    EXPECT_FLOAT_EQ(ev->GetTimeWeight(), 1);
    EXPECT_EQ(ev->GetParentSegmentLoopCount(), 0);

    auto* parent = s.show->CreateEvent<PlayableEventShowTurntable>(1);
    auto* child = s.show->sceneObject()->transform()->find("Ev")->sceneObject();
    // Chaining leaves the child object active, but from now on enabling it does not start it; only
    // the parent's trigger list does.
    parent->AddNextEvent(ev);
    EXPECT_TRUE(child->activeSelf());
    ev->OnEnableFunc();  // chained: waits for its parent
    EXPECT_EQ(ev->begins, 0);
    parent->TriggerNextEventList();
    EXPECT_EQ(ev->begins, 1);
    // Unlike a direct Trigger call, a second round from the parent is ignored while the event runs
    // and leaves nothing queued.
    parent->TriggerNextEventList();  // running: not again
    EXPECT_EQ(ev->begins, 1);
    EXPECT_EQ(ev->leftTriggerCount(), 0);
}

// A span includes its start but not its end: A covers 0 to 1 and B covers 1 to 2, so an event at
// exactly 1 belongs to B. One at 5 lies in no span, gets no parent and is logged once.
TEST_F(Performance, ClipsBelongToTheSegmentWhoseSpanHoldsTheirBegin) {
    auto* show = buildShow({{"A", Type::Start, 0, 1}, {"B", Type::GoldCommon, 1, 1}},
                           {{"AtOne", Kind::Plain, 1, 0.5}, {"Outside", Kind::Plain, 5, 0.5}});
    for (const auto& c : show->clipList()) {
        // The clip list mixes segments and events; only events have a parent to check.
        if (c->isSegment) continue;
        const std::string name = c->refGameObject->name();
        if (name == "AtOne") {
            EXPECT_EQ(c->parentSegment.get(), seg(show, "B"));
        }
        if (name == "Outside") {
            EXPECT_FALSE(c->parentSegment);
        }
    }
    EXPECT_EQ(logs.count("找不到父段:Outside"), 1);
}

// The segment ends at the later of its own end and the finish event's end. A finish at 1.5 lasting
// 1.0 stretches 2 s to 2.5, while one at 0.5 ends at 1.5 and leaves the 2 s alone.
TEST_F(Performance, EndSegmentStretchesOverItsFinishEvent) {
    struct Case {
        double finishStart, finishDuration, length;
    };
    for (const Case& c : {Case{1.5, 1.0, 2.5}, Case{0.5, 1.0, 2.0}}) {
        auto* show = buildShow({{"End", Type::End, 0, 2}}, {{"Finish", Kind::Finish, c.finishStart, c.finishDuration}});
        seg(show, "End")->FixEndSegmentDuration();
        EXPECT_DOUBLE_EQ(seg(show, "End")->duration(), c.length);
    }
}

TEST_F(Performance, KeepRulesAndConditions) {
    auto* show = buildShow({{"Link", Type::Connection, 0, 1}, {"Multi", Type::GoldMulti, 1, 1},
                            {"NoMulti", Type::MultiNull, 2, 1}, {"Extra", Type::GoldAdditional, 3, 1},
                            {"NoExtra", Type::AdditionalNull, 4, 1}, {"Cond", Type::Lost, 5, 1}},
                           {});
    // A connection follows the rule of its sub type, so Link is kept or dropped together with
    // Multi.
    seg(show, "Link")->subSegmentType = Type::GoldMulti;
    struct Case {
        int64_t multi, combo;
        std::vector<std::string> kept;
    };
    // A multiplier of 1 counts as having none, so NoMulti is kept instead of Multi; a combo of 0
    // likewise selects NoExtra over Extra. Cond has no conditions yet and passes both times.
    const Case cases[] = {{2, 0, {"Link", "Multi", "NoExtra", "Cond"}}, {1, 5, {"NoMulti", "Extra", "Cond"}}};
    for (const auto& c : cases) {
        show->dataMulti.setTotalValue(c.multi);
        show->dataCombo.setTotalValue(c.combo);
        std::vector<std::string> kept;
        for (const auto& s : show->segmentList())
            if (s->IsConditionTrue()) kept.push_back(s->name());
        EXPECT_EQ(kept, c.kept) << c.multi;
    }
    PlayableSegment* cond = seg(show, "Cond");
    cond->conditions = {engine::Ref<SegmentCondition>()};  // only an empty entry
    EXPECT_TRUE(cond->IsConditionTrue());
    // The total of 3 meets the value of 3, so the condition holds with `have` true; setting `have`
    // to false inverts the same comparison.
    auto* have = show->sceneObject()->add<SegmentConditionHaveData>();
    have->dataType = PlayableDataType::Multi;
    have->value = 3;
    show->dataMulti.setTotalValue(3);
    cond->conditions = {engine::Ref<SegmentCondition>(have)};
    have->have = true;
    EXPECT_TRUE(cond->IsConditionTrue());
    have->have = false;
    EXPECT_FALSE(cond->IsConditionTrue());
    auto* plain = show->sceneObject()->add<SegmentCondition>();
    cond->conditions = {engine::Ref<SegmentCondition>(plain)};
    EXPECT_FALSE(cond->IsConditionTrue());  // the script hook answers nothing
}

// An empty looper returns null. With two segments the turn wraps, so five calls give A, B, A, B,
// A.
TEST_F(Performance, LooperHandsOutInTurn) {
    auto* show = buildShow({{"A", Type::GoldLoop, 0, 1}, {"B", Type::GoldLoop, 1, 1}}, {});
    SegmentLooper looper;
    EXPECT_EQ(looper.GetSegment(), nullptr);
    looper.segments = {engine::Ref<PlayableSegment>(seg(show, "A")), engine::Ref<PlayableSegment>(seg(show, "B"))};
    std::vector<std::string> got;
    for (int i = 0; i < 5; ++i) got.push_back(looper.GetSegment()->name());
    EXPECT_EQ(got, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
}

// Checks the lookup by string, which depends on the bindings registered in the fixture's
// constructor; no show is built first.
TEST_F(Performance, TemplatesCanAddThePerformanceKindsByName) {
    for (const char* kind : {"PlayableInstance", "PlayableSegment", "PlayableEventGroupBombGold", "SegmentConditionHaveData",
                             "SegmentListGenerator4038", "SegmentListGenerator4059", "PlayableCtrlTextInc"})
        EXPECT_TRUE(engine::isComponentType(kind)) << kind;
}

// Sounds are collected when the show is activated and dropped when it is deactivated, so the first
// show, put away by default, has an empty list and the second has to stay active.
TEST_F(Performance, DiscoveryCollectsSoundsAndClosesEvents) {
    auto* show = buildShow({{"Start", Type::Start, 0, 2}},
                           {{"boom", Kind::Sound, 0.5, 0.1}, {"boss_bgm", Kind::Bgm, 0.6, 0.1}});
    EXPECT_TRUE(show->mSoundList.empty()) << "emptied when the pooled object is put away";
    show = buildShow({{"Start", Type::Start, 0, 2}}, {{"boom", Kind::Sound, 0.5, 0.1}, {"boss_bgm", Kind::Bgm, 0.6, 0.1}},
                     nullptr, 10, /*putAway=*/false);
    // The background music is kept out of the sound list; after Play it is reported through its
    // own flag and name instead.
    ASSERT_EQ(show->mSoundList.size(), 1u);
    EXPECT_EQ(show->mSoundList[0]->clipName, "boom");
    EXPECT_FALSE(show->transform()->find("boom")->sceneObject()->activeSelf());  // events start closed
    show->Play(true);
    EXPECT_TRUE(show->mContainsBgmPlayEvent);
    EXPECT_EQ(show->mCustomBgmName, "boss_bgm");
}

// Built by hand because buildShow adds no text components. Without a modifier the score text is
// disabled on activation, but a text marked isNotScores stays enabled in both rounds.
TEST_F(Performance, ScoreTextsStayOnlyWithADataModifier) {
    for (bool withModifier : {false, true}) {
        auto* root = engine::SceneObject::create("show");
        root->setActive(false);
        root->add<engine::TimelinePlayer>()->playOnAwake = false;
        auto* text = engine::SceneObject::create("score", root->transform())->add<FishPresentation::TextAnimation>();
        auto* other = engine::SceneObject::create("label", root->transform())->add<FishPresentation::TextAnimation>();
        other->isNotScores = true;
        // Added before the root is activated, as the instance looks for it at that point.
        if (withModifier) root->add<PlayableDataAnimationModifier>();
        root->add<PlayableInstance>();
        root->setActive(true);
        EXPECT_EQ(text->enabled(), withModifier);
        EXPECT_TRUE(other->enabled());
    }
}

TEST_F(Performance, SourcesByDataTypeAndSubTypeRemoval) {
    auto* show = buildShow({{"A", Type::Connection, 0, 1}, {"B", Type::Connection, 1, 1}, {"C", Type::GoldLoop, 2, 1}}, {});
    seg(show, "A")->subSegmentType = Type::GoldMulti;
    seg(show, "B")->subSegmentType = Type::GoldAdditional;
    struct Case {
        PlayableDataType type;
        PlayableDataSource* source;
    };
    // Gold and GoldTotal share one source. ScoreTotal has none, and its total then reads as 0.
    const Case cases[] = {{PlayableDataType::Gold, &show->dataScore},   {PlayableDataType::GoldTotal, &show->dataScore},
                          {PlayableDataType::Combo, &show->dataCombo},  {PlayableDataType::Multi, &show->dataMulti},
                          {PlayableDataType::Wave, &show->dataWave},    {PlayableDataType::RandMulti, &show->dataRandMulti},
                          {PlayableDataType::Custom1, &show->dataCustom1}, {PlayableDataType::Custom2, &show->dataCustom2},
                          {PlayableDataType::ScoreTotal, nullptr},      {PlayableDataType::Unknown, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(show->GetDataSource(int(c.type)), c.source) << int(c.type);
    EXPECT_EQ(show->GetTotalData(int(PlayableDataType::ScoreTotal)), 0);
    show->AddAllToPlayingSegment();
    // Both types have to match: A is removed for its GoldMulti sub type, while B is a Connection
    // too but stays.
    show->RemoveSubPlayingSegment(int(Type::Connection), int(Type::GoldMulti));
    EXPECT_EQ(names(show->playingSegmentList()), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(show->IsCurrentLastLoop(int(Type::Connection)));  // B now, C next of another type
    EXPECT_FALSE(show->IsCurrentLastLoop(int(Type::GoldLoop)));
}

// The bomb group is built with its screen effect off. A first argument of false yields no
// explosion but still creates the two score board events, which hang under the show and are found
// by their kind names.
TEST_F(Performance, BurstGroupWithoutScreenEffectMakesTheBoardEventsOnly) {
    auto* show = buildShow({{"Start", Type::Start, 0, 2}}, {{"Group", Kind::Bomb, 0.5, 0.5}});
    show->Play(true);
    auto* group = show->transform()->find("Group")->sceneObject()->get<PlayableEventGroupBombGold>();
    EXPECT_EQ(group->CreateExplosion(false, 1, 2, true, 0.8), nullptr);
    auto* anim = show->transform()->find(PlayableEventScoreBoardPlayAnimation::kKindName);
    auto* inc = show->transform()->find(PlayableEventScoreBoardInc::kKindName);
    // Asserted before use because both pointers are dereferenced below.
    ASSERT_TRUE(anim && inc);
    EXPECT_FALSE(inc->sceneObject()->activeSelf());  // not chained: stays closed
    auto* incEvent = inc->sceneObject()->get<PlayableEventScoreBoardInc>();
    EXPECT_FALSE(incEvent->isTriggered());
    // The last argument, 0.8, becomes the length of the increase event.
    EXPECT_DOUBLE_EQ(incEvent->duration(), 0.8);
    EXPECT_FALSE(incEvent->parentEvent());

    auto* explosion = group->CreateExplosion(true, 1, 2, true, 0.8);
    ASSERT_NE(explosion, nullptr);
    // With an explosion present, the two board events are chained to it instead of standing alone.
    EXPECT_EQ(explosion->mNextEventList.size(), 2u);
    EXPECT_FLOAT_EQ(explosion->goldCoinDelay, 0.5f);
}

}  // namespace
