#pragma once
// The table socket's outer frame and receive ring: the base library's frame
// ([3][1 plain / 0 encrypted][BE16 total length][payload], payload at most
// 32,763 bytes, 40,960-byte ring read across its end), with the frame's
// type always given as 0.
//
// Reset empties the ring. The socket client calls it only when a new
// connection begins, so a frame cut by the last drop never runs into the
// next connection's bytes.
#include "PexaBase5/CTcpLowerPacker.h"

class QARV_CUdpLowerPacker : public CTcpLowerPacker {
public:
    // iType is always 0; throws NetPackError as the base frame does.
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override {
        auto payload = CTcpLowerPacker::UnPack(oriData, iLen, iType);
        iType = 0;
        return payload;
    }
};
