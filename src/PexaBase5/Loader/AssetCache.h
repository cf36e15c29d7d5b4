#pragma once
// The one door through which the client loads an asset by path. Paths are
// normalised first (lower case, "\\" to "/"); in bundle mode the asset loader
// is asked and a miss falls back to the built-in resources under the same
// path; outside bundle mode only the built-in resources are used.
//
// The cache sits on the loader's persistent object, made by the first
// Instance(), which also installs the hall's services on it and the scene
// loader (SceneFileLoader.h). Main thread only; asynchronous loads call back
// in later frames.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"

class AssetLoader;

class AssetCache : public engine::Component {
public:
    using AssetCallback = std::function<void(engine::AssetPtr)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

    engine::Ref<AssetLoader> m_pAssetLoader;

    static AssetCache* Instance();
    static bool useAssetBundle() { return s_useAssetBundle; }
    static void setUseAssetBundle(bool on);

    // Lower case, every "\\" a "/".
    static std::string normalise(const std::string& path);
    // A texture itself, or the first texture of a list; null otherwise.
    static std::shared_ptr<engine::Texture> textureOf(const engine::AssetPtr& asset);

    engine::AssetPtr GetAssetSync(const std::string& path);
    std::shared_ptr<engine::Texture> GetTextureSync(const std::string& path);
    void GetAssetAsync(const std::string& path, AssetCallback callback);
    void GetTextureAsync(const std::string& path, TextureCallback callback);

    void ClearAll();
    void ClearCachesByPattern(const std::string& prefix);
    void dropManifest(const std::string& folder);
    void setAssetKey(engine::Bytes key);
    AssetLoader* getAssetLoader() const { return m_pAssetLoader.get(); }

    void onAppQuit() override { ClearAll(); }

private:
    engine::Task resourceTask(std::string path, AssetCallback callback);
    void startResourceTask(const std::string& path, AssetCallback callback);

    static inline bool s_useAssetBundle = false;
};
