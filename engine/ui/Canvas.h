#pragma once
// Canvas: the root of a UI tree. A root canvas drives its own RectTransform:
//  - overlay: screen pixels = world units; the rect covers the screen (size =
//    screen / scaleFactor, scaled by scaleFactor, centred on the screen);
//  - camera: the same rect placed planeDistance in front of worldCamera, facing
//    it and scaled to fill its view (overlay when no camera is set);
//  - world: left where it is.
// Nested canvases take their parent's mode and scale; overrideSorting lets one
// choose its own sorting order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode() const;
    void setRenderMode(RenderMode m);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* c);
    float planeDistance = 100;
    // Root: as set (a scaler sets it). Nested: the root's.
    float scaleFactor() const;
    void setScaleFactor(float f);
    float referencePixelsPerUnit = 100;
    bool pixelPerfect = false;
    bool overrideSorting = false;
    // Root (or overriding) canvases sort by layer then order; nested ones take the root's.
    int sortingOrder() const;
    void setSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // Vertex colours stay in gamma space in a linear-space project.
    bool vertexColorAlwaysGammaSpace = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera events of this canvas come from (null for overlay).
    Camera* eventCamera() const;

    // Places a root canvas's rect (done each canvas update and on enable).
    void updateGeometry();

    // Enabled canvases on active objects, in enable order.
    static std::vector<Canvas*> all();
    // Fired in the canvas update after the graphic rebuild (will-render-canvases).
    static Event<>& willRenderCanvases();
    // Runs the canvas update now (layout, clipping, rebuild, will-render).
    static void forceUpdateCanvases();

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

// Alpha, interaction and raycast blocking for a subtree; groups multiply down
// the hierarchy until one ignores its parents.
class UiGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on `obj` and above.
    static float effectiveAlpha(const SceneObject& obj);
    static bool allowsInteraction(const SceneObject& obj);
    static bool allowsRaycasts(const SceneObject& obj);
};

}  // namespace engine
