/*
 * Checks that animation components built from a JSON template receive the assets, settings and
 * track bindings the template describes. Each test installs a resolver that maps asset paths to
 * objects made in memory, parses template text, instantiates it and inspects the resulting
 * components. The first test then steps frames to see playback advance, while the second observes
 * bindings through a custom track mixer. The resolver is shared state outside the tests, so it has
 * to be set before instantiation and is reset to null afterwards.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

std::shared_ptr<ClipData> clipData(std::string name, float length) {
    auto c = std::make_shared<ClipData>();
    c->name = std::move(name);
    c->length = length;
    c->wrap = WrapMode::Loop;
    return c;
}

TEST(AnimTemplates, PlayersTakeTheirAssetsFromTemplates) {
    registerAnimBindings();
    EngineHost host;
    auto swim = std::make_shared<AnimationClip>(clipData("swim0", 1));
    auto dead = std::make_shared<AnimationClip>(clipData("dead0", 0.5f));
    auto ctlData = std::make_shared<ControllerData>();
    std::string error;
    ASSERT_TRUE(parseController(parseJson(R"({"layers": [{"states": [{"name": "Swim", "length": 1, "loop": true}]}]})").value(),
                                *ctlData, nullptr, error));
    auto ctl = std::make_shared<AnimatorController>(ctlData);
    auto tlData = std::make_shared<TimelineData>();
    // Longer than the 0.3 s stepped below, so the director is still playing when its state is
    // checked.
    tlData->duration = 2;
    auto tl = std::make_shared<TimelineAsset>(tlData);
    auto skelData = std::make_shared<SkeletonModel>();
    skelData->animations.push_back({"idle", 1, {}});
    auto skel = std::make_shared<SkeletonData>(skelData);
    // The lambda holds the local assets by reference, so it may only be called while they are in
    // scope. An unknown path yields null.
    setTemplateAssetResolver([&](std::string_view path) -> AssetPtr {
        if (path == "fish@swim0") return swim;
        if (path == "fish@dead0") return dead;
        if (path == "fish@ctl") return ctl;
        if (path == "fish@show") return tl;
        if (path == "fish@skel") return skel;
        return nullptr;
    });
    const std::string text = R"({"format": "template/1", "root": {"name": "fish_1001", "components": [
        {"type": "ClipPlayer", "clips": [{"asset": "fish@swim0"}, {"asset": "fish@dead0"}], "playAutomatically": true},
        {"type": "StateAnimator", "controller": {"asset": "fish@ctl"}, "speed": 2},
        {"type": "TimelinePlayer", "timeline": {"asset": "fish@show"}, "playOnAwake": true},
        {"type": "SkeletonPlayer", "skeletonData": {"asset": "fish@skel"}, "timeScale": 0.5}]}})";
    // The parser takes bytes, and the span only views the string, so text must stay alive during
    // the call.
    auto t = Template::parse("fish_1001", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
    ASSERT_TRUE(t) << error;
    SceneObject* fish = instantiateTemplate(*t);
    setTemplateAssetResolver(nullptr);
    ASSERT_TRUE(fish);
    auto* clips = fish->get<ClipPlayer>();
    ASSERT_TRUE(clips);
    // The names come from the clip data and not from the asset paths, and they keep the order of
    // the template's list.
    EXPECT_EQ(clips->clipNames(), (std::vector<std::string>{"swim0", "dead0"}));
    auto* animator = fish->get<StateAnimator>();
    ASSERT_TRUE(animator && animator->controller());
    auto* director = fish->get<TimelinePlayer>();
    ASSERT_TRUE(director && director->timeline());
    auto* spine = fish->get<SkeletonPlayer>();
    ASSERT_TRUE(spine && spine->skeletonData());
    EXPECT_FLOAT_EQ(spine->timeScale, 0.5f);
    host.stepFrames(3, 0.1);
    EXPECT_TRUE(clips->isPlaying("swim0"));  // the default clip, played automatically
    // Three steps of 0.1 s at speed 2 over a state of length 1 give 0.3 * 2 / 1 = 0.6, which shows
    // that the template's speed was applied.
    EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.6f, 1e-4);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_NEAR(director->time(), 0.3, 1e-5);
}

// A track of the director's timeline is bound to the object its template
// names; a binding set at run time goes before it, and one naming no track
// of the timeline is an error of the template, logged.
TEST(AnimTemplates, DirectorsBindTheirTracksToTheObjectsTheirTemplateNames) {
    registerAnimBindings();
    EngineHost host;
    // Reports the object its track is bound to. The player owns the mixer the factory makes, so
    // the result goes out through a pointer to the test's own variable.
    struct Probe : TrackMixer {
        Object** seen;
        explicit Probe(Object** s) : seen(s) {}
        void processFrame(const FrameInfo&, Object* bound, const std::vector<ClipInput>&) override { *seen = bound; }
    };
    Object* seen = nullptr;
    registerTrackType("ProbeTrack", [&](TimelinePlayer&, SceneObject*, int) { return std::make_unique<Probe>(&seen); },
                      {});
    auto tlData = std::make_shared<TimelineData>();
    std::string error;
    // The clip starts at 0, so it is already active when play() is called. The checks below step
    // no frames and rely on play() itself processing one.
    ASSERT_TRUE(parseTimeline(
        parseJson(R"({"duration": 1, "tracks": [{"name": "probe", "type": "ProbeTrack", "clips": [{"start": 0, "duration": 1}]}]})")
            .value(),
        *tlData, nullptr, error))
        << error;
    auto tl = std::make_shared<TimelineAsset>(tlData);
    setTemplateAssetResolver([&](std::string_view path) -> AssetPtr { return path == "fx@show" ? tl : nullptr; });
    // Builds an fx object with a glow child, splicing the given JSON array in as the track
    // bindings. Playback on awake is off so that a test can change a binding before calling
    // play().
    const auto build = [&](const std::string& bindings) {
        const std::string text = R"({"format": "template/1", "root": {"name": "fx", "components": [
            {"type": "TimelinePlayer", "timeline": {"asset": "fx@show"}, "playOnAwake": false,
             "trackBindings": )" + bindings + R"(}],
            "children": [{"name": "glow", "components": [{"type": "ClipPlayer"}]}]}})";
        auto t = Template::parse("fx", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
        // ASSERT_TRUE returns without a value and cannot be used in a lambda that returns a
        // pointer, hence the expectation plus a null result that callers check.
        EXPECT_TRUE(t) << error;
        return t ? instantiateTemplate(*t) : nullptr;
    };
    // With a component named, the track is bound to that component of glow; the check compares
    // against the ClipPlayer, not the scene object.
    SceneObject* fx = build(R"([["probe", {"ref": "glow", "component": "ClipPlayer"}]])");
    ASSERT_TRUE(fx);
    auto* glow = fx->transform()->find("glow")->sceneObject();
    fx->get<TimelinePlayer>()->play();
    EXPECT_EQ(seen, glow->get<ClipPlayer>());

    SceneObject* other = build(R"([["probe", {"ref": "glow"}]])");
    ASSERT_TRUE(other);
    // fx comes from the first build and is not this template's glow, so seeing it proves that the
    // run-time binding won.
    other->get<TimelinePlayer>()->setBinding("probe", fx);
    other->get<TimelinePlayer>()->play();
    EXPECT_EQ(seen, fx);

    // Capture has to begin before the build so that errors logged while instantiating are counted
    // too.
    log::LogCapture logs;
    // Two bad entries: the first names a track the timeline lacks, the second has no object. Each
    // logs one error, and the object is still created.
    SceneObject* wrong = build(R"([["no such track", {"ref": "glow"}], ["probe"]])");
    ASSERT_TRUE(wrong);
    // Starting from a non-null value, the null seen afterwards shows that the mixer ran with
    // nothing bound, rather than not running at all.
    seen = fx;
    wrong->get<TimelinePlayer>()->play();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(logs.count(log::Level::Error, "a track binding is a pair [track name, object]"), 1u);
    EXPECT_EQ(logs.count(log::Level::Error, "no track named 'no such track' to bind"), 1u);
    setTemplateAssetResolver(nullptr);
}

}  // namespace
