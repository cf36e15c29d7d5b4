#pragma once
// The sea mine (prop 365) that stands in for a seat's gun: the mine on the
// seat's gun base, opened when thrown, then the base slides off. It fires
// nothing.
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_PropGun.h"

class QARV_Mine : public QARV_PropGun {
public:
    static constexpr const char* kModelPath = "/game/zhiyuan/prefab/shuilei/prop3D_365";
    static constexpr int32_t kModelLayer = 18;
    static inline const engine::Vector3 m_mineOffset{0, 0.3f, 0.3f};

    QARV_Mine() : QARV_PropGun(kModelPath) {}
    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    // Slides the base off; the base goes back to the pool when it has.
    void Destroy() override { SlideOff(gunBaseBody.get(), m_iServerPos, false); }
    void PlayAni();
};
