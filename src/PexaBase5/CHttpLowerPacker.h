#pragma once
// Bytes <-> the hexadecimal text the HTTP requests and replies travel as: two
// upper-case digits per byte, high nibble first. Replies may use either case;
// an odd last digit is ignored; any other character makes the reply undecodable.
#include <array>
#include <string>
#include <string_view>

#include "PexaBase5/INetPacker.h"

class CHttpLowerPacker : public INetPacker {
public:
    static constexpr std::array<std::string_view, 16> g_strTable{"0", "1", "2", "3", "4", "5", "6", "7",
                                                                 "8", "9", "A", "B", "C", "D", "E", "F"};

    void Reset() override {}
    // The hex text (as ASCII bytes) of bytes; none for a record.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    // The bytes of hex text; iType 0.
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient*) override {}

    static std::string ToHex(std::span<const uint8_t> bytes);
    // None when a character is not a hexadecimal digit.
    static std::optional<NetBytes> FromHex(std::string_view text);
};
