#pragma once
// Fits a socket client for the fishing table: the table packers and cipher,
// type-byte-only messages allowed, cipher as asked (the table leaves it off).
// Call while disconnected.
#include <vector>

#include "PexaBase5/CTcpBaseClient.h"

class QARV_UdpSocketSetup {
public:
    static void Install(CTcpBaseClient& client, bool bEncrypt = false);
    // Several records end to end as one message without the upper packer (6,
    // 85): the sender sets the head's cMsgType. -2 (logged) when a record
    // cannot be encoded or the message is too long for one frame.
    static int32_t SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records);
};
