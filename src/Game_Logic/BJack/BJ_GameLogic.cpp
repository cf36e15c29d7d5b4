/*
 * Adapts the shared game session to blackjack's seats and hands its events to script callbacks.
 * Each callback runs through callScript(), so a script error is logged and the session goes on.
 */
#include "Game_Logic/BJack/BJ_GameLogic.h"

#include "Game_Logic/BJack/BJ_GroupLogic.h"
#include "PexaBase5/LogManager.h"

namespace {

template <class F>
void callScript(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("BJ_GameLogic.") + what + " failed: " + e.what());
    }
}

}  // namespace

void BJ_GameLogic::Initialise() {
    Lua_GameLogic::Initialise();
    if (m_sTableItem) m_sTableItem->m_iFixedPos = FIXED_POS;
}

int32_t BJ_GameLogic::GetServerPos(int32_t iClientSeat) {
    // Without a table item the fixed seat is passed as -1, and without a player node the own seat
    // counts as 0.
    const int32_t fixed = m_sTableItem ? m_sTableItem->m_iFixedPos : -1;
    const int32_t own = m_sPlayerNode ? m_sPlayerNode->cTableNumExtra : 0;
    return TableItemBase::Client2ServerSeat(own, GetMaxPlayers(), iClientSeat, fixed);
}

std::shared_ptr<PlayerNodeBase> BJ_GameLogic::GetServerNode(int32_t iServerSeat) {
    return GetPlayerNode(GetClientPos(iServerSeat));
}

std::unique_ptr<AllStackBase> BJ_GameLogic::GenAllStack() { return std::make_unique<BJ_GroupLogic>(this); }

void BJ_GameLogic::CallPlayerChanged(int32_t iClientSeat, bool bEnter) {
    if (onPlayerChanged) callScript("onPlayerChanged", [&] { onPlayerChanged(iClientSeat, bEnter); });
}

void BJ_GameLogic::CallSitdownFailed(int32_t iResultCode) {
    LogManager::getInst()->Log("BJ_GameLogic.CallSitdownFailed iResultCode=" + std::to_string(iResultCode));
    // A set handler replaces the base handling, even when it throws.
    if (onSitDownFailedHandler) {
        callScript("onSitDownFailedHandler", [&] { onSitDownFailedHandler(iResultCode); });
        return;
    }
    Lua_GameLogic::CallSitdownFailed(iResultCode);
}

void BJ_GameLogic::HandleGameResultMsg(const NetBytes& msg, int32_t iLen) {
    // With no callback set the result message is dropped.
    if (gameResultMsg) callScript("gameResultMsg", [&] { gameResultMsg(engine::Bytes(msg), iLen); });
}
