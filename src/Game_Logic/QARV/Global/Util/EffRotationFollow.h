#pragma once
// Copies a chosen transform's local rotation onto the effect late in every frame.
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Games_Logic::Common::Util {

class EffRotationFollow : public FishBehaviour {
public:
    engine::Ref<engine::Transform> root;
    bool enable = false;  // true while the component is enabled

    void onEnable() override { enable = true; }
    void onDisable() override { enable = false; }
    void onLateUpdate() override;
};

}  // namespace Games_Logic::Common::Util
