/*
 * Drives scene objects and their components through creation, enabling, starting, disabling and
 * destruction, and keeps the lists that decide who receives which hook. World holds the shared
 * state: hook lists, start queue, roots, store, destroy queue and graveyard. A component records
 * its own index in those lists, so list and index must change together. Hooks can call back into
 * this code, so flags are set before the hook they guard and list entries are nulled in place.
 * Destroyed objects wait in the graveyard until freeGraveyard runs, which must not happen while
 * one of their hooks is on the stack.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::detail {

void logHookFailure(Component* c, const char* hook, const char* what) {
    ENGINE_LOG_ERROR("{}.{} on '{}' failed: {}", c->typeName(), hook, c->sceneObject() ? c->name() : std::string(),
                     what);
}

// ---- HookList ----

void HookList::add(Component* c, ListId id) {
    // The slot is the index in items and negative when absent, so a second add changes nothing.
    if (c->slots_[id] >= 0) return;
    c->slots_[id] = static_cast<int32_t>(items.size());
    items.push_back(c);
}

void HookList::remove(Component* c, ListId id) {
    int32_t slot = c->slots_[id];
    if (slot < 0) return;
    // Nulled rather than erased, so a loop over items keeps its position and other components keep
    // their slots.
    items[static_cast<size_t>(slot)] = nullptr;
    c->slots_[id] = -1;
    ++holes;
    compact(id);
}

void HookList::compact(ListId id) {
    // Moving entries during a walk would skip or repeat components, so holes stay until compact
    // runs with iterating at 0.
    if (iterating > 0 || holes == 0) return;
    // Holes at the end go at once; others wait until they are a quarter of the list.
    while (!items.empty() && items.back() == nullptr) {
        items.pop_back();
        --holes;
    }
    // With 100 entries, 24 holes wait (96 < 100) and 25 are squeezed out. The order of the
    // components is kept, and their slots are rewritten to match.
    if (holes == 0 || holes * 4 < items.size()) return;
    size_t out = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->slots_[id] = static_cast<int32_t>(out);
        items[out++] = c;
    }
    items.resize(out);
    holes = 0;
}

// ---- World ----

World& World::get() {
    static World w;
    return w;
}

void World::freeGraveyard() {
    // Destructors may destroy more; take turns until empty.
    while (!graveyard.empty()) {
        // Moved out first, as a destructor may push to graveyard while batch is being cleared.
        auto batch = std::move(graveyard);
        graveyard.clear();
        batch.clear();
    }
}

void World::processDestroyQueue() {
    // Each object is queued once, so this ends.
    while (!destroyQueue.empty()) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* obj = dynamic_cast<SceneObject*>(o))
                Lifecycle::destroyObject(obj);
            else if (auto* c = dynamic_cast<Component*>(o))
                Lifecycle::destroyComponent(c, false);
        }
    }
}

void World::destroyAll(bool keepKept) {
    // Copied first because destroyObject erases from roots, and held as Refs because one root's
    // hooks may destroy another.
    std::vector<Ref<SceneObject>> doomed;
    for (SceneObject* r : roots)
        if (!keepKept || !r->kept_) doomed.emplace_back(r);
    for (auto& r : doomed)
        if (SceneObject* o = r.get()) Lifecycle::destroyObject(o);
}

// ---- Lifecycle ----

void Lifecycle::create(Component* c) {
    if (c->created_) return;
    // Set before the hook so that a nested call cannot run onCreate twice.
    c->created_ = true;
    if (c->hooks_ & kHookCreate) guardedHook(c, "onCreate", [c] { c->onCreate(); });
}

void Lifecycle::addToFrameLists(Component* c) {
    auto& w = World::get();
    if (c->hooks_ & kHookFixedStep) w.lists[kListFixed].add(c, kListFixed);
    if (c->hooks_ & kHookUpdate) w.lists[kListUpdate].add(c, kListUpdate);
    if (c->hooks_ & kHookLateUpdate) w.lists[kListLate].add(c, kListLate);
}

void Lifecycle::removeFromLists(Component* c) {
    auto& w = World::get();
    for (int i = 0; i < kListCount; ++i) w.lists[i].remove(c, static_cast<ListId>(i));
    if (c->startSlot_ >= 0) {
        // Nulled in place: runStartPass may be walking the queue, and other startSlot_ values
        // index into it.
        w.startQueue[static_cast<size_t>(c->startSlot_)] = nullptr;
        c->startSlot_ = -1;
    }
}

void Lifecycle::enable(Component* c) {
    if (c->live_ || c->destroying_) return;
    c->live_ = true;
    if (c->hooks_ & kHookEnable) guardedHook(c, "onEnable", [c] { c->onEnable(); });
    if (!c->live_) return;  // disabled itself inside onEnable
    auto& w = World::get();
    if (c->hooks_ & kHookAppPause) w.lists[kListPause].add(c, kListPause);
    if (c->hooks_ & kHookAppFocus) w.lists[kListFocus].add(c, kListFocus);
    if (c->hooks_ & kHookAppQuit) w.lists[kListQuit].add(c, kListQuit);
    if (c->started_) {
        addToFrameLists(c);
    } else if (c->hooks_ & (kHookStart | kHookFixedStep | kHookUpdate | kHookLateUpdate)) {
        // Not started yet, so the frame hooks wait behind this queue and onStart comes first.
        if (c->startSlot_ < 0) {
            c->startSlot_ = static_cast<int32_t>(w.startQueue.size());
            w.startQueue.push_back(c);
        }
    } else {
        c->started_ = true;  // nothing to start
    }
}

void Lifecycle::disable(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    // Lists go first, so onDisable runs with the component already out of them. Tasks are not
    // stopped here; deactivate and the destroy functions do that separately.
    removeFromLists(c);
    if (c->hooks_ & kHookDisable) guardedHook(c, "onDisable", [c] { c->onDisable(); });
}

void Lifecycle::runStartPass() {
    auto& w = World::get();
    // Components enabled by an onStart join this pass.
    for (size_t i = 0; i < w.startQueue.size(); ++i) {
        // Fetched by index each time, as onStart can grow the queue and move its storage.
        Component* c = w.startQueue[i];
        if (!c) continue;
        w.startQueue[i] = nullptr;
        c->startSlot_ = -1;
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        if (c->hooks_ & kHookStart) guardedHook(c, "onStart", [c] { c->onStart(); });
        // If onStart disabled the component, it joins the frame lists at its next enable, through
        // the started_ branch.
        if (c->live_) addToFrameLists(c);
    }
    w.startQueue.clear();
}

void Lifecycle::activate(SceneObject* obj) {
    if (obj->activeInHierarchy_ || !obj->activeSelf_ || obj->destroying_) return;
    Transform* p = obj->transform_->parent_;
    // Under an inactive parent the object just keeps activeSelf_; the parent's own activate
    // reaches it later.
    if (p && !p->owner_->activeInHierarchy_) return;
    obj->activeInHierarchy_ = true;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        if (!obj->activeInHierarchy_) return;  // a hook deactivated it again
        Component* c = obj->components_[i].get();
        if (c->destroying_) continue;
        // A disabled component still gets onCreate here; onEnable alone depends on enabled_.
        // Creating and enabling alternate per component, so an onEnable can meet later components
        // of the same object that are not yet created.
        create(c);
        if (c->enabled_ && obj->activeInHierarchy_) enable(c);
    }
    auto& kids = obj->transform_->children_;
    for (size_t i = 0; i < kids.size(); ++i) {
        if (!obj->activeInHierarchy_) return;
        activate(kids[i]->owner_);
    }
}

void Lifecycle::stopTasks(Component* c) {
    if (c->taskCount_ > 0) World::get().tasks.stopAll(c);
}

void Lifecycle::deactivate(SceneObject* obj) {
    if (!obj->activeInHierarchy_) return;
    obj->activeInHierarchy_ = false;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        if (obj->activeInHierarchy_) return;  // a hook activated it again
        Component* c = obj->components_[i].get();
        disable(c);
        // Also reached for a component that was already disabled, whose tasks may still be
        // running.
        stopTasks(c);
    }
    auto& kids = obj->transform_->children_;
    for (size_t i = 0; i < kids.size(); ++i) {
        if (obj->activeInHierarchy_) return;
        deactivate(kids[i]->owner_);
    }
}

void Lifecycle::parentChanged(SceneObject* obj) {
    obj->visit(
        [](SceneObject* o) {
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->live_ && (c->hooks_ & kHookParentChanged))
                    guardedHook(c, "onParentChanged", [c] { c->onParentChanged(); });
            }
            return true;
        },
        false);
}

namespace {

// Lists a parent before its children, so walking out backwards visits descendants first.
void collect(SceneObject* obj, std::vector<SceneObject*>& out) {
    out.push_back(obj);
    for (Transform* t : obj->transform()->children()) collect(t->sceneObject(), out);
}

}  // namespace

// Leaves obj in neither a children list nor roots; the caller must follow with attach or finish
// destroying it.
void Lifecycle::detach(SceneObject* obj) {
    auto& w = World::get();
    Transform* t = obj->transform_;
    t->stampTree();
    if (Transform* p = t->parent_) {
        auto& kids = p->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), t), kids.end());
    } else {
        w.roots.erase(std::remove(w.roots.begin(), w.roots.end(), obj), w.roots.end());
    }
    t->parent_ = nullptr;
}

// Does not unlink from an old parent, so detach has to come first. The object goes to the end of
// its new list.
void Lifecycle::attach(SceneObject* obj, Transform* parent) {
    obj->transform_->parent_ = parent;
    obj->transform_->stampTree();
    if (parent)
        parent->children_.push_back(obj->transform_);
    else
        World::get().roots.push_back(obj);
}

void Lifecycle::destroyObject(SceneObject* obj) {
    if (!obj || !obj->alive() || obj->destroying_) return;
    auto& w = World::get();
    std::vector<SceneObject*> nodes;
    collect(obj, nodes);
    for (SceneObject* n : nodes) {
        // Flagging the whole tree before hooks run makes activate and nested destroyObject calls
        // on these nodes return at once.
        n->destroying_ = true;
        n->destroyPending_ = true;
    }
    deactivate(obj);
    // onDestroy, children first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        SceneObject* n = *it;
        for (size_t i = n->components_.size(); i-- > 0;) {
            // A hook may have removed components, so the index is checked again.
            if (i >= n->components_.size()) continue;
            Component* c = n->components_[i].get();
            if (c->destroying_) continue;
            c->destroying_ = true;
            stopTasks(c);
            if (c->created_ && (c->hooks_ & kHookDestroy)) guardedHook(c, "onDestroy", [c] { c->onDestroy(); });
        }
    }
    // Objects created under the dying tree by those hooks go with it.
    nodes.clear();
    collect(obj, nodes);
    detach(obj);
    for (SceneObject* n : nodes) {
        for (auto& c : n->components_) {
            removeFromLists(c.get());
            c->live_ = false;
            c->markDestroyed();
        }
        n->transform_->parent_ = nullptr;
        n->transform_->children_.clear();
        n->markDestroyed();
        // Out of the store into the graveyard.
        int32_t slot = n->storeSlot_;
        if (slot >= 0 && static_cast<size_t>(slot) < w.store.size() && w.store[static_cast<size_t>(slot)].get() == n) {
            auto owned = std::move(w.store[static_cast<size_t>(slot)]);
            if (static_cast<size_t>(slot) != w.store.size() - 1) {
                // The last entry fills the gap to avoid shifting: removing slot 1 of 5 moves entry
                // 4 into slot 1 and updates its storeSlot_.
                w.store[static_cast<size_t>(slot)] = std::move(w.store.back());
                w.store[static_cast<size_t>(slot)]->storeSlot_ = slot;
            }
            w.store.pop_back();
            n->storeSlot_ = -1;
            // Ownership passes to the graveyard, so pointers held by callers on the stack stay
            // valid until freeGraveyard.
            w.graveyard.push_back(std::move(owned));
        }
    }
}

void Lifecycle::queueDestroy(Object* o) {
    if (!o || !o->alive()) return;
    if (auto* obj = dynamic_cast<SceneObject*>(o)) {
        if (obj->destroyPending_) return;
        obj->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        // Refused here already, so the error appears at the request and not when the queue is
        // processed.
        if (c->owner_ && c == c->owner_->transform_) {
            ENGINE_LOG_ERROR("cannot destroy the Transform of '{}'; destroy the object instead", c->name());
            return;
        }
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
    }
    World::get().destroyQueue.emplace_back(o);
}

void Lifecycle::destroyComponent(Component* c, bool /*ownerDying*/) {
    if (!c || !c->alive() || c->destroying_) return;
    SceneObject* owner = c->owner_;
    if (owner && c == owner->transform_) {
        ENGINE_LOG_ERROR("cannot destroy the Transform of '{}'; destroy the object instead", owner->name());
        return;
    }
    // With this flag set, enable returns at once, so the hooks below cannot bring the component
    // back.
    c->destroying_ = true;
    c->destroyPending_ = true;
    disable(c);
    stopTasks(c);
    if (c->created_ && (c->hooks_ & kHookDestroy)) guardedHook(c, "onDestroy", [c] { c->onDestroy(); });
    removeFromLists(c);
    c->markDestroyed();
    if (!owner) return;
    auto& comps = owner->components_;
    // Searched only now, as the hooks may have shifted its position.
    for (size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == c) {
            // The component must outlive this call, since one of its own hooks may be what asked
            // for its destruction.
            World::get().graveyard.push_back(std::move(comps[i]));
            comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

}  // namespace engine::detail
