/*
 * Moves effect objects between a caller's in-use map and recycled map, filed in both under the
 * object's name. getEffItem takes the entry that has waited longest or clones the template, and
 * discdEffItem puts the object back or destroys it. Without both maps there is no pooling: objects
 * are cloned on request and destroyed on return, with no callback.
 */
#include "Game_Logic/SlotBase/Slot_EffectManager2.h"

#include <algorithm>

#include "PexaBase5/CallbackGuard.h"

SlotObjectArray Slot_EffectNamePool::get(const std::string& name) const {
    auto it = lists.find(name);
    return it == lists.end() ? SlotObjectArray() : it->second;
}

engine::SceneObject* Slot_EffectManager2::getEffItem(const SlotTemplate& tmpl, const SlotEffectNamePoolPtr& dicUsePool,
                                                     const SlotEffectNamePoolPtr& dicRecyclePool) {
    if (!tmpl) return nullptr;
    if (!dicUsePool || !dicRecyclePool) return sloteffect::cloneNamed(tmpl, nullptr);
    const std::string name = sloteffect::templateName(*tmpl);
    // Adds an empty list on a name's first use; the reference stays valid because std::map does
    // not move its elements.
    SlotObjectArray& inUse = dicUsePool->lists[name];
    engine::SceneObject* obj = nullptr;
    auto rec = dicRecyclePool->lists.find(name);
    if (rec != dicRecyclePool->lists.end() && !rec->second.empty()) {
        obj = rec->second[0].get();
        rec->second.vec().erase(rec->second.begin());
        if (obj) getIdleNode(obj);
    }
    if (!obj) obj = sloteffect::cloneNamed(tmpl, nullptr);
    if (!obj) return nullptr;
    inUse.push_back(obj);
    Utilities::callLogged("Slot_EffectManager2.onInstCallback", onInstCallback, obj);
    return obj;
}

engine::SceneObject* Slot_EffectManager2::getIdleNode(engine::SceneObject* obj) {
    sloteffect::freshen(obj);
    return obj;
}

void Slot_EffectManager2::discdEffItem(engine::SceneObject* obj, engine::SceneObject* recycleParent, int32_t iPoolLimit,
                                       const SlotEffectNamePoolPtr& dicUsePool,
                                       const SlotEffectNamePoolPtr& dicRecyclePool) {
    if (!obj) return;
    if (!dicUsePool || !dicRecyclePool) {
        engine::destroy(obj);
        return;
    }
    // Filed under the name the object has now, so it must come back with the name it was lent
    // under, or its in-use entry is not found.
    SlotObjectArray& recycled = dicRecyclePool->lists[obj->name()];
    // The given object leaves the in-use list, wherever it stands there.
    if (auto use = dicUsePool->lists.find(obj->name()); use != dicUsePool->lists.end()) {
        auto& v = use->second.vec();
        v.erase(std::remove_if(v.begin(), v.end(), [obj](const auto& r) { return r.get() == obj || !r; }), v.end());
    }
    // A limit below 1 means no limit. With a limit of 3, an object returning to a list of 2 is
    // kept, and a new one returning to a list of 3 is destroyed.
    if (iPoolLimit < 1 || recycled.size() < static_cast<size_t>(iPoolLimit)) {
        if (recycleParent) obj->transform()->setParent(recycleParent->transform(), false);
        obj->setActive(false);
        // Not twice on the list when returned twice.
        if (std::none_of(recycled.begin(), recycled.end(), [obj](const auto& r) { return r.get() == obj; }))
            recycled.push_back(obj);
    } else {
        engine::destroy(obj);
    }
    Utilities::callLogged("Slot_EffectManager2.onDeleteCallback", onDeleteCallback, obj);
}
