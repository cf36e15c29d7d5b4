#pragma once
// The animal party's scene runner: the script runner with the game's session.
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/DMOQ/Base/DMOQ_GameLogic.h"

class DMOQ_LogicRunner : public Lua_LogicRunner {
public:
    Lua_GameLogic* GenGameLogic() override { return new DMOQ_GameLogic(); }
};
