#pragma once
// One load of one path by AssetBundleAsyncLoader: a local file read in chunks
// or a web download, optionally built into a bundle, and what it produced.
//
// A load that failed (file missing, download failed) still ends LOADED; its
// getters then give none. Derived contents override Decryt to decode bytes.
#include <cstdint>
#include <memory>
#include <string>

#include "PexaBase5/Loader/IAssetLoader.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Bundle;
namespace net {
class WebRequest;
}
}  // namespace engine

class AssetBundleAsyncLoader;

enum class LoadStatus { TO_LOAD = 0, LOADING = 1, LOADED = 2 };

class AssetContent : public std::enable_shared_from_this<AssetContent> {
public:
    // Files are read at most this many bytes per frame step.
    static constexpr size_t kReadChunk = 1048576;

    explicit AssetContent(AssetBundleAsyncLoader* pLoader);
    virtual ~AssetContent();
    AssetContent(const AssetContent&) = delete;
    AssetContent& operator=(const AssetContent&) = delete;

    // Turns raw file or download bytes into the bytes to use; the base hands
    // back its argument itself.
    virtual engine::Bytes Decryt(const engine::Bytes& bytes);

    bool IsLoaded() const { return m_eLoadStatus == LoadStatus::LOADED; }
    const std::string& GetReqPath() const { return m_strReqPath; }
    const std::string& GetModifiedPath() const { return m_strModifiedPath; }
    void SetReqPath(std::string strPath) { m_strReqPath = std::move(strPath); }
    void SetModifiedPath(std::string strPath) { m_strModifiedPath = std::move(strPath); }
    LoadStatus GetLoadStatus() const { return m_eLoadStatus; }
    // The loading task's last published value: download or bundle-building
    // progress (0..1), or the bytes read so far from a file.
    double GetProgress() const { return m_dProgress; }

    AssetBytes GetBytes();
    engine::AssetPtr GetObject();
    engine::AssetPtr GetObject(const std::string& subAsset);
    std::shared_ptr<engine::Texture> GetImage();
    std::shared_ptr<engine::Texture> GetImage(const std::string& subAsset);

    // Back to TO_LOAD; the bundle is released, objects already taken stay usable.
    void Unload();
    // The loading task (run by the loader's component).
    engine::Task StartLoading();
    // The address with the cache-buster: "?weirdVersion=" or "&weirdVersion="
    // and the whole seconds since start-up.
    static std::string MakeURL(const std::string& urlOri);

    engine::Ref<AssetBundleAsyncLoader> m_pLoader;
    std::string m_strModifiedPath;
    std::string m_strReqPath;
    std::shared_ptr<engine::net::WebRequest> m_sRtData;
    std::shared_ptr<engine::Bundle> m_sLocalAsset;
    AssetBytes m_sRawData;
    LoadStatus m_eLoadStatus = LoadStatus::TO_LOAD;

private:
    static engine::Task Run(std::shared_ptr<AssetContent> self);
    static engine::Task WebLoad(std::shared_ptr<AssetContent> self);
    static engine::Task LocalLoad(std::shared_ptr<AssetContent> self);
    static engine::Task _loadFile(std::shared_ptr<AssetContent> self);
    static engine::Task BuildBundle(std::shared_ptr<AssetContent> self);

    bool IsWebPath(const std::string& path) const;
    bool IsBundlePath(const std::string& path) const;
    // The bundle of the web request's bytes, opened on first use.
    engine::Bundle* AnyBundle();

    AssetBytes rtBytes_;  // the web request's bytes while it is kept
    std::shared_ptr<engine::Bundle> rtBundle_;
    bool rtBundleTried_ = false;
    double m_dProgress = 0;
};
