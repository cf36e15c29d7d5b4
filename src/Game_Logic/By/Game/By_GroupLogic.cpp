/*
 * Routes what arrives on the group channel: bull notices are parsed and handed to Lua through
 * By_LuaCall, other ids go to the owning game logic. A disconnect is logged, may raise a message
 * box and may take the main server connection down with it.
 */
#include "Game_Logic/By/Game/By_GroupLogic.h"

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Net/By_MainSocketMsg.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CTcpBaseMsgID.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/XConvert.h"

namespace {
const char* boolText(bool b) { return b ? "True" : "False"; }
}  // namespace

By_GroupLogic::By_GroupLogic(GameLogicBase* logic) : AllStackBase(logic) { LogManager::getInst()->Log("new GroupLogic()"); }

// With no game logic set, a message other than a bull notice is dropped, and the result is still
// true.
bool By_GroupLogic::HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) {
    if (iMsgID == CTcpBaseMsgID::GAME_BULL_NOTICE_MSG)
        HandleGameBullMsg(msg);
    else if (m_pGameLogic)
        m_pGameLogic->HandleOtherMsg(iMsgID, msg, iMsgLen);
    return true;
}

void By_GroupLogic::HandleGameBullMsg(const NetBytes& msg) {
    auto bull = XConvert::ToObject<By_BullNoticeDef>(msg);
    // A notice that doesn't parse is logged and nothing reaches the script.
    if (!bull) {
        LogManager::getInst()->LogError("bull notice does not parse: " + bull.error());
        return;
    }
    By_LuaCall::Call("by_bullui", "showGameBull", {engine::Value(bull->szBullContent.text())});
}

void By_GroupLogic::HandleDisconnect(bool bCloseByRt) {
    LogManager::getInst()->Log(std::string("AllStackBase::HandleDisconnect rt=") + boolText(bCloseByRt));
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.failed");
    const int32_t forceQuit = Bs_GlobalData::current()->iIsTreadForceQuitOpen;
    Lb_EventLog::sendEventLog(kEventLogPos, kEventLogType,
                              std::string("By_GroupLogic_HandleDisconnect bCloseByRt ") + boolText(bCloseByRt) +
                                  "_TreadForceQuitOpen_" + std::to_string(forceQuit));
    // A setting above 0 ties the two connections together: losing the group channel also closes
    // the main server socket, whichever value bCloseByRt has.
    if (forceQuit > 0 && m_pGameLogic)
        if (ServerConnector* connector = m_pGameLogic->GetConnector()) connector->ServerSocket().DisConnect();
}
