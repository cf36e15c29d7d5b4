/*
 * Writes the message type over byte 0 of a record or raw buffer and reads it back from there.
 * SendRecords is a separate path that joins records and hands them to the client's SendRaw; it
 * stamps no type, so byte 0 stays as the first record encodes it.
 */
#include "PexaBase5/CTypeByteUpperPacker.h"

#include <algorithm>
#include <string>

#include "PexaBase5/CTcpLowerPacker.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XConvert.h"

std::optional<NetBytes> CTypeByteUpperPacker::Pack(const PackInput& oriData, int32_t iType) {
    NetBytes bytes;
    std::string item = "bytes";
    if (const auto* rec = std::get_if<XRecordRef>(&oriData)) {
        // The name only: the login record carries the account token.
        item = rec->info().name;
        if (auto encoded = rec->ToByte()) bytes = std::move(*encoded);
    } else if (const auto* raw = std::get_if<NetBytes>(&oriData)) {
        bytes = *raw;
    }
    // Catches a record that failed to encode, an empty buffer and an input holding neither, and
    // keeps the write to byte 0 within the vector.
    if (bytes.empty()) {
        LogManager::getInst()->LogError("item =" + item + " error throw.");
        return std::nullopt;
    }
    bytes[0] = uint8_t(iType & 0xff);
    return bytes;
}

std::optional<NetBytes> CTypeByteUpperPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen,
                                                        int32_t& iType) {
    const auto n = std::min<size_t>(size_t(std::max(iLen, 0)), oriData.size());
    iType = n >= 1 ? oriData[0] : 0;
    return NetBytes(oriData.begin(), oriData.begin() + std::ptrdiff_t(n));
}

int32_t CTypeByteUpperPacker::SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records) {
    XConvert::Bytes bytes;
    for (const auto& rec : records) {
        std::string err;
        // A record that fails ends the call before SendRaw, so a partly joined message is not
        // sent.
        if (!XConvert::AppendBytes(rec.get(), rec.info(), bytes, err)) {
            LogManager::getInst()->LogError("udp message " + std::to_string(iType) + " not sent: " + err);
            return -2;
        }
    }
    if (bytes.size() > size_t(CTcpLowerPacker::MAX_PAYLOAD)) {
        LogManager::getInst()->LogError("udp message " + std::to_string(iType) + " of " + std::to_string(bytes.size()) +
                                        " bytes is too long for one frame, not sent");
        return -2;
    }
    return client.SendRaw(iType, bytes);
}
