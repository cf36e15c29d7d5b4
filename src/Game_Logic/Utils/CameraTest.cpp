/*
 * Waits for camera permission and a device, then creates the camera texture once, hands it to the
 * image's material and keeps it playing.
 */
#include "Game_Logic/Utils/CameraTest.h"

#include "engine/platform/Platform.h"
#include "engine/render/Material.h"

void CameraTest::onUpdate() {
    if (!engine::cameraAuthorized()) return;
    const auto& devices = engine::Platform::current().input.cameraDevices;
    if (devices.empty()) return;
    // The image gets the texture only in the frame that creates it, so img has to be set by then.
    if (!camTexture) {
        camTexture = std::make_shared<engine::DeviceCameraTexture>(devices.front(), kWidth, kHeight, kFps);
        if (engine::Image* image = img.get()) {
            // The image's own material: the default one is shared by every image.
            auto material = image->material();
            if (!material) {
                material = std::make_shared<engine::Material>("UI/Default");
                image->setMaterial(material);
            }
            material->setTexture(engine::propertyId("_MainTex"), camTexture);
        }
    }
    if (!camTexture->isPlaying()) camTexture->play();
}
