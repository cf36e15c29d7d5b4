#pragma once
// A body part that bobs a child up and down and can play the shared hit clip.
#include <memory>
#include <string>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class ClipPlayer;
class ClipState;
class Transform;
class Tweener;
}  // namespace engine
class QARV_FishBase;

class QARV_FishJumpAnim : public FishBehaviour {
public:
    static inline const std::string TAG = "QARV_FishJumpAnim ";

    engine::Ref<engine::ClipPlayer> anim_beHit;
    engine::ClipState* animState_beHit = nullptr;
    QARV_FishBase* fishBase = nullptr;
    engine::Ref<engine::Transform> tm_child;
    std::shared_ptr<engine::Tweener> tweenPos;
    engine::Ref<engine::Transform> eff_fish_bingdong;

    QARV_FishJumpAnim() = default;
    QARV_FishJumpAnim(const QARV_FishJumpAnim& o) : FishBehaviour(o) {}
    ~QARV_FishJumpAnim() override;

    void Init(QARV_FishBase* fish);
    void onUpdate() override;
};
