// The single roller on the manual clock with seeded random ids: speed ramps,
// recycling, results landing, overshoot, fast stop, back roll and pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/UI/RiZoda1_SingleRoller.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using R = RiZoda1_SingleRoller;
using engine::Value;

class RiZoda1Roller : public ::testing::Test {
protected:
    static constexpr float kH = 100;

    RiZoda1Roller() {
        engine::registerTweenBindings();  // the tween clock
        // The generator is shared by all rollers, so it is seeded again for each test to keep the
        // draws repeatable.
        R::random() = engine::SeededRandom(7);
        auto* go = engine::SceneObject::createWith<engine::RectTransform>("roller");
        tmpl = engine::SceneObject::createWith<engine::RectTransform>("grid");
        tmpl->setActive(false);
        r = go->add<R>();
        r->pObjTemplate = tmpl;
        r->fItemHeight = kH;
        // Three rows are visible, and the five grids leave one hidden below and one above, ready
        // to slide in.
        r->iShowCount = 3;
        r->iGridCount = 5;
        r->fStartSpd = 100;
        r->fNormalSpd = 1000;
        r->fStopSpd = 200;
        r->fRollSpdUp = 200;
        r->fRollBounceDistance = 0.5f;
        r->onSetItemData = [this](engine::SceneObject* grid, Value id) {
            shown[grid ? grid->name() : "?"] = static_cast<int>(id.asInt());
        };
        // Random ids count up from 50 and come as text. The ids given as results are all below 10,
        // so a shown id tells where it came from, and next tells how many were drawn.
        r->onRandItemData = [this] { return Value(std::to_string(next++)); };
        r->onGridResultShow = [this](R*, int32_t n) { results.push_back(n); };
        r->onStartOutBound = [this](R*) { events.push_back("out"); };
        r->onOneRollReBound = [this](R*) { events.push_back("rebound"); };
        r->onOneRollOver = [this](R*) { events.push_back("over"); };
    }

    // The index is the grid's place in the array, not on the screen; the two part ways once grids
    // have been recycled.
    float y(int k) const { return static_cast<engine::RectTransform*>(r->pItems[size_t(k)]->transform())->anchoredPosition().y; }
    // Ids of the visible rows, top row first.
    std::vector<int> visible() const {
        std::vector<int> out;
        for (int o = 0; o < r->iShowCount; ++o) out.push_back(shown.at(r->getGridFromTop(o)->name()));
        return out;
    }
    // The clock moves only when the host is stepped, so a test decides exactly how many frames
    // pass and how long each one is.
    void frames(int n, double dt = 0.05) {
        for (int i = 0; i < n; ++i) host.step(dt);
    }
    // The limit of 400 frames of 0.05, 20 seconds of roller time, keeps a roller that does not
    // reach the state from hanging the test. The caller's next check then fails instead.
    void rollUntil(int state, int limit = 400) {
        for (int i = 0; i < limit && r->m_iRollerState != state; ++i) host.step(0.05);
    }

    engine::EngineHost host;
    testsupport::LogCapture log;
    engine::SceneObject* tmpl = nullptr;
    R* r = nullptr;
    std::map<std::string, int> shown;
    std::vector<int> results;
    std::vector<std::string> events;
    int next = 50;
};

TEST_F(RiZoda1Roller, InitMakesTheGridsAndFillsTheInnerOnesFromTheTopDown) {
    // Five ids are given, but the first and last belong to the hidden grids, which show -1
    // whatever is passed. The other three go from the top down, so item3 shows 1 and item1 shows
    // 3.
    r->init(R::IntArray{9, 1, 2, 3, 9});
    ASSERT_EQ(r->pItems.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r->pItems[size_t(k)]->name(), "item" + std::to_string(k));
        EXPECT_FLOAT_EQ(y(k), kH * float(k - 1));
    }
    EXPECT_EQ(shown["item0"], -1);
    EXPECT_EQ(shown["item4"], -1);
    EXPECT_EQ(visible(), (std::vector<int>{1, 2, 3}));
    // Going from 100 to 1000 in steps of 200 takes 4.5 steps, rounded up to 5.
    EXPECT_EQ(r->m_iRollSpdUpCount, 5);
    r->init({});
    EXPECT_EQ(shown["item2"], -1);
}

TEST_F(RiZoda1Roller, SpeedRampsUpPerFrameAndLandsOnTheFullSpeed) {
    r->init({});
    r->startRoll();
    std::vector<float> speeds;
    for (int i = 0; i < 7; ++i) {
        frames(1, 0.01);
        speeds.push_back(r->fRealSpd);
    }
    // The fifth step goes past the target to 1100, and the next frame sets the speed to exactly
    // 1000. The ramp counts frames, so it adds the full 200 even in a frame of 0.01.
    EXPECT_EQ(speeds, (std::vector<float>{300, 500, 700, 900, 1100, 1000, 1000}));

    // A step of 0 turns the ramp off. The count becomes -1 and init raises fStartSpd itself to the
    // normal speed, so it must be set before init.
    r->fRollSpdUp = 0;
    r->init({});
    EXPECT_EQ(r->m_iRollSpdUpCount, -1);
    EXPECT_FLOAT_EQ(r->fStartSpd, 1000);
    r->startRoll();
    frames(1, 0.01);
    EXPECT_FLOAT_EQ(r->fRealSpd, 1000);
}

