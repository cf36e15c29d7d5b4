/*
 * Sorts the group connection's messages by id and reacts to the loss of that connection. Bulletins
 * are decoded here, and other messages pass to the owning logic through m_pGameLogic, which is
 * checked for null before use. Losing this connection can also close the play server's socket.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GroupLogic.h"

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/XConvert.h"

namespace {
constexpr int32_t kBulletin = 238;
const char* boolText(bool b) { return b ? "True" : "False"; }
}  // namespace

RiZoda1_GroupLogic::RiZoda1_GroupLogic(GameLogicBase* logic) : AllStackBase(logic) {
    LogManager::getInst()->Log("new GroupLogic()");
}

bool RiZoda1_GroupLogic::HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) {
    if (iMsgID == kBulletin)
        HandleGameBullMsg(msg);
    else if (m_pGameLogic)
        m_pGameLogic->HandleOtherMsg(iMsgID, msg, iMsgLen);
    // The result is true for every id, also for a bulletin that did not parse or a message with no
    // logic to take it.
    return true;
}

// A bulletin that does not parse is logged and dropped, and the script is not called.
void RiZoda1_GroupLogic::HandleGameBullMsg(const NetBytes& msg) {
    auto bull = XConvert::ToObject<RiZoda1_BullNoticeDef>(msg);
    if (!bull) {
        LogManager::getInst()->LogError("game bulletin does not parse: " + bull.error());
        return;
    }
    RiZoda1_LuaCall::Call("by_bullui", "showGameBull", {engine::Value(bull->szBullContent.text())});
}

void RiZoda1_GroupLogic::HandleDisconnect(bool bCloseByRt) {
    LogManager::getInst()->Log(std::string("AllStackBase::HandleDisconnect rt=") + boolText(bCloseByRt));
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.failed");
    // The message box depends on bCloseByRt, but the event and the check below run for both kinds
    // of disconnect. A setting of 0 leaves the play connection up; 1 or more closes it too.
    const int32_t forceQuit = Bs_GlobalData::current()->iIsTreadForceQuitOpen;
    Lb_EventLog::sendEventLog(56, 337, std::string("RiZoda1_GroupLogic_HandleDisconnect bCloseByRt ") +
                                           boolText(bCloseByRt) + "_TreadForceQuitOpen_" + std::to_string(forceQuit));
    if (forceQuit > 0 && m_pGameLogic)
        if (ServerConnector* connector = m_pGameLogic->GetConnector()) connector->ServerSocket().DisConnect();
}
