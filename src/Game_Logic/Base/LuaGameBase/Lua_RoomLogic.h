#pragma once
// Fetches the room information before a script-driven game starts: asks the
// hall room logic for the room list and, once it is received, runs
// onRoomInfoDone. A failure shows its message box and the runner keeps waiting.
#include <cstdint>
#include <string>

#include "Game_Logic/Base/Bs_RoomLogic.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

class Lua_RoomLogic : public Bs_RoomLogic {
public:
    // 0 waiting, 1 received, 2 failed.
    int32_t m_iRoomInfoOk = 0;
    engine::Callback<void()> onRoomInfoDone;

    void CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& text) override;

    void onStart() override;

private:
    engine::Task start();
};
