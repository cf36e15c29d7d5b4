#pragma once
// The name pool of one win-effect controller: it holds no objects itself but
// works on the controller's two maps, from an object name to the objects in
// use and to the recycled ones. A returned object is itself recycled (taken
// off the in-use list, deactivated, put under the recycle node) or, past the
// limit, destroyed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "engine/lua/Callback.h"

// Name to list of objects.
class Slot_EffectNamePool {
public:
    std::map<std::string, SlotObjectArray> lists;

    bool ContainsKey(const std::string& name) const { return lists.count(name) != 0; }
    // The list of that name (an empty one when there is none; it is not added).
    SlotObjectArray get(const std::string& name) const;
    int32_t Count() const { return static_cast<int32_t>(lists.size()); }
    void Clear() { lists.clear(); }
};
using SlotEffectNamePoolPtr = std::shared_ptr<Slot_EffectNamePool>;

class Slot_EffectManager2 {
public:
    engine::lua::Callback<void(engine::SceneObject*)> onInstCallback;
    engine::lua::Callback<void(engine::SceneObject*)> onDeleteCallback;
    engine::lua::Callback<void(engine::SceneObject*)> onDestroyCallback;  // never raised

    engine::SceneObject* getEffItem(const SlotTemplate& tmpl, const SlotEffectNamePoolPtr& dicUsePool,
                                    const SlotEffectNamePoolPtr& dicRecyclePool);
    engine::SceneObject* getIdleNode(engine::SceneObject* obj);
    void discdEffItem(engine::SceneObject* obj, engine::SceneObject* recycleParent, int32_t iPoolLimit,
                      const SlotEffectNamePoolPtr& dicUsePool, const SlotEffectNamePoolPtr& dicRecyclePool);
};
