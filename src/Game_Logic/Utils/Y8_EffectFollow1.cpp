/*
 * Ties an effect to a target at start. In carrier mode it then copies the carrier's world pose to
 * the effect every frame. The attachment is made once, so a target set after the start is not
 * picked up.
 */
#include "Game_Logic/Utils/Y8_EffectFollow1.h"

#include "engine/core/SceneObject.h"

void Y8_EffectFollow1::onStart() {
    if (!FollowTarget) return;
    temp = engine::Ref<engine::SceneObject>(AttachToTarget(*this, FollowTarget.get(), bMove, bKeepPosSame, bResRotation));
}

engine::SceneObject* Y8_EffectFollow1::AttachToTarget(engine::Component& self, engine::Transform* target, bool bMove,
                                                      bool bKeepPosSame, bool bResRotation) {
    engine::Transform* point = self.transform();
    engine::SceneObject* carrier = nullptr;
    if (!bMove) {
        carrier = engine::SceneObject::create(self.name() + "_temp", self.transform());
        // The carrier starts exactly on the effect, so the reparenting below, which keeps the
        // world pose, preserves the offset between effect and target.
        carrier->transform()->setLocalPosition({0, 0, 0});
        carrier->transform()->setLocalScale({1, 1, 1});
        carrier->transform()->setLocalRotation(engine::Quaternion::identity());
        point = carrier->transform();
    }
    point->setParent(target, true);
    // Both resets must follow setParent: only then is the local pose relative to the target.
    if (bKeepPosSame) point->setLocalPosition({0, 0, 0});
    if (bResRotation) point->setLocalRotation(engine::Quaternion::identity());
    return carrier;
}

void Y8_EffectFollow1::onUpdate() {
    if (!FollowTarget || bMove || !temp) return;
    transform()->setPositionAndRotation(temp->transform()->position(), temp->transform()->rotation());
}

// The carrier rides on the target, not under the effect: it goes with its owner.
void Y8_EffectFollow1::onDestroy() {
    if (temp) engine::destroy(temp.get());
}
