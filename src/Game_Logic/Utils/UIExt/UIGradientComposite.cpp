/*
 * Replaces a unit's graphics with one textured view while leaving the originals in the scene with
 * a clear render colour. Render drives each frame: it waits for meshes, measures, creates the view
 * once, sizes the texture, places the view, replays the unit and then arms the view or hides the
 * originals again. PrepareSources and PrepareForRebuild get the meshes recorded that readyFrame
 * checks and drawNode replays. m_sBounds is shared by the texture size, the projection and the
 * view's rect, so these three must stay in step. Stop gives back colours, captures, view and
 * texture.
 */
#include "Game_Logic/Utils/UIExt/UIGradientComposite.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMaskEffect.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/UiSkeletonGraphic.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Particles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectClipper.h"

using engine::Color;
using engine::Color32;
using engine::Graphic;
using engine::Matrix4x4;
using engine::Rect;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace UIExt {

const Vector2 UIGradientComposite::s_vecHalf{0.5f, 0.5f};
const Vector4 UIGradientComposite::s_vecSampleAddAlpha{1, 1, 1, 0};
// Reaches 100000 units each way, so the replayed materials cut nothing inside that range; cutting
// is left to the view's own effect.
const Vector4 UIGradientComposite::s_vecClipAll{-s_fClipRange, -s_fClipRange, s_fClipRange, s_fClipRange};
const int32_t UIGradientComposite::s_iMainTex = engine::propertyId("_MainTex");
const int32_t UIGradientComposite::s_iColor = engine::propertyId("_Color");
const int32_t UIGradientComposite::s_iTextureSampleAdd = engine::propertyId("_TextureSampleAdd");
const int32_t UIGradientComposite::s_iClipRect = engine::propertyId("_ClipRect");
const int32_t UIGradientComposite::s_iAlphaTex = engine::propertyId("_AlphaTex");

namespace {

const Color kClear(0, 0, 0, 0);

// Maps a node's local space to its parent's. Chaining these up to the unit gives unit space
// without depending on where the unit stands in the world.
Matrix4x4 localTrs(const Transform* t) { return Matrix4x4::trs(t->localPosition(), t->localRotation(), t->localScale()); }

// Can only enlarge acc and ignores z, so acc must start as a rectangle that belongs in the result;
// MeasureBounds starts it with the unit's own rect.
void addPoint(Rect& acc, const Vector3& p) {
    acc = Rect::minMaxRect(std::min(acc.xMin(), p.x), std::min(acc.yMin(), p.y), std::max(acc.xMax(), p.x),
                           std::max(acc.yMax(), p.y));
}

engine::UiSkeletonGraphic* asSkeleton(Graphic* g) { return dynamic_cast<engine::UiSkeletonGraphic*>(g); }

bool unitActive(const engine::RectTransform* unit) { return unit && unit->sceneObject()->activeInHierarchy(); }

// Pose of one transform (and its graphic's colour) taken before an animation sweep.
struct Pose {
    engine::Ref<Transform> tran;
    Vector3 pos, scale;
    engine::Quaternion rot;
    engine::Ref<Graphic> graphic;
    Color color;
};

}  // namespace

UIGradientComposite::UIGradientComposite(UIGradientMask* pMask, engine::RectTransform* pTranUnit)
    : m_pMask(pMask), m_pTranUnit(pTranUnit) {}

// The view is excluded because showView makes it a child of the unit: otherwise it would be drawn
// into its own texture and then hidden with the rest.
bool UIGradientComposite::IsDrawTarget(const Graphic* g) const {
    return g && g->alive() && g != m_pRawView.get() && g->isActiveAndEnabled();
}

void UIGradientComposite::collectTargets(std::vector<Graphic*>& out) const {
    out.clear();
    auto* unit = GetUnit();
    if (!unit) return;
    for (Graphic* g : unit->sceneObject()->getAllInChildren<Graphic>())
        if (IsDrawTarget(g)) out.push_back(g);
}

// Runs every frame from readyFrame, so it must bear repetition: the effect is added once, the mask
// hears of a structure change only on that occasion, and m_lstCapture holds each effect once for
// Stop to switch off.
void UIGradientComposite::captureOn(Graphic* g) {
    auto* obj = g->sceneObject();
    auto* effect = obj->get<UIGradientMaskEffect>();
    if (!effect) {
        effect = obj->add<UIGradientMaskEffect>();
        if (auto* mask = m_pMask.get()) mask->MarkStructureDirty();
    }
    effect->SetCapture(true);
    bool listed = std::any_of(m_lstCapture.begin(), m_lstCapture.end(), [effect](const auto& r) { return r.get() == effect; });
    if (!listed) m_lstCapture.emplace_back(effect);
}

void UIGradientComposite::PrepareSources() {
    if (!unitActive(GetUnit())) return;
    std::vector<Graphic*> targets;
    collectTargets(targets);
    for (Graphic* g : targets) {
        if (auto* skel = asSkeleton(g)) {
            const auto& mesh = skel->lastMesh();
            // Skeletons need no capture effect because copySpineMesh reads lastMesh directly; a
            // rebuild is forced just when that mesh is missing or has no vertices.
            if (skel->isValid() && (!mesh || mesh->vertexCount() < s_iSpineVertMin)) skel->updateMesh();
            continue;
        }
        captureOn(g);
    }
}

void UIGradientComposite::PrepareForRebuild() {
    if (!unitActive(GetUnit())) return;
    std::vector<Graphic*> targets;
    collectTargets(targets);
    bool unculled = false;
    for (Graphic* g : targets) {
        // readyFrame lets a culled graphic pass without a mesh, but not a stencil mask. A mask
        // left culled could therefore hold the view back, so it is un-culled and marked for
        // rebuild until its mesh is recorded.
        if (!g->sceneObject()->get<engine::StencilMask>()) continue;
        auto* effect = g->sceneObject()->get<UIGradientMaskEffect>();
        if (effect && effect->GetCaptureMesh()) continue;
        auto* rs = g->renderState();
        if (rs->cull) {
            rs->cull = false;
            unculled = true;
        }
        g->setVerticesDirty();
    }
    // Sent once for the whole pass, and just when a cull flag was really changed.
    if (unculled)
        if (auto* mask = m_pMask.get()) mask->SetNeedUt();
}

bool UIGradientComposite::readyFrame() {
    std::vector<Graphic*> targets;
    collectTargets(targets);
    // Starts true each frame and drops when a stencil mask has no mesh yet; refreshView reads it
    // before it lets the view become visible.
    m_bStencilReady = true;
    bool ready = true;
    for (Graphic* g : targets) {
        if (auto* skel = asSkeleton(g)) {
            if (!skel->lastMesh()) ready = false;
            continue;
        }
        captureOn(g);
        auto* effect = g->sceneObject()->get<UIGradientMaskEffect>();
        if (effect->GetCaptureMesh()) continue;
        if (g->sceneObject()->get<engine::StencilMask>()) {
            m_bStencilReady = false;
            ready = false;
        } else if (!g->renderState()->cull) {
            ready = false;
        }
    }
    return ready;
}

// True also covers frames that draw nothing yet, such as waiting for meshes or empty bounds. False
// is kept for a unit that is gone or inactive, a missing argument or root canvas, or a view object
// that no longer exists.
bool UIGradientComposite::Render(engine::CommandList* cmd, engine::PropertyBlock* block,
                                 const std::shared_ptr<engine::Material>& viewMat) {
    auto* unit = GetUnit();
    if (!unitActive(unit) || !cmd || !block || !viewMat) return false;
    auto* near = unit->sceneObject()->getInParent<engine::Canvas>();
    auto* root = near ? near->rootCanvas() : nullptr;
    if (!root) return false;
    m_pRootCanvas = engine::Ref<engine::Canvas>(root);
    m_bLinear = engine::Quality::linearColorSpace() && !root->vertexColorAlwaysGammaSpace;

    // Missing meshes hold things up only before the view is first shown; afterwards the frame goes
    // on with whatever is recorded.
    if (!readyFrame() && !m_bShown) {
        HideGraphics();  // invisible until every mesh is recorded
        return true;
    }
    if (!MeasureBounds()) {
        if (m_bArmed) HideGraphics();
        return true;
    }
    if (!m_bShown && !showView(viewMat)) return false;
    if (!m_pObjView) return false;
    // The order matters: PixelScale needs the root canvas stored above, the texture needs the
    // bounds, and the fade mesh is rebuilt once the view has its final rect.
    EnsureTexture(PixelScale());
    placeView();
    buildViewFade();
    DrawUnit(*cmd, *block);
    // refreshView runs until it arms the view and hides the graphics itself. From then on
    // HideGraphics alone runs each frame, which also catches graphics that were added or
    // recoloured since.
    if (!m_bArmed) refreshView();
    else HideGraphics();
    return true;
}

// The tolerance keeps small movements from resizing the texture every frame. With a stored right
// side of 100, a measured 101 changes nothing, while 102 moves it to 102. Sides do not move back
// in; a fresh start needs `set` cleared, as Stop does.
void UIGradientComposite::GrowBounds(Rect& stored, bool& set, const Rect& m) {
    if (!set) {
        stored = m;
        set = true;
        return;
    }
    float l = stored.xMin(), b = stored.yMin(), r = stored.xMax(), t = stored.yMax();
    if (m.xMin() < l - s_fBoundsHold) l = m.xMin();
    if (m.yMin() < b - s_fBoundsHold) b = m.yMin();
    if (m.xMax() > r + s_fBoundsHold) r = m.xMax();
    if (m.yMax() > t + s_fBoundsHold) t = m.yMax();
    stored = Rect::minMaxRect(l, b, r, t);
}

// toUnit maps this node's local space to unit space. An inactive node ends the walk for its whole
// subtree, while a skeleton is left out of the measure but its children are still visited.
void UIGradientComposite::collectBounds(Transform* node, const Matrix4x4& toUnit, Rect& acc) const {
    auto* obj = node->sceneObject();
    if (!obj->activeSelf()) return;
    for (Graphic* g : obj->getAll<Graphic>()) {
        if (!IsDrawTarget(g) || asSkeleton(g)) continue;
        auto* rt = g->rectTransform();
        if (!rt) continue;
        Rect r = rt->rect();
        if (r.width <= 0 || r.height <= 0) continue;
        // All four corners are mapped, since under rotation any of them can become the extreme
        // point.
        for (auto c : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
                       Vector3(r.xMax(), r.yMin(), 0)})
            addPoint(acc, toUnit.multiplyPoint(c));
    }
    // The child's matrix goes on the right, so its own pose applies before those of its ancestors.
    for (auto* c : node->children()) collectBounds(c, toUnit * localTrs(c), acc);
}

