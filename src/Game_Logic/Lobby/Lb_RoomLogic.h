#pragma once
// The lobby's room lists: fetched once per game (message 39) and kept for
// the whole run; a failed fetch keeps nothing, so the next call asks again.
// One request is pending at a time (the lock bar holds the lobby's input).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Game_Logic/Base/Bs_RoomLogic.h"
#include "PexaBase5/CHttpBaseMsg.h"
#include "engine/core/Object.h"

class Lb_RoomLogic : public Bs_RoomLogic {
public:
    using RoomList = std::vector<CHttpBaseMsg::HttpRoomInfoDef>;
    // The rooms, or none when the fetch failed.
    using RoomCallback = std::function<void(const std::optional<RoomList>&)>;

    struct RequestData {
        int32_t gameId = 0;
        int32_t roomType = 0;
        RoomCallback callback;
    };

    static inline engine::Ref<Lb_RoomLogic> _instance;
    static inline std::map<int32_t, RoomList> dicRooms;
    std::optional<RequestData> request;

    static Lb_RoomLogic* getInst();
    static void getRoomInfo(int32_t gameId, RoomCallback callback);
    void CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) override;

private:
    void ask(int32_t gameId);
};
