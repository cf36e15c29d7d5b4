#pragma once
// Installs what the base library asks of the hall frame: the hall's HTTP
// messages (the advertising report, the error reports' readiness), the hall's
// HTTP codec (the game-progress recorder's client), the end of a game session
// after a long absence and the way back to login. Part of
// installHallBridgeHooks; call again after the hall services are reset.
void installBaseLibraryHooks();
