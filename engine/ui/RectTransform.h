#pragma once
// RectTransform: a Transform that places a rectangle inside its parent's.
//
// The stored values are anchors, pivot, size delta and the anchored position;
// the local position (x, y) follows from them and the parent rect:
//   anchor reference = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   local position   = anchor reference + anchored position
//   size             = parent size * (anchorMax - anchorMin) + size delta
//   rect             = (-pivot * size, size)
// A parent without a rect (a plain Transform or none) counts as an empty rect at
// its origin. When a rect changes, the children's local positions are recomputed
// so their anchored positions stay; writing the local (or world) position
// directly moves the anchored position instead.
#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& o);

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 v);
    // Anchored position plus the local z.
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
    void setAnchoredPosition3D(Vector3 v);
    // Lower-left / upper-right corner relative to the anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // In local space (pivot at the origin).
    Rect rect() const;
    // The rect of the parent (empty at the origin when it has none).
    Rect parentRect() const;
    // Size delta on one axis so that the size is `size` with the current anchors.
    void setSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors both to one parent edge, placed `inset` from it with `size`.
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // Fires onRectChanged on the object; layout and graphics listen.
    void notifyRectChanged();

protected:
    void onPlacementChanged() override;
    void copyPlacementFrom(const Transform& other) override;

private:
    Vector2 anchorReference() const;
    // Recomputes the local position from the anchored position (parent rect changed).
    void applyAnchoredPosition();
    // After this rect changed: own notification, then the children follow.
    void rectChangedCascade();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    bool applying_ = false;
};

namespace RectUtil {
// Maps a screen point into the rect's local plane (through `camera`, or straight
// along +z for screen-space overlay when null). False when the ray misses the plane.
bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
// The world point's screen position (overlay when camera is null: x, y as is).
Vector2 worldToScreenPoint(const Camera* camera, Vector3 world);
}  // namespace RectUtil

}  // namespace engine
