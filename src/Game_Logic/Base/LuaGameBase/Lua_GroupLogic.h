#pragma once
// The group channel of the script session: its messages reach the scripts
// only through the session's otherMsgHandler.
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/NetTypes.h"

class LuaSessionCore;

class Lua_GroupLogic : public IMsgListener {
public:
    explicit Lua_GroupLogic(LuaSessionCore& session) : m_pSession(&session) {}

    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    // Forwards to the session's HandleOtherMsg; reports handled.
    virtual bool HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen);

private:
    LuaSessionCore* m_pSession;
};
