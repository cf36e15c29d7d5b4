// The background container: cameras by name, the far-side turn, the freeze
// effect's timing and the boss counter.
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"

namespace {

using namespace seatfixture;

// The cameras are created before any container because its constructor looks them up by name. Top,
// Middle and Bottom hang under FishThreeCamera, as the lookup of the grouped ones expects. Each
// test places its seats first and then builds its own container, since the local seat decides
// whether AdjustCameraBg turns anything.
class QarvBackGround : public SeatTable {
protected:
    void SetUp() override {
        auto camera = [](const char* name, engine::Transform* parent = nullptr) {
            return engine::SceneObject::create(name, parent)->add<engine::Camera>();
        };
        main = camera("MainCamera");
        auto* three = engine::SceneObject::create("FishThreeCamera");
        camera("Top", three->transform());
        middle = camera("Middle", three->transform());
        // Set to 9 so that the 5 expected after construction can only come from the container.
        middle->orthographicSize = 9;
        camera("Bottom", three->transform());
        gun = camera("FishGunCamera");
        guide = camera("FishGuideCamera");
    }
    engine::Camera* main = nullptr;
    engine::Camera* middle = nullptr;
    engine::Camera* gun = nullptr;
    engine::Camera* guide = nullptr;
};

TEST_F(QarvBackGround, CamerasAreFoundAndTheFarSideTurnsThemOnEveryCall) {
    seat(3, true);
    placeSeats();
    QARV_BackGroundContain bg(logic, udp, nullptr);
    EXPECT_EQ(bg.fishMainCamera.get(), main);
    EXPECT_EQ(bg.fourCamera.get(), middle);
    EXPECT_FLOAT_EQ(middle->orthographicSize, 5);
    EXPECT_EQ(QARV_GlobalData::values.uiMainCamera.get(), main);
    EXPECT_EQ(QARV_FishWorld::FourCamera(), middle);
    ASSERT_NE(bg.threeCamera.get(), nullptr);
    ASSERT_NE(bg.fiveCamera.get(), nullptr);

    bg.AdjustCameraBg();
    // The offset starts at 0.02 and changes sign with each call: -0.02 after the first, 0.02 after
    // the second. A repeated call therefore undoes the turn instead of confirming it.
    EXPECT_FLOAT_EQ(bg.m_restFishCameraRect, -0.02f);
    const engine::Vector3 turned = gun->transform()->eulerAngles();
    EXPECT_NEAR(turned.x, 90, 0.1);
    EXPECT_EQ(guide->transform()->rotation().w, gun->transform()->rotation().w);
    bg.AdjustCameraBg();
    EXPECT_FLOAT_EQ(bg.m_restFishCameraRect, 0.02f);
}

TEST_F(QarvBackGround, NearSeatsLeaveTheCamerasAlone) {
    seat(1, true);
    placeSeats();
    QARV_BackGroundContain bg(logic, udp, nullptr);
    bg.AdjustCameraBg();
    EXPECT_FLOAT_EQ(bg.m_restFishCameraRect, 0.02f);
    // A w of 1 is the identity rotation, so the gun camera was not turned at all.
    EXPECT_FLOAT_EQ(gun->transform()->rotation().w, 1.0f);
}

TEST_F(QarvBackGround, FreezeRunsItsFramesThenFadesForASecond) {
    QARV_BackGroundContain bg(logic, udp, nullptr);
    // Zero frames behaves like one: the first Update ends the freeze and starts the fade.
    for (int32_t frames : {0, 1}) {
        bg.PlayScreenFreeze(frames);
        EXPECT_TRUE(bg.m_bPlayScreenFreeze);
        bg.Update();
        EXPECT_FALSE(bg.m_bPlayScreenFreeze) << frames;
        EXPECT_TRUE(bg.m_bStopScreenFreeze);
    }
    // The fixture supplies no effect, yet the freeze and fade flags still run their course.
    EXPECT_GE(log.count(engine::log::Level::Error, "PlayScreenFreeze: no effect"), 1);
    bg.PlayScreenFreeze(3);
    for (int i = 0; i < 2; ++i) bg.Update();
    EXPECT_TRUE(bg.m_bPlayScreenFreeze);
    bg.Update();
    EXPECT_FALSE(bg.m_bPlayScreenFreeze);
    // The fade follows the clock, not the number of updates: 0.3, 0.6 and 0.9 seconds are inside
    // the second, and the fourth step reaches 1.2.
    for (int i = 0; i < 3; ++i) {
        host.step(0.3);
        bg.Update();
        EXPECT_TRUE(bg.m_bStopScreenFreeze) << i;
    }
    host.step(0.3);
    bg.Update();
    EXPECT_FALSE(bg.m_bStopScreenFreeze);

    bg.ReadyChangeTollGate();
    bg.Update();
    bg.Update();
    // Many updates ran earlier in this test, so 2 shows that the count begins at
    // ReadyChangeTollGate.
    EXPECT_EQ(bg.m_iUtCount, 2);
    // With no boss present the counter stays at 0 instead of going negative.
    bg.FishBossDisAppear();
    EXPECT_EQ(bg.m_iFishBossNum, 0);
    bg.FishBossAppear();
    EXPECT_EQ(bg.m_iFishBossNum, 1);
}

}  // namespace
