#pragma once
// The table socket's outer frame and receive ring: the base library's frame
// ([3][1 plain / 0 encrypted][BE16 total length][payload], payload at most
// 32,763 bytes, 40,960-byte ring read across its end), with the frame's type
// always given as 0. A frame must carry at least the message's type byte: a
// length below 5 (or with its top bit set) breaks the stream and closes the
// connection.
//
// Reset empties the ring; the socket client calls it when a new connection
// begins, so a frame cut by the last drop never runs into the next one.
// The ring is touched only by the thread that receives.
#include "PexaBase5/CTcpLowerPacker.h"

class RiZoda1_CUdpLowerPacker : public CTcpLowerPacker {
public:
    static constexpr int32_t MIN_FRAME = HEADER_SIZE + 1;

    // iType is always 0; throws NetPackError "recv buffer overflow.",
    // "msg flag error." or on a length outside 5..32,767.
    std::optional<NetBytes> UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) override;
};
