#pragma once
// The group channel of the script session: its messages reach the scripts
// only through the session's otherMsgHandler.
#include "PexaBase5/AllStackBase.h"
#include "PexaBase5/NetTypes.h"

class Lua_GroupLogic : public AllStackBase {
public:
    using AllStackBase::AllStackBase;

    // Forwards to the session's HandleOtherMsg; reports handled.
    bool HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) override;
};
