#pragma once
// Putting UI on screen: an asset instantiated under the canvas that a UI
// camera renders, a canvas given to an object on a camera, the left and right
// camera viewports of the desktop layout (the main area's share of the width
// comes from the global data, one value per orientation), a canvas scaler's
// reference resolution and its match factor chosen by aspect.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class UIHelper {
public:
    UIHelper() = delete;
    // The asset (a template) instantiated under the canvas the camera renders
    // (the camera's own object when no canvas names it); null for a missing or
    // unusable asset.
    static engine::SceneObject* AddCanvasChild(engine::Camera* camera, const engine::AssetPtr& asset);
    // Viewport (0, 0, w, 1).
    static void ProcessLeftCamera(engine::Camera* camera, bool landscape);
    // Viewport (w, 0, 1 - w, 1).
    static void ProcessRightCamera(engine::Camera* camera, bool landscape);
    // The reference resolution of the object's canvas scaler, when it has one.
    static void SetCanvasResolution(engine::SceneObject* ui, float x, float y);
    // The main area's share of the width: mainCameraWidth_h in landscape, mainCameraWidth in portrait.
    static float MainCameraWidth(bool landscape);
};

class UIHelperForLua {
public:
    UIHelperForLua() = delete;
    // The object gets (or keeps) a canvas rendered by the camera.
    static void setCanvasNew(engine::SceneObject* obj, engine::Camera* camera);
    // Match factor `low` when the reference aspect (height / width) is at least
    // the screen's (height / (f x width)), else `high`; f is 1, or the main
    // area's share for the desktop agent.
    static void setCanvasScaler(engine::SceneObject* ui, float low, float high);
};
