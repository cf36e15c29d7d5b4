#pragma once
// The fixed targets of the bottom row (bucket, drum, clam): they stand at a
// slot, fade in, live a number of normal frames, fade out and leave through
// the base's out-of-board count; a death shows a pooled dead effect.
#include <array>
#include <string>

#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

class RiZoda1_FadingTargetFish : public RiZoda1_FishBase {
public:
    static constexpr int32_t kLifeFrames = 200;
    static constexpr int32_t kDeadHoldFrames = 40;
    static constexpr float kAlphaStep = 0.1f;

    using RiZoda1_FishBase::RiZoda1_FishBase;

    engine::Ref<engine::SceneObject> m_effect;
    engine::Ref<engine::SceneObject> m_deadEffect;
    engine::Ref<engine::SceneObject> m_appearEffect;
    std::string m_dead_effect_key;
    int32_t m_iPos = 0;

    void NormalUt() override;
    void FishOutBoardUt() override;
    void Destory(bool isHide) override;
    float Alpha() const;

protected:
    // The body at `position`, its own transparent material, "eff" on and
    // "eff_chuxian" restarted; the life starts at 200 frames.
    void PrepareTarget(engine::Vector3 position);
    // Once a run: `mark` becomes 1 when the user met such a target before,
    // else 0, and the stored setting key + user id is written with 1.
    static void MarkNewPlayer(int32_t& mark, const std::string& key);
    // The pooled dead effect under the body's parent at the body's place.
    void ShowDeadEffect();
    void SetAlpha(float a);
};
