/*
 * Places interface templates in the scene and calls script functions through a cache that the
 * calling component owns. A missing template, function or open script state ends in an empty
 * object or nil, and an exception from the call itself is logged here, so callers need no handling
 * of their own.
 */
#include "Game_Logic/RIZoda1/UI/RiZoda1_UiKit.h"

#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"

namespace rizui {

engine::SceneObject* addTemplate(const std::string& path, engine::SceneObject* parent) {
    const engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(path);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl, parent ? parent->transform() : nullptr)
                                   : RiZoda1_Tools::AddChild(parent, nullptr);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    t->setLocalPosition({0, 0, 0});
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale({1, 1, 1});
    return go;
}

engine::Value callCached(FunctionCache& cache, engine::lua::LuaHost* state, const std::string& table,
                         const std::string& funcName, const engine::ValueArray& args, const char* who) {
    if (!state || !state->isOpen()) return {};
    // The key is the function name alone, so one cache must serve a single table and a single
    // script state.
    auto it = cache.find(funcName);
    if (it == cache.end()) {
        auto fn = std::make_shared<engine::lua::CachedFunction>(*state, table, funcName);
        // Resolving before the insert keeps a missing name out of the map, so a function the
        // scripts define later is still found.
        if (!fn->resolve()) return {};
        it = cache.emplace(funcName, std::move(fn)).first;
    }
    try {
        engine::lua::FunctionRef ref = it->second->resolve();
        if (!ref) return {};
        engine::ValueList out = state->callRef(ref, args.vec());
        return out.empty() ? engine::Value() : out.front();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string(who) + ": " + table + "." + funcName + ": " + e.what());
        return {};
    }
}

}  // namespace rizui
