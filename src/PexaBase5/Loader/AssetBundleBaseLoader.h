#pragma once
// The path rules every bundle loader of the base library shares: which paths
// are bundles, which are web assets, and the extension a bare path gets.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

namespace engine {
class Bundle;
}

class AssetBundleBaseLoader : public engine::Component {
public:
    // The extension of the lower-cased path is the bundle extension.
    virtual bool IsAssetBundle(const std::string& strPath);
    virtual std::string GetBundleExt();
    // ".asset" appended when the path has no extension.
    virtual std::string AddExtName(const std::string& strPath);
    // Fetched from the web: "http://" or "https://" (exact case).
    virtual bool IsRtAsset(const std::string& strPath);

    // The rules above for a loader that is gone (contents outlive it).
    static bool DefIsAssetBundle(std::string_view strPath);
    static bool DefIsRtAsset(std::string_view strPath);
    static std::string DefAddExtName(const std::string& strPath);
    // ".png" of "a/b.png"; "" when the file name has none (or ends in ".").
    static std::string_view ExtensionOf(std::string_view strPath);
    static constexpr const char* kBundleExt = ".asset";

    // The bundle's main asset: the one named as the bundle file (without
    // folder and extension), else its only asset; none otherwise.
    static engine::AssetPtr MainAssetOf(engine::Bundle& bundle);
    // Releases the engine's unreferenced assets and collects the scripts' garbage.
    static void CollectGarbage(bool unloadUnused);
};
