#pragma once
// The hall's persistent flags: each value in the app's stored settings and in
// section "info" of "<storage root>/syscon/info.ini" ("MIRROR" form). Reads
// take the settings first, then the file as loaded at first use; the file is
// written only by flush. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

class KeyStoreFile;

namespace Utilities {

class KeySaver {
public:
    KeySaver() = delete;
    static inline const std::string SEC = "info";

    static std::optional<std::string> get(const std::string& key);
    static int32_t getI(const std::string& key);
    static float getF(const std::string& key);
    static std::optional<std::string> getK(const std::string& key) { return get(key); }
    static void set(const std::string& key, const std::string& value);
    static void setI(const std::string& key, int32_t value);
    static void setF(const std::string& key, float value);
    static void setK(const std::string& key, const std::string& value) { set(key, value); }
    static void delete_(const std::string& key);
    // Removes the store's own keys from the settings (the others stay) and empties the file's memory.
    static void deleteAll();
    static void flush();

    static KeyStoreFile& store();
};

}  // namespace Utilities
