#pragma once
// The egg-laying swan: its birth effect and laying animation, then its eggs
// shown one after another.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Crimb_Swan_Animation : public engine::Component {
public:
    static constexpr float kEggInterval = 0.05f;  // seconds between eggs

    engine::Ref<engine::StateAnimator> eff_born;
    engine::Ref<engine::SkeletonPlayer> skeletonAnimation;
    std::vector<engine::Ref<engine::SceneObject>> eggs;

    void onStart() override;
    void LayEggAnimation(const std::string& animationName);
    // Counts beyond the eggs there are show them all (logged).
    void LayEggs(int32_t effCount);
};
