// The Zupp title's scene components and its prize wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Game_Logic/Zupp/Bindings.h"
#include "Game_Logic/Zupp/Zupp_AniHelper.h"
#include "Game_Logic/Zupp/Zupp_Icon.h"
#include "Game_Logic/Zupp/Zupp_MaidAnimation.h"
#include "Game_Logic/Zupp/Zupp_Wheel.h"
#include "../SlotBaseOld/SlotOldFixture.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"

namespace slotoldtest {
namespace {

class ZuppComponentsTest : public SlotOldTest {
protected:
    ZuppComponentsTest() {
        registerZuppBindings();
        // A fixed seed makes each run draw the same random numbers.
        Slot_Main_Old::setRandomSeed(3);
    }
    // The callback is static and may refer to a local of the finished test, so it is dropped here,
    // before the base fixture is torn down.
    ~ZuppComponentsTest() override { Zupp_Icon::onEnableCallback = nullptr; }

    // fmod keeps the sign of its input, so negative results are lifted by one turn: -468 gives
    // -108, then 252. The wheel targets 1, 4 and 13 become 324, 216 and 252, well away from the
    // jump at 0.
    float wrapped(float deg) {
        float r = std::fmod(deg, 360.0f);
        return r < 0 ? r + 360.0f : r;
    }
};

TEST_F(ZuppComponentsTest, IconPutsItsLayoutBackWhenShown) {
    int calls = 0;
    Zupp_Icon::onEnableCallback = [&](engine::SceneObject*) { ++calls; };
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("icon");
    auto* icon = obj->add<Zupp_Icon>();
    EXPECT_EQ(calls, 1);
    auto* rt = icon->rect.get();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->sizeDelta(), (engine::Vector2{140, 140}));
    icon->anchoredPosition = {10, 20};
    rt->setAnchoredPosition({300, 300});
    rt->setSizeDelta({1, 1});
    // Changing the fields does not move the icon; the layout is applied again when the object is
    // enabled.
    obj->setActive(false);
    obj->setActive(true);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{10, 20}));
    EXPECT_EQ(rt->sizeDelta(), (engine::Vector2{140, 140}));
    EXPECT_EQ(calls, 2);
}

TEST_F(ZuppComponentsTest, AniHelperTriggersOnEnableOnceItHasAnAnimator) {
    // "closed" (hash 1) goes to "open" (hash 2) on the trigger "show".
    auto controller = std::make_shared<engine::ControllerData>();
    controller->parameters.push_back({"show", 0, engine::ParamType::Trigger, 0});
    engine::LayerDesc layer;
    engine::StateDesc closed, open;
    closed.name = "closed";
    closed.shortHash = 1;
    open.name = "open";
    open.shortHash = 2;
    layer.states = {closed, open};
    engine::TransitionDesc t;
    // from and to are positions in layer.states, not the hashes 1 and 2.
    t.from = 0;
    t.to = 1;
    t.conditions.push_back({"show", engine::ConditionMode::If, 0});
    layer.transitions.push_back(t);
    controller->layers.push_back(layer);
    auto* obj = engine::SceneObject::create("door");
    auto* anim = obj->add<engine::StateAnimator>();
    anim->setController(controller);
    auto* helper = obj->add<Zupp_AniHelper>();
    helper->enableTrigger = "show";
    host.stepFrames(3, 0.02);
    EXPECT_EQ(helper->animator.get(), anim);
    EXPECT_EQ(anim->currentStateInfo().shortNameHash, 1);  // enabled before its first frame: no animator yet
    // Switching off and on enables the helper a second time, now with an animator to receive the
    // trigger.
    obj->setActive(false);
    obj->setActive(true);
    host.stepFrames(3, 0.02);
    EXPECT_EQ(anim->currentStateInfo().shortNameHash, 2);
}

