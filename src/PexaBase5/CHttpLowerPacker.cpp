#include "PexaBase5/CHttpLowerPacker.h"

#include <stdexcept>

#include "PexaBase5/StringUtils.h"

std::string CHttpLowerPacker::ToHex(std::span<const uint8_t> bytes) {
    return StringUtils::Bytes2HexString(NetBytes(bytes.begin(), bytes.end()));
}

std::optional<NetBytes> CHttpLowerPacker::FromHex(std::string_view text) {
    try {
        return StringUtils::HexString2Bytes(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<NetBytes> CHttpLowerPacker::Pack(const PackInput& oriData, int32_t) {
    const auto* bytes = std::get_if<NetBytes>(&oriData);
    if (!bytes) return std::nullopt;
    const std::string text = ToHex(*bytes);
    return NetBytes(text.begin(), text.end());
}

std::optional<NetBytes> CHttpLowerPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    iType = 0;
    const size_t n = std::min(oriData.size(), size_t(std::max(iLen, 0)));
    return FromHex(std::string_view(reinterpret_cast<const char*>(oriData.data()), n));
}
