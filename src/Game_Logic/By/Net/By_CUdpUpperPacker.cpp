#include "Game_Logic/By/Net/By_CUdpUpperPacker.h"

#include <algorithm>
#include <string>

#include "PexaBase5/LogManager.h"

std::optional<NetBytes> By_CUdpUpperPacker::Pack(const PackInput& oriData, int32_t iType) {
    NetBytes bytes;
    std::string item = "bytes";
    if (const auto* rec = std::get_if<XRecordRef>(&oriData)) {
        // The name only: the login record carries the account token.
        item = rec->info().name;
        if (auto encoded = rec->ToByte()) bytes = std::move(*encoded);
    } else if (const auto* raw = std::get_if<NetBytes>(&oriData)) {
        bytes = *raw;
    }
    if (bytes.empty()) {
        LogManager::getInst()->LogError("item =" + item + " error throw.");
        return std::nullopt;
    }
    bytes[0] = uint8_t(iType & 0xff);
    return bytes;
}

std::optional<NetBytes> By_CUdpUpperPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen,
                                                        int32_t& iType) {
    const auto n = std::min<size_t>(size_t(std::max(iLen, 0)), oriData.size());
    iType = n >= 1 ? oriData[0] : 0;
    return NetBytes(oriData.begin(), oriData.begin() + std::ptrdiff_t(n));
}
