#pragma once
// The roulette group channel: the scripts see each message first; a failed
// connection, or one the server closes, shows "base.msgbox.connect.failed".
#include <cstdint>

#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class Roulette_GroupLogic : public Lua_GroupLogic {
public:
    using Lua_GroupLogic::Lua_GroupLogic;

    // True (boolean true only) = handled.
    engine::Callback<engine::AsHandled(int32_t, engine::Bytes)> luaProcess;

    bool HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) override;
    void HandleConnectResult(bool bOk) override;
    void HandleDisconnect(bool bCloseByRt) override;
};
