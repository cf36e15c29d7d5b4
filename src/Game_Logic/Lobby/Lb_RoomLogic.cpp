/*
 * Answers room list requests from a per-game cache, or sends a request and answers when the reply
 * arrives. The pending request links the two halves: it holds the game id and callback until the
 * reply handler takes them.
 */
#include "Game_Logic/Lobby/Lb_RoomLogic.h"

#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/StringUtils.h"
#include "engine/core/SceneObject.h"

Lb_RoomLogic* Lb_RoomLogic::getInst() {
    if (!_instance) _instance = engine::SceneObject::create("Lb_RoomLogic")->add<Lb_RoomLogic>();
    return _instance.get();
}

void Lb_RoomLogic::getRoomInfo(int32_t gameId, RoomCallback callback) {
    Lb_RoomLogic* self = getInst();
    // A cached list is delivered before this call returns, without locking the screen.
    if (auto it = dicRooms.find(gameId); it != dicRooms.end()) {
        if (callback) callback(it->second);
        return;
    }
    self->request = RequestData{gameId, 0, std::move(callback)};
    if (HallServices::lockScreen) HallServices::lockScreen();
    self->ask(gameId);
}

void Lb_RoomLogic::ask(int32_t gameId) {
    RoomInfoReqBody req;
    req.iReqGameID = gameId;
    // This field carries the app's version number as text, despite its name.
    req.szOsName = std::to_string(StringUtils::getVersionNum(CPlatformAPI::sharedInst().GetSelfAppVersion()));
    req.timeZone = TimeZoneHours();
    req.iReqRoomId = 0;
    sendRoomInfoReq(req);
}

void Lb_RoomLogic::CallRoomInfoDone(RoomInfoErrCode errCode, const std::string&) {
    if (HallServices::unlockScreen) HallServices::unlockScreen();
    // With nobody waiting, the reply only unlocks the screen and nothing is cached.
    if (!request || !request->callback) {
        request.reset();
        return;
    }
    RequestData done = std::move(*request);
    // Cleared before the callback runs, so that a new request made from inside it is not wiped.
    request.reset();
    std::optional<RoomList> rooms;
    if (errCode == RIEC_OK) {
        RoomList list;
        for (const auto& r : RoomInfo::m_listRoomInfo)
            if (r.iGameId == done.gameId) list.push_back(r);
        // An empty list is cached too, so a game without rooms is not asked for again.
        dicRooms[done.gameId] = list;
        rooms = std::move(list);
    }
    done.callback(rooms);
}
