/*
 * Decides from the text of a path alone whether it is a bundle or a web asset and which extension
 * it gets, and adds two engine helpers for the loaders. The virtual methods forward to the static
 * rules, so a derived loader can override one while callers without a loader still get the
 * default.
 */
#include "PexaBase5/Loader/AssetBundleBaseLoader.h"

#include <algorithm>
#include <cctype>

#include <lua.hpp>

#include "PexaBase5/Loader/AbHeadRule.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Scenes.h"
#include "engine/lua/LuaHost.h"

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

std::string_view AssetBundleBaseLoader::ExtensionOf(std::string_view strPath) {
    const size_t slash = strPath.find_last_of("/\\");
    const size_t dot = strPath.rfind('.');
    // A dot in a folder name does not count: "a.b/c" has its last dot before the last slash and so
    // has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    if (dot + 1 == strPath.size()) return {};
    return strPath.substr(dot);
}

bool AssetBundleBaseLoader::DefIsAssetBundle(std::string_view strPath) {
    // The returned view points into the temporary lower-cased copy, which lives only to the end of
    // this expression, so the view must not be stored.
    return ExtensionOf(lowered(strPath)) == kBundleExt;
}

bool AssetBundleBaseLoader::DefIsRtAsset(std::string_view strPath) {
    // Secure addresses count too: web assets should not have to travel in clear.
    return strPath.starts_with("http://") || strPath.starts_with("https://");
}

std::string AssetBundleBaseLoader::DefAddExtName(const std::string& strPath) {
    return ExtensionOf(strPath).empty() ? strPath + kBundleExt : strPath;
}

bool AssetBundleBaseLoader::IsAssetBundle(const std::string& strPath) { return DefIsAssetBundle(strPath); }
std::string AssetBundleBaseLoader::GetBundleExt() { return kBundleExt; }
std::string AssetBundleBaseLoader::AddExtName(const std::string& strPath) { return DefAddExtName(strPath); }
bool AssetBundleBaseLoader::IsRtAsset(const std::string& strPath) { return DefIsRtAsset(strPath); }

engine::AssetPtr AssetBundleBaseLoader::MainAssetOf(engine::Bundle& bundle) {
    const std::vector<std::string> names = bundle.assetNames();
    const std::string stem = AbHeadRule::fileStem(bundle.name());
    // The name match is case-sensitive. A bundle with several assets and none named after its file
    // gives null rather than an arbitrary pick.
    if (std::find(names.begin(), names.end(), stem) != names.end()) return bundle.load(stem);
    if (names.size() == 1) return bundle.load(names.front());
    return nullptr;
}

void AssetBundleBaseLoader::CollectGarbage(bool unloadUnused) {
    if (unloadUnused) engine::Scenes::unloadUnusedAssets();
    if (auto* host = engine::lua::LuaHost::current(); host && host->isOpen()) lua_gc(host->state(), LUA_GCCOLLECT);
}
