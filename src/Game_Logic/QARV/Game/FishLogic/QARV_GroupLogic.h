#pragma once
// The fishing game's group channel: its messages are handled like the main
// socket's own (the logic root's other messages, the script queue included).
#include "PexaBase5/AllStackBase.h"

class QARV_GroupLogic : public AllStackBase {
public:
    explicit QARV_GroupLogic(GameLogicBase* pGameLogic) : AllStackBase(pGameLogic) {}
    void HandleDisconnect(bool bCloseByRt) override;
    bool HandleAllStack(int32_t iMsgType, const NetBytes& pMsg, int32_t iMsgLen) override;
};
