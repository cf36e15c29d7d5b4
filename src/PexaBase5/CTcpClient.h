#pragma once
// The socket client with the default cryptor and packers installed.
#include <vector>

#include "PexaBase5/CTcpBaseClient.h"

class CTcpClient : public CTcpBaseClient {
public:
    CTcpClient();
    // Detaches before any base destructor runs, so a completion on a pool
    // thread never calls into a half-destroyed client.
    ~CTcpClient() override { detach(); }
    using CTcpBaseClient::Send;
    // obj packed with its head for iType, then each of objs appended as it is
    // encoded (nothing rewrites the head's length for them). 0 without sending
    // when obj is missing or a plug-in is; -2 when a record cannot be encoded.
    int32_t Send(int32_t iType, const PackInput& obj, const std::vector<XRecordRef>* objs);
};
