#pragma once
// The app-wide cache of room descriptions: for a game and room type, the
// centre server's address and the room's limits. Kept for the whole run.
#include <cstdint>
#include <vector>

#include "PexaBase5/CHttpBaseMsg.h"

enum IfFreeRoomType : int32_t {
    IFRT_NEW_PLAYER_ROOM = 1,
    IFRT_JUNIOR_ROOM = 2,
    IFRT_MIDDLE_ROOM = 3,
    IFRT_SENNIOR_ROOM = 4,
    IFRT_VIP_ROOM = 5,
    IFRT_BETA_ROOM = 6,
    IFRT_ALPHA_ROOM = 12,
};

class RoomInfo {
public:
    RoomInfo() = delete;

    static const std::vector<CHttpBaseMsg::HttpRoomInfoDef>& GetRoomList() { return m_listRoomInfo; }
    static void SetRoomList(std::vector<CHttpBaseMsg::HttpRoomInfoDef> list) { m_listRoomInfo = std::move(list); }
    // The first matching room, or null. The pointer lives until the list changes.
    static const CHttpBaseMsg::HttpRoomInfoDef* GetRoomInfo(int32_t iGameId, int32_t iRoomTypeId);

    static inline std::vector<CHttpBaseMsg::HttpRoomInfoDef> m_listRoomInfo;
};
