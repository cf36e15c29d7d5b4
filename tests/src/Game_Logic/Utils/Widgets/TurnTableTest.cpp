/*
 * Drives a TurnTable wheel, and the TurnTableArrow that reacts to it, through an EngineHost and
 * checks angles, callbacks and reports. Enter_Turn plans a rotation from the last plate to the
 * wanted one, host.step moves the wheel along its curve and fires peg kicks on the way, and the
 * landing calls the end callbacks and is compared with the plan. The Wheel fixture collects what
 * goes out through the global HallServices hook, and Pointer adds an arrow listening to the same
 * wheel. The angle falls by 20 degrees for a step to the next higher plate.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/Utils/TurnTable.h"
#include "Game_Logic/Utils/TurnTableArrow.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "engine/core/EngineHost.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

struct Report {
    int32_t pos;
    int32_t type;
    std::string detail;
};

class Wheel : public ::testing::Test {
protected:
    Wheel() {
        HallServices::sendEventLog = [this](int32_t pos, int32_t type, const std::string& detail) {
            reports.push_back({pos, type, detail});
        };
        wheel = engine::SceneObject::create("wheel")->add<TurnTable>();
        // A linear curve makes the angle proportional to the spin clock, so the expected angles
        // can be worked out by hand.
        wheel->_TurnCurve = engine::Curve::linear(0, 0, 1, 1);
        host.step(1.0 / 30);  // the start pass takes the plate shown
    }
    ~Wheel() override {
        // The hook is global and its lambda captures this fixture, so it must not outlive it. The
        // game id is global too and would carry over into later tests.
        HallServices::sendEventLog = nullptr;
        AppInfo::iGameId = 0;
    }
    float z() const { return wheel->transform()->localEulerAngles().z; }
    // Frames of `dt` until the spin ends (bounded); returns the seconds stepped.
    double spin(int32_t id, double dt = 1.0 / 30) {
        wheel->Enter_Turn(id);
        double t = 0;
        for (int i = 0; i < 10000 && wheel->m_bIsUpdating; ++i) {
            host.step(dt);
            t += dt;
        }
        return t;
    }
    engine::EngineHost host;
    TurnTable* wheel = nullptr;
    std::vector<Report> reports;
};

TEST_F(Wheel, SpinsThePlateDistanceAfterWholeTurnsOnTheHalfSpeedClock) {
    struct Case {
        int32_t from, to;
        float rotation, landing;
    };
    // Two whole turns are 720 degrees and a plate is 20: 1 to 4 gives -720 - 3 x 20 = -780, 4 to 4
    // still turns twice, and 4 to 1 gives -720 + 60 = -660, which from 300 ends on -360, the same
    // as 0.
    for (const Case& c : {Case{1, 4, -780, 300}, Case{4, 4, -720, 300}, Case{4, 1, -660, 0}}) {
        SCOPED_TRACE(c.to);
        wheel->SetTableIndex(c.from);
        std::vector<int32_t> entered, exited;
        wheel->OnTurn_Enter = [&](int32_t id) { entered.push_back(id); };
        wheel->OnTurn_Exit = [&](int32_t id) { exited.push_back(id); };
        const double took = spin(c.to, 0.1);
        EXPECT_FLOAT_EQ(wheel->m_dRotateAngle, c.rotation);
        // 1.2 on the spin clock is 2.4 s of frame time; the frame past it ends the spin.
        EXPECT_GE(took, 2.4 - 1e-6);
        EXPECT_LE(took, 2.5 + 1e-6);
        EXPECT_NEAR(engine::math::deltaAngle(z(), c.landing), 0, 1e-3);
        EXPECT_EQ(entered, std::vector<int32_t>{c.to});
        EXPECT_EQ(exited, std::vector<int32_t>{c.to});
        EXPECT_EQ(wheel->m_ilastId, c.to);
        EXPECT_EQ(wheel->m_dCurTime, 0);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(Wheel, HalfWayThroughTheClockTheCurveGivesTheShareOfTheRotation) {
    wheel->Enter_Turn(4);
    host.stepFrames(12, 0.1);  // spin clock 0.6 of 1.2
    EXPECT_NEAR(engine::math::deltaAngle(z(), -390), 0, 1e-3);
    EXPECT_TRUE(wheel->m_bIsUpdating);
}

TEST_F(Wheel, ARandomOffsetStaysInsideThePlateAndTheNextSpinTakesItBack) {
    for (int seed : {1, 7, 42, 1234}) {
        SCOPED_TRACE(seed);
        engine::Random::initState(seed);
        wheel->SetTableIndex(1);
        wheel->transform()->setLocalEulerAngles({0, 0, 0});
        // Angle and stored offset are cleared together: a leftover offset would be taken back from
        // a wheel that no longer carries it.
        wheel->m_fLastTargetOffsetAngle = 0;
        wheel->m_fTargetOffsetRatio = 0.5f;
        spin(4);
        const float offset = wheel->m_fLastTargetOffsetAngle;
        // A ratio of 0.5 spreads the landing over half of the 20 degree plate, so at most 5
        // degrees to either side.
        EXPECT_LE(std::abs(offset), 5.0f);
        EXPECT_NEAR(engine::math::deltaAngle(300, z()), offset, 1e-3);
        // Two spins without a spread both land on the plate's reference angle.
        wheel->m_fTargetOffsetRatio = 0;
        spin(4);
        EXPECT_NEAR(engine::math::deltaAngle(z(), 300), 0, 1e-3);
        spin(4);
        EXPECT_NEAR(engine::math::deltaAngle(z(), 300), 0, 1e-3);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(Wheel, OneHugeFrameLandsExactlyAndEndsTheSpinInThatFrame) {
    // Raises the frame cap so that the 5 s step arrives whole. Halved, it puts the spin clock at
    // 2.5, well past 1.2, and the angle must still stop at -780.
    engine::Time::setMaximumDeltaTime(10);
    int exits = 0;
    wheel->OnTurn_Exit = [&](int32_t) { ++exits; };
    wheel->Enter_Turn(4);
    host.step(5);
    EXPECT_FALSE(wheel->m_bIsUpdating);
    EXPECT_EQ(exits, 1);
    EXPECT_FLOAT_EQ(wheel->m_dCurAngle, -780);
    EXPECT_NEAR(engine::math::deltaAngle(z(), 300), 0, 1e-3);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Wheel, PegsKickOncePerPegAngleWithTheFrameSpeed) {
    wheel->Ut_OFFSET = 5;  // keeps the last peg off the end of the spin
    std::vector<float> kicks;
    wheel->OnTurn_Ut = [&](float v) { kicks.push_back(v); };
    spin(4);  // 72 frames of 10.83 degrees
    EXPECT_EQ(kicks.size(), 39u);  // (5 + 780) / 20
    ASSERT_FALSE(kicks.empty());
    // The strength is the speed in degrees a second divided by 50: 780 / 72 = 10.83 a frame, times
    // 30 is 325, which gives 6.5.
    EXPECT_NEAR(kicks[1], 780.0f / 72 * 30 / 50, 1e-2);
}

TEST_F(Wheel, ALandingOffItsPlanIsReportedAsEvent319) {
    AppInfo::iGameId = 7;
    // A new spin started from the end callback changes the plan under the old landing.
    bool again = true;
    wheel->OnTurn_Exit = [&](int32_t) {
        // The last plate is 4 by now, so the new plan is -720 + 2 x 20 = -680 while the finished
        // spin stands at -780. The flag allows this once; otherwise each end would start another
        // spin.
        if (again) wheel->Enter_Turn(2);
        again = false;
    };
    wheel->Enter_Turn(4);
    // Enough for the first spin's 2.4 s, but the second is still under way, so just one landing
    // has been checked.
    host.stepFrames(80, 1.0 / 30);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].pos, 7);
    EXPECT_EQ(reports[0].type, 319);
    EXPECT_EQ(reports[0].detail, "-680____-780____20");
    // Without a reporter the landing is only logged.
    HallServices::sendEventLog = nullptr;
    again = true;
    wheel->Enter_Turn(4);
    // 6.7 s leaves room for the spin to 4 and the one restarted at its end, about 2.4 s each.
    host.stepFrames(200, 1.0 / 30);
    EXPECT_FALSE(wheel->m_bIsUpdating);
}

TEST_F(Wheel, EndingAtOnceStopsWhereItIsAndTellsBothEndCallbacks) {
    std::vector<std::string> calls;
    wheel->OnTurn_Exit = [&](int32_t id) { calls.push_back("exit" + std::to_string(id)); };
    wheel->OnTurn_ExitArrow = [&](int32_t id) { calls.push_back("arrow" + std::to_string(id)); };
    wheel->Enter_Turn(3);
    host.stepFrames(5, 1.0 / 30);
    const float where = z();
    // 9 is not the plate being turned to: Exit_Turn hands its argument to the callbacks but leaves
    // m_ilastId at 3.
    wheel->Exit_Turn(9);
    host.stepFrames(3, 1.0 / 30);
    EXPECT_FALSE(wheel->m_bIsUpdating);
    EXPECT_EQ(wheel->m_ilastId, 3);
    EXPECT_FLOAT_EQ(z(), where);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit9", "arrow9"}));
}

TEST_F(Wheel, AJumpMovesByThePlateDistanceAndSwapsTheOffset) {
    wheel->SetTableIndex(3);
    // Two plates on from plate 1 is -40, read back as 320.
    EXPECT_NEAR(z(), 320, 1e-3);
    EXPECT_EQ(wheel->m_iID, 3);
    EXPECT_EQ(wheel->m_ilastId, 3);
    engine::Random::initState(5);
    wheel->m_fTargetOffsetRatio = 0.5f;
    wheel->SetTableIndex(3);
    const float first = wheel->m_fLastTargetOffsetAngle;
    EXPECT_NEAR(engine::math::deltaAngle(320, z()), first, 1e-3);
    // A jump to the same plate moves only by the change of offset; if the old one were not taken
    // out, the two would add up.
    wheel->SetTableIndex(3);
    EXPECT_NEAR(engine::math::deltaAngle(320, z()), wheel->m_fLastTargetOffsetAngle, 1e-3);
    EXPECT_NE(first, wheel->m_fLastTargetOffsetAngle);
    // Ids at the ends of the range from a script: a far jump, never an overflow.
    wheel->SetTableIndex(INT32_MAX);
    wheel->SetTableIndex(INT32_MIN);
    // From INT32_MIN the distance is about 4.29e9 plates, or -8.6e10 degrees. A 32-bit difference
    // would wrap to -1 plate and give about -700.
    wheel->Enter_Turn(INT32_MAX);
    EXPECT_LT(wheel->m_dRotateAngle, -1e9f);
}

class Pointer : public Wheel {
protected:
    Pointer() {
        arrow = engine::SceneObject::create("arrow")->add<TurnTableArrow>();
        arrow->_TurnTable = wheel;
        host.step(0);  // the pointer starts and hooks itself to the wheel
    }
    float az() const { return arrow->transform()->localEulerAngles().z; }
    void setAz(float deg) { arrow->transform()->setLocalEulerAngles({0, 0, deg}); }
    TurnTableArrow* arrow = nullptr;
};

TEST_F(Pointer, LargeAndSmallPegsAlternateFromTheEndOfASpin) {
    struct Kick {
        float from, strength, to;
    };
    // Forces 2 then 1; a kick past the amplitude stops there; turns are taken modulo 90.
    const std::vector<Kick> kicks = {{0, 5, 10}, {0, 5, 5}, {0, 30, 50}, {0, 10, 10}, {0, 50, 10}, {46, 5, 46}};
    wheel->Exit_Turn(1);
    // 5 x 2 = 10, 5 x 1 = 5, 30 x 2 = 60 stops at 50, 10 x 1 = 10, and 50 x 2 = 100 is brought
    // down to 10 by the modulo before the amplitude is applied. A pointer already at 46 ignores
    // its kick.
    for (const Kick& k : kicks) {
        setAz(k.from);
        wheel->Ut_Turn(k.strength);
        EXPECT_NEAR(az(), k.to, 1e-3) << k.from << " " << k.strength;
    }
    // The ignored kick still flipped the choice: the next uses the large force again.
    setAz(0);
    wheel->Ut_Turn(5);
    EXPECT_NEAR(az(), 10, 1e-3);
    // The end of a spin starts over at the large peg.
    wheel->Exit_Turn(1);
    // One large kick has just been used, so without the restart this one would give 5.
    setAz(0);
    wheel->Ut_Turn(5);
    EXPECT_NEAR(az(), 10, 1e-3);
}

TEST_F(Pointer, SpringsBackFastFromSmallDeflectionsAndSlowlyFromNear360) {
    setAz(3);
    host.step(1.0 / 30);
    EXPECT_EQ(az(), 0);
    setAz(355);
    host.step(1.0 / 30);
    const float after = az();
    EXPECT_GT(after, 355.5f);  // about 1.4 degrees a frame
    EXPECT_LT(after, 357);
    int frames = 0;
    // At about 1.4 degrees a frame the remaining 3.6 take some three frames; the bound ends the
    // loop if the pointer fails to settle on exactly 0.
    while (az() != 0 && frames < 100) {
        host.step(1.0 / 30);
        ++frames;
    }
    EXPECT_EQ(az(), 0);
    EXPECT_GT(frames, 1);
}

TEST_F(Pointer, StaysHookedWhenScriptsSetTheCallbacksAndUnhooksWhenDestroyed) {
    int scriptKicks = 0;
    // Scripts may overwrite or clear the OnTurn_ slots. The arrow sits in the separate listener
    // lists, so neither assignment unhooks it.
    wheel->OnTurn_Ut = [&](float) { ++scriptKicks; };
    wheel->OnTurn_ExitArrow = nullptr;
    arrow->ElasticForceVlaue = true;
    wheel->Exit_Turn(1);
    EXPECT_FALSE(arrow->ElasticForceVlaue);
    wheel->Ut_Turn(5);
    EXPECT_EQ(scriptKicks, 1);
    EXPECT_NEAR(az(), 10, 1e-3);
    engine::destroy(arrow->sceneObject());
    // The destruction is carried out by the next step, even one of no time. A listener left behind
    // would call into a destroyed arrow.
    host.step(0);
    EXPECT_EQ(wheel->utListeners.count(), 0u);
    EXPECT_EQ(wheel->exitArrowListeners.count(), 0u);
    wheel->Ut_Turn(5);
    wheel->Exit_Turn(1);
    EXPECT_EQ(scriptKicks, 2);
}

TEST_F(Pointer, AWheelSpinKicksThePointerWhichIsBackAtRestByTheEndOfEachFrame) {
    std::vector<float> kicked;  // added after the pointer's handler: sees the kicked angle
    wheel->utListeners.add([&](float) { kicked.push_back(az()); });
    wheel->Enter_Turn(4);
    for (int i = 0; i < 200 && wheel->m_bIsUpdating; ++i) {
        host.step(1.0 / 30);
        // Kick and spring back both happen within one host.step, so between frames only the rest
        // angle shows; the extra listener is what catches the deflection.
        EXPECT_EQ(az(), 0);
    }
    ASSERT_FALSE(kicked.empty());
    for (float a : kicked) {
        EXPECT_GT(a, 0);
        EXPECT_LE(a, arrow->AmplitudeAngle);
    }
}

}  // namespace
