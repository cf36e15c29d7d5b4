/*
 * Stamps the second set's head over the start of a serialised record and passes replies through
 * unchanged. It uses the same clock as the hall's packer.
 */
#include "Game_Logic/Base/HttpLogic/CNewHttpUpperPacker.h"

#include "Game_Logic/Base/HttpLogic/Bs_HttpUpperPacker.h"
#include "Game_Logic/Base/HttpLogic/MsgNewHead.h"
#include "PexaBase5/CHttpUpperPacker.h"
#include "PexaBase5/LogManager.h"

int32_t CNewHttpUpperPacker::GetTimeStamp() { return Bs_HttpUpperPacker::GetTimeStamp(); }

std::optional<NetBytes> CNewHttpUpperPacker::Pack(const PackInput& oriData, int32_t iType) {
    std::optional<NetBytes> bytes = CHttpUpperPacker::Serialise(oriData);
    if (!bytes) return std::nullopt;
    // The record must bring its own head room, since its first 40 bytes are overwritten and its
    // length does not change.
    if (bytes->size() < kHeadSize) {
        LogManager::getInst()->LogError("CNewHttpUpperPacker: message of type " + std::to_string(iType) + " has " +
                                        std::to_string(bytes->size()) + " bytes, less than its 40-byte head");
        return std::nullopt;
    }
    // szSignature stays empty here; CNewHttpCryptor writes it into bytes 0..31 when signing is
    // enabled.
    MsgNewHead head;
    head.iMsgType = iType;
    head.iTimestamp = GetTimeStamp();
    const NetBytes headBytes = *XConvert::ToByte(head);
    std::copy(headBytes.begin(), headBytes.end(), bytes->begin());
    return bytes;
}

std::optional<NetBytes> CNewHttpUpperPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    iType = 0;
    return CHttpUpperPacker::Passthrough(oriData, iLen);
}
