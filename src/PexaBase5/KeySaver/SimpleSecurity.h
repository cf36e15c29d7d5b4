#pragma once
// A small byte scrambler beside the key stores: XOR with a key, in place.
// Anyone with the key (or the build) reverses it; nothing relies on it for
// secrecy, and the client itself never calls it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class SimpleSecurity {
public:
    SimpleSecurity() = delete;

    // Byte i ^= key byte (i mod key length). No key, or an empty one, takes
    // the default key setting. False, bytes unchanged and a log line, when
    // that setting is empty too.
    static bool XorCrypt(std::span<uint8_t> bytes, const std::optional<std::string>& key = std::nullopt);

    // The default key is a setting: SetDefaultKey, else HALL_XOR_DEFAULT_KEY
    // from the environment when first read, else a 4-byte placeholder.
    static std::string DefaultKey();
    static void SetDefaultKey(std::string key);
};
