/*
 * Exposes the animation players, their assets and their value types to scripts, pairing each C++
 * type with a script name and a set of members. registerAnimBindings is the entry point: it runs
 * the core and UI registrations and the asset kinds, then the six helpers under a run-once guard,
 * then attaches animation to the host. A script call lands in a small lambda or member pointer
 * that forwards to the C++ object, so playback rules belong in the players and not here. The
 * helpers keep no state of their own. Members marked reg::serialized are component settings; the
 * rest serve running scripts.
 */
#include "engine/anim/Bindings.h"

#include "engine/anim/AnimAssets.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Curve.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/anim/UiSkeletonGraphic.h"
#include "engine/lua/CoreBindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Bindings.h"

namespace engine {

namespace {

// Curves and gradients are values: a script changes its copy and assigns it back.
void registerCurves() {
    // CurveWrap is a different type from the WrapMode registered in registerAssets. A Curve's
    // preWrapMode and postWrapMode hold this one, while clips and ClipPlayer use WrapMode. Loop
    // and PingPong exist in both, so check which of the two a member takes before adding a value.
    reg::Enum<CurveWrap>("CurveWrapMode")
        .value("Clamp", CurveWrap::Clamp)
        .value("Loop", CurveWrap::Loop)
        .value("PingPong", CurveWrap::PingPong);
    reg::Class<CurveKey>("CurveKey")
        .ctor<>()
        .ctor<float, float>()
        .ctor<float, float, float, float>()
        .field("time", &CurveKey::time)
        .field("value", &CurveKey::value)
        .field("inTangent", &CurveKey::inTangent)
        .field("outTangent", &CurveKey::outTangent);
    // Constant takes its arguments in another order than the C++ function: a script's Constant(0,
    // 2, 5) becomes Curve::constant(5, 0, 2), a value of 5 from time 0 to 2. AddKey with two
    // numbers builds a key whose tangents are both zero, so a script that wants slopes passes a
    // CurveKey instead. keys and length have no setter; keys get in through the constructor or
    // AddKey.
    reg::Class<Curve>("Curve")
        .ctor<>()
        .ctor<std::vector<CurveKey>>()
        .staticMethod("Linear", [](float t0, float v0, float t1, float v1) { return Curve::linear(t0, v0, t1, v1); })
        .staticMethod("EaseInOut", [](float t0, float v0, float t1, float v1) { return Curve::easeInOut(t0, v0, t1, v1); })
        .staticMethod("Constant", [](float t0, float t1, float v) { return Curve::constant(v, t0, t1); })
        .method("Evaluate", [](const Curve& c, float t) { return c.evaluate(t); })
        .method("AddKey", [](Curve& c, float t, float v) { return c.addKey({t, v, 0, 0}); })
        .method("AddKey", [](Curve& c, CurveKey k) { return c.addKey(k); })
        .prop("keys", [](const Curve& c) { return c.keys(); })
        .prop("length", [](const Curve& c) { return static_cast<int>(c.length()); })
        .field("preWrapMode", &Curve::preWrap)
        .field("postWrapMode", &Curve::postWrap);
}

void registerAssets() {
    reg::Enum<WrapMode>("WrapMode")
        .value("Default", WrapMode::Default)
        .value("Once", WrapMode::Once)
        .value("Loop", WrapMode::Loop)
        .value("PingPong", WrapMode::PingPong)
        .value("ClampForever", WrapMode::ClampForever);
    // Every property here lacks a setter, so scripts can inspect a clip but not change it.
    // wrapMode is the clip's own setting and may read Default, in which case ClipPlayer::modeOf
    // goes on to the player's wrap mode. To override the mode for playback, a script sets wrapMode
    // on the ClipPlayer, which counts when neither the state nor the clip names one.
    reg::Class<AnimationClip>("AnimationClip")
        .prop("name", [](const AnimationClip& c) { return c.name(); })
        .prop("length", [](const AnimationClip& c) { return c.length(); })
        .prop("wrapMode", [](const AnimationClip& c) { return c.data()->wrap; })
        .prop("frameRate", [](const AnimationClip& c) { return c.data()->frameRate; });
    reg::Class<AnimatorController>("AnimatorController")
        .prop("name", [](const AnimatorController& c) { return c.name(); });
    // The script name is Timeline although the C++ type is TimelineAsset. duration is read through
    // data(), so the asset must have its data in place when a script asks.
    reg::Class<TimelineAsset>("Timeline")
        .prop("name", [](const TimelineAsset& t) { return t.name(); })
        .prop("duration", [](const TimelineAsset& t) { return t.data()->duration; });
    // defaultMix is the one writable asset property. The setter writes through data() and not into
    // the SkeletonData object itself, so the change reaches whatever else uses the same data, not
    // just the player the script had in mind.
    reg::Class<SkeletonData>("SkeletonData")
        .prop("name", [](const SkeletonData& s) { return s.name(); })
        .prop("defaultMix", [](const SkeletonData& s) { return s.data()->defaultMix; },
              [](SkeletonData& s, float m) { s.data()->defaultMix = m; });
}

void registerClipPlayer() {
    // Reading clips gives an empty array whatever the player holds; the setter is the useful half,
    // and it adds to the clips already there. The clip property is the default clip's own name, or
    // an empty string without one, and can differ from the name it was added under. GetTime,
    // GetSpeed, GetLength and GetNormalizedTime look the state up with state(), so an unknown name
    // quietly gives 0, while Play and CrossFade log an error. SetTime and SetSpeed ignore unknown
    // names. SetTime neither clamps nor starts the state, and SetSpeed with 0 pauses it.
    reg::Class<ClipPlayer>("ClipPlayer")
        .base<Component>()
        .prop("clips", [](const ClipPlayer&) { return ValueArray{}; },
              [](ClipPlayer& p, ValueArray clips) { p.setClips(clips); }, reg::serialized)
        .field("playAutomatically", &ClipPlayer::playAutomatically, reg::serialized)
        .field("wrapMode", &ClipPlayer::wrapMode, reg::serialized)
        .prop("clip", [](const ClipPlayer& p) { return p.clip() ? p.clip()->name : std::string(); })
        .prop("isPlaying", [](const ClipPlayer& p) { return p.isPlaying(); })
        .method("Play", [](ClipPlayer& p) { return p.play(); })
        .method("Play", [](ClipPlayer& p, std::string n) { return p.play(n); })
        .method("PlayQueued", [](ClipPlayer& p, std::string n) { return p.playQueued(n); })
        .method("CrossFade", [](ClipPlayer& p, std::string n) { return p.crossFade(n); })
        .method("CrossFade", [](ClipPlayer& p, std::string n, float f) { return p.crossFade(n, f); })
        .method("Stop", [](ClipPlayer& p) { p.stop(); })
        .method("Stop", [](ClipPlayer& p, std::string n) { p.stop(n); })
        .method("Rewind", [](ClipPlayer& p) { p.rewind(); })
        .method("IsPlaying", [](ClipPlayer& p, std::string n) { return p.isPlaying(n); })
        .method("GetClipCount", [](ClipPlayer& p) { return p.clipCount(); })
        .method("AddClip", [](ClipPlayer& p, AnimationClip* c, std::string n) { p.addClip(c, std::move(n)); })
        .method("Sample", [](ClipPlayer& p) { p.sample(); })
        .method("GetTime", [](ClipPlayer& p, std::string n) { auto* s = p.state(n); return s ? s->time : 0.0f; })
        .method("SetTime", [](ClipPlayer& p, std::string n, float t) { if (auto* s = p.state(n)) s->time = t; })
        .method("GetSpeed", [](ClipPlayer& p, std::string n) { auto* s = p.state(n); return s ? s->speed : 0.0f; })
        .method("SetSpeed", [](ClipPlayer& p, std::string n, float v) { if (auto* s = p.state(n)) s->speed = v; })
        .method("GetLength", [](ClipPlayer& p, std::string n) { auto* s = p.state(n); return s ? s->length() : 0.0f; })
        .method("GetNormalizedTime",
                [](ClipPlayer& p, std::string n) { auto* s = p.state(n); return s ? s->normalizedTime() : 0.0f; });
    // Class registration describes the script members; this separate call registers the type as a
    // component under its name. Keep the two names equal when renaming, as each of the component
    // types in this code does.
    registerComponentType<ClipPlayer>("ClipPlayer");
}

void registerAnimator() {
    // All fields are read-only because they describe what the animator is doing; a script changes
    // the state through StateAnimator's Play, CrossFade or parameters. IsName and IsTag take plain
    // strings, so scripts need not hash names themselves to compare them.
    reg::Class<AnimatorStateInfo>("AnimatorStateInfo")
        .field("shortNameHash", &AnimatorStateInfo::shortNameHash, reg::readOnly)
        .field("fullPathHash", &AnimatorStateInfo::fullPathHash, reg::readOnly)
        .field("tagHash", &AnimatorStateInfo::tagHash, reg::readOnly)
        .field("length", &AnimatorStateInfo::length, reg::readOnly)
        .field("normalizedTime", &AnimatorStateInfo::normalizedTime, reg::readOnly)
        .field("speed", &AnimatorStateInfo::speed, reg::readOnly)
        .field("speedMultiplier", &AnimatorStateInfo::speedMultiplier, reg::readOnly)
        .field("loop", &AnimatorStateInfo::loop, reg::readOnly)
        .method("IsName", [](AnimatorStateInfo& i, std::string n) { return i.isName(n); })
        .method("IsTag", [](AnimatorStateInfo& i, std::string t) { return i.isTag(t); });
    // Registered with no members and no base, so that the type has a script name; any behaviour
    // has to come from elsewhere.
    reg::Class<StateBehaviour>("StateBehaviour");
    reg::Enum<AnimatorUpdateMode>("AnimatorUpdateMode")
        .value("Normal", AnimatorUpdateMode::Normal)
        .value("UnscaledTime", AnimatorUpdateMode::UnscaledTime);
    // Parameter setters come in two forms, by name and by int32 hash, and the argument type picks
    // between them. StringToHash uses nameHash, which lets a script hash a name once and reuse the
    // number. GetBool, GetInteger and GetFloat take names only. Play and CrossFade are registered
    // once per argument count because a lambda does not carry over C++ default arguments:
    // Play("Run", 1) calls play(s, 1) and leaves the start time to the C++ default. Reading
    // controller gives null even after one was assigned; assigning goes through setController.
    reg::Class<StateAnimator>("StateAnimator")
        .base<Component>()
        .prop("controller", [](const StateAnimator&) -> AnimatorController* { return nullptr; },
              [](StateAnimator& a, AnimatorController* c) { a.setController(c); }, reg::serialized)
        .field("speed", &StateAnimator::speed, reg::serialized)
        .field("updateMode", &StateAnimator::updateMode, reg::serialized)
        .prop("layerCount", [](const StateAnimator& a) { return a.layerCount(); })
        .method("SetTrigger", [](StateAnimator& a, std::string n) { a.setTrigger(n); })
        .method("SetTrigger", [](StateAnimator& a, int32_t h) { a.setTrigger(h); })
        .method("ResetTrigger", [](StateAnimator& a, std::string n) { a.resetTrigger(n); })
        .method("ResetTrigger", [](StateAnimator& a, int32_t h) { a.resetTrigger(h); })
        .method("SetBool", [](StateAnimator& a, std::string n, bool v) { a.setBool(n, v); })
        .method("SetBool", [](StateAnimator& a, int32_t h, bool v) { a.setBool(h, v); })
        .method("GetBool", [](StateAnimator& a, std::string n) { return a.getBool(n); })
        .method("SetInteger", [](StateAnimator& a, std::string n, int v) { a.setInteger(n, v); })
        .method("SetInteger", [](StateAnimator& a, int32_t h, int v) { a.setInteger(h, v); })
        .method("GetInteger", [](StateAnimator& a, std::string n) { return a.getInteger(n); })
        .method("SetFloat", [](StateAnimator& a, std::string n, float v) { a.setFloat(n, v); })
        .method("SetFloat", [](StateAnimator& a, int32_t h, float v) { a.setFloat(h, v); })
        .method("GetFloat", [](StateAnimator& a, std::string n) { return a.getFloat(n); })
        .method("Play", [](StateAnimator& a, std::string s) { return a.play(s); })
        .method("Play", [](StateAnimator& a, std::string s, int layer) { return a.play(s, layer); })
        .method("Play", [](StateAnimator& a, std::string s, int layer, float t) { return a.play(s, layer, t); })
        .method("CrossFade", [](StateAnimator& a, std::string s, float d) { return a.crossFade(s, d); })
        .method("CrossFade", [](StateAnimator& a, std::string s, float d, int layer) { return a.crossFade(s, d, layer); })
        .method("CrossFade",
                [](StateAnimator& a, std::string s, float d, int layer, float t) { return a.crossFade(s, d, layer, t); })
        .method("GetCurrentAnimatorStateInfo", [](StateAnimator& a, int layer) { return a.currentStateInfo(layer); })
        .method("GetNextAnimatorStateInfo", [](StateAnimator& a, int layer) { return a.nextStateInfo(layer); })
        .method("IsInTransition", [](StateAnimator& a, int layer) { return a.isInTransition(layer); })
        .method("GetLayerName", [](StateAnimator& a, int layer) { return a.layerName(layer); })
        .method("GetLayerIndex", [](StateAnimator& a, std::string n) { return a.layerIndex(n); })
        .method("SetLayerWeight", [](StateAnimator& a, int layer, float w) { a.setLayerWeight(layer, w); })
        .method("GetLayerWeight", [](StateAnimator& a, int layer) { return a.layerWeight(layer); })
        .method("Rebind", [](StateAnimator& a) { a.rebind(); })
        .method("Update", [](StateAnimator& a, float dt) { a.update(dt); })
        .staticMethod("StringToHash", [](std::string n) { return nameHash(n); });
    registerComponentType<StateAnimator>("StateAnimator");
}

void registerTimeline() {
    reg::Enum<PlayState>("PlayState")
        .value("Stopped", PlayState::Stopped)
        .value("Paused", PlayState::Paused)
        .value("Playing", PlayState::Playing);
    // Reaches scripts as TimelinePlayer's extrapolationMode, which is bound to the C++ member
    // named extrapolation.
    reg::Enum<Extrapolation>("Extrapolation")
        .value("Hold", Extrapolation::Hold)
        .value("Loop", Extrapolation::Loop)
        .value("None", Extrapolation::None);
    reg::Enum<TimeUpdateMode>("TimeUpdateMode")
        .value("GameTime", TimeUpdateMode::GameTime)
        .value("UnscaledGameTime", TimeUpdateMode::UnscaledGameTime)
        .value("Manual", TimeUpdateMode::Manual);
    // timeline and trackBindings are for assigning: their getters give null and an empty array
    // whatever was set. time goes through setTime instead of a plain field write, so the player
    // can react to a jump, and it is a double where the clip times are floats. duration and state
    // have no setter; a script changes the state with Play, Pause, Resume and Stop. SetBinding
    // accepts any Object for a track, whereas SetReference accepts a SceneObject for a key.
    reg::Class<TimelinePlayer>("TimelinePlayer")
        .base<Component>()
        .prop("timeline", [](const TimelinePlayer&) -> TimelineAsset* { return nullptr; },
              [](TimelinePlayer& p, TimelineAsset* t) { p.setTimeline(t); }, reg::serialized)
        .field("playOnAwake", &TimelinePlayer::playOnAwake, reg::serialized)
        .field("extrapolationMode", &TimelinePlayer::extrapolation, reg::serialized)
        .field("timeUpdateMode", &TimelinePlayer::updateMode, reg::serialized)
        .prop("trackBindings", [](const TimelinePlayer&) { return ValueArray(); },
              [](TimelinePlayer& p, const ValueArray& pairs) { p.setTrackBindings(pairs); }, reg::serialized)
        .prop("time", &TimelinePlayer::time, [](TimelinePlayer& p, double t) { p.setTime(t); })
        .prop("duration", &TimelinePlayer::duration)
        .prop("state", &TimelinePlayer::state)
        .method("Play", [](TimelinePlayer& p) { p.play(); })
        .method("Pause", [](TimelinePlayer& p) { p.pause(); })
        .method("Resume", [](TimelinePlayer& p) { p.resume(); })
        .method("Stop", [](TimelinePlayer& p) { p.stop(); })
        .method("Evaluate", [](TimelinePlayer& p) { p.evaluate(); })
        .method("RebuildGraph", [](TimelinePlayer& p) { p.rebuildGraph(); })
        .method("GetRootSpeed", [](TimelinePlayer& p) { return p.rootSpeed(); })
        .method("SetRootSpeed", [](TimelinePlayer& p, float s) { p.setRootSpeed(s); })
        .method("SetBinding", [](TimelinePlayer& p, std::string track, Object* o) { p.setBinding(track, o); })
        .method("SetReference", [](TimelinePlayer& p, std::string key, SceneObject* o) { p.setReference(key, o); })
        .event("played", &TimelinePlayer::played)
        .event("paused", &TimelinePlayer::paused)
        .event("stopped", &TimelinePlayer::stopped)
        .event("notified", &TimelinePlayer::notified);
    registerComponentType<TimelinePlayer>("TimelinePlayer");
}

void registerSkeleton() {
    // A script may tune how an entry plays, through loop, trackTime, timeScale and mixDuration.
    // What it plays and where it sits, meaning animation, track, delay and duration, is read-only;
    // to change those, call SetAnimation or AddAnimation again.
    reg::Class<SkeletonEntry>("SkeletonEntry")
        .field("animation", &SkeletonEntry::animation, reg::readOnly)
        .field("loop", &SkeletonEntry::loop)
        .field("delay", &SkeletonEntry::delay, reg::readOnly)
        .field("duration", &SkeletonEntry::duration, reg::readOnly)
        .field("trackTime", &SkeletonEntry::trackTime)
        .field("timeScale", &SkeletonEntry::timeScale)
        .field("mixDuration", &SkeletonEntry::mixDuration)
        .field("track", &SkeletonEntry::track, reg::readOnly);
    // skin reads the field directly but writes through setSkin, so assigning from a script does
    // the same work as the C++ call; binding it as a plain field would skip that. It is also not
    // marked serialized, unlike timeScale, freeze and color. color is the C++ member tint.
    // skeletonData reads as null and is set through setSkeletonData.
    reg::Class<SkeletonPlayer>("SkeletonPlayer")
        .base<Component>()
        .prop("skeletonData", [](const SkeletonPlayer&) -> SkeletonData* { return nullptr; },
              [](SkeletonPlayer& p, SkeletonData* d) { p.setSkeletonData(d); }, reg::serialized)
        .field("timeScale", &SkeletonPlayer::timeScale, reg::serialized)
        .field("freeze", &SkeletonPlayer::freeze, reg::serialized)
        .field("color", &SkeletonPlayer::tint, reg::serialized)
        .prop("skin", [](const SkeletonPlayer& p) { return p.skin; },
              [](SkeletonPlayer& p, std::string s) { p.setSkin(s); })
        .method("SetAnimation",
                [](SkeletonPlayer& p, int track, std::string n, bool loop) { return p.setAnimation(track, n, loop); })
        .method("AddAnimation", [](SkeletonPlayer& p, int track, std::string n, bool loop, float delay) {
            return p.addAnimation(track, n, loop, delay);
        })
        .method("SetEmptyAnimation", [](SkeletonPlayer& p, int track, float mix) { return p.setEmptyAnimation(track, mix); })
        .method("AddEmptyAnimation",
                [](SkeletonPlayer& p, int track, float mix, float delay) { return p.addEmptyAnimation(track, mix, delay); })
        .method("ClearTrack", [](SkeletonPlayer& p, int track) { p.clearTrack(track); })
        .method("ClearTracks", [](SkeletonPlayer& p) { p.clearTracks(); })
        .method("GetCurrent", [](SkeletonPlayer& p, int track) { return p.current(track); })
        .method("SetToSetupPose", [](SkeletonPlayer& p) { p.setToSetupPose(); })
        .method("GetBonePosition", [](SkeletonPlayer& p, std::string b) { return p.bonePosition(b); })
        .method("SetBonePosition", [](SkeletonPlayer& p, std::string b, Vector2 v) { p.setBonePosition(b, v); })
        .method("RebuildNow", [](SkeletonPlayer& p) { p.rebuildNow(); })
        .event("started", &SkeletonPlayer::started)
        .event("completed", &SkeletonPlayer::completed)
        .event("ended", &SkeletonPlayer::ended)
        .event("eventFired", &SkeletonPlayer::eventFired);
    registerComponentType<SkeletonPlayer>("SkeletonPlayer");
    // Adds no members of its own: scripts reach the animation methods and events through the
    // SkeletonPlayer base. It still needs its own component registration below, since the base's
    // entry covers only the name SkeletonPlayer.
    reg::Class<UiSkeletonPlayer>("UiSkeletonPlayer").base<SkeletonPlayer>();
    registerComponentType<UiSkeletonPlayer>("UiSkeletonPlayer");
    // IsValid is a property despite its method-like name, so scripts read it without calling it.
    // UpdateMesh is a real method and needs the call.
    reg::Class<UiSkeletonGraphic>("UiSkeletonGraphic")
        .base<ClippableGraphic>()
        .prop("IsValid", [](const UiSkeletonGraphic& g) { return g.isValid(); })
        .method("UpdateMesh", [](UiSkeletonGraphic& g) { g.updateMesh(); });
    registerComponentType<UiSkeletonGraphic>("UiSkeletonGraphic");
}

}  // namespace

// May be called more than once. Only the helper block is guarded here, so each function called
// outside it has to cope with being repeated.
void registerAnimBindings() {
    // The core and UI registrations come ahead of the helpers, whose classes name Component and
    // ClippableGraphic as bases.
    registerCoreBindings();
    registerUiBindings();
    registerAnimAssetKinds();
    // The key identifies this block to runOnce, so another module must not reuse it. A new helper
    // belongs inside the block; outside it, its classes would be registered again on each call.
    reg::runOnce("engine.anim", [] {
        registerCurves();
        registerAssets();
        registerClipPlayer();
        registerAnimator();
        registerTimeline();
        registerSkeleton();
    });
    // Outside the guard, so it runs on each call, including those where the registrations are
    // skipped.
    anim::attachToHost();
}

}  // namespace engine
