/*
 * Hands group messages to the session, if there is one, and ignores its result.
 */
#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"

#include "PexaBase5/GameLogicBase.h"

bool Lua_GroupLogic::HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) {
    if (GameLogicBase* session = GetGameLogic()) session->HandleOtherMsg(iMsgID, msg, iMsgLen);
    return true;
}
