#include "PexaBase5/Loader/SceneFileLoader.h"

#include <memory>
#include <optional>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"

namespace {

constexpr const char* kScenes = "scenes";

// Scene names come from downloaded lists: a plain name, never a path.
bool plainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\@") == std::string::npos;
}

// The entered game's bundle folder; none in the hall.
std::optional<std::string> gameFolder() {
    if (AppInfo::iGameId == 0 || !HallServices::findGame) return std::nullopt;
    auto entry = HallServices::findGame(AppInfo::iGameId);
    if (!entry || entry->sGamePath.empty()) return std::nullopt;
    return entry->sGamePath;
}

engine::AssetPtr fromCache(std::string_view path) { return AssetCache::Instance()->GetAssetSync(std::string(path)); }

}  // namespace

std::string SceneFileLoader::bundleAsset(const std::string& folder, const std::string& name) {
    return folder + "/" + kScenes + "@" + name;
}

std::string SceneFileLoader::folderFile(const std::string& folder, const std::string& name) {
    return folder + "/" + kScenes + "/" + name + ".scene.json";
}

std::string SceneFileLoader::builtinFile(const std::string& name) { return std::string(kScenes) + "/" + name + ".scene.json"; }

engine::Scenes::Builder SceneFileLoader::find(const std::string& name, std::string& why) {
    if (!plainName(name)) {
        why = "\"" + name + "\" is not a scene name";
        return {};
    }
    std::string looked;
    if (auto folder = gameFolder()) {
        // The bundle only: the cache's fall-back would look for the bundle's
        // path among the built-in resources.
        AssetLoader* loader = AssetCache::useAssetBundle() ? AssetCache::Instance()->getAssetLoader() : nullptr;
        auto asset = loader ? loader->LoadAssetSync(AssetCache::normalise(bundleAsset(*folder, name))) : nullptr;
        if (auto scene = std::dynamic_pointer_cast<engine::Template>(asset))
            return engine::sceneBuilder(scene, folderFile(*folder, name), fromCache);
        looked = folderFile(*folder, name) + " nor ";
    }
    if (auto scene = engine::BuiltinResources::main().load<engine::Template>(std::string(kScenes) + "/" + name))
        return engine::sceneBuilder(scene, builtinFile(name), fromCache);
    why = "no scene file " + looked + builtinFile(name);
    return {};
}

void SceneFileLoader::install() {
    engine::Scenes::setTemplateLoader([](const std::string& name, std::string& why) { return find(name, why); });
    // A game's prefabs name their clips and timelines in its bundles, as its scenes do.
    engine::setTemplateAssetResolver(fromCache);
}
