#pragma once
// The animal party's group channel: a failed connection or a drop closes the
// session and tells the player through the message box.
#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"

class DMOQ_GroupLogic : public Lua_GroupLogic {
public:
    using Lua_GroupLogic::Lua_GroupLogic;

    void HandleConnectResult(bool bOk) override;
    void HandleDisconnect(bool bCloseByRt) override;
};
