#pragma once
// What the room step and the proxy list need of the hall's HTTP messaging: one
// reply handler per message type (a new one replaces the old), and an unsigned
// send of a request body behind the plain 16-byte hall head, which the
// messaging writes. The messaging attaches itself with SetCurrent; without
// one, requests fail at once (logged). A handler may drop or replace itself
// while it runs, so the messaging calls a copy.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HallHttpReply {
    bool bError = false;        // the request failed (transport, time-out)
    std::vector<uint8_t> bytes;  // the reply, decoded from its hexadecimal text
    bool bSecure = false;       // it came over https
};

class IHallHttpMessaging {
public:
    using Handler = std::function<void(const HallHttpReply&)>;

    virtual ~IHallHttpMessaging() = default;
    virtual void RegHandler(int32_t iMsgType, Handler handler) = 0;
    virtual void DropHandler(int32_t iMsgType) = 0;
    virtual void SendUnsigned(int32_t iMsgType, const std::vector<uint8_t>& body) = 0;

    static IHallHttpMessaging* Current() { return s_pCurrent; }
    // Not owned; the messaging detaches itself (null) before it goes away.
    static void SetCurrent(IHallHttpMessaging* messaging) { s_pCurrent = messaging; }

private:
    static inline IHallHttpMessaging* s_pCurrent = nullptr;
};
