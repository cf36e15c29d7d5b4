/*
 * Tells the script of the bonus fish's body, but only after the base set-up has answered true.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_BonusFish.h"

#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"

bool RiZoda1_BonusFish::SetFishInfo(const RiZoda1_FishGeneralInfo& info) {
    if (!RiZoda1_FishBase::SetFishInfo(info)) return false;
    RiZoda1_HandlerHooks::ui("onSetFishInfo", {engine::Value(m_pFishBodyInfo.get())});
    return true;
}
