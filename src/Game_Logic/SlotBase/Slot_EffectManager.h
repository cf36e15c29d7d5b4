#pragma once
// The shared effect pool of the whole app: objects handed out stay on the
// active list, returned ones wait inactive under a recycle node on the idle
// list, and a template is matched to an idle object by name. Main thread only.
//
// The lists exist from construction, so no call meets a missing list; a bulk
// return tells onDeleteCallback once per object.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/SlotEffectSupport.h"
#include "engine/lua/Callback.h"

// A plain flag set while a bulk pass runs; nothing waits on it.
class RW_Lock {
public:
    bool bInWrite = false;
};

class Slot_EffectManager {
public:
    // Declared for the scripts; never filled.
    class EffectItemNode {
    public:
        engine::Ref<engine::SceneObject> nodeEffItem;
        bool activeState = false;
    };

    SlotObjectArray listNodeEffItem;
    SlotObjectArray listNodeEffItemIdle;
    std::shared_ptr<RW_Lock> rW_Lock = std::make_shared<RW_Lock>();
    engine::lua::Callback<void(int32_t, engine::SceneObject*)> onInstCallback;
    engine::lua::Callback<void(engine::SceneObject*)> onDeleteCallback;
    engine::lua::Callback<void(engine::SceneObject*)> onDestroyCallback;

    static const std::shared_ptr<Slot_EffectManager>& GetInst();

    void createPools();
    engine::SceneObject* getEffItem(const SlotTemplate& tmpl, int32_t itemId);
    engine::SceneObject* addEffItem(const SlotTemplate& tmpl);
    engine::SceneObject* getIdleNode(int32_t index);
    void discdEffItem(engine::SceneObject* obj, engine::SceneObject* recycleParent);
    void discdEffItemByIndex(int32_t index, engine::SceneObject* recycleParent);
    void idleAllActive(engine::SceneObject* recycleParent);
    void idleAllActiveByName(const std::string& name, const std::string& nameDefault, engine::SceneObject* recycleParent);
    void destroyAllIdle();
    void destroyAllIdleByName(const std::string& name);
    void clearPool();
    void utLock() {}
    void setNodeState(int32_t, int32_t) {}

private:
    void recycleAt(size_t index, engine::SceneObject* recycleParent);
    template <class Pred>
    void destroyIdleWhere(Pred pred);
};
