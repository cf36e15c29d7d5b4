#pragma once
// The scripts' account store: the key store's design, but account records stay
// in the app's private storage: the settings side is the protected store and
// the file is "<private data>/syscon/acct.ini", both owner-only. Nothing of it
// goes to external storage. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

class KeyStoreFile;

class AccountSaver {
public:
    AccountSaver() = delete;
    static inline const std::string SEC = "info";

    static std::optional<std::string> get(const std::string& key);
    static int32_t getI(const std::string& key);
    static void set(const std::string& key, const std::string& value);
    static void setI(const std::string& key, int32_t value);
    static void delete_(const std::string& key);
    static void deleteAll();
    static void flush();

    static KeyStoreFile& store();
};
