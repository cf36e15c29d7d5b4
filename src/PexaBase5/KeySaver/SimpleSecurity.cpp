#include "PexaBase5/KeySaver/SimpleSecurity.h"

#include <cstdlib>
#include <mutex>

#include "PexaBase5/LogManager.h"

namespace {

// Placeholder: deployments that use the scrambler set their own key.
constexpr const char* kPlaceholderKey = "xkey";

struct KeySetting {
    std::mutex mutex;
    std::string key;
    KeySetting() {
        const char* env = std::getenv("HALL_XOR_DEFAULT_KEY");
        key = env ? env : kPlaceholderKey;
    }
};

KeySetting& setting() {
    static KeySetting s;
    return s;
}

}  // namespace

std::string SimpleSecurity::DefaultKey() {
    std::lock_guard lock(setting().mutex);
    return setting().key;
}

void SimpleSecurity::SetDefaultKey(std::string key) {
    std::lock_guard lock(setting().mutex);
    setting().key = std::move(key);
}

bool SimpleSecurity::XorCrypt(std::span<uint8_t> bytes, const std::optional<std::string>& key) {
    const std::string k = key && !key->empty() ? *key : DefaultKey();
    if (k.empty()) {
        LogManager::getInst()->LogError("XorCrypt: no key");
        return false;
    }
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<uint8_t>(k[i % k.size()]);
    return true;
}
