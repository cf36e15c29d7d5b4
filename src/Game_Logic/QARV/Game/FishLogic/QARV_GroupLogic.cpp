/*
 * Passes the group channel's messages on to the logic root, and lets the loss of that channel
 * bring down the main server socket when the hall's setting asks for it.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_GroupLogic.h"

#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/LogManager.h"

void QARV_GroupLogic::HandleDisconnect(bool bCloseByRt) {
    LogManager::getInst()->Log("AllStackBase::HandleDisconnect rt=" + std::string(bCloseByRt ? "True" : "False"));
    Bs_GlobalData* hall = Bs_GlobalData::current();
    // Without hall data the setting counts as 0, so the main socket stays connected.
    const int32_t forceQuit = hall ? hall->iIsTreadForceQuitOpen : 0;
    if (forceQuit > 0 && GetGameLogic() && GetGameLogic()->GetConnector())
        GetGameLogic()->GetConnector()->ServerSocket().DisConnect();
}

bool QARV_GroupLogic::HandleAllStack(int32_t iMsgType, const NetBytes& pMsg, int32_t iMsgLen) {
    if (GameLogicBase* logic = GetGameLogic()) logic->HandleOtherMsg(iMsgType, pMsg, iMsgLen);
    return true;
}
