// The lamp-chase turntable frame by frame, its end timer under pause, and the
// fixed-step lamp wheel with its tail.
#include "Game_Logic/SlotBase/BonusTurn.h"
#include "Game_Logic/SlotBase/Slot_TurnTable.h"
#include "WidgetFixture.h"
#include "engine/ui/Image.h"
#include "support/ScriptHost.h"

namespace slottest {
namespace {

// Records turntable callbacks against a frame counter, so step timing can be compared in whole
// frames rather than in seconds.
class SlotTurnTableTest : public WidgetTest {
protected:
    Slot_TurnTable* table(int n, std::vector<int32_t> ids = {}) {
        auto* root = uiObject("table");
        for (int i = 0; i < n; ++i) {
            auto* icon = uiObject("icon" + std::to_string(i), root->transform());
            uiObject("img", icon->transform())->add<engine::Image>();
            uiObject("mark", icon->transform());
            // With no ids passed, item i gets 100 + i, so table(12) carries 100 to 111. A list
            // that already has n entries is left as it is.
            if (ids.size() < static_cast<size_t>(n)) ids.push_back(100 + i);
        }
        auto* t = root->add<Slot_TurnTable>();
        t->itemIds = SlotIntArray(ids);
        t->iconName = "img";
        t->markNames = engine::Array<std::string>({"mark"});
        // Intervals are counted in frames. A run speeds up through begins, holds the last of them
        // for baseTurnNum turns, then slows down through ends.
        t->begins = ints({8, 6, 4, 3});
        t->ends = ints({2, 3, 5, 8, 12});
        t->baseTurnNum = 2;
        t->delayAfterStop = 0.5f;
        t->onOneChanged = [this](Slot_TurnTable*, Slot_TurnItem* item) {
            steps.push_back({frame, item->gridIndex});
        };
        t->onAllOver = [this](Slot_TurnTable*, Slot_TurnItem* item) {
            overFrame = frame;
            overItem = item->gridIndex;
        };
        t->init();
        return t;
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so a callback raised inside host.step records the number of
            // the frame in progress.
            ++frame;
            host.step(kFrame30);
        }
    }
    std::vector<int> waits() const {
        std::vector<int> out;
        // The first wait is measured from start and later ones from the step before: steps at
        // frames 8, 14 and 18 give 8, 6, 4.
        int last = start;
        for (auto& s : steps) {
            out.push_back(s.first - last);
            last = s.first;
        }
        return out;
    }

