// The titles' state relays, notifiers and rainbow animations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Crimb/Bindings.h"
#include "Game_Logic/Crimb/UI/Crimb_AnimatorRelays.h"
#include "Game_Logic/Vokt/Bindings.h"
#include "Game_Logic/Vokt/UI/Vokt_AnimatorRelays.h"
#include "SlotOldFixture.h"

namespace slotoldtest {
namespace {

// Registers the bindings of both titles because the tests below add component types from each.
class AnimatorRelaysTest : public SlotOldTest {
protected:
    AnimatorRelaysTest() {
        registerVoktBindings();
        registerCrimbBindings();
    }
    // "idle" (hash 1) goes to "play" (hash 2) on the trigger "play"; "play" ends back in "idle".
    static std::shared_ptr<engine::ControllerData> controller() {
        auto c = std::make_shared<engine::ControllerData>();
        c->parameters.push_back({"play", 0, engine::ParamType::Trigger, 0});
        engine::LayerDesc layer;
        engine::StateDesc idle, play;
        idle.name = "idle";
        idle.shortHash = 1;
        play.name = "play";
        play.shortHash = 2;
        // The state lasts 0.1 s and leaves at exit time 1, which counts whole plays and not
        // seconds: the rainbow test finds "idle" again after about 0.4 s.
        play.length = 0.1f;
        // The from and to numbers of the transitions are indexes into this list, 0 for idle and 1
        // for play, so its order matters.
        layer.states = {idle, play};
        engine::TransitionDesc on;
        on.from = 0;
        on.to = 1;
        on.conditions.push_back({"play", engine::ConditionMode::If, 0});
        engine::TransitionDesc back;
        back.from = 1;
        back.to = 0;
        back.hasExitTime = true;
        back.exitTime = 1;
        layer.transitions = {on, back};
        c->layers.push_back(layer);
        return c;
    }
};

TEST_F(AnimatorRelaysTest, RelayForwardsOnlyWhenSet) {
    Crimb_Effect_State relay;
    auto* anim = engine::SceneObject::create("door")->add<engine::StateAnimator>();
    engine::AnimatorStateInfo info;
    info.shortNameHash = 7;
    relay.onStateEnter(*anim, info, 0);  // nothing set: ignored
    std::vector<std::string> seen;
    relay.SetOnStateEnter([&](engine::StateAnimator* a, engine::AnimatorStateInfo i, int32_t layer) {
        seen.push_back("enter " + std::to_string(i.shortNameHash) + " " + std::to_string(layer) + (a == anim ? " same" : ""));
    });
    relay.SetOnStateLeave([&](engine::StateAnimator*, engine::AnimatorStateInfo, int32_t) { seen.push_back("leave"); });
    relay.onStateEnter(*anim, info, 2);
    relay.onStateExit(*anim, info, 2);
    relay.ClearOnStateLeave();
    // The second exit comes after the clear, so it must leave no trace: two exits are sent but
    // seen holds a single "leave".
    relay.onStateExit(*anim, info, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 7 2 same", "leave"}));
}

TEST_F(AnimatorRelaysTest, NotifierForwardsTheValue) {
    auto* n = engine::SceneObject::create("fx")->add<Vokt_AnimationNotify>();
    // No callback is set yet, so this call must simply do nothing.
    n->TriggerEvent(1);
    int got = 0;
    n->SetEventCallback([&](int32_t v) { got = v; });
    n->TriggerEvent(5);
    EXPECT_EQ(got, 5);
}

TEST_F(AnimatorRelaysTest, RainbowFiresOnEveryEnabling) {
    auto* obj = engine::SceneObject::create("rainbow");
    // Switched off before the components are added, so that the setActive(true) below is the first
    // enabling they see.
    obj->setActive(false);
    auto* anim = obj->add<engine::StateAnimator>();
    anim->setController(controller());
    obj->add<Crimb_RainbowAnimation>();
    obj->setActive(true);  // the first enabling, before the first frame
    host.step(0.02);
    EXPECT_EQ(anim->currentStateInfo().shortNameHash, 2);
    // 20 frames of 0.02 s are 0.4 s, well past the 0.1 s "play" state, so the animator is back in
    // "idle".
    host.stepFrames(20, 0.02);
    EXPECT_EQ(anim->currentStateInfo().shortNameHash, 1);
    obj->setActive(false);
    // Off and on again with no frame between; the trigger must still be fired a second time.
    obj->setActive(true);
    host.step(0.02);
    EXPECT_EQ(anim->currentStateInfo().shortNameHash, 2);
}

}  // namespace
}  // namespace slotoldtest
