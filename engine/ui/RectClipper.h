#pragma once
// RectClipper: clips the clippable graphics below it to its rect (in the root
// canvas's space, shrunk by padding, intersected with the clippers above it)
// and culls those wholly outside. Its pass runs once per canvas update, after
// layout and before the graphic rebuild; subclasses may replace it
// (performClipping) and call the standard pass themselves (clipNow).
// StencilMask keeps stencil state only: graphics below it record their depth.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

class ClippableGraphic;
class RectTransform;

class RectClipper : public Component, public Clipper {
public:
    // Left, bottom, right, top, inward.
    Vector4 padding;

    void performClipping() override { clipNow(); }
    // The standard pass.
    void clipNow();
    // The clip rect in the root canvas's space; false when it is empty.
    bool clipRect(Rect& out) const;
    RectTransform* rectTransform() const;
    // The graphics reporting to this clipper, in the order they joined.
    const std::vector<ClippableGraphic*>& clippables() const { return clippables_; }
    void addClippable(ClippableGraphic* g);
    void removeClippable(ClippableGraphic* g);
    int clipPasses() const { return passes_; }

    // Hooks a subclass may extend (run the base one first): the clipped set
    // follows hierarchy and canvas changes.
    void onEnable() override;
    void onDisable() override;
    void onRectChanged() override {}
    void onParentChanged() override { refreshChildren(); }
    void onCanvasChanged() override { refreshChildren(); }
    ~RectClipper() override;

protected:
    void refreshChildren();

private:
    std::vector<ClippableGraphic*> clippables_;
    int passes_ = 0;
};

class StencilMask : public Component {
public:
    bool showMaskGraphic = true;
    // Enabled masks on `obj`'s ancestors and itself.
    static int depthAbove(const SceneObject& obj);
    bool maskEnabled() const { return isActiveAndEnabled(); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
