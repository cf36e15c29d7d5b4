#pragma once
// File helpers shared by the head-icon and bag-icon caches.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {
class Texture;
}

namespace Utilities::imagecache {

// A name from outside that may become a file name: [A-Za-z0-9._-] only, not
// empty, no "..".
bool isSafeFileName(const std::string& name);
// True when the file was last written more than `minutes` ago. Throws
// std::filesystem::filesystem_error when its time cannot be read.
bool isExpired(const std::filesystem::path& file, int32_t minutes);
// Decodes the file's bytes; null for a missing file. Throws when the file
// cannot be read or does not decode.
std::shared_ptr<engine::Texture> loadTexture(const std::string& path);
std::shared_ptr<engine::Texture> decodeTexture(const std::string& name, const std::string& bytes);
// Replaces the file with the bytes (temporary file, then rename). Throws on failure.
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
// The storage root with forward slashes, no trailing "/".
std::string storageRoot();

// Download bookkeeping per key: 0 while a download runs, another value once
// the key must be answered at once with no texture; the callers waiting for
// the running download, in asking order.
template <class Key, class Callback>
struct IconRequests {
    std::map<Key, int32_t> state;
    std::map<Key, std::vector<Callback>> waiting;

    // True when the caller must start the download now. Answers a caller that
    // must not wait (state not 0) at once with no texture.
    bool request(const Key& key, Callback callback, const engine::Value& object) {
        if (auto it = state.find(key); it != state.end()) {
            if (it->second != 0) {
                if (callback) callback(nullptr, object);
            } else if (callback) {
                waiting[key].push_back(std::move(callback));
            }
            return false;
        }
        state[key] = 0;
        auto& list = waiting[key];
        if (callback) list.push_back(std::move(callback));
        return true;
    }
    // Forgets the key; the callers waiting now (a caller that asks again while
    // they run starts afresh).
    std::vector<Callback> finish(const Key& key) {
        state.erase(key);
        std::vector<Callback> out;
        if (auto it = waiting.find(key); it != waiting.end()) {
            out = std::move(it->second);
            waiting.erase(it);
        }
        return out;
    }
};

}  // namespace Utilities::imagecache
