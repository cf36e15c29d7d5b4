#pragma once
// Hex transport of the second packer set, as the hall's; replies are logged.
#include <array>
#include <string_view>

#include "PexaBase5/CHttpLowerPacker.h"

class CNewHttpLowerPacker : public INetPacker {
public:
    static constexpr std::array<std::string_view, 16> g_strTable = CHttpLowerPacker::g_strTable;

    void Reset() override {}
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient*) override {}
};