    std::vector<std::pair<int, int>> steps;
    int frame = 0, start = 0, overFrame = -1, overItem = -1;
};

TEST_F(SlotTurnTableTest, TwelveItemExampleFrameByFrame) {
    Slot_TurnTable* t = table(12);
    ASSERT_EQ(t->turnItems.size(), 12u);
    EXPECT_EQ(t->itemAt(3)->getGridId(), 103);
    t->_currIndex = 10;  // where an earlier run left the mark
    t->startRun();
    t->setResultByIndex(7);
    run(400);
    // The path can be followed from index 10: four speed-up steps reach 14, which wraps to 2; two
    // turns of 12 items return to 2; five slow-down steps end on 7. That makes 4 + 24 + 5 = 33
    // steps.
    std::vector<int> want = {8, 6, 4, 3};
    want.insert(want.end(), 24, 3);
    // The closing waits open with 3 although ends opens with 2, so this list is not simply a copy
    // of ends.
    for (int w : {3, 3, 5, 8, 12}) want.push_back(w);
    EXPECT_EQ(waits(), want);
    ASSERT_EQ(steps.size(), 33u);
    EXPECT_EQ(steps[27].second, 2) << "24 steps of the constant phase end on the slow-down start";
    EXPECT_EQ(steps.back().second, 7);
    EXPECT_EQ(overItem, 7);
    EXPECT_EQ(overFrame - steps.back().first, 15) << "0.5 s after the stop";
    EXPECT_TRUE(t->itemAt(7)->m_bMark);
    EXPECT_FALSE(t->itemAt(6)->m_bMark);
    EXPECT_FALSE(t->itemAt(6)->goMarks[0]->activeSelf());
}

TEST_F(SlotTurnTableTest, PauseDuringTheDelayPostponesTheEnd) {
    Slot_TurnTable* t = table(12);
    t->startRun();
    t->setResultByIndex(3);
    while (t->_isUtTruning && frame < 1000) run(1);
    int stopFrame = frame;
    run(5);
    t->setPause(true);
    run(30);
    t->setPause(false);
    run(30);
    // The 0.5 s delay is 15 frames at 30 fps. Five pass before the pause, 30 are spent paused and
    // the last 10 follow it: 5 + 30 + 10 = 45.
    EXPECT_EQ(overFrame - stopFrame, 45);
    EXPECT_EQ(overItem, 3);
}

TEST_F(SlotTurnTableTest, StopRunWithoutTargetStopsOnItemZero) {
    Slot_TurnTable* t = table(12);
    t->startRun();
    t->setResultByIndex(7);
    run(400);
    ASSERT_EQ(overItem, 7);
    steps.clear();
    overItem = -1;
    // The earlier run was given target 7. Ending on 0 below shows that a new run does not inherit
    // it.
    t->startRun();
    t->stopRun();
    run(600);
    EXPECT_EQ(overItem, 0);
    auto slowStart = std::find_if(steps.begin(), steps.end(), [](auto& s) { return s.second == 2; });
    EXPECT_NE(slowStart, steps.end());
}

TEST_F(SlotTurnTableTest, ResultByItemIdPicksOneOfItsItemsAndRefusesOthers) {
    Slot_TurnTable* t = table(6, {1, 5, 2, 5, 3, 5});
    // Id 5 sits at indexes 1, 3 and 5, so any of the three is a valid pick. Starting again in each
    // round clears the previous target before the next one is set.
    for (int round = 0; round < 6; ++round) {
        t->startRun();
        t->setResultByItemId(5);
        EXPECT_TRUE(t->_isReadyStop);
        EXPECT_TRUE(t->_targetIndex == 1 || t->_targetIndex == 3 || t->_targetIndex == 5) << t->_targetIndex;
    }
    t->startRun();
    t->setResultByItemId(9);
    EXPECT_FALSE(t->_isReadyStop);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "id 9 is not on the ring"), 1);
    // Indexes on this ring run from 0 to 5, so 6 is the first one past the end.
    t->setResultByIndex(6);
    EXPECT_FALSE(t->_isReadyStop);
}

TEST_F(SlotTurnTableTest, ZeroIntervalStepsEveryFrameInsteadOfHanging) {
    Slot_TurnTable* t = table(4);
    t->begins = ints({0});
    t->ends = ints({0});
    t->baseTurnNum = 0;
    // The helper has already called init() with the usual intervals, so it is called again after
    // they are replaced.
    t->init();
    t->startRun();
    t->setResultByIndex(2);
    // These 30 frames have to hold the steps and also the 15-frame delay, because overItem is set
    // by onAllOver.
    run(30);
    EXPECT_FALSE(t->_isUtTruning);
    EXPECT_EQ(overItem, 2);
    EXPECT_GE(logs.count(engine::log::Level::Error, "read as 1"), 1);
}

class BonusTurnTest : public WidgetTest {
protected:
    BonusTurn* wheel(int lamps) {
        // The fixed step equals the 0.02 s frame used by fixedSteps, so one host frame gives one
        // fixed update and steps can be counted exactly.
        engine::Time::setFixedDeltaTime(0.02f);
        auto* root = uiObject("bonus");
        auto* b = root->add<BonusTurn>();
        for (int i = 0; i < lamps; ++i) {
            auto* lamp = uiObject("lamp" + std::to_string(i), root->transform());
            uiObject("bg", lamp->transform())->add<engine::Image>();
            b->m_objLamp.push_back(lamp);
        }
        b->m_lampCurve = engine::Array<engine::Curve>({engine::Curve::constant(0)});
        b->m_iReplaceWildIndex = 9;
        b->OnSound_Play = [this](int32_t) { ++sounds; };
        b->OnTurn_Exit = [this](int32_t a, int32_t p) { add("exit " + std::to_string(a) + " " + std::to_string(p)); };
        return b;
    }
    std::vector<int> litLamps(BonusTurn* b) {
        std::vector<int> out;
        for (size_t i = 0; i < b->m_objLamp.size(); ++i) {
            auto* img = b->m_objLamp[i]->transform()->find("bg")->sceneObject()->get<engine::Image>();
            // A lamp counts as lit when its bg image is pure opaque red. Indexes come out in
            // ascending order, not in the order of the tail.
            if (img->color() == engine::Color(1, 0, 0, 1)) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    void fixedSteps(int n) { host.stepFrames(n, 0.02); }
    int sounds = 0;
};

TEST_F(BonusTurnTest, RunOnTwentySixLampsTakesFiftyFourStepsAndEndsOnTheTarget) {
    BonusTurn* b = wheel(26);
    b->Enter_Turn(5, 0, 3, 2);
    // Two turns of 26 lamps plus the 2 lamps from start 3 to target 5: 52 + 2 = 54.
    EXPECT_EQ(b->m_iTotalTimes, 54);
    fixedSteps(54);
    EXPECT_EQ(sounds, 54) << "a curve value of 0 steps every fixed step";
    EXPECT_EQ(b->m_iStartIndex, 5);
    EXPECT_EQ(litLamps(b), (std::vector<int>{5}));
    // The exit comes one fixed step after the last move. Its 9 is the m_iReplaceWildIndex set in
    // wheel().
    fixedSteps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"exit 9 0"}));
    EXPECT_FALSE(b->m_bIsUpdating);
    EXPECT_EQ(b->m_iCurTimes, 0);
}

