#pragma once
// The game's group channel: the bulletin (238) goes to the bulletin script,
// every other message to the session's own handling.
#include "PexaBase5/AllStackBase.h"
#include "PexaBase5/NetTypes.h"

class RiZoda1_GroupLogic : public AllStackBase {
public:
    explicit RiZoda1_GroupLogic(GameLogicBase* logic);

    void HandleDisconnect(bool bCloseByRt) override;
    bool HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) override;
    void HandleGameBullMsg(const NetBytes& msg);
};