TEST_F(RiZoda1Roller, AFrameMovesAtMostOneGridAndRecyclesTheBottomGridToTheTop) {
    r->fStartSpd = r->fNormalSpd = 100000;
    r->fRollSpdUp = 0;
    r->init({});
    r->startRoll();
    frames(1, 0.1);
    EXPECT_FLOAT_EQ(y(1), -kH);  // one grid height, not 10000
    // item0 left at the bottom: now on top, with a random id; item1 is the bottom grid.
    EXPECT_EQ(r->m_iBottGridInArrIndex, 1);
    // Counting from the bottom starts at the bottom index and wraps round the array: 1 + 4 = 5
    // goes back to 0, which is item0.
    EXPECT_EQ(r->getGridFromBottom(0)->name(), "item1");
    EXPECT_EQ(r->getGridFromBottom(4)->name(), "item0");
    EXPECT_GE(shown["item0"], 50);
}

TEST_F(RiZoda1Roller, AStopLandsTheColumnAfterTheWaitGridsThenOvershootsAndEnds) {
    r->init({});
    r->startRoll();
    frames(10);
    // The wait count is set before the stop. It is used up as grids pass, two random ones here,
    // before the first result may come in.
    r->iWaitGridCount = 2;
    r->stopRoll(engine::ValueArray{Value(7), Value(8), Value(9)});
    EXPECT_EQ(r->m_iRollerState, R::STOPPING);
    // Without deceleration the speed drops to the stop speed inside stopRoll itself, not on the
    // next frame.
    EXPECT_FLOAT_EQ(r->fRealSpd, 200);
    const int before = next;
    rollUntil(R::STOPPED);
    EXPECT_EQ(r->iWaitGridCount, 0);
    EXPECT_GE(next - before, 2);
    // Three ids give four announcements: one more grid is counted after the last result. The
    // overshoot events then follow in a fixed order.
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(events, (std::vector<std::string>{"out", "rebound", "over"}));
    EXPECT_EQ(visible(), (std::vector<int>{7, 8, 9}));
    EXPECT_FLOAT_EQ(r->m_fMoveValue, 50);  // rests half a grid below the aligned place
    EXPECT_FALSE(r->m_bUtRolling);
}

TEST_F(RiZoda1Roller, StopOutsideRollingOrWithTooFewIdsIsIgnored) {
    r->init({});
    // A stop needs both a rolling roller and one id for each visible row. The first call fails on
    // the state and the second on the count; each leaves the state as it was.
    r->stopRoll(engine::ValueArray{Value(1), Value(2), Value(3)});
    EXPECT_EQ(r->m_iRollerState, R::IDLE);
    r->startRoll();
    r->stopRoll(engine::ValueArray{Value(1)});
    EXPECT_EQ(r->m_iRollerState, R::ROLLING);
    EXPECT_GT(log.count("RiZoda1_SingleRoller.stopRoll"), 0);
}

TEST_F(RiZoda1Roller, ADeceleratedStopWithTheDefaultIndexShowsThreeRandomGridsFirst) {
    r->m_bSpdDown = true;
    // The step down must be set before init, which works out the number of steps: (1000 - 200) /
    // 400 = 2.
    r->fRollSpdDown = 400;
    r->init({});
    EXPECT_EQ(r->m_iRollSpdDownCount, 2);
    r->startRoll();
    frames(10);
    r->stopRoll(engine::ValueArray{Value(7), Value(8), Value(9)});
    // The index starts three below zero, so three random grids pass before it reaches the first
    // id. Meanwhile the speed falls from 1000 to 600 and then to 200.
    EXPECT_EQ(r->m_iTmpResultIndex, -3);
    frames(1, 0.01);
    EXPECT_FLOAT_EQ(r->fRealSpd, 600);
    rollUntil(R::STOPPED);
    EXPECT_FLOAT_EQ(r->fRealSpd, 200);
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(visible(), (std::vector<int>{7, 8, 9}));
}

