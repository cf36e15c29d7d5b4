// The Brak reel: its phases, the feed order of a result, braking, the cap on a
// long frame, roll-back and the weighted draw.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/Brak/Brak_LogicRoller.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

// A reel of five nodes, 100 units apart, of which three are visible rows. Speeds are in units per
// second and the usual frame is 1/30 s, so full speed 1000 moves about 33 units a frame.
class BrakReel : public ::testing::Test {
protected:
    BrakReel() {
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        // host is a member and so already exists when this body runs.
        engine::Tweens::attachToHost();
        auto* root = engine::SceneObject::createWith<engine::RectTransform>("reel");
        reel = root->add<Brak_LogicRoller>();
        for (int k = 0; k < 5; ++k) {
            auto* item = engine::SceneObject::createWith<engine::RectTransform>("item" + std::to_string(k),
                                                                               root->transform());
            auto* rt = static_cast<engine::RectTransform*>(item->transform());
            rt->setSizeDelta({100, 100});
            // Nodes 0 to 4 start at -100, 0, 100, 200 and 300. The visible rows are at 200, 100
            // and 0 from the top, which leaves node 4 waiting above them and node 0 below.
            rt->setAnchoredPosition({0, -100.0f + 100.0f * static_cast<float>(k)});
            reel->pItems.push_back(item);
        }
        reel->fItemHeight = 100;
        reel->iShowCount = 3;
        reel->iGridCount = 5;
        reel->fStartSpd = 100;
        reel->fNormalSpd = 1000;
        reel->fSpdUpTimes = 0.5f;
        reel->fStartStopSpd = 600;
        reel->fSpdDownTimes = 0.5f;
        reel->fWillStopSpd = 300;
        reel->iWillStopCount = 10;
        reel->fStopSpd = 50;
        // A fixed seed keeps the random draws the same from run to run.
        reel->setRandomSeed(7);
        reel->onRandItemData = [] { return engine::Value("r"); };
        // Records string data only, in feeding order; random items show up as "r".
        reel->onSetItemData = [this](engine::SceneObject*, engine::Value v) {
            if (v.isString()) fed.push_back(v.asString());
        };
        reel->onStop = [this] { ++stops; };
    }
    float y(int k) const {
        return static_cast<engine::RectTransform*>(reel->pItems[static_cast<size_t>(k)]->transform())
            ->anchoredPosition()
            .y;
    }
    void frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) host.step(dt);
    }
    // Frames until the reel is back at rest (bounded).
    void untilStopped() {
        // The bound is 3000 frames, or 100 seconds of reel time, so a reel that never stops fails
        // the checks that follow instead of hanging the run.
        for (int i = 0; i < 3000 && reel->m_bRunning; ++i) host.step(1.0 / 30);
    }
    engine::EngineHost host;
    Brak_LogicRoller* reel = nullptr;
    std::vector<std::string> fed;
    int stops = 0;
};

// With a time of zero the new speed is there as soon as the call returns, before any frame. The
// slow-down phase is then over after one frame, and the reel goes on to STATE_WILL_STOP.
TEST_F(BrakReel, ZeroSpeedUpAndSlowDownTimesJumpStraightToTheirSpeeds) {
    reel->fSpdUpTimes = 0;
    reel->fSpdDownTimes = 0;
    reel->startRoll();
    EXPECT_FLOAT_EQ(reel->fRealSpd, 1000);
    frames(3);
    reel->stopRoll(engine::ValueArray{"A", "B", "C"});
    EXPECT_FLOAT_EQ(reel->fRealSpd, 600);
    frames(1);
    EXPECT_EQ(reel->m_iCurrState, Brak_LogicRoller::STATE_WILL_STOP);
}

TEST_F(BrakReel, SpeedsUpOverItsTimeAndIgnoresAStopBeforeSpinning) {
    // The reel is at rest here, so the stop is dropped and leaves nothing behind that could affect
    // the start below.
    reel->stopRoll(engine::ValueArray{"A", "B", "C"});
    EXPECT_EQ(reel->m_iCurrState, Brak_LogicRoller::STATE_NORMAL);
    reel->startRoll();
    EXPECT_FLOAT_EQ(reel->fRealSpd, 100);
    frames(1, 0.25);
    // Half of the 0.5 s has passed, which gives half of 1000. The ramp is measured from zero:
    // interpolating from the start speed of 100 would give 550.
    EXPECT_FLOAT_EQ(reel->fRealSpd, 500);
    frames(2, 0.25);
    // 0.75 s in total is past the ramp, and the speed holds at fNormalSpd.
    EXPECT_FLOAT_EQ(reel->fRealSpd, 1000);
}

