#pragma once
// The entry-scene runner of a seated script table game: its session is a
// Table_GameLogic.
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Utils/Table_GameLogic.h"

class Table_LogicRunner : public Lua_LogicRunner {
public:
    Lua_GameLogic* GenGameLogic() override { return new Table_GameLogic(); }
};
