/*
 * Sets a fish up through the model fish base and, when that succeeds and an animation manager
 * exists, slows its animation to kAnimSpeed.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_SmallFish.h"

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"

bool QARV_SmallFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_ModelFish::SetFishInfo(info, parentObj)) return false;
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->ChangeSpeed(this, kAnimSpeed);
    return true;
}
