#pragma once
// Small pieces the game's interface components share: their template under
// the UI root, children by path, and script functions cached by name.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

namespace rizui {

// The template's copy (an empty object when it cannot be loaded, logged by
// the loader) under `parent` at identity local placement.
engine::SceneObject* addTemplate(const std::string& path, engine::SceneObject* parent);

inline engine::SceneObject* objectAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

template <class T>
engine::Ref<T> componentAt(engine::Transform* root, const std::string& path) {
    engine::SceneObject* go = objectAt(root, path);
    return engine::Ref<T>(go ? go->get<T>() : nullptr);
}

using FunctionCache = std::map<std::string, std::shared_ptr<engine::lua::CachedFunction>>;

// Calls table.funcName with the arguments, looking the function up once per
// name; nil when the function is missing (nothing is cached) or fails (logged
// under `who`).
engine::Value callCached(FunctionCache& cache, engine::lua::LuaHost* state, const std::string& table,
                         const std::string& funcName, const engine::ValueArray& args, const char* who);

}  // namespace rizui
