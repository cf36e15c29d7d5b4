#pragma once
// The secure-storage facade. This platform has no keychain: saving and deleting
// do nothing and every key reads as absent.
#include <optional>
#include <string>
#include <string_view>

class KeychainReader {
public:
    static void keychainSave(std::string_view key, std::string_view value);
    static void keychainDelete(std::string_view key);
    static std::optional<std::string> keychainGet(std::string_view key);
};