// Widens acc by the places animated children will reach, so the texture need not grow in the
// middle of a clip. It poses the real objects and puts them back before returning.
void UIGradientComposite::sweepAnimations(Rect& acc) {
    auto* unit = GetUnit();
    for (auto* anim : unit->sceneObject()->getAllInChildren<engine::ClipPlayer>()) {
        const auto& clip = anim->clip();
        if (!clip || !(clip->length > 0)) continue;
        auto* animated = anim->transform();
        if (animated == unit) continue;
        Matrix4x4 parentToUnit = Matrix4x4::identity();
        bool below = false;
        // Walks up from the animated node, putting each ancestor's matrix on the left, until the
        // unit is met. The unit's own pose is left out because the result is in unit space.
        for (Transform* t = animated->parent(); t && !below; t = t->parent()) {
            if (t == unit) below = true;
            else parentToUnit = localTrs(t) * parentToUnit;
        }
        if (!below) continue;
        // The whole subtree is saved before the first sample, because a clip's curves can move
        // descendants as well as the animated node itself.
        std::vector<Pose> poses;
        std::vector<Transform*> stack{animated};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            Pose p{engine::Ref<Transform>(t), t->localPosition(), t->localScale(), t->localRotation(), {}, {}};
            if (auto* g = t->sceneObject()->get<Graphic>()) {
                p.graphic = engine::Ref<Graphic>(g);
                p.color = g->color();
            }
            poses.push_back(p);
            for (auto* c : t->children()) stack.push_back(c);
        }
        // A clip of 0.05 s is sampled at 0, 0.02, 0.04 and 0.05, the last step being cut to the
        // clip's end. The cap of 128 samples covers times up to 2.54 s; later parts of a longer
        // clip are not measured here.
        for (int i = 0; i < s_iAnimSampleMax; ++i) {
            float at = std::min(static_cast<float>(i) * s_fAnimStep, clip->length);
            engine::anim::sampleCurves(*clip, *animated->sceneObject(), at, false);
            collectBounds(animated, parentToUnit * localTrs(animated), acc);
            if (at >= clip->length) break;
        }
        for (auto& p : poses) {
            // Each reference is looked up again, so an object that has gone is passed over.
            if (auto* t = p.tran.get()) {
                t->setLocalPosition(p.pos);
                t->setLocalRotation(p.rot);
                t->setLocalScale(p.scale);
            }
            if (auto* g = p.graphic.get()) g->setColor(p.color);
        }
    }
}

