#pragma once
// Payload cipher of the table socket: the base library's AES payload cipher
// under the socket pass phrase (AESCrypt::KEY(), a deployment setting), or the
// bytes unchanged while off. A received payload is deciphered exactly when
// this side has encryption on, whatever its frame says, so a peer on the path
// cannot switch it off. The cipher hides the bytes but authenticates nothing.
#include <string>

#include "PexaBase5/ICryptor.h"

class RiZoda1_CUdpDefCryptor : public ICryptor {
public:
    std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) override;
    // iFlag is ignored; none when the payload does not decipher.
    std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) override;
    std::optional<NetBytes> DeCryptTaken(NetBytes&& payload, int32_t iFlag) override;
    bool IsCryptEnable() const override { return m_bAesEnCrypt; }
    void EnableCrypt(bool bEnable) override { m_bAesEnCrypt = bEnable; }
    void SetNetClient(INetClient* client) override { m_pNetClient = client; }

    // Kept only; the cipher always uses the socket pass phrase.
    void SetKey(std::string key) { m_strKey = std::move(key); }
    const std::string& GetKey() const { return m_strKey; }

private:
    INetClient* m_pNetClient = nullptr;
    bool m_bAesEnCrypt = false;
    std::string m_strKey;
};
