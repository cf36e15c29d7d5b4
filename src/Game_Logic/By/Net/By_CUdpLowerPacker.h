#pragma once
// The table socket's outer frame and receive ring: the base library's frame
// ([3][1 plain / 0 encrypted][BE16 total length][payload], payload at most
// 32,763 bytes, 40,960-byte ring read across its end). A length below 4 or
// with its top bit set breaks the stream and closes the connection.
//
// The frame's plain flag is handed on as the out type so the cryptor can
// refuse a frame whose flag does not match its own switch.
#include "PexaBase5/CTcpLowerPacker.h"

class By_CUdpLowerPacker : public CTcpLowerPacker {
public:
    // iType is the frame's plain flag (1 plain, 0 encrypted); throws
    // NetPackError "recv buffer overflow.", "msg flag error." or on a length
    // outside 4..32,767.
    using CTcpLowerPacker::UnPack;
};
