/*
 * Exposes the tween classes and their enums to Lua through the reflection binder. Settings shared
 * by the tween classes live in one template, registerChain, which is run once per class so a
 * chained call keeps the type it started with; the controls, queries and class-specific calls are
 * added on top. Handlers are thin lambdas that forward to the C++ object and, when chainable, hand
 * back a shared pointer to it. registerTweenBindings is the entry point: it registers the core and
 * UI types first, then runs the tween registration once, and finally attaches the tween engine to
 * its host.
 */
#include "engine/tween/Bindings.h"
#include "engine/tween/BindingParts.h"

#include "engine/lua/CoreBindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Bindings.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using lua::Callback;

// Enum values must be known to scripts under the names used here, because the chain methods take
// Ease, LoopType, PathType and the others as typed arguments.
void registerEnums() {
    auto e = reg::Enum<Ease>("Ease");
    // The script names come from easeName, so its table and the enum order decide what Lua sees: i
    // = 6 registers "OutQuad" for Ease::OutQuad. The loop starts at 0, so Unset is offered as
    // well.
    for (int i = 0; i < kEaseCount; ++i) e.value(easeName(static_cast<Ease>(i)), static_cast<Ease>(i));
    reg::Enum<LoopType>("LoopType")
        .value("Restart", LoopType::Restart)
        .value("Yoyo", LoopType::Yoyo)
        .value("Incremental", LoopType::Incremental);
    reg::Enum<RotateMode>("RotateMode").value("Fast", RotateMode::Fast).value("Beyond360", RotateMode::Beyond360);
    reg::Enum<PathType>("PathType").value("Linear", PathType::Linear).value("CatmullRom", PathType::CatmullRom);
    reg::Enum<PathOrient>("PathOrient")
        .value("None", PathOrient::None)
        .value("ToPath", PathOrient::ToPath)
        .value("ToPath2D", PathOrient::ToPath2D);
}

// Chainable settings return the tween as its own class, so a sequence's
// SetLoops(...) result still has Append; registered on every tween class.
template <class T>
void registerChain(reg::Class<T>& c) {
    // Returns the owner's shared pointer rather than a new one, so Lua and the engine share one
    // reference count. The tween must already be held by a shared_ptr, or shared_from_this throws.
    // The cast is unchecked and relies on the binder calling a handler only with an object of the
    // class it was registered for.
    auto me = [](T& t) { return std::static_pointer_cast<T>(t.shared_from_this()); };
    // Overloads of one name are told apart by argument count or type, and the short forms fill in
    // the missing value. SetLoops(n) reads Tweens::defaultLoopType when it is called, so a later
    // change of that default does not alter tweens already set up this way. The lambdas capture
    // the helper by value because they outlive this function.
    c.method("SetEase", [me](T& t, Ease e) { t.setEase(e); return me(t); })
        .method("SetEase", [me](T& t, Callback<float(float)> f) {
            // The script function is copied into the ease function, which keeps it referenced for
            // as long as the ease is stored. The wrapper also turns the Callback into the
            // std::function type that setEase takes.
            t.setEase(EaseFunction([f](float x) { return f(x); }));
            return me(t);
        })
        .method("SetDelay", [me](T& t, float s) { t.setDelay(s); return me(t); })
        .method("SetLoops", [me](T& t, int n) { t.setLoops(n, Tweens::defaultLoopType); return me(t); })
        .method("SetLoops", [me](T& t, int n, LoopType l) { t.setLoops(n, l); return me(t); })
        .method("SetAutoKill", [me](T& t) { t.setAutoKill(true); return me(t); })
        .method("SetAutoKill", [me](T& t, bool on) { t.setAutoKill(on); return me(t); })
        .method("SetRelative", [me](T& t) { t.setRelative(true); return me(t); })
        .method("SetRelative", [me](T& t, bool on) { t.setRelative(on); return me(t); })
        .method("SetUpdate", [me](T& t, bool ignoreTimeScale) { t.setIgnoreTimeScale(ignoreTimeScale); return me(t); })
        .method("SetId", [me](T& t, std::string id) { t.setId(std::move(id)); return me(t); })
        .method("SetTarget", [me](T& t, Object* o) { t.setTarget(o); return me(t); })
        .method("SetRecyclable", [me](T& t, bool on) { t.setRecyclable(on); return me(t); })
        .method("SetAs", [me](T& t, TweenParams p) {
            // The bundle arrives by value, so later edits to the script's TweenParams do not reach
            // this parameter.
            t.setAs(p);
            return me(t);
        })
        .method("SetAs", [me](T& t, Tween* other) {
            // A nil source leaves the settings as they are, and the tween is still returned so the
            // chain goes on.
            if (other) t.setAs(*other);
            return me(t);
        })
        .method("From", [me](T& t) { t.from(false); return me(t); })
        .method("From", [me](T& t, bool relative) { t.from(relative); return me(t); })
        .method("OnStart", [me](T& t, TweenCallback cb) { t.onStart(std::move(cb)); return me(t); })
        .method("OnPlay", [me](T& t, TweenCallback cb) { t.onPlay(std::move(cb)); return me(t); })
        .method("OnUpdate", [me](T& t, TweenCallback cb) { t.onUpdate(std::move(cb)); return me(t); })
        .method("OnStepComplete", [me](T& t, TweenCallback cb) { t.onStepComplete(std::move(cb)); return me(t); })
        .method("OnComplete", [me](T& t, TweenCallback cb) { t.onComplete(std::move(cb)); return me(t); })
        .method("OnKill", [me](T& t, TweenCallback cb) { t.onKill(std::move(cb)); return me(t); })
        .method("OnPause", [me](T& t, TweenCallback cb) { t.onPause(std::move(cb)); return me(t); })
        .method("OnRewind", [me](T& t, TweenCallback cb) { t.onRewind(std::move(cb)); return me(t); })
        .method("OnWaypointChange", [me](T& t, TweenIntCallback cb) { t.onWaypointChange(std::move(cb)); return me(t); });
}

