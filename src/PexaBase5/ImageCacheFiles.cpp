#include "PexaBase5/ImageCacheFiles.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/assets/Asset.h"
#include "engine/platform/AtomicFile.h"

namespace Utilities::imagecache {

bool isSafeFileName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

bool isExpired(const std::filesystem::path& file, int32_t minutes) {
    const auto written = std::filesystem::last_write_time(file);
    return std::filesystem::file_time_type::clock::now() - written > std::chrono::minutes(minutes);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return bytes;
}

std::shared_ptr<engine::Texture> decodeTexture(const std::string& name, const std::string& bytes) {
    std::string error;
    auto tex = engine::Texture::decode(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
    if (!tex) throw std::runtime_error("image does not decode: " + error);
    return tex;
}

std::shared_ptr<engine::Texture> loadTexture(const std::string& path) {
    if (path.empty() || !std::filesystem::exists(path)) return nullptr;
    return decodeTexture(std::filesystem::path(path).filename().string(), readFile(path));
}

void writeFile(const std::string& path, const std::string& bytes) {
    auto result = engine::writeFileAtomic(path, bytes);
    if (!result) throw std::runtime_error(result.error());
}

std::string storageRoot() {
    std::string root = PlatformAPI::GetSDCdRootPath();
    std::replace(root.begin(), root.end(), '\\', '/');
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

}  // namespace Utilities::imagecache
