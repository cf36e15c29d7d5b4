#include <gtest/gtest.h>

#include "Game_Logic/Utils/EffectCameraShake.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;

class EffectShake : public ::testing::Test {
protected:
    EffectShake() {
        engine::Random::initState(5);
        fish = engine::SceneObject::create("FishThreeCamera")->transform();
        fish->setLocalPosition({0, 0, -10});
        fish->setLocalEulerAngles({10, 0, 0});
        RFX4_CameraShake::SetFishThreeCamerPR({0, 0, -10}, {10, 0, 0});
    }
    ~EffectShake() override { RFX4_CameraShake::SetFishThreeCamerPR({}, {}); }
    // The plain component on an object at `at`, enabled (so playing at the next frame).
    RFX4_CameraShake* plain(Vector3 at) {
        auto* o = engine::SceneObject::create("MainCamera");
        o->transform()->setPosition(at);
        return o->add<RFX4_CameraShake>();
    }
    bool atRest() const {
        auto p = fish->localPosition();
        return p.x == 0.0f && p.y == 0.0f && p.z == -10.0f &&
               fish->localRotation() == engine::Quaternion::euler(10, 0, 0);
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
    engine::Transform* fish = nullptr;
};

TEST_F(EffectShake, DamperTable) {
    struct Row {
        float distance, damper;
    } rows[] = {{40, 0.3f}, {350, 0.125f}, {400, 0.3f}, {900, 0.3f}, {0, 0.3f}};
    for (auto& r : rows) EXPECT_NEAR(RFX4_CameraShake::damperFor(r.distance, 400), r.damper, 1e-6f) << r.distance;
}

TEST_F(EffectShake, FixedSettingsShakeLastsEightTenthsAndEndsAtTheStoredPose) {
    auto* s = plain({0, 0, 30});
    host.step(0.125);  // plays: the start frame moves nothing
    EXPECT_TRUE(atRest());
    EXPECT_EQ(s->Duration, 0.8f);
    EXPECT_EQ(s->DistanceForce, 400.0f);
    host.step(0.125);
    EXPECT_FALSE(atRest());
    host.stepFrames(5, 0.125);  // 0.75 s of steps
    EXPECT_FALSE(atRest());
    host.step(0.125);
    EXPECT_TRUE(atRest());
    EXPECT_EQ(logs.count("===Pos==111==="), 1);
    EXPECT_EQ(logs.count("===Pos=="), 2);
}

TEST_F(EffectShake, CustomSilencesThePlainShakeNextFrame) {
    plain({0, 0, 30});
    host.stepFrames(3, 0.05);
    ASSERT_FALSE(atRest());
    auto* holder = engine::SceneObject::create("fx");
    holder->setActive(false);
    auto* other = engine::SceneObject::create("other")->add<engine::Camera>();
    other->transform()->setPosition({0, 0, 10});
    auto* custom = holder->add<RFX4_CameraShakeCustom>();
    custom->ShakeCamera = other;
    holder->setActive(true);
    host.step(0.05);
    EXPECT_TRUE(atRest());
    host.step(0.05);
    EXPECT_NE(other->transform()->position().z, 10.0f);
}

TEST_F(EffectShake, DoShakeFishRestartsAndCancelKeepsPendingPlayFromHappening) {
    auto* s = plain({0, 0, 30});
    host.stepFrames(3, 0.125);
    RFX4_CameraShake::DoShakeFish(s, false);
    EXPECT_TRUE(s->isPlaying);
    host.step(0.125);  // restarted: its start frame records, no step
    EXPECT_FALSE(s->isPlaying);
    RFX4_CameraShake::CancelShakeFish(s, true);
    EXPECT_TRUE(s->enabled());
    RFX4_CameraShake::CancelShakeFish(s, false);
    EXPECT_FALSE(s->enabled());
    RFX4_CameraShake::DoShakeFish(s, true);
    EXPECT_FALSE(s->enabled());
}

TEST_F(EffectShake, NoFishCameraNoShake) {
    engine::destroyNow(fish->sceneObject());
    plain({0, 0, 30});
    host.stepFrames(3, 0.05);  // nothing to move, nothing breaks
}

}  // namespace
