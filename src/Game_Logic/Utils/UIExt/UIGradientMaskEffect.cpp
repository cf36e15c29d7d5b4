/*
 * Rebuilds a graphic's triangle list so that vertex alpha can follow a gradient mask. The builder
 * overload of ModifyMesh lifts the stream into SFadeVertex records with mask-local coordinates,
 * sends them through cutAlong for the X lines, then the Y lines, then subdivide, and writes back
 * colours scaled by sampleAlpha. Those helpers read m_fSplitEps, m_pFadeMask and m_sFadeRect, so
 * that overload must set them first. The Mesh overload loads a finished mesh into a helper builder
 * and goes the same way. m_bApplied remembers whether the last build wrote a fade.
 */
#include "Game_Logic/Utils/UIExt/UIGradientMaskEffect.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/Utils/UIExt/UIGradientComposite.h"
#include "engine/anim/UiSkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace UIExt {

namespace {

constexpr float kEps = UIGradientMask::s_fPercentEpsilon;

// Twice the signed area of triangle abc in the XY plane; z is ignored. Points (0,0), (4,0), (0,3)
// give 12 for an area of 6.
float cross2(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Judged on the graphic's own positions, not the mask-local ones, and against the doubled area.
// The absolute value makes the winding irrelevant.
bool degenerate(const SFadeVertex& a, const SFadeVertex& b, const SFadeVertex& c) {
    return std::fabs(cross2(a.m_sVertex.position, b.m_sVertex.position, c.m_sVertex.position)) <=
           UIGradientMask::s_fDegenerateArea;
}

template <class V>
V lerpv(const V& a, const V& b, float u, float t) {
    return a * u + b * t;
}

// Truncates instead of rounding: 0 and 255 at the midpoint give 127.
uint8_t lerpByte(uint8_t a, uint8_t b, float u, float t) {
    float v = static_cast<float>(a) * u + static_cast<float>(b) * t;
    return static_cast<uint8_t>(std::clamp(static_cast<int>(v), 0, 255));
}

// Equal inputs come back bit for bit, where the weighted sum could drift by a rounding step.
// trySubdivide compares samples with ==, so a flat axis has to stay exactly flat through repeated
// cuts.
float keepOrLerp(float a, float b, float u, float t) { return a == b ? a : a * u + b * t; }

// A mask's opaque bounds over its fade rectangle; empty on an axis whose ramps overlap.
struct OpaqueBounds {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    OpaqueBounds(const UIGradientMask& mask, const Rect& f) { mask.GetOpaqueBounds(f, minX, maxX, minY, maxY); }
    bool empty() const { return maxX < minX || maxY < minY; }
    // The box is in the opaque centre: each side is within its bound, or that bound lies on the fade border.
    bool holds(const Rect& f, float x0, float x1, float y0, float y1) const {
        // With a fade rectangle from x 0 to 100 and minX at 20, a box starting at 10 fails. With
        // minX at 0 that side has no ramp, and a box starting at -5 still passes it.
        return (x0 >= minX || minX <= f.x + kEps) && (x1 <= maxX || maxX >= f.x + f.width - kEps) &&
               (y0 >= minY || minY <= f.y + kEps) && (y1 <= maxY || maxY >= f.y + f.height - kEps);
    }
    // A point outside the fade rectangle is never opaque.
    bool holdsPoint(const Rect& f, Vector2 p) const {
        if (p.x < f.x || p.x > f.x + f.width || p.y < f.y || p.y > f.y + f.height) return false;
        return holds(f, p.x, p.x, p.y, p.y);
    }
};

}  // namespace

// Weights a by 1 - t and b by t. Normals and tangents are not renormalised.
SFadeVertex LerpFadeVertex(const SFadeVertex& a, const SFadeVertex& b, float t) {
    float u = 1.0f - t;
    SFadeVertex r;
    const auto &va = a.m_sVertex, &vb = b.m_sVertex;
    r.m_sVertex.position = lerpv(va.position, vb.position, u, t);
    r.m_sVertex.normal = lerpv(va.normal, vb.normal, u, t);
    r.m_sVertex.tangent = lerpv(va.tangent, vb.tangent, u, t);
    r.m_sVertex.uv0 = lerpv(va.uv0, vb.uv0, u, t);
    r.m_sVertex.uv1 = lerpv(va.uv1, vb.uv1, u, t);
    r.m_sVertex.uv2 = lerpv(va.uv2, vb.uv2, u, t);
    r.m_sVertex.uv3 = lerpv(va.uv3, vb.uv3, u, t);
    r.m_sVertex.color = {lerpByte(va.color.r, vb.color.r, u, t), lerpByte(va.color.g, vb.color.g, u, t),
                         lerpByte(va.color.b, vb.color.b, u, t), lerpByte(va.color.a, vb.color.a, u, t)};
    r.m_vecMaskLocal = lerpv(a.m_vecMaskLocal, b.m_vecMaskLocal, u, t);
    r.m_vecSample = {keepOrLerp(a.m_vecSample.x, b.m_vecSample.x, u, t),
                     keepOrLerp(a.m_vecSample.y, b.m_vecSample.y, u, t)};
    return r;
}

// The weight of a is implied as 1 - wB - wC, so wB + wC must not exceed 1. Corner weights return
// the input vertex untouched, and edge weights blend just two vertices.
SFadeVertex Lerp3FadeVertex(const SFadeVertex& a, const SFadeVertex& b, const SFadeVertex& c, float wB, float wC) {
    if (wB <= 0 && wC <= 0) return a;
    if (wB >= 1 && wC <= 0) return b;
    if (wB <= 0 && wC >= 1) return c;
    if (wC > 0 && wB <= 0) return LerpFadeVertex(a, c, wC);
    // Moves along ab first, then towards c. With both weights 1/3 the first step uses (1/3) /
    // (2/3) = 0.5 and the second 1/3, which leaves a third for each corner.
    if (wC > 0 && wB > 0) return LerpFadeVertex(LerpFadeVertex(a, b, wB / (1 - wC)), c, wC);
    return LerpFadeVertex(a, b, wB);
}

// Scratch lists shared by all instances. capture clears and refills them, then copies them into
// the instance's own mesh, so their content means nothing between calls.
std::vector<Vector3> UIGradientMaskEffect::s_lstCapturePos;
std::vector<engine::Color32> UIGradientMaskEffect::s_lstCaptureColor;
std::vector<engine::Vector4> UIGradientMaskEffect::s_lstCaptureUv0, UIGradientMaskEffect::s_lstCaptureUv1;
std::vector<int> UIGradientMaskEffect::s_lstCaptureTri;

UIGradientMaskEffect::UIGradientMaskEffect() {
    for (auto* l : {&m_lstStream, &m_lstWrite}) l->reserve(s_iMeshBufferCap);
    for (auto* l : {&m_lstVertA, &m_lstVertB}) l->reserve(s_iMeshBufferCap);
    m_lstSplitX.reserve(8);
    m_lstSplitY.reserve(8);
}

void UIGradientMaskEffect::findGraphics() {
    auto* obj = sceneObject();
    m_pSpine = engine::Ref<engine::UiSkeletonGraphic>(obj ? obj->get<engine::UiSkeletonGraphic>() : nullptr);
    m_pParticles = engine::Ref<engine::UiParticleRenderer>(obj ? obj->get<engine::UiParticleRenderer>() : nullptr);
}

bool UIGradientMaskEffect::carriesSpine() const {
    return sceneObject() && sceneObject()->get<engine::UiSkeletonGraphic>() != nullptr;
}

// Leaves m_bApplied and the mesh alone; the next builder pass sees m_bAlive and acts on it.
// m_pParticles is kept when turned off, so RefreshParticleGraphic can still return true but marks
// nothing.
void UIGradientMaskEffect::SetAlive(bool alive) {
    m_bAlive = alive;
    if (alive)
        findGraphics();
    else
        m_pSpine = {};
}

bool UIGradientMaskEffect::IsBakeGraphic() const {
    auto* g = graphic();
    auto* obj = sceneObject();
    if (!g || !obj) return false;
    for (engine::Transform* t = obj->transform(); t; t = t->parent())
        for (auto* r : t->sceneObject()->getAll<engine::UiParticleRenderer>())
            if (r->isOwnGraphic(g)) return true;
    return false;
}

bool UIGradientMaskEffect::RefreshParticleGraphic() {
    auto* p = m_pParticles.get();
    if (!p) return false;
    if (m_bAlive && p->isActiveAndEnabled()) MarkGraphicDirty();
    return true;
}

void UIGradientMaskEffect::MarkGraphicDirty() {
    if (carriesSpine()) return;
    if (auto* g = graphic()) g->setVerticesDirty();
}

// Switching on records nothing yet: it marks the graphic dirty, and GetCaptureMesh returns null
// until a builder pass has run capture. Repeating the current value returns early and so keeps a
// recorded mesh.
void UIGradientMaskEffect::SetCapture(bool capture) {
    if (capture == m_bCapture) return;
    m_bCapture = capture;
    m_bCaptureReady = false;
    if (!capture)
        releaseCapture();
    else
        MarkGraphicDirty();
}

std::shared_ptr<engine::Mesh> UIGradientMaskEffect::GetCaptureMesh() const {
    // A holder of this pointer keeps the mesh alive after releaseCapture, but while capture stays
    // on, a new recording rewrites this same object.
    return m_bCapture && m_bCaptureReady ? m_pCaptureMesh : nullptr;
}

void UIGradientMaskEffect::releaseCapture() {
    m_bCaptureReady = false;
    m_pCaptureMesh.reset();
}

// Must run before the fade is written into the builder. The stream is already expanded into
// triangles, so vertex i simply gets index i; an empty stream still yields a ready, empty mesh.
void UIGradientMaskEffect::capture(engine::UiMeshBuilder& builder) {
    builder.getUiVertexStream(m_lstStream);
    s_lstCapturePos.clear();
    s_lstCaptureColor.clear();
    s_lstCaptureUv0.clear();
    s_lstCaptureUv1.clear();
    s_lstCaptureTri.clear();
    for (size_t i = 0; i < m_lstStream.size(); ++i) {
        const auto& v = m_lstStream[i];
        s_lstCapturePos.push_back(v.position);
        s_lstCaptureColor.push_back(v.color);
        s_lstCaptureUv0.push_back(v.uv0);
        s_lstCaptureUv1.push_back(v.uv1);
        s_lstCaptureTri.push_back(static_cast<int>(i));
    }
    // Works on the scratch list, so it has to come before that list is copied into the mesh.
    UIGradientComposite::ConvertColors(s_lstCaptureColor, UIGradientComposite::NeedLinearColor(graphic()));
    if (!m_pCaptureMesh) {
        m_pCaptureMesh = std::make_shared<engine::Mesh>(std::string(s_strCaptureName));
        m_pCaptureMesh->markDynamic();
    }
    auto& m = *m_pCaptureMesh;
    m.clear();
    m.vertices = s_lstCapturePos;
    m.colors = s_lstCaptureColor;
    m.uv[s_iUv0] = s_lstCaptureUv0;
    m.uv[s_iUv1] = s_lstCaptureUv1;
    m.setTriangles(s_lstCaptureTri, s_iCaptureSub);
    m_bCaptureReady = true;
}

void UIGradientMaskEffect::onEnable() {
    // Asks the object through carriesSpine because m_pSpine may not have been looked up yet.
    if (!carriesSpine()) MeshEffect::onEnable();
    if (m_bAlive) findGraphics();
}

void UIGradientMaskEffect::onDisable() {
    // Read before m_pSpine is cleared; afterwards HasSpine would be false and the base call would
    // run for skeleton graphics too.
    bool had = HasSpine();
    m_pSpine = {};
    if (!had) MeshEffect::onDisable();
}

void UIGradientMaskEffect::onDestroy() {
    m_pSpine = {};
    m_pMeshHelper.reset();
    releaseCapture();
}

// An error of 20 gives n = 3, since 3 * 4 = 12 is too small and 3 * 9 = 27 is enough. Zero error
// gives 1, meaning no split.
int UIGradientMaskEffect::CornerSplitCount(int error) {
    for (int n = 1; n <= UIGradientMask::s_iCornerSplitMax; ++n)
        if (UIGradientMask::s_iCornerTriDenom * n * n >= error) return n;
    return UIGradientMask::s_iCornerSplitMax;
}

// Compares rectangles, not mesh vertices: the graphic's world corners are brought into mask space
// and boxed there. A rotated graphic gets a box larger than itself, so it can count as FADE though
// its shape stays in the centre. A missing mask, graphic or fade rectangle counts as OUTSIDE.
EFadeHit UIGradientMaskEffect::Classify(const UIGradientMask* mask) const {
    Rect f;
    auto* g = graphic();
    auto* grt = g ? g->rectTransform() : nullptr;
    if (!mask || !grt || !mask->transform() || !mask->TryGetFadeRect(f)) return EFadeHit::OUTSIDE;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector3& c : grt->worldCorners()) {
        Vector3 p = mask->transform()->inverseTransformPoint(c);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (maxX < f.x || minX > f.x + f.width || maxY < f.y || minY > f.y + f.height) return EFadeHit::OUTSIDE;
    if (!mask->HasAnyStop()) return EFadeHit::CENTER;
    const OpaqueBounds o(*mask, f);
    // Overlapping ramps leave no opaque centre to be in.
    if (o.empty()) return EFadeHit::FADE;
    return o.holds(f, minX, maxX, minY, maxY) ? EFadeHit::CENTER : EFadeHit::FADE;
}

bool UIGradientMaskEffect::NeedRebuild(const UIGradientMask* mask) const {
    if (!mask) return false;
    EFadeHit h = Classify(mask);
    // A graphic that moved into the opaque centre may still carry its old fade and then needs
    // another build. Once a build finds the vertices opaque and clears m_bApplied, CENTER asks for
    // nothing more.
    return h == EFadeHit::FADE || (h == EFadeHit::CENTER && m_bApplied);
}

int UIGradientMaskEffect::sampleAlpha(const SFadeVertex& v) const {
    // Reads m_vecSample, not m_vecMaskLocal: two vertices at the same place on a cut line may
    // sample different sides of it.
    return m_pFadeMask->EvaluateAlpha(v.m_vecSample.x, v.m_vecSample.y, m_sFadeRect);
}

void UIGradientMaskEffect::ModifyMesh(engine::UiMeshBuilder& builder) {
    // Comes before the early returns, so the unfaded mesh is recorded even when no fade follows.
    if (m_bCapture) capture(builder);
    auto* g = graphic();
    auto* mask = sceneObject() ? sceneObject()->getInParent<UIGradientMask>() : nullptr;
    Rect fade;
    if (!m_bAlive || !mask || !mask->HasAnyStop() || !mask->TryGetFadeRect(fade)) {
        m_bApplied = false;
        return;
    }
    auto* grt = g ? g->rectTransform() : nullptr;
    if (!grt || !mask->transform()) return;
    m_fSplitEps = std::max(std::max(fade.width, fade.height) * UIGradientMask::s_fSplitRelative, UIGradientMask::s_fSplitMin);
    builder.getUiVertexStream(m_lstStream);
    if (m_lstStream.size() < 3) {
        m_bApplied = false;
        return;
    }
    m_pFadeMask = mask;
    m_sFadeRect = fade;
    m_lstVertA.clear();
    const OpaqueBounds opaque(*mask, fade);
    bool allOpaque = true;
    for (const auto& v : m_lstStream) {
        // From graphic space to world to mask space. The sample starts equal to the mask position,
        // and cutAlong later overrides it per axis.
        Vector3 p = mask->transform()->inverseTransformPoint(grt->transformPoint(v.position));
        SFadeVertex fv{v, {p.x, p.y}, {p.x, p.y}};
        m_lstVertA.push_back(fv);
        // The opaque centre is an axis-aligned box and so convex: if the corners of a triangle are
        // inside, its whole area is. After the first miss the test is skipped, but the loop still
        // fills m_lstVertA.
        if (allOpaque && !opaque.holdsPoint(fade, fv.m_vecMaskLocal)) allOpaque = false;
    }
    if (allOpaque) {
        m_bApplied = false;
        return;
    }
    mask->FillSplitLines(m_lstSplitX, true, fade);
    mask->FillSplitLines(m_lstSplitY, false, fade);
    // cutAlong and subdivide clear their target while reading the source, so the two lists take
    // turns; after each swap cur points to the newest result.
    std::vector<SFadeVertex>* cur = &m_lstVertA;
    std::vector<SFadeVertex>* other = &m_lstVertB;
    for (const auto& l : m_lstSplitX) {
        cutAlong(l, true, *cur, *other);
        std::swap(cur, other);
    }
    for (const auto& l : m_lstSplitY) {
        cutAlong(l, false, *cur, *other);
        std::swap(cur, other);
    }
    // Has to follow the cuts: a few alpha samples describe a triangle well only when no stop line
    // runs through it.
    subdivide(*cur, *other);
    std::swap(cur, other);
    m_lstWrite.clear();
    size_t whole = cur->size() / s_iTriStride * s_iTriStride;
    for (size_t i = 0; i < whole; ++i) {
        engine::UiVertex v = (*cur)[i].m_sVertex;
        int m = sampleAlpha((*cur)[i]);
        // Mask alpha times vertex alpha, brought back to byte range in integers. The added term
        // offsets the truncation of the division, and the clamp guards the narrowing cast.
        v.color.a = static_cast<uint8_t>(std::clamp((m * v.color.a + UIGradientMask::s_iAlphaHalf) / 255, 0, 255));
        m_lstWrite.push_back(v);
    }
    builder.setUiVertexTriangleStream(m_lstWrite);
    m_bApplied = true;
}

void UIGradientMaskEffect::pushPiece(SFadeVertex* piece, int& count, const SFadeVertex& v) const {
    if (count >= UIGradientMask::s_iPolyMax) return;
    // Skips a corner that coincides with the previous one in both x and y, which keeps zero-length
    // edges out of the piece. The last corner is not compared with the first.
    if (count > 0) {
        const auto& p = piece[count - 1].m_sVertex.position;
        if (std::fabs(p.x - v.m_sVertex.position.x) <= m_fSplitEps && std::fabs(p.y - v.m_sVertex.position.y) <= m_fSplitEps)
            return;
    }
    piece[count++] = v;
}

// Fans the piece from corner 0. Cutting a triangle with one line leaves at most four corners on a
// side, hence one or two triangles. wrote is raised but not reset, so one flag can cover both
// pieces.
void UIGradientMaskEffect::writePiece(const SFadeVertex* piece, int count, std::vector<SFadeVertex>& dst, bool& wrote) const {
    if (count < 3) return;
    auto tri = [&](int a, int b, int c) {
        if (degenerate(piece[a], piece[b], piece[c])) return;
        dst.push_back(piece[a]);
        dst.push_back(piece[b]);
        dst.push_back(piece[c]);
        wrote = true;
    };
    tri(0, 1, 2);
    if (count == 4) tri(0, 2, 3);
}

// Splits triangles into a part on the lower side of the line and a part on the upper side,
// measured in mask space. Corners on the line go to both parts, each copy with the sample of its
// side, so alpha may jump there. src and dst must be different lists.
void UIGradientMaskEffect::cutAlong(const UIGradientSplitLine& line, bool xAxis, const std::vector<SFadeVertex>& src,
                                    std::vector<SFadeVertex>& dst) {
    dst.clear();
    const float p = line.m_fPos, e = m_fSplitEps;
    auto coord = [xAxis](const SFadeVertex& v) { return xAxis ? v.m_vecMaskLocal.x : v.m_vecMaskLocal.y; };
    auto withSample = [xAxis](SFadeVertex v, float s) {
        (xAxis ? v.m_vecSample.x : v.m_vecSample.y) = s;
        return v;
    };
    for (size_t i = 0; i + 3 <= src.size(); i += 3) {
        const SFadeVertex* t[3] = {&src[i], &src[i + 1], &src[i + 2]};
        float c0 = coord(*t[0]), c1 = coord(*t[1]), c2 = coord(*t[2]);
        float lo = std::min({c0, c1, c2}), hi = std::max({c0, c1, c2});
        // The whole triangle lies within the tolerance of the line and is passed on uncut. One
        // that merely touches the line goes through the loop, because its corners there still need
        // the sample of their side.
        if (!(lo < p - e || hi > p + e)) {
            dst.insert(dst.end(), {*t[0], *t[1], *t[2]});
            continue;
        }
        m_iNegCount = m_iPosCount = 0;
        for (int k = 0; k < 3; ++k) {
            const SFadeVertex& s = *t[k];
            const SFadeVertex& en = *t[(k + 1) % 3];
            float cs = coord(s), ce = coord(en);
            bool onLine = std::fabs(cs - p) <= e;
            // Corners and crossings are added in edge order, so both pieces keep the winding of
            // the source triangle.
            if (cs <= p + e) pushPiece(m_arrNeg, m_iNegCount, onLine ? withSample(s, line.m_fNegSample) : s);
            if (cs >= p - e) pushPiece(m_arrPos, m_iPosCount, onLine ? withSample(s, line.m_fPosSample) : s);
            if ((cs < p - e && ce > p + e) || (cs > p + e && ce < p - e)) {
                // Both ends lie beyond the tolerance on opposite sides, so the divisor cannot be
                // near zero. From 10 to 30 with the line at 20, tt is -10 / -20 = 0.5.
                float tt = std::clamp((cs - p) / (cs - ce), 0.0f, 1.0f);
                // The blend can miss p by a rounding step, so the coordinate is then set to p
                // exactly.
                SFadeVertex x = LerpFadeVertex(s, en, tt);
                (xAxis ? x.m_vecMaskLocal.x : x.m_vecMaskLocal.y) = p;
                pushPiece(m_arrNeg, m_iNegCount, withSample(x, line.m_fNegSample));
                pushPiece(m_arrPos, m_iPosCount, withSample(x, line.m_fPosSample));
            }
        }
        bool wrote = false;
        writePiece(m_arrNeg, m_iNegCount, dst, wrote);
        writePiece(m_arrPos, m_iPosCount, dst, wrote);
        // Both pieces were too thin to keep, so the original triangle stays and no hole opens.
        if (!wrote) dst.insert(dst.end(), {*t[0], *t[1], *t[2]});
    }
}

void UIGradientMaskEffect::subdivide(const std::vector<SFadeVertex>& src, std::vector<SFadeVertex>& dst) {
    dst.clear();
    for (size_t i = 0; i + 3 <= src.size(); i += 3) {
        if (!trySubdivide(src[i], src[i + 1], src[i + 2], dst)) dst.insert(dst.end(), {src[i], src[i + 1], src[i + 2]});
        // Stops as soon as three more vertices would pass s_iMeshVertMax; later source triangles
        // are then not copied.
        if (dst.size() >= static_cast<size_t>(UIGradientMask::s_iMeshVertMax - 2)) break;
    }
}

// Replaces a triangle with smaller ones when interpolating between its corners would miss the mask
// alpha. Returns false with dst untouched when the caller should copy the triangle as it is.
bool UIGradientMaskEffect::trySubdivide(const SFadeVertex& a, const SFadeVertex& b, const SFadeVertex& c,
                                        std::vector<SFadeVertex>& dst) {
    if (!m_pFadeMask) return false;
    const Vector2 &sa = a.m_vecSample, &sb = b.m_vecSample, &sc = c.m_vecSample;
    // With one axis constant, alpha follows a single ramp, which corner interpolation already
    // reproduces between stop lines.
    if ((sa.x == sb.x && sb.x == sc.x) || (sa.y == sb.y && sb.y == sc.y)) return false;
    SFadeVertex mid = Lerp3FadeVertex(a, b, c, 1.0f / 3, 1.0f / 3);
    // Three times the gap between the corner average and the centre, kept in integers. Corner
    // alphas 255, 0, 0 with 113 in the centre give |255 - 339| = 84, so n becomes 6.
    int error = std::abs(sampleAlpha(a) + sampleAlpha(b) + sampleAlpha(c) - 3 * sampleAlpha(mid));
    int n = CornerSplitCount(error);
    // The n * n triangles need 3 * n * n vertices, 108 for n = 6. If they do not fit, the coarse
    // triangle is used.
    if (n < 2 || dst.size() + static_cast<size_t>(3 * n * n) > static_cast<size_t>(UIGradientMask::s_iMeshVertMax)) return false;
    // Row i steps towards c and column j towards b; slots with j > n - i stay unused. The highest
    // index is n * (n + 1), 72 for n = 8, and m_arrGrid must hold it.
    const int stride = n + 1;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n - i; ++j) {
            float wB = j == 0 ? 0.0f : (j == n ? 1.0f : static_cast<float>(j) / n);
            float wC = i == 0 ? 0.0f : (i == n ? 1.0f : static_cast<float>(i) / n);
            // On the edge from b to c the weights must sum to 1, otherwise rounding would mix in a
            // trace of a.
            if (i + j == n) wC = 1.0f - wB;
            m_arrGrid[i * stride + j] = Lerp3FadeVertex(a, b, c, wB, wC);
        }
    }
    auto tri = [&](int i0, int j0, int i1, int j1, int i2, int j2) {
        const SFadeVertex &p0 = m_arrGrid[i0 * stride + j0], &p1 = m_arrGrid[i1 * stride + j1], &p2 = m_arrGrid[i2 * stride + j2];
        if (degenerate(p0, p1, p2)) return;
        dst.insert(dst.end(), {p0, p1, p2});
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n - i; ++j) {
            tri(i, j, i, j + 1, i + 1, j);
            // The inverted triangle beside the upright one, which the last cell of a row lacks.
            // For n = 2 the rows give 3 + 1 = 4 triangles, wound like the source.
            if (j + 1 < n - i) tri(i, j + 1, i + 1, j + 1, i + 1, j);
        }
    }
    return true;
}

