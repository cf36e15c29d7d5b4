#pragma once
// Putting UI assets on screen: an asset instantiated under the canvas that a
// UI camera renders, and a canvas given to an object on a camera.
#include <string>

#include "engine/assets/Asset.h"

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
};

class UIHelperForLua {
public:
    UIHelperForLua() = delete;
    // The object gets (or keeps) a canvas rendered by the camera.
    static void setCanvasNew(engine::SceneObject* obj, engine::Camera* camera);
};
