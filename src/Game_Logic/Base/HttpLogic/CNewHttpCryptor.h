#pragma once
// Signer of the second packer set: the lower-case hex MD5 of bytes 32..
// followed by the key goes into bytes 0..31. The key starts as the hall
// signing key; setMd5Key replaces it (an empty text leaves no key).
#include <string>

#include "PexaBase5/ICryptor.h"

class CNewHttpCryptor : public ICryptor {
public:
    static constexpr size_t kSignFrom = 32;

    CNewHttpCryptor();

    // Signed in place when enabled; none (logged) when shorter than 32 bytes.
    std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) override;
    std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) override;
    bool IsCryptEnable() const override { return m_bEnableCrypt; }
    void EnableCrypt(bool bEnable) override { m_bEnableCrypt = bEnable; }
    void SetNetClient(INetClient*) override {}
    void setMd5Key(const std::string& key) { m_szMD5Key.assign(key.begin(), key.end()); }

    bool m_bEnableCrypt = false;
    NetBytes m_szMD5Key;
};