TEST_F(RiZoda1Roller, FastStopAnnouncesThePendingResultsAndPlacesTheColumnAtOnce) {
    r->init({});
    r->startRoll();
    frames(10);
    r->stopRoll(engine::ValueArray{Value(7), Value(8), Value(9)});
    // At the stop speed a frame of 0.05 moves the strip by 10, a tenth of a grid. Results
    // therefore land in separate frames, and the loop can halt between the second and the third.
    for (int i = 0; i < 40 && results.size() < 2; ++i) frames(1);
    ASSERT_EQ(results, (std::vector<int>{1, 2}));
    r->fastStop(R::IntArray{4, 5, 6}, true);
    // Only the outstanding announcements, 3 and 4, are made; 1 and 2 are not repeated. The ids
    // passed here replace the 7, 8, 9 of the running stop.
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(r->m_iRollerState, R::OUTBOUND);
    EXPECT_EQ(visible(), (std::vector<int>{4, 5, 6}));
    EXPECT_FLOAT_EQ(y(0), -kH);
    EXPECT_FLOAT_EQ(y(1), 0);
    EXPECT_FLOAT_EQ(y(4), 3 * kH);
    // The column is placed at once, but the overshoot still has to run, and it leaves the strip 50
    // below the aligned place.
    rollUntil(R::STOPPED);
    EXPECT_EQ(events.back(), "over");
    EXPECT_FLOAT_EQ(y(1), -50);
}

TEST_F(RiZoda1Roller, TheBackRollLiftsTheStripByTheMoveAndStepsTheBottomBack) {
    r->init({});
    r->startRoll();
    frames(2);
    r->fastStop(R::IntArray{4, 5, 6}, true);
    rollUntil(R::STOPPED);
    ASSERT_FLOAT_EQ(y(1), -50);
    // The strip rests 50 low after the overshoot. The back roll takes 0.2 seconds to lift it to 0,
    // and the six frames below cover 0.3.
    r->startBackRoll(0.2f);
    EXPECT_TRUE(r->m_bBackRolling);
    r->startRoll();  // blocked while the back roll runs
    EXPECT_EQ(r->m_iRollerState, R::STOPPED);
    frames(6);
    EXPECT_FALSE(r->m_bBackRolling);
    EXPECT_FLOAT_EQ(y(1), 0);
    // The bottom index steps back by one from 0 and wraps to the last grid in the array.
    EXPECT_EQ(r->m_iBottGridInArrIndex, 4);
    EXPECT_FLOAT_EQ(y(4), -2 * kH);  // the top grid now sits below the hidden bottom one
}

TEST_F(RiZoda1Roller, ThePullBackRunsBeforeTheMotionAndPauseHoldsBoth) {
    r->fRollBackPullDist = 30;
    r->fRollBackPullTime = 0.2f;
    r->init({});
    r->startRoll();
    EXPECT_FALSE(r->m_bUtRolling);
    r->setPause(true);
    // Ten frames are 0.5 seconds, longer than the pull of 0.2, so it is the pause that keeps the
    // roller from starting. Six frames after the pause are enough for the pull to finish.
    frames(10);
    EXPECT_FALSE(r->m_bUtRolling);
    r->setPause(false);
    frames(6);
    EXPECT_TRUE(r->m_bUtRolling);
    EXPECT_FLOAT_EQ(r->m_fRollBackPullDist, 30);
    const float at = y(1);
    // The second pause comes while the strip is moving, so it tests the motion itself and not the
    // pull before it.
    r->setPause(true);
    frames(3);
    EXPECT_FLOAT_EQ(y(1), at);
}

TEST_F(RiZoda1Roller, ConfiguredIdsRepeatInOrderAndGoThroughTheIdHook) {
    const R::IntArray configs{7, 8, 9};
    r->setReelConfigs(&configs);
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(r->randGridId());
    // Three configured ids answer four draws by starting over, so the next one is 8, which the
    // hook turns into 80.
    EXPECT_EQ(ids, (std::vector<int>{7, 8, 9, 7}));
    r->onRandGridId = [](int32_t id) { return id * 10; };
    EXPECT_EQ(r->randGridId(), 80);
    // Null ends the configured ids, and draws come from the random data hook again.
    r->setReelConfigs(nullptr);
    r->onRandItemData = [] { return Value("x"); };
    EXPECT_EQ(r->randGridId(), 0);  // unreadable text reads as 0
}

TEST_F(RiZoda1Roller, WeightedChoice) {
    struct Case {
        R::IntArray weights;
        std::vector<int> allowed;
    };
    // Empty and all-zero weights fall back to index 0. Otherwise an entry of weight 0 is not
    // picked: 0, 5, 0 can only give 1.
    const std::vector<Case> cases = {
        {{}, {0}}, {{0, 0}, {0}}, {{0, 5, 0}, {1}}, {{1, 0, 1}, {0, 2}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            const int k = R::arrayIndexRand(c.weights);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), k), c.allowed.end()) << k;
        }
    // The ids and rates are matched by index. With a rate of 0 for the first, the result has to be
    // 22.
    r->iRandIds = {11, 22};
    r->iRandRates = {0, 3};
    EXPECT_EQ(r->getRandId(), 22);
}

}  // namespace
