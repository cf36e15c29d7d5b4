#pragma once
// The blackjack group channel: the scripts see each message first; what they
// leave goes to the session's other-message handler.
#include <cstdint>

#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class BJ_GroupLogic : public Lua_GroupLogic {
public:
    using Lua_GroupLogic::Lua_GroupLogic;

    // True (boolean true only) = handled.
    engine::Callback<engine::AsHandled(int32_t, engine::Bytes)> luaProcess;

    bool HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) override;
};
