#pragma once
// A body part whose "eff_special" child shows only while the fish plays a clip.
#include <string>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class QARV_FishBase;

class QARV_FishDianManHideAnim : public FishBehaviour {
public:
    static inline const std::string TAG = "QARV_FishDianManHideAnim ";

    QARV_FishBase* fishBase = nullptr;
    engine::Ref<engine::Transform> eff_special;

    QARV_FishDianManHideAnim() = default;
    QARV_FishDianManHideAnim(const QARV_FishDianManHideAnim& o) : FishBehaviour(o) {}

    void Init(QARV_FishBase* fish);
    void onUpdate() override;
};
