/*
 * Gives a session its group channel, a DMOQ_GroupLogic built on that session.
 */
#include "Game_Logic/DMOQ/Base/DMOQ_GameLogic.h"

#include "Game_Logic/DMOQ/Base/DMOQ_GroupLogic.h"

std::unique_ptr<AllStackBase> DMOQ_GameLogic::GenAllStack() { return std::make_unique<DMOQ_GroupLogic>(this); }

