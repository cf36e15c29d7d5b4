#pragma once
// Payload cipher of the table socket: the base library's AES payload cipher
// under the socket pass phrase (AESCrypt::KEY(), a deployment setting), or the
// bytes unchanged while off. A received frame is taken only when its plain
// flag matches this side's switch; a mismatch is dropped with a log line, so
// plain bytes are never deciphered into garbage and a peer on the path cannot
// switch the cipher off. The shared pass phrase hides the bytes but
// authenticates nothing.
#include <string>

#include "PexaBase5/ICryptor.h"

class By_CUdpDefCryptor : public ICryptor {
public:
    static constexpr int32_t PLAIN_FLAG = 1;

    std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) override;
    // iFlag is the frame's plain flag; none (logged) on a mismatch or when the
    // payload does not decipher.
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
