/*
 * Offers each message to luaProcess and passes it to the session when the callback is unset,
 * declines or throws; the result is true in all these cases.
 */
#include "Game_Logic/BJack/BJ_GroupLogic.h"

#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LogManager.h"

bool BJ_GroupLogic::HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) {
    bool handled = false;
    try {
        handled = luaProcess && luaProcess(iMsgID, engine::Bytes(msg));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("BJ_GroupLogic.luaProcess failed: ") + e.what());
    }
    if (!handled)
        if (GameLogicBase* session = GetGameLogic()) session->HandleOtherMsg(iMsgID, msg, iMsgLen);
    return true;
}
