#pragma once
// The first fishing game's group channel: the server's bull notices go to the
// script's bulletin, every other group message to the main logic.
#include "PexaBase5/AllStackBase.h"
#include "PexaBase5/NetTypes.h"

class By_GroupLogic : public AllStackBase {
public:
    static constexpr int32_t kEventLogPos = 550;
    static constexpr int32_t kEventLogType = 337;

    explicit By_GroupLogic(GameLogicBase* logic);

    void HandleDisconnect(bool bCloseByRt) override;
    // Always handled.
    bool HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen) override;
    void HandleGameBullMsg(const NetBytes& msg);
};
