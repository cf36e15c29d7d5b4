#pragma once
// The nuclear bomb (prop 368) that stands in for a seat's gun: the bomb
// drops onto the seat's base, launches when thrown, and slides off. It fires
// nothing.
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunBase.h"
#include "engine/core/Value.h"

class QARV_Nuclear : public QARV_GunBase {
public:
    static constexpr const char* kModelPath = "/game/zhiyuan/prefab/hedan/prop3D_368";
    static constexpr const char* kBasePath = "/game/gunBase/prefab/gunBase2";
    static constexpr int32_t kModelLayer = 11;
    static inline const engine::Vector3 m_nuclearOffset{0, 0.3f, 0.3f};

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void UtGun() override {}
    void Destroy() override;
    // The launch move (its parameters are not used); the bomb goes back to
    // the pool when it has flown.
    virtual void LaunchCallBack(const engine::Value& params);
    void DestroyGunBody();
    void DestroyFinally();
};
