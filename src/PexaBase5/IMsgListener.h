#pragma once
// The listener every socket and HTTP client of the base library hands its
// received messages and connection-state changes to.
#include <any>
#include <cstdint>

// What a client delivers: the bytes, a parsed record or an HTTP request, or for
// a connection-state notice (type -1) the status value.
using MsgContent = std::any;

class IMsgListener {
public:
    virtual ~IMsgListener() = default;
    // iMsgType is -1 for a connection-state notice; iMsgLen is 0 when the client
    // does not know the length. True when the listener handled the message.
    virtual bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) = 0;
};
