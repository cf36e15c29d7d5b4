#pragma once
// Fires an animator trigger each time its object is shown.
#include <string>

#include "engine/anim/StateAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Zupp_AniHelper : public engine::Component {
public:
    std::string enableTrigger;
    engine::Ref<engine::StateAnimator> animator;

    void onStart() override;
    void onEnable() override;
};
