/*
 * Turns lists of percent and alpha stops, one per edge, into an alpha for a point, and keeps the
 * mesh effects and composites that depend on it up to date. Stop edits and scroll events only
 * raise marks; PerformClipping works them off through refresh, which rebuilds the effect list if
 * the structure changed, dirties graphics that need a new mesh and then updates the composites.
 * Skeletal content goes through composites instead of mesh effects, one for each unit touching the
 * fading zone, driven by two render callbacks. Those callbacks capture the mask and draw with its
 * shared resources, so teardown order matters.
 */
#include "Game_Logic/Utils/UIExt/UIGradientMask.h"

#include <climits>
#include <stdexcept>

#include <algorithm>
#include <cmath>

#include "Game_Logic/Utils/UIExt/UIFastMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientComposite.h"
#include "Game_Logic/Utils/UIExt/UIGradientMaskEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/UiParticles.h"

using engine::Rect;

namespace UIExt {

namespace {

// Accepts a stop only strictly between 0.0001 and 1, and strictly beyond the last accepted one.
// The range test is negated as a whole so that a NaN percent, for which both comparisons are
// false, is rejected too.
bool usableNext(const UIGradientAlpha& s, bool havePrev, float prev) {
    if (!(s.m_fPercent > UIGradientMask::s_fPercentEpsilon && s.m_fPercent < UIGradientMask::s_fPercentLimit)) return false;
    return !havePrev || s.m_fPercent > prev;
}

// Calls fn(stop) for each usable stop in list order.
template <class Fn>
void forUsable(const std::vector<UIGradientAlpha>* list, Fn&& fn) {
    if (!list) return;
    bool have = false;
    float prev = 0;
    for (const auto& s : *list) {
        // A skipped stop leaves prev alone, so later stops are measured against the last accepted
        // one: 0.2, 0.1, 0.5 yields 0.2 and 0.5.
        if (!usableNext(s, have, prev)) continue;
        have = true;
        prev = s.m_fPercent;
        fn(s);
    }
}

bool hasUsable(const std::vector<UIGradientAlpha>* list) {
    bool any = false;
    forUsable(list, [&](const UIGradientAlpha&) { any = true; });
    return any;
}

// Reads raw stops, including those forUsable would skip, and gives 0 for a null or empty list. The
// result is never smaller than the largest usable percent.
float maxPercent(const std::vector<UIGradientAlpha>* list) {
    float m = 0;
    if (list)
        for (const auto& s : *list) m = std::max(m, s.m_fPercent);
    return m;
}

// Stable insertion sort, then thinning of positions closer than the minimum split.
void sortAndThin(std::vector<UIGradientSplitLine>& lines) {
    for (size_t i = 1; i < lines.size(); ++i) {
        UIGradientSplitLine v = lines[i];
        size_t j = i;
        // The strict comparison leaves equal positions in the order they were added, which decides
        // whose sample points survive the thinning below.
        while (j > 0 && lines[j - 1].m_fPos > v.m_fPos) {
            lines[j] = lines[j - 1];
            --j;
        }
        lines[j] = v;
    }
    // Each line is measured against the last kept one, not its direct neighbour: from 0, 0.0008
    // and 0.0016 the middle one goes and 0.0016 stays.
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (kept == 0 || lines[i].m_fPos > lines[kept - 1].m_fPos + UIGradientMask::s_fSplitMin) lines[kept++] = lines[i];
    lines.resize(kept);
}

// Applies the rule of sortAndThin to bare positions, so the lower of two close values is the one
// kept.
void thinValues(std::vector<float>& v) {
    std::stable_sort(v.begin(), v.end());
    size_t kept = 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (kept == 0 || v[i] > v[kept - 1] + UIGradientMask::s_fSplitMin) v[kept++] = v[i];
    v.resize(kept);
}

}  // namespace

bool UIGradientMask::s_bBakeHooked = false;

UIGradientMask::UIGradientMask() {
    ensureLists();
    m_lstGraphics.reserve(32);
    m_lstEffects.reserve(32);
    m_lstComposites.reserve(4);
    m_lstUnitScan.reserve(4);
}

// Clones each stop list so that the two masks never share one. Hooks, composites, bound views and
// marks keep their defaults, and the copy does its own binding in onEnable.
UIGradientMask::UIGradientMask(const UIGradientMask& o)
    : engine::RectClipper(o), m_fUtCd(o.m_fUtCd), scrollRect_(o.scrollRect_), loopScrollRect_(o.loopScrollRect_) {
    for (int edge = s_iEdgeLeft; edge <= s_iEdgeDown; ++edge)
        if (const auto* from = o.edgeList(edge)) *listOf(edge) = std::make_unique<std::vector<UIGradientAlpha>>(*from);
    ensureLists();
    m_lstGraphics.reserve(32);
    m_lstEffects.reserve(32);
    m_lstComposites.reserve(4);
    m_lstUnitScan.reserve(4);
}

// Hands out the owning slot rather than the list, so that a caller can put a whole new list in it;
// null for an unknown edge.
std::unique_ptr<std::vector<UIGradientAlpha>>* UIGradientMask::listOf(int edge) {
    switch (edge) {
        case s_iEdgeLeft: return &m_lstLeft;
        case s_iEdgeRight: return &m_lstRight;
        case s_iEdgeUp: return &m_lstUp;
        case s_iEdgeDown: return &m_lstDown;
        default: return nullptr;
    }
}

engine::ValueArray UIGradientMask::stopsOf(int edge) const {
    engine::ValueArray out;
    if (const auto* list = edgeList(edge))
        for (const UIGradientAlpha& a : *list)
            out.push_back(engine::Value(engine::ValueArray{engine::Value(static_cast<double>(a.m_fPercent)),
                                                           engine::Value(static_cast<int64_t>(a.m_iAlpha))}));
    return out;
}

// Builds the new list aside and moves it in at the end, so a malformed pair throws while the old
// stops are still in place. An unknown edge is ignored.
void UIGradientMask::setStops(int edge, const engine::ValueArray& stops) {
    auto* slot = listOf(edge);
    if (!slot) return;
    auto list = std::make_unique<std::vector<UIGradientAlpha>>();
    for (const engine::Value& v : stops) {
        const engine::ValueArray& pair = v.asArray();
        if (pair.size() != 2) throw std::invalid_argument("a gradient stop is [percent, alpha]");
        // Stored as given: the evaluation skips stops out of order or out of range.
        const int64_t alpha = std::clamp<int64_t>(pair[1].asInt(), INT32_MIN, INT32_MAX);
        // Alpha may lie outside 0 to 255 here. EvaluateEdgeAlpha clamps only its result, so a
        // single stop of 400 gives a steeper ramp that reaches 255 before the stop's own percent.
        list->push_back({static_cast<float>(pair[0].asDouble()), static_cast<int>(alpha)});
    }
    *slot = std::move(list);
    MarkFadeDirty();
}

UIGradientMask::~UIGradientMask() {
    // The callbacks capture this and walk the composites, so they must be gone before the
    // composites are.
    unhookRender();
    stopComposites();
}

// Fills only null slots, so existing stops survive repeated calls. The slots are public and may
// have been emptied, which is why the methods that edit a list in place call this first.
void UIGradientMask::ensureLists() {
    for (auto* l : {&m_lstLeft, &m_lstRight, &m_lstUp, &m_lstDown})
        if (!*l) *l = std::make_unique<std::vector<UIGradientAlpha>>();
}

std::vector<UIGradientMaskEffect*> UIGradientMask::effects() const {
    std::vector<UIGradientMaskEffect*> out;
    for (const auto& e : m_lstEffects)
        if (auto* p = e.get()) out.push_back(p);
    return out;
}

// Also restarts the throttled clip step, because m_iNeedUtCount is the counter PerformClipping
// passes to it.
void UIGradientMask::SetNeedUt() {
    m_iNeedUtCount = s_iUtCount;
    MarkFadeDirty();
}

// The flag asks for one refresh and the counter for two more: after a mark, three PerformClipping
// calls in a row refresh, the last two taking the counter from 2 to 0.
void UIGradientMask::MarkFadeDirty() {
    m_bFadeDirty = true;
    m_iFollowFrame = s_iFollowFrameCount;
}

// The fade mark is needed as well, because rebuildEffects is reached only through refresh and the
// structure flag alone does not make PerformClipping call that.
void UIGradientMask::MarkStructureDirty() {
    MarkFadeDirty();
    m_bStructureDirty = true;
    m_iStructureFollow = s_iFollowFrameCount;
}

void UIGradientMask::markAll(bool structure) {
    m_iNeedUtCount = s_iUtCount;
    if (structure)
        MarkStructureDirty();
    else
        MarkFadeDirty();
}

const std::vector<UIGradientAlpha>* UIGradientMask::edgeList(int edge) const {
    switch (edge) {
        case s_iEdgeLeft: return m_lstLeft.get();
        case s_iEdgeRight: return m_lstRight.get();
        case s_iEdgeUp: return m_lstUp.get();
        case s_iEdgeDown: return m_lstDown.get();
        default: return nullptr;
    }
}

bool UIGradientMask::ClearEdge(int edge) {
    if (edge < s_iEdgeLeft || edge > s_iEdgeDown) return false;
    ensureLists();
    // edgeList merely adds const to a list this object owns as mutable, so casting it away is
    // allowed.
    const_cast<std::vector<UIGradientAlpha>*>(edgeList(edge))->clear();
    MarkFadeDirty();
    return true;
}

void UIGradientMask::ClearAllEdges() {
    ensureLists();
    for (auto* l : {&m_lstLeft, &m_lstRight, &m_lstUp, &m_lstDown}) (*l)->clear();
    MarkFadeDirty();
}

// Appends a stop farther in than the last one and keeps it from overlapping the opposite edge.
// With a largest opposite percent of 0.3 the cap is 0.7, so 0.9 is stored as 0.7; another stop
// would need at least 0.7001 and is refused. A percent that is NaN or too small is raised to the
// lowest free value instead of being refused.
bool UIGradientMask::AddPercentAlpha(int edge, float percent, int alpha) {
    // Indexed by edge, so its order must follow the s_iEdge constants.
    static constexpr int opposite[] = {s_iEdgeRight, s_iEdgeLeft, s_iEdgeDown, s_iEdgeUp};
    if (edge < s_iEdgeLeft || edge > s_iEdgeDown) return false;
    ensureLists();
    auto* list = const_cast<std::vector<UIGradientAlpha>*>(edgeList(edge));
    float m = maxPercent(edgeList(opposite[edge]));
    float cap;
    if (m <= s_fPercentEpsilon) {
        cap = 1.0f - s_fPercentEpsilon;
    } else {
        cap = 1.0f - m;
        if (cap >= 1.0f) cap = 1.0f - s_fPercentEpsilon;
        cap = std::max(cap, s_fPercentEpsilon);
    }
    float last = list->empty() ? 0.0f : list->back().m_fPercent;
    float lo = last + s_fPercentEpsilon;
    if (lo > cap) return false;
    if (std::isnan(percent) || percent < lo) percent = lo;
    percent = std::min(percent, cap);
    if (!(percent > last) || percent >= s_fPercentLimit) return false;
    list->push_back({percent, std::clamp(alpha, s_iAlphaClear, s_iAlphaOpaque)});
    MarkFadeDirty();
    return true;
}

float UIGradientMask::GetEdgePercentSum(int edge) const {
    float sum = 0;
    if (auto* l = edgeList(edge))
        for (const auto& s : *l) sum += s.m_fPercent;
    return sum;
}

float UIGradientMask::GetEdgePercentMax(int edge) const { return maxPercent(edgeList(edge)); }

// Padding is read as left, bottom, right, top: a rectangle of 200 by 100 at the origin with
// padding 10, 5, 20, 5 gives x 10, y 5, width 170, height 90. On a false result out may still have
// been written, with a size too small to divide by.
bool UIGradientMask::TryGetFadeRect(Rect& out) const {
    auto* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    float left = r.xMin() + padding.x, bottom = r.yMin() + padding.y;
    out = Rect(left, bottom, r.xMax() - padding.z - left, r.yMax() - padding.w - bottom);
    return out.width > s_fPercentEpsilon && out.height > s_fPercentEpsilon;
}

bool UIGradientMask::HasAnyStop() const {
    for (const auto* l : {m_lstLeft.get(), m_lstRight.get(), m_lstUp.get(), m_lstDown.get()})
        if (l && !l->empty()) return true;
    return false;
}

// Here d is the distance from the edge as a fraction of the axis. The ramp starts at alpha 0 on
// the edge and runs straight from stop to stop: with 0.1/100 and 0.3/200, d 0.05 gives 50 and d
// 0.2 gives 150. Beyond the last usable stop, or without one, the result is 255 whatever that
// stop's own alpha is.
int UIGradientMask::EvaluateEdgeAlpha(const std::vector<UIGradientAlpha>* stops, float d) {
    if (!stops) return s_iAlphaOpaque;
    float prevP = 0;
    int prevA = s_iAlphaClear;
    int result = s_iAlphaOpaque;
    bool done = false;
    forUsable(stops, [&](const UIGradientAlpha& s) {
        // forUsable cannot be left early, so the flag ignores the remaining stops once one has
        // matched.
        if (done) return;
        if (d <= s.m_fPercent) {
            float span = s.m_fPercent - prevP;
            // Avoids dividing by a span close to zero; t then stays 0 and the previous alpha is
            // used.
            float t = span > s_fPercentEpsilon ? (d - prevP) / span : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            float v = static_cast<float>(prevA) + static_cast<float>(s.m_iAlpha - prevA) * t;
            result = std::clamp(static_cast<int>(std::nearbyint(v)), s_iAlphaClear, s_iAlphaOpaque);
            done = true;
            return;
        }
        prevP = s.m_fPercent;
        prevA = s.m_iAlpha;
    });
    return result;
}

int UIGradientMask::EvaluateAlpha(float x, float y, const Rect& fade) const {
    if (fade.width <= s_fPercentEpsilon || fade.height <= s_fPercentEpsilon) return s_iAlphaClear;
    float u = (x - fade.x) / fade.width;
    float v = (y - fade.y) / fade.height;
    bool hStops = hasUsable(m_lstLeft.get()) || hasUsable(m_lstRight.get());
    bool vStops = hasUsable(m_lstDown.get()) || hasUsable(m_lstUp.get());
    // Outside the rectangle, an axis with usable stops is fully clear. An axis without them does
    // not fade, so its coordinate is only pulled back to the border.
    if (u < 0 || u > 1) {
        if (hStops) return s_iAlphaClear;
        u = std::clamp(u, 0.0f, 1.0f);
    }
    if (v < 0 || v > 1) {
        if (vStops) return s_iAlphaClear;
        v = std::clamp(v, 0.0f, 1.0f);
    }
    int l = EvaluateEdgeAlpha(m_lstLeft.get(), u), r = EvaluateEdgeAlpha(m_lstRight.get(), 1 - u);
    int d = EvaluateEdgeAlpha(m_lstDown.get(), v), up = EvaluateEdgeAlpha(m_lstUp.get(), 1 - v);
    // Two opposite edges do not compound, the lower alpha wins, while the two axes multiply.
    // Adding 127 before the integer division rounds to nearest: 128 and 100 give 12927 / 255,
    // which is 50.
    return (std::min(l, r) * std::min(d, up) + s_iAlphaHalf) / s_iAlphaOpaque;
}

int UIGradientMask::SampleAlpha(float u, float v) const {
    Rect f;
    if (!TryGetFadeRect(f)) return s_iAlphaClear;
    return EvaluateAlpha(f.x + f.width * u, f.y + f.height * v, f);
}

void UIGradientMask::GetOpaqueBounds(const Rect& f, float& minX, float& maxX, float& minY, float& maxY) const {
    minX = f.x + f.width * maxPercent(m_lstLeft.get());
    maxX = f.x + f.width - f.width * maxPercent(m_lstRight.get());
    minY = f.y + f.height * maxPercent(m_lstDown.get());
    maxY = f.y + f.height - f.height * maxPercent(m_lstUp.get());
}

// Gives each cut two sample points, because alpha can jump there: at the outer border, and at a
// last stop that is not opaque. Reading one value for both sides would smear the jump over the
// neighbouring piece.
void UIGradientMask::FillSplitLines(std::vector<UIGradientSplitLine>& out, bool xAxis, const Rect& f) const {
    out.clear();
    float lo = xAxis ? f.x : f.y;
    float len = xAxis ? f.width : f.height;
    float hi = lo + len;
    float n = len * s_fSplitRelative * s_fSampleNudgeRate;
    out.push_back({lo, lo - n, lo});
    out.push_back({hi, hi, hi + n});
    // Stops beside a border are left out, because sortAndThin keeps the lower of two close lines
    // and would otherwise drop the border line at hi.
    auto nearEnds = [&](float b) { return std::fabs(b - lo) <= s_fSplitMin || std::fabs(b - hi) <= s_fSplitMin; };
    forUsable(xAxis ? m_lstLeft.get() : m_lstDown.get(), [&](const UIGradientAlpha& s) {
        // A stop's own position still belongs to the ramp before it, so the lower side samples
        // exactly there and the upper side just past it, where the next segment or full opacity
        // applies.
        float b = lo + s.m_fPercent * len;
        if (!nearEnds(b)) out.push_back({b, b, b + n});
    });
    forUsable(xAxis ? m_lstRight.get() : m_lstUp.get(), [&](const UIGradientAlpha& s) {
        // Mirrored, since distance is measured from hi here: the ramp lies on the upper side, so
        // the nudge goes to the lower one.
        float b = hi - s.m_fPercent * len;
        if (!nearEnds(b)) out.push_back({b, b - n, b});
    });
    sortAndThin(out);
}

// Yields cut positions without samples. For x 0, width 200, a left stop at 0.2 and a right one at
// 0.25, xs becomes 0, 40, 150, 200. The clamp keeps rounding from putting a cut outside the
// rectangle.
void UIGradientMask::FillSplitAxes(std::vector<float>& xs, std::vector<float>& ys, const Rect& f) const {
    auto axis = [&](std::vector<float>& out, const std::vector<UIGradientAlpha>* lower,
                    const std::vector<UIGradientAlpha>* upper, float lo, float len) {
        out.clear();
        float hi = lo + len;
        forUsable(lower, [&](const UIGradientAlpha& s) { out.push_back(std::clamp(lo + s.m_fPercent * len, lo, hi)); });
        forUsable(upper, [&](const UIGradientAlpha& s) { out.push_back(std::clamp(hi - s.m_fPercent * len, lo, hi)); });
        out.push_back(lo);
        out.push_back(hi);
        thinValues(out);
    };
    axis(xs, m_lstLeft.get(), m_lstRight.get(), f.x, f.width);
    axis(ys, m_lstDown.get(), m_lstUp.get(), f.y, f.height);
}

void UIGradientMask::PerformClipping() {
    // Has to be tested first on each call, because it also records the new matrix. A move restarts
    // the counter, so refreshes go on for two calls after the content has come to rest.
    if (contentMoved()) {
        m_iFollowFrame = s_iFollowFrameCount;
        m_bFadeDirty = false;
        refresh();
    } else if (m_bFadeDirty) {
        // Cleared before refresh, so that a mark raised while it runs is kept for the next call.
        m_bFadeDirty = false;
        refresh();
    } else if (m_iFollowFrame >= 1) {
        --m_iFollowFrame;
        refresh();
    }
    // Runs whether or not a refresh took place above, since clipping has its own counter and
    // interval.
    if (ThrottleClipStep(m_iNeedUtCount, m_fPassedTime, m_fUtCd, engine::Time::deltaTime())) clipNow();
}

void UIGradientMask::refresh() {
    // The first refresh uses up the flag and the following ones the counter, so one
    // MarkStructureDirty leads to three rebuilds of the effect list.
    bool wasDirty = m_bStructureDirty;
    if (m_bStructureDirty || m_iStructureFollow >= 1) rebuildEffects();
    if (wasDirty)
        m_bStructureDirty = false;
    else if (m_iStructureFollow > 0)
        --m_iStructureFollow;
    for (const auto& ref : m_lstEffects) {
        auto* e = ref.get();
        if (!e || e->HasSpine()) continue;  // skeletons are faded by the composites
        if (e->RefreshParticleGraphic() || e->IsBakeGraphic()) continue;
        if (e->NeedRebuild(this)) e->MarkGraphicDirty();
    }
    updateComposites();
}

// The material doubles as the ready flag, so the three objects are made and released together. A
// missing shader is remembered, which saves a lookup at every refresh.
bool UIGradientMask::ensureCompositeResources() {
    if (m_pCompositeMat) return true;
    if (m_bCompositeMiss) return false;
    if (!engine::Shaders::find(UIGradientComposite::s_strShaderName)) {
        m_bCompositeMiss = true;  // skeletal content is drawn unfaded from now on
        return false;
    }
    m_pCompositeMat = std::make_shared<engine::Material>(std::string(UIGradientComposite::s_strShaderName),
                                                          std::string(s_strCompositeName));
    m_pCompositeCmd = std::make_unique<engine::CommandList>(std::string(s_strCompositeName));
    m_pCompositeBlock = std::make_unique<engine::PropertyBlock>();
    return true;
}

void UIGradientMask::releaseCompositeResources() {
    m_pCompositeCmd.reset();
    m_pCompositeBlock.reset();
    m_pCompositeMat.reset();
}

// Each composite is stopped before its owning pointer destroys it; the places that erase a single
// one keep the same order.
void UIGradientMask::stopComposites() {
    for (auto& c : m_lstComposites) c->Stop();
    m_lstComposites.clear();
}

// True when the unit overlaps the fade rectangle without lying wholly in its opaque part. The
// tests use the bounding box of the corners in the mask's own space, so a rotated unit can count
// slightly early. With a fade x from 0 to 200 and a left stop at 0.2, a unit starting at 50 passes
// the left test and one starting at 30 needs a composite.
bool UIGradientMask::unitInFadeZone(engine::RectTransform* unit, const Rect& f) const {
    auto w = unit->worldCorners();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < s_iCornerCount; ++i) {
        m_arrUnitCorners[i] = transform()->inverseTransformPoint(w[static_cast<size_t>(i)]);
        minX = std::min(minX, m_arrUnitCorners[i].x), maxX = std::max(maxX, m_arrUnitCorners[i].x);
        minY = std::min(minY, m_arrUnitCorners[i].y), maxY = std::max(maxY, m_arrUnitCorners[i].y);
    }
    // Merely touching a border counts as outside.
    if (minY >= f.yMax() || f.yMin() >= maxY || f.xMin() >= maxX || minX >= f.xMax()) return false;
    float oMinX, oMaxX, oMinY, oMaxY;
    GetOpaqueBounds(f, oMinX, oMaxX, oMinY, oMaxY);
    // An edge without usable stops sets no limit, even for a unit that sticks out past it.
    bool inside = (!hasUsable(m_lstLeft.get()) || minX >= oMinX) && (!hasUsable(m_lstRight.get()) || maxX <= oMaxX) &&
                  (!hasUsable(m_lstDown.get()) || minY >= oMinY) && (!hasUsable(m_lstUp.get()) || maxY <= oMaxY);
    return !inside;
}

