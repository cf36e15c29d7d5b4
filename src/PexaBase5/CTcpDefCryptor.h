#pragma once
// The default payload cryptor of socket clients: AESCrypt under the socket
// pass phrase when encryption is on.
//
// A frame marks its own payload as plain or encrypted. While encryption is on,
// a frame marked plain is dropped and logged unless plain frames are allowed
// (SetAcceptPlainFrames): otherwise any peer on the path could switch the
// session's encryption off by flipping one byte.
#include <string>

#include "PexaBase5/ICryptor.h"

class CTcpDefCryptor : public ICryptor {
public:
    std::optional<NetBytes> EnCrypt(std::span<const uint8_t> oriData) override;
    std::optional<NetBytes> DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) override;
    std::optional<NetBytes> DeCryptTaken(NetBytes&& payload, int32_t iFlag) override;
    bool IsCryptEnable() const override { return m_bAesEnCrypt; }
    void EnableCrypt(bool bEnable) override { m_bAesEnCrypt = bEnable; }
    void SetNetClient(INetClient* client) override { m_pNetClient = client; }

    // Stored only; encryption always uses the socket pass phrase.
    void SetKey(std::string key) { m_strKey = std::move(key); }
    const std::string& GetKey() const { return m_strKey; }

    void SetAcceptPlainFrames(bool accept) { m_bAcceptPlainFrames = accept; }
    bool GetAcceptPlainFrames() const { return m_bAcceptPlainFrames; }

private:
    bool m_bAesEnCrypt = false;
    INetClient* m_pNetClient = nullptr;
    std::string m_strKey;
    bool m_bAcceptPlainFrames = false;
};
