#pragma once
// Bones of fish models found by name below a root, cached per root and name
// (key: the root's instance id, "_", the bone name).
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class QARV_TransforUtil {
public:
    QARV_TransforUtil() = delete;
    static inline std::map<std::string, engine::Ref<engine::Transform>> maps;

    static void ClearMap() { maps.clear(); }
    static void AddMap(const std::string& name, engine::Transform* tr, engine::Transform* target);
    // Depth first below tr (tr itself is not compared); with needSave the hit is
    // cached and later asked from the cache.
    static engine::Transform* GetBone(const std::string& name, engine::Transform* tr, bool needSave);

private:
    static std::string key(engine::Transform* tr, const std::string& name);
    static engine::Transform* search(const std::string& name, engine::Transform* tr);
};
