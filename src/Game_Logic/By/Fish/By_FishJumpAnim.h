#pragma once
// A bouncing body: its child named by the fish type bobs up and down while the
// fish swims unfrozen, and a hit now and then plays the "BombBeHitAnim" clip.
// Checked every drawn frame; it acts only after Init.
#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

class By_FishBase;

class By_FishJumpAnim : public engine::Component {
public:
    static constexpr const char* kClipAsset = "by/game/effect/fish/prefab/bomb_be_hit_anim";
    static constexpr const char* kClipName = "BombBeHitAnim";

    engine::Ref<engine::ClipPlayer> anim_beHit;
    engine::ClipState* animState_beHit = nullptr;
    By_FishBase* fishBase = nullptr;
    engine::Ref<engine::Transform> tm_child;
    engine::TweenPtr tweenPos;
    engine::Ref<engine::SceneObject> eff_fish_bingdong;

    void Init(By_FishBase* fish);
    void onUpdate() override;
    void onDestroy() override;

private:
    std::weak_ptr<int> m_fishAlive;
};
