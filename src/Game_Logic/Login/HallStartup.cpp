#include "Game_Logic/Login/HallStartup.h"

#include "Game_Logic/Base/HallBridgeHooks.h"
#include "Game_Logic/Base/HallDataHooks.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/Lobby/LobbyHooks.h"
#include "Game_Logic/Login/LoginHooks.h"
#include "Game_Logic/Utils/UtilsHooks.h"

void installHallHooks() {
    installHallBridgeHooks();
    installHallDataHooks();
    installUtilsHooks();
    installLobbyHooks();
    installLoginHooks();
    Lb_EventLog::installAsHallReporter();
}
