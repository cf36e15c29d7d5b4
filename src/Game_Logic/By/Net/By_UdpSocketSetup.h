#pragma once
// Fits a socket client for the first fishing game's table: its packers and
// cipher (on or off as asked), any payload with a type byte accepted. Call
// while disconnected.
#include <vector>

#include "PexaBase5/CTcpBaseClient.h"

class By_UdpSocketSetup {
public:
    static void Install(CTcpBaseClient& client, bool bEncrypt);
    // Several records end to end as one message without the upper packer (6,
    // 39, 85): the sender fills the head's cMsgType. -2 (logged) when a record
    // cannot be encoded or the message is too long for one frame.
    static int32_t SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records);
};
