#pragma once
// Signs a hall message with the signed head in place: the lower-case hex MD5
// of bytes 36.. followed by the 18-byte signing key goes into bytes 4..35.
//
// The signing key must equal the servers'; the repository holds a placeholder.
// It is taken from SetSignKey, else the environment (HALL_HTTP_HALL_SIGN_KEY)
// when first read, else the placeholder; never logged. Shared with the second
// packer set.
#include <array>
#include <string>
#include <string_view>

#include "PexaBase5/ICryptor.h"

class Bs_HttpCryptor : public ICryptor {
public:
    static constexpr size_t kKeyLength = 18;
    static constexpr size_t kSignFrom = 36;
    static constexpr size_t kSignAt = 4;
    static constexpr std::array<std::string_view, 16> g_strTable{"0", "1", "2", "3", "4", "5", "6", "7",
                                                                 "8", "9", "a", "b", "c", "d", "e", "f"};

    Bs_HttpCryptor();

    // Signed in place when enabled; none (logged) when too short to carry the head.
    std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) override;
    std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) override;
    bool IsCryptEnable() const override { return m_bEnableCrypt; }
    void EnableCrypt(bool bEnable) override { m_bEnableCrypt = bEnable; }
    void SetNetClient(INetClient*) override {}

    // The 18-character hall signing key.
    static std::string SignKey();
    static void SetSignKey(std::string key);
    // Lower-case hex MD5 of `data` followed by `key`: the signature text.
    static std::string Signature(std::span<const uint8_t> data, std::span<const uint8_t> key);

    bool m_bEnableCrypt = false;
    std::array<uint8_t, kKeyLength> m_szMD5Key{};
};
