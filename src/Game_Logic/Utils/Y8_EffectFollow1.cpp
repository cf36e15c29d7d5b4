#include "Game_Logic/Utils/Y8_EffectFollow1.h"

#include "engine/core/SceneObject.h"

void Y8_EffectFollow1::onStart() {
    if (!FollowTarget) return;
    engine::Transform* point = transform();
    if (!bMove) {
        auto* carrier = engine::SceneObject::create(name() + "_temp", transform());
        carrier->transform()->setLocalPosition({0, 0, 0});
        carrier->transform()->setLocalScale({1, 1, 1});
        carrier->transform()->setLocalRotation(engine::Quaternion::identity());
        temp = engine::Ref<engine::SceneObject>(carrier);
        point = carrier->transform();
    }
    point->setParent(FollowTarget.get(), true);
    if (bKeepPosSame) point->setLocalPosition({0, 0, 0});
    if (bResRotation) point->setLocalRotation(engine::Quaternion::identity());
}

void Y8_EffectFollow1::onUpdate() {
    if (!FollowTarget || bMove || !temp) return;
    transform()->setPositionAndRotation(temp->transform()->position(), temp->transform()->rotation());
}

// The carrier rides on the target, not under the effect: it goes with its owner.
void Y8_EffectFollow1::onDestroy() {
    if (temp) engine::destroy(temp.get());
}
