#include "Game_Logic/Utils/UIExt/UIGradientComposite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectClipper.h"

using engine::Matrix4x4;
using engine::Rect;
using engine::Transform;
using engine::Vector3;

namespace UIExt {

namespace {

Matrix4x4 localTrs(const Transform* t) { return Matrix4x4::trs(t->localPosition(), t->localRotation(), t->localScale()); }

void addPoint(Rect& acc, bool& any, const Vector3& p) {
    if (!any) {
        acc = Rect(p.x, p.y, 0, 0);
        any = true;
        return;
    }
    float x0 = std::min(acc.xMin(), p.x), y0 = std::min(acc.yMin(), p.y);
    float x1 = std::max(acc.xMax(), p.x), y1 = std::max(acc.yMax(), p.y);
    acc = Rect::minMaxRect(x0, y0, x1, y1);
}

// Drawing targets of a unit: its graphics, in hierarchy order.
template <class Fn>
void forGraphics(engine::RectTransform* unit, Fn&& fn) {
    if (!unit) return;
    for (auto* g : unit->sceneObject()->getAllInChildren<engine::Graphic>()) fn(g);
}

}  // namespace

void UIGradientComposite::GrowBounds(Rect& stored, bool& set, const Rect& m) {
    if (!set) {
        stored = m;
        set = true;
        return;
    }
    float l = stored.xMin(), b = stored.yMin(), r = stored.xMax(), t = stored.yMax();
    if (m.xMin() < l - 1) l = m.xMin();
    if (m.yMin() < b - 1) b = m.yMin();
    if (m.xMax() > r + 1) r = m.xMax();
    if (m.yMax() > t + 1) t = m.yMax();
    stored = Rect::minMaxRect(l, b, r, t);
}

void UIGradientComposite::collect(Transform* node, const Matrix4x4& toUnit, Rect& acc, bool& any) const {
    auto* obj = node->sceneObject();
    if (!obj->activeSelf()) return;
    if (auto* g = obj->get<engine::Graphic>()) {
        if (auto* rt = g->rectTransform()) {
            Rect r = rt->rect();
            if (r.width > 0 && r.height > 0) {
                for (auto c : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
                               Vector3(r.xMax(), r.yMin(), 0)})
                    addPoint(acc, any, toUnit.multiplyPoint(c));
            }
        }
    }
    for (auto* c : node->children()) collect(c, toUnit * localTrs(c), acc, any);
}

bool UIGradientComposite::MeasureBounds() {
    auto* u = unit();
    if (!u) return false;
    Rect ur = u->rect();
    if (ur.width <= 0 || ur.height <= 0) return false;
    Rect acc = ur;
    bool any = true;
    for (auto* c : u->children()) collect(c, localTrs(c), acc, any);
    Rect padded = Rect::minMaxRect(std::floor(acc.xMin() - 1), std::floor(acc.yMin() - 1), std::ceil(acc.xMax() + 1),
                                   std::ceil(acc.yMax() + 1));
    GrowBounds(m_sBounds, m_bBoundsSet, padded);
    return m_sBounds.width > 0 && m_sBounds.height > 0;
}

int UIGradientComposite::TextureSide(float pixelScale, float extent) {
    float v = std::ceil(pixelScale * extent);
    if (!(v >= 1)) return 1;
    return v > s_iTextureMax ? s_iTextureMax : static_cast<int>(v);
}

std::shared_ptr<engine::RenderTarget> UIGradientComposite::EnsureTexture(float pixelScale) {
    int w = TextureSide(pixelScale, m_sBounds.width), h = TextureSide(pixelScale, m_sBounds.height);
    if (!m_pTexture || m_pTexture->width() != w || m_pTexture->height() != h) {
        if (m_pTexture) m_pTexture->release();
        engine::RenderTargetDesc d;
        d.width = w;
        d.height = h;
        d.depthBits = 24;
        m_pTexture = std::make_shared<engine::RenderTarget>(d, "GradComposite");
    }
    if (!m_pTexture->created()) m_pTexture->create();
    return m_pTexture;
}

