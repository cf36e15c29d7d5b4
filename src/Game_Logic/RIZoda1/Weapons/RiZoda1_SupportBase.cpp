/*
 * Hands a support's record to TakeInfo with a flag telling whether it belongs to the own player's
 * seat, false while no own node exists.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SupportBase.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"

void RiZoda1_SupportBase::SetSupportInfo(engine::SceneObject* parent, const RiZoda1_SupportGeneralInfo& info) {
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    TakeInfo(parent, info, self && self->cTableNumExtra == info.iPos);
}
