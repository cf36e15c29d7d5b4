/*
 * Rolls a ten-cell digit wheel in fixed 0.02 s steps and checks where its cells are, which events
 * it sends and when it rests. The fixture builds the wheel while inactive, fills its fields, then
 * activates it so that set-up can measure the cells. A test starts a roll through play, which
 * records events, and mostly calls Step itself until isPlaying drops; one test lets the host's
 * fixed updates do that. Cells move towards +x and wrap from 10 back to 0, and the three endings
 * differ in how the result reaches the rest position at x = 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/SimpleNumberScroll.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using W = SimpleNumberScroll;
using End = W::EndPerformType;
using Ev = W::EventType;
using engine::Vector3;

constexpr float kDt = 0.02f;
// 100 s of game time: a wheel that never rests ends the loop with a failed check instead of
// hanging the run.
constexpr int kMaxSteps = 5000;

// Ten cells one unit apart along +x from the near marker; the rest position is
// cell 2's place, so the final layout lands without a jump.
class DigitWheelTest : public ::testing::Test {
protected:
    DigitWheelTest() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
    }
    ~DigitWheelTest() override { QARV_GlobalData::iFishGameState = 0; }

    W* make(int cells = 10, int choose = 2) {
        auto* root = engine::SceneObject::create("wheel");
        // Kept inactive while the component is added and filled, since set-up on activation would
        // otherwise read empty fields.
        root->setActive(false);
        auto at = [&](const char* name, float x) {
            auto* o = engine::SceneObject::createWith<engine::RectTransform>(name, root->transform());
            o->transform()->setLocalPosition({x, 0, 0});
            return o;
        };
        auto* nearObj = at("near", 0);
        // Sits on the last cell's place; set-up adds one more spacing to get the wrap point.
        auto* farObj = at("far", static_cast<float>(cells - 1));
        wheel = root->add<W>();
        for (int i = 0; i < cells; ++i) wheel->numbers.emplace_back(at("cell", static_cast<float>(i))->add<engine::Image>());
        wheel->nearTran = nearObj->transform();
        wheel->farTran = farObj->transform();
        wheel->chooseNumIndex = choose;
        wheel->minSpeed = 2;
        wheel->maxExtraSpeed = 3;
        wheel->maxEndScrollDistance = 0.01f;
        wheel->maxSpecialExtraSpeed = 3;
        wheel->specialPerformAcceleration = 2;
        wheel->specialPerformMinSpeed = 0.5f;
        wheel->triggerEventLowSpeed = 0;
        wheel->specialPerformMoveOffset = 0.1f;
        root->setActive(true);  // creation: the set-up reads the places
        return wheel;
    }
    float x(int cell) const { return wheel->numbers[static_cast<size_t>(cell)]->transform()->localPosition().x; }
    // Starts a roll whose events are appended to the fixture's list. The play time at completion
    // is kept because it shows in which part of the roll the wheel came to rest.
    void play(int result, float duration, End end) {
        wheel->PlayScroll(result, duration, end, [this](Ev e) {
            events.push_back(e);
            if (e == Ev::complete) completedAt = wheel->hasPlayTime;
        });
    }
    // Fixed steps until the wheel rests; the number of steps.
    int runToRest(const std::function<void()>& afterStep = {}) {
        int n = 0;
        while (wheel->isPlaying && n < kMaxSteps) {
            wheel->Step(kDt);
            ++n;
            if (afterStep) afterStep();
        }
        return n;
    }
    int count(Ev e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    // Cell c sits at (c - result + 2) mod 10: the result two spacings from the near end.
    void expectLaidOut(int result) {
        // For result 5, cell 5 lands at (5 - 5 + 2 + 10) % 10 = 2 and cell 0 at 7. Adding 10 keeps
        // the left side from going negative, as with cell 0 and result 9, where % would otherwise
        // give -7.
        for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(x(c), static_cast<float>((c - result + 2 + 10) % 10)) << "cell " << c;
    }

    engine::EngineHost host;
    testsupport::LogCapture log;
    W* wheel = nullptr;
    std::vector<Ev> events;
    // Negative until a complete event arrives, so it cannot be mistaken for a real play time.
    float completedAt = -1;
};

TEST_F(DigitWheelTest, SetUpFromTheMarkersAndTheChosenCell) {
    make();
    EXPECT_FLOAT_EQ(wheel->nearPos.x, 0);
    EXPECT_FLOAT_EQ(wheel->farPos.x, 10);  // one spacing beyond the far marker
    EXPECT_FLOAT_EQ(wheel->finalPos.x, 2);
    EXPECT_FLOAT_EQ(wheel->moveDir.x, 1);
    EXPECT_FLOAT_EQ(wheel->posOffsetValue, 1);
    EXPECT_FLOAT_EQ(wheel->moveMaxDis, 10);
    EXPECT_EQ(wheel->middleIndex, 1);
    EXPECT_FLOAT_EQ(wheel->speedCurve.evaluate(0.5f), 1);
}

// Spacing is measured from the chosen cell to the one after it. Cell 9 is the last of ten, so
// there is nothing to measure and the distances stay 0.
TEST_F(DigitWheelTest, NoSetUpWithoutACellAfterTheChosenOne) {
    make(10, 9);
    EXPECT_FLOAT_EQ(wheel->posOffsetValue, 0);
    EXPECT_FLOAT_EQ(wheel->moveMaxDis, 0);
}

TEST_F(DigitWheelTest, NormalEndingRestsInTheLastHalfSecondLaidOutExactly) {
    make();
    play(5, 2.0f, End::normal);
    float lastOffset = 0;
    // The step that ends the roll also snaps the cells into their final layout, so the offset is
    // taken only while the wheel still plays.
    int steps = runToRest([&] {
        if (wheel->isPlaying) lastOffset = x(5) - 2;
    });
    ASSERT_LT(steps, kMaxSteps);
    EXPECT_EQ(count(Ev::complete), 1);
    EXPECT_EQ(events.back(), Ev::complete);
    // The ending is looked for only in the last 0.5 s of the roll, here from 2.0 - 0.5 = 1.5 s;
    // the small margin allows for summed float steps.
    EXPECT_GE(completedAt, 1.5f - 1e-4f);
    // It rested in the first step after the target crossed the rest position, crawling.
    EXPECT_GT(lastOffset, 0);
    // One step at the minimum speed covers 2 * 0.02 = 0.04, so the target can be at most that far
    // past when it is first seen to have crossed.
    EXPECT_LT(lastOffset, 2 * kDt);
    EXPECT_GT(count(Ev::moveOnce), 10);
    EXPECT_EQ(count(Ev::lowSpeed), 0);
    expectLaidOut(5);
}

// Moving towards +x, cell 4 reaches the rest position one spacing before cell 3. The wheel first
// aims at cell 4, lets it creep past, then switches its target to the result and brings cell 3 in.
TEST_F(DigitWheelTest, GoNextCrawlsTheNextCellPastThenRestsOnTheResult) {
    make();
    play(3, 2.0f, End::goNext);
    EXPECT_EQ(wheel->finalChooseIndex, 4);
    float crawledPast = -10;
    int dashTarget = -1;
    runToRest([&] {
        // Measured before dashTarget is set below, so the step in which the dash begins still
        // counts towards the furthest crawl.
        if (wheel->isFinalPerform && dashTarget < 0) crawledPast = std::max(crawledPast, x(4) - 2);
        if (wheel->startSpecialPerofrm && dashTarget < 0) dashTarget = wheel->finalChooseIndex;
    });
    // Half a spacing is 0.5 and specialPerformMoveOffset is 0.1, which leaves 0.4 as the point
    // where the crawl may end.
    EXPECT_GE(crawledPast, 0.4f - 1e-4f);  // half a spacing less the margin
    EXPECT_LT(crawledPast, 0.5f);
    EXPECT_EQ(dashTarget, 3);
    EXPECT_EQ(count(Ev::complete), 1);
    expectLaidOut(3);
}

// Here the target stays cell 7 throughout: it goes at least 0.4 beyond the rest position and then
// moves against the roll direction, which shows as x falling from one step to the next.
TEST_F(DigitWheelTest, RollbackOvershootsThenRollsBackToTheResult) {
    make();
    play(7, 2.0f, End::rollback);
    float past = -10;
    bool wentBack = false;
    float prev = 0;
    runToRest([&] {
        // The final snap would otherwise be counted as part of the movement.
        if (!wheel->isPlaying) return;
        if (wheel->isFinalPerform) past = std::max(past, x(7) - 2);
        if (wheel->startSpecialPerofrm) {
            wentBack = wentBack || x(7) < prev;
            EXPECT_EQ(wheel->finalChooseIndex, 7);
        }
        prev = x(7);
    });
    EXPECT_GE(past, 0.4f - 1e-4f);
    EXPECT_TRUE(wentBack);
    EXPECT_EQ(count(Ev::complete), 1);
    expectLaidOut(7);
}

TEST_F(DigitWheelTest, ARollUnderHalfASecondChecksItsEndingAtOnce) {
    make();
    // 0.3 s lies wholly inside the last half second, so the first step already ends the roll. Its
    // own 0.02 s is not yet in hasPlayTime when complete is sent, hence 0.
    play(2, 0.3f, End::normal);  // the result already sits at the rest position
    wheel->Step(kDt);
    EXPECT_EQ(events, std::vector<Ev>{Ev::complete});
    EXPECT_FLOAT_EQ(completedAt, 0);
    expectLaidOut(2);
}

TEST_F(DigitWheelTest, LowSpeedOnceAndOnlyWhileSlowing) {
    struct Case {
        engine::Curve curve;
        float trigger;
        int expected;
    };
    // Speed is 2 + 3 * curve. The falling curve takes it from 5 to 2 and passes 3 at two thirds of
    // the roll, about 1.33 s. The other two stay far below their threshold of 100 but never slow
    // down, so they must send nothing.
    for (const Case& c : {Case{engine::Curve::linear(0, 1, 1, 0), 3.0f, 1}, Case{engine::Curve::linear(0, 0, 1, 1), 100.0f, 0},
                          Case{engine::Curve::linear(0, 1, 1, 1), 100.0f, 0}}) {
        events.clear();
        make();
        wheel->speedCurve = c.curve;
        wheel->triggerEventLowSpeed = c.trigger;
        play(5, 2.0f, End::normal);
        float speedAtEvent = -1;
        // Replaces the callback that play has just installed, so it has to come after play. The
        // division by 2 is the roll's duration.
        wheel->callBack = [&](Ev e) {
            events.push_back(e);
            if (e == Ev::lowSpeed) speedAtEvent = wheel->minSpeed + wheel->speedCurve.evaluate(wheel->hasPlayTime / 2) * 3;
        };
        runToRest();
        EXPECT_EQ(count(Ev::lowSpeed), c.expected);
        if (c.expected) {
            EXPECT_LE(speedAtEvent, c.trigger);
        }
        EXPECT_EQ(count(Ev::complete), 1);
    }
}

TEST_F(DigitWheelTest, StopSendsNothingAndTheNextRollGoesOnFromTheCells) {
    make();
    play(5, 2.0f, End::normal);
    for (int i = 0; i < 7; ++i) wheel->Step(kDt);
    wheel->StopScroll();
    events.clear();
    std::vector<float> stopped;
    for (int c = 0; c < 10; ++c) stopped.push_back(x(c));
    host.stepFrames(5, kDt);
    for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(x(c), stopped[static_cast<size_t>(c)]);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(static_cast<bool>(wheel->callBack));

    // No reset takes place: the new roll starts from the stopped places. Its first step runs at
    // full speed, 2 + 3 = 5, and so moves each cell 5 * 0.02 = 0.1, wrapping at 10.
    play(5, 2.0f, End::normal);
    wheel->Step(kDt);
    for (int c = 0; c < 10; ++c) {
        const float expected = std::fmod(stopped[static_cast<size_t>(c)] + 0.1f, 10.0f);
        EXPECT_NEAR(x(c), expected, 1e-4f) << "cell " << c;
    }
}

TEST_F(DigitWheelTest, FixedStepsDriveTheRoll) {
    make();
    // Matching the fixed step to the frame length gives one wheel step per host step; 400 of them
    // allow 8 s for a 1 s roll.
    engine::Time::setFixedDeltaTime(kDt);
    play(5, 1.0f, End::normal);
    for (int i = 0; i < 400 && wheel->isPlaying; ++i) host.step(kDt);
    EXPECT_EQ(count(Ev::complete), 1);
    expectLaidOut(5);
}

TEST_F(DigitWheelTest, ResultsOutsideTheCellsAreRefused) {
    make();
    // A refused result only logs; the wheel stays at rest and can still take the valid roll below.
    play(10, 1.0f, End::normal);
    EXPECT_FALSE(wheel->isPlaying);
    play(-1, 1.0f, End::goNext);
    EXPECT_FALSE(wheel->isPlaying);
    EXPECT_EQ(log.count("outside the wheel's 10 cells"), 2);
    play(9, 1.0f, End::goNext);
    EXPECT_EQ(wheel->finalChooseIndex, 0);  // one further, around the wheel
    EXPECT_EQ(wheel->GetImageSprite(10), nullptr);
    EXPECT_EQ(wheel->GetNumbersLength(), 10);
}

}  // namespace
