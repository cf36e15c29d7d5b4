#pragma once
// Passes that camera components queue from a beginCameraRendering handler:
// they run in that camera's render of this frame only, with the features'
// passes (by event; equal events in queue order). A pass queued for another
// camera than the one beginning is dropped.
#include <memory>

namespace engine {

class Camera;
class RenderPass;

namespace CameraPasses {
void enqueue(Camera* camera, std::shared_ptr<RenderPass> pass);
}  // namespace CameraPasses

}  // namespace engine
