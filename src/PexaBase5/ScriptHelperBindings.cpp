/*
 * Describes the C++ helper classes to the script registry: tweens, event listeners, transform
 * lookups, the pause helper and popups. Each register function builds chains of entries that pair
 * a script name with a callable or member, and registerScriptHelperBindings runs them behind a
 * once-only guard, after the engine's tween and UI bindings. The quoted names are what scripts
 * call, so a rename in C++ must leave them unchanged. Lambdas fix the argument types or convert
 * arguments and results.
 */
#include "Bindings.h"

#include <string>

#include "DoTweenHelper.h"
#include "EventTriggerListener.h"
#include "GamePauseHelper/GamePauseHelper.h"
#include "GamePauseHelper/PopupManager.h"
#include "TransformUtils.h"
#include "engine/core/ClassInfo.h"
#include "engine/lua/Bind.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/render/Camera.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;
using engine::Component;
using engine::SceneObject;
using Utilities::DoTweenHelper;
using Utilities::EventTriggerListener;
using Utilities::TransformUtils;

namespace {

// Binds static functions throughout, so scripts call them on the class and need no instance. An
// entry given as &H::Name takes its signature from the C++ function, so changing that parameter
// list changes what scripts must pass.
void registerDoTweenHelper() {
    using H = DoTweenHelper;
    // Tof takes its ends as float, which holds every whole number only up to 16777216: 16777217
    // would arrive as 16777216. The int64_t ends of Toi keep such counts exact. The callback comes
    // in by value and is moved on, which saves a copy.
    reg::Class<H>("DoTweenHelper")
        .staticMethod("Tof", [](float a, float b, float d, H::FloatAction f) { return H::Tof(a, b, d, std::move(f)); })
        // Script integers are 64-bit: one form serves both widths.
        .staticMethod("Toi", [](int64_t a, int64_t b, float d, H::LongAction f) { return H::Toi(a, b, d, std::move(f)); })
        .staticMethod("Tol", &H::Tol)
        .staticMethod("TextTof", &H::TextTof)
        .staticMethod("TextToi", &H::TextToi)
        .staticMethod("TextTol", &H::TextTol)
        .staticMethod("setTweenerPause", &H::setTweenerPause)
        .staticMethod("test", &H::test)
        .staticMethod("Append", &H::Append)
        .staticMethod("AppendCallback", &H::AppendCallback)
        .staticMethod("AppendInterval", &H::AppendInterval)
        .staticMethod("Insert", &H::Insert)
        .staticMethod("InsertCallback", &H::InsertCallback)
        .staticMethod("Join", &H::Join)
        .staticMethod("Prepend", &H::Prepend)
        .staticMethod("PrependCallback", &H::PrependCallback)
        .staticMethod("PrependInterval", &H::PrependInterval)
        .staticMethod("From1", &H::From1)
        .staticMethod("From2", &H::From2)
        .staticMethod("SetAs1", &H::SetAs1)
        .staticMethod("SetAs2", &H::SetAs2)
        .staticMethod("SetAutoKill1", &H::SetAutoKill1)
        .staticMethod("SetAutoKill2", &H::SetAutoKill2)
        .staticMethod("SetEase", &H::SetEase)
        .staticMethod("SetDelay", &H::SetDelay)
        .staticMethod("SetLoops", &H::SetLoops)
        .staticMethod("OnComplete", &H::OnComplete)
        .staticMethod("OnKill", &H::OnKill)
        .staticMethod("OnPause", &H::OnPause)
        .staticMethod("OnPlay", &H::OnPlay)
        .staticMethod("OnRewind", &H::OnRewind)
        .staticMethod("OnStart", &H::OnStart)
        .staticMethod("OnStepComplete", &H::OnStepComplete)
        .staticMethod("OnUpdate", &H::OnUpdate)
        .staticMethod("OnWaypointChange", &H::OnWaypointChange)
        .staticMethod("Complete", &H::Complete)
        .staticMethod("Flip", &H::Flip)
        .staticMethod("ForceInit", &H::ForceInit)
        .staticMethod("Goto", &H::Goto)
        .staticMethod("GotoWaypoint", &H::GotoWaypoint)
        .staticMethod("Kill", &H::Kill)
        .staticMethod("Pause", &H::Pause)
        .staticMethod("Play", &H::Play)
        .staticMethod("PlayBackwards", &H::PlayBackwards)
        .staticMethod("PlayForward", &H::PlayForward)
        .staticMethod("Restart", &H::Restart)
        .staticMethod("Rewind", &H::Rewind)
        .staticMethod("TogglePause", &H::TogglePause)
        .staticMethod("CompletedLoops", &H::CompletedLoops)
        .staticMethod("Delay", &H::Delay)
        .staticMethod("Duration", &H::Duration)
        .staticMethod("Elapsed", &H::Elapsed)
        .staticMethod("ElapsedDirectionalPercentage", &H::ElapsedDirectionalPercentage)
        .staticMethod("ElapsedPercentage", &H::ElapsedPercentage)
        .staticMethod("IsActive", &H::IsActive)
        .staticMethod("IsBackwards", &H::IsBackwards)
        .staticMethod("IsComplete", &H::IsComplete)
        .staticMethod("IsInitialized", &H::IsInitialized)
        .staticMethod("IsPlaying", &H::IsPlaying)
        .staticMethod("PathGetPoint", &H::PathGetPoint)
        .staticMethod("PathLength", &H::PathLength)
        .staticMethod("DOFade", &H::DOFade)
        .staticMethod("DOAnchorPos", &H::DOAnchorPos)
        .staticMethod("DOScale", &H::DOScale);
}

// The entries bound with field belong to one listener, while onAllClick is static and so shared by
// all of them.
void registerEventTriggerListener() {
    using L = EventTriggerListener;
    // onToggle is a property because the class offers it as a getter and a setter, not as a data
    // member; assigning it from a script runs setOnToggle.
    reg::Class<L>("EventTriggerListener")
        .base<engine::EventRelay>()
        .staticMethod("Get", &L::Get)
        .field("onClick", &L::onClick)
        .field("onDown", &L::onDown)
        .field("onEnter", &L::onEnter)
        .field("onExit", &L::onExit)
        .field("onUp", &L::onUp)
        .field("onSelect", &L::onSelect)
        .field("onUtSelect", &L::onUtSelect)
        .staticField("onAllClick", &L::onAllClick)
        .prop("onToggle", [](const L& l) { return l.onToggle(); },
              [](L& l, L::ToggleDelegate cb) { l.setOnToggle(std::move(cb)); });
    // The listener is entered as a component type besides its class entry; both use the same name
    // and should change together.
    engine::registerComponentType<L>("EventTriggerListener");
}

// getComponent, getChildObj, getChildTrans and addComponent are each registered in two forms,
// starting from a SceneObject or from a Component, so scripts can begin with either. The type of
// the lambda's first parameter tells the forms apart, and a change to one form needs the same
// change in its twin.
void registerTransformUtils() {
    using U = TransformUtils;
    reg::Class<U>("TransformUtils")
        .staticMethod("getComponent", [](SceneObject* p, std::string path, std::string type) {
            return U::getComponent(p, path, type);
        })
        .staticMethod("getComponent", [](Component* p, std::string path, std::string type) {
            return U::getComponent(p, path, type);
        })
        .staticMethod("getChildObj", [](SceneObject* p, std::string path) { return U::getChildObj(p, path); })
        .staticMethod("getChildObj", [](Component* p, std::string path) { return U::getChildObj(p, path); })
        .staticMethod("getChildTrans", [](SceneObject* p, std::string path) { return U::getChildTrans(p, path); })
        .staticMethod("getChildTrans", [](Component* p, std::string path) { return U::getChildTrans(p, path); })
        .staticMethod("addComponent", [](SceneObject* p, std::string path, std::string type) {
            return U::addComponent(p, path, type);
        })
        .staticMethod("addComponent", [](Component* p, std::string path, std::string type) {
            return U::addComponent(p, path, type);
        })
        // Scripts get the class name back, or nil.
        .staticMethod("findType", [](std::string name) {
            // Null when the lookup finds nothing, so the name is read only after a test. The
            // ClassInfo pointer itself is not given to scripts.
            const reg::ClassInfo* cls = U::findType(name);
            return cls ? engine::Value(cls->name) : engine::Value();
        })
        .staticMethod("WorldToUIPoint", [](engine::Canvas* c, engine::Vector3 world, engine::Camera* cam) {
            // This form takes a world point and a camera; the other starts from a screen point and
            // needs no camera.
            return U::WorldToUIPoint(c, world, cam);
        })
        .staticMethod("WorldToUIPoint",
                      [](engine::Canvas* c, engine::Vector2 screen) { return U::WorldToUIPoint(c, screen); });
}

// Binds two classes that work as a pair for scripts. Tof and Toi repeat the parameter lists and
// callback types used for DoTweenHelper, so a script can call either class the same way; keep both
// in step.
void registerPauseAndPopups() {
    using P = Utilities::GamePauseHelper;
    using H = DoTweenHelper;
    // dynamic_cast crosses from Component to the IOwnPause interface. It gives null for a null
    // component and for one that does not implement the interface, so addOwnPause and
    // removeOwnPause can be handed null. pause is called without an argument to read and with a
    // bool to set, so each lambda spells out the call it means.
    reg::Class<P>("GamePauseHelper")
        .staticProp("Instance", &P::Instance)
        .staticMethod("clear", &P::clear)
        .staticMethod("addTweener", &P::addTweener)
        .staticMethod("removeTweener", &P::removeTweener)
        .staticMethod("addTimerId", &P::addTimerId)
        .staticMethod("removeTimerId", &P::removeTimerId)
        // Scripts hand over components with their own pause (views, helpers).
        .staticMethod("addOwnPause", [](Component* c) { P::addOwnPause(dynamic_cast<Utilities::IOwnPause*>(c)); })
        .staticMethod("removeOwnPause",
                      [](Component* c) { P::removeOwnPause(dynamic_cast<Utilities::IOwnPause*>(c)); })
        .staticMethod("addObjects", [](Component* c) { P::addObjects(c); })
        .staticMethod("removeObjects", [](Component* c) { P::removeObjects(c); })
        .staticMethod("addCallback", &P::addCallback)
        .staticMethod("addCallback2", &P::addCallback2)
        .staticMethod("addCountDown", &P::addCountDown)
        .staticMethod("dropCallback", &P::dropCallback)
        .staticMethod("Tof", [](float a, float b, float d, H::FloatAction f) { return P::Tof(a, b, d, std::move(f)); })
        .staticMethod("Toi", [](int64_t a, int64_t b, float d, H::LongAction f) { return P::Toi(a, b, d, std::move(f)); })
        .staticMethod("Tol", &P::Tol)
        .staticMethod("TextTof", &P::TextTof)
        .staticMethod("TextToi", &P::TextToi)
        .staticMethod("TextTol", &P::TextTol)
        .staticMethod("getPause", &P::getPause)
        .staticMethod("setPause", &P::setPause)
        .prop("pause", [](const P& p) { return p.pause(); }, [](P& p, bool v) { p.pause(v); });

    using M = Utilities::PopupManager;
    // m_pCallBack is a member of the manager object, which scripts reach through Instance, whereas
    // the methods are static and are called on the class.
    reg::Class<M>("PopupManager")
        .staticProp("Instance", &M::Instance)
        .staticMethod("clear", &M::clear)
        .staticMethod("show", &M::show)
        .staticMethod("hide", &M::hide)
        .staticMethod("checkPopups", &M::checkPopups)
        .staticMethod("checkContains", &M::checkContains)
        .staticMethod("checkContainsPauseGame", &M::checkContainsPauseGame)
        .staticMethod("getPopupCount", &M::getPopupCount)
        .staticMethod("getPauseGamePopupCount", &M::getPauseGamePopupCount)
        .staticMethod("getAllPopupCount", &M::getAllPopupCount)
        .field("m_pCallBack", &M::m_pCallBack);
}

}  // namespace

void registerScriptHelperBindings() {
    // These two stand outside the guard, so each call of this function reaches them again.
    engine::registerTweenBindings();
    engine::registerUiBindings();
    // The key stands for this block in the whole process, so another block needs a key of its own.
    // A new helper class has to be registered in here, or scripts will not find it.
    reg::runOnce("PexaBase5.scripthelpers", [] {
        registerDoTweenHelper();
        registerEventTriggerListener();
        registerTransformUtils();
        registerPauseAndPopups();
    });
}
