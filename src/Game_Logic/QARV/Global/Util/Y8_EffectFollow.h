#pragma once
// An effect that follows a target: it rides under the target itself (bMove),
// or copies every frame the world pose of a proxy child put under the target.
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Y8_ArtToolKit {

class Y8_EffectFollow : public FishBehaviour {
public:
    engine::Ref<engine::Transform> FollowTarget;
    bool bMove = false;
    bool bKeepPosSame = false;
    bool bResRotation = false;
    engine::Ref<engine::SceneObject> temp;  // the proxy, made at start without bMove

    void onStart() override;
    void onUpdate() override;
    // The proxy rides on the target, not under the effect: it goes with its owner.
    void onDestroy() override;
};

}  // namespace Y8_ArtToolKit
