/*
 * Turns a received payload into plain bytes or refuses it with nullopt. DeCryptTaken hands on to
 * DeCrypt while encryption is on, so on either path FlagMatches judges the frame before a byte is
 * used.
 */
#include "Game_Logic/FishShared/FishUdpCryptor.h"

#include <algorithm>

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/LogManager.h"

bool FishUdpCryptor::FlagMatches(int32_t iFlag) const {
    if (m_rule == FlagRule::IgnoreFlag) return true;
    const bool framedPlain = iFlag == PLAIN_FLAG;
    const bool encryptOn = IsCryptEnable();
    // The two must differ: flag 1 while encryption is on gives true and true, so the frame is
    // dropped.
    if (framedPlain != encryptOn) return true;
    LogManager::getInst()->LogError(std::string("udp frame dropped: marked ") + (framedPlain ? "plain" : "encrypted") +
                                    " while encryption is " + (encryptOn ? "on" : "off"));
    return false;
}

std::optional<NetBytes> FishUdpCryptor::DeCryptTaken(NetBytes&& payload, int32_t iFlag) {
    if (IsCryptEnable()) return DeCrypt(payload, int32_t(payload.size()), iFlag);
    if (!FlagMatches(iFlag)) return std::nullopt;
    // Nothing needs deciphering here, so the caller's buffer is passed on without a copy.
    return std::move(payload);
}

std::optional<NetBytes> FishUdpCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t iFlag) {
    // Keeps the length within the span: -5 gives no bytes, 40 on a 32-byte span gives 32.
    const auto data = oriData.first(std::min<size_t>(size_t(std::max(iDataLen, 0)), oriData.size()));
    if (!FlagMatches(iFlag)) return std::nullopt;
    if (!IsCryptEnable()) return NetBytes(data.begin(), data.end());
    auto plain = AESCrypt::Decrypt(data, AESCrypt::KEY());
    if (!plain && m_rule == FlagRule::DropMismatch)
        LogManager::getInst()->LogError("udp frame dropped: payload does not decipher");
    return plain;
}
