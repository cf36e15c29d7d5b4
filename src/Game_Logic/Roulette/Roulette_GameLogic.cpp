/*
 * Adapts the shared Lua session to roulette: it fixes the own seat, creates the group channel and
 * forwards player changes to scripts.
 */
#include "Game_Logic/Roulette/Roulette_GameLogic.h"

#include "Game_Logic/Roulette/Roulette_GroupLogic.h"
#include "PexaBase5/LogManager.h"

void Roulette_GameLogic::Initialise() {
    Lua_GameLogic::Initialise();
    if (m_sTableItem) m_sTableItem->m_iFixedPos = FIXED_POS;
}

// The server seat is turned into a client seat first, because GetPlayerNode looks players up by
// client seat.
std::shared_ptr<PlayerNodeBase> Roulette_GameLogic::GetServerNode(int32_t iServerSeat) {
    return GetPlayerNode(GetClientPos(iServerSeat));
}

std::unique_ptr<AllStackBase> Roulette_GameLogic::GenAllStack() { return std::make_unique<Roulette_GroupLogic>(this); }

void Roulette_GameLogic::CallPlayerChanged(int32_t iClientSeat, bool bEnter) {
    if (!onPlayerChanged) return;
    // A std::exception from the script callback is logged and goes no further, so a script error
    // does not break off the caller's work.
    try {
        onPlayerChanged(iClientSeat, bEnter);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Roulette_GameLogic.onPlayerChanged failed: ") + e.what());
    }
}
