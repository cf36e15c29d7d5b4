/*
 * Lends effect objects from one pool and takes them back, so repeated effects reuse scene objects.
 * A request moves a same-named object from the idle list to the active list, or clones the
 * template when none fits; a return goes the other way through recycleAt. Script callbacks run in
 * the middle of these steps and can call back into the pool, so the lists are changed before a
 * callback and the bulk loops check their index again.
 */
#include "Game_Logic/SlotBase/Slot_EffectManager.h"

#include <algorithm>

#include "PexaBase5/CallbackGuard.h"

namespace {
// Sets the flag for one bulk pass.
struct WriteScope {
    RW_Lock& lock;
    explicit WriteScope(RW_Lock& l) : lock(l) { lock.bInWrite = true; }
    ~WriteScope() { lock.bInWrite = false; }
};
}  // namespace

const std::shared_ptr<Slot_EffectManager>& Slot_EffectManager::GetInst() {
    static const std::shared_ptr<Slot_EffectManager> inst = std::make_shared<Slot_EffectManager>();
    return inst;
}

void Slot_EffectManager::createPools() {
    if (!rW_Lock) rW_Lock = std::make_shared<RW_Lock>();
}

engine::SceneObject* Slot_EffectManager::getEffItem(const SlotTemplate& tmpl, int32_t itemId) {
    if (!tmpl) return nullptr;
    const std::string name = sloteffect::templateName(*tmpl);
    engine::SceneObject* found = nullptr;
    for (size_t i = 0; i < listNodeEffItemIdle.size(); ++i) {
        engine::SceneObject* o = listNodeEffItemIdle[i].get();
        if (!o || o->name() != name) continue;
        // getIdleNode looks the object up by index and leaves the entry in place, so it must run
        // before the erase; afterwards index i would name the next object or lie past the end.
        found = getIdleNode(static_cast<int32_t>(i));
        listNodeEffItemIdle.vec().erase(listNodeEffItemIdle.begin() + static_cast<std::ptrdiff_t>(i));
        listNodeEffItem.push_back(found);
        break;
    }
    if (!found) found = addEffItem(tmpl);
    if (found) Utilities::callLogged("Slot_EffectManager.onInstCallback", onInstCallback, itemId, found);
    return found;
}

engine::SceneObject* Slot_EffectManager::addEffItem(const SlotTemplate& tmpl) {
    engine::SceneObject* obj = sloteffect::cloneNamed(tmpl, nullptr);
    if (obj) listNodeEffItem.push_back(obj);
    return obj;
}

engine::SceneObject* Slot_EffectManager::getIdleNode(int32_t index) {
    if (!sloteffect::inRange(listNodeEffItemIdle, index)) return nullptr;
    engine::SceneObject* obj = listNodeEffItemIdle[static_cast<size_t>(index)].get();
    sloteffect::freshen(obj);
    return obj;
}

void Slot_EffectManager::recycleAt(size_t index, engine::SceneObject* recycleParent) {
    engine::SceneObject* obj = listNodeEffItem[index].get();
    // The entry goes first, so an empty one is simply dropped and onDeleteCallback finds the
    // object already moved to the idle list.
    listNodeEffItem.vec().erase(listNodeEffItem.begin() + static_cast<std::ptrdiff_t>(index));
    if (!obj) return;
    obj->transform()->setParent(recycleParent ? recycleParent->transform() : nullptr, false);
    listNodeEffItemIdle.push_back(obj);
    // The callback still gets the object before it is switched off; the call below then
    // deactivates it whatever the callback did.
    Utilities::callLogged("Slot_EffectManager.onDeleteCallback", onDeleteCallback, obj);
    obj->setActive(false);
}

void Slot_EffectManager::discdEffItem(engine::SceneObject* obj, engine::SceneObject* recycleParent) {
    if (!obj) return;
    for (size_t i = listNodeEffItem.size(); i-- > 0;)
        if (listNodeEffItem[i].get() == obj) {
            recycleAt(i, recycleParent);
            return;
        }
}

void Slot_EffectManager::discdEffItemByIndex(int32_t index, engine::SceneObject* recycleParent) {
    if (sloteffect::inRange(listNodeEffItem, index)) recycleAt(static_cast<size_t>(index), recycleParent);
}

void Slot_EffectManager::idleAllActive(engine::SceneObject* recycleParent) {
    WriteScope w(*rW_Lock);
    // Backwards, because recycleAt erases its entry: three objects are visited as 2, 1, 0 and none
    // is skipped. onDeleteCallback can shrink the list meanwhile, hence the second check of i.
    for (size_t i = listNodeEffItem.size(); i-- > 0;)
        if (i < listNodeEffItem.size()) recycleAt(i, recycleParent);
}

void Slot_EffectManager::idleAllActiveByName(const std::string& name, const std::string& nameDefault,
                                             engine::SceneObject* recycleParent) {
    WriteScope w(*rW_Lock);
    for (size_t i = listNodeEffItem.size(); i-- > 0;) {
        if (i >= listNodeEffItem.size()) continue;
        engine::SceneObject* obj = listNodeEffItem[i].get();
        if (!obj || obj->name() != name) continue;
        recycleAt(i, recycleParent);
        // Renamed only after recycling, so onDeleteCallback sees the old name, while later
        // getEffItem calls match the idle object by nameDefault.
        obj->setName(nameDefault);
    }
}

template <class Pred>
void Slot_EffectManager::destroyIdleWhere(Pred pred) {
    WriteScope w(*rW_Lock);
    for (size_t i = listNodeEffItemIdle.size(); i-- > 0;) {
        if (i >= listNodeEffItemIdle.size()) continue;
        engine::SceneObject* obj = listNodeEffItemIdle[i].get();
        // Empty entries pass this test and are erased below without a callback; only live objects
        // that pred refuses stay.
        if (obj && !pred(*obj)) continue;
        listNodeEffItemIdle.vec().erase(listNodeEffItemIdle.begin() + static_cast<std::ptrdiff_t>(i));
        if (!obj) continue;
        engine::destroy(obj);
        Utilities::callLogged("Slot_EffectManager.onDestroyCallback", onDestroyCallback, obj);
    }
}

void Slot_EffectManager::destroyAllIdle() {
    destroyIdleWhere([](const engine::SceneObject&) { return true; });
}

void Slot_EffectManager::destroyAllIdleByName(const std::string& name) {
    destroyIdleWhere([&](const engine::SceneObject& o) { return o.name() == name; });
}

// Just empties the lists: engine::destroy is not called and no callback runs, and the next
// getEffItem has to clone again.
void Slot_EffectManager::clearPool() {
    listNodeEffItem.vec().clear();
    listNodeEffItemIdle.vec().clear();
}
