#pragma once
// Writes the 40-byte head of the second packer set (empty signature, type,
// timestamp) over the first 40 bytes of a serialised record.
#include "PexaBase5/INetPacker.h"

class CNewHttpUpperPacker : public INetPacker {
public:
    static constexpr size_t kHeadSize = 40;

    void Reset() override {}
    // None (logged) when the record is shorter than the head.
    std::optional<NetBytes> Pack(const PackInput& oriData, int32_t iType) override;
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
    void SetNetClient(INetClient*) override {}
    static int32_t GetTimeStamp();
};
