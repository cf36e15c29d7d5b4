/*
 * Describes the loader classes to the script registry: which names scripts see, which C++ member
 * or lambda each name reaches, and how arguments and results are passed across. The functions in
 * the anonymous namespace cover the base library's loaders; registerLoaderBindings calls them in
 * order and then registers the bundle loader and the asset cache itself. AssetBundleBaseLoader has
 * to go in before the two loaders that name it as their base. No asset is loaded here; the
 * registered lambdas do their work when a script calls them.
 */
#include "PexaBase5/Loader/Bindings.h"

#include "PexaBase5/Loader/AssetBundleAsyncLoader.h"
#include "PexaBase5/Loader/AssetBundleSyncLoader.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetCacheItem.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/Loader/MD5Info.h"
#include "PexaBase5/Loader/ResourceLoader.h"
#include "engine/assets/Bindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;
using engine::AssetPtr;
using AssetFn = engine::lua::Callback<void(AssetPtr)>;
using TextureFn = engine::lua::Callback<void(std::shared_ptr<engine::Texture>)>;
using engine::Value;

namespace {

// ---- the base library's own path-based loaders ----

Value bytesValue(const AssetBytes& bytes) { return bytes ? Value(*bytes) : Value(); }

// Its four methods are bound here once, and the async and sync bundle loaders take them over
// through base<AssetBundleBaseLoader>() instead of listing them again.
void registerBaseLoader() {
    reg::Class<AssetBundleBaseLoader>("AssetBundleBaseLoader")
        .base<engine::Component>()
        .method("IsAssetBundle", &AssetBundleBaseLoader::IsAssetBundle)
        .method("GetBundleExt", &AssetBundleBaseLoader::GetBundleExt)
        .method("AddExtName", &AssetBundleBaseLoader::AddExtName)
        .method("IsRtAsset", &AssetBundleBaseLoader::IsRtAsset);
    // A second registration, with the engine's component types, apart from the script class above.
    // Both use the same name, so a rename has to change both strings.
    engine::registerComponentType<AssetBundleBaseLoader>("AssetBundleBaseLoader");
}

void registerContent() {
    // The enum goes in ahead of AssetContent, whose m_eLoadStatus property hands its values to
    // scripts.
    reg::Enum<LoadStatus>("LoadStatus")
        .value("TO_LOAD", LoadStatus::TO_LOAD)
        .value("LOADING", LoadStatus::LOADING)
        .value("LOADED", LoadStatus::LOADED);
    // GetImage and GetObject are each registered twice, and the number of arguments picks the
    // lambda: none for the main object, one for a named sub-asset. GetBytes goes through
    // bytesValue, so content without bytes gives an empty Value, while bytes of length zero still
    // arrive as bytes. The status and progress have a getter and no setter, so scripts can only
    // read them.
    reg::Class<AssetContent>("AssetContent")
        .method("IsLoaded", &AssetContent::IsLoaded)
        .method("GetReqPath", &AssetContent::GetReqPath)
        .method("GetModifiedPath", &AssetContent::GetModifiedPath)
        .method("SetReqPath", [](AssetContent& c, const std::string& p) { c.SetReqPath(p); })
        .method("SetModifiedPath", [](AssetContent& c, const std::string& p) { c.SetModifiedPath(p); })
        .method("GetBytes", [](AssetContent& c) { return bytesValue(c.GetBytes()); })
        .method("GetImage", [](AssetContent& c) { return c.GetImage(); })
        .method("GetImage", [](AssetContent& c, const std::string& sub) { return c.GetImage(sub); })
        .method("GetObject", [](AssetContent& c) { return c.GetObject(); })
        .method("GetObject", [](AssetContent& c, const std::string& sub) { return c.GetObject(sub); })
        .method("Unload", &AssetContent::Unload)
        .staticMethod("MakeURL", [](const std::string& url) { return AssetContent::MakeURL(url); })
        .prop("m_eLoadStatus", &AssetContent::GetLoadStatus)
        .prop("progress", &AssetContent::GetProgress);
}

void registerAsyncLoader() {
    reg::Enum<RtAssetSupport>("RtAssetSupport")
        .value("NO_SUPPORT", RtAssetSupport::NO_SUPPORT)
        .value("WIFI_ONLY", RtAssetSupport::WIFI_ONLY)
        .value("ALL_SUPPORT", RtAssetSupport::ALL_SUPPORT);
    // LoadAsync is overloaded, so a plain member pointer would be ambiguous; each lambda settles
    // on one form by its arguments. A script callback given here has to return a bool: true ends
    // its part in the load, false has it called again in the next frame. A callback that forgets
    // to return true therefore would not count as done.
    reg::Class<AssetBundleAsyncLoader>("AssetBundleAsyncLoader")
        .base<AssetBundleBaseLoader>()
        .method("LoadAsync", [](AssetBundleAsyncLoader& l, const std::string& p) { l.LoadAsync(p); })
        .method("LoadAsync",
                [](AssetBundleAsyncLoader& l, const std::string& p, const LoadCallBack& cb) { l.LoadAsync(p, cb); })
        .method("UnRegCallBack",
                [](AssetBundleAsyncLoader& l, const std::string& p, const LoadCallBack& cb) { l.UnRegCallBack(p, cb); })
        .method("SetDefCallBack", [](AssetBundleAsyncLoader& l, const LoadCallBack& cb) { l.SetDefCallBack(cb); })
        .method("SetConcurrentCount", [](AssetBundleAsyncLoader& l, int32_t n) { l.SetConcurrentCount(n); })
        .method("UnloadAsset", [](AssetBundleAsyncLoader& l, const std::string& p) { l.UnloadAsset(p); })
        .method("UnloadAllAsset", [](AssetBundleAsyncLoader& l) { l.UnloadAllAsset(); })
        .method("FreeMemory", [](AssetBundleAsyncLoader& l) { l.FreeMemory(); })
        .method("SetBasePath", [](AssetBundleAsyncLoader& l, const std::string& p) { l.SetBasePath(p); })
        .method("AutoFreeMemory", &AssetBundleAsyncLoader::AutoFreeMemory)
        .method("IsWifi", &AssetBundleAsyncLoader::IsWifi)
        .method("IsRtSupport", &AssetBundleAsyncLoader::IsRtSupport)
        .method("SetRtSupport", &AssetBundleAsyncLoader::SetRtSupport);
    engine::registerComponentType<AssetBundleAsyncLoader>("AssetBundleAsyncLoader");
}

// One list of methods for two classes that have only an unregistered C++ interface in common, so
// that scripts can use either loader in the same way. L needs no particular base, just these
// members with these arguments. A method added here must exist in both AssetBundleSyncLoader and
// ResourceLoader, or the file stops compiling. One that belongs to a single loader goes on its own
// class object, as Initialise does.
template <class L>
void bindSyncSurface(reg::Class<L>& cls) {
    cls.method("LoadByteSync", [](L& l, const std::string& p) { return bytesValue(l.LoadByteSync(p)); })
        .method("LoadByteSyncFullPath", [](L& l, const std::string& p) { return bytesValue(l.LoadByteSyncFullPath(p)); })
        .method("LoadAssetSync", [](L& l, const std::string& p) { return l.LoadAssetSync(p); })
        .method("LoadAssetSync", [](L& l, const std::string& p, const std::string& s) { return l.LoadAssetSync(p, s); })
        .method("LoadAssetSyncFullPath", [](L& l, const std::string& p) { return l.LoadAssetSyncFullPath(p); })
        .method("UnloadAsset", [](L& l, const std::string& p) { l.UnloadAsset(p); })
        .method("UnloadAllAsset", [](L& l) { l.UnloadAllAsset(); })
        .method("FreeMemory", [](L& l) { l.FreeMemory(); })
        .method("SetBasePath", [](L& l, const std::string& p) { l.SetBasePath(p); });
}

void registerSyncLoaders() {
    // Kept in a named variable because bindSyncSurface takes a non-const reference, which a
    // temporary at the end of a call chain could not bind to.
    auto sync = reg::Class<AssetBundleSyncLoader>("AssetBundleSyncLoader");
    sync.base<AssetBundleBaseLoader>();
    bindSyncSurface(sync);
    engine::registerComponentType<AssetBundleSyncLoader>("AssetBundleSyncLoader");
    // ResourceLoader is registered straight under Component, so scripts do not find IsAssetBundle
    // and the other base loader methods on it. The two-argument LoadAssetSync is there as well,
    // but this class ignores the second argument.
    auto resources = reg::Class<ResourceLoader>("ResourceLoader");
    resources.base<engine::Component>();
    bindSyncSurface(resources);
    // Initialise empties the resource cache. The component already runs it in onCreate, so a
    // script needs it only to drop the cached objects later on.
    resources.method("Initialise", [](ResourceLoader& l) { l.Initialise(); });
    engine::registerComponentType<ResourceLoader>("ResourceLoader");
    // A plain record that scripts can create themselves, hence the constructor.
    reg::Class<MD5Info>("MD5Info")
        .ctor<>()
        .field("path", &MD5Info::path)
        .field("md5", &MD5Info::md5)
        .field("metaMD5", &MD5Info::metaMD5);
}

}  // namespace

