/*
 * Hands a support's record to the shared base, marked as the player's own when its seat equals
 * that of the self node; with no self node it counts as someone else's.
 */
#include "Game_Logic/By/Weapons/By_SupportBase.h"

#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"

void By_SupportBase::SetSupportInfo(const By_SupportGeneralInfo& info, engine::SceneObject* parent) {
    const auto self = By_TableItem::SelfNode();
    TakeInfo(parent, info, self && self->cTableNumExtra == info.iPos);
}
