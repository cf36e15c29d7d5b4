#include "SceneComponents.h"

#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"

void LookAtCamera::onStart() {
    if (!cameraToLookAt_) cameraToLookAt_ = engine::Camera::main();
}

void LookAtCamera::onUpdate() {
    engine::Camera* camera = cameraToLookAt_.get();
    if (!camera) return;
    engine::Transform* self = transform();
    self->lookAt(*camera->transform());
    if (bClearYRotate) {
        engine::Vector3 angles = self->eulerAngles();
        angles.y = 0;
        self->setEulerAngles(angles);
    }
}

void registerSceneComponentBindings() {
    namespace reg = engine::reg;
    reg::runOnce("PexaBase5.sceneComponents", [] {
        reg::Class<LookAtCamera>("LookAtCamera")
            .base<engine::Component>()
            .prop("cameraToLookAt", &LookAtCamera::cameraToLookAt, &LookAtCamera::setCameraToLookAt, reg::serialized)
            .field("bClearYRotate", &LookAtCamera::bClearYRotate, reg::serialized);
        reg::Class<ShaderKeeper>("ShaderKeeper").base<engine::Component>();
        engine::registerComponentType<LookAtCamera>("LookAtCamera");
        engine::registerComponentType<ShaderKeeper>("ShaderKeeper");
    });
}
