/*
 * Settles on a camera at start, then turns the object on each update.
 */
#include "SceneComponents.h"

#include "engine/core/SceneObject.h"

void LookAtCamera::onStart() {
    if (!cameraToLookAt_) cameraToLookAt_ = engine::Camera::main();
}

void LookAtCamera::onUpdate() {
    engine::Camera* camera = cameraToLookAt_.get();
    if (!camera) return;
    engine::Transform* self = transform();
    self->lookAt(*camera->transform());
    // Has to follow lookAt, which would otherwise bring the y angle back.
    if (bClearYRotate) {
        engine::Vector3 angles = self->eulerAngles();
        angles.y = 0;
        self->setEulerAngles(angles);
    }
}