// Matches composites to units in three steps: collect the wanted units, drop composites whose unit
// is not among them, add the missing ones. A composite whose unit stays is kept rather than
// recreated.
void UIGradientMask::updateComposites() {
    Rect fade;
    // The resource check comes last, so a mask with nothing to fade creates no material or command
    // list.
    if (!HasAnyStop() || !TryGetFadeRect(fade) || !ensureCompositeResources()) {
        stopComposites();
        return;
    }
    engine::Transform* root = m_pTranContent.get();
    if (!root) root = transform();
    m_lstUnitScan.clear();
    for (const auto& ref : m_lstEffects) {
        auto* e = ref.get();
        if (!e || !e->isActiveAndEnabled() || !e->m_bAlive || !e->HasSpine()) continue;
        // Climbs to the direct child of the content or of the mask. For content, item, icon,
        // skeleton the unit is the item; if the climb runs out of parents there is none.
        engine::Transform* t = e->transform();
        while (t && t->parent() != root && t->parent() != transform()) t = t->parent();
        auto* unit = t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
        // Several skeletons under one unit share a single composite.
        if (!unit || std::find(m_lstUnitScan.begin(), m_lstUnitScan.end(), unit) != m_lstUnitScan.end()) continue;
        if (unitInFadeZone(unit, fade)) m_lstUnitScan.push_back(unit);
    }
    // Walks backwards so that an erase does not shift entries still to be visited. A composite
    // whose unit has become null is dropped as well.
    for (size_t i = m_lstComposites.size(); i-- > 0;) {
        auto* unit = m_lstComposites[i]->GetUnit();
        if (unit && std::find(m_lstUnitScan.begin(), m_lstUnitScan.end(), unit) != m_lstUnitScan.end()) continue;
        m_lstComposites[i]->Stop();
        m_lstComposites.erase(m_lstComposites.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (auto* unit : m_lstUnitScan) {
        bool has = std::any_of(m_lstComposites.begin(), m_lstComposites.end(), [unit](const auto& c) { return c->GetUnit() == unit; });
        if (!has) m_lstComposites.push_back(std::make_unique<UIGradientComposite>(this, unit));
    }
    // Holds bare pointers, so it is emptied right after use instead of being carried into the next
    // refresh.
    m_lstUnitScan.clear();
    for (auto& c : m_lstComposites) c->PrepareSources();
}

// The callbacks are stored in members because unhookRender must pass the same ones to remove. The
// flag keeps a repeated call from adding them twice.
void UIGradientMask::hookRender() {
    if (m_bRenderHooked) return;
    engine::CanvasUpdate::attachToHost();
    willRender_ = engine::Callback<void()>([this] { onWillRenderCanvases(); });
    beforeRender_ = engine::Callback<void()>([this] { onBeforeRender(); });
    engine::Canvas::willRenderCanvases().add(willRender_);
    engine::RenderPipeline::current().beforeRender.add(beforeRender_);
    m_bRenderHooked = true;
}

void UIGradientMask::unhookRender() {
    if (!m_bRenderHooked) return;
    engine::Canvas::willRenderCanvases().remove(willRender_);
    engine::RenderPipeline::current().beforeRender.remove(beforeRender_);
    m_bRenderHooked = false;
}

void UIGradientMask::onBeforeRender() {
    for (size_t i = 0; i < m_lstComposites.size(); ++i) m_lstComposites[i]->PrepareForRebuild();
}

void UIGradientMask::onWillRenderCanvases() {
    for (size_t i = m_lstComposites.size(); i-- > 0;) {
        // Render may shorten the list while this loop runs, so the index is checked again. When
        // Render returns false the composite is dropped, and a later updateComposites makes a new
        // one if the unit still qualifies.
        if (i >= m_lstComposites.size()) continue;
        auto& c = m_lstComposites[i];
        if (c->Render(m_pCompositeCmd.get(), m_pCompositeBlock.get(), m_pCompositeMat)) continue;
        c->Stop();
        m_lstComposites.erase(m_lstComposites.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void UIGradientMask::hookBake() {
    if (s_bBakeHooked) return;
    s_bBakeHooked = true;
    // Never removed: one static handler serves every mask.
    engine::UiParticleRenderer::meshBaked().add(engine::Callback<void(engine::UiParticleRenderer*)>([](engine::UiParticleRenderer* p) {
        // Finds the mask at call time from the renderer that was baked, so the handler holds no
        // mask pointer that could go stale. A disabled mask can be skipped, as onEnable marks the
        // structure anyway.
        auto* mask = p && p->sceneObject() ? p->sceneObject()->getInParent<UIGradientMask>() : nullptr;
        if (mask && mask->isActiveAndEnabled()) mask->MarkStructureDirty();
    }));
}

void UIGradientMask::rebuildEffects() {
    m_lstGraphics.clear();
    m_lstEffects.clear();
    if (auto* obj = sceneObject()) m_lstGraphics = obj->getAllInChildren<engine::ClippableGraphic>();
    for (auto* g : m_lstGraphics) {
        if (!g || !g->enabled() || !g->maskable) continue;
        // Under nested masks a graphic belongs to the one this lookup finds, so two masks never
        // both claim it.
        if (g->sceneObject()->getInParent<UIGradientMask>() != this) continue;
        auto* e = g->sceneObject()->get<UIGradientMaskEffect>();
        // An effect already on the object is reused, so repeated rebuilds do not pile up
        // components.
        if (!e) e = g->sceneObject()->add<UIGradientMaskEffect>();
        e->SetAlive(true);  // also finds its skeletal and particle graphics
        m_lstEffects.emplace_back(e);
    }
}

void UIGradientMask::clearEffects() {
    for (const auto& ref : m_lstEffects) {
        auto* e = ref.get();
        if (!e) continue;
        e->SetAlive(false);  // forgets its skeleton
        // Requests a new mesh while the graphic can still be reached through the effect; otherwise
        // the faded one could stay on screen.
        if (auto* g = e->graphic()) g->setVerticesDirty();
        engine::destroy(e);
    }
    m_lstEffects.clear();
    // The list is empty now, so the next refresh has to collect the effects again.
    m_bStructureDirty = true;
}

// Unbinds first, so that a second call, as from onParentChanged, does not add the listener twice.
// A view that was set explicitly wins over one found among the parents, and both kinds of view can
// be bound at once.
void UIGradientMask::bindContent() {
    unbindContent();
    engine::ScrollView* sv = m_pScrollRect();
    if (!sv && sceneObject()) sv = sceneObject()->getInParent<engine::ScrollView>();
    m_pBoundScrollRect = engine::Ref<engine::ScrollView>(sv);
    UILoopScrollRect* loop = m_pLoopScrollRect();
    if (!loop && sceneObject()) loop = sceneObject()->getInParent<UILoopScrollRect>();
    m_pBoundLoopScrollRect = engine::Ref<UILoopScrollRect>(loop);
    if (!listener_) listener_ = engine::Callback<void(engine::Vector2)>([this](engine::Vector2 p) { OnScrollRect(p); });
    if (sv) {
        sv->onValueChanged.add(listener_);
        m_pTranContent = engine::Ref<engine::RectTransform>(sv->content());
    }
    if (loop) {
        loop->m_OnValueChanged.add(listener_);
        // The plain scroll view has priority; the loop view supplies the content only if none was
        // found.
        if (!m_pTranContent) m_pTranContent = engine::Ref<engine::RectTransform>(loop->content());
    }
    contentMoved();  // record the matrix so binding is not a move
}

// Works from the bound references, not the configured ones, because the setters may have changed
// those since the listener was added.
void UIGradientMask::unbindContent() {
    if (auto* sv = m_pBoundScrollRect.get(); sv && listener_) sv->onValueChanged.remove(listener_);
    if (auto* loop = m_pBoundLoopScrollRect.get(); loop && listener_) loop->m_OnValueChanged.remove(listener_);
    m_pBoundScrollRect = {};
    m_pBoundLoopScrollRect = {};
    m_pTranContent = {};
}

// Not a pure query: a true result stores the new matrix, so asking twice for the same move gives
// true, then false.
bool UIGradientMask::contentMoved() {
    auto* content = m_pTranContent.get();
    if (!content || !transform()) return false;
    // Taken relative to the mask, so moving the mask together with its content does not count as a
    // move.
    engine::Matrix4x4 m = transform()->worldToLocalMatrix() * content->localToWorldMatrix();
    if (m == m_sLastContentMatrix) return false;
    m_sLastContentMatrix = m;
    return true;
}

void UIGradientMask::onEnable() {
    RectClipper::onEnable();
    markAll(true);
    ensureLists();
    bindContent();
    hookRender();
    hookBake();
}

void UIGradientMask::onDisable() {
    unbindContent();
    // Callbacks go first, then the composites, then the resources they draw with; any other order
    // would let a composite use something already released.
    unhookRender();
    stopComposites();
    releaseCompositeResources();
    clearEffects();
    RectClipper::onDisable();
    markAll(false);
}

void UIGradientMask::onRectChanged() {
    RectClipper::onRectChanged();
    // A new size shifts the stop lines but not the set of graphics, so the structure is not
    // marked.
    markAll(false);
}

void UIGradientMask::onParentChanged() {
    RectClipper::onParentChanged();
    markAll(true);
    // The scroll view may have been found among the old parents, so it is looked up again.
    if (isActiveAndEnabled()) bindContent();
}

void UIGradientMask::onCanvasChanged() {
    RectClipper::onCanvasChanged();
    markAll(true);
}

}  // namespace UIExt
