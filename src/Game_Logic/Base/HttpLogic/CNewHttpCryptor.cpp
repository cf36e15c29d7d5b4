/*
 * Signs messages of the second packer set, whose signature comes first in the head. It shares the
 * hash routine and the starting key with Bs_HttpCryptor, but uses its key at full length, without
 * padding or cutting.
 */
#include "Game_Logic/Base/HttpLogic/CNewHttpCryptor.h"

#include <cstring>

#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "PexaBase5/CHttpUpperPacker.h"
#include "PexaBase5/LogManager.h"

CNewHttpCryptor::CNewHttpCryptor() { setMd5Key(Bs_HttpCryptor::SignKey()); }

std::optional<NetBytes> CNewHttpCryptor::EnCrypt(std::span<const uint8_t> oriData) {
    NetBytes m(oriData.begin(), oriData.end());
    if (!m_bEnableCrypt) return m;
    if (m.size() < kSignFrom) {
        LogManager::getInst()->LogError("CNewHttpCryptor: message of " + std::to_string(m.size()) +
                                        " bytes cannot be signed");
        return std::nullopt;
    }
    // The hash covers type and timestamp, so CNewHttpUpperPacker must have written the head
    // before.
    const std::string sig = Bs_HttpCryptor::Signature(std::span(m).subspan(kSignFrom), m_szMD5Key);
    std::memcpy(m.data(), sig.data(), sig.size());
    return m;
}

std::optional<NetBytes> CNewHttpCryptor::DeCrypt(std::span<const uint8_t> oriData, int32_t iDataLen, int32_t) {
    return CHttpUpperPacker::Passthrough(oriData, iDataLen);
}
