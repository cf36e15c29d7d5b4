#pragma once
// The blackjack scene's runner: the script-driven base with the blackjack
// session, its own tweening defaults for the game's run (restored on leaving)
// and its own message box and sound player.
#include "Game_Logic/BJack/BJ_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "engine/tween/Ease.h"

class BJ_LogicRunner : public Lua_LogicRunner {
public:
    BJ_GameLogic* m_sGameLogic = nullptr;
    bool originAutoPlayFlag = true;
    engine::Ease originEaseType = engine::Ease::Linear;
    bool originAutoKillFlag = true;
    bool originRecyclableFlag = false;

    Lua_GameLogic* GenGameLogic() override;
    void callbackStart() override;
    void clearWhenQuit() override;
};
