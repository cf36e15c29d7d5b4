#pragma once
// The roulette scene's runner: the script-driven base with the roulette session.
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Roulette/Roulette_GameLogic.h"

class Roulette_LogicRunner : public Lua_LogicRunner {
public:
    Lua_GameLogic* GenGameLogic() override { return new Roulette_GameLogic(); }
};
