/*
 * Turns UI elements into vertices and materials held in a UiRenderState on the same object.
 * Setters only raise dirty flags and register with CanvasUpdate; the work happens in rebuild() at
 * the PreRender stage, where mesh effects run after the graphic has filled the builder. Clippable
 * graphics also attach to the nearest active RectClipper above them and take their clip rect and
 * cull state through it. The effects at the end rewrite the triangle stream, putting offset copies
 * ahead of the original.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectClipper.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// ---- Graphic ----

void Graphic::setColor(Color c) {
    if (color_.equalsExactly(c)) return;
    color_ = c;
    setVerticesDirty();
}

void Graphic::setMaterial(std::shared_ptr<Material> m) {
    if (material_ == m) return;
    material_ = std::move(m);
    setMaterialDirty();
}

// Null when the object has a plain Transform, so callers check it before using the rect.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return sceneObject() ? sceneObject()->getInParent<Canvas>() : nullptr; }

UiRenderState* Graphic::renderState() {
    UiRenderState* r = sceneObject()->get<UiRenderState>();
    return r ? r : sceneObject()->add<UiRenderState>();
}

Transform* Graphic::elementTransform() const { return alive() && sceneObject() ? transform() : nullptr; }

void Graphic::setVerticesDirty() {
    // The flag is kept even while the graphic is inactive, but registration is not; onEnable marks
    // everything dirty again, which registers it then.
    vertsDirty_ = true;
    if (isActiveAndEnabled()) CanvasUpdate::registerGraphicRebuild(this);
}

void Graphic::setMaterialDirty() {
    materialDirty_ = true;
    if (isActiveAndEnabled()) CanvasUpdate::registerGraphicRebuild(this);
}

void Graphic::setLayoutDirty() {
    LayoutRebuilder::markLayoutForRebuild(rectTransform());
    onLayoutDirtied.invoke();
}

void Graphic::setAllDirty() {
    setLayoutDirty();
    setVerticesDirty();
    setMaterialDirty();
}

void Graphic::rebuild(CanvasStage stage) {
    if (stage != CanvasStage::PreRender || !isActiveAndEnabled()) return;
    if (vertsDirty_) rebuildMeshNow();
    if (materialDirty_) {
        updateMaterial();
        materialDirty_ = false;
    }
}

void Graphic::rebuildMeshNow() {
    // Cleared before the mesh is built, so a setVerticesDirty() raised by onPopulateMesh or an
    // effect is not wiped out afterwards.
    vertsDirty_ = false;
    builder_.clear();
    if (rectTransform()) onPopulateMesh(builder_);
    for (MeshEffect* e : sceneObject()->getAll<MeshEffect>())
        if (e->isActiveAndEnabled()) e->modifyMesh(builder_);
    UiRenderState* rs = renderState();
    rs->setVertices(builder_);
    // The base onPopulateMesh already writes color_ into the vertices, so the render state's own
    // colour stays neutral. Group alpha is kept apart from the vertex colours.
    rs->color = Color::white();
    rs->inheritedAlpha = UiGroup::effectiveAlpha(*sceneObject());
    onMeshRebuilt.invoke();
}

// Builds into the caller's mesh and leaves the render state, builder_ and the dirty flags alone.
// Effects run here through their Mesh overload, after the mesh is filled.
void Graphic::rebuildInto(Mesh& mesh) {
    UiMeshBuilder b;
    if (rectTransform()) onPopulateMesh(b);
    b.fillMesh(mesh);
    for (MeshEffect* e : sceneObject()->getAll<MeshEffect>())
        if (e->isActiveAndEnabled()) e->modifyMesh(mesh);
}

void Graphic::updateMaterial() {
    UiRenderState* rs = renderState();
    rs->materials = {materialForRendering()};
    rs->texture = mainTexture();
}

void Graphic::addQuad(UiMeshBuilder& b, Rect r, Color32 c, Rect uv) {
    // Bottom-left, top-left, top-right, bottom-right.
    UiVertex q[4] = {
        UiVertex::simple({r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}),
        UiVertex::simple({r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}),
        UiVertex::simple({r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}),
        UiVertex::simple({r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}),
    };
    b.addVertexQuad(q);
}

void Graphic::onPopulateMesh(UiMeshBuilder& b) { addQuad(b, pixelAdjustedRect(), Color32::fromColor(color_), {0, 0, 1, 1}); }

// Snaps to whole pixels by rounding in scaled units: with a scale factor of 2, x = 10.3 becomes
// 20.6, rounds to 21 and returns as 10.5. World-space canvases are left unsnapped.
Vector2 Graphic::pixelAdjustPoint(Vector2 p) const {
    Canvas* c = canvas();
    if (!c || !c->pixelPerfect || c->renderMode() == RenderMode::WorldSpace) return p;
    float s = c->scaleFactor();
    return {std::round(p.x * s) / s, std::round(p.y * s) / s};
}

Rect Graphic::pixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    Canvas* c = canvas();
    if (!c || !c->pixelPerfect || c->renderMode() == RenderMode::WorldSpace) return r;
    // The corners are snapped, not the size, so the width can change: at scale 1, edges 0.4 and
    // 10.6 become 0 and 11.
    Vector2 lo = pixelAdjustPoint(r.min()), hi = pixelAdjustPoint(r.max());
    return Rect::minMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Graphic::raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vector2 local;
    if (!RectUtil::screenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    Rect r = rt->rect();
    // Padding is left, bottom, right, top in x, y, z, w, and positive values shrink the hit area.
    // A rect from 0 to 100 with x = 10 and z = 20 accepts local x from 10 to 80, edges included.
    return local.x >= r.xMin() + raycastPadding.x && local.x <= r.xMax() - raycastPadding.z &&
           local.y >= r.yMin() + raycastPadding.y && local.y <= r.yMax() - raycastPadding.w;
}

std::vector<Graphic*> Graphic::graphicsOf(const Canvas& canvas) {
    std::vector<Graphic*> out;
    // The canvas comparison drops graphics that sit under a nested canvas, since those resolve to
    // the nested one.
    for (Graphic* g : canvas.sceneObject()->getAllInChildren<Graphic>())
        if (g->isActiveAndEnabled() && g->canvas() == &canvas) out.push_back(g);
    return out;
}

void Graphic::onEnable() { setAllDirty(); }

void Graphic::onDisable() {
    CanvasUpdate::unregister(this);
    // Looks the state up directly instead of calling renderState(), which would add a component
    // just to clear it.
    if (auto* rs = sceneObject()->get<UiRenderState>()) rs->clear();
}

void Graphic::onRectChanged() { setVerticesDirty(); }
void Graphic::onParentChanged() { setAllDirty(); }
void Graphic::onCanvasChanged() { setAllDirty(); }

// ---- ClippableGraphic ----

ClippableGraphic::~ClippableGraphic() {
    if (clipper_) clipper_->removeClippable(this);
}

void ClippableGraphic::onEnable() {
    Graphic::onEnable();
    updateClipParent();
}

void ClippableGraphic::onDisable() {
    Graphic::onDisable();
    if (clipper_) clipper_->removeClippable(this);
    // Must be reset: updateClipParent() returns early when the clipper is unchanged, so a stale
    // pointer would keep a re-enabled graphic from being added to the same clipper again.
    clipper_ = nullptr;
}

void ClippableGraphic::onParentChanged() {
    Graphic::onParentChanged();
    updateClipParent();
}

// Walks up from the graphic's own object and stops at the first active clipper. A graphic that is
// not maskable or not active ends up with none.
void ClippableGraphic::updateClipParent() {
    RectClipper* found = nullptr;
    if (maskable && isActiveAndEnabled())
        for (Transform* t = transform(); t && !found; t = t->parent())
            for (RectClipper* c : t->sceneObject()->getAll<RectClipper>())
                if (c->isActiveAndEnabled()) {
                    found = c;
                    break;
                }
    if (found == clipper_) return;
    if (clipper_) clipper_->removeClippable(this);
    clipper_ = found;
    if (clipper_) clipper_->addClippable(this);
    // With no clipper left, the last clip rect would otherwise stay in force in the render state.
    if (!clipper_) setClipRect({}, false);
}

void ClippableGraphic::setClipRect(Rect clipRect, bool valid) {
    UiRenderState* rs = renderState();
    rs->hasClipRect = valid;
    rs->clipRect = clipRect;
}

// clipRect has to be in the root canvas's local space, the space canvasRect() returns. An invalid
// rect culls the graphic. The event fires only when the state flips, and becoming visible again
// requests a fresh mesh.
void ClippableGraphic::cull(Rect clipRect, bool validRect) {
    bool cut = !validRect || !clipRect.overlaps(canvasRect());
    UiRenderState* rs = renderState();
    if (rs->cull == cut) return;
    rs->cull = cut;
    onCullStateChanged.invoke(cut);
    if (!cut) setVerticesDirty();
}

Rect ClippableGraphic::canvasRect() const {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return {};
    Transform* root = c->rootCanvas()->transform();
    auto w = rt->worldCorners();
    // Inverted infinities let the first corner set both bounds. The result is the axis-aligned box
    // around the four corners, so a 100 by 100 rect turned 45 degrees measures about 141 each way.
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (auto& p : w) {
        Vector2 l = root->inverseTransformPoint(p);
        lo = Vector2::min(lo, l);
        hi = Vector2::max(hi, l);
    }
    return Rect::minMaxRect(lo.x, lo.y, hi.x, hi.y);
}

std::shared_ptr<Material> ClippableGraphic::materialForRendering() const { return Graphic::materialForRendering(); }

void ClippableGraphic::updateMaterial() {
    // Runs first because it resets materials to the graphic's own; the stencil variants below are
    // then derived from that and not from those of an earlier call.
    Graphic::updateMaterial();
    UiRenderState* rs = renderState();
    rs->stencilDepth = maskable ? StencilMask::depthAbove(*sceneObject()) : 0;
    rs->popMaterials.clear();
    StencilMask* mask = sceneObject()->get<StencilMask>();
    if (!mask || !mask->maskEnabled()) return;
    // A mask's graphic writes its stencil level before the children and clears it after them.
    std::shared_ptr<Material> base = rs->materials.empty() ? nullptr : rs->materials.front();
    // Called once for push and once for pop, as the two differ in name and _StencilOp. The
    // settings go on an instance, not on the base material, which other graphics may share.
    auto stencil = [&](const char* name, int op) {
        auto m = base ? base->instance() : std::make_shared<Material>("UI/Default", "Default UI Material");
        m->setName(name);
        m->setInt(propertyId("_Stencil"), StencilMask::depthAbove(*sceneObject()));
        m->setInt(propertyId("_StencilOp"), op);
        return m;
    };
    rs->materials = {stencil("StencilPush", 2)};
    rs->popMaterials = {stencil("StencilPop", 0)};
}

// ---- MeshEffect ----

Graphic* MeshEffect::graphic() const { return sceneObject() ? sceneObject()->get<Graphic>() : nullptr; }

// Lets an effect written for UiMeshBuilder work on a Mesh. Indexed vertices are expanded to one
// per index, so a quad of 4 vertices and 6 indices becomes a stream of 6. Channels shorter than
// the vertex list leave the UiVertex defaults in place.
void MeshEffect::modifyMesh(Mesh& mesh) {
    UiMeshBuilder b;
    std::vector<UiVertex> stream;
    const auto& tris = mesh.triangles();
    for (int i : tris) {
        UiVertex v;
        size_t k = static_cast<size_t>(i);
        v.position = mesh.vertices[k];
        if (k < mesh.colors.size()) v.color = mesh.colors[k];
        if (k < mesh.normals.size()) v.normal = mesh.normals[k];
        if (k < mesh.tangents.size()) v.tangent = mesh.tangents[k];
        Vector4* uvs[4] = {&v.uv0, &v.uv1, &v.uv2, &v.uv3};
        for (int u = 0; u < 4; ++u)
            if (k < mesh.uv[u].size()) *uvs[u] = mesh.uv[u][k];
        stream.push_back(v);
    }
    b.addUiVertexTriangleStream(stream);
    modifyMesh(b);
    b.fillMesh(mesh);
}

void MeshEffect::onEnable() {
    if (Graphic* g = graphic()) g->setVerticesDirty();
}

void MeshEffect::onDisable() {
    // The rebuild this requests skips inactive effects, so the graphic returns to its look without
    // this one.
    if (Graphic* g = graphic()) g->setVerticesDirty();
}

void ShadowEffect::addCopy(std::vector<UiVertex>& out, const std::vector<UiVertex>& src, Vector2 offset) const {
    for (UiVertex v : src) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        Color32 c = Color32::fromColor(effectColor);
        // Scales the effect's alpha by the vertex's: 128 and 128 give 128 * 128 / 255 = 64, so a
        // faded graphic casts a fainter copy.
        if (useGraphicAlpha) c.a = static_cast<uint8_t>(c.a * v.color.a / 255);
        v.color = c;
        out.push_back(v);
    }
}

void ShadowEffect::modifyMesh(UiMeshBuilder& b) {
    std::vector<UiVertex> src, out;
    b.getUiVertexStream(src);
    addCopy(out, src, effectDistance);
    // The original goes last so that it draws over its shadow; a 6-vertex quad comes out as 12
    // vertices.
    out.insert(out.end(), src.begin(), src.end());
    b.setUiVertexTriangleStream(out);
}

void OutlineEffect::modifyMesh(UiMeshBuilder& b) {
    std::vector<UiVertex> src, out;
    b.getUiVertexStream(src);
    Vector2 d = effectDistance;
    // One copy per diagonal, then the original on top, so the vertex count grows fivefold: 6
    // become 30. A further effect on the same object multiplies that again.
    for (Vector2 o : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) addCopy(out, src, o);
    out.insert(out.end(), src.begin(), src.end());
    b.setUiVertexTriangleStream(out);
}

}  // namespace engine
