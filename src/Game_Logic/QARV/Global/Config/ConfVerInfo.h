#pragma once
// One downloadable config file's version record and the check of its local
// copy. Local paths are confined to the config cache folder: a record that
// names a path outside it has no local copy and deletes nothing. The MD5
// check only detects damage; it does not authenticate the copy.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace EasyCore {

class ConfVerInfo {
public:
    int32_t iDownloadType = 0;
    std::string sFileName;
    std::string sVersionPath;
    std::string sHashCode;
    std::string sRemotePath;
    std::string sLocalPath;
    bool bDownload = false;
    std::string m_sLocalHashCode;

    std::string GetShortPath() const { return sVersionPath.empty() ? sFileName : sVersionPath + "/" + sFileName; }
    bool FileExists();
    void DeleteFile();
    std::string GetLocalHashCode();
    void SetLocalHashCode(std::string hash) { m_sLocalHashCode = std::move(hash); }
    bool CompareHashCode() { return sHashCode == GetLocalHashCode(); }
    // The local copy's bytes, or nothing when it cannot be read.
    std::optional<std::string> ReadLocalText();

    static void SetDebugUseLocalConfig(bool) {}
    static bool GetDebugUseLocalConfig() { return m_bDebugUseLocalConfig; }

    // The folder local copies must lie in (default: the app's persistent folder + "/config").
    static void setCacheFolder(std::filesystem::path folder);

private:
    static std::filesystem::path cacheFolder();
    // The real path of sLocalPath inside the cache folder, or nothing (logged).
    std::optional<std::filesystem::path> confinedPath() const;
    static inline bool m_bDebugUseLocalConfig = false;
};

}  // namespace EasyCore
