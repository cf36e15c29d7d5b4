#pragma once
// The nuclear bomb (prop 368) that stands in for a seat's gun: the bomb
// drops onto the seat's base, launches when thrown, and slides off. It fires
// nothing.
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_PropGun.h"
#include "engine/core/Value.h"

class QARV_Nuclear : public QARV_PropGun {
public:
    static constexpr const char* kModelPath = "/game/zhiyuan/prefab/hedan/prop3D_368";
    static constexpr int32_t kModelLayer = 11;
    static inline const engine::Vector3 m_nuclearOffset{0, 0.3f, 0.3f};

    QARV_Nuclear() : QARV_PropGun(kModelPath) {}
    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void Destroy() override { SlideOff(gunBody.get(), m_iDisplayPos, true); }
    // The launch move (its parameters are not used); the bomb goes back to
    // the pool when it has flown.
    virtual void LaunchCallBack(const engine::Value& params);
};
