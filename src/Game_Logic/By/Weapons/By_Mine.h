#pragma once
// The sea mine (prop 365): held in place of the seat's gun until thrown.
#include "Game_Logic/By/Weapons/By_GunBase.h"

class By_Mine : public By_GunBase {
public:
    static constexpr int32_t kPropId = 365;
    static constexpr const char* kBodyPath = "by/game/zhiyuan/prefab/shuilei/prop3D_365";
    static constexpr const char* kBasePath = "by/game/gunBase/prefab/gunBase2";
    static inline engine::Vector3 m_mineOffset{0, 0.3f, 0.3f};

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void Destroy() override;
    void UtGun() override {}
    void DestroyGunBody();
    void DestroyFinally();
    void PlayAni();
};
