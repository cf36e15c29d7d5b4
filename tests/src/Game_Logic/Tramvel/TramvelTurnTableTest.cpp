// The Tramvel prize wheel and its pointer: turn angles and their carry-over,
// the half-speed turn clock, ticks every 12 degrees, the sprung pointer.
#include <gtest/gtest.h>

#include <vector>

#include "Game_Logic/Tramvel/Tramvel_SetFirstSibling.h"
#include "Game_Logic/Tramvel/Tramvel_TurnTable.h"
#include "Game_Logic/Tramvel/Tramvel_TurnTableArrow.h"
#include "Game_Logic/Tramvel/Tramvel_TurnTableItem.h"
#include "engine/core/EngineHost.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

class TramvelWheel : public ::testing::Test {
protected:
    TramvelWheel() {
        wheel = engine::SceneObject::create("wheel")->add<Tramvel_TurnTable>();
        wheel->_TurnCurve = engine::Curve::linear(0, 0, 1, 1);
        wheel->OnTurn_Ut = [this](float v) { ticks.push_back(v); };
        wheel->OnTurn_Exit = [this](int32_t id) { exits.push_back(id); };
        host.step(1.0 / 30);
    }
    float z() const { return wheel->transform()->localEulerAngles().z; }
    double turn(int32_t id, double dt = 0.1) {
        wheel->Enter_Turn(id);
        double t = 0;
        for (int i = 0; i < 10000 && wheel->m_bIsUpdating; ++i) {
            host.step(dt);
            t += dt;
        }
        return t;
    }
    engine::EngineHost host;
    Tramvel_TurnTable* wheel = nullptr;
    std::vector<float> ticks;
    std::vector<int32_t> exits;
};

TEST_F(TramvelWheel, TurnsCarryTheLastRemainderAndEndAfterTenSeconds) {
    struct Case {
        int32_t to;
        float angle;
    };
    // 1 -> 3: 1440 + 48; 3 -> 1: 48 + 1440 - 48; 1 -> 1: 0 + 1440.
    for (const Case& c : {Case{3, 1488}, Case{1, 1440}, Case{1, 1440}}) {
        SCOPED_TRACE(c.to);
        const double took = turn(c.to);
        EXPECT_FLOAT_EQ(wheel->m_dRotateAngle, c.angle);
        EXPECT_GE(took, 10.0 - 1e-6);
        EXPECT_LE(took, 10.1 + 1e-6);
        EXPECT_EQ(wheel->m_ilastId, c.to);
        EXPECT_NEAR(engine::math::deltaAngle(z(), -c.angle), 0, 1e-2);
    }
    EXPECT_EQ(exits, (std::vector<int32_t>{3, 1, 1}));
}

TEST_F(TramvelWheel, TicksEveryTwelveDegreesWithTheLeftoverCarried) {
    wheel->m_dRotateTime = 5;
    wheel->Enter_Turn(2);  // 1464 degrees in 10 s of frame time
    host.step(0.3);        // 0.15 of 5 on the turn clock: 43.92 degrees in one frame
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0], 43.92f * (43.92f / 0.3f / 50), 0.05f);
    EXPECT_NEAR(wheel->m_fAcuAnger, 43.92f - 36, 1e-3);
    wheel->Exit_Turn(2);
    ticks.clear();
    host.stepFrames(10, 0.1);
    EXPECT_TRUE(ticks.empty());  // standing still
}

TEST_F(TramvelWheel, TheFirstFrameOfATurnJumpsFromWhereTheLastOneLeft) {
    turn(3);
    ticks.clear();
    wheel->Enter_Turn(3);
    host.step(0.1);
    // The curve near 0 times the new angle, far from the 1488 the wheel stood at.
    EXPECT_LT(wheel->m_dCurAngle, 20);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(TramvelWheel, PointerIsKickedNoFurtherThanItsAmplitudeAndSpringsBack) {
    auto* arrow = engine::SceneObject::create("arrow")->add<Tramvel_TurnTableArrow>();
    arrow->_TurnTable = wheel;
    host.step(0);  // the pointer hooks on at its start
    engine::Transform* t = arrow->transform();
    wheel->Ut_Turn(10);  // ElasticForce1: 20 degrees
    EXPECT_NEAR(t->localEulerAngles().z, 20, 1e-3);
    wheel->Ut_Turn(10);  // ElasticForce2: 10 more
    EXPECT_NEAR(t->localEulerAngles().z, 30, 1e-3);
    wheel->Ut_Turn(40);  // 80 would pass 50: held at 50
    EXPECT_NEAR(t->localEulerAngles().z, 50, 1e-3);
    wheel->Ut_Turn(10);  // above 45: skipped
    EXPECT_NEAR(t->localEulerAngles().z, 50, 1e-3);
    host.stepFrames(60, 1.0 / 30);
    EXPECT_NEAR(t->localEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(ticks.size(), 4u);  // the script's callback still heard every tick
    engine::destroyNow(arrow->sceneObject());
    EXPECT_EQ(wheel->utListeners.count(), 0u);
}

TEST(TramvelPieces, PlateAndSiblingKeeper) {
    engine::EngineHost host;
    auto* plate = engine::SceneObject::create("plate")->add<Tramvel_TurnTableItem>();
    plate->_type = Tramvel_TurnTableItem::Type::Free;
    plate->_Index = 7;
    EXPECT_TRUE(plate->IsFree());
    EXPECT_EQ(plate->Index(), 7);
    plate->SetImageBg(nullptr);  // nothing to show: no change, no failure

    auto* parent = engine::SceneObject::create("ui");
    auto* back = engine::SceneObject::create("back", parent->transform());
    back->add<Tramvel_SetFirstSibling>();
    auto* other = engine::SceneObject::create("other", parent->transform());
    host.step(0.1);
    other->transform()->setAsFirstSibling();
    EXPECT_EQ(parent->transform()->getChild(0), other->transform());
    host.step(0.1);
    EXPECT_EQ(parent->transform()->getChild(0), back->transform());
}

}  // namespace
