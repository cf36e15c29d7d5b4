#pragma once
// An arrival banner made fit for the fishing games' UI camera: on the desktop
// agent its scaler's reference width is divided by the main area's share of
// the landscape width, so the banner keeps its size in the narrower view;
// then its canvas goes to camera mode on the UI camera.
namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace banner_canvas {

// A share that is not above 0 (scripts may set it so) is logged and leaves the
// width as it is.
void Fit(engine::SceneObject* banner, engine::Camera* uiCamera);

}  // namespace banner_canvas
