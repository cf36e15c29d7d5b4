#pragma once
// The room of game 57 as the hall lists it for the room-flow tests: its centre
// on loopback speaking the client's cipher, reached through a CONNECT proxy
// that the hall's proxy list names.
#include <cstdint>
#include <memory>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/Time.h"
#include "operator/LocalCentre.h"

namespace roomflow {

inline void listRoom(localop::LocalCentre& centre, uint16_t proxyPort) {
    centre.useCipher(std::make_shared<localop::PayloadCipher>(AESCrypt::KEY(), AESCrypt::KeyPadByte()));
    RoomInfo::m_listRoomInfo.clear();
    CHttpBaseMsg::HttpRoomInfoDef room;
    room.iGameId = 57;
    room.iRoomTypeId = 1;
    room.iCentServerIP = 0x0100007Fu;
    room.iCentServerPort = centre.centre().port();
    RoomInfo::m_listRoomInfo.push_back(room);
    Bs_PyLogic::m_listPy = {{"127.0.0.1", proxyPort}};
    Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();
}

// What a room-flow test set for the table goes back to its first values.
inline void forgetTable() {
    QARV_FishUdpLogic::s_startContainer = {};
    QARV_TableLoading::s_steps = {};
    QARV_GameContain::s_services = {};
    QARV_TableItem::g_pSelfNode = nullptr;
    RoomInfo::m_listRoomInfo.clear();
    Bs_PyLogic::m_listPy.clear();
}

inline void forgetPlayer() {
    QARV_GlobalData::Reset();
    AppInfo::iGameId = 0;
    AppInfo::iUserId = 0;
    AppInfo::strToken.clear();
    AppInfo::iRoomTypeId = 0;
}

}  // namespace roomflow
