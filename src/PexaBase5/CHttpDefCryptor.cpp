#include "PexaBase5/CHttpDefCryptor.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "PexaBase5/CHttpUpperPacker.h"
#include "PexaBase5/DebugTools.h"
#include "engine/text/Codec.h"

namespace {

// A placeholder: the operator's key is configuration, never source.
constexpr const char* kPlaceholderKey = "placeholderhttpk";

struct KeySetting {
    std::mutex mutex;
    std::string key;
    KeySetting() {
        const char* env = std::getenv("HALL_HTTP_SIGN_KEY");
        key = env && *env ? env : kPlaceholderKey;
    }
};

KeySetting& keySetting() {
    static KeySetting s;
    return s;
}

}  // namespace

std::string CHttpDefCryptor::SignKey() {
    std::lock_guard lock(keySetting().mutex);
    return keySetting().key;
}

void CHttpDefCryptor::SetSignKey(std::string key) {
    std::lock_guard lock(keySetting().mutex);
    keySetting().key = std::move(key);
}

CHttpDefCryptor::CHttpDefCryptor() {
    const std::string key = SignKey();
    std::memcpy(m_szMD5Key.data(), key.data(), std::min(key.size(), kKeyLength));
}

std::optional<NetBytes> CHttpDefCryptor::EnCrypt(std::span<const uint8_t> oriData) {
    NetBytes m(oriData.begin(), oriData.end());
    if (!m_bEnableCrypt) return m;
    if (m.size() < 4) {
        DebugTools::LogError("GetHttpMD5Pt: message of " + std::to_string(m.size()) + " bytes cannot be signed");
        return std::nullopt;
    }
    if (m_iGameID > 0) {
        if (m[2] != 0 || m[3] != 0) {
            DebugTools::LogWarning("GetHttpMD5Pt:\u3000msg game_id error.");
        } else {
            m[2] = uint8_t(m_iGameID & 0xFF);
            m[3] = uint8_t((m_iGameID >> 8) & 0xFF);
        }
    }
    NetBytes hashed = m;
    hashed.insert(hashed.end(), m_szMD5Key.begin(), m_szMD5Key.end());
    const std::string sig = engine::hashHex(engine::HashKind::Md5, hashed, engine::HexCase::Upper);
    m.insert(m.end(), sig.begin(), sig.end());
    return m;
}

std::optional<NetBytes> CHttpDefCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t) {
    return CHttpUpperPacker::Passthrough(oriData, iDataLen);
}