// Registers each class before the classes that name it as their base: Tween, then Tweener,
// PathTweener and Sequence. registerChain is repeated for the derived classes because a method
// inherited from Tween would return a plain Tween, and a call such as SetEase(...) followed by
// SetOptions(...) would no longer find the path method.
void registerTween() {
    auto base = reg::Class<Tween>("Tween");
    registerChain(base);
    // Each short form states its default here, and the defaults differ: Kill() does not complete
    // first, Complete() passes true for callbacks, Goto and GotoWaypoint do not start playing,
    // Restart and Rewind include the delay, and the duration and elapsed queries count loops.
    // Changing one of these literals changes the behaviour of scripts that leave the argument out.
    // The id and target properties have a getter only; scripts change them through SetId and
    // SetTarget.
    base
        .method("Kill", [](Tween& t) { t.kill(false); })
        .method("Kill", [](Tween& t, bool complete) { t.kill(complete); })
        .method("Complete", [](Tween& t) { t.complete(true); })
        .method("Complete", [](Tween& t, bool withCallbacks) { t.complete(withCallbacks); })
        .method("Pause", [](Tween& t) { t.pause(); })
        .method("Play", [](Tween& t) { t.play(); })
        .method("TogglePause", [](Tween& t) { t.togglePause(); })
        .method("Goto", [](Tween& t, float s) { t.gotoTime(s, false); })
        .method("Goto", [](Tween& t, float s, bool andPlay) { t.gotoTime(s, andPlay); })
        .method("GotoWaypoint", [](Tween& t, int i) { t.gotoWaypoint(i, false); })
        .method("GotoWaypoint", [](Tween& t, int i, bool andPlay) { t.gotoWaypoint(i, andPlay); })
        .method("Restart", [](Tween& t) { t.restart(true); })
        .method("Restart", [](Tween& t, bool includeDelay) { t.restart(includeDelay); })
        .method("Rewind", [](Tween& t) { t.rewind(true); })
        .method("Rewind", [](Tween& t, bool includeDelay) { t.rewind(includeDelay); })
        .method("PlayForward", [](Tween& t) { t.playForward(); })
        .method("PlayBackwards", [](Tween& t) { t.playBackwards(); })
        .method("Flip", [](Tween& t) { t.flip(); })
        .method("ForceInit", [](Tween& t) { t.forceInit(); })
        .method("IsActive", [](Tween& t) { return t.isActive(); })
        .method("IsPlaying", [](Tween& t) { return t.isPlaying(); })
        .method("IsComplete", [](Tween& t) { return t.isComplete(); })
        .method("IsInitialized", [](Tween& t) { return t.isInitialized(); })
        .method("IsBackwards", [](Tween& t) { return t.isBackwards(); })
        .method("CompletedLoops", [](Tween& t) { return t.completedLoops(); })
        .method("Delay", [](Tween& t) { return t.delay(); })
        .method("Duration", [](Tween& t) { return t.duration(true); })
        .method("Duration", [](Tween& t, bool loops) { return t.duration(loops); })
        .method("Elapsed", [](Tween& t) { return t.elapsed(true); })
        .method("Elapsed", [](Tween& t, bool loops) { return t.elapsed(loops); })
        .method("ElapsedPercentage", [](Tween& t) { return t.elapsedPercentage(true); })
        .method("ElapsedPercentage", [](Tween& t, bool loops) { return t.elapsedPercentage(loops); })
        .method("ElapsedDirectionalPercentage", [](Tween& t) { return t.elapsedDirectionalPercentage(); })
        .method("PathGetPoint", [](Tween& t, float p) { return t.pathPoint(p); })
        .method("PathLength", [](Tween& t) { return t.pathLength(); })
        .prop("id", [](const Tween& t) { return t.id(); })
        .prop("target", [](const Tween& t) { return t.target(); });
    // Settings bundles scripts build once and hand to tweens with SetAs (a value:
    // each Set* returns the changed copy).
    using P = TweenParams;
    // Each setter writes through the reference it is given and then returns P by value, since the
    // lambda's deduced return type drops the reference. In p:SetDelay(1):SetId("a") the second
    // call therefore works on the copy returned by the first, so a script has to keep the result
    // of the whole chain. The target and the callbacks have no field entry and are set through
    // their methods only.
    reg::Class<P>("TweenParams")
        .ctor<>()
        .field("ease", &P::ease)
        .field("delay", &P::delay)
        .field("loops", &P::loops)
        .field("loopType", &P::loopType)
        .field("relative", &P::relative)
        .field("ignoreTimeScale", &P::ignoreTimeScale)
        .field("autoKill", &P::autoKill)
        .field("id", &P::id)
        .method("SetEase", [](P& p, Ease e) { p.ease = e; return p; })
        .method("SetDelay", [](P& p, float d) { p.delay = d; return p; })
        .method("SetLoops", [](P& p, int n, LoopType l) { p.loops = n; p.loopType = l; return p; })
        .method("SetRelative", [](P& p, bool on) { p.relative = on; return p; })
        .method("SetUpdate", [](P& p, bool ignore) { p.ignoreTimeScale = ignore; return p; })
        .method("SetAutoKill", [](P& p, bool on) { p.autoKill = on; return p; })
        .method("SetId", [](P& p, std::string id) { p.id = std::move(id); return p; })
        .method("SetTarget", [](P& p, Object* o) { p.target = o; return p; })
        .method("OnStart", [](P& p, TweenCallback cb) { p.onStart = std::move(cb); return p; })
        .method("OnUpdate", [](P& p, TweenCallback cb) { p.onUpdate = std::move(cb); return p; })
        .method("OnStepComplete", [](P& p, TweenCallback cb) { p.onStepComplete = std::move(cb); return p; })
        .method("OnComplete", [](P& p, TweenCallback cb) { p.onComplete = std::move(cb); return p; })
        .method("OnKill", [](P& p, TweenCallback cb) { p.onKill = std::move(cb); return p; });
    // The handles returned by reg::Class are kept in variables so that registerChain and the
    // class-specific methods add to the same registration.
    auto tweener = reg::Class<Tweener>("Tweener").base<Tween>();
    registerChain(tweener);
    auto path = reg::Class<PathTweener>("PathTweener").base<Tweener>();
    registerChain(path);
    using PathPtr = std::shared_ptr<PathTweener>;
    // Does for path-only methods what the helper in registerChain does for the shared ones, with
    // the same need for shared ownership.
    auto mePath = [](PathTweener& p) { return std::static_pointer_cast<PathTweener>(p.shared_from_this()); };
    // SetOptions carries just the closed flag. The shorter SetOrientToPath forms omit the trailing
    // arguments, so the look-ahead and up vector then come from the defaults of setOrientation and
    // not from values repeated here.
    path.method("SetOptions", [mePath](PathTweener& p, bool closed) -> PathPtr { p.setClosed(closed); return mePath(p); })
        .method("SetSpeedBased", [mePath](PathTweener& p) -> PathPtr { p.setSpeedBased(true); return mePath(p); })
        .method("SetSpeedBased", [mePath](PathTweener& p, bool on) -> PathPtr { p.setSpeedBased(on); return mePath(p); })
        .method("SetOrientToPath",
                [mePath](PathTweener& p, PathOrient o) -> PathPtr { p.setOrientation(o); return mePath(p); })
        .method("SetOrientToPath",
                [mePath](PathTweener& p, PathOrient o, float ahead) -> PathPtr { p.setOrientation(o, ahead); return mePath(p); })
        .method("SetOrientToPath", [mePath](PathTweener& p, PathOrient o, float ahead, Vector3 up) -> PathPtr {
            // The full form, where the script supplies both the look-ahead and the up vector.
            p.setOrientation(o, ahead, up);
            return mePath(p);
        })
        .method("CurvePoint", [](PathTweener& p, int segment, float t) { return p.curvePoint(segment, t); })
        .prop("points", [](const PathTweener& p) { return p.points(); })
        .prop("pathType", &PathTweener::pathType)
        .prop("closed", &PathTweener::closed)
        .prop("speedBased", &PathTweener::speedBased);
    using SeqPtr = std::shared_ptr<Sequence>;
    // Sequence needs its own helper because its building calls are bound outside registerChain.
    auto me = [](Sequence& s) { return std::static_pointer_cast<Sequence>(s.shared_from_this()); };
    auto seq = reg::Class<Sequence>("Sequence").base<Tween>();
    registerChain(seq);
    // Building calls return the sequence and not the tween that was added, so
    // seq:Append(a):Join(b) applies both to seq. Insert and InsertCallback take the position first
    // and the tween or function second. Callbacks are moved on, as the lambda owns its parameter.
    seq.method("Append", [me](Sequence& s, TweenPtr t) -> SeqPtr { s.append(t); return me(s); })
        .method("Join", [me](Sequence& s, TweenPtr t) -> SeqPtr { s.join(t); return me(s); })
        .method("Insert", [me](Sequence& s, float at, TweenPtr t) -> SeqPtr { s.insert(at, t); return me(s); })
        .method("Prepend", [me](Sequence& s, TweenPtr t) -> SeqPtr { s.prepend(t); return me(s); })
        .method("AppendInterval", [me](Sequence& s, float d) -> SeqPtr { s.appendInterval(d); return me(s); })
        .method("PrependInterval", [me](Sequence& s, float d) -> SeqPtr { s.prependInterval(d); return me(s); })
        .method("AppendCallback", [me](Sequence& s, TweenCallback cb) -> SeqPtr { s.appendCallback(std::move(cb)); return me(s); })
        .method("InsertCallback",
                [me](Sequence& s, float at, TweenCallback cb) -> SeqPtr { s.insertCallback(at, std::move(cb)); return me(s); })
        .method("PrependCallback",
                [me](Sequence& s, TweenCallback cb) -> SeqPtr { s.prependCallback(std::move(cb)); return me(s); });
}

}  // namespace

// The core and UI registrations and attachToHost stand outside the runOnce guard, so they are
// reached on every call and have to tolerate repetition; the guard covers the tween classes alone.
void registerTweenBindings() {
    registerCoreBindings();
    registerUiBindings();
    // The key identifies this registration block, so it must stay distinct from the keys of other
    // runOnce blocks. Inside, the enums come first, then the classes whose signatures use them,
    // then the static functions that return those classes.
    reg::runOnce("engine.tween", [] {
        registerEnums();
        registerTween();
        tweenbind::registerTweens();
    });
    // Comes after registration, so the classes and enums are in place before the engine is hooked
    // to its host.
    Tweens::attachToHost();
}

}  // namespace engine
