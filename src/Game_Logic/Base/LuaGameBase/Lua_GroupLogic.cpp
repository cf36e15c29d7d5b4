#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"

#include "Game_Logic/Base/LuaGameBase/LuaSessionCore.h"
#include "PexaBase5/NetTypes.h"

bool Lua_GroupLogic::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    if (iMsgType < 0) return false;  // connection status of the channel
    const auto* raw = std::any_cast<NetBytes>(&oMsgContent);
    static const NetBytes none;
    return HandleAllStack(iMsgType, raw ? *raw : none, iMsgLen);
}

bool Lua_GroupLogic::HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) {
    m_pSession->HandleOtherMsg(iMsgID, msg, iMsgLen);
    return true;
}
