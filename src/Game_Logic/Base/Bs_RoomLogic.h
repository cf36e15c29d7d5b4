#pragma once
// The common base of every game's room step: the room's description comes
// from the shared room cache when it is there, otherwise from the hall's HTTP
// service (message 39); the outcome reaches the game through CallRoomInfoDone.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/Base/IHallHttpMessaging.h"
#include "PexaBase5/LobbyLogicBase.h"
#include "PexaBase5/XConvert.h"
#include "engine/core/Component.h"

class Bs_RoomLogic : public engine::Component {
public:
    static constexpr int32_t ROOM_INFO_MSG = 39;

    // The request body behind the hall head.
    struct RoomInfoReqBody {
        static constexpr const char* recordName = "Lb_GetRoomInfoReq";
        int32_t iReqGameID = 0;
        FixedText<12> szOsName;
        int32_t timeZone = 0;
        int32_t iReqRoomId = 0;
        int32_t iProxyFlag = 0;
        static constexpr auto fields() {
            return std::tuple{field("iReqGameID", &RoomInfoReqBody::iReqGameID),
                              field("szOsName", &RoomInfoReqBody::szOsName),
                              field("timeZone", &RoomInfoReqBody::timeZone),
                              field("iReqRoomId", &RoomInfoReqBody::iReqRoomId),
                              field("iProxyFlag", &RoomInfoReqBody::iProxyFlag)};
        }
    };

    virtual void initialise() {}
    void pickRoomInfo();
    virtual void handleHttpRoomInfo(const HallHttpReply& reply);
    virtual void CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) = 0;

    template <XRecord T>
    static XResult<std::vector<T>> ReadList(std::span<const uint8_t> pMsg, int32_t& iOffset) {
        return LobbyLogicBase::ReadList<T>(pMsg, iOffset);
    }

    // Whole hours of the device's offset from UTC, cut toward zero.
    static int32_t TimeZoneHours();

protected:
    // Registers this object's reply handler for message 39 and sends the
    // request; without the hall's messaging it fails at once (logged).
    void sendRoomInfoReq(const RoomInfoReqBody& req);
};
