/*
 * Encrypts outgoing payloads according to m_bAesEnCrypt, while incoming ones follow the flag of
 * their own frame: 0 is decrypted even when encryption is off here.
 */
#include "PexaBase5/CTcpDefCryptor.h"

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/DebugTools.h"

std::optional<NetBytes> CTcpDefCryptor::EnCrypt(std::span<const uint8_t> oriData) {
    if (!m_bAesEnCrypt) return NetBytes(oriData.begin(), oriData.end());
    return AESCrypt::Encrypt(oriData, AESCrypt::KEY());
}

std::optional<NetBytes> CTcpDefCryptor::DeCryptTaken(NetBytes&& payload, int32_t iFlag) {
    // Payloads to decrypt or to refuse go through DeCrypt, which holds those rules; a permitted
    // plain one is moved out without a copy.
    if (iFlag == 0 || (m_bAesEnCrypt && !m_bAcceptPlainFrames)) return DeCrypt(payload, int32_t(payload.size()), iFlag);
    return std::move(payload);
}

std::optional<NetBytes> CTcpDefCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) {
    const auto n = std::min<size_t>(size_t(std::max(iDataLen, 0)), oriData.size());
    const auto data = oriData.first(n);
    if (iFlag != 0) {
        if (m_bAesEnCrypt && !m_bAcceptPlainFrames) {
            DebugTools::LogWarning("CTcpDefCryptor: plain frame dropped while encryption is on");
            return std::nullopt;
        }
        return NetBytes(data.begin(), data.end());
    }
    return AESCrypt::Decrypt(data, AESCrypt::KEY());
}
