/*
 * Computes and places the signature of the first packer set and holds the process-wide signing key
 * that both sets start from. Each signer copies the key when constructed, and EnCrypt then works
 * from that copy. The upper packer must have written the head first, because the hash covers the
 * head fields from byte 36 on.
 */
#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "PexaBase5/CHttpUpperPacker.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/Codec.h"

namespace {

// A placeholder: the operator's key is configuration, never source.
constexpr const char* kPlaceholderKey = "placeholder-hall18";

struct KeySetting {
    std::mutex mutex;
    std::string key;
    KeySetting() {
        // An environment variable that is set but empty counts as unset.
        const char* env = std::getenv("HALL_HTTP_HALL_SIGN_KEY");
        key = env && *env ? env : kPlaceholderKey;
    }
};

KeySetting& keySetting() {
    static KeySetting s;
    return s;
}

}  // namespace

std::string Bs_HttpCryptor::SignKey() {
    std::lock_guard lock(keySetting().mutex);
    return keySetting().key;
}

// Signers that already exist keep their old key, so this must run before the endpoint object is
// created.
void Bs_HttpCryptor::SetSignKey(std::string key) {
    std::lock_guard lock(keySetting().mutex);
    keySetting().key = std::move(key);
}

std::string Bs_HttpCryptor::Signature(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    NetBytes buf(data.begin(), data.end());
    buf.insert(buf.end(), key.begin(), key.end());
    return engine::hashHex(engine::HashKind::Md5, buf, engine::HexCase::Lower);
}

Bs_HttpCryptor::Bs_HttpCryptor() {
    const std::string key = SignKey();
    // A longer key is cut to 18 bytes. A shorter one leaves zero bytes at the end, which are
    // hashed too.
    std::memcpy(m_szMD5Key.data(), key.data(), std::min(key.size(), kKeyLength));
}

std::optional<NetBytes> Bs_HttpCryptor::EnCrypt(std::span<const uint8_t> oriData) {
    NetBytes m(oriData.begin(), oriData.end());
    if (!m_bEnableCrypt) return m;
    if (m.size() < kSignFrom) {
        LogManager::getInst()->LogError("Bs_HttpCryptor: message of " + std::to_string(m.size()) +
                                        " bytes has no room for the signed head");
        return std::nullopt;
    }
    // For a 58-byte message the hash input is bytes 36..57 and the 18 key bytes, 40 in all.
    const std::string sig = Signature(std::span(m).subspan(kSignFrom), m_szMD5Key);
    std::memcpy(m.data() + kSignAt, sig.data(), sig.size());
    return m;
}

std::optional<NetBytes> Bs_HttpCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t) {
    return CHttpUpperPacker::Passthrough(oriData, iDataLen);
}
