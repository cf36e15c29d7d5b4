#include "PexaBase5/Loader/Bindings.h"

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetCacheItem.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "engine/assets/Bindings.h"
#include "engine/core/Registry.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;
using engine::AssetPtr;
using AssetFn = engine::lua::Callback<void(AssetPtr)>;
using TextureFn = engine::lua::Callback<void(std::shared_ptr<engine::Texture>)>;

void registerLoaderBindings() {
    engine::registerAssetBindings();
    reg::runOnce("PexaBase5.Loader", [] {
        reg::Class<AssetList>("AssetList")
            .base<engine::Asset>()
            .prop("Length", [](const AssetList& l) { return static_cast<int32_t>(l.items().size()); })
            .prop("items", [](const AssetList& l) { return l.items(); });

        reg::Class<AssetCacheItem>("AssetCacheItem")
            .field("path", &AssetCacheItem::path)
            .prop("isLoaded", &AssetCacheItem::isLoaded);

        reg::Class<AssetLoader>("AssetLoader")
            .base<engine::Component>()
            .staticMethod("createLoader", [] { return AssetLoader::createLoader(); })
            .staticProp("AssetBundlePath", [] { return AssetLoader::AssetBundlePath(); })
            .staticProp("StreamingPath", [] { return AssetLoader::StreamingPath(); })
            .staticMethod("GetPlatform", [] { return AssetLoader::GetPlatform(); })
            .staticMethod("existsDir", [](const std::string& d) { return AssetLoader::existsDir(d); })
            .staticMethod("deleteDir", [](const std::string& d) { AssetLoader::deleteDir(d); })
            .staticMethod("deleteFile", [](const std::string& f) { AssetLoader::deleteFile(f); })
            .staticMethod("GetAbHeadOffset",
                          [](const std::string& name, int32_t& offset, bool fill) {
                              return AssetLoader::GetAbHeadOffset(name, offset, fill);
                          })
            .staticProp("m_pByteAbHeadOffset", [] { return engine::Bytes(AssetLoader::m_pByteAbHeadOffset()); })
            .staticMethod("LoadAssetBundle", [](const std::string& p) { return AssetLoader::LoadAssetBundle(p); })
            .staticMethod("LoadFromFile", [](const std::string& p) { return AssetLoader::LoadFromFile(p); })
            .staticMethod("LoadFromFileIncrypt",
                          [](const std::string& p) { return AssetLoader::LoadFromFileIncrypt(p); })
            .staticMethod("getBundlePathAndAssetName",
                          [](const std::string& path, std::string& bundlePath, std::string& assetName) {
                              return AssetLoader::getBundlePathAndAssetName(path, bundlePath, assetName);
                          })
            .field("m_pkey", &AssetLoader::m_pkey)
            .method("LoadAssetSync", &AssetLoader::LoadAssetSync)
            .method("LoadAssetAsync",
                    [](AssetLoader& l, const std::string& path, AssetFn cb) { l.LoadAssetAsync(path, std::move(cb)); })
            .method("addManifest", &AssetLoader::addManifest)
            .method("dropManifest", &AssetLoader::dropManifest)
            .method("clearManifest", &AssetLoader::clearManifest)
            .method("getDepends", &AssetLoader::getDepends)
            .method("LoadDependenciesSync", &AssetLoader::LoadDependenciesSync)
            .method("IsAssetExist", &AssetLoader::IsAssetExist)
            .method("ClearAll", &AssetLoader::ClearAll)
            .method("ClearCachesByPattern", &AssetLoader::ClearCachesByPattern)
            .method("FindLoadedBundlePathByAssetName", &AssetLoader::FindLoadedBundlePathByAssetName)
            .method("FindLoadedBundlePathByVideoClip",
                    [](const AssetLoader& l, engine::VideoClip* clip) { return l.FindLoadedBundlePathByVideoClip(clip); })
            .method("CollectLoadedBundleFullPaths", [](const AssetLoader& l) {
                std::vector<std::string> list;
                l.CollectLoadedBundleFullPaths(&list);
                return list;
            });

        reg::Class<AssetCache>("AssetCache")
            .base<engine::Component>()
            .staticProp("Instance", [] { return AssetCache::Instance(); })
            .staticProp("useAssetBundle", [] { return AssetCache::useAssetBundle(); },
                        [](bool on) { AssetCache::setUseAssetBundle(on); })
            .field("m_pAssetLoader", &AssetCache::m_pAssetLoader)
            .method("GetAssetSync", &AssetCache::GetAssetSync)
            .method("GetTextureSync", &AssetCache::GetTextureSync)
            .method("GetAssetAsync",
                    [](AssetCache& c, const std::string& path, AssetFn cb) { c.GetAssetAsync(path, std::move(cb)); })
            .method("GetTextureAsync",
                    [](AssetCache& c, const std::string& path, TextureFn cb) { c.GetTextureAsync(path, std::move(cb)); })
            .method("ClearAll", &AssetCache::ClearAll)
            .method("ClearCachesByPattern", &AssetCache::ClearCachesByPattern)
            .method("dropManifest", &AssetCache::dropManifest)
            .method("setAssetKey", [](AssetCache& c, const engine::Bytes& key) { c.setAssetKey(key); })
            .method("getAssetLoader", &AssetCache::getAssetLoader);
    });
}