TEST_F(BrakReel, FeedsTheResultBottomRowFirstThenOneRandomItemAndStopsOnce) {
    reel->startRoll();
    // 20 frames are about 0.67 s, longer than the 0.5 s speed-up, so the reel is at full speed and
    // will accept the stop. Other tests use the same count for this reason.
    frames(20);
    fed.clear();
    reel->stopRoll(engine::ValueArray{"A", "B", "C"});
    std::vector<int32_t> phaseWhenAFed;
    reel->onSetItemData = [&](engine::SceneObject*, engine::Value v) {
        if (!v.isString()) return;
        fed.push_back(v.asString());
        if (v.asString() == "A") phaseWhenAFed.push_back(reel->m_iCurrState);
    };
    untilStopped();
    // Random items may still come in while slowing down; the result follows in order.
    ASSERT_GE(fed.size(), 4u);
    // Nodes move down and are filled again at the top, so what is fed first ends up lowest. The
    // rows A, B, C must go in as C, B, A, and the "r" after them fills the node above the visible
    // rows.
    EXPECT_EQ(std::vector<std::string>(fed.end() - 4, fed.end()), (std::vector<std::string>{"C", "B", "A", "r"}));
    // The vector has a single entry, so "A" was fed exactly once, and the reel was already in
    // STATE_LAST_ITEM when it came.
    EXPECT_EQ(phaseWhenAFed, std::vector<int32_t>{Brak_LogicRoller::STATE_LAST_ITEM});
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(reel->m_iCurrState, Brak_LogicRoller::STATE_NORMAL);
}

TEST_F(BrakReel, BrakesInTenEqualFramesToZero) {
    reel->fWillStopSpd = 30;  // slow enough that the extra item is not reached while braking
    reel->startRoll();
    frames(20);
    reel->stopRoll(engine::ValueArray{"A", "B", "C"});
    for (int i = 0; i < 3000 && reel->m_iCurrState != Brak_LogicRoller::STATE_LAST_ITEM; ++i) frames(1);
    std::vector<float> speeds;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        // On the tenth frame the reel has moved on to STATE_LAST and fRealSpd already holds the
        // next phase's speed, so the braking speed is noted as 0. Dividing by 30 turns units per
        // second into units per frame.
        speeds.push_back(reel->m_iCurrState == Brak_LogicRoller::STATE_LAST ? 0 : reel->fRealSpd / 30);
    }
    // 30 units per second is 1 unit per frame, and each of the ten frames takes off a tenth: 0.9,
    // 0.8, down to 0.1. Together that is 4.5 units, far less than one item height.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(speeds[static_cast<size_t>(i)], 0.9f - 0.1f * static_cast<float>(i), 1e-5f);
    EXPECT_EQ(reel->m_iCurrState, Brak_LogicRoller::STATE_LAST);
    EXPECT_FLOAT_EQ(reel->fRealSpd, 50);  // fStopSpd after braking
}

TEST_F(BrakReel, ALongFrameMovesOneItemHeight) {
    reel->fSpdUpTimes = 0;
    reel->startRoll();
    const float before = y(1);
    host.step(0.3);  // 300 units at full speed, capped
    // Node 1 goes from 0 to -100. Without the cap it would move 300 units and several nodes would
    // leave in a single frame.
    EXPECT_FLOAT_EQ(before - y(1), 100);
    EXPECT_FLOAT_EQ(y(2), y(1) + 100);
    // Node 0 goes from -100 to -200 and is then raised by five item heights: -200 + 500 = 300.
    EXPECT_FLOAT_EQ(y(0), 300);  // the bottom node left and went on top
}

TEST_F(BrakReel, RollsBackBeforeReportingTheStop) {
    reel->bBackRoll = true;
    reel->fBackDuration = 0.2f;
    reel->fWillStopSpd = 30;
    reel->startRoll();
    frames(20);
    reel->stopRoll(engine::ValueArray{"A", "B", "C"});
    bool sawBack = false;
    // The loop runs while m_bRunning is set and still sees STATE_BACK, so the reel counts as
    // running until the roll-back is done.
    for (int i = 0; i < 3000 && reel->m_bRunning; ++i) {
        frames(1);
        sawBack |= reel->m_iCurrState == Brak_LogicRoller::STATE_BACK;
    }
    EXPECT_TRUE(sawBack);
    EXPECT_FALSE(reel->m_bBackRolling);
    EXPECT_EQ(stops, 1);
}

