#include "Game_Logic/By/Net/By_CUdpDefCryptor.h"

#include <algorithm>

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/LogManager.h"

std::optional<NetBytes> By_CUdpDefCryptor::EnCrypt(std::span<const uint8_t> oriData) {
    if (!m_bAesEnCrypt) return NetBytes(oriData.begin(), oriData.end());
    return AESCrypt::Encrypt(oriData, AESCrypt::KEY());
}

namespace {
bool flagMatches(int32_t iFlag, bool encryptOn) {
    const bool framedPlain = iFlag == By_CUdpDefCryptor::PLAIN_FLAG;
    if (framedPlain != encryptOn) return true;
    LogManager::getInst()->LogError(std::string("udp frame dropped: marked ") + (framedPlain ? "plain" : "encrypted") +
                                    " while encryption is " + (encryptOn ? "on" : "off"));
    return false;
}
}  // namespace

std::optional<NetBytes> By_CUdpDefCryptor::DeCryptTaken(NetBytes&& payload, int32_t iFlag) {
    if (m_bAesEnCrypt) return DeCrypt(payload, int32_t(payload.size()), iFlag);
    if (!flagMatches(iFlag, false)) return std::nullopt;
    return std::move(payload);
}

std::optional<NetBytes> By_CUdpDefCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) {
    const auto data = oriData.first(std::min<size_t>(size_t(std::max(iDataLen, 0)), oriData.size()));
    if (!flagMatches(iFlag, m_bAesEnCrypt)) return std::nullopt;
    if (!m_bAesEnCrypt) return NetBytes(data.begin(), data.end());
    auto plain = AESCrypt::Decrypt(data, AESCrypt::KEY());
    if (!plain) LogManager::getInst()->LogError("udp frame dropped: payload does not decipher");
    return plain;
}
