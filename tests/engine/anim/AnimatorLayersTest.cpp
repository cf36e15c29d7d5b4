/*
 * Checks how StateAnimator blends layers, cross-fades and interrupted transitions, and how
 * ClipPlayer settles which of several layered clips drives a field, by reading plain numbers off a
 * component. The clips write the fields of a LevelProbe; a test loads a JSON controller or plays
 * clips by name, steps the host by fixed times and compares the fields with blends worked out by
 * hand. Animator and clip player sit on the same scene object and drive the same probe, so the
 * clip player tests disable the animator before the first step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

using namespace engine;

namespace {

// The field the clips drive.
class LevelProbe : public Component {
public:
    float level = 0;
    // The rest value is 1 rather than 0, so a blend that starts at rest differs from one that
    // starts at zero: halfway to 9 is 5 from here, but 4.5 from 0.
    float other = 1;
    int32_t count = 0;
};

// The curve is bound by registered names, so "AnimLayerProbe" and the field name must match the
// registration in SetUp, not the C++ names. The flag sends the curve to "other" instead of
// "level".
std::shared_ptr<ClipData> curveClip(std::string name, float length, Curve level, bool other = false) {
    auto c = std::make_shared<ClipData>();
    c->name = std::move(name);
    c->length = length;
    c->curves.push_back({"", "AnimLayerProbe", other ? "other" : "level", std::move(level)});
    return c;
}

class AnimatorLayers : public ::testing::Test {
protected:
    void SetUp() override {
        registerAnimBindings();
        // SetUp runs again for each test, so the class registration sits behind a named
        // once-guard. The other fixtures guard theirs with different names.
        reg::runOnce("test.anim.layers", [] {
            reg::Class<LevelProbe>("AnimLayerProbe")
                .base<Component>()
                .field("level", &LevelProbe::level, reg::serialized)
                .field("other", &LevelProbe::other, reg::serialized)
                .field("count", &LevelProbe::count, reg::serialized);
        });
        // Flat curves make the result independent of the play position, so a level of 6 can only
        // mean an even mix of 2 and 10. The ramp in "bump" starts at 1, not 0, which lets the
        // additive cases show that the clip's first value is subtracted.
        clips["low"] = curveClip("low", 1, Curve::constant(2));
        clips["high"] = curveClip("high", 1, Curve::constant(10));
        clips["far"] = curveClip("far", 1, Curve::constant(9), true);
        clips["bump"] = curveClip("bump", 0.5f, Curve::linear(0, 1, 0.5f, 5));
        obj = SceneObject::create("fish");
        probe = obj->add<LevelProbe>();
        animator = obj->add<StateAnimator>();
    }
    // Builds a fresh ControllerData on each call and gives it to the same animator, so a table of
    // cases can run inside one test. A failed ASSERT leaves only this helper; the calling test
    // carries on.
    void load(const std::string& json) {
        auto parsed = parseJson(json);
        ASSERT_TRUE(parsed.ok());
        auto c = std::make_shared<ControllerData>();
        std::string error;
        ASSERT_TRUE(parseController(parsed.value(), *c,
                                    [this](std::string_view n) { return clips.count(std::string(n)) ? clips[std::string(n)] : nullptr; },
                                    error))
            << error;
        animator->setController(c);
    }
    // Turns a state back into its name by trying a fixed list, so a new state name used in a
    // comparison has to be added there or it reads as "?". A zero hash, meaning no state, reads as
    // "-".
    std::string name(const AnimatorStateInfo& i) const {
        for (const char* n : {"A", "B", "C", "Low", "High"})
            if (i.isName(n)) return n;
        return i.shortNameHash == 0 ? "-" : "?";
    }

    EngineHost host;
    std::map<std::string, std::shared_ptr<ClipData>> clips;
    SceneObject* obj = nullptr;
    LevelProbe* probe = nullptr;
    StateAnimator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorLayers, LayersBlendByWeightOverOrOnTopOfTheBase) {
    struct Case {
        const char* blending;
        const char* state;
        float weight;
        float level;
    };
    // Override moves from the base value towards the layer's value by the weight: 2 + 0.5 x (10 -
    // 2) = 6. Additive adds the weighted change since the start of the clip instead.
    const Case cases[] = {
        {"Override", "High", 0, 2},  {"Override", "High", 0.5f, 6}, {"Override", "High", 1, 10},
        {"Additive", "Bump", 0.5f, 4},  // 2 + 0.5 x (5 - 1)
        {"Additive", "Bump", 1, 6},
    };
    for (const Case& c : cases) {
        load(std::string(R"({"layers": [
            {"states": [{"name": "Low", "clip": "low", "loop": true}]},
            {"name": "Top", "blending": ")") + c.blending + R"(", "weight": 1,
             "states": [{"name": "High", "clip": "high", "loop": true}, {"name": "Bump", "clip": "bump"}],
             "defaultState": ")" + c.state + R"("}]})");
        // Comes after load, because the controller brings its own weight of 1 for this layer.
        animator->setLayerWeight(1, c.weight);
        // The 0.6 s run past the 0.5 s of "bump", which does not loop and so holds its last value
        // of 5.
        host.stepFrames(6, 0.1);
        EXPECT_NEAR(probe->level, c.level, 1e-4) << c.blending << " " << c.weight;
    }
    EXPECT_FLOAT_EQ(animator->layerWeight(0), 1);
    animator->setLayerWeight(0, 0.25f);  // the base layer always weighs 1
    EXPECT_FLOAT_EQ(animator->layerWeight(0), 1);
}

TEST_F(AnimatorLayers, AFieldOnlyAnUpperLayerDrivesBlendsFromItsRestValue) {
    load(R"({"layers": [
        {"states": [{"name": "Low", "clip": "low", "loop": true}]},
        {"weight": 0.5, "states": [{"name": "Far", "clip": "far", "loop": true}]}]})");
    // Several frames are needed to catch a blend that feeds on its own result. Starting from the
    // previous frame's 5 instead of the rest value 1, the second frame would give 5 + 0.5 x (9 -
    // 5) = 7.
    for (int i = 0; i < 5; ++i) {
        host.step(0.1);
        EXPECT_NEAR(probe->other, 5, 1e-4) << i;  // halfway from 1 to 9, every frame alike
    }
}

TEST_F(AnimatorLayers, ACrossFadeBlendsTheTwoStates) {
    load(R"({"layers": [{"states": [{"name": "Low", "clip": "low", "loop": true},
                                    {"name": "High", "clip": "high", "loop": true}]}]})");
    host.step(0.1);
    EXPECT_NEAR(probe->level, 2, 1e-4);
    animator->crossFade("High", 1.0f);
    // Half of the 1 s fade has passed, so the level is 2 + 0.5 x (10 - 2) = 6.
    host.stepFrames(5, 0.1);
    EXPECT_NEAR(probe->level, 6, 1e-3);
    // One frame more than the fade needs, so rounding in the summed steps cannot leave a trace of
    // the old state.
    host.stepFrames(6, 0.1);
    EXPECT_NEAR(probe->level, 10, 1e-4);
}

TEST_F(AnimatorLayers, AnInterruptedTransitionLeavesTheSourcesStates) {
    struct Case {
        const char* interruption;
        const char* current;
        const char* next;
    };
    // Both A and B have a transition to C on the same trigger, so the row decides whose is taken.
    // A fade out of A keeps A current, one out of B makes B current, and "None" leaves the running
    // fade from A to B alone. In the two combined settings both could fire, so the one named first
    // wins.
    const Case cases[] = {
        {"None", "A", "B"},
        {"Current", "A", "C"},
        {"Next", "B", "C"},
        {"CurrentThenNext", "A", "C"},
        {"NextThenCurrent", "B", "C"},
        {"Source", "A", "C"},
        {"Destination", "B", "C"},
    };
    for (const Case& c : cases) {
        load(std::string(R"({"parameters": [{"name": "go", "type": "Trigger"}, {"name": "toC", "type": "Trigger"}],
            "layers": [{"states": [{"name": "A", "loop": true}, {"name": "B", "loop": true}, {"name": "C", "loop": true}],
              "transitions": [
                {"from": "A", "to": "B", "duration": 1, "interruption": ")") + c.interruption + R"(",
                 "conditions": [{"parameter": "go"}]},
                {"from": "A", "to": "C", "duration": 0.5, "conditions": [{"parameter": "toC"}]},
                {"from": "B", "to": "C", "duration": 0.5, "conditions": [{"parameter": "toC"}]}]}]})");
        // One frame in A before the trigger, so the fade to B starts from a state that is already
        // running.
        host.step(0.1);
        animator->setTrigger("go");
        host.step(0.1);
        ASSERT_TRUE(animator->isInTransition());
        EXPECT_EQ(name(animator->currentStateInfo()), "A") << c.interruption;
        EXPECT_EQ(name(animator->nextStateInfo()), "B") << c.interruption;
        animator->setTrigger("toC");
        host.step(0.1);
        EXPECT_EQ(name(animator->currentStateInfo()), c.current) << c.interruption;
        EXPECT_EQ(name(animator->nextStateInfo()), c.next) << c.interruption;
        if (std::string(c.next) == "C") {
            // The interrupting fade runs its own 0.5 s, then C is the current state.
            host.stepFrames(5, 0.1);
            EXPECT_EQ(name(animator->currentStateInfo()), "C") << c.interruption;
            EXPECT_FALSE(animator->isInTransition()) << c.interruption;
        }
    }
}

TEST_F(AnimatorLayers, BadLayerAndTransitionSettingsFailTheController) {
    // Each controller has one bad setting, paired with a word that the error text must contain. No
    // state names a clip, so the parser gets by without a resolver.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"layers": [{"states": [{"name": "A"}]}, {"weight": 2, "states": [{"name": "A"}]}]})", "weight"},
        {R"({"layers": [{"blending": "Multiply", "states": [{"name": "A"}]}]})", "blending"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}],
             "transitions": [{"from": "A", "to": "B", "exitTime": 1, "interruption": "Both"}]}]})", "interruption"},
    };
    for (const auto& [json, part] : bad) {
        auto parsed = parseJson(json);
        ASSERT_TRUE(parsed.ok());
        ControllerData c;
        std::string error;
        EXPECT_FALSE(parseController(parsed.value(), c, nullptr, error)) << json;
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST_F(AnimatorLayers, ScriptsSetLayerWeights) {
    load(R"({"layers": [{"states": [{"name": "Low", "clip": "low"}]}, {"weight": 0.5, "states": [{"name": "High", "clip": "high"}]}]})");
    auto lua = lua::LuaHost::create();
    lua->init(false);
    lua->setGlobal("a", Value(animator));
    // The names are assigned without "local", which makes them globals that C++ can read back
    // below. 0.5 and 0.25 are exact in binary, so the float weights survive the trip through Lua's
    // doubles unchanged.
    ASSERT_TRUE(lua->doString("before = a:GetLayerWeight(1); a:SetLayerWeight(1, 0.25); after = a:GetLayerWeight(1)"));
    EXPECT_DOUBLE_EQ(lua->global("before").asDouble(), 0.5);
    EXPECT_DOUBLE_EQ(lua->global("after").asDouble(), 0.25);
    lua->close();
}

// ---------------------------------------------------------------- clip player layers

TEST_F(AnimatorLayers, AClipsLayerDecidesWhichOfTwoPlayingClipsDrivesTheField) {
    animator->setEnabled(false);  // only the clip player drives the field here
    auto* legacy = obj->add<ClipPlayer>();
    legacy->playAutomatically = false;
    legacy->addClip(clips["low"]);
    legacy->addClip(clips["high"]);
    struct Case {
        int lowLayer, highLayer;
        const char* playedFirst;
        float level;
        bool bothPlay;
    };
    const Case cases[] = {
        {0, 0, "low", 10, false},  // one layer: the second play stops the first
        {0, 0, "high", 2, false},
        {0, 1, "low", 10, true},   // the higher layer wins whichever came last
        {0, 1, "high", 10, true},
        {1, 0, "low", 2, true},
        {1, 0, "high", 2, true},
    };
    for (const Case& c : cases) {
        // Ends what the previous row left playing before the layers change, so each row starts
        // from silence.
        legacy->stop();
        legacy->state("low")->layer = c.lowLayer;
        legacy->state("high")->layer = c.highLayer;
        const std::string first = c.playedFirst, second = first == "low" ? "high" : "low";
        ASSERT_TRUE(legacy->play(first));
        ASSERT_TRUE(legacy->play(second));
        host.step(0.1);
        EXPECT_NEAR(probe->level, c.level, 1e-4) << c.lowLayer << c.highLayer << first;
        // Both clips last 1 s and only 0.1 s has passed, so a first clip that no longer plays was
        // stopped by the second play and did not run out.
        EXPECT_EQ(legacy->isPlaying(first), c.bothPlay) << c.lowLayer << c.highLayer << first;
        EXPECT_TRUE(legacy->isPlaying(second));
    }
}

TEST_F(AnimatorLayers, AHigherClipLayerBlendsByItsWeightAndHandsBackWhenItEnds) {
    animator->setEnabled(false);
    auto* legacy = obj->add<ClipPlayer>();
    legacy->playAutomatically = false;
    legacy->addClip(clips["low"]);
    legacy->addClip(clips["high"]);
    // The lower clip has to outlast the 1 s upper clip, or nothing would be left to hand back to.
    legacy->state("low")->wrapMode = WrapMode::Loop;
    legacy->state("high")->layer = 1;
    legacy->play("low");
    legacy->play("high");
    legacy->state("high")->weight = 0.5f;
    host.step(0.1);
    EXPECT_NEAR(probe->level, 6, 1e-4);  // halfway from the lower layer's 2 to 10
    // The field already holds 6 here. Blending from that instead of the lower layer's 2 would give
    // 6 + 0.5 x (10 - 6) = 8.
    legacy->sample();
    EXPECT_NEAR(probe->level, 6, 1e-4);  // sampling by hand blends alike
    host.stepFrames(12, 0.1);            // the once-only upper clip has ended
    EXPECT_FALSE(legacy->isPlaying("high"));
    EXPECT_NEAR(probe->level, 2, 1e-4);
}

// A counter the clip counts up: between its keys the integer field shows the
// nearest whole number, and nothing is refused on the way.
TEST_F(AnimatorLayers, AClipDrivesAnIntegerFieldByTheNearestWholeNumber) {
    animator->setEnabled(false);
    auto clip = std::make_shared<ClipData>();
    clip->name = "count";
    clip->length = 1;
    clip->curves.push_back({"", "AnimLayerProbe", "count", Curve::linear(0, 0, 1, 10)});
    auto* legacy = obj->add<ClipPlayer>();
    legacy->playAutomatically = false;
    legacy->addClip(clip);
    ASSERT_TRUE(legacy->play("count"));
    // The steps add up: 0.26, 0.48 and 0.78 s put the curve at 2.6, 4.8 and 7.8. Cutting off the
    // fraction would give 2, 4 and 7, so the rows tell rounding from truncation.
    const struct {
        double step;
        int32_t count;
    } cases[] = {{0.26, 3}, {0.22, 5}, {0.3, 8}};
    for (const auto& c : cases) {
        host.step(c.step);
        EXPECT_EQ(probe->count, c.count) << c.step;
    }
}
