/*
 * Serves assets by path, from the asset loader while bundle mode is on and from the built-in
 * resources otherwise or after a miss. The first Instance() creates the loader, adds this
 * component to the loader's scene object and fills the HallServices table. Most of those services
 * come back through Instance(), so the hall shares this one cache and its mode flag.
 */
#include "PexaBase5/Loader/AssetCache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetCacheItem.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/Loader/SceneFileLoader.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"

namespace {

// When this yields null, the next Instance() builds a new loader and cache and installs the
// services again.
engine::Ref<AssetCache> g_self;

// The hall frame reaches the cache through its service table.
void installHallServices() {
    using S = HallServices;
    // The table holds a copy of the flag, so later changes must go through setUseAssetBundle,
    // which writes both.
    S::useAssetBundle = AssetCache::useAssetBundle();
    S::loadTextAsset = [](const std::string& path) -> std::optional<std::string> {
        // An asset that is missing and one that is not a text asset both end as nullopt.
        auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(path));
        if (!text) return std::nullopt;
        return text->text();
    };
    S::loadAsset = [](const std::string& path) { return AssetCache::Instance()->GetAssetSync(path); };
    S::clearCachesByPattern = [](const std::string& prefix) { AssetCache::Instance()->ClearCachesByPattern(prefix); };
    S::assetBundlePath = [] { return AssetLoader::AssetBundlePath(); };
    S::loadAssetAsync = [](const std::string& path, std::function<void(bool)> done) {
        // The hall learns only whether an asset arrived; the asset itself is not passed on.
        AssetCache::Instance()->GetAssetAsync(path, [done = std::move(done)](engine::AssetPtr asset) {
            if (done) done(asset != nullptr);
        });
    };
    S::isBundleChecked = [](const std::string& path) {
        std::string bundlePath, assetName;
        // The path is normalised here because this service asks the loader's static functions
        // directly and bypasses GetAssetSync, which would have done it.
        AssetLoader::getBundlePathAndAssetName(AssetCache::normalise(path), bundlePath, assetName);
        const std::string file = AssetLoader::AssetBundlePath() + "/" + bundlePath;
        std::error_code ec;
        // No downloaded bundle: the built-in resources serve.
        if (!std::filesystem::exists(file, ec)) return true;
        return AssetLoader::isBundleFileChecked(file);
    };
    S::setStep(S::kAssetCacheClear, [] { AssetCache::Instance()->ClearAll(); });
    S::setStep(S::kAssetManifestClear, [] {
        if (AssetLoader* loader = AssetCache::Instance()->getAssetLoader()) loader->clearManifest();
    });
    // Scenes no code builds come from the bundles' and the app's scene files.
    SceneFileLoader::install();
    // A template a game instantiates (a prefab of its bundle) finds the clips,
    // materials and sprites it names where the rest of the bundle's assets are
    // found: the game's bundles first, then the built-in resources; a built-in
    // path the cache's lower-casing misses is still found as written.
    engine::setTemplateAssetResolver([](std::string_view path) -> engine::AssetPtr {
        // The reference is read directly instead of through Instance(), so resolving a template
        // never creates a loader and cache as a side effect.
        if (AssetCache* cache = g_self.get())
            if (auto asset = cache->GetAssetSync(std::string(path))) return asset;
        return engine::BuiltinResources::main().load(path);
    });
}

}  // namespace

AssetCache* AssetCache::Instance() {
    if (AssetCache* live = g_self.get()) return live;
    AssetLoader* loader = AssetLoader::createLoader();
    AssetCache* cache = loader->sceneObject()->add<AssetCache>();
    cache->m_pAssetLoader = loader;
    // The reference is set before the services are installed, so an Instance() call made during
    // the installation finds this cache instead of building a second one.
    g_self = engine::Ref<AssetCache>(cache);
    // Creating the cache turns bundle mode on whatever was set before, so a caller that wants
    // built-in resources only must switch it off after the first Instance(). The flag has to be
    // set before the next call copies it into the table.
    s_useAssetBundle = true;
    installHallServices();
    return cache;
}