bool UIGradientComposite::MeasureBounds() {
    auto* u = GetUnit();
    if (!u) return false;
    Rect ur = u->rect();
    // An empty unit rect fails before anything is stored, so earlier bounds stay as they were.
    if (ur.width <= 0 || ur.height <= 0) return false;
    Rect acc = ur;
    for (auto* c : u->children()) collectBounds(c, localTrs(c), acc);
    // The sweep is costly and runs just for the first measure: GrowBounds sets the flag below, and
    // the grow-only rule then keeps the swept extent.
    if (!m_bBoundsSet) sweepAnimations(acc);
    // Sides of 0.2 and 100.4 become floor(-0.8) = -1 and ceil(101.4) = 102. Whole numbers keep
    // tiny movements from changing the result.
    Rect padded = Rect::minMaxRect(std::floor(acc.xMin() - s_fBoundsPad), std::floor(acc.yMin() - s_fBoundsPad),
                                   std::ceil(acc.xMax() + s_fBoundsPad), std::ceil(acc.yMax() + s_fBoundsPad));
    GrowBounds(m_sBounds, m_bBoundsSet, padded);
    return m_sBounds.width > 0 && m_sBounds.height > 0;
}

int UIGradientComposite::TextureSide(float pixelScale, float extent) {
    float v = std::ceil(pixelScale * extent);
    // Written as a negated test so that NaN also ends up at the minimum. A scale of 0 gives 1, 1.5
    // * 100.3 gives 151, and 3000 is cut to 2048; comparing before the cast keeps huge values out
    // of the int conversion.
    if (!(v >= s_iRtSizeMin)) return s_iRtSizeMin;
    return v > s_iRtSizeMax ? s_iRtSizeMax : static_cast<int>(v);
}

