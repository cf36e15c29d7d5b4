// The script surface of the core classes. Registered with every EngineHost as
// it starts, once the script layer is part of the program (Binder.cpp installs it).
#include "engine/lua/CoreBindings.h"

#include "engine/core/Bindings.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"

namespace engine {
namespace {

// Registers the value types in the shared registry and touches no Lua state; the script tables are
// made later by bindRegistry, so these calls must run before it, or be followed by another call to
// it. Names and argument order here are the script API: renaming "sqrMagnitude" or swapping two
// parameters breaks scripts without any C++ compile error.
void registerMath() {
    // Entries given a getter alone, such as magnitude and normalized, are read from scripts
    // without a call and have no setter. The static getters are lambdas whose return type is
    // deduced, so each run yields a value of its own: a script that takes Vector2.zero and sets
    // its x changes that copy and not a shared constant. The scale operators declare the vector
    // first and the number second, as in v * 2.
    reg::Class<Vector2>("Vector2")
        .ctor<float, float>()
        .field("x", &Vector2::x)
        .field("y", &Vector2::y)
        .prop("magnitude", &Vector2::magnitude)
        .prop("sqrMagnitude", &Vector2::sqrMagnitude)
        .prop("normalized", &Vector2::normalized)
        .staticProp("zero", [] { return Vector2::zero(); })
        .staticProp("one", [] { return Vector2::one(); })
        .staticMethod("Distance", [](Vector2 a, Vector2 b) { return Vector2::distance(a, b); })
        .staticMethod("Lerp", [](Vector2 a, Vector2 b, float t) { return Vector2::lerp(a, b, t); })
        .staticMethod("Dot", [](Vector2 a, Vector2 b) { return Vector2::dot(a, b); })
        .op("__add", [](const Vector2& a, const Vector2& b) { return a + b; })
        .op("__sub", [](const Vector2& a, const Vector2& b) { return a - b; })
        .op("__mul", [](const Vector2& a, float s) { return a * s; })
        .op("__div", [](const Vector2& a, float s) { return a / s; })
        .op("__unm", [](const Vector2& a) { return -a; })
        .op("__eq", [](const Vector2& a, const Vector2& b) { return a == b; })
        .tostring([](const Vector2& v) { return v.toString(); });

    // The two-argument constructor leaves z to Vector3's own constructor. Equality goes through
    // __eq because Lua compares userdata by identity otherwise: two separately made vectors
    // holding (1, 2, 3) would count as different without it. Lua tries __eq only when both
    // operands are userdata or both are tables, so comparing a vector with a number or nil is
    // simply false.
    reg::Class<Vector3>("Vector3")
        .ctor<float, float, float>()
        .ctor<float, float>()
        .field("x", &Vector3::x)
        .field("y", &Vector3::y)
        .field("z", &Vector3::z)
        .prop("magnitude", &Vector3::magnitude)
        .prop("sqrMagnitude", &Vector3::sqrMagnitude)
        .prop("normalized", &Vector3::normalized)
        .staticProp("zero", [] { return Vector3::zero(); })
        .staticProp("one", [] { return Vector3::one(); })
        .staticProp("up", [] { return Vector3::up(); })
        .staticProp("down", [] { return Vector3::down(); })
        .staticProp("left", [] { return Vector3::left(); })
        .staticProp("right", [] { return Vector3::right(); })
        .staticProp("forward", [] { return Vector3::forward(); })
        .staticProp("back", [] { return Vector3::back(); })
        .staticMethod("Distance", [](Vector3 a, Vector3 b) { return Vector3::distance(a, b); })
        .staticMethod("Lerp", [](Vector3 a, Vector3 b, float t) { return Vector3::lerp(a, b, t); })
        .staticMethod("Dot", [](Vector3 a, Vector3 b) { return Vector3::dot(a, b); })
        .staticMethod("Cross", [](Vector3 a, Vector3 b) { return Vector3::cross(a, b); })
        .staticMethod("Angle", [](Vector3 a, Vector3 b) { return Vector3::angle(a, b); })
        .staticMethod("MoveTowards", [](Vector3 a, Vector3 b, float d) { return Vector3::moveTowards(a, b, d); })
        .op("__add", [](const Vector3& a, const Vector3& b) { return a + b; })
        .op("__sub", [](const Vector3& a, const Vector3& b) { return a - b; })
        .op("__mul", [](const Vector3& a, float s) { return a * s; })
        .op("__div", [](const Vector3& a, float s) { return a / s; })
        .op("__unm", [](const Vector3& a) { return -a; })
        .op("__eq", [](const Vector3& a, const Vector3& b) { return a == b; })
        .tostring([](const Vector3& v) { return v.toString(); });

    // A plain carrier of four components: no arithmetic, equality operator or static helpers are
    // registered for it here, unlike the two smaller vectors.
    reg::Class<Vector4>("Vector4")
        .ctor<float, float, float, float>()
        .field("x", &Vector4::x)
        .field("y", &Vector4::y)
        .field("z", &Vector4::z)
        .field("w", &Vector4::w)
        .tostring([](const Vector4& v) { return v.toString(); });

    // The constructor takes the four raw components, not angles; scripts that think in angles use
    // Euler or AngleAxis. eulerAngles has no setter here, so a script turns an object by assigning
    // Transform's eulerAngles or rotation instead. The one product registered is quaternion times
    // quaternion, and its operand order matters because rotations do not commute: a * b and b * a
    // generally differ.
    reg::Class<Quaternion>("Quaternion")
        .ctor<float, float, float, float>()
        .field("x", &Quaternion::x)
        .field("y", &Quaternion::y)
        .field("z", &Quaternion::z)
        .field("w", &Quaternion::w)
        .prop("eulerAngles", &Quaternion::eulerAngles)
        .staticProp("identity", [] { return Quaternion::identity(); })
        .staticMethod("Euler", [](float x, float y, float z) { return Quaternion::euler(x, y, z); })
        .staticMethod("AngleAxis", [](float deg, Vector3 axis) { return Quaternion::angleAxis(deg, axis); })
        .staticMethod("LookRotation", [](const Vector3& f) { return Quaternion::lookRotation(f); })
        .staticMethod("Slerp", [](Quaternion a, Quaternion b, float t) { return Quaternion::slerp(a, b, t); })
        .staticMethod("Angle", [](Quaternion a, Quaternion b) { return Quaternion::angle(a, b); })
        .op("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; })
        .op("__eq", [](const Quaternion& a, const Quaternion& b) { return a == b; })
        .tostring([](const Quaternion& q) { return q.toString(); });

    // With three arguments the alpha comes from Color's own constructor rather than from this
    // binding. As with the vectors, static colours such as Color.white are handed out as separate
    // values, so changing a field of one does not alter what the next read gives.
    reg::Class<Color>("Color")
        .ctor<float, float, float, float>()
        .ctor<float, float, float>()
        .field("r", &Color::r)
        .field("g", &Color::g)
        .field("b", &Color::b)
        .field("a", &Color::a)
        .staticProp("white", [] { return Color::white(); })
        .staticProp("black", [] { return Color::black(); })
        .staticProp("clear", [] { return Color::clear(); })
        .staticProp("red", [] { return Color::red(); })
        .staticMethod("Lerp", [](Color a, Color b, float t) { return Color::lerp(a, b, t); })
        .op("__eq", [](const Color& a, const Color& b) { return a == b; })
        .tostring([](const Color& c) { return c.toString(); });

    // center has a getter only; a script moves the rectangle through x and y. Contains takes a
    // Vector2, so a point held as a Vector3 has no overload of its own here.
    reg::Class<Rect>("Rect")
        .ctor<float, float, float, float>()
        .field("x", &Rect::x)
        .field("y", &Rect::y)
        .field("width", &Rect::width)
        .field("height", &Rect::height)
        .prop("center", &Rect::center)
        .method("Contains", [](const Rect& r, const Vector2& p) { return r.contains(p); })
        .tostring([](const Rect& r) { return r.toString(); });
}

// Registers the types whose instances belong to the scene. Unlike the value types they have no
// public constructor entry: scripts obtain them through New, Instantiate, AddComponent and the
// lookups, so that the engine's own creation functions stay the way in.
void registerObjects() {
    // The factory returns an empty pointer and so makes no object; New goes through
    // SceneObject::create, which needs a name. activeSelf is read-only and changes through
    // SetActive. Component types are passed as strings. The two Destroy overloads both take one
    // argument, so only its type tells them apart.
    reg::Class<SceneObject>("SceneObject")
        .factory([] { return std::unique_ptr<Object>(); })
        .staticMethod("New", [](const std::string& name) { return SceneObject::create(name); })
        .prop("name", &SceneObject::name, [](SceneObject& o, const std::string& v) { o.setName(v); })
        .prop("tag", &SceneObject::tag, [](SceneObject& o, const std::string& v) { o.setTag(v); })
        .prop("layer", &SceneObject::layer, [](SceneObject& o, int v) { o.setLayer(v); })
        .prop("activeSelf", &SceneObject::activeSelf)
        .prop("activeInHierarchy", &SceneObject::activeInHierarchy)
        .prop("transform", &SceneObject::transform)
        .method("SetActive", &SceneObject::setActive)
        .method("GetComponent", [](SceneObject& o, const std::string& type) { return componentByName(o, type); })
        .method("AddComponent", [](SceneObject& o, const std::string& type) { return o.add(type); })
        .method("GetComponentInChildren",
                [](SceneObject& o, const std::string& type) { return componentInChildrenByName(o, type, false); })
        .method("GetComponentInChildren", [](SceneObject& o, const std::string& type, bool includeInactive) {
            // This form passes the script's choice on, while the one-argument form above fixes
            // includeInactive to false.
            return componentInChildrenByName(o, type, includeInactive);
        })
        .staticMethod("Find", [](const std::string& name) { return SceneObject::find(name); })
        .staticMethod("Instantiate", [](SceneObject* original) {
            // The null test comes before the dereference, so a null original gives a null result
            // instead of a crash. This shortest form passes no parent and keepWorld false.
            return original ? instantiate(*original, nullptr, false) : nullptr;
        })
        .staticMethod("Instantiate", [](SceneObject* original, Transform* parent) {
            // keepWorld is false when left out here, whereas Transform's SetParent passes true
            // when it is left out. Scripts rely on both defaults, so do not align them casually.
            return original ? instantiate(*original, parent, false) : nullptr;
        })
        .staticMethod("Instantiate", [](SceneObject* original, Transform* parent, bool keepWorld) {
            // The full form: a null parent is handed to instantiate as it is, and only the
            // original is tested.
            return original ? instantiate(*original, parent, keepWorld) : nullptr;
        })
        .staticMethod("Destroy", [](SceneObject* obj) { destroy(obj); })
        .staticMethod("Destroy", [](Component* c) { destroy(c); });

    // Component is registered as the common base and its factory yields nothing; scripts add
    // components through SceneObject's AddComponent. The lookups work through the component's
    // scene object, so the component must have one when they are called.
    reg::Class<Component>("Component")
        .factory([] { return std::unique_ptr<Object>(); })
        .prop("sceneObject", &Component::sceneObject)
        .prop("transform", &Component::transform)
        .prop("name", &Component::name)
        .prop("enabled", &Component::enabled, [](Component& c, bool v) { c.setEnabled(v); })
        .prop("isActiveAndEnabled", &Component::isActiveAndEnabled)
        .method("GetComponent",
                [](Component& c, const std::string& type) { return componentByName(*c.sceneObject(), type); })
        .method("GetComponentInChildren", [](Component& c, const std::string& type) {
            // Inactive objects are left out by the fixed false. A script that wants them calls the
            // two-argument form on the component's sceneObject.
            return componentInChildrenByName(*c.sceneObject(), type, false);
        });

    // base<Component> ties Transform to the members registered above, so they are not repeated.
    // Assigning parent and calling SetParent with one argument do the same thing: both pass true
    // for keepWorld. Child and sibling indices go straight to Transform with no shift to Lua's
    // counting from 1. Setters for position, rotation and scale take a whole value; childCount and
    // lossyScale have none.
    reg::Class<Transform>("Transform")
        .base<Component>()
        .factory([] { return std::unique_ptr<Object>(); })
        .prop("parent", &Transform::parent, [](Transform& t, Transform* p) { t.setParent(p, true); })
        .method("SetParent", [](Transform& t, Transform* p) { t.setParent(p, true); })
        .method("SetParent", [](Transform& t, Transform* p, bool keepWorld) { t.setParent(p, keepWorld); })
        .prop("childCount", &Transform::childCount)
        .method("GetChild", &Transform::getChild)
        .method("Find", [](Transform& t, const std::string& path) { return t.find(path); })
        .method("SetSiblingIndex", &Transform::setSiblingIndex)
        .method("GetSiblingIndex", &Transform::siblingIndex)
        .method("SetAsFirstSibling", &Transform::setAsFirstSibling)
        .method("SetAsLastSibling", &Transform::setAsLastSibling)
        .prop("position", &Transform::position, [](Transform& t, Vector3 v) { t.setPosition(v); })
        .prop("localPosition", &Transform::localPosition, [](Transform& t, Vector3 v) { t.setLocalPosition(v); })
        .prop("rotation", &Transform::rotation, [](Transform& t, Quaternion v) { t.setRotation(v); })
        .prop("localRotation", &Transform::localRotation, [](Transform& t, Quaternion v) { t.setLocalRotation(v); })
        .prop("eulerAngles", &Transform::eulerAngles, [](Transform& t, Vector3 v) { t.setEulerAngles(v); })
        .prop("localEulerAngles", &Transform::localEulerAngles, [](Transform& t, Vector3 v) { t.setLocalEulerAngles(v); })
        .prop("localScale", &Transform::localScale, [](Transform& t, Vector3 v) { t.setLocalScale(v); })
        .prop("lossyScale", &Transform::lossyScale);
}

// An empty tag that gives the registry a type to hang the Time table on; it holds no state, and
// the accessors below call engine::Time's static functions.
struct TimeClass {};

void registerTime() {
    reg::Class<TimeClass>("Time")
        .staticProp("deltaTime", [] { return Time::deltaTime(); })
        .staticProp("unscaledDeltaTime", [] { return Time::unscaledDeltaTime(); })
        .staticProp("time", [] { return Time::time(); })
        .staticProp("unscaledTime", [] { return Time::unscaledTime(); })
        .staticProp("realtimeSinceStartup", [] { return Time::realtimeSinceStartupAsDouble(); })
        .staticProp("fixedDeltaTime", [] { return Time::fixedDeltaTime(); }, [](float s) { Time::setFixedDeltaTime(s); })
        .staticProp("frameCount", [] { return Time::frameCount(); })
        .staticProp("timeScale", [] { return Time::timeScale(); }, [](float s) { Time::setTimeScale(s); });
}

}  // namespace

// Meant to be called at each host start, so it must tolerate repetition.
void registerCoreBindings() {
    // The key identifies this block, so a later call under the same key does not register the
    // classes and their overloads a second time. Another block using the same key would be taken
    // for this one.
    reg::runOnce("engine.core", [] {
        registerMath();
        registerObjects();
        registerTime();
    });
}

}  // namespace engine
