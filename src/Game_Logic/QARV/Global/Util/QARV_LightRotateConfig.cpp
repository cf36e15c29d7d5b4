/*
 * Applies a fixed local rotation, relative to the parent, on enable.
 */
#include "Game_Logic/QARV/Global/Util/QARV_LightRotateConfig.h"

#include "engine/core/Transform.h"

void QARV_LightRotateConfig::onEnable() {
    if (!FishGameStop()) transform()->setLocalEulerAngles({50, 0, 0});
}