// May be called repeatedly: runOnce skips a block whose key has already run. The engine's asset
// bindings come first because classes below build on engine types such as Asset and Component. The
// two blocks have separate keys, so each is guarded by itself; a new block needs a key of its own
// or it would be skipped.
void registerLoaderBindings() {
    engine::registerAssetBindings();
    reg::runOnce("PexaBase5.Loader.own", [] {
        // The base loader must stay first, as the async and sync registrations refer to it.
        registerBaseLoader();
        registerContent();
        registerAsyncLoader();
        registerSyncLoaders();
    });
    reg::runOnce("PexaBase5.Loader", [] {
        reg::Class<AssetList>("AssetList")
            .base<engine::Asset>()
            .prop("Length", [](const AssetList& l) { return static_cast<int32_t>(l.items().size()); })
            .prop("items", [](const AssetList& l) { return l.items(); });

        // Scripts get just the path and the loaded state; the item's other members stay on the C++
        // side.
        reg::Class<AssetCacheItem>("AssetCacheItem")
            .field("path", &AssetCacheItem::path)
            .prop("isLoaded", &AssetCacheItem::isLoaded);

        // Most entries forward unchanged. LoadAssetAsync takes the script callback by value and
        // moves it on, since the loader may have to keep it until a bundle has finished opening.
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
                              // offset stays a reference in the lambda's signature, because the
                              // head length comes back through it beside the returned bytes. Taken
                              // by value, the length would be lost.
                              return AssetLoader::GetAbHeadOffset(name, offset, fill);
                          })
            .staticProp("m_pByteAbHeadOffset", [] { return engine::Bytes(AssetLoader::m_pByteAbHeadOffset()); })
            .staticMethod("LoadAssetBundle", [](const std::string& p) { return AssetLoader::LoadAssetBundle(p); })
            .staticMethod("LoadAssetBundleAsync",
                          [](const std::string& p) { return AssetLoader::LoadAssetBundleAsync(p); })
            .staticMethod("LoadFromFile", [](const std::string& p) { return AssetLoader::LoadFromFile(p); })
            .staticMethod("LoadFromFileAsync", [](const std::string& p) { return AssetLoader::LoadFromFileAsync(p); })
            .staticMethod("LoadFromFileIncrypt",
                          [](const std::string& p) { return AssetLoader::LoadFromFileIncrypt(p); })
            .staticMethod("LoadFromFileAsyncIncrypt",
                          [](const std::string& p) { return AssetLoader::LoadFromFileAsyncIncrypt(p); })
            .staticMethod("getBundlePathAndAssetName",
                          [](const std::string& path, std::string& bundlePath, std::string& assetName) {
                              // Three results come from one call: the bool and the two strings
                              // written through the references. For
                              // "lobby/common/atlas/topbar@topbar_atlas" the bool is true and
                              // assetName is filled; without "@" it is false and assetName is
                              // empty.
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
                // The C++ method fills a list owned by its caller. Scripts get a fresh one as the
                // return value, so nothing carries over from an earlier call.
                std::vector<std::string> list;
                l.CollectLoadedBundleFullPaths(&list);
                return list;
            });

        // useAssetBundle has a setter too, so scripts can switch it while running. The async calls
        // use different callback types: AssetFn receives a general asset, TextureFn a texture, so
        // the two are not interchangeable.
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
