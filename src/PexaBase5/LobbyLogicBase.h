#pragma once
// The base library's room step: asks the room service over HTTP (message 39)
// and makes the reply's rooms the whole room cache. Derived classes get the
// outcome through CallRoomInfoDone.
//
// The HTTP client comes from GenRoomHttp (any INetClient that delivers its
// replies to this listener). Its message content for id 39 is the finished
// request of the default client, the reply bytes (a successful request) or a
// RoomHttpReply; anything else counts as a failed request.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/INetClient.h"
#include "PexaBase5/NetTypes.h"
#include "PexaBase5/XConvert.h"

enum RoomInfoErrCode : int32_t {
    RIEC_OK = 0,
    RIEC_HTTP_FAILED = 1,
    RIEC_RETURN_ERROR = 2,
    RIEC_EXCEPTION_THROWED = 3,
};

// The outcome of one room request as the HTTP client reports it.
struct RoomHttpReply {
    bool bError = false;
    NetBytes reply;
};

class LobbyLogicBase : public IMsgListener {
public:
    static constexpr int32_t ROOM_INFO_MSG = 39;

    LobbyLogicBase();
    ~LobbyLogicBase() override;

    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    virtual void Initialise() {}
    // Cryptor on, then message 39 with the current game id and the OS name.
    void PickRoomInfo();
    // Pumps the HTTP client; the owner calls it every frame.
    virtual void LoopLogic();
    virtual void HandleHttpRoomInfo(bool bRequestError, std::span<const uint8_t> reply);
    virtual void CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) = 0;

    // A signed 32-bit little-endian count, then that many records. Fewer than 5
    // bytes behind the position: an empty list and the position stays. A count
    // the remaining bytes cannot hold is a malformed reply: the read fails.
    template <XRecord T>
    static XResult<std::vector<T>> ReadList(std::span<const uint8_t> msg, int32_t& iOffset) {
        if (iOffset < 0 || int64_t(msg.size()) - iOffset <= 4) return std::vector<T>{};
        const auto count = int32_t(uint32_t(msg[size_t(iOffset)]) | uint32_t(msg[size_t(iOffset) + 1]) << 8 |
                                   uint32_t(msg[size_t(iOffset) + 2]) << 16 | uint32_t(msg[size_t(iOffset) + 3]) << 24);
        iOffset += 4;
        if (count <= 0) return std::vector<T>{};
        return XConvert::ToObjectList<T>(msg, iOffset, count);
    }

    INetClient* GetRoomHttp() const { return m_sRoomHttp.get(); }

protected:
    // The HTTP client the room requests go through: the default client with its
    // signing plug-ins. Null leaves the step without transport (PickRoomInfo
    // then reports RIEC_HTTP_FAILED).
    virtual std::shared_ptr<INetClient> GenRoomHttp();
    // Builds the client on first use (derived factories are ready by then).
    INetClient* RoomHttp();

    std::shared_ptr<INetClient> m_sRoomHttp;
};
