/*
 * Gets the room information in a task and calls onRoomInfoDone on success. The task waits frame by
 * frame on m_iRoomInfoOk, which CallRoomInfoDone moves from 0 (pending) to 1 (success) or 2
 * (failure, with a message box).
 */
#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"

#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"

void Lua_RoomLogic::onStart() { startTask(start()); }

engine::Task Lua_RoomLogic::start() {
    // Reset before pickRoomInfo, so that a result reported during that call is not overwritten and
    // the wait below can end.
    m_iRoomInfoOk = 0;
    try {
        pickRoomInfo();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("pickRoomInfo failed: ") + e.what());
        CallRoomInfoDone(RIEC_EXCEPTION_THROWED, "");
    }
    while (m_iRoomInfoOk == 0) co_await engine::nextFrame();
    if (m_iRoomInfoOk == 1 && onRoomInfoDone) {
        try {
            onRoomInfoDone();
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("onRoomInfoDone failed: ") + e.what());
        }
    }
}

void Lua_RoomLogic::CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& text) {
    m_iRoomInfoOk = 2;
    switch (errCode) {
        case RIEC_OK: m_iRoomInfoOk = 1; break;
        case RIEC_HTTP_FAILED:
        case RIEC_EXCEPTION_THROWED: CMsgBox::showWithKey("base.msgbox.connect.failed"); break;
        case RIEC_RETURN_ERROR: CMsgBox::showWithMsg(text); break;
        default: CMsgBox::showWithKey("base.room.unkown.error"); break;
    }
}
