#pragma once
// ScrollView: moves a content rect inside a viewport by dragging and the wheel.
//
// Bounds are taken in the viewport's local space; content smaller than the
// view counts as view-sized (placed by its pivot). Motion, late in the frame
// on unscaled time (so views settle while the time scale is 0):
//   drag: content follows the pointer from where the drag began; beyond the
//     bounds an elastic view gives way by RubberDelta(o, v) =
//     (1 - 1 / (|o| * 0.55 / v + 1)) * v * sign(o) (v = view size), a clamped
//     one stops at the edge; while dragging, velocity =
//     lerp(velocity, moved / dt, clamp(dt * 10, 0, 1)).
//   released: out of bounds and elastic, each axis returns by smoothDamp
//     (smooth time = elasticity, x3 right after a wheel scroll; speeds below 1
//     stop); otherwise with inertia velocity *= decelerationRate^dt (below 1
//     it stops) and the content moves by velocity * dt; clamped views are kept
//     inside.
//   wheel: y negated, times scrollSensitivity (a one-axis view takes the
//     larger component).
// A position within squared distance 1e-10 of the current one is not set.
// onValueChanged(normalizedPosition) fires in the settle pass when the
// position or the bounds moved (by a squared distance of 1e-10 or more).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* r) { content_ = Ref<RectTransform>(r); }
    // The view rect: the viewport, or this object's rect when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }
    RectTransform* viewRect() const;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Scrollbar* horizontalScrollbar() const { return hbar_.get(); }
    void setHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return vbar_.get(); }
    void setVerticalScrollbar(Scrollbar* s);

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    void stopMovement() { velocity_ = {}; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }
    Event<Vector2> onValueChanged;

    static float rubberDelta(float overStretching, float viewSize);

    void onInitializePotentialDrag(PointerEvent& e) override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onScroll(PointerEvent& e) override;

    // The late-frame motion step (run for every enabled view each frame).
    void settle();
    // Sets the content's anchored position (axes that do not scroll keep theirs).
    virtual void setContentAnchoredPosition(Vector2 position);

    void onEnable() override;
    void onDisable() override;
    ~ScrollView() override;

protected:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
    };
    void updateBounds() const;
    Vector2 calculateOffset(Vector2 delta) const;
    void setNormalizedPosition(float v, int axis);
    void updateScrollbars(Vector2 offset);

private:
    Ref<RectTransform> content_, viewport_;
    Ref<Scrollbar> hbar_, vbar_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStart_, contentStart_;
    mutable Box view_, contentBox_;
    Box prevView_, prevContent_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
