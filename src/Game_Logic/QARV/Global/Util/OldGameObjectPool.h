#pragma once
// The older object pool keyed by name: a template per key, and the key's idle
// objects, oldest first. The first object handed out after registration is
// the template itself; later ones are copies named like it. Missing keys are
// logged and answer none. Lives for the whole run; Release forgets everything
// without destroying. Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class OldGameObjectPool {
public:
    OldGameObjectPool() = delete;

    static inline std::unordered_map<std::string, engine::Ref<engine::SceneObject>> m_dicPrefab;
    static inline std::unordered_map<std::string, std::vector<engine::Ref<engine::SceneObject>>> m_dicGOPool;

    static void AddPrefab(engine::SceneObject* prefab);
    static void AddPrefab(const std::string& key, engine::SceneObject* prefab);
    // An idle object as it was returned (inactive, not re-parented), else a copy
    // of the template placed under `parent` keeping its world position.
    static engine::SceneObject* GetGameObject(const std::string& key, engine::Transform* parent);
    static void ReturnGameObject(const std::string& key, engine::SceneObject* go);
    static void ReturnGameObject(engine::SceneObject* go);
    static void Release();
};