void UIGradientComposite::HideGraphics() {
    forGraphics(unit(), [this](engine::Graphic* g) {
        auto* rs = g->renderState();
        if (!rs) return;
        bool listed = std::any_of(m_lstHidden.begin(), m_lstHidden.end(), [rs](const Hidden& h) { return h.renderer.get() == rs; });
        if (!listed) m_lstHidden.push_back({engine::Ref<engine::UiRenderState>(rs), rs->color});
        if (!(rs->color == engine::Color(0, 0, 0, 0))) rs->color = engine::Color(0, 0, 0, 0);
    });
}

void UIGradientComposite::DrawUnit(engine::CommandList& cmd) {
    auto* u = unit();
    if (!u || !m_pTexture) return;
    cmd.clear();
    cmd.setRenderTarget(m_pTexture);
    cmd.setViewport(Rect(0, 0, static_cast<float>(m_pTexture->width()), static_cast<float>(m_pTexture->height())));
    cmd.clearRenderTarget(true, true, engine::Color(0, 0, 0, 0));
    cmd.setViewProjectionMatrices(Matrix4x4::identity(),
                                  Matrix4x4::ortho(m_sBounds.xMin(), m_sBounds.xMax(), m_sBounds.yMin(), m_sBounds.yMax(), -10000, 10000));
    m_lstCopies.clear();
    drawNode(u, u->worldToLocalMatrix(), cmd);
}

void UIGradientComposite::drawNode(Transform* node, const Matrix4x4& unitWorldToLocal, engine::CommandList& cmd) {
    auto* obj = node->sceneObject();
    if (!obj->activeSelf()) return;
    std::shared_ptr<engine::Mesh> mesh;
    engine::UiRenderState* rs = nullptr;
    Matrix4x4 m = unitWorldToLocal * node->localToWorldMatrix();
    if (auto* g = obj->get<engine::Graphic>(); g && (rs = g->renderState()) && rs->vertexCount() > 0) {
        // The mesh as the canvas would draw it, before this composite hid it.
        mesh = std::make_shared<engine::Mesh>("GradComposite");
        std::vector<int> tris;
        for (const auto& v : rs->vertices) {
            tris.push_back(mesh->vertexCount());
            mesh->vertices.push_back(v.position);
            mesh->colors.push_back(v.color);
            mesh->uv[0].push_back(v.uv0);
        }
        mesh->setTriangles(tris);
        m_lstCopies.push_back(mesh);
        // A null material stands for the default UI material here.
        bool drew = false;
        for (size_t i = 0; i < rs->materials.size(); ++i) {
            if (!rs->materials[i]) continue;
            int sub = static_cast<int>(i) < mesh->subMeshCount() ? static_cast<int>(i) : 0;
            cmd.drawMesh(mesh, m, rs->materials[i], sub, 0);
            drew = true;
        }
        if (!drew) cmd.drawMesh(mesh, m, g->materialForRendering(), 0, 0);
    }
    auto* stencil = obj->get<engine::StencilMask>();
    bool pushed = mesh && stencil && stencil->maskEnabled();
    if (pushed) cmd.pushStencil(engine::StencilMask::depthAbove(*obj));
    for (auto* c : node->children()) drawNode(c, unitWorldToLocal, cmd);
    if (pushed) cmd.popStencil();
    if (mesh && rs && rs->popMaterial) cmd.drawMesh(mesh, m, rs->popMaterial, 0, 0);
}

void UIGradientComposite::Stop() {
    for (auto& h : m_lstHidden)
        if (auto* rs = h.renderer.get()) rs->color = h.color;
    m_lstHidden.clear();
    m_lstCopies.clear();
    if (m_pTexture) m_pTexture->release();
    m_pTexture.reset();
    m_bBoundsSet = false;
    m_sBounds = Rect();
}

}  // namespace UIExt
