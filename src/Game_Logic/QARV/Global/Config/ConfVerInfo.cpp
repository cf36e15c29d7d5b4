#include "Game_Logic/QARV/Global/Config/ConfVerInfo.h"

#include <mutex>
#include <system_error>

#include "PexaBase5/LogManager.h"
#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"
#include "engine/text/Codec.h"
#include "engine/text/Utf.h"

namespace EasyCore {
namespace {

std::mutex& folderLock() {
    static std::mutex m;
    return m;
}
std::filesystem::path& folderSetting() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void ConfVerInfo::setCacheFolder(std::filesystem::path folder) {
    std::lock_guard lock(folderLock());
    folderSetting() = std::move(folder);
}

std::filesystem::path ConfVerInfo::cacheFolder() {
    std::lock_guard lock(folderLock());
    if (!folderSetting().empty()) return folderSetting();
    return engine::Platform::current().app.persistentFolder() / "config";
}

std::optional<std::filesystem::path> ConfVerInfo::confinedPath() const {
    if (sLocalPath.empty()) return std::nullopt;
    const std::filesystem::path root = cacheFolder();
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    auto resolved = engine::Files(root).resolve(sLocalPath);
    if (!resolved) {
        LogManager::getInst()->LogError("config copy outside the cache folder: " + resolved.error());
        return std::nullopt;
    }
    return *resolved;
}

bool ConfVerInfo::FileExists() {
    auto path = confinedPath();
    std::error_code ec;
    bDownload = path && std::filesystem::is_regular_file(*path, ec);
    return bDownload;
}

void ConfVerInfo::DeleteFile() {
    if (!FileExists()) return;
    std::error_code ec;
    std::filesystem::remove(*confinedPath(), ec);
    m_sLocalHashCode.clear();
}

std::string ConfVerInfo::GetLocalHashCode() {
    if (!m_sLocalHashCode.empty() || !FileExists()) return m_sLocalHashCode;
    auto hash = engine::md5FileHex(confinedPath()->string());
    if (hash) m_sLocalHashCode = *hash;
    return m_sLocalHashCode;
}

std::optional<std::string> ConfVerInfo::ReadLocalText() {
    auto path = confinedPath();
    if (!path) return std::nullopt;
    auto text = engine::Files(cacheFolder()).readText(path->string());
    if (!text) return std::nullopt;
    return std::string(engine::stripUtf8Bom(*text));
}

}  // namespace EasyCore
