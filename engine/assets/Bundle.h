#pragma once
// Asset bundles: a container file (see Container.h, ObjectTable.h) opened from
// a file at an offset (downloaded bundles carry a filler head) or from memory.
//
// Opening reads and checks the whole container and its asset table; a
// malformed bundle answers null with one error line naming the file, and
// nothing of it stays loaded. Assets decode on first load; loading a name again
// returns the same instance until the bundle is unloaded. Asynchronous forms
// complete on a later frame (at the main-thread pump), and two asynchronous
// opens of one file pending together share one request.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Container.h"
#include "engine/assets/ObjectTable.h"
#include "engine/core/Task.h"

namespace engine {

class Bundle;

// An asynchronous operation polled once per frame (isDone, progress), awaited
// by a task (co_await), or followed with whenDone.
class AssetRequest : public Request {
public:
    AssetRequest() = default;
    AssetRequest(const AssetRequest&) = delete;
    AssetRequest& operator=(const AssetRequest&) = delete;
    // Runs at completion, or at once when already complete.
    void whenDone(std::function<void()> fn);

protected:
    void finish();

private:
    std::vector<std::function<void()>> waiters_;
};

class BundleRequest : public AssetRequest {
public:
    // Null until done, and null when the open failed.
    const std::shared_ptr<Bundle>& bundle() const { return bundle_; }

private:
    friend class Bundle;
    std::shared_ptr<Bundle> bundle_;
};

class AssetLoadRequest : public AssetRequest {
public:
    // The named asset, or the first of all assets for a load-all request.
    AssetPtr asset() const { return assets_.empty() ? nullptr : assets_.front(); }
    const std::vector<AssetPtr>& allAssets() const { return assets_; }

private:
    friend class Bundle;
    friend class BuiltinResources;
    std::vector<AssetPtr> assets_;
};

class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    static std::shared_ptr<Bundle> openFile(const std::string& path, uint64_t offset = 0);
    static std::shared_ptr<Bundle> openMemory(std::span<const uint8_t> bytes, std::string name = "memory");
    static std::shared_ptr<BundleRequest> openFileAsync(const std::string& path, uint64_t offset = 0);
    static std::shared_ptr<BundleRequest> openMemoryAsync(ByteBuffer bytes, std::string name = "memory");
    // Every bundle opened and not yet unloaded, in opening order.
    static std::vector<std::shared_ptr<Bundle>> loadedBundles();

    // The file name it was opened from (or the memory name).
    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }
    bool isLoaded() const { return loaded_; }

    // Names as packed: file names without their kind extension. Lookups also
    // take the text after the last "@" ("bundle@asset" paths), ignore case as a
    // last resort, and find the sprites of the bundle's atlases by name.
    bool contains(std::string_view name) const;
    bool contains(const Asset& asset) const;
    std::vector<std::string> assetNames() const;
    // The names of the assets packed as one type ("VideoClip"); decodes nothing.
    std::vector<std::string> assetNames(std::string_view type) const;

    // Null when absent, of another type (`type` = a type name, "" for any) or
    // when the payload does not decode (logged).
    AssetPtr load(std::string_view name, std::string_view type = {});
    template <class T>
    std::shared_ptr<T> load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(load(name));
    }
    // All assets of a type, in packing order; all or nothing: when one does not
    // decode the answer is empty (logged).
    std::vector<AssetPtr> loadAll(std::string_view type = {});
    std::shared_ptr<AssetLoadRequest> loadAsync(std::string name, std::string type = {});
    std::shared_ptr<AssetLoadRequest> loadAllAsync(std::string type = {});

    // The manifest of a folder's "assets" bundle, null for other bundles.
    std::shared_ptr<BundleManifest> manifest();

    // Releases the bundle. Assets already taken stay usable when keepTaken;
    // otherwise they are destroyed (their Refs read null).
    void unload(bool keepTaken = true);

    Bundle(std::string name, std::string source, std::shared_ptr<const container::UnpackedBytes> data,
           std::vector<objects::Entry> entries);

private:
    static std::shared_ptr<Bundle> openBytes(std::span<const uint8_t> bytes, size_t offset, std::string name,
                                             std::string source);
    const objects::Entry* find(std::string_view name) const;
    AssetPtr loadEntry(const objects::Entry& entry);
    AssetPtr findSprite(std::string_view name);

    std::string name_;
    std::string source_;
    std::shared_ptr<const container::UnpackedBytes> data_;  // unpacked; the entries view into it
    std::vector<objects::Entry> entries_;
    std::map<std::string, AssetPtr, std::less<>> cache_;
    std::vector<std::string> decoding_;  // guards against an atlas naming itself
    bool loaded_ = true;
};

}  // namespace engine
