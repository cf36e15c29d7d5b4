#pragma once
// The base of fish with their own death performance: their death holds the
// shots through the game script, fixes the dead and drop positions, and for
// show fish (UI or performance fish, and type 164) starts the shake and gold
// burst and freezes the model.
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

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
    // The shake's end: the body hides (not the pagoda's), the vibration for an
    // own kill, a pooled gold burst at every dead position, back 2 s later.
    virtual void PlayGoldEff();
    virtual void OnGoldEffOver() {}

    using QARV_FishBase::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;

    // While the game runs: the shake sound, the body's shake (added when
    // missing) ending in PlayGoldEff, and the shake time as this type's dead time.
    void PlayShakeGoldBurstEff();
    // A UI or performance fish in the fish table, or type 164.
    static bool IsShowFish(int32_t fishType);
    // The silver burst: no vibration, its own effect and sound.
    void PlaySliverEff();
    // Stops the first timeline director below the body when it plays.
    void StopFishBodyTimeline();

    static constexpr int32_t kPagodaType = 192;
    static constexpr const char* kGoldBurstPath = "/game/effect/newcoin/eff_jinbi_baochu_boss_01";
    static constexpr const char* kSilverBurstPath = "/game/effect/newcoin/eff_jinbi_baochu_dead_02";

    // Gone when the object is: delayed steps hold this, not the fish.
    std::weak_ptr<void> Alive() const { return m_alive; }
    // Calls f on this fish after `seconds` (unscaled), unless it is gone by then.
    template <class F>
    void Later(float seconds, F f) {
        std::weak_ptr<void> alive = m_alive;
        engine::Tweens::delayedCall(seconds, [alive, f] {
            if (alive.lock()) f();
        });
    }

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    void Burst(const std::string& key, bool vibrate, const std::string& sound, bool uiSound);
    std::string m_burstKey;  // the pool key the remembered bursts go back under
};