float UIGradientComposite::PixelScale() {
    auto* unit = GetUnit();
    auto* root = m_pRootCanvas.get();
    // Render stores the root canvas first; this lookup serves calls made without it.
    if (!root && unit)
        if (auto* near = unit->sceneObject()->getInParent<engine::Canvas>()) root = near->rootCanvas();
    if (!unit || !root) return 0;
    // Takes the unit's x axis through world space into the root canvas and measures its length. A
    // unit scaled by 0.5 directly under a root with scaleFactor 2 gives 1 pixel per unit. The same
    // scale is used for width and height.
    Vector3 x = root->transform()->inverseTransformVector(unit->transformVector(Vector3(1, 0, 0)));
    return x.magnitude() * root->scaleFactor();
}

std::shared_ptr<engine::RenderTarget> UIGradientComposite::EnsureTexture(float pixelScale) {
    int w = TextureSide(pixelScale, m_sBounds.width), h = TextureSide(pixelScale, m_sBounds.height);
    if (!m_pRt || m_pRt->width() != w || m_pRt->height() != h) {
        // The old target is released before its replacement is made, and an existing view is
        // switched over at once so it does not keep showing the released one.
        if (m_pRt) m_pRt->release();
        engine::RenderTargetDesc d;
        d.width = w;
        d.height = h;
        d.depthBits = s_iRtDepth;
        m_pRt = std::make_shared<engine::RenderTarget>(d, std::string(s_strViewName));
        m_pRt->create();
        if (auto* v = m_pRawView.get()) v->setRenderTarget(m_pRt);
    }
    if (!m_pRt->created()) m_pRt->create();  // lost its contents
    return m_pRt;
}

