#pragma once
// The hero boss of fish type 161: its show is filmed by the camera "root/161/Camera001".
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_ShowCameraHeroFish.h"

namespace Vellu_Qorb::Game {

class QARV_Vandrel : public QARV_ShowCameraHeroFish {
public:
    static constexpr int32_t kFishType = 161;

protected:
    const char* ShowCameraPath() const override { return "root/161/Camera001"; }
};

}  // namespace Vellu_Qorb::Game
