#pragma once
// The design KeySaver and AccountSaver share: every value goes into a settings
// store and into section "info" of a key file kept in memory; reads take the
// settings first and fall back to the file's memory. The file is written only
// by flush, whole, in the "MIRROR" form, through a temporary file and a rename
// (a crash leaves the old file or the new one, never half of one). With an
// owner-only file mode (0600) the "syscon" folder it makes is 0700 and an
// existing file is tightened to the mode when loaded.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "PexaBase5/ConfFileReader.h"

namespace engine {
class Prefs;
}

class KeyStoreFile {
public:
    struct Config {
        std::function<std::string()> folder;  // where "syscon" goes
        std::string fileName;                 // "/info.ini", "/acct.ini"
        std::function<engine::Prefs&()> settings;
        unsigned fileMode = 0600;
    };

    static inline const std::string SEC = "info";

    explicit KeyStoreFile(Config config) : m_config(std::move(config)) {}

    std::optional<std::string> get(const std::string& key);
    int32_t getI(const std::string& key);
    float getF(const std::string& key);
    void set(const std::string& key, const std::string& value);
    void setI(const std::string& key, int32_t value);
    void setF(const std::string& key, float value);
    void remove(const std::string& key);
    // Only this store's keys leave the settings; every other setting stays.
    void deleteAll();
    void flush();
    // The same without waiting for the disk: a crash of the program still
    // finds the old files or the new ones (markers rewritten around every load).
    void flushCached();
    // True when both the settings and the file's memory hold `value` for `key`.
    bool holdsI(const std::string& key, int32_t value);

    const std::string& path();
    ConfFileReader& reader();
    // Forgets the memory; the next use loads the file again (tests, storage root changes).
    void unload();
    // Tests: runs between the written temporary file and the rename.
    std::function<void(const std::filesystem::path&)> beforeRename;

private:
    void ensureLoaded();
    void flushTo(bool toDisk);
    engine::Prefs& settings() { return m_config.settings(); }

    Config m_config;
    bool m_bLoaded = false;
    ConfFileReader g_pReader{true};
    std::string g_strPath;
};
