/*
 * Keeps the graphics that report to a clipper, works out the visible rect in root canvas space and
 * hands it to them on each pass. Enabling, disabling and destroying a clipper make graphics look
 * up their clip parent again, which is how the list stays current. The stencil mask part only
 * counts nested masks and marks the materials below it for an update.
 */
#include "engine/ui/RectClipper.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectClipper::~RectClipper() {
    for (ClippableGraphic* g : clippables_) g->updateClipParent();
}

RectTransform* RectClipper::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Ignores null and duplicates, so a graphic that joins twice is still clipped once per pass.
void RectClipper::addClippable(ClippableGraphic* g) {
    if (g && std::find(clippables_.begin(), clippables_.end(), g) == clippables_.end()) clippables_.push_back(g);
}

void RectClipper::removeClippable(ClippableGraphic* g) { std::erase(clippables_, g); }

void RectClipper::refreshChildren() {
    for (ClippableGraphic* g : sceneObject()->getAllInChildren<ClippableGraphic>()) g->updateClipParent();
}

void RectClipper::onEnable() {
    CanvasUpdate::addClipper(this);
    refreshChildren();
}

void RectClipper::onDisable() {
    CanvasUpdate::removeClipper(this);
    // The list is copied and emptied before the graphics are told, because updateClipParent may
    // come back through addClippable or removeClippable and change the list during the loop.
    auto mine = clippables_;
    clippables_.clear();
    for (ClippableGraphic* g : mine) g->updateClipParent();
}

// On a false result the output may not have been written, so callers must check the result before
// using it.
bool RectClipper::clipRect(Rect& out) const {
    RectTransform* rt = rectTransform();
    Canvas* c = sceneObject()->getInParent<Canvas>();
    if (!rt || !c) return false;
    Transform* root = c->rootCanvas()->transform();
    Rect r = rt->rect();
    r = Rect::minMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    // All four corners are needed because the rect may be rotated against the root canvas. The
    // result is the enclosing upright box: a square of side 2 turned by 45 degrees gives one about
    // 2.83 wide.
    for (Vector3 p : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMin(), r.yMax(), 0),
                      Vector3(r.xMax(), r.yMin(), 0)}) {
        Vector2 l = root->inverseTransformPoint(rt->transformPoint(p));
        lo = Vector2::min(lo, l);
        hi = Vector2::max(hi, l);
    }
    // Clippers above narrow the rect further.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (RectClipper* outer : t->sceneObject()->getAll<RectClipper>())
            if (outer->isActiveAndEnabled()) {
                Rect o;
                if (!outer->clipRect(o)) return false;
                lo = Vector2::max(lo, o.min());
                hi = Vector2::min(hi, o.max());
                t = nullptr;
                break;
            }
    out = Rect::minMaxRect(lo.x, lo.y, hi.x, hi.y);
    // The comparison is strict, so a rect from 100 to 100 counts as empty.
    return hi.x > lo.x && hi.y > lo.y;
}

void RectClipper::clipNow() {
    ++passes_;
    Rect r;
    bool valid = clipRect(r);
    // Works on a copy so that graphics may join or leave during the pass.
    auto list = clippables_;
    // Graphics are called even when the rect is invalid, with the flag telling them so.
    for (ClippableGraphic* g : list) {
        g->setClipRect(r, valid);
        g->cull(r, valid);
    }
}

// Starts at the object itself, so its own enabled mask counts: one mask here and two above give 3.
int StencilMask::depthAbove(const SceneObject& obj) {
    int d = 0;
    for (const Transform* t = obj.transform(); t; t = t->parent())
        for (StencilMask* m : t->sceneObject()->getAll<StencilMask>())
            if (m->isActiveAndEnabled()) ++d;
    return d;
}

namespace {
void dirtyBelow(SceneObject& obj) {
    for (Graphic* g : obj.getAllInChildren<Graphic>()) g->setMaterialDirty();
}
}  // namespace

void StencilMask::onEnable() { dirtyBelow(*sceneObject()); }
void StencilMask::onDisable() { dirtyBelow(*sceneObject()); }

}  // namespace engine
