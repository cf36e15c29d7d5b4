#pragma once
// The hero boss of fish type 174: its show is filmed by the camera of its fishing-ground
// rig, "root/4059@Camera_yuchang/root_CM/Camera001".
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_ShowCameraHeroFish.h"

namespace Vellu_Qorb::Game {

class QARV_Ostrik : public QARV_ShowCameraHeroFish {
public:
    static constexpr int32_t kFishType = 174;

protected:
    const char* ShowCameraPath() const override { return "root/4059@Camera_yuchang/root_CM/Camera001"; }
};

}  // namespace Vellu_Qorb::Game
