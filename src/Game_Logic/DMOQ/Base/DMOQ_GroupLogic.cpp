/*
 * Ends the session when the group channel fails: a failed connect closes the channel's own socket,
 * a drop closes the play socket.
 */
#include "Game_Logic/DMOQ/Base/DMOQ_GroupLogic.h"

#include <string>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/LogManager.h"

void DMOQ_GroupLogic::HandleConnectResult(bool bOk) {
    if (bOk) return;
    if (m_sTcpClient) m_sTcpClient->DisConnect();
    CMsgBox::showWithKey("base.msgbox.connect.failed");
}

void DMOQ_GroupLogic::HandleDisconnect(bool bCloseByRt) {
    LogManager::getInst()->Log(std::string("AllStackBase::HandleDisconnect rt=") + (bCloseByRt ? "True" : "False"));
    // A session that is not a Lua_GameLogic casts to null, and then no play socket is closed.
    if (auto* logic = dynamic_cast<Lua_GameLogic*>(m_pGameLogic))
        if (CTcpClient* play = logic->PlaySocket()) play->DisConnect();
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.failed");
}