TEST_F(BonusTurnTest, TailTable) {
    // The rows show no tail before 4 steps, then a length capped at 5, then a shrinking one that
    // reaches 0 four steps before the end: at 46 of 54 it is 54 - 4 - 46 = 4.
    struct Case { int done, total, tail; };
    for (Case c : {Case{3, 54, 0}, Case{4, 54, 4}, Case{5, 54, 5}, Case{45, 54, 5}, Case{46, 54, 4}, Case{47, 54, 3},
                   Case{48, 54, 2}, Case{49, 54, 1}, Case{50, 54, 0}, Case{54, 54, 0}})
        EXPECT_EQ(BonusTurn::tailLength(c.done, c.total), c.tail) << c.done;
}

TEST_F(BonusTurnTest, TwentyLampsWrapTheTailAroundTheirOwnRing) {
    BonusTurn* b = wheel(20);
    b->Enter_Turn(2, 0, 18, 2);
    // Four steps from 18 pass 19, 0 and 1 and reach 2. The tail is 4 long at that point, so the
    // head and the four lamps behind it are lit across the wrap.
    fixedSteps(4);
    EXPECT_EQ(b->m_iStartIndex, 2);
    EXPECT_EQ(litLamps(b), (std::vector<int>{0, 1, 2, 18, 19}));
    runUntil([&] { return !events.empty(); }, 100, 0.02);
    // The whole run is 2 * 20 + 4 = 44 steps, and 18 + 44 = 62 wraps to 2 again.
    EXPECT_EQ(b->m_iStartIndex, 2);
}

TEST_F(BonusTurnTest, SlowCurveAndExitMidRun) {
    BonusTurn* b = wheel(26);
    // The second argument of Enter_Turn picks the curve. An interval of 0.05 s is first exceeded
    // after three fixed steps of 0.02 s, so 9 of them make 3 moves.
    b->m_lampCurve = engine::Array<engine::Curve>({engine::Curve::constant(0), engine::Curve::constant(0.05f)});
    b->Enter_Turn(10, 1, 0, 1);
    fixedSteps(9);
    EXPECT_EQ(sounds, 3) << "one step per 0.06 s of fixed steps";
    b->Exit_Turn(4, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"exit 4 1"}));
    int cur = b->m_iCurTimes;
    fixedSteps(5);
    EXPECT_EQ(b->m_iCurTimes, cur) << "stopped where it was";
    EXPECT_EQ(sounds, 3);
}

TEST_F(SlotTurnTableTest, ScriptsDriveTheTurntable) {
    Slot_TurnTable* t = table(12);
    testsupport::ScriptHost lua;
    lua.set("t", engine::Value(t));
    // The script's function replaces the recording callback from table(). It calls utTurn itself,
    // without host frames, and the first interval is 8, so eight calls produce exactly one step.
    ASSERT_TRUE(lua.run(R"(
        n = 0
        t.onOneChanged = function(tt, item) n = n + 1 end
        t:startRun()
        t:setResultByIndex(4)
        for i = 1, 8 do t:utTurn() end
    )"));
    EXPECT_EQ(lua.global("n").asInt(), 1);
    lua.lua->close();
}

}  // namespace
}  // namespace slottest
