#pragma once
// Graphics: what a canvas draws. A graphic marks itself dirty (vertices,
// material, layout) and the canvas update rebuilds it: the graphic fills a
// UiMeshBuilder (onPopulateMesh), every enabled MeshEffect on its object
// modifies the builder in component order, and the result lands in the
// object's UiRenderState (the headless canvas renderer).
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/lua/Callback.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

class Canvas;
class Camera;
class Material;
class Mesh;
class RectClipper;
class RectTransform;
class Texture;

// What the canvas would draw for one graphic: vertices, colour, clip and cull state.
class UiRenderState : public Component {
public:
    Color color = Color::white();
    // Alpha inherited from the groups above (set at each graphic rebuild).
    float inheritedAlpha = 1;
    bool cull = false;
    bool hasClipRect = false;
    Rect clipRect;
    int stencilDepth = 0;  // masks above the graphic
    std::vector<std::shared_ptr<Material>> materials;
    // Drawn after the children (a stencil mask's clear of its stencil level).
    std::vector<std::shared_ptr<Material>> popMaterials;
    bool cullTransparentMesh = false;
    std::shared_ptr<Texture> texture;
    // The triangle list as last set.
    std::vector<UiVertex> vertices;
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void clear() { vertices.clear(); }
    void setVertices(const UiMeshBuilder& builder) { builder.getUiVertexStream(vertices); }
};

class Graphic : public Component, public CanvasElement {
public:
    Color color() const { return color_; }
    void setColor(Color c);
    // The shared material (null = the default UI material).
    std::shared_ptr<Material> material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> m);
    // The material as drawn: the material, then modifiers such as masks.
    virtual std::shared_ptr<Material> materialForRendering() const { return material_; }
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    bool raycastTarget = true;
    Vector4 raycastPadding;  // left, bottom, right, top

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above; null when none.
    Canvas* canvas() const;
    UiRenderState* renderState();

    virtual void setVerticesDirty();
    virtual void setMaterialDirty();
    void setLayoutDirty();
    void setAllDirty();
    bool verticesDirty() const { return vertsDirty_; }
    // Rebuilds the mesh now (also used by the canvas update).
    void rebuildMeshNow();
    // Rebuilds a finished mesh through the effects' mesh entry.
    void rebuildInto(Mesh& mesh);
    // The screen point hits this graphic's rect (with padding).
    virtual bool raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Pixel-aligned copy of a point when the canvas is pixel perfect.
    Vector2 pixelAdjustPoint(Vector2 p) const;
    // The rect snapped to whole pixels when pixel perfect.
    Rect pixelAdjustedRect() const;

    // Enabled graphics under `canvas` in hierarchy order.
    static std::vector<Graphic*> graphicsOf(const Canvas& canvas);

    // Fired after each mesh rebuild (tests and composites listen).
    Event<> onMeshRebuilt;
    // Fired whenever the graphic marks its layout dirty (text or size changes).
    Event<> onLayoutDirtied;

    void rebuild(CanvasStage stage) override;
    Transform* elementTransform() const override;

    void onEnable() override;
    void onDisable() override;
    void onRectChanged() override;
    void onParentChanged() override;
    void onCanvasChanged() override;

protected:
    // Default: one quad over the rect in the graphic's colour.
    virtual void onPopulateMesh(UiMeshBuilder& builder);
    virtual void updateMaterial();
    // Appends the quad of `r` with uv rectangle `uv` (min corner, size) in `c`.
    static void addQuad(UiMeshBuilder& b, Rect r, Color32 c, Rect uv);

    Color color_ = Color::white();
    std::shared_ptr<Material> material_;
    bool vertsDirty_ = true;
    bool materialDirty_ = true;

private:
    UiMeshBuilder builder_;
};

// A graphic that clippers and masks can act on.
class ClippableGraphic : public Graphic {
public:
    bool maskable = true;
    // Clipper pass: the clip rect in the root canvas's space.
    virtual void setClipRect(Rect clipRect, bool valid);
    // Hides the graphic when it lies wholly outside the clip rect (or the rect is invalid).
    virtual void cull(Rect clipRect, bool validRect);
    // The graphic's rect in the root canvas's space.
    Rect canvasRect() const;
    // The clipper this graphic reports to (nearest enabled one above).
    RectClipper* clipper() const { return clipper_; }
    void updateClipParent();
    std::shared_ptr<Material> materialForRendering() const override;
    Event<bool> onCullStateChanged;

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
    ~ClippableGraphic() override;

protected:
    void updateMaterial() override;

private:
    RectClipper* clipper_ = nullptr;
};

// Modifies the mesh of the graphic on its object at each rebuild.
class MeshEffect : public Component {
public:
    virtual void modifyMesh(UiMeshBuilder& builder) = 0;
    // The finished-mesh entry; by default through a builder.
    virtual void modifyMesh(Mesh& mesh);
    Graphic* graphic() const;

    void onEnable() override;
    void onDisable() override;
};

// Copies of the vertices offset by effectDistance in effectColor under the
// original (shadow: one copy; outline: four).
class ShadowEffect : public MeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    using MeshEffect::modifyMesh;
    void modifyMesh(UiMeshBuilder& builder) override;

protected:
    void addCopy(std::vector<UiVertex>& out, const std::vector<UiVertex>& src, Vector2 offset) const;
};

class OutlineEffect : public ShadowEffect {
public:
    using MeshEffect::modifyMesh;
    void modifyMesh(UiMeshBuilder& builder) override;
};

}  // namespace engine
