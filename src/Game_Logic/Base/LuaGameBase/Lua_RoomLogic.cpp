#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"

#include "Game_Logic/Base/Bs_HallServices.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"

void Lua_RoomLogic::onStart() { startTask(start()); }

engine::Task Lua_RoomLogic::start() {
    m_iRoomInfoOk = 0;
    engine::Ref<Lua_RoomLogic> self(this);
    if (Bs_HallServices::pickRoomInfo) {
        Bs_HallServices::pickRoomInfo([self](int32_t errCode, const std::string& text) {
            if (Lua_RoomLogic* logic = self.get()) logic->CallRoomInfoDone(errCode, text);
        });
    } else {
        LogManager::getInst()->LogError("no hall room logic to ask for the room list");
        CallRoomInfoDone(1, "");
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

void Lua_RoomLogic::CallRoomInfoDone(int32_t errCode, const std::string& text) {
    m_iRoomInfoOk = 2;
    switch (errCode) {
        case 0: m_iRoomInfoOk = 1; break;
        case 1:
        case 3: CMsgBox::showWithKey("base.msgbox.connect.failed"); break;
        case 2: CMsgBox::showWithMsg(text); break;
        default: CMsgBox::showWithKey("base.room.unkown.error"); break;
    }
}
