/*
 * Walks the shared list in stored order, comparing both game and room type.
 */
#include "PexaBase5/RoomInfo.h"

const CHttpBaseMsg::HttpRoomInfoDef* RoomInfo::GetRoomInfo(int32_t iGameId, int32_t iRoomTypeId) {
    for (const auto& room : m_listRoomInfo)
        if (room.iGameId == iGameId && room.iRoomTypeId == iRoomTypeId) return &room;
    return nullptr;
}
