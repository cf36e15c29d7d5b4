/*
 * Tests three effect helpers: particles steered to a target, a rotation copied from another
 * transform, and a task that waits for a clip. The steering tests call onStart and onUpdate by
 * hand and never step the host, so particle lifetimes stand still and the numbers stay exact. The
 * other two step the host, because late updates and clip playback depend on its frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/AnimationUtil.h"
#include "Game_Logic/QARV/Global/Util/EffRotationFollow.h"
#include "Game_Logic/QARV/Global/Util/ParticleSystemFlyToTarget.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"

namespace {

class EffectTools : public ::testing::Test {
protected:
    EffectTools() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
    }
    ~EffectTools() override { QARV_GlobalData::iFishGameState = 0; }

    // A stopped emitter holding the given particles; a fly-to component on it.
    TAKit::ParticleSystemFlyToTarget* flyer(std::vector<engine::Particle> ps, int max = 50) {
        auto* obj = engine::SceneObject::create("coins");
        emitter = obj->add<engine::ParticleEmitter>();
        // The emitter must neither start by itself nor emit, or its own particles would mix with
        // the ones given here.
        emitter->playOnAwake = false;
        emitter->stop();
        emitter->setParticles(ps);
        auto* f = obj->add<TAKit::ParticleSystemFlyToTarget>();
        f->m_maxParticleCount = max;
        // A constant 1 applies the computed velocity in full, whatever the particle's age.
        f->m_curveFinalVelocityIntensity = engine::Curve::constant(1);
        f->m_target = {10, 0, 0};
        return f;
    }
    static engine::Particle particle(engine::Vector3 pos, float remaining, engine::Vector3 animated = {}) {
        engine::Particle p;
        p.position = pos;
        p.remainingLifetime = remaining;
        p.startLifetime = 4;
        p.animatedVelocity = animated;
        return p;
    }

    engine::EngineHost host;
    engine::ParticleEmitter* emitter = nullptr;
};

TEST_F(EffectTools, ParticleVelocityReachesTheTargetAtTheEndOfItsLife) {
    auto* f = flyer({particle({0, 0, 0}, 2, {1, 0, 0})});
    f->onStart();
    f->onUpdate();
    // d = (10, 0, 0), L = 2: u = (5, 0, 0); a is parallel to d, so no sideways term.
    const auto v = emitter->particles()[0].velocity;
    // The animated velocity of 1 is taken off the needed 5, so that the two together cover 10
    // units in the remaining 2 s.
    EXPECT_FLOAT_EQ(v.x, 4);
    EXPECT_FLOAT_EQ(v.y, 0);
}

// With a limit of 2, the first two get 10 / 2 = 5. The third keeps its velocity of 0, and writing
// the particles back must not drop it.
TEST_F(EffectTools, OnlyTheFirstParticlesAreSteeredAndTheOthersKept) {
    auto* f = flyer({particle({0, 0, 0}, 2), particle({0, 0, 0}, 2), particle({0, 0, 0}, 2)}, 2);
    f->onStart();
    f->onUpdate();
    ASSERT_EQ(emitter->particleCount(), 3);
    EXPECT_FLOAT_EQ(emitter->particles()[1].velocity.x, 5);
    EXPECT_FLOAT_EQ(emitter->particles()[2].velocity.x, 0);
}

TEST_F(EffectTools, ArrivingParticlesCallTheScriptEveryFrameAndStoppedGameDoesNothing) {
    auto* f = flyer({particle({0, 0, 0}, 0.05f), particle({0, 0, 0}, 0.08f), particle({0, 0, 0}, 1)});
    f->onStart();
    int calls = 0;
    engine::Value seen;
    // The first argument is handed back unchanged to the callback, which lets a script tell which
    // flight has arrived.
    f->SetMoveEndCallBack(engine::Value(int64_t(7)), [&](engine::Value t) {
        ++calls;
        seen = t;
    });
    f->onUpdate();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, engine::Value(int64_t(7)));
    // Nothing marks a particle as reported: the two with 0.05 s and 0.08 s left are still near
    // their end, so each update calls back twice more.
    f->onUpdate();
    EXPECT_EQ(calls, 4);
    QARV_GlobalData::iFishGameState = 0;
    f->onUpdate();
    EXPECT_EQ(calls, 4);
}

TEST_F(EffectTools, RotationFollowCopiesLocalRotationLateWhileEnabled) {
    auto* root = engine::SceneObject::create("root");
    root->transform()->setLocalRotation(engine::Quaternion::euler({0, 0, 30}));
    auto* fx = engine::SceneObject::create("fx");
    auto* r = fx->add<Games_Logic::Common::Util::EffRotationFollow>();
    r->root = engine::Ref<engine::Transform>(root->transform());
    host.step(0.1);
    EXPECT_NEAR(fx->transform()->localEulerAngles().z, 30, 1e-3);
    // Disabling also clears the component's own enable field, and the follower then keeps its 30
    // degrees although the root turns back to identity.
    r->setEnabled(false);
    EXPECT_FALSE(r->enable);
    root->transform()->setLocalRotation(engine::Quaternion::identity());
    host.step(0.1);
    EXPECT_NEAR(fx->transform()->localEulerAngles().z, 30, 1e-3);
}

TEST_F(EffectTools, WaitForAnimationCallsBackWhenTheClipStops) {
    auto* obj = engine::SceneObject::create("anim");
    auto* player = obj->add<engine::ClipPlayer>();
    player->playAutomatically = false;
    int done = 0;
    player->startTask(Framework::Util::AnimationUtil::PlayAndWaitForAnimFinish(player, [&] { ++done; }));
    // Without a clip there is no frame to wait for, so the callback has already run when startTask
    // returns.
    EXPECT_EQ(done, 1);  // nothing to play: at once, in the first step

    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "open";
    clip->length = 0.5f;
    player->addClip(clip);
    player->startTask(Framework::Util::AnimationUtil::PlayAndWaitForAnimFinish(player, "open", [&] { ++done; }));
    EXPECT_EQ(done, 1);
    // 0.3 s of the 0.5 s clip have played, so the callback must still wait; the four frames after
    // that bring the total to 0.7 s.
    host.stepFrames(3, 0.1);
    EXPECT_EQ(done, 1);
    host.stepFrames(4, 0.1);
    EXPECT_EQ(done, 2);
}

}  // namespace