bool UIGradientComposite::showView(const std::shared_ptr<engine::Material>& viewMat) {
    auto* unit = GetUnit();
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>(std::string(s_strViewName));
    obj->setLayer(unit->sceneObject()->layer());
    auto* rt = dynamic_cast<engine::RectTransform*>(obj->transform());
    rt->setParent(unit, false);
    // Centre anchors and pivot make anchoredPosition an offset from the centre of the unit's rect,
    // which placeView relies on.
    rt->setAnchorMin(s_vecHalf);
    rt->setAnchorMax(s_vecHalf);
    rt->setPivot(s_vecHalf);
    rt->setLocalRotation(engine::Quaternion::identity());
    rt->setLocalScale(Vector3(1, 1, 1));
    // Last among the unit's children, so the view draws over them; ignoring layout keeps a layout
    // group on the unit from moving it.
    rt->setAsLastSibling();
    obj->add<engine::LayoutElement>()->setIgnoreLayout(true);
    auto* raw = obj->add<engine::TextureImage>();
    // Input must pass through to the hidden graphics underneath.
    raw->raycastTarget = false;
    raw->setMaterial(viewMat);
    raw->setColor(Color::white());
    raw->renderState()->cullTransparentMesh = false;
    auto* effect = obj->add<UIGradientMaskEffect>();
    effect->SetAlive(true);
    m_pObjView = engine::Ref<engine::SceneObject>(obj);
    m_pTranView = engine::Ref<engine::RectTransform>(rt);
    m_pRawView = engine::Ref<engine::TextureImage>(raw);
    m_bShown = true;
    // The view starts unarmed: refreshView keeps it clear until its fade has been applied.
    m_bArmed = false;
    if (auto* mask = m_pMask.get()) {
        mask->SetNeedUt();
        mask->MarkStructureDirty();
    }
    return true;
}

UIGradientMaskEffect* UIGradientComposite::viewEffect() const {
    auto* obj = m_pObjView.get();
    return obj ? obj->get<UIGradientMaskEffect>() : nullptr;
}

void UIGradientComposite::placeView() {
    auto* rt = m_pTranView.get();
    auto* raw = m_pRawView.get();
    auto* unit = GetUnit();
    if (!rt || !raw || !unit) return;
    // With bounds from -1 to 102 and a unit rect from 0 to 100, the centres are 50.5 and 50, so
    // the view sits at 0.5 with a size of 103.
    Vector2 pos = m_sBounds.center() - unit->rect().center();
    Vector2 size = m_sBounds.size();
    if (!(rt->anchoredPosition() == pos)) rt->setAnchoredPosition(pos);
    if (!(rt->sizeDelta() == size)) rt->setSizeDelta(size);
    if (raw->renderTarget() != m_pRt) raw->setRenderTarget(m_pRt);
}