void UIGradientMaskEffect::ModifyMesh(engine::Mesh& mesh) {
    auto* obj = sceneObject();
    auto* mask = obj ? obj->getInParent<UIGradientMask>() : nullptr;
    Rect fade;
    if (!m_bAlive || !mask || !mask->HasAnyStop() || !mask->TryGetFadeRect(fade)) return;
    auto* g = graphic();
    auto* grt = g ? g->rectTransform() : nullptr;
    if (!grt || !mask->transform()) return;
    const OpaqueBounds opaque(*mask, fade);
    if (!opaque.empty()) {
        // The corners of the bounds stand in for the vertices: if they are opaque, everything
        // between them is too, and the mesh is left unchanged.
        const engine::Bounds b = mesh.bounds();
        const Vector3 lo = b.min(), hi = b.max();
        bool allOpaque = true;
        for (int i = 0; i < s_iBoundCornerCount && allOpaque; ++i) {
            // The bits of i pick high or low for x, y and z; i = 5 is high x, low y, high z.
            Vector3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
            Vector3 p = mask->transform()->inverseTransformPoint(grt->transformPoint(c));
            allOpaque = opaque.holdsPoint(fade, {p.x, p.y});
        }
        if (allOpaque) return;
    }
    const int n = mesh.vertexCount();
    if (n < 3) return;
    if (!m_pMeshHelper) m_pMeshHelper = std::make_unique<engine::UiMeshBuilder>();
    auto& b = *m_pMeshHelper;
    b.clear();
    const auto k = [](int i) { return static_cast<size_t>(i); };
    for (int i = 0; i < n; ++i) {
        engine::UiVertex v;
        v.position = mesh.vertices[k(i)];
        // The other vertex arrays may be shorter than the position list; a missing colour becomes
        // opaque white, the other attributes fall back to default values.
        v.color = k(i) < mesh.colors.size() ? mesh.colors[k(i)] : engine::Color32{255, 255, 255, 255};
        engine::Vector4* uvs[4] = {&v.uv0, &v.uv1, &v.uv2, &v.uv3};
        for (int u = s_iUv0; u <= s_iUv3; ++u) *uvs[u] = k(i) < mesh.uv[u].size() ? mesh.uv[u][k(i)] : engine::Vector4();
        v.normal = k(i) < mesh.normals.size() ? mesh.normals[k(i)] : Vector3();
        v.tangent = k(i) < mesh.tangents.size() ? mesh.tangents[k(i)] : engine::Vector4();
        b.addVert(v);
    }
    int tris = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& idx = mesh.triangles(s);
        if (idx.size() <= 2) continue;
        for (size_t i = 0; i + 2 < idx.size(); i += s_iTriStride) {
            b.addTriangle(idx[i], idx[i + s_iTriIndexB], idx[i + s_iTriIndexC]);
            ++tris;
        }
    }
    if (tris == 0) return;
    ModifyMesh(b);
    // Runs even if the builder pass returned early, in which case the copied vertices go back
    // unfaded.
    b.fillMesh(mesh);
    // Read after fillMesh so that the box belongs to the rebuilt vertices, then flattened in z to
    // s_fMeshPlane.
    engine::Bounds flat = mesh.bounds();
    flat.center.z = s_fMeshPlane;
    flat.extents.z = s_fMeshPlane;
    mesh.setBounds(flat);
}

}  // namespace UIExt
