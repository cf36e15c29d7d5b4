/*
 * Derives a rectangle from its parent's rectangle, anchors, pivot and size delta, and keeps the
 * anchored position and the inherited local position in step. Setters change the stored values,
 * reapply the local position where the anchor point may have moved, then cascade through child
 * rects when the rectangle may have changed. Direct moves of the transform travel the other way
 * and recompute the anchored position. The helpers at the end turn screen points into points on a
 * rectangle's plane.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchoredPosition_(o.anchoredPosition_) {}

// A plain transform has no anchors to copy, so the anchored position is derived from its local
// position and this object's own anchors, which keeps the rect where the source was.
void RectTransform::copyPlacementFrom(const Transform& other) {
    Transform::copyPlacementFrom(other);
    if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
        anchoredPosition_ = r->anchoredPosition_;
    } else {
        anchoredPosition_ = Vector2(other.localPosition()) - anchorReference();
    }
}

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// The point, in the parent's space, that the anchored position is measured from. The pivot picks a
// spot between the anchors: for a parent spanning -50 to 50, anchors 0 and 0.5 and pivot 0.5 give
// 0.25, so -50 + 25 = -25.
Vector2 RectTransform::anchorReference() const {
    Rect pr = parentRect();
    Vector2 a = anchorMin_ + Vector2::scale(anchorMax_ - anchorMin_, pivot_);
    return pr.position() + Vector2::scale(pr.size(), a);
}

// Computed on every call from the whole chain of parent rects, with the pivot as origin. A parent
// 200 wide, anchors 0.25 and 0.75 and a size delta of 10 give a width of 110; with pivot 0.5 it
// runs from -55 to 55.
Rect RectTransform::rect() const {
    Vector2 size = Vector2::scale(parentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::onPlacementChanged() {
    // Skips moves made by this class, whose anchored position is already right; recomputing it
    // would only add rounding error.
    if (applying_) return;
    anchoredPosition_ = Vector2(localPosition()) - anchorReference();
}

void RectTransform::applyAnchoredPosition() {
    Vector2 p = anchorReference() + anchoredPosition_;
    Vector3 cur = localPosition();
    // Exact comparison avoids a placement change when nothing moved; z is kept in either case.
    if (cur.x == p.x && cur.y == p.y) return;
    applying_ = true;
    setLocalPosition({p.x, p.y, cur.z});
    applying_ = false;
}

void RectTransform::notifyRectChanged() {
    if (sceneObject()) dispatch::rectChanged(*sceneObject());
}

// Notifies the parent before its children. Each child rect is repositioned first, since a new
// parent size moves its anchor point. A child without a RectTransform ends the cascade on its
// branch.
void RectTransform::rectChangedCascade() {
    notifyRectChanged();
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            r->applyAnchoredPosition();
            r->rectChangedCascade();
        }
}

void RectTransform::setAnchorMin(Vector2 v) {
    if (anchorMin_.equalsExactly(v)) return;
    anchorMin_ = v;
    applyAnchoredPosition();
    rectChangedCascade();
}

void RectTransform::setAnchorMax(Vector2 v) {
    if (anchorMax_.equalsExactly(v)) return;
    anchorMax_ = v;
    applyAnchoredPosition();
    rectChangedCascade();
}

// The anchored position is kept, so changing the pivot shifts the rectangle in the parent rather
// than holding its edges still.
void RectTransform::setPivot(Vector2 v) {
    if (pivot_.equalsExactly(v)) return;
    pivot_ = v;
    applyAnchoredPosition();
    rectChangedCascade();
}

// No repositioning of this object is needed, as its anchor point does not depend on the size
// delta.
void RectTransform::setSizeDelta(Vector2 v) {
    if (sizeDelta_.equalsExactly(v)) return;
    sizeDelta_ = v;
    rectChangedCascade();
}

// Moving does not alter the rectangle's size or pivot, so there is no cascade.
void RectTransform::setAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    applyAnchoredPosition();
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = Vector2(v.x, v.y);
    Vector2 p = anchorReference() + anchoredPosition_;
    applying_ = true;
    setLocalPosition({p.x, p.y, v.z});
    applying_ = false;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one. With position 10, size delta 20 and
// pivot 0.5 the offsets are 0 and 20; setting the minimum to 4 gives position 12 and size delta
// 16, so the maximum stays 20.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    anchoredPosition_ += Vector2::scale(d, Vector2::one() - pivot_);
    sizeDelta_ -= d;
    applyAnchoredPosition();
    rectChangedCascade();
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    anchoredPosition_ += Vector2::scale(d, pivot_);
    sizeDelta_ += d;
    applyAnchoredPosition();
    rectChangedCascade();
}

// Solves for the size delta by taking off what the anchors contribute: size 150 in a parent 200
// wide with an anchor span of 0.5 gives 50.
void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    sd[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(sd);
}

// Collapses both anchors of one axis onto the chosen edge, so the size no longer follows the
// parent; the other axis is untouched. There is no equality test, so every call cascades.
void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    float a = end ? 1.0f : 0.0f;
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    // For inset 10, size 40 and pivot 0.5, the left edge gives 10 + 20 = 30 and the right edge -10
    // - 20 = -30.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    applyAnchoredPosition();
    rectChangedCascade();
}

// Order is lower-left, upper-left, upper-right, lower-right; worldCorners keeps it.
std::array<Vector3, 4> RectTransform::localCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    auto c = localCorners();
    for (auto& p : c) p = transformPoint(p);
    return c;
}

namespace RectUtil {

bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    // Without a camera, screen coordinates are taken as world coordinates and the ray starts at z
    // -100.
    Ray ray = camera ? camera->screenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0))
                     : Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward());
    Plane plane(rect.rotation() * Vector3::back(), rect.position());
    float enter = 0;
    // A plane facing away from the ray is still hit from behind.
    float denom = Vector3::dot(ray.direction, plane.normal);
    // A ray almost parallel to the plane has no usable hit, and dividing by this value would blow
    // up.
    if (std::fabs(denom) < 1e-6f) return false;
    enter = -(Vector3::dot(ray.origin, plane.normal) + plane.distance) / denom;
    if (enter < 0) return false;
    worldPoint = ray.getPoint(enter);
    return true;
}

bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector3 w;
    if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, w)) return false;
    localPoint = rect.inverseTransformPoint(w);
    return true;
}

// Tests in local space, so rotation and scale are accounted for; points exactly on an edge count
// as inside.
bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 worldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return world;
    return camera->worldToScreenPoint(world);
}

}  // namespace RectUtil

}  // namespace engine
