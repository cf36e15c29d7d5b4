#pragma once
// Fetches the room information before a script-driven game starts: asks the
// hall room logic for the room list and, once it is received, runs
// onRoomInfoDone. A failure shows its message box and the runner keeps waiting.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

class Lua_RoomLogic : public engine::Component {
public:
    // 0 waiting, 1 received, 2 failed.
    int32_t m_iRoomInfoOk = 0;
    engine::Callback<void()> onRoomInfoDone;

    // errCode: 0 ok, 1 HTTP failed, 2 server error (text shown), 3 exception.
    virtual void CallRoomInfoDone(int32_t errCode, const std::string& text);

    void onStart() override;

private:
    engine::Task start();
};
