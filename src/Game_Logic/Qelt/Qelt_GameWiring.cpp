// The mahjong table's composition root: every hook the game's code reads.
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"

void Qelt_LogicRunner::InstallGameHooks() {
    // The runner closes whatever table view is open (none open: only the shared state goes).
    closeTableView = [] { QELT_GameView::Close(); };
}
