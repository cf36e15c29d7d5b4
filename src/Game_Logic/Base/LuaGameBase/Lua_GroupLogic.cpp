#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"

#include "Game_Logic/Base/LuaGameBase/LuaSessionCore.h"
#include "PexaBase5/NetTypes.h"

bool Lua_GroupLogic::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    if (iMsgType < 0) return false;  // connection status of the channel
    return HandleAllStack(iMsgType, oMsgContent, iMsgLen);
}

bool Lua_GroupLogic::HandleAllStack(int32_t type, const MsgContent& bytes, int32_t) {
    const auto* raw = std::any_cast<NetBytes>(&bytes);
    m_pSession->HandleOtherMsg(type, raw ? engine::Bytes(*raw) : engine::Bytes());
    return true;
}
