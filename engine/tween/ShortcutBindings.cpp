/*
 * Publishes the script class Tweens, whose static functions start tweens, act on running ones by
 * target or id, and read or write the engine-wide defaults. Most entries are small lambdas that
 * forward to the Tweens or tween functions, so the argument order and count scripts use is fixed
 * here. The named-argument entries first convert a flat list with TweenArgs::fromPairs.
 * registerTweens is called from the main tween registration, after the tween classes and enums it
 * refers to.
 */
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

// The tween shortcuts on scene objects, UI and materials (a unit of its own:
// the binder compiles slowly).
namespace engine::tweenbind {

namespace {

using lua::Callback;

// Generic tween over a script-side value: one script function reads the value and another writes
// it. A Lua call cannot name a C++ type, so each instantiation is registered under its own name,
// such as ToInt or ToVector3, and that name decides how the end value is converted.
template <class T>
std::shared_ptr<Tweener> scriptTo(Callback<T()> get, Callback<void(T)> set, T end, float duration) {
    // The lambdas copy the two callbacks, so the script functions stay referenced for as long as
    // the tween keeps its getter and setter.
    return Tweens::to<T>([get] { return get(); }, [set](T v) { set(v); }, end, duration);
}

}  // namespace

// Must run inside the once-only block of registerTweenBindings, since nothing here guards against
// a second registration.
void registerTweens() {
    // An empty tag type that gives the binder something to attach static members to. No
    // constructor is registered for it, so scripts use Tweens as a namespace.
    struct TweensClass {};
    // Overloads with fewer arguments stand in for C++ default values, which a lambda does not pass
    // on to the binder. KillAll() and Kill(target) do not complete the tweens first, and neither
    // does KillById, which has no form that does. The static properties read and write the
    // engine's own variables directly, so an assignment from one script is seen by all code using
    // them. Among the shortcuts, the duration normally follows the destination, but the shake
    // functions take it right after the transform.
    reg::Class<TweensClass>("Tweens")
        .staticMethod("To", &scriptTo<float>)
        .staticMethod("ToInt", &scriptTo<int>)
        .staticMethod("ToLong", &scriptTo<int64_t>)
        .staticMethod("ToVector2", &scriptTo<Vector2>)
        .staticMethod("ToVector3", &scriptTo<Vector3>)
        .staticMethod("ToColor", &scriptTo<Color>)
        .staticMethod("Sequence", [] { return Tweens::sequence(); })
        .staticMethod("DelayedCall",
                      [](float d, TweenCallback cb) {
                          // The cast gives scripts a Tweener, with that class's chain methods. It
                          // is not checked at run time, so it relies on delayedCall creating an
                          // object of that type.
                          return std::static_pointer_cast<Tweener>(Tweens::delayedCall(d, std::move(cb)));
                      })
        .staticMethod("DelayedCall", [](float d, TweenCallback cb, bool ignoreTimeScale) {
            // The longer form passes the time-scale choice on; the two-argument form leaves it to
            // the default of delayedCall.
            return std::static_pointer_cast<Tweener>(Tweens::delayedCall(d, std::move(cb), ignoreTimeScale));
        })
        .staticMethod("KillAll", [] { return Tweens::killAll(false); })
        .staticMethod("KillAll", [](bool complete) { return Tweens::killAll(complete); })
        .staticMethod("Kill", [](Object* target) { return Tweens::kill(target, false); })
        .staticMethod("Kill", [](Object* target, bool complete) { return Tweens::kill(target, complete); })
        .staticMethod("KillById", [](std::string id) { return Tweens::killById(id, false); })
        .staticMethod("CompleteTarget", [](Object* target) { return Tweens::complete(target, true); })
        .staticMethod("PauseTarget", [](Object* target) { return Tweens::pause(target); })
        .staticMethod("PlayTarget", [](Object* target) { return Tweens::play(target); })
        .staticMethod("IsTweening", [](Object* target) { return Tweens::isTweening(target); })
        .staticMethod("ActiveCount", [] { return Tweens::activeCount(); })
        .staticProp("defaultEase", [] { return Tweens::defaultEase; }, [](Ease e) { Tweens::defaultEase = e; })
        .staticProp("defaultAutoPlay", [] { return Tweens::defaultAutoPlay; }, [](bool b) { Tweens::defaultAutoPlay = b; })
        .staticProp("defaultAutoKill", [] { return Tweens::defaultAutoKill; }, [](bool b) { Tweens::defaultAutoKill = b; })
        .staticProp("useRecycling", [] { return Tweens::useRecycling; }, [](bool b) { Tweens::useRecycling = b; })
        .staticProp("timeScale", [] { return Tweens::timeScale; }, [](float s) { Tweens::timeScale = s; })
        // Shortcuts
        .staticMethod("Move", [](Transform* t, Vector3 v, float d) { return tween::move(t, v, d); })
        .staticMethod("MoveX", [](Transform* t, float v, float d) { return tween::moveX(t, v, d); })
        .staticMethod("MoveY", [](Transform* t, float v, float d) { return tween::moveY(t, v, d); })
        .staticMethod("LocalMove", [](Transform* t, Vector3 v, float d) { return tween::localMove(t, v, d); })
        .staticMethod("LocalMoveX", [](Transform* t, float v, float d) { return tween::localMoveX(t, v, d); })
        .staticMethod("LocalMoveY", [](Transform* t, float v, float d) { return tween::localMoveY(t, v, d); })
        .staticMethod("Scale", [](Transform* t, Vector3 v, float d) { return tween::scale(t, v, d); })
        .staticMethod("Scale", [](Transform* t, float v, float d) { return tween::scale(t, v, d); })
        .staticMethod("Rotate", [](Transform* t, Vector3 v, float d) { return tween::rotate(t, v, d); })
        .staticMethod("Rotate",
                      [](Transform* t, Vector3 v, float d, RotateMode m) { return tween::rotate(t, v, d, m); })
        .staticMethod("LocalRotate", [](Transform* t, Vector3 v, float d) { return tween::localRotate(t, v, d); })
        .staticMethod("LocalRotate",
                      [](Transform* t, Vector3 v, float d, RotateMode m) { return tween::localRotate(t, v, d, m); })
        .staticMethod("AnchorPos", [](RectTransform* r, Vector2 v, float d) { return tween::anchorPos(r, v, d); })
        .staticMethod("SizeDelta", [](RectTransform* r, Vector2 v, float d) { return tween::sizeDelta(r, v, d); })
        .staticMethod("Fade", [](UiGroup* g, float v, float d) { return tween::fade(g, v, d); })
        .staticMethod("FadeGraphic", [](Graphic* g, float v, float d) { return tween::fade(g, v, d); })
        .staticMethod("Color", [](Graphic* g, Color c, float d) { return tween::color(g, c, d); })
        .staticMethod("FadeMaterial", [](Material* m, float v, float d) { return tween::fade(m, v, d); })
        .staticMethod("MaterialFloat",
                      [](Material* m, std::string p, float v, float d) { return tween::materialFloat(m, p, v, d); })
        .staticMethod("MaterialColor",
                      [](Material* m, std::string p, Color c, float d) { return tween::materialColor(m, p, c, d); })
        .staticMethod("PunchPosition",
                      [](Transform* t, Vector3 p, float d, int vib, float el) { return tween::punchPosition(t, p, d, vib, el); })
        .staticMethod("ShakeScale",
                      [](Transform* t, float d, Vector3 s, int vib) { return tween::shakeScale(t, d, s, vib); })
        .staticMethod("ShakeScale",
                      [](Transform* t, float d, Vector3 s, int vib, float randomness) {
                          // Gives the randomness but leaves the fade-out to the C++ default; the
                          // form before it leaves both.
                          return tween::shakeScale(t, d, s, vib, randomness);
                      })
        .staticMethod("ShakeScale",
                      [](Transform* t, float d, Vector3 s, int vib, float randomness, bool fadeOut) {
                          // The only ShakeScale form in which each parameter comes from the
                          // script.
                          return tween::shakeScale(t, d, s, vib, randomness, fadeOut);
                      })
        .staticMethod("ShakePosition",
                      [](Transform* t, float d, Vector3 s, int vib, float randomness) {
                          // ShakePosition is offered in this form alone, so scripts must supply
                          // the randomness and the fade-out stays at its default.
                          return tween::shakePosition(t, d, s, vib, randomness);
                      })
        // Named arguments: Tweens.MoveTo(obj, v, engine.array(...) or a table of key, value pairs)
        .staticMethod("MoveTo", [](SceneObject* o, Vector3 v, ValueArray a) { return tween::moveTo(o, v, TweenArgs::fromPairs(a)); })
        .staticMethod("MoveBy", [](SceneObject* o, Vector3 v, ValueArray a) { return tween::moveBy(o, v, TweenArgs::fromPairs(a)); })
        .staticMethod("ScaleTo", [](SceneObject* o, Vector3 v, ValueArray a) { return tween::scaleTo(o, v, TweenArgs::fromPairs(a)); })
        .staticMethod("RotateTo", [](SceneObject* o, Vector3 v, ValueArray a) { return tween::rotateTo(o, v, TweenArgs::fromPairs(a)); })
        .staticMethod("RotateBy", [](SceneObject* o, Vector3 v, ValueArray a) { return tween::rotateBy(o, v, TweenArgs::fromPairs(a)); })
        .staticMethod("Path", [](Transform* t, std::vector<Vector3> p, float d) { return tween::path(t, std::move(p), d); })
        .staticMethod("Path",
                      [](Transform* t, std::vector<Vector3> p, float d, PathType type) {
                          // The false here and the true in LocalPath fill the same parameter, and
                          // that is what separates the two script functions. The three-argument
                          // form leaves both this flag and the path type to the defaults. The
                          // point list is the lambda's own copy, so it can be moved into the tween
                          // instead of being copied again.
                          return tween::path(t, std::move(p), d, false, type);
                      })
        .staticMethod("Path",
                      [](Transform* t, std::vector<Vector3> p, float d, PathType type, bool closed) {
                          auto tw = tween::path(t, std::move(p), d, false, type);
                          // Closing is a separate step on the finished tween, the same setting
                          // that SetOptions changes later. The test lets a null tween from
                          // tween::path go back to the script as it is instead of being
                          // dereferenced.
                          if (tw) tw->setClosed(closed);
                          return tw;
                      })
        .staticMethod("LocalPath",
                      [](Transform* t, std::vector<Vector3> p, float d, PathType type) {
                          // Takes no closed flag; a script that wants a closed local path calls
                          // SetOptions(true) on the result.
                          return tween::path(t, std::move(p), d, true, type);
                      })
        .staticMethod("Jump", [](Transform* t, Vector3 to, float power, int n, float d) { return tween::jump(t, to, power, n, d); });
}


}  // namespace engine::tweenbind
