/*
 * Creates, copies, finds and removes scene objects, and adds components to them, also by type
 * name. The world's store owns the objects, and an object owns its components, with its Transform
 * in slot 0. Creation wires the pointers first and then leaves hooks to Lifecycle. instantiate
 * copies a whole tree inactive, gives the copied components a map from originals to copies, and
 * then activates the result. Destruction also goes through Lifecycle, either queued or at once.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

using detail::Lifecycle;
using detail::World;

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::create(std::string name, Transform* parent) {
    return createImpl(std::move(name), parent, std::make_unique<Transform>(), 0, nullptr, true);
}

SceneObject* SceneObject::createImpl(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                                     uint32_t hooks, Component* (*clone)(const Component&), bool activate) {
    auto& w = World::get();
    if (parent && !parent->alive()) parent = nullptr;
    std::unique_ptr<SceneObject> owned(new SceneObject());
    SceneObject* obj = owned.get();
    obj->name_ = std::move(name);
    // Read before the push: with 3 objects stored, the new one gets slot 3.
    obj->storeSlot_ = static_cast<int32_t>(w.store.size());
    w.store.push_back(std::move(owned));
    Transform* raw = t.get();
    raw->owner_ = obj;
    raw->hooks_ = hooks;
    raw->clone_ = clone;
    obj->transform_ = raw;
    // The Transform must go in first: replaceTransform swaps components_[0], and copyTree starts
    // copying other components at index 1.
    obj->components_.push_back(std::move(t));
    Lifecycle::attach(obj, parent);
    if (parent) obj->layer_ = parent->sceneObject()->layer_;
    if (activate) Lifecycle::activate(obj);
    return obj;
}

void SceneObject::setLayer(int layer) {
    // Layers are bit positions in the 32-bit masks of Layers::getMask, hence 0 to 31. A bad value
    // leaves the old layer in place.
    if (layer < 0 || layer > 31) {
        ENGINE_LOG_ERROR("layer {} out of range 0..31 for '{}'", layer, name_);
        return;
    }
    layer_ = layer;
}

void SceneObject::setLayerRecursively(int layer) {
    if (layer < 0 || layer > 31) {
        ENGINE_LOG_ERROR("layer {} out of range 0..31 for '{}'", layer, name_);
        return;
    }
    visit(
        [layer](SceneObject* o) {
            o->layer_ = layer;
            return true;
        },
        true);
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The flag is recorded, but an object being destroyed goes through no further activation or
    // deactivation from here.
    if (destroying_) return;
    if (active)
        Lifecycle::activate(this);
    else
        Lifecycle::deactivate(this);
}

void SceneObject::keepAcrossScenes() {
    if (transform_->parent()) {
        ENGINE_LOG_WARN("keepAcrossScenes only applies to root objects ('{}' has a parent)", name_);
        return;
    }
    kept_ = true;
}

// The root's flag decides for its whole tree. A kept object later placed under another root
// follows that root.
bool SceneObject::keptAcrossScenes() const { return transform_->root()->sceneObject()->kept_; }

Component* SceneObject::addImpl(std::unique_ptr<Component> c, uint32_t hooks, Component* (*clone)(const Component&)) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->hooks_ = hooks;
    raw->clone_ = clone;
    components_.push_back(std::move(c));
    if (activeInHierarchy_ && !destroying_) {
        Lifecycle::create(raw);
        // Tested again after create, during which the component may have been disabled or
        // destroyed, or its object deactivated.
        if (raw->enabled_ && activeInHierarchy_ && raw->alive()) Lifecycle::enable(raw);
    }
    return raw;
}

// The null clone function means instantiate reports the component and leaves it out of copies. A
// refused Transform is destroyed with its unique_ptr.
Component* SceneObject::attach(std::unique_ptr<Component> component, uint32_t hooks) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get())) {
        ENGINE_LOG_ERROR("attach: a Transform cannot be attached to '{}'", name_);
        return nullptr;
    }
    return addImpl(std::move(component), hooks, nullptr);
}

void SceneObject::replaceTransform(std::unique_ptr<Transform> t, uint32_t hooks) {
    Transform* old = transform_;
    Transform* raw = t.get();
    raw->owner_ = this;
    raw->hooks_ = hooks;
    raw->copyPlacementFrom(*old);
    raw->parent_ = old->parent_;
    raw->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* child : raw->children_) child->parent_ = raw;
    if (raw->parent_) {
        auto& kids = raw->parent_->children_;
        // Replaced in place, so the object keeps its position among its siblings.
        std::replace(kids.begin(), kids.end(), old, raw);
    }
    transform_ = raw;
    raw->stampTree();
    old->markDestroyed();
    // Parked, not deleted, so pointers still held to the old Transform do not dangle at once. The
    // move leaves slot 0 empty for the next line to fill.
    World::get().graveyard.push_back(std::move(components_[0]));
    components_[0] = std::move(t);
    if (activeInHierarchy_) {
        Lifecycle::create(raw);
        if (raw->enabled_) Lifecycle::enable(raw);
    }
}

// ---- by type name ----
namespace {

struct TypeEntry {
    std::function<std::unique_ptr<Component>()> make;
    uint32_t hooks;
    Component* (*clone)(const Component&);
};

// Made on first use, so types can be registered from static initialisers in any order. The
// transparent hash and comparison allow lookups by string_view.
std::unordered_map<std::string, TypeEntry, detail::StringHash, std::equal_to<>>& typeTable() {
    static std::unordered_map<std::string, TypeEntry, detail::StringHash, std::equal_to<>> t;
    return t;
}

}  // namespace

namespace detail {
void registerComponentType(std::string name, std::function<std::unique_ptr<Component>()> make, uint32_t hooks,
                           Component* (*clone)(const Component&)) {
    typeTable()[std::move(name)] = TypeEntry{std::move(make), hooks, clone};
}
}  // namespace detail

bool isComponentType(std::string_view typeName) {
    if (typeTable().count(typeName)) return true;
    const reg::ClassInfo* cls = reg::find(typeName);
    return cls && cls->create && cls->isObject;
}

Component* SceneObject::add(std::string_view typeName) {
    auto& t = typeTable();
    auto it = t.find(typeName);
    if (it == t.end()) {
        // Registry classes made by name get every hook scheduled.
        std::unique_ptr<Object> made = reg::create(typeName);
        // Ownership moves to the Component pointer once the cast has succeeded; otherwise `made`
        // deletes the object. Transforms are refused, as in attach.
        if (auto* c = dynamic_cast<Component*>(made.get()); c && !dynamic_cast<Transform*>(c)) {
            made.release();
            return addImpl(std::unique_ptr<Component>(c), kHookAll, nullptr);
        }
        ENGINE_LOG_ERROR("add: unknown component type '{}' on '{}'", typeName, name_);
        return nullptr;
    }
    auto c = it->second.make();
    if (!c) return nullptr;
    return addImpl(std::move(c), it->second.hooks, it->second.clone);
}

// ---- lookups ----

std::vector<SceneObject*> SceneObject::roots() { return World::get().roots; }

// A name with a slash is a path from a root: "/A/B/C" and "A/B/C" both split into head A and rest
// B/C. Roots that share a name are tried in turn until one has an active match. A plain name is
// searched for root by root, and the first match ends the search.
SceneObject* SceneObject::find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
        size_t cut = nameOrPath.find('/');
        std::string_view head = nameOrPath.substr(0, cut);
        std::string_view rest = cut == std::string_view::npos ? std::string_view() : nameOrPath.substr(cut + 1);
        for (SceneObject* r : World::get().roots) {
            if (r->name_ != head || !r->activeInHierarchy_) continue;
            Transform* t = r->transform_->find(rest);
            if (t && t->sceneObject()->activeInHierarchy_) return t->sceneObject();
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    for (SceneObject* r : World::get().roots) {
        r->visit(
            [&](SceneObject* o) {
                if (o->name_ == nameOrPath) found = o;
                return found == nullptr;
            },
            false);
        if (found) break;
    }
    return found;
}

SceneObject* SceneObject::findWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    for (SceneObject* r : World::get().roots) {
        r->visit(
            [&](SceneObject* o) {
                if (o->tag_ == tag) found = o;
                return found == nullptr;
            },
            false);
        if (found) break;
    }
    return found;
}

std::vector<SceneObject*> SceneObject::findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (SceneObject* r : World::get().roots)
        r->visit(
            [&](SceneObject* o) {
                if (o->tag_ == tag) out.push_back(o);
                return true;
            },
            false);
    return out;
}

// ---- destroy ----

void destroy(SceneObject* obj) { Lifecycle::queueDestroy(obj); }
void destroy(Component* component) { Lifecycle::queueDestroy(component); }

void destroyNow(SceneObject* obj) { Lifecycle::destroyObject(obj); }
void destroyNow(Component* component) { Lifecycle::destroyComponent(component, false); }

// ---- instantiate ----
SceneObject* SceneObject::copyTree(const SceneObject& src, Transform* parent, CloneMap& map,
                                   std::vector<Component*>& copies, bool rootInactive) {
    const Transform* st = src.transform();
    std::unique_ptr<Transform> t;
    // A Transform without a clone function, such as the one create makes, is replaced by a fresh
    // one; its placement is copied below.
    Component* tc = st->clone_ ? st->clone_(*st) : nullptr;
    if (tc)
        t.reset(static_cast<Transform*>(tc));
    else
        t = std::make_unique<Transform>();
    // Built inactive so that no hook runs before the whole copy exists.
    SceneObject* dst = createImpl(src.name(), parent, std::move(t), st->hooks_, st->clone_, false);
    // Just the top of the copy is forced inactive, which is enough to keep the tree below from
    // running hooks; children keep their own flag.
    dst->activeSelf_ = rootInactive ? false : src.activeSelf();
    Transform* dt = dst->transform_;
    dt->copyPlacementFrom(*st);
    dt->stampTree();
    dst->tag_ = src.tag();
    dst->layer_ = src.layer();
    // Filled for objects, Transforms and components alike, so afterClone can find the copy of
    // whatever its component pointed to inside the tree.
    map[&src] = dst;
    map[st] = dt;
    for (size_t i = 1; i < src.componentCount(); ++i) {
        const Component* c = src.componentAt(i);
        if (c->destroying_) continue;
        if (!c->clone_) {
            ENGINE_LOG_ERROR("instantiate: {} on '{}' cannot be copied; left out", c->typeName(), src.name());
            continue;
        }
        std::unique_ptr<Component> copy(c->clone_(*c));
        if (!copy) {
            ENGINE_LOG_ERROR("instantiate: {} on '{}' cannot be copied; left out", c->typeName(), src.name());
            continue;
        }
        copy->enabled_ = c->enabled_;
        map[c] = copy.get();
        copies.push_back(dst->addImpl(std::move(copy), c->hooks_, c->clone_));
    }
    for (Transform* child : st->children())
        if (!child->sceneObject()->destroying_) copyTree(*child->sceneObject(), dt, map, copies, false);
    return dst;
}

SceneObject* instantiate(const SceneObject& original, Transform* parent, bool keepWorld) {
    if (!original.alive()) return nullptr;
    if (parent && !parent->alive()) parent = nullptr;
    CloneMap map;
    std::vector<Component*> copies;
    SceneObject* copy = SceneObject::copyTree(original, parent, map, copies, true);
    copy->setName(original.name() + "(Clone)");
    Transform* t = copy->transform();
    // Under a parent with keepWorld false, the placement copied by copyTree stands. Otherwise
    // world position and rotation are taken from the original; scale is not touched here.
    if (!parent || keepWorld) {
        t->setPositionAndRotation(original.transform()->position(), original.transform()->rotation());
    }
    // Runs once the tree is complete, so the map already covers objects copied late, and before
    // activation, so references can be switched before the activation hooks run.
    for (Component* c : copies)
        detail::guardedHook(c, "afterClone", [&] { c->afterClone(map); });
    // The copy's root is inactive so far: for an active original this starts activation, for an
    // inactive one setActive returns at once.
    copy->setActive(original.activeSelf());
    return copy;
}

// ---- layers ----
namespace Layers {
namespace {
std::array<std::string, 32>& table() {
    static std::array<std::string, 32> t = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return t;
}
}  // namespace

int nameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& t = table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i);
    return -1;
}

std::string layerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return table()[static_cast<size_t>(layer)];
}

void setName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        ENGINE_LOG_ERROR("layer {} out of range 0..31", layer);
        return;
    }
    table()[static_cast<size_t>(layer)] = std::move(name);
}

// Sets one bit per known name and skips unknown ones: Water (4) and UI (5) give 16 + 32 = 48. The
// unsigned 1u matters for layer 31, whose bit does not fit a signed int's positive range.
uint32_t getMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = nameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace Layers

}  // namespace engine
