#pragma once
// Putting UI on screen: an asset instantiated under the canvas that a UI
// camera renders, a canvas given to an object on a camera, the left and right
// camera viewports of the desktop layout (the main area's share of the width
// comes from the global data, one value per orientation), a canvas scaler's
// reference resolution and its match factor chosen by aspect.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Label;
class RectTransform;
}  // namespace engine

class UIHelper {
public:
    UIHelper() = delete;
    // The asset (a template) instantiated under the canvas the camera renders
    // (the camera's own object when no canvas names it); null for a missing or
    // unusable asset.
    static engine::SceneObject* AddCanvasChild(engine::Camera* camera, const engine::AssetPtr& asset);
    // The template instantiated; under the parent (local placement reset, the
    // parent's layer) when both exist. Null for a missing or unusable template.
    static engine::SceneObject* AddChild(engine::SceneObject* parent, const engine::AssetPtr& asset);
    // The template at that asset path (null when missing).
    static engine::AssetPtr LoadGameObject(const std::string& path);
    // The template instantiated without a parent, with a new T on it.
    template <class T>
    static T* AddChildAndScript(const std::string& path) {
        engine::SceneObject* obj = AddChild(nullptr, LoadGameObject(path));
        return obj ? obj->add<T>() : nullptr;
    }
    // Re-applies the camera's stack configuration when it carries one.
    static void RefreshURPCamera(engine::Camera* camera);
    // The string, cut to its visible characters less one and "\u2026" when it
    // does not fit the rectangle (the label's own when null).
    static void SetTextWithEllipsis(engine::Label* text, engine::RectTransform* rect, const std::string* value);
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
    // setCanvasNew, then the scaler's match by aspect with 1 and 0.
    static void SetCanvas(engine::SceneObject* obj, engine::Camera* camera);
    static void setCanvasMode(engine::SceneObject* obj, engine::Camera* camera);
    // Little-endian; fewer than 8 bytes from the position gives 0 (logged).
    static int64_t readInt64(const std::vector<uint8_t>& bytes, int32_t pos);
    static double readDouble(const std::vector<uint8_t>& bytes, int32_t pos);
    static std::vector<uint8_t> getBytes(int64_t value);
    // Arithmetic shift by the count modulo 64.
    static int64_t rshiftForLua(int64_t value, int32_t bits);
    // Last child first; they go at the end of the frame.
    static void destroyChildrens(engine::SceneObject* obj);
};
