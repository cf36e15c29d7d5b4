#pragma once
// Hall messages travel as upper-case hex text; replies come back as hex text
// of either case (a non-hex character makes a reply undecodable).
#include <array>
#include <string>

#include "PexaBase5/CHttpLowerPacker.h"

class Bs_HttpLowerPacker : public INetPacker {
public:
    static constexpr std::array<std::string_view, 16> g_strTable = CHttpLowerPacker::g_strTable;

    void Reset() override {}
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient*) override {}
};
