/*
 * Opens bundle containers, serves their assets by name and tracks which bundles are open. Files
 * and memory both end in openBytes, which unpacks the container into storage the bundle owns,
 * parses the asset table as views into it and registers the bundle in a process-wide weak list.
 * Loads find an entry, decode it once through loadEntry and answer from the cache afterwards.
 * Asynchronous forms post the synchronous call to the main thread and then finish their request.
 * After unload a bundle object may live on, but its lookups answer nothing.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Container.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {

// Weak, so the list never keeps a bundle alive. Expired items are dropped at the next successful
// open.
std::vector<std::weak_ptr<Bundle>>& openBundles() {
    static std::vector<std::weak_ptr<Bundle>> list;
    return list;
}

// Weak as well: the posted open owns the request until it has run.
std::map<std::string, std::weak_ptr<BundleRequest>>& pendingOpens() {
    static std::map<std::string, std::weak_ptr<BundleRequest>> map;
    return map;
}

// The casts matter: tolower is undefined for negative char values, which bytes above 127 can be.
bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool typeMatches(const AssetPtr& a, std::string_view type) { return a && (type.empty() || a->isKind(type)); }

}  // namespace

void AssetRequest::whenDone(std::function<void()> fn) {
    if (!fn) return;
    if (isDone()) fn();
    else waiters_.push_back(std::move(fn));
}

// The callbacks are moved out before they run, so one that registers or drops callbacks cannot
// disturb the vector being walked.
void AssetRequest::finish() {
    complete();
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& w : waiters) w();
}

Bundle::Bundle(std::string name, std::string source, std::shared_ptr<const container::UnpackedBytes> data,
               std::vector<objects::Entry> entries)
    : name_(std::move(name)), source_(std::move(source)), data_(std::move(data)), entries_(std::move(entries)) {}

std::shared_ptr<Bundle> Bundle::openBytes(std::span<const uint8_t> bytes, size_t offset, std::string name,
                                          std::string source) {
    std::string error;
    auto unpacked = container::read(bytes, offset, &error);
    if (!unpacked) {
        ENGINE_LOG_ERROR("Bundle {}: {}", source, error);
        return nullptr;
    }
    const container::Node* objectsNode = unpacked->find(objects::kObjectsNode);
    if (!objectsNode) {
        ENGINE_LOG_ERROR("Bundle {}: no \"{}\" node", source, objects::kObjectsNode);
        return nullptr;
    }
    // The bytes go to their shared owner before any span is taken, because the entries keep
    // pointing into them for the bundle's life. Only the data is moved out of unpacked; its nodes
    // are still read below.
    auto owned = std::make_shared<const container::UnpackedBytes>(std::move(unpacked->data));
    std::span<const uint8_t> data(*owned);
    std::span<const uint8_t> resource;
    // The resource node is optional; without it the parser gets an empty span.
    if (const container::Node* r = unpacked->find(objects::kResourceNode))
        resource = data.subspan(r->offset, r->size);
    auto entries = objects::parse(data.subspan(objectsNode->offset, objectsNode->size), resource, &error, false);
    if (!entries) {
        ENGINE_LOG_ERROR("Bundle {}: {}", source, error);
        return nullptr;
    }
    auto bundle = std::make_shared<Bundle>(std::move(name), std::move(source), std::move(owned),
                                           std::move(*entries));
    auto& list = openBundles();
    std::erase_if(list, [](const auto& w) { return w.expired(); });
    list.push_back(bundle);
    return bundle;
}

std::shared_ptr<Bundle> Bundle::openFile(const std::string& path, uint64_t offset) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Whether a bundle that is not there is an error is its caller's to say.
    if (ec == std::errc::no_such_file_or_directory && !path.empty()) {
        ENGINE_LOG_WARN("Bundle {}: no such file", path);
        return nullptr;
    }
    if (ec) {
        ENGINE_LOG_ERROR("Bundle {}: cannot read the file ({})", path.empty() ? "with no path" : path, ec.message());
        return nullptr;
    }
    // Adding the offset leaves the head out of the limit: a 130 MiB file opened at 4 MiB passes,
    // since 130 is not over 128 + 4.
    if (size > static_cast<uint64_t>(container::kMaxBytes) + offset) {
        ENGINE_LOG_ERROR("Bundle {}: file over 128 MiB ({} bytes)", path, size);
        return nullptr;
    }
    if (offset > size) {
        ENGINE_LOG_ERROR("Bundle {}: offset {} past the end ({} bytes)", path, offset, size);
        return nullptr;
    }
    // Mapped rather than read: the file's bytes are only unpacked once. The
    // bundle's range (from the page holding its offset: a filler head is never
    // read) is populated in one call: the decoder reads all of it, and a fault
    // per touched page cost a large bundle's open a tenth of its time. Without
    // MADV_POPULATE_READ (older kernels) the pages are faulted in as read.
    const int fd = size > 0 ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    // An empty file gets no descriptor, as mmap refuses a zero length; it takes the readFile path
    // below.
    void* map = fd >= 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    // The mapping stays valid once the descriptor is closed.
    if (fd >= 0) ::close(fd);
    if (map != MAP_FAILED) {
        const auto page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
        // madvise needs a page-aligned start: with 4096-byte pages, offset 5000 gives 4096. When
        // the offset equals a page-aligned size, nothing is left to populate and the call is
        // skipped.
        const uint64_t from = page > 0 ? offset / page * page : 0;
        if (from < size)
            ::madvise(static_cast<uint8_t*>(map) + from, static_cast<size_t>(size - from), MADV_POPULATE_READ);
    }
    if (map == MAP_FAILED) {
        // Fallback when mapping failed. The offset is clamped to what was read, as the file may
        // have shrunk since its size was taken.
        auto bytes = assets::readFile(path);
        if (!bytes) {
            ENGINE_LOG_ERROR("Bundle {}: cannot read the file", path);
            return nullptr;
        }
        return openBytes(*bytes, static_cast<size_t>(std::min<uint64_t>(offset, bytes->size())), fileNameOf(path),
                         path);
    }
    // openBytes leaves the bundle with its own unpacked copy, so the mapping can go right
    // afterwards, whether the open succeeded or not.
    auto bundle = openBytes({static_cast<const uint8_t*>(map), static_cast<size_t>(size)}, static_cast<size_t>(offset),
                            fileNameOf(path), path);
    ::munmap(map, size);
    return bundle;
}

std::shared_ptr<Bundle> Bundle::openMemory(std::span<const uint8_t> bytes, std::string name) {
    // Copied before name is moved from; log lines use the source.
    std::string source = name;
    return openBytes(bytes, 0, std::move(name), std::move(source));
}

std::shared_ptr<BundleRequest> Bundle::openFileAsync(const std::string& path, uint64_t offset) {
    // The offset is part of the key, so "a.ab" at 0 and at 64 are separate opens ("a.ab#0",
    // "a.ab#64").
    const std::string key = path + "#" + std::to_string(offset);
    auto& pending = pendingOpens();
    if (auto it = pending.find(key); it != pending.end())
        if (auto shared = it->second.lock(); shared && !shared->isDone()) return shared;
    auto request = std::make_shared<BundleRequest>();
    pending[key] = request;
    MainThread::post([request, path, offset, key] {
        request->bundle_ = openFile(path, offset);
        auto& p = pendingOpens();
        // Removed before the waiters run, so a waiter that opens the same file again registers a
        // new request that this callback will not erase.
        if (auto it = p.find(key); it != p.end() && it->second.lock() == request) p.erase(it);
        request->finish();
    });
    return request;
}

std::shared_ptr<BundleRequest> Bundle::openMemoryAsync(ByteBuffer bytes, std::string name) {
    auto request = std::make_shared<BundleRequest>();
    // The lambda owns the buffer until the pump, since openMemory only takes a view. It is mutable
    // so that the name can be moved on.
    MainThread::post([request, bytes = std::move(bytes), name = std::move(name)]() mutable {
        request->bundle_ = openMemory(bytes, std::move(name));
        request->finish();
    });
    return request;
}

std::vector<std::shared_ptr<Bundle>> Bundle::loadedBundles() {
    std::vector<std::shared_ptr<Bundle>> out;
    // An unloaded bundle that someone still holds stays in the list, hence the second test.
    for (const auto& w : openBundles())
        if (auto b = w.lock(); b && b->loaded_) out.push_back(b);
    return out;
}

// Tries four matches in turn. For "ui.ab@Icon" these are the exact full name, exact "Icon", then
// both again ignoring case, so an exact "Icon" wins over an earlier "icon". The pointer refers
// into entries_ and dies with unload.
const objects::Entry* Bundle::find(std::string_view name) const {
    if (!loaded_) return nullptr;
    auto exact = [&](std::string_view n) -> const objects::Entry* {
        for (const auto& e : entries_)
            if (e.name == n) return &e;
        return nullptr;
    };
    auto anyCase = [&](std::string_view n) -> const objects::Entry* {
        for (const auto& e : entries_)
            if (equalNoCase(e.name, n)) return &e;
        return nullptr;
    };
    if (auto e = exact(name)) return e;
    std::string_view tail = name;
    if (size_t at = name.rfind('@'); at != std::string_view::npos) tail = name.substr(at + 1);
    if (auto e = exact(tail)) return e;
    if (auto e = anyCase(name)) return e;
    return anyCase(tail);
}

bool Bundle::contains(std::string_view name) const { return find(name) != nullptr; }

// Compares identity with cached instances only: an asset not loaded through this bundle, or a
// sprite found inside an atlas, answers false.
bool Bundle::contains(const Asset& asset) const {
    for (const auto& [n, a] : cache_)
        if (a.get() == &asset) return true;
    return false;
}

std::vector<std::string> Bundle::assetNames() const {
    std::vector<std::string> out;
    if (!loaded_) return out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

std::vector<std::string> Bundle::assetNames(std::string_view type) const {
    std::vector<std::string> out;
    if (!loaded_) return out;
    // Compares the packed type string exactly, where load asks the decoded asset through isKind.
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.name);
    return out;
}

AssetPtr Bundle::loadEntry(const objects::Entry& entry) {
    if (auto it = cache_.find(entry.name); it != cache_.end()) return it->second;
    if (std::find(decoding_.begin(), decoding_.end(), entry.name) != decoding_.end()) return nullptr;
    std::string error;
    AssetPtr asset;
    if (entry.type == "VideoClip") {
        // Video bytes are not decoded. The clip is given data_ along with its view, because unload
        // drops the bundle's own hold on those bytes.
        asset = std::make_shared<VideoClip>(entry.name, entry.sourcePath, entry.length, entry.frameRate,
                                            SharedBytes(data_, entry.bytes()));
    } else {
        decoding_.push_back(entry.name);
        // Assets named by this one follow the same lookup rules and land in the same cache. Naming
        // one that is still being decoded gives null, through the decoding_ check above.
        assets::DecodeContext ctx{source_, [this](std::string_view n) -> AssetPtr {
                                      const objects::Entry* e = find(n);
                                      return e ? loadEntry(*e) : nullptr;
                                  },
                                  data_};
        asset = assets::decode(entry.type, entry.name, entry.bytes(), ctx, error);
        decoding_.pop_back();
    }
    if (!asset) {
        ENGINE_LOG_ERROR("Bundle {}: asset '{}' ({}) does not load: {}", source_, entry.name, entry.type, error);
        return nullptr;
    }
    cache_[entry.name] = asset;
    return asset;
}

// Decodes atlases in packing order until one has the sprite, so a miss decodes them all. Within
// each atlas the full name is tried before the part after "@".
AssetPtr Bundle::findSprite(std::string_view name) {
    for (const auto& e : entries_) {
        if (e.type != "SpriteAtlas") continue;
        auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(loadEntry(e));
        if (!atlas) continue;
        std::string_view tail = name;
        if (size_t at = name.rfind('@'); at != std::string_view::npos) tail = name.substr(at + 1);
        if (auto s = atlas->getSprite(name)) return s;
        if (auto s = atlas->getSprite(tail)) return s;
    }
    return nullptr;
}

AssetPtr Bundle::load(std::string_view name, std::string_view type) {
    if (!loaded_) return nullptr;
    const objects::Entry* e = find(name);
    // Sprites are searched only when no entry has the name and the caller would accept a sprite.
    AssetPtr a = e ? loadEntry(*e) : (type.empty() || type == "Sprite" ? findSprite(name) : nullptr);
    return typeMatches(a, type) ? a : nullptr;
}

std::vector<AssetPtr> Bundle::loadAll(std::string_view type) {
    std::vector<AssetPtr> out;
    if (!loaded_) return out;
    for (const auto& e : entries_) {
        // Every entry is decoded before its type is tested, so a failure in an entry of another
        // type also empties the answer.
        AssetPtr a = loadEntry(e);
        if (!a) return {};
        if (typeMatches(a, type)) out.push_back(std::move(a));
    }
    return out;
}

std::shared_ptr<AssetLoadRequest> Bundle::loadAsync(std::string name, std::string type) {
    auto request = std::make_shared<AssetLoadRequest>();
    // Holding self keeps the bundle alive until the pump, and needs it to be owned by a
    // shared_ptr. If it was unloaded meanwhile, the request still finishes, with no asset.
    MainThread::post([self = shared_from_this(), request, name = std::move(name), type = std::move(type)] {
        if (auto a = self->load(name, type)) request->assets_.push_back(std::move(a));
        request->finish();
    });
    return request;
}

std::shared_ptr<AssetLoadRequest> Bundle::loadAllAsync(std::string type) {
    auto request = std::make_shared<AssetLoadRequest>();
    MainThread::post([self = shared_from_this(), request, type = std::move(type)] {
        request->assets_ = self->loadAll(type);
        request->finish();
    });
    return request;
}

std::shared_ptr<BundleManifest> Bundle::manifest() {
    // Goes by the packed type, whatever the entry's name. After unload there are no entries, so
    // this gives null.
    for (const auto& e : entries_)
        if (e.type == "BundleManifest") return std::dynamic_pointer_cast<BundleManifest>(loadEntry(e));
    return nullptr;
}

void Bundle::unload(bool keepTaken) {
    if (!loaded_) return;
    // Only assets in the cache are destroyed, so this has to come before the cache is cleared.
    if (!keepTaken)
        for (auto& [n, a] : cache_) a->destroyAsset();
    cache_.clear();
    // The entries view into data_ and go first. The reset releases only the bundle's share of the
    // bytes.
    entries_.clear();
    data_.reset();
    loaded_ = false;
}

}  // namespace engine