// Repeats each frame until the effect reports an applied fade. The mesh is rebuilt at once instead
// of in the next UI pass, so refreshView can see the result in the same Render call.
void UIGradientComposite::buildViewFade() {
    auto* raw = m_pRawView.get();
    auto* effect = viewEffect();
    if (!raw || m_bArmed || !effect || effect->HasAppliedFade()) return;
    auto* rs = raw->renderState();
    if (rs->cull) rs->cull = false;
    raw->setVerticesDirty();
    raw->rebuildMeshNow();
}

void UIGradientComposite::refreshView() {
    auto* raw = m_pRawView.get();
    if (raw) {
        auto* rs = raw->renderState();
        rs->cullTransparentMesh = false;
        auto* effect = viewEffect();
        // Both conditions are needed: without the stencil masks' meshes the texture would lack
        // their masking, and without the fade the view would appear uncut. Until then it stays
        // clear, and the originals are hidden too.
        if (m_bStencilReady && effect && effect->HasAppliedFade()) {
            rs->color = Color::white();
            m_bArmed = true;
        } else {
            rs->color = kClear;
        }
    }
    HideGraphics();
}

void UIGradientComposite::HideGraphics() {
    std::vector<Graphic*> targets;
    collectTargets(targets);
    for (Graphic* g : targets) {
        auto* rs = g->renderState();
        // A colour is recorded just the first time, before it is cleared. Recording again would
        // store the clear colour and lose the one that fillBlock and Stop need. The two lists are
        // matched by index.
        bool listed = std::any_of(m_lstHideRenderer.begin(), m_lstHideRenderer.end(), [rs](const auto& r) { return r.get() == rs; });
        if (!listed) {
            m_lstHideRenderer.emplace_back(rs);
            m_lstHideColor.push_back(rs->color);
        }
        if (!rs->color.equalsExactly(kClear)) rs->color = kClear;
    }
}

void UIGradientComposite::DrawUnit(engine::CommandList& cmd, engine::PropertyBlock& block) {
    auto* u = GetUnit();
    if (!u || !m_pRt) return;
    cmd.clear();
    cmd.setRenderTarget(m_pRt);
    cmd.setViewport(Rect(s_fViewportMin, s_fViewportMin, static_cast<float>(m_pRt->width()), static_cast<float>(m_pRt->height())));
    cmd.clearRenderTarget(true, true, kClear);
    // Maps the stored bounds onto the full texture, with 10000 units of depth on either side of
    // the unit's plane.
    cmd.setViewProjectionMatrices(Matrix4x4::identity(), Matrix4x4::ortho(m_sBounds.xMin(), m_sBounds.xMax(), m_sBounds.yMin(),
                                                                          m_sBounds.yMax(), -s_fDrawDepth, s_fDrawDepth));
    // Starting from the unit's world-to-local matrix cancels its place, rotation and scale on
    // screen, so the drawing always lines up with bounds held in unit space.
    drawNode(u, u->worldToLocalMatrix(), cmd, block);
    engine::RenderPipeline::current().execute(cmd);
    cmd.clear();
}

void UIGradientComposite::drawNode(Transform* node, const Matrix4x4& unitWorldToLocal, engine::CommandList& cmd,
                                   engine::PropertyBlock& block) {
    auto* obj = node->sceneObject();
    if (!obj->activeSelf()) return;
    std::shared_ptr<engine::Mesh> mesh;
    Graphic* g = obj->get<Graphic>();
    if (IsDrawTarget(g)) {
        if (auto* skel = asSkeleton(g)) {
            mesh = copySpineMesh(skel);
        } else if (auto* effect = obj->get<UIGradientMaskEffect>(); effect && effect->IsCapturing()) {
            mesh = effect->GetCaptureMesh();
        }
    }
    // Goes through world matrices, so it picks up the pose each node has at this moment.
    Matrix4x4 m = unitWorldToLocal * node->localToWorldMatrix();
    if (mesh) drawGraphic(g, mesh, m, false, cmd, block);
    for (auto* c : node->children()) drawNode(c, unitWorldToLocal, cmd, block);
    // Stencil masks: their materials wrote the stencil before the children; the pop materials clear it.
    if (mesh) drawGraphic(g, mesh, m, true, cmd, block);
}

