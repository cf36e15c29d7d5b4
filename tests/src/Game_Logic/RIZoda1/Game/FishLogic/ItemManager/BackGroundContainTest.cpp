// The second game's cameras and background: the game-550 view and its turn
// for the far seats, the boss background, the boss camera count, the screen
// freeze and the stage-change wave.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

// Parses the JSON straight from the string's bytes. A parse failure is recorded with the parser's
// error text but does not stop the test, and the caller then gets the null result.
std::shared_ptr<engine::Template> templateOf(const std::string& json) {
    std::string error;
    auto t = engine::Template::parse("t", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    EXPECT_TRUE(t) << error;
    return t;
}

bool near(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 1e-3f; }

// Builds the scene a RiZoda1_BackGroundContain needs before it is constructed. The tests pass it
// three null pointers, so its cameras have to come from the scene objects named here and its
// prefabs from the loader hook.
class RiZoda1BackGround : public ::testing::Test {
protected:
    RiZoda1BackGround() {
        RiZoda1_GlobalData::strGamePath = "rizoda1";
        auto* cams = engine::SceneObject::create("cameras");
        for (const char* n : {"FishMainCamera", "FishThreeCamera", "FishFourCamera", "FishFiveCamera", "FishBossCamera",
                              "FishGunCamera"})
            engine::SceneObject::create(n, cams->transform())->add<engine::Camera>();
        auto bossBg = templateOf(R"({"format":"template/1","root":{"name":"by_bg4","children":[{"name":"bg"}]}})");
        auto plain = templateOf(R"({"format":"template/1","root":{"name":"effect"}})");
        // Captured by value: the hook is called after this constructor has returned, so references
        // to the two local templates would dangle. Three keys are answered, and any other one
        // loads as null.
        RiZoda1_AssetLoader::loadSync = [=](const std::string& key) -> engine::AssetPtr {
            if (key == "rizoda1/game/bg/prefab/by_bg4") return bossBg;
            if (key == "rizoda1/game/effect/player_skill/prefab/skill_eff_bingdong" ||
                key == "rizoda1/game/bg/prefab/xiuyuqi")
                return plain;
            return nullptr;
        };
    }
    ~RiZoda1BackGround() override {
        // These statics outlive the fixture, so they are put back here or the next test would
        // start with this one's game, seat and loader. This body runs before the host member is
        // destroyed.
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_GlobalData::GAME_ID = 0;
        RiZoda1_GlobalData::strGamePath.clear();
        RiZoda1_TableItem::g_pSelfNode.reset();
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
};

TEST_F(RiZoda1BackGround, GameFiveFiftyPlacesEveryCameraLikeTheMainCamera) {
    RiZoda1_GlobalData::GAME_ID = 550;
    RiZoda1_BackGroundContain bg(nullptr, nullptr, nullptr);
    ASSERT_TRUE(bg.fishMainCamera && bg.fishBossCamera && bg.fishGunCamera);
    EXPECT_TRUE(near(bg.fishMainCamera->transform()->position(), {0, -89.5f, -12.5f}));
    for (engine::Camera* c : {bg.threeCamera.get(), bg.fourCamera.get(), bg.fiveCamera.get(), bg.fishBossCamera.get()}) {
        EXPECT_TRUE(near(c->transform()->position(), {0, -89.5f, -12.5f}));
        EXPECT_FLOAT_EQ(c->fieldOfView, 30);
        EXPECT_TRUE(near(c->transform()->eulerAngles(), {35, 0, 0}));
    }
    EXPECT_TRUE(near(bg.fishGunCamera->transform()->position(), {0, 0, 0}));
}

TEST_F(RiZoda1BackGround, TheFarSeatsOfGameFiveFiftySeeTheTableTurned) {
    // game, own seat, turned
    const std::vector<std::tuple<int32_t, int8_t, bool>> cases = {{550, 3, true}, {550, 1, false}, {56, 3, false}};
    // The turn needs both the game and the seat: seat 3 turns in game 550 but not in game 56, and
    // seat 1 does not turn in game 550.
    for (const auto& [game, seat, turned] : cases) {
        RiZoda1_GlobalData::GAME_ID = game;
        auto self = std::make_shared<RiZoda1_PlayerNode>();
        self->cTableNumExtra = seat;
        RiZoda1_TableItem::g_pSelfNode = self;
        // All rows share the fixture's one cameras object. Without this reset the half turn of the
        // first row would still be there in the second, which expects none.
        engine::SceneObject::find("cameras")->transform()->setRotation(engine::Quaternion::identity());
        RiZoda1_BackGroundContain bg(nullptr, nullptr, nullptr);
        bg.AdjustCameraBg();
        EXPECT_FLOAT_EQ(bg.m_restFishCameraRect, turned ? -0.02f : 0.02f) << game << " " << int(seat);
        EXPECT_EQ(bg.m_bgContain->transform()->localScale().z, turned ? -1.0f : 1.0f);
        EXPECT_EQ(near(bg.cameras->transform()->eulerAngles(), {0, 180, 0}), turned);
    }
}

TEST_F(RiZoda1BackGround, TheBossBackgroundIsPutUpAndMovedThroughItsBgChild) {
    RiZoda1_BackGroundContain bg(nullptr, nullptr, nullptr);
    bg.SetBossBGScale(2);  // nothing yet
    EXPECT_FALSE(bg.m_bossScaleBg);
    bg.FirstBG();
    ASSERT_TRUE(bg.m_bossBg);
    EXPECT_EQ(bg.m_curBg.get(), bg.m_bossBg.get());
    EXPECT_TRUE(bg.m_bossBg->activeSelf());
    EXPECT_EQ(bg.m_bossBg->transform()->parent(), bg.m_bgContain->transform());
    EXPECT_TRUE(near(bg.m_bossBg->transform()->localPosition(), {0, -110, 15.5f}));
    // Scaling and moving act on this child, while the root is what gets placed under m_bgContain
    // and switched on and off.
    ASSERT_TRUE(bg.m_bossScaleBg);
    bg.SetBossBGScale(2);
    EXPECT_TRUE(near(bg.m_bossScaleBg->transform()->localScale(), {2, 2, 2}));
    // The move sets a world position: (1, 2, 3) is read back with position(), although the parent
    // hangs at y -110.
    bg.SetBossBGMove(1, 2, 3);
    EXPECT_TRUE(near(bg.m_bossScaleBg->transform()->position(), {1, 2, 3}));
    bg.SetBG2State(false);
    EXPECT_FALSE(bg.m_bossBg->activeSelf());
}

TEST_F(RiZoda1BackGround, TheBossCameraStaysOnWhileABossIsOnScreen) {
    RiZoda1_BackGroundContain bg(nullptr, nullptr, nullptr);
    engine::SceneObject* cam = bg.fishBossCamera->sceneObject();
    // Switched off first, so that finding it on afterwards proves the appearance did it.
    cam->setActive(false);
    bg.FishBossAppear();
    bg.FishBossAppear();
    EXPECT_TRUE(cam->activeSelf());
    // disappear number, count after, camera on
    const std::vector<std::tuple<int, int32_t, bool>> steps = {{1, 1, true}, {2, 0, false}, {3, 0, false}};
    // Two appearances make the count 2. The first disappearance leaves 1 and the camera on, the
    // second leaves 0 and turns it off, and the third is held at 0 instead of going to -1.
    for (const auto& [n, left, on] : steps) {
        bg.FishBossDisAppear();
        EXPECT_EQ(bg.m_iFishBossNum, left) << n;
        EXPECT_EQ(cam->activeSelf(), on) << n;
    }
}

TEST_F(RiZoda1BackGround, TheScreenFreezeLastsItsFramesThenFadesForASecond) {
    RiZoda1_BackGroundContain bg(nullptr, nullptr, nullptr);
    bg.PlayScreenFreeze(60);
    ASSERT_TRUE(bg.m_screenFreezeEffect);
    engine::SceneObject* effect = bg.m_screenFreezeEffect.get();
    EXPECT_TRUE(effect->activeSelf());
    // The freeze is measured in Update calls, not seconds: 59 calls leave it playing, and the 60th
    // ends it and starts the fade.
    for (int i = 0; i < 59; ++i) {
        host.stepFrames(1, 0.05);
        bg.Update();
    }
    EXPECT_TRUE(bg.m_bPlayScreenFreeze);
    host.stepFrames(1, 0.05);
    bg.Update();
    EXPECT_FALSE(bg.m_bPlayScreenFreeze);
    EXPECT_TRUE(bg.m_bStopScreenFreeze);
    // The fade is measured in time. 18 frames of 0.05 s make 0.9 s, just short of the second, so
    // the effect is still shown.
    for (int i = 0; i < 18; ++i) {
        host.stepFrames(1, 0.05);
        bg.Update();
    }
    EXPECT_TRUE(effect->activeSelf());
    // A new freeze during the fade plays forwards again on the same effect.
    bg.PlayScreenFreeze(5);
    EXPECT_EQ(bg.m_screenFreezeEffect.get(), effect);
    EXPECT_TRUE(bg.m_bPlayScreenFreeze);
    EXPECT_FALSE(bg.m_bStopScreenFreeze);
    // 5 updates use up the new freeze, then 22 frames of 0.05 s make 1.1 s, enough to pass the end
    // of the fade and hide the effect.
    for (int i = 0; i < 5 + 22; ++i) {
        host.stepFrames(1, 0.05);
        bg.Update();
    }
    EXPECT_FALSE(bg.m_bStopScreenFreeze);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(RiZoda1BackGround, EachStageChangeMakesANewHiddenWaveAndCountsFrames) {
    RiZoda1_BackGroundContain bg(nullptr, nullptr, nullptr);
    bg.FirstBG();
    bg.ReadyChangeTollGate();
    ASSERT_TRUE(bg.m_changeEffect);
    engine::SceneObject* first = bg.m_changeEffect.get();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), bg.m_bgContain->transform());
    EXPECT_TRUE(near(first->transform()->localPosition(), {-16.5f, -106, 5.9f}));
    bg.Update();
    bg.Update();
    // One for each Update since the wave was made; the next stage change starts again at 0.
    EXPECT_EQ(bg.m_iUtCount, 2);
    bg.ReadyChangeTollGate();
    EXPECT_NE(bg.m_changeEffect.get(), first);
    EXPECT_EQ(bg.m_iUtCount, 0);
}

}  // namespace