void AssetCache::setUseAssetBundle(bool on) {
    s_useAssetBundle = on;
    HallServices::useAssetBundle = on;
}

// For example, "Lobby\Font\Msyh" becomes "lobby/font/msyh".
std::string AssetCache::normalise(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
        // Without the unsigned cast, bytes above 127, as in UTF-8 names, could reach tolower as
        // negative values, for which it is undefined.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// A null asset is accepted: both casts then give null, and so does the result.
std::shared_ptr<engine::Texture> AssetCache::textureOf(const engine::AssetPtr& asset) {
    if (auto texture = std::dynamic_pointer_cast<engine::Texture>(asset)) return texture;
    if (auto list = std::dynamic_pointer_cast<AssetList>(asset))
        for (const auto& item : list->items())
            if (auto texture = std::dynamic_pointer_cast<engine::Texture>(item)) return texture;
    return nullptr;
}

engine::AssetPtr AssetCache::GetAssetSync(const std::string& path) {
    const std::string normal = normalise(path);
    if (s_useAssetBundle && m_pAssetLoader)
        if (auto asset = m_pAssetLoader->LoadAssetSync(normal)) return asset;
    return engine::BuiltinResources::main().load(normal);
}

std::shared_ptr<engine::Texture> AssetCache::GetTextureSync(const std::string& path) {
    return textureOf(GetAssetSync(path));
}

void AssetCache::GetAssetAsync(const std::string& path, AssetCallback callback) {
    const std::string normal = normalise(path);
    if (!s_useAssetBundle || !m_pAssetLoader) {
        startResourceTask(normal, std::move(callback));
        return;
    }
    // The load may finish after this component is gone, so the callback holds a checked reference
    // instead of the bare pointer. A hit is still delivered then, but a miss ends without a call,
    // as there is no cache left to start the fallback.
    engine::Ref<AssetCache> self(this);
    m_pAssetLoader->LoadAssetAsync(normal, [self, normal, callback](engine::AssetPtr asset) {
        if (asset) {
            if (callback) callback(asset);
        } else if (AssetCache* cache = self.get()) {
            cache->startResourceTask(normal, callback);
        }
    });
}

void AssetCache::GetTextureAsync(const std::string& path, TextureCallback callback) {
    GetAssetAsync(path, [callback](engine::AssetPtr asset) {
        // The callback also runs when no texture was found, with null.
        if (callback) callback(textureOf(asset));
    });
}

void AssetCache::startResourceTask(const std::string& path, AssetCallback callback) {
    startTask(resourceTask(path, std::move(callback)));
}

// Path and callback are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments could dangle after the co_await.
engine::Task AssetCache::resourceTask(std::string path, AssetCallback callback) {
    auto request = engine::BuiltinResources::main().loadAsync(path);
    co_await request;
    if (callback) callback(request->asset());
}

void AssetCache::ClearAll() {
    // The loader lets go of its cached assets first, so that the sweep after it can find them
    // unreferenced. ClearCachesByPattern keeps the same order.
    if (m_pAssetLoader) m_pAssetLoader->ClearAll();
    engine::Scenes::unloadUnusedAssets();
}

void AssetCache::ClearCachesByPattern(const std::string& prefix) {
    if (m_pAssetLoader) m_pAssetLoader->ClearCachesByPattern(prefix);
    engine::Scenes::unloadUnusedAssets();
}

void AssetCache::dropManifest(const std::string& folder) {
    if (m_pAssetLoader) m_pAssetLoader->dropManifest(folder);
}

void AssetCache::setAssetKey(engine::Bytes key) {
    // Without a loader the key is dropped, not kept for one created later.
    if (m_pAssetLoader) m_pAssetLoader->m_pkey = std::move(key);
}
