#pragma once
// The base-library signature of HTTP requests: with a game id set, the id goes
// into message bytes 2-3 (the upper half of the little-endian type); the
// upper-case hex MD5 of the message followed by the 16-byte signing key is
// appended. Replies pass unchanged.
//
// The signing key must equal the servers'; the repository holds a placeholder.
// It is taken from SetSignKey, else the environment (HALL_HTTP_SIGN_KEY) when
// first read, else the placeholder; never logged. Each cryptor copies it when
// constructed.
#include <array>
#include <cstdint>
#include <string>

#include "PexaBase5/CHttpLowerPacker.h"
#include "PexaBase5/ICryptor.h"

class CHttpDefCryptor : public ICryptor {
public:
    static constexpr size_t kKeyLength = 16;
    static constexpr std::array<std::string_view, 16> g_strTable = CHttpLowerPacker::g_strTable;

    CHttpDefCryptor();

    // None when signing is on and the message is shorter than 4 bytes.
    std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) override;
    std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) override;
    bool IsCryptEnable() const override { return m_bEnableCrypt; }
    void EnableCrypt(bool bEnable) override { m_bEnableCrypt = bEnable; }
    void SetNetClient(INetClient*) override {}
    void SetGameID(int32_t id) { m_iGameID = id; }
    int32_t GetGameID() const { return m_iGameID; }

    // The process-wide signing key (16 ASCII lower-case letters).
    static std::string SignKey();
    static void SetSignKey(std::string key);

    bool m_bEnableCrypt = false;
    int32_t m_iGameID = 0;
    std::array<uint8_t, kKeyLength> m_szMD5Key{};
};
