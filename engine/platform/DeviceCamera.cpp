/*
 * Answers from the current platform's device side, asked anew each time.
 */
#include "engine/platform/DeviceCamera.h"

#include "engine/platform/Platform.h"

namespace engine {

bool cameraAuthorized() { return Platform::current().side().hasPermission(kCameraPermission); }

}  // namespace engine