// Spin after spin, with and without the roll-back, at braking speeds that do
// and do not reach the item above the rows while braking: the rows read from
// the top show the result, on the rows' own places (exactly, once rolled
// back), with the random item on the node above them.
TEST_F(BrakReel, TheRowsFromTheTopShowTheResultWithOrWithoutTheRollBack) {
    // Last data fed to each node, by node name. Nodes change places as the reel turns, so the name
    // is what links a row found by position to the data it shows.
    std::map<std::string, std::string> shown;
    reel->onSetItemData = [&](engine::SceneObject* o, engine::Value v) {
        shown[o->name()] = v.isString() ? v.asString() : "-";
    };
    reel->fBackDuration = 0.2f;
    int spins = 0;
    // Twelve spins on one reel. Alternating the modes makes plain spins follow rolled-back ones
    // and the other way round, so a position left over from one mode would show in the next.
    for (const bool back : {false, true, false, true})
        for (const float willStop : {30.0f, 300.0f, 900.0f}) {
            SCOPED_TRACE(std::string(back ? "back " : "plain ") + std::to_string(int(willStop)));
            reel->bBackRoll = back;
            reel->fWillStopSpd = willStop;
            // Labels carry the spin number, so a row still showing an earlier spin's result cannot
            // pass.
            const std::string a = "A" + std::to_string(spins), b = "B" + std::to_string(spins),
                              c = "C" + std::to_string(spins);
            reel->startRoll();
            frames(20);
            reel->stopRoll(engine::ValueArray{a, b, c});
            untilStopped();
            ++spins;
            EXPECT_EQ(stops, spins);
            const std::string want[] = {a, b, c};
            for (int row = 0; row < 3; ++row) {
                engine::SceneObject* o = reel->getGridFromTop(row);
                EXPECT_EQ(shown[o->name()], want[row]) << "row " << row;
                const float at = static_cast<engine::RectTransform*>(o->transform())->anchoredPosition().y;
                const float place = 200.0f - 100.0f * float(row);
                if (back) {
                    EXPECT_NEAR(at, place, 0.01f) << "row " << row;
                } else {
                    // Without the roll-back the rows may rest off their places, but by no more
                    // than one item height.
                    EXPECT_LE(std::fabs(at - place), 100.0f) << "row " << row;
                }
            }
            EXPECT_EQ(shown[reel->getGridFromTop(-1)->name()], "r");
        }
}

TEST_F(BrakReel, RefusesSettingsThatCannotBrake) {
    // The unary plus turns each lambda into a plain function pointer; the lambdas have different
    // types and could not share one list otherwise. Each case breaks one setting: no braking
    // frames, a negative time, or a grid count that differs from the five nodes present.
    for (auto set : {+[](Brak_LogicRoller* r) { r->iWillStopCount = 0; },
                     +[](Brak_LogicRoller* r) { r->fSpdUpTimes = -1; },
                     +[](Brak_LogicRoller* r) { r->iGridCount = 6; }}) {
        set(reel);
        reel->startRoll();
        EXPECT_FALSE(reel->m_bRunning);
        // All three settings are restored, so the next case is refused for its own fault alone.
        reel->iWillStopCount = 10;
        reel->fSpdUpTimes = 0.5f;
        reel->iGridCount = 5;
    }
}

TEST_F(BrakReel, WeightedDrawAndTopOrder) {
    // An entry with weight 0 must not be drawn while others have weight. When the weights are all
    // zero, or there are none, the result is index 0, so a caller with an empty list must not use
    // it unchecked.
    for (int i = 0; i < 200; ++i) EXPECT_NE(reel->arrayIndexRand(engine::Array<int32_t>{0, 5, 5}), 0);
    EXPECT_EQ(reel->arrayIndexRand(engine::Array<int32_t>{0, 0, 0}), 0);
    EXPECT_EQ(reel->arrayIndexRand(engine::Array<int32_t>{}), 0);
    reel->iRandIds = engine::Array<int32_t>{11, 22};
    reel->iRandRates = engine::Array<int32_t>{0, 1};
    EXPECT_EQ(reel->getRandId(), 22);
    reel->iRandIds = engine::Array<int32_t>{11};
    // The rates still have two entries and select index 1, but only one id is left, so the lookup
    // throws.
    EXPECT_THROW(reel->getRandId(), std::out_of_range);
    // Row 0 from the top is node 3 at 200, the highest visible one; node 4 above it is row -1.
    // Counting from the bottom starts at node 0, which lies below the visible rows.
    EXPECT_EQ(reel->getGridFromTop(0), reel->pItems[3].get());
    EXPECT_EQ(reel->getGridFromBottom(0), reel->pItems[0].get());
}

}  // namespace
