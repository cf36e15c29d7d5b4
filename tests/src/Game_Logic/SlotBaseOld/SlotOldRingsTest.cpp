// The lamp ring (fixed steps) and the marker turntable (drawn frames).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/SlotBaseOld/BonusTurn_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_TurnTable_Old.h"
#include "SlotOldFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace slotoldtest {
namespace {

// A ring of 26 lamps, each with a "bg" image whose red channel tells whether it is lit. Sounds and
// exits are recorded through the callbacks.
class LampRingTest : public SlotOldTest {
protected:
    LampRingTest() {
        // Equal to the step in fixed(), so that one host step gives one fixed step and counts can
        // be exact.
        engine::Time::setFixedDeltaTime(0.02f);
        auto* obj = engine::SceneObject::create("ring");
        for (int i = 0; i < 26; ++i) {
            auto* lamp = engine::SceneObject::create("lamp" + std::to_string(i), obj->transform());
            engine::SceneObject::createWith<engine::RectTransform>("bg", lamp->transform())->add<engine::Image>();
            lamps.push_back(lamp);
        }
        ring = obj->add<BonusTurn_Old>();
        ring->m_objLamp = engine::Array<engine::Ref<engine::SceneObject>>(std::vector<engine::Ref<engine::SceneObject>>(lamps.begin(), lamps.end()));
        // Curve 0 lets the head move on every fixed step. Curve 1 asks for 0.09 s, which 4 * 0.02
        // = 0.08 does not reach and 5 * 0.02 = 0.1 does.
        ring->m_lampCurve = engine::Array<engine::Curve>{engine::Curve::constant(0), engine::Curve::constant(0.09f)};
        ring->OnSound_Play = [this](int32_t) { ++sounds; };
        ring->OnTurn_Exit = [this](int32_t a, int32_t b) { exits.push_back(std::to_string(a) + "/" + std::to_string(b)); };
    }
    void fixed(int n) {
        for (int i = 0; i < n; ++i) host.step(0.02);
    }
    std::vector<int> lit() const {
        std::vector<int> out;
        for (int i = 0; i < 26; ++i)
            if (lamps[static_cast<size_t>(i)]->transform()->find("bg")->sceneObject()->get<engine::Image>()->color().r == 1)
                out.push_back(i);
        return out;
    }