void UIGradientComposite::drawGraphic(Graphic* g, const std::shared_ptr<engine::Mesh>& mesh, const Matrix4x4& m, bool pop,
                                      engine::CommandList& cmd, engine::PropertyBlock& block) {
    auto* rs = g->renderState();
    const auto& mats = pop ? rs->popMaterials : rs->materials;
    if (mats.empty()) {
        // An empty pop list means there is no stencil to clear; on the first pass an empty list
        // falls back to the graphic's own rendering material.
        if (pop) return;
        auto mat = g->materialForRendering();
        fillBlock(g, mat, block);
        cmd.drawMesh(mesh, m, mat, s_iSubMain, s_iPassMain, block);
        return;
    }
    // An empty slot is the engine's default UI material, which draws like any other.
    for (size_t i = 0; i < mats.size(); ++i) {
        // Materials beyond the mesh's sub-meshes draw the main one again: two materials on a mesh
        // with one sub-mesh draw it twice.
        int sub = static_cast<int>(i) < mesh->subMeshCount() ? static_cast<int>(i) : s_iSubMain;
        fillBlock(g, mats[i], block);
        cmd.drawMesh(mesh, m, mats[i], sub, s_iPassMain, block);
    }
}

void UIGradientComposite::fillBlock(Graphic* g, const std::shared_ptr<engine::Material>& mat, engine::PropertyBlock& block) {
    // One block serves every draw, so a texture left from the previous graphic, such as an alpha
    // texture, has to be dropped first.
    block.clear();
    auto tex = g->mainTexture();
    if (tex) block.setTexture(s_iMainTex, tex);
    auto* rs = g->renderState();
    Color tint = rs->color;
    // A hidden graphic's live colour is clear, so the remembered one is used; a graphic not yet
    // hidden keeps its live colour.
    for (size_t i = 0; i < m_lstHideRenderer.size(); ++i)
        if (m_lstHideRenderer[i].get() == rs) tint = m_lstHideColor[i];
    // The inherited alpha has to be multiplied in by hand for this direct draw: a remembered alpha
    // of 0.8 under an inherited 0.5 gives 0.4, before the material's own colour is applied.
    tint.a *= rs->inheritedAlpha;
    Color own = mat && mat->hasProperty(s_iColor) ? mat->color() : Color::white();
    block.setColor(s_iColor, tint * own);
    block.setVector(s_iTextureSampleAdd, tex ? tex->textureSampleAdd() : Vector4(0, 0, 0, 0));
    block.setVector(s_iClipRect, s_vecClipAll);
    if (auto* image = dynamic_cast<engine::Image*>(g); image && image->sprite() && image->sprite()->alphaTexture())
        block.setTexture(s_iAlphaTex, image->sprite()->alphaTexture());
}

