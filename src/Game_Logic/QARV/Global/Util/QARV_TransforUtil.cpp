/*
 * Finds a named transform somewhere below a root and can remember the hit, so later lookups skip
 * the walk through the hierarchy.
 */
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// Instance 42 and "Fin" give "42_Fin", so equal bone names under different roots stay apart.
std::string QARV_TransforUtil::key(engine::Transform* tr, const std::string& name) {
    return std::to_string(tr->instanceId()) + "_" + name;
}

void QARV_TransforUtil::AddMap(const std::string& name, engine::Transform* tr, engine::Transform* target) {
    if (tr) maps[key(tr, name)] = target;
}

engine::Transform* QARV_TransforUtil::search(const std::string& name, engine::Transform* tr) {
    for (engine::Transform* child : tr->children()) {
        if (child->sceneObject()->name() == name) return child;
        // A child's whole subtree is searched before its next sibling, so a deeper match can win
        // over a shallower one.
        if (engine::Transform* hit = search(name, child)) return hit;
    }
    return nullptr;
}

engine::Transform* QARV_TransforUtil::GetBone(const std::string& name, engine::Transform* tr, bool needSave) {
    if (!tr) return nullptr;
    if (needSave) {
        auto it = maps.find(key(tr, name));
        if (it != maps.end()) return it->second.get();
    }
    engine::Transform* hit = search(name, tr);
    // Misses are not stored, so a bone attached later can still be found.
    if (hit && needSave) maps[key(tr, name)] = hit;
    return hit;
}
