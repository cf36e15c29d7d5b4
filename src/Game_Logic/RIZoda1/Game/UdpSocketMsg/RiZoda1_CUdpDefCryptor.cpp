/*
 * Encrypts and decrypts payloads with AES under AESCrypt::KEY() while m_bAesEnCrypt is set, and
 * otherwise passes the bytes through unchanged.
 */
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpDefCryptor.h"

#include <algorithm>

#include "PexaBase5/AESCrypt.h"

std::optional<NetBytes> RiZoda1_CUdpDefCryptor::EnCrypt(std::span<const uint8_t> oriData) {
    if (!m_bAesEnCrypt) return NetBytes(oriData.begin(), oriData.end());
    return AESCrypt::Encrypt(oriData, AESCrypt::KEY());
}

std::optional<NetBytes> RiZoda1_CUdpDefCryptor::DeCryptTaken(NetBytes&& payload, int32_t iFlag) {
    if (m_bAesEnCrypt) return DeCrypt(payload, int32_t(payload.size()), iFlag);
    // The move hands the received buffer on without copying it.
    return std::move(payload);
}

std::optional<NetBytes> RiZoda1_CUdpDefCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t) {
    // A negative iDataLen counts as 0 and one past the end is cut: 50 over a 32-byte span gives
    // 32.
    const auto data = oriData.first(std::min<size_t>(size_t(std::max(iDataLen, 0)), oriData.size()));
    if (!m_bAesEnCrypt) return NetBytes(data.begin(), data.end());
    return AESCrypt::Decrypt(data, AESCrypt::KEY());
}