std::shared_ptr<engine::Mesh> UIGradientComposite::copySpineMesh(engine::UiSkeletonGraphic* skel) {
    const auto& src = skel->lastMesh();
    if (!src) return nullptr;
    // m_lstSpine and m_lstSpineMesh are parallel, so the index found here also picks the copy,
    // which is reused every frame.
    size_t idx = 0;
    while (idx < m_lstSpine.size() && m_lstSpine[idx].get() != skel) ++idx;
    if (idx == m_lstSpine.size()) {
        m_lstSpine.emplace_back(skel);
        auto copy = std::make_shared<engine::Mesh>(std::string(s_strViewName));
        copy->markDynamic();
        m_lstSpineMesh.push_back(copy);
    }
    auto& copy = *m_lstSpineMesh[idx];
    const int n = src->vertexCount();
    // Works on copies because the colours may be converted below; changing the skeleton's own mesh
    // would affect its other users and convert the same colours again next frame.
    std::vector<Vector3> pos = src->vertices;
    std::vector<Color32> colors = src->colors;
    std::vector<Vector4> uv;
    uv.reserve(src->uv[s_iUvChannel].size());
    for (const auto& t : src->uv[s_iUvChannel]) uv.emplace_back(t.x, t.y, 0, 0);  // two channels kept
    std::vector<int> tris;
    for (int s = 0; s < src->subMeshCount(); ++s) {
        const auto& t = src->triangles(s);
        tris.insert(tris.end(), t.begin(), t.end());
    }
    ConvertColors(colors, m_bLinear);
    copy.clear();
    copy.vertices = std::move(pos);
    // Colours and texture coordinates are set only if there is one per vertex; otherwise the copy
    // goes without them.
    if (static_cast<int>(colors.size()) == n) copy.colors = std::move(colors);
    if (static_cast<int>(uv.size()) == n) copy.uv[s_iUvChannel] = std::move(uv);
    copy.setTriangles(tris, s_iSubMain);
    return m_lstSpineMesh[idx];
}

// Can be called repeatedly, as the destructor may follow an explicit call: the lists are emptied
// and the references reset. Colours are written back before their lists are cleared.
void UIGradientComposite::Stop() {
    for (size_t i = 0; i < m_lstHideRenderer.size(); ++i)
        if (auto* rs = m_lstHideRenderer[i].get()) rs->color = m_lstHideColor[i];
    m_lstHideRenderer.clear();
    m_lstHideColor.clear();
    for (auto& e : m_lstCapture)
        if (auto* effect = e.get()) effect->SetCapture(false);
    m_lstCapture.clear();
    m_lstSpine.clear();
    m_lstSpineMesh.clear();
    if (auto* v = m_pObjView.get()) engine::destroy(v);
    m_pObjView = {};
    m_pTranView = {};
    m_pRawView = {};
    if (m_pRt) m_pRt->release();
    m_pRt.reset();
    // Read before the flags are reset below, so the mask is told only if a view had been created.
    // Clearing m_bBoundsSet makes the next start measure afresh, animation sweep included.
    if (m_bShown)
        if (auto* mask = m_pMask.get()) mask->MarkStructureDirty();
    m_bShown = m_bArmed = m_bStencilReady = m_bBoundsSet = false;
}

const std::array<uint8_t, 256>& UIGradientComposite::LinearTable() {
    // Built on the first call and shared afterwards. On the standard sRGB curve entry 128 comes to
    // about 55.04 and is stored as 55, while 0 and 255 map to themselves.
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int i = 0; i < s_iColorLevel; ++i) {
            float lin = Color(static_cast<float>(i) / s_fColorMax, 0, 0, 1).linear().r * s_fColorMax;
            t[static_cast<size_t>(i)] = static_cast<uint8_t>(std::clamp(static_cast<int>(engine::roundHalfEven(lin)), 0, 255));
        }
        return t;
    }();
    return table;
}

void UIGradientComposite::ConvertColors(std::vector<Color32>& colors, bool linear) {
    if (!linear) return;
    const auto& t = LinearTable();
    // Each channel is a byte and the table has 256 entries, so no index can fall outside it. Alpha
    // is not gamma-coded and stays as it is.
    for (auto& c : colors) c = Color32{t[c.r], t[c.g], t[c.b], c.a};
}

bool UIGradientComposite::NeedLinearColor(const Graphic* g) {
    if (!engine::Quality::linearColorSpace()) return false;
    auto* canvas = g ? g->canvas() : nullptr;
    // Without a canvas to ask, linear colour space alone decides and the answer is yes.
    if (!canvas) return true;
    return !canvas->vertexColorAlwaysGammaSpace;
}

}  // namespace UIExt