TEST_F(ZuppComponentsTest, MaidAnimationQueuesAndReturnsToIdle) {
    auto data = std::make_shared<engine::SkeletonModel>();
    for (const char* n : {"idle", "wave", "bow"}) data->animations.push_back({n, 1.0f, {}});
    auto* obj = engine::SceneObject::create("maid");
    auto* sk = obj->add<engine::SkeletonPlayer>();
    sk->setSkeletonData(data);
    auto* maid = obj->add<Zupp_MaidAnimation>();
    // The maid finds its skeleton player during the first frame, so the calls below need this
    // step.
    host.step(0.02);
    ASSERT_EQ(maid->skeletonAnimation.get(), sk);
    maid->SetMix(0.25f);
    EXPECT_FLOAT_EQ(data->defaultMix, 0.25f);
    // With true, idle is queued behind the list, which makes one waiting entry while wave plays
    // once.
    maid->PlayAnimationList(engine::Array<std::string>{"wave"}, true);
    EXPECT_EQ(sk->current(0)->animation, "wave");
    EXPECT_FALSE(sk->current(0)->loop);
    EXPECT_EQ(sk->queued(0), 1u);
    // 80 * 0.02 = 1.6 s outlasts the 1 s wave, so the queued idle has taken over and loops.
    host.stepFrames(80, 0.02);
    EXPECT_EQ(sk->current(0)->animation, "idle");
    EXPECT_TRUE(sk->current(0)->loop);
    maid->PlayAnimationList(engine::Array<std::string>{"wave", "bow"}, false);
    EXPECT_EQ(sk->queued(0), 1u);
    // Playing a single animation replaces the current one and also discards the queued bow.
    maid->PlayAnimation("bow", false);
    EXPECT_EQ(sk->current(0)->animation, "bow");
    EXPECT_EQ(sk->queued(0), 0u);
    maid->PlayIdleAnimation();
    EXPECT_TRUE(sk->current(0)->loop);
}

TEST_F(ZuppComponentsTest, WheelLandsExactlyOnItsSlot) {
    // Slots are 36 degrees apart, ten to a turn, so 13 checks a target beyond one turn: it rests
    // where slot 3 would.
    for (int target : {1, 4, 13}) {
        auto* disc = engine::SceneObject::createWith<engine::RectTransform>("disc");
        auto* wheel = engine::SceneObject::create("wheel")->add<Zupp_Wheel>();
        wheel->spinTable = static_cast<engine::RectTransform*>(disc->transform());
        host.step(0.015);
        // 720 / 500 = 1.44: top speed divided by deceleration.
        EXPECT_FLOAT_EQ(wheel->slowDownTime, 1.44f);
        int done = 0;
        float topSpeed = 0;
        wheel->spinComplete = [&] { ++done; };
        wheel->targetIndex = target;
        wheel->StartSpin();
        EXPECT_TRUE(wheel->IsSpining);
        // 2000 steps of 0.015 s allow 30 s, so a wheel that fails to stop ends the loop instead of
        // hanging the test.
        for (int i = 0; i < 2000 && !done; ++i) {
            host.step(0.015);
            topSpeed = std::max(topSpeed, wheel->v);
        }
        ASSERT_EQ(done, 1) << target;
        EXPECT_FALSE(wheel->IsSpining);
        EXPECT_FLOAT_EQ(topSpeed, 720);
        EXPECT_NEAR(wrapped(disc->transform()->localEulerAngles().z), wrapped(-36.0f * static_cast<float>(target)), 1e-3)
            << target;
    }
}

TEST_F(ZuppComponentsTest, WheelFormulasAndSlowDownRefresh) {
    auto* wheel = engine::SceneObject::create("wheel")->add<Zupp_Wheel>();
    host.step(0.015);
    // Start speed 100 for 2 s at an acceleration of 720: 100 * 2 + 720 * 2 * 2 / 2 = 1640.
    EXPECT_FLOAT_EQ(wheel->getDistance(100, 2), 1640);
    // The same formula while braking at 500, whose half is the 250, plus the 10 degrees passed in:
    // 528.4 in total.
    EXPECT_FLOAT_EQ(wheel->getSlowdownDegree(10), 1.44f * (-250 * 1.44f) + 1.44f * 720 + 10);
    // Both angles are first brought into one turn, -10 to 350 and 370 to 10, which are 340 apart.
    EXPECT_FLOAT_EQ(Zupp_Wheel::getDegreeDistance(-10, 370), 340);
    wheel->maxSpeed = 1000;
    EXPECT_FLOAT_EQ(wheel->slowDownTime, 1.44f);  // kept until refreshed
    wheel->refreshSlowDownTime();
    EXPECT_FLOAT_EQ(wheel->slowDownTime, 2.0f);
    // An interval of 0 is refused with an error before any spinning begins.
    wheel->loopInterval = 0;
    wheel->StartSpin();
    EXPECT_FALSE(wheel->IsSpining);
    EXPECT_GT(logs.count("loopInterval must be above 0"), 0);
}

}  // namespace
}  // namespace slotoldtest
