/*
 * Stamps version and type into the head at the front of a record's bytes, and on the way back
 * reads the type while passing the bytes on.
 */
#include "PexaBase5/CTcpUpperPacker.h"

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/MsgHeadDef.h"

std::optional<NetBytes> CTcpUpperPacker::Pack(const PackInput& oriData, int32_t iType) {
    NetBytes bytes;
    if (const auto* rec = std::get_if<XRecordRef>(&oriData)) {
        auto encoded = rec->ToByte();
        if (!encoded) return std::nullopt;
        bytes = std::move(*encoded);
    } else if (const auto* raw = std::get_if<NetBytes>(&oriData)) {
        bytes = *raw;
    } else {
        return std::nullopt;
    }
    constexpr auto headSize = size_t(XConvert::GetObjectSize<MsgHeadDef>());
    // The head is read from the front of the bytes and copied back over them, so they must hold a
    // whole one.
    if (bytes.size() < headSize) {
        DebugTools::LogError("CTcpUpperPacker.Pack: record shorter than its head");
        return std::nullopt;
    }
    auto head = XConvert::ToObject<MsgHeadDef>(bytes);
    if (!head) return std::nullopt;
    head->cVersion = 3;
    // One byte holds the type, so 300 goes out as 44 and UnPack reports 44.
    head->cMsgType = uint8_t(iType & 0xff);
    auto headBytes = XConvert::ToByte(*head);
    if (!headBytes) return std::nullopt;
    std::copy(headBytes->begin(), headBytes->end(), bytes.begin());
    return bytes;
}

std::optional<NetBytes> CTcpUpperPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    iType = 0;
    const auto n = std::min<size_t>(size_t(std::max(iLen, 0)), oriData.size());
    // A payload under two bytes has no type byte, and iType stays 0.
    if (n >= 2) iType = oriData[1];  // cMsgType of the inner head
    return NetBytes(oriData.begin(), oriData.begin() + std::ptrdiff_t(n));
}
