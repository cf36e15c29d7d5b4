/*
 * Exercises components that hook into animation and transforms: timed restarts of objects,
 * per-frame material writes, callbacks from animator states and events, and effects that follow a
 * target or stretch to it. The tests build bare scene objects, set public fields, step the host
 * and read the outcome, so a changed field is checked only after a frame. The state callbacks are
 * static and outlive a single test, which is why the first fixture clears them at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/AnimatorEventBus.h"
#include "Game_Logic/Utils/AnimationDelay.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/ImageAnimation.h"
#include "Game_Logic/Utils/MegaTorvo_AniEvent.h"
#include "Game_Logic/Utils/MegaTorvo_StateMachineAction.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/text/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Counts how often its object is switched on.
class EnableCounter : public engine::Component {
public:
    // The first enabling of the component counts as well, so a target that was never restarted
    // reads 1.
    int enables = 0;
    void onEnable() override { ++enables; }
};

// Idle is the default state, so a test has to play Attack to reach it. Both behaviours sit on
// Attack alone, so entering or leaving Idle reports nothing.
const char* kController = R"({"layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Attack", "length": 1, "loop": true,
     "behaviours": [{"type": "MegaTorvo_StateMachineAction"},
                    {"type": "Games_Logic.Main.Common.Util.AnimatorStateHandler"}]}]}]})";

class AnimationHooks : public ::testing::Test {
protected:
    AnimationHooks() {
        registerUtilsBindings();
        registerQARVBindings();
        // This is global state; the destructor sets it back to 0 so that later tests do not
        // inherit it.
        QARV_GlobalData::iFishGameState = 1;
    }
    ~AnimationHooks() override {
        QARV_GlobalData::iFishGameState = 0;
        // The callbacks hold references to a test's local variables, which are gone by now. They
        // are cleared here, before the host member is destroyed, so that nothing can call into
        // them during teardown or from a later test.
        MegaTorvo_StateMachineAction::m_pOnStateEnterAction.reset();
        MegaTorvo_StateMachineAction::m_pOnStateExitAction.reset();
    }
    // Parses the controller again on each call, so animators made here do not share controller
    // data.
    engine::StateAnimator* animated(engine::SceneObject* obj) {
        auto parsed = engine::parseJson(kController);
        EXPECT_TRUE(parsed.ok());
        auto c = std::make_shared<engine::ControllerData>();
        std::string error;
        EXPECT_TRUE(engine::parseController(parsed.value(), *c, nullptr, error)) << error;
        auto* a = obj->add<engine::StateAnimator>();
        a->setController(c);
        return a;
    }
    engine::EngineHost host;
};

TEST_F(AnimationHooks, AnimationDelayRestartsItsObjectsEveryDelayWhileActive) {
    auto* target = engine::SceneObject::create("anim");
    auto* counter = target->add<EnableCounter>();
    auto* owner = engine::SceneObject::create("owner");
    auto* d = owner->add<AnimationDelay>();
    d->_ObjAnimation.emplace_back(target);
    d->_DelayTime = 2;
    d->_IsLoop = true;
    host.stepFrames(19, 0.1);  // 1.9 s
    EXPECT_EQ(counter->enables, 1);
    // The total is now 2.1 s, just past the first delay of 2 s. The twenty frames after that reach
    // 4.1 s and so hold exactly one more restart.
    host.stepFrames(2, 0.1);
    EXPECT_EQ(counter->enables, 2);
    host.stepFrames(20, 0.1);
    EXPECT_EQ(counter->enables, 3);
    owner->setActive(false);  // the routine ends with its object
    // These 5 s would be long enough for two more restarts if the routine were still running.
    host.stepFrames(50, 0.1);
    EXPECT_EQ(counter->enables, 3);
}

TEST_F(AnimationHooks, ImageAnimationWritesTheMaterialEveryFrame) {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("img");
    auto* image = obj->add<engine::Image>();
    auto mat = std::make_shared<engine::Material>("fx");
    image->setMaterial(mat);
    auto* ia = obj->add<ImageAnimation>();
    ia->Properties_Name_1 = "_Glow";
    ia->Properties_Name_2 = "_Cut";
    ia->Properties_Name_3 = "_Wave";
    host.step(0.1);
    ia->Offset = {0.5f, 0.25f};
    ia->Tiling = {2, 3};
    ia->Properties_Set_1 = 0.7f;
    ia->Properties_Set_3 = 4;
    host.step(0.1);
    const auto main = engine::propertyId("_MainTex");
    // mat is the very object handed to the image, so the component writes into the assigned
    // material and not into a private copy.
    EXPECT_EQ(mat->textureOffset(main), engine::Vector2(0.5f, 0.25f));
    EXPECT_EQ(mat->textureScale(main), engine::Vector2(2, 3));
    EXPECT_FLOAT_EQ(mat->getFloat(engine::propertyId("_Glow")), 0.7f);
    EXPECT_FLOAT_EQ(mat->getFloat(engine::propertyId("_Wave")), 4);
    EXPECT_FALSE(mat->hasProperty(engine::propertyId("")));  // empty second texture: untouched
    // The second texture is named only after the component has been running, so the name has to be
    // read in later frames and not just once at the start.
    ia->Tex2 = "_Mask";
    ia->Tex2_Offset = {1, 1};
    host.step(0.1);
    EXPECT_EQ(mat->textureOffset(engine::propertyId("_Mask")), engine::Vector2(1, 1));
}

TEST_F(AnimationHooks, AniEventRunsOnceOnTheFirstEventInTheRequestedState) {
    auto* obj = engine::SceneObject::create("boss");
    auto* animator = animated(obj);
    auto* ev = obj->add<MegaTorvo_AniEvent>();
    int runs = 0;
    // Stores a single request: the function and the state in which an event may run it.
    ev->SetEventCallback([&] { ++runs; }, "Attack");
    host.step(0.1);
    ev->TriggerEvent();  // during Idle: ignored, request kept
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ev->m_strStateName, "Attack");
    animator->play("Attack");
    // A step between play and the trigger lets the animator enter Attack; the event is judged by
    // the state it is in at that moment.
    host.step(0.1);
    ev->TriggerEvent();
    // The first call used up the request, so this one finds nothing to run.
    ev->TriggerEvent();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ev->m_pOnTriggerEvent);

    ev->SetEventCallback([&] { ++runs; }, "Attack");
    ev->SetEventCallback([&] { runs += 10; }, "");  // clears and stores nothing
    // Had either function run, the count would be 2 or 11 instead of 1.
    ev->TriggerEvent();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ev->m_strStateName.empty());
}

TEST_F(AnimationHooks, StateBehavioursReportToTheSharedCallbacksAndTheBus) {
    std::vector<std::string> seen;
    MegaTorvo_StateMachineAction::m_pOnStateEnterAction = [&](engine::StateAnimator*, engine::AnimatorStateInfo i) {
        seen.push_back("enter " + i.name);
    };
    MegaTorvo_StateMachineAction::m_pOnStateExitAction = [&](engine::StateAnimator*, engine::AnimatorStateInfo i) {
        seen.push_back("exit " + i.name);
    };
    auto* obj = engine::SceneObject::create("fish");
    auto* animator = animated(obj);
    auto* bus = obj->add<Games_Logic::Main::Common::Util::AnimatorEventBus>();
    std::vector<int> repeats;
    bus->OnStateRepeat.add([&](engine::StateAnimator&, const engine::AnimatorStateInfo&, int, int32_t n) { repeats.push_back(n); });
    host.step(0.1);
    // A null here would mean that the controller data did not yield the behaviour, and the bus
    // would then have no source of repeats.
    ASSERT_NE(animator->getBehaviour<Games_Logic::Main::Common::Util::AnimatorStateHandler>(), nullptr);
    animator->play("Attack");
    // 1.1 s in a looping state of length 1 crosses the loop point once, so one repeat with number
    // 1 is expected below.
    host.stepFrames(11, 0.1);  // past one loop
    animator->play("Idle");
    host.step(0.1);
    // The step after play("Idle") brings the exit. No "enter Idle" follows because that state has
    // no behaviours.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Attack", "exit Attack"}));
    EXPECT_EQ(repeats, (std::vector<int>{1}));
}

}  // namespace

#include "Game_Logic/Utils/Y8_EffectFollow1.h"
#include "Game_Logic/Utils/Y8_TrackPointByScale.h"
#include "engine/core/Quaternion.h"

namespace {

class EffectFollow : public ::testing::Test {
protected:
    engine::EngineHost host;
};

// Compares each component with a small tolerance, since values that pass through quaternions are
// rounded.
void expectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(EffectFollow, CarrierLendsPoseButNotScaleAndMoveFollowsScaleToo) {
    for (bool move : {false, true}) {
        auto* target = engine::SceneObject::create("target");
        target->transform()->setPosition({10, 0, 0});
        auto* fx = engine::SceneObject::create("fx");
        fx->transform()->setPosition({12, 0, 0});
        auto* f = fx->add<Y8_EffectFollow1>();
        f->FollowTarget = engine::Ref<engine::Transform>(target->transform());
        f->bMove = move;
        // The first frame fixes the 2-unit offset on x while the target is still unturned and
        // unscaled. Moving the target before it would change the offset.
        host.step(0.1);
        EXPECT_EQ(bool(f->temp), !move);
        if (!move) {
            EXPECT_EQ(f->temp->name(), "fx_temp");
        }
        // The offset (2, 0, 0) turned by 90 degrees becomes (0, 0, -2), tripled (0, 0, -6), and
        // added to the new position gives (20, 0, -6) in both modes.
        target->transform()->setPosition({20, 0, 0});
        target->transform()->setRotation(engine::Quaternion::euler({0, 90, 0}));
        target->transform()->setLocalScale({3, 3, 3});
        host.step(0.1);
        // The 2-unit offset turned by 90 degrees about y, times 3 when parented.
        expectNear(fx->transform()->position(), {20, 0, -6});
        EXPECT_NEAR(fx->transform()->rotation().eulerAngles().y, 90, 1e-3);
        const float scale = fx->transform()->lossyScale().x;
        // With bMove the effect takes over the target's scale of 3. Through the carrier only its
        // offset is stretched and its own size stays 1.
        EXPECT_NEAR(scale, move ? 3 : 1, 1e-4) << move;
        engine::destroyNow(fx);
        engine::destroyNow(target);
    }
}

TEST_F(EffectFollow, KeepPosSamePutsTheEffectAtTheTargetOrigin) {
    auto* target = engine::SceneObject::create("target");
    target->transform()->setPosition({5, 1, 0});
    auto* fx = engine::SceneObject::create("fx");
    fx->transform()->setPosition({9, 9, 9});
    auto* f = fx->add<Y8_EffectFollow1>();
    f->FollowTarget = engine::Ref<engine::Transform>(target->transform());
    // Without this flag the effect would keep its starting offset of (4, 8, 9) from the target.
    f->bKeepPosSame = true;
    host.step(0.1);
    host.step(0.1);
    expectNear(fx->transform()->position(), {5, 1, 0});
}

TEST_F(EffectFollow, TrackPointStretchesToTheTargetAndAimsItsAxis) {
    auto* target = engine::SceneObject::create("target");
    target->transform()->setPosition({25, 0, 0});
    auto* beam = engine::SceneObject::create("beam");
    auto* t = beam->add<Y8_TrackPointByScale>();
    t->Target = engine::Ref<engine::Transform>(target->transform());
    host.step(0.1);
    // The z scale is a tenth of the distance: 25 units give 2.5, while x and y keep their 1.
    expectNear(beam->transform()->localScale(), {1, 1, 2.5f});
    expectNear(beam->transform()->rotation() * engine::Vector3{0, 0, 1}, {1, 0, 0});

    // Straight behind along the axis: the cross product is zero, no turn.
    beam->transform()->setRotation(engine::Quaternion::identity());
    target->transform()->setPosition({0, 0, -10});
    host.step(0.1);
    expectNear(beam->transform()->rotation() * engine::Vector3{0, 0, 1}, {0, 0, 1});
    // The distance is 10, so the scale is 1; the length does not depend on the direction.
    expectNear(beam->transform()->localScale(), {1, 1, 1});
}

}  // namespace
