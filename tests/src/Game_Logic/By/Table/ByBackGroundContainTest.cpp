// The first game's cameras and sea floor: the first background by room, the
// next one by room row, the stage wave's scroll and switch, the far seats'
// turn, the frost and the boss camera.
#include <gtest/gtest.h>

#include <set>

#include "ByTableFixture.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_BackGroundContain.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace bytest {
namespace {

// Compares by distance, so rounding left by rotations passes. Euler angles are compared as plain
// numbers: 0 and 360 degrees would count as different.
bool near(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 1e-3f; }

// Builds the camera tree by name before a test makes its By_BackGroundContain. The tests pass
// three null pointers to that constructor and still get cameras, so the names created here are
// what it has to work with.
class ByBackGround : public ByTableTest {
protected:
    ByBackGround() {
        auto* cams = engine::SceneObject::create("cameras");
        for (const char* n : {"FishMainCamera", "FishThreeCamera", "FishFourCamera", "FishFiveCamera", "FishBossCamera",
                              "FishGunCamera"})
            engine::SceneObject::create(n, cams->transform())->add<engine::Camera>();
        // A fixed seed makes the drawn backgrounds the same on each run.
        engine::Random::initState(7);
    }
    // The room type is static and outlives the test object, so room 1 is put back for the next
    // test.
    ~ByBackGround() override { By_FishConfig::setIRoomType(1); }
    static float xPos(const std::shared_ptr<engine::Material>& m) { return m->getFloat(engine::propertyId("_xPos")); }
    static float type(const std::shared_ptr<engine::Material>& m) { return m->getFloat(engine::propertyId("_Type")); }
    // Reads the one digit after "bg_": a name starting with "bg_6" gives 6. std::stoi throws if
    // that character is not a digit.
    static int32_t numberOf(engine::SceneObject* bg) { return std::stoi(bg->name().substr(3, 1)); }
};

TEST_F(ByBackGround, EveryCameraTakesTheMainCamerasPlace) {
    By_BackGroundContain bg(nullptr, nullptr, nullptr);
    ASSERT_TRUE(bg.fishMainCamera && bg.fishGunCamera);
    for (engine::Camera* c : {bg.fishMainCamera.get(), bg.threeCamera(), bg.fourCamera(), bg.fiveCamera.get(),
                              bg.fishBossCamera.get()}) {
        EXPECT_TRUE(near(c->transform()->position(), {0, -89.5f, -12.5f}));
        EXPECT_TRUE(near(c->transform()->eulerAngles(), {35, 0, 0}));
        EXPECT_FLOAT_EQ(c->fieldOfView, 30);
    }
    // The gun camera is left out of the loop above: it stays at the origin while the other five
    // share one pose.
    EXPECT_TRUE(near(bg.fishGunCamera->transform()->position(), {0, 0, 0}));
}

TEST_F(ByBackGround, TheRoomPicksTheFirstBackgroundAndTheRowOfTheNext) {
    struct Case {
        int32_t room, remembered;
        const char* first;
        int32_t num;
        std::set<int32_t> next;
    };
    // The number is not simply the digit in the name: room 2 shows bg_3 but holds 2, and its next
    // draw comes from 5 and 6. In the last case the remembered 6 wins over room 3, giving bg_6,
    // number 6 and a draw from the other five.
    const std::vector<Case> cases = {
        {1, 0, "bg_1", 1, {3, 4}},       {2, 0, "bg_3", 2, {5, 6}},       {3, 0, "bg_5", 3, {1, 2, 4, 5, 6}},
        {10, 0, "bg_5", 3, {1, 2}},      {4, 0, "bg_7", 4, {1, 2}},       {5, 0, "bg_7", 4, {1, 2}},
        {0, 0, "bg_1", 2, {1}},          {7, 0, "bg_1", 2, {1}},          {3, 6, "bg_6", 6, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        By_FishConfig::setIRoomType(c.room);
        By_FishParam::rememberEquipFishSceneBgNum = c.remembered;
        By_BackGroundContain bg(nullptr, nullptr, nullptr);
        bg.FirstBG();
        ASSERT_TRUE(bg.m_curBg) << c.room;
        EXPECT_EQ(bg.m_curBg->name().substr(0, 4), c.first) << c.room;
        EXPECT_EQ(bg.curBgNum, c.num) << c.room;
        EXPECT_EQ(bg.m_curBg->transform()->parent(), bg.m_bgContain->transform());
        EXPECT_TRUE(near(bg.m_curBg->transform()->localPosition(), {0, -110, 15.5f}));
        EXPECT_TRUE(near(bg.m_curBg->transform()->localScale(), {3.3f, 3.2f, 1}));
        for (int i = 0; i < 8; ++i) {
            // GetRandomBg stores the number it drew in curBgNum, and the next draw depends on that
            // number. Without this reset the second of the eight draws would start from another
            // row.
            bg.curBgNum = c.num;
            engine::SceneObject* next = bg.GetRandomBg();
            ASSERT_TRUE(next);
            EXPECT_TRUE(c.next.count(numberOf(next))) << c.room << " drew " << next->name();
            EXPECT_EQ(bg.curBgNum, numberOf(next));
        }
    }
    EXPECT_TRUE(logs.count(engine::log::Level::Error, "use bg pic:by/game/bg/prefab/bg_") > 0);
    EXPECT_TRUE(logs.count(engine::log::Level::Error, "mat shader: 0 0") > 0);
}

TEST_F(ByBackGround, TheWaveScrollsTheNewBackgroundInAndSwitchesAt151) {
    By_FishConfig::setIRoomType(1);
    By_BackGroundContain bg(nullptr, nullptr, nullptr);
    bg.FirstBG();
    // The old background, its material and the wave are held in locals because the container's own
    // members are replaced or cleared by the end of the switch.
    engine::Ref<engine::SceneObject> old = bg.m_curBg;
    auto oldMat = bg.m_curBg_m;
    ASSERT_TRUE(oldMat);
    bg.ReadyChangeTollGate();
    ASSERT_TRUE(bg.m_changeEffect);
    engine::Ref<engine::SceneObject> wave = bg.m_changeEffect;
    EXPECT_EQ(wave->transform()->parent(), bg.m_bgContain->transform());
    EXPECT_TRUE(near(wave->transform()->localPosition(), {-16.5f, -106, 5.9f}));
    bg.Update();  // count 1: the next background, both on the scroll shader
    ASSERT_TRUE(bg.m_nextBg && bg.m_nextBg_m);
    EXPECT_EQ(bg.m_nextBg_m->shaderName(), "Custom/Fish/BgScroll");
    EXPECT_EQ(oldMat->shaderName(), "Custom/Fish/BgScroll");
    // Both materials get the same scroll value; _Type tells them apart, 0 for the incoming
    // background and 1 for the outgoing one.
    EXPECT_FLOAT_EQ(type(bg.m_nextBg_m), 0);
    EXPECT_FLOAT_EQ(type(oldMat), 1);
    // count after the step, wave x, scroll value
    const std::vector<std::tuple<int32_t, float, float>> marks = {
        {39, -16.5f, 0}, {40, -16.14f, -1.64f / 24}, {149, 23.1f, 1}};
    // The wave moves 0.36 a step from count 40 on: -16.5 + 0.36 = -16.14, and after 110 steps, at
    // count 149, -16.5 + 39.6 = 23.1. The scroll values fit (x + 14.5) / 24 held at 1: -1.64 / 24
    // at count 40, and 1 at the end, where the quotient would be about 1.57.
    for (const auto& [count, x, scroll] : marks) {
        while (bg.m_iUtCount < count) bg.Update();
        EXPECT_NEAR(wave->transform()->localPosition().x, x, 1e-3f) << count;
        EXPECT_NEAR(xPos(bg.m_nextBg_m), scroll, 1e-4f) << count;
        EXPECT_NEAR(xPos(oldMat), scroll, 1e-4f) << count;
    }
    bg.Update();  // 150: the wave goes
    EXPECT_FALSE(bg.m_changeEffect);
    EXPECT_TRUE(bg.m_bStart);
    EXPECT_EQ(bg.m_curBg.get(), old.get());
    // Taken before the last step, since that step makes this object the current background.
    engine::SceneObject* next = bg.m_nextBg.get();
    bg.Update();  // 151: the new one is final
    EXPECT_FALSE(bg.m_bStart);
    EXPECT_EQ(bg.m_curBg.get(), next);
    EXPECT_EQ(bg.m_curBg_m->shaderName(), "Custom/Fish/FishBg");
    EXPECT_TRUE(old->destroyPending());
}

TEST_F(ByBackGround, OnlyTheFarSeatsSeeTheTableTurned) {
    for (int32_t seat : {0, 1, 2, 3}) {
        seatSelf(seat);
        // The four rounds share one camera root, so a turn made for one seat would carry over into
        // the next round.
        engine::SceneObject::find("cameras")->transform()->setRotation(engine::Quaternion::identity());
        By_BackGroundContain bg(nullptr, nullptr, nullptr);
        bg.AdjustCameraBg();
        // Comparing with this flag tests both directions: seats 2 and 3 must be turned, and seats
        // 0 and 1 must not be.
        const bool turned = seat >= 2;
        EXPECT_EQ(near(bg.cameras->transform()->eulerAngles(), {0, 180, 0}), turned) << seat;
        EXPECT_EQ(near(bg.fishGunCamera->transform()->eulerAngles(), {90, 180, 0}), turned) << seat;
        EXPECT_EQ(bg.m_bgContain->transform()->localScale().z, turned ? -1.0f : 1.0f) << seat;
    }
}

TEST_F(ByBackGround, FrostOfZeroFramesShowsOneFrameThenMeltsForASecond) {
    engine::Time::setFixedDeltaTime(0.05f);
    By_BackGroundContain bg(nullptr, nullptr, nullptr);
    bg.PlayScreenFreeze(0);
    ASSERT_TRUE(bg.m_screenFreezeEffect);
    EXPECT_EQ(bg.m_screenFreezeEffect->transform()->parent(), bg.m_bgContain->transform());
    EXPECT_TRUE(bg.m_screenFreezeEffect->activeSelf());
    EXPECT_TRUE(bg.m_bPlayScreenFreeze);
    bg.Update();
    EXPECT_FALSE(bg.m_bPlayScreenFreeze);
    EXPECT_TRUE(bg.m_bStopScreenFreeze);
    // a second frost while melting starts over on the same object
    engine::SceneObject* frost = bg.m_screenFreezeEffect.get();
    bg.PlayScreenFreeze(3);
    EXPECT_EQ(bg.m_screenFreezeEffect.get(), frost);
    EXPECT_FALSE(bg.m_bStopScreenFreeze);
    // The three updates use up the three frames, and melting starts on the third. The frost object
    // is therefore still active right after the loop.
    for (int i = 0; i < 3; ++i) bg.Update();
    EXPECT_TRUE(bg.m_bStopScreenFreeze);
    EXPECT_TRUE(frost->activeSelf());
}

TEST_F(ByBackGround, TheBossCameraCountsBossesAndNeverGoesBelowZero) {
    By_BackGroundContain bg(nullptr, nullptr, nullptr);
    engine::SceneObject* cam = bg.fishBossCamera->sceneObject();
    // Switched off first, so that a later active state can only come from FishBossAppear.
    cam->setActive(false);
    bg.FishBossDisAppear();
    EXPECT_EQ(bg.m_iFishBossNum, 0);
    EXPECT_FALSE(cam->activeSelf());
    bg.FishBossAppear();
    bg.FishBossAppear();
    EXPECT_TRUE(cam->activeSelf());
    // Two bosses appeared, so the first departure leaves a count of 1 and the camera stays on; the
    // second brings it to 0 and turns it off.
    bg.FishBossDisAppear();
    EXPECT_TRUE(cam->activeSelf());
    bg.FishBossDisAppear();
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_EQ(bg.m_iFishBossNum, 0);
    bg.moveBossCamera(1, 2, 3);
    EXPECT_TRUE(near(bg.getCameraPos(), {1, 2, 3}));
}

}  // namespace
}  // namespace bytest