    std::vector<engine::SceneObject*> lamps;
    BonusTurn_Old* ring = nullptr;
    int sounds = 0;
    std::vector<std::string> exits;
};

// From lamp 5 back to lamp 5 in two laps is 2 * 26 = 52 steps. After 10 the head is at 5 + 10 =
// 15; after 52 it is back at 5.
TEST_F(LampRingTest, RunsItsStepsAndEndsOnTheTarget) {
    ring->m_iReplaceWildIndex = 7;
    ring->Enter_Turn(5, 0, 5, 2);
    EXPECT_EQ(ring->m_iTotalTimes, 52);
    fixed(10);
    EXPECT_EQ(ring->m_iCurTimes, 10);
    EXPECT_EQ(lit(), (std::vector<int>{10, 11, 12, 13, 14, 15}));  // the head at 15 and five behind it
    fixed(42);
    EXPECT_EQ(ring->m_iStartIndex, 5);
    EXPECT_EQ(lit(), std::vector<int>{5});  // four or fewer left: the head only
    EXPECT_TRUE(exits.empty());
    // The exit is a fixed step of its own after the last move, without a sound, which is why 53
    // steps give 52 sounds.
    fixed(1);
    // The callback gets m_iReplaceWildIndex, set to 7 above, and not the lamp the run ended on.
    EXPECT_EQ(exits, std::vector<std::string>{"7/0"});
    EXPECT_EQ(sounds, 52);
    EXPECT_FALSE(ring->m_bIsUpdating);
}

// c is the steps done and r the steps left. The tail appears from step 4, is at most 5 long, and
// near the end shrinks to r - 4: 8 left give 4, 5 left give 1, 4 or fewer give 0 and never a
// negative length.
TEST_F(LampRingTest, TailTable) {
    struct Case { int c, r, n; } cases[] = {{0, 52, 0}, {3, 49, 0}, {4, 48, 4}, {5, 9, 5}, {5, 8, 4}, {6, 7, 3},
                                            {7, 6, 2}, {8, 5, 1}, {9, 4, 0}, {30, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(BonusTurn_Old::tailLength(c.c, c.r), c.n) << c.c << "/" << c.r;
}

TEST_F(LampRingTest, CurvePacesTheStepsAndARunAfterExitStartsOver) {
    ring->Enter_Turn(3, 1, 0, 1);
    fixed(4);
    EXPECT_EQ(ring->m_iCurTimes, 0);
    fixed(1);
    EXPECT_EQ(ring->m_iCurTimes, 1);
    // Ends the run early with the caller's own values. The next run must count its full 52 steps,
    // so nothing of the broken one may carry over.
    ring->Exit_Turn(9, 1);
    EXPECT_EQ(exits, std::vector<std::string>{"9/1"});
    ring->Enter_Turn(5, 0, 5, 2);
    fixed(53);
    EXPECT_EQ(sounds, 1 + 52);
    EXPECT_EQ(ring->m_iStartIndex, 5);
}

// Records each change of the lit icon with the frame it came in, so that waits can be checked as
// differences between frames.
class TurnTableTest : public SlotOldTest {
protected:
    Slot_TurnTable_Old* table(int n) {
        // A fixed seed keeps random choices of the table the same from run to run.
        Slot_Main_Old::setRandomSeed(11);
        auto* obj = engine::SceneObject::create("table");
        for (int i = 0; i < n; ++i) {
            auto* v = engine::SceneObject::create("icon" + std::to_string(i), obj->transform());
            engine::SceneObject::createWith<engine::RectTransform>("img", v->transform())->add<engine::Image>();
            engine::SceneObject::create("mark", v->transform());
        }
        auto* t = obj->add<Slot_TurnTable_Old>();
        std::vector<int32_t> ids;
        // With 12 icons each id from 0 to 3 sits on three positions; id 2 is on 2, 6 and 10.
        for (int i = 0; i < n; ++i) ids.push_back(i % 4);
        t->itemIds = SlotIntArray(ids);
        // This name and the mark name have to match the children created above, and all settings
        // come before init().
        t->iconName = "img";
        t->markNames = engine::Array<std::string>{"mark"};
        t->begins = SlotIntArray{3, 2, 1};
        t->ends = SlotIntArray{9, 2, 3, 4};
        t->baseTurnNum = 2;
        t->delayAfterStop = 0.25f;
        t->init();
        t->onOneChanged = [this](Slot_TurnTable_Old*, Slot_TurnItem_Old* item, int32_t state, int32_t last) {
            steps.push_back({item ? item->gridIndex : -1, state, last, frame});
        };
        t->onAllOver = [this](Slot_TurnTable_Old*, Slot_TurnItem_Old* item) { over.push_back(item->gridIndex); };
        return t;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so callbacks in the first step record frame 1.
            ++frame;
            host.step(1.0 / 60);
        }
    }
    struct Step { int index, state, last, frame; };
    std::vector<Step> steps;
    std::vector<int> over;
    int frame = 0;
};

TEST_F(TurnTableTest, SlowsDownFromItsStartAndStopsOnTheTarget) {
    Slot_TurnTable_Old* t = table(12);
    EXPECT_GT(logs.count("transform=table"), 0);
    t->startRun();
    t->setResultByIndex(1);
    // Four slowing steps, one for each entry of ends, must finish on 1: 1 - 4 = -3, which wraps to
    // 9 on a ring of 12. The steps after it are 10, 11, 0 and 1.
    EXPECT_EQ(t->_startSpeedDownIndex, 9);
    run(400);
    ASSERT_FALSE(steps.empty());
    // Speed-up: steps after 3, 2 and 1 frames.
    EXPECT_EQ(steps[0].frame, 3);
    EXPECT_EQ(steps[1].frame, 5);
    EXPECT_EQ(steps[2].frame, 6);
    size_t firstSlow = 0;
    while (firstSlow < steps.size() && steps[firstSlow].state != 2) ++firstSlow;
    ASSERT_LT(firstSlow, steps.size());
    EXPECT_EQ(steps[firstSlow - 1].index, 9);  // the full-speed step that reached the slow-down start
    // After the three speed-up steps come at least baseTurnNum full rounds: 2 * 12 = 24.
    EXPECT_GE(firstSlow - 3, 24u);
    ASSERT_EQ(steps.size(), firstSlow + 4);
    EXPECT_EQ(steps.back().index, 1);
    EXPECT_EQ(steps.back().last, 1);
    EXPECT_EQ(steps[steps.size() - 2].last, 0);
    // The first slowing step keeps the full-speed interval; then ends[1], ends[2], ends[3].
    EXPECT_EQ(steps[firstSlow].frame - steps[firstSlow - 1].frame, 1);
    EXPECT_EQ(steps[firstSlow + 1].frame - steps[firstSlow].frame, 2);
    EXPECT_EQ(steps[firstSlow + 3].frame - steps[firstSlow + 2].frame, 4);
    EXPECT_EQ(over, std::vector<int>{1});
    EXPECT_TRUE(t->turnItems[1]->m_bMark);
    EXPECT_FALSE(t->turnItems[0]->m_bMark);
}

TEST_F(TurnTableTest, BackwardsStepOnAnyRingAndItemTargets) {
    Slot_TurnTable_Old* t = table(12);
    t->bOverTurn = true;
    t->startRun();
    run(3);
    ASSERT_EQ(steps.size(), 1u);
    // One step back from position 0 wraps to 11, after the same first wait of 3 frames.
    EXPECT_EQ(steps[0].index, 11);
    t->setResultByItemId(9);  // on no position
    EXPECT_GT(logs.count("item 9 is on no position"), 0);
    // An unknown item must not arm the stop, or the table would head for a target that was never
    // set.
    EXPECT_FALSE(t->_isReadyStop);
    t->setResultByItemId(2);  // positions 2, 6, 10
    // Any of the three positions may be picked, and all of them leave 2 when divided by 4.
    EXPECT_EQ(t->_targetIndex % 4, 2);
    EXPECT_TRUE(t->_isReadyStop);
}

}  // namespace
}  // namespace slotoldtest
