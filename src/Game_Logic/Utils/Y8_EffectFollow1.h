#pragma once
// Makes an effect follow a target: either the effect becomes the target's
// child, or a carrier child riding on the target lends the effect its world
// position and rotation every frame (so the target's scale does not carry over).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Y8_EffectFollow1 : public engine::Component {
public:
    engine::Ref<engine::Transform> FollowTarget;
    bool bMove = false;
    bool bKeepPosSame = false;  // the followed point at the target's origin
    bool bResRotation = false;  // the followed point's rotation reset relative to the target
    engine::Ref<engine::SceneObject> temp;  // the carrier, made at start when bMove is false

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    // Puts the moving point (the component's own transform with bMove, else a
    // new carrier child, returned) under the target keeping its world pose.
    static engine::SceneObject* AttachToTarget(engine::Component& self, engine::Transform* target, bool bMove,
                                               bool bKeepPosSame, bool bResRotation);
};
