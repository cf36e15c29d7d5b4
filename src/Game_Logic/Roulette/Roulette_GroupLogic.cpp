/*
 * Offers each incoming message to the script callback and turns to the session object when the
 * script declines it or throws, while connection failures and disconnects close the client they
 * concern.
 */
#include "Game_Logic/Roulette/Roulette_GroupLogic.h"

#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LogManager.h"

bool Roulette_GroupLogic::HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) {
    bool handled = false;
    try {
        handled = luaProcess && luaProcess(iMsgID, engine::Bytes(msg));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Roulette_GroupLogic.luaProcess failed: ") + e.what());
    }
    // A throw leaves handled false, so a message the script failed on still reaches the session.
    // The return value is true either way.
    if (!handled)
        if (GameLogicBase* session = GetGameLogic()) session->HandleOtherMsg(iMsgID, msg, iMsgLen);
    return true;
}

void Roulette_GroupLogic::HandleConnectResult(bool bOk) {
    Lua_GroupLogic::HandleConnectResult(bOk);
    if (bOk) return;
    if (m_sTcpClient) m_sTcpClient->DisConnect();
    CMsgBox::showWithKey("base.msgbox.connect.failed");
}

void Roulette_GroupLogic::HandleDisconnect(bool bCloseByRt) {
    LogManager::getInst()->Log(std::string("AllStackBase::HandleDisconnect rt=") + (bCloseByRt ? "True" : "False"));
    // Either pointer may be null here, in which case there is no socket to close and only the log
    // entry and perhaps the box remain.
    if (GameLogicBase* session = GetGameLogic(); session && session->m_sConnector)
        session->m_sConnector->ServerSocket().DisConnect();
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.failed");
}
