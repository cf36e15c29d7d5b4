/*
 * Checks the delayed-show components, the particle scaling, the shared scratch values and the
 * curve interpolator. The delay tests build scene objects on a host whose clock moves only when a
 * test steps it, then look at visibility one or two frames before and after a delay runs out.
 * Fields are set between adding a component and the first step, because that first frame is where
 * the initial hiding happens. The scaling fixture reuses the same set-up with a small particle
 * hierarchy, and the last two tests need no host.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/ConstData.h"
#include "Game_Logic/QARV/Global/Util/Delay.h"
#include "Game_Logic/QARV/Global/Util/UIParticleScale.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/QuadraticBezierInterpolator.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Particles.h"

using namespace Common::Util;

namespace {

class DelayedActivation : public ::testing::Test {
protected:
    DelayedActivation() {
        registerQARVBindings();
        // Components under test check this global and do nothing in a stopped game, so it must be
        // 1 before any frame is stepped. The destructor puts it back to 0 because it is static and
        // outlives the fixture.
        QARV_GlobalData::iFishGameState = 1;
    }
    ~DelayedActivation() override { QARV_GlobalData::iFishGameState = 0; }

    // Steps in 0.01 s frames until `seconds` of game time have passed.
    void run(double seconds) { host.stepFrames(static_cast<int>(std::lround(seconds * 100)), 0.01); }

    engine::EngineHost host;
};

TEST_F(DelayedActivation, DelayHidesAtStartAndGlimpsesOnLaterActivations) {
    auto* obj = engine::SceneObject::create("fx");
    auto* d = obj->add<Delay>();
    d->delayTime = 2;
    run(0.01);
    EXPECT_FALSE(obj->activeSelf());
    run(1.98);
    EXPECT_FALSE(obj->activeSelf());
    // Total time is now 2.01 s, one frame past the 2 s delay; the check before it stood at 1.99 s.
    run(0.02);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_TRUE(d->m_bFlag);

    // Re-activation clears m_bFlag and leaves the object visible until the next frames, and the
    // full 2 s count starts again from here.
    obj->setActive(false);  // another part hides it, then shows it again
    obj->setActive(true);
    EXPECT_FALSE(d->m_bFlag);
    EXPECT_TRUE(obj->activeSelf());
    run(0.02);
    EXPECT_FALSE(obj->activeSelf());  // the 0.01 s glimpse is over
    run(1.97);
    EXPECT_FALSE(obj->activeSelf());
    run(0.03);
    EXPECT_TRUE(obj->activeSelf());
}

// delayTime keeps its default here, which has to run out within the 1.01 s stepped before the
// first visibility check.
TEST_F(DelayedActivation, PendingShowOverridesOthersAndOnlyStopPreventsIt) {
    auto* obj = engine::SceneObject::create("fx");
    auto* d = obj->add<Delay>();
    run(0.01);
    obj->setActive(true);  // while hidden and not armed: no restart
    obj->setActive(false);
    run(1.0);
    EXPECT_TRUE(obj->activeSelf());

    obj->setActive(false);
    obj->setActive(true);
    // Called while the object is still in its glimpse, so it cancels both the coming hide and the
    // later show; three more seconds change nothing.
    d->Stop();
    EXPECT_TRUE(d->m_bFlag);
    run(3);
    EXPECT_TRUE(obj->activeSelf());  // stop leaves the active state as it is
    EXPECT_FALSE(d->isInvoking());
}

// Unlike Delay there is no glimpse: the object is hidden again before setActive(true) returns,
// then shown between 0.49 s and 0.51 s later.
TEST_F(DelayedActivation, DelayNewHidesAtOnceOnLaterActivations) {
    auto* obj = engine::SceneObject::create("fx");
    auto* d = obj->add<DelayNew>();
    d->delayTime = 0.5f;
    run(0.6);
    ASSERT_TRUE(obj->activeSelf());
    obj->setActive(false);
    obj->setActive(true);
    EXPECT_FALSE(obj->activeSelf());
    run(0.49);
    EXPECT_FALSE(obj->activeSelf());
    run(0.02);
    EXPECT_TRUE(obj->activeSelf());
}

// Delays add up along the chain, since each follower starts counting when the one before it is
// shown: 1 s, then 1 + 2 = 3 s, then 3 + 3 = 6 s. Only the head gets bFirstOpen, yet one frame
// hides all three.
TEST_F(DelayedActivation, DelayAfterChainShowsOneAfterTheOther) {
    DelayAfter* chain[3];
    engine::SceneObject* objs[3];
    for (int i = 0; i < 3; ++i) {
        objs[i] = engine::SceneObject::create("step" + std::to_string(i));
        chain[i] = objs[i]->add<DelayAfter>();
        chain[i]->delayTime = static_cast<float>(i + 1);
        if (i > 0) chain[i - 1]->delayAfters.emplace_back(chain[i]);
    }
    chain[0]->bFirstOpen = true;
    run(0.01);
    for (auto* o : objs) EXPECT_FALSE(o->activeSelf());
    // Each row: time since start, expected visibility of the three steps.
    struct Row { double at; bool shown[3]; };
    const Row rows[] = {{0.99, {false, false, false}}, {1.01, {true, false, false}}, {2.99, {true, false, false}},
                        {3.01, {true, true, false}},   {5.99, {true, true, false}},  {6.01, {true, true, true}}};
    double now = 0.01;
    for (const auto& r : rows) {
        // Steps only the gap since the previous row. Rounding in run matters, as 1.01 - 0.99 is
        // not exactly 0.02 but must still give two frames.
        run(r.at - now);
        now = r.at;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(objs[i]->activeSelf(), r.shown[i]) << "at " << r.at << " step " << i;
    }
}

TEST_F(DelayedActivation, DelayAfterWithoutFirstOpenDoesNothingAndCyclesEnd) {
    auto* a = engine::SceneObject::create("a");
    auto* b = engine::SceneObject::create("b");
    auto* da = a->add<DelayAfter>();
    auto* db = b->add<DelayAfter>();
    da->delayAfters.emplace_back(db);
    db->delayAfters.emplace_back(da);
    run(2);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    // a hides b, and b's list names a again, so Hide has to stop at an object it has already
    // handled or it would never return.
    da->Hide();  // a follower list leading back ends after one round
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

class ParticleScale : public DelayedActivation {
protected:
    // Returns the root without the scaling component, because that collects its particle children
    // as soon as it is added; the hierarchy must be complete first.
    engine::SceneObject* build() {
        auto* root = engine::SceneObject::create("root");
        auto* p1 = engine::SceneObject::create("p1", root->transform());
        p1->add<engine::ParticleEmitter>();
        p1->transform()->setLocalScale({2, 2, 2});
        auto* p2 = engine::SceneObject::create("p2", root->transform());
        p2->add<engine::ParticleEmitter>();
        p2->setActive(false);
        parts[0] = p1->transform();
        parts[1] = p2->transform();
        return root;
    }
    engine::Transform* parts[2] = {};
};

TEST_F(ParticleScale, NarrowScreensShrinkRecordedScales) {
    struct Case { int w, h; float factor; };
    // The factor is the screen's aspect ratio over 16:9, capped at 1. 1024 / 768 = 1.333, and
    // 1.333 / 1.778 = 0.75; 2520x1080 is wider than 16:9 and stays at 1.
    for (const Case c : {Case{1024, 768, 0.75f}, Case{2520, 1080, 1.0f}, Case{1280, 720, 1.0f}}) {
        engine::Platform::current().screen.setSize(c.w, c.h);
        auto* root = build();
        auto* s = root->add<UIParticleScale>();
        ASSERT_EQ(s->scaleDatas.size(), 2u);  // the inactive one too
        run(0.01);
        EXPECT_FLOAT_EQ(parts[0]->localScale().x, 2 * c.factor) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(parts[1]->localScale().y, c.factor) << c.w << "x" << c.h;
        s->SetScale();  // applying again does not compound
        EXPECT_FLOAT_EQ(parts[0]->localScale().x, 2 * c.factor);
        // Destroys both parts as well; the next pass refills the parts pointers before using them.
        engine::destroyNow(root);
    }
}

// This screen would shrink p1 to 1.5, so a scale still at 2 proves that the stopped game was
// respected. Afterwards the record of the destroyed p2 must not keep p1 from getting 2 * 0.75 =
// 1.5.
TEST_F(ParticleScale, StoppedGameAndDestroyedTransformsAreSkipped) {
    engine::Platform::current().screen.setSize(1024, 768);
    QARV_GlobalData::iFishGameState = 0;
    auto* root = build();
    auto* s = root->add<UIParticleScale>();
    run(0.01);
    EXPECT_FLOAT_EQ(parts[0]->localScale().x, 2);
    QARV_GlobalData::iFishGameState = 1;
    engine::destroyNow(parts[1]->sceneObject());
    s->SetScale();
    EXPECT_FLOAT_EQ(parts[0]->localScale().x, 1.5f);
}

// V3 and V2 also leave their result in a static scratch value that the next call overwrites, so
// each scratch is read right after its call.
TEST(CommonConstData, ScratchValuesAndConstants) {
    EXPECT_EQ(ConstData::V3(1, 2, 3), engine::Vector3(1, 2, 3));
    EXPECT_EQ(ConstData::V3_TEMP, engine::Vector3(1, 2, 3));
    EXPECT_EQ(ConstData::V2(4, 5), engine::Vector2(4, 5));
    EXPECT_EQ(ConstData::V2_TEMP, engine::Vector2(4, 5));
    EXPECT_GE(ConstData::SB_TEMP.capacity(), 20u);
    // PI holds degrees per radian, about 57.2958, not 3.14159: multiplying by it turns radians
    // into degrees.
    EXPECT_NEAR(ConstData::PI * 3.141592653589793, 180.0, 1e-9);
    EXPECT_EQ(ConstData::V_Z_JX, engine::Vector3(1, 1, -1));
}

// Halfway, x and z are the plain middle, 5, while a straight blend of the heights 5 and 9 would
// give 7 instead of the expected 5.
TEST(CommonInterpolators, QuadraticKeepsStartHeightOnTheMidpointCurve) {
    const QuadraticBezierInterpolator curve;
    const auto p = curve.GetInterpolate(0.5f, {0, 5, 0}, {10, 9, 10});
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_FLOAT_EQ(p.z, 5);
}

}  // namespace
