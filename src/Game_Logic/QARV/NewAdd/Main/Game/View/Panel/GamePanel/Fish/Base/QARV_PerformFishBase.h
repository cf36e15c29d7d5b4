#pragma once
// The base of fish with their own death performance: their death holds the
// shots through the game script, fixes the dead and drop positions, and for
// show fish (UI or performance fish, and type 164) starts the shake and gold
// burst and freezes the model.
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class ShakeTransform;

class QARV_PerformFishBase : public QARV_FishBase {
public:
    static constexpr int32_t kAlwaysPerformType = 164;

    std::vector<engine::Vector3> m_lisDeadPosition;
    std::vector<engine::Ref<engine::SceneObject>> m_lisEffGoldBurst;
    engine::Vector3 m_vecDropPosition;

    // Empties the list, then the auto-fire position of a body with a 2D auto-fire point.
    virtual void GenDeadPos();
    // The body's shake component, or none.
    virtual ShakeTransform* GetShakeTransform();
    // The gold burst at the end of the death shake; the kinds give it its look.
    virtual void PlayGoldEff() { OnGoldEffOver(); }
    virtual void OnGoldEffOver() {}

    using QARV_FishBase::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;

    // While the game runs: the shake sound, the body's shake (added when
    // missing) ending in PlayGoldEff, and the shake time as this type's dead time.
    void PlayShakeGoldBurstEff();
    // A UI or performance fish in the fish table, or type 164.
    static bool IsShowFish(int32_t fishType);
};
