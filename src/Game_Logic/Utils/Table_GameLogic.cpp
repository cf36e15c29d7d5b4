#include "Game_Logic/Utils/Table_GameLogic.h"

#include <exception>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/TableItemBase.h"

void Table_GameLogic::SetSomeParams(int32_t maxPlayers, int32_t fixedPos) {
    m_iMaxTablePlayer = maxPlayers;
    if (!m_sTableItem) {
        LogManager::getInst()->LogError("Table_GameLogic.SetSomeParams: no table before Initialise");
        return;
    }
    m_sTableItem->m_iFixedPos = fixedPos;
}

int32_t Table_GameLogic::GetServerPos(int32_t clientSeat) {
    const int32_t fixed = m_sTableItem ? m_sTableItem->m_iFixedPos : -1;
    const int32_t own = m_sPlayerNode ? m_sPlayerNode->cTableNumExtra : 0;
    return TableItemBase::Client2ServerSeat(own, GetMaxPlayers(), clientSeat, fixed);
}

std::shared_ptr<PlayerNodeBase> Table_GameLogic::GetServerNode(int32_t serverSeat) {
    return GetPlayerNode(GetClientPos(serverSeat));
}

void Table_GameLogic::CallPlayerChanged(int32_t clientSeat, bool entered) {
    if (!onPlayerChanged) return;
    try {
        onPlayerChanged(clientSeat, entered);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Table_GameLogic.onPlayerChanged failed: ") + e.what());
    }
}

void Table_GameLogic::HandleGameResultMsg(const NetBytes& msg, int32_t iLen) {
    if (!gameResultMsg) return;
    try {
        gameResultMsg(engine::Bytes(msg), iLen);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Table_GameLogic.gameResultMsg failed: ") + e.what());
    }
}
