/*
 * Finds the description of the current room and reports the outcome through CallRoomInfoDone.
 * pickRoomInfo answers at once from the shared cache in RoomInfo, or builds a request that
 * sendRoomInfoReq posts to the hall. The reply comes back to handleHttpRoomInfo, which merges the
 * rooms into that cache before it reports success. CallRoomInfoDone carries only a code and a
 * text, so the room itself is read from the cache.
 */
#include "Game_Logic/Base/Bs_RoomLogic.h"

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/StringUtils.h"
#include "engine/core/Time.h"

// The integer division drops part hours: 330 minutes gives 5 and -210 gives -3.
int32_t Bs_RoomLogic::TimeZoneHours() { return engine::WallClock::localOffsetMinutes() / 60; }

void Bs_RoomLogic::pickRoomInfo() {
    // On a hit the outcome is reported before this method returns, so the caller must be ready for
    // it.
    if (RoomInfo::GetRoomInfo(AppInfo::iGameId, AppInfo::iRoomTypeId)) {
        CallRoomInfoDone(RIEC_OK, "");
        return;
    }
    RoomInfoReqBody req;
    req.iReqGameID = AppInfo::iGameId;
    req.szOsName = std::to_string(StringUtils::getVersionNum(CPlatformAPI::sharedInst().GetSelfAppVersion()));
    req.timeZone = TimeZoneHours();
    req.iReqRoomId = AppInfo::iRoomTypeId;
    req.iProxyFlag = Bs_PyLogic::Instance()->m_bUsePy ? 1 : 0;
    sendRoomInfoReq(req);
}

void Bs_RoomLogic::sendRoomInfoReq(const RoomInfoReqBody& req) {
    auto body = XConvert::ToByte(req);
    IHallHttpMessaging* http = IHallHttpMessaging::Current();
    if (!http || !body) {
        LogManager::getInst()->LogError("HandleHttpRoomInfo: no hall HTTP messaging to ask");
        CallRoomInfoDone(RIEC_HTTP_FAILED, "");
        return;
    }
    // The handler can outlive the room object. The Ref is tested when the reply arrives, and a
    // handler without its object only removes itself.
    engine::Ref<Bs_RoomLogic> self(this);
    http->RegHandler(ROOM_INFO_MSG, [self](const HallHttpReply& reply) {
        if (Bs_RoomLogic* room = self.get()) {
            room->handleHttpRoomInfo(reply);
        } else if (IHallHttpMessaging* h = IHallHttpMessaging::Current()) {
            h->DropHandler(ROOM_INFO_MSG);
        }
    });
    http->SendUnsigned(ROOM_INFO_MSG, *body);
}

void Bs_RoomLogic::handleHttpRoomInfo(const HallHttpReply& reply) {
    // Dropped first, so that each way out below leaves no handler registered.
    if (IHallHttpMessaging* http = IHallHttpMessaging::Current()) http->DropHandler(ROOM_INFO_MSG);
    auto fail = [this](const std::string& why) {
        LogManager::getInst()->LogError("HandleHttpRoomInfo: " + why);
        CallRoomInfoDone(RIEC_EXCEPTION_THROWED, "");
    };
    if (reply.bError) {
        CallRoomInfoDone(RIEC_HTTP_FAILED, "");
        return;
    }
    if (reply.bytes.size() < 4) return fail("reply of " + std::to_string(reply.bytes.size()) + " bytes has no result");
    int32_t pos = 0;
    auto res = XConvert::ToObject<CHttpBaseMsg::RoomInfoResDef>(reply.bytes, pos);
    if (!res) return fail(res.error());
    if (res->iResult != 0) {
        CallRoomInfoDone(RIEC_RETURN_ERROR, LocalizationHelper::GetTip("lobby.msgbox.system.error"));
        return;
    }
    // The whole list is read before anything is stored.
    auto rooms = ReadList<CHttpBaseMsg::HttpRoomInfoDef>(reply.bytes, pos);
    if (!rooms) return fail(rooms.error());
    auto& cache = RoomInfo::m_listRoomInfo;
    for (const auto& room : *rooms) {
        // The game id and room type id together form the key. Erasing before adding lets the newer
        // record win, also when one reply lists the same pair twice.
        std::erase_if(cache, [&](const CHttpBaseMsg::HttpRoomInfoDef& r) {
            return r.iGameId == room.iGameId && r.iRoomTypeId == room.iRoomTypeId;
        });
        cache.push_back(room);
    }
    CallRoomInfoDone(RIEC_OK, "");
}
