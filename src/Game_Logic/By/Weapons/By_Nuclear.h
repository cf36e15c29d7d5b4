#pragma once
// The nuclear bomb (prop 368): slides in for the own seat, shown to the
// others only when thrown.
#include "Game_Logic/By/Weapons/By_GunBase.h"

class By_Nuclear : public By_GunBase {
public:
    static constexpr int32_t kPropId = 368;
    static constexpr const char* kBodyPath = "by/game/zhiyuan/prefab/hedan/prop3D_368";
    static constexpr const char* kBasePath = "by/game/gunBase/prefab/gunBase2";
    static inline engine::Vector3 m_nuclearOffset{0, 0.3f, 0.3f};

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void Destroy() override;
    void UtGun() override {}
    // The throw: the base plays once, the bomb shows and rises.
    virtual void OnThrow(const engine::Value& hashParam);
    void DestroyGunBody();
    void DestroyFinally();
};
