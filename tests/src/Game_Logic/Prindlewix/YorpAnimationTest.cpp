// The YORP title's animation players: restart, loop or once, tint and mix.
#include <gtest/gtest.h>

#include <memory>

#include "Game_Logic/Prindlewix/Bindings.h"
#include "Game_Logic/Prindlewix/YORP_Animation.h"
#include "../SlotBaseOld/SlotOldFixture.h"

namespace slotoldtest {
namespace {

class YorpAnimationTest : public SlotOldTest {
protected:
    YorpAnimationTest() {
        registerPrindlewixBindings();
        data = std::make_shared<engine::SkeletonModel>();
        data->animations.push_back({"win", 1.0f, {}});
    }
    // Given to the player by each test; the mix is read back from here because it is stored with
    // the skeleton data, not in the player.
    std::shared_ptr<engine::SkeletonModel> data;
};

TEST_F(YorpAnimationTest, UiPlayerLoopsAndRestarts) {
    auto* obj = engine::SceneObject::create("ui_skeleton");
    auto* s = obj->add<engine::UiSkeletonPlayer>();
    s->setSkeletonData(data);
    auto* a = obj->add<YORP_Animation>();
    a->PlayAnimation("win");  // before its first frame: finds the renderer itself
    ASSERT_EQ(a->skeletonAnimation.get(), s);
    EXPECT_TRUE(s->current(0)->loop);
    // Twenty frames of 0.02 s make 0.4 s; the bound of 0.3 leaves a few frames of slack.
    host.stepFrames(20, 0.02);
    EXPECT_GT(s->current(0)->trackTime, 0.3f);
    a->PlayAnimation("win");
    // Playing the clip that is already running starts it again from 0 instead of letting it go on.
    EXPECT_FLOAT_EQ(s->current(0)->trackTime, 0);
    a->SetColor(1, 0.5f, 0, 0.25f);
    EXPECT_FLOAT_EQ(s->tint.g, 0.5f);
    EXPECT_FLOAT_EQ(s->tint.a, 0.25f);
}

TEST_F(YorpAnimationTest, ScenePlayerPlaysOnceAndSetsTheMix) {
    auto* obj = engine::SceneObject::create("skeleton");
    auto* s = obj->add<engine::SkeletonPlayer>();
    s->setSkeletonData(data);
    auto* a = obj->add<YORP_Ske_Animation>();
    a->SetDefaultMix(0.4f);  // not found yet: nothing
    EXPECT_FLOAT_EQ(data->defaultMix, 0);
    // The first step lets the component find its renderer, which is why the same call takes effect
    // after it.
    host.step(0.02);
    a->SetDefaultMix(0.4f);
    EXPECT_FLOAT_EQ(data->defaultMix, 0.4f);
    a->PlayAnimation("win");
    // The same call loops on the UI player and plays once here.
    EXPECT_FALSE(s->current(0)->loop);
}

}  // namespace
}  // namespace slotoldtest
