/*
 * Turns drags and wheel steps into anchored positions for a content rect, and moves it on its own
 * once released. The handlers place the content at once; settle, run for each registered view in
 * the late update, adds spring-back, coasting and clamping, then updates the scrollbars and tells
 * listeners. They work from view_ and contentBox_, which updateBounds caches in the view rect's
 * space, so the boxes must be refreshed before an offset is computed and after the content moves.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<ScrollView*>& views() {
    static std::vector<ScrollView*> v;
    return v;
}

void attachSettle() {
    static bool done = false;
    if (done) return;
    done = true;
    // Runs over a copy because settle calls listeners that may enable, disable or destroy views;
    // the lookup in the live list skips a view that has left it before its pointer is used.
    EngineHost::addPhaseHook(Phase::LateUpdate, "ui.scrollViews", [] {
        for (ScrollView* v : std::vector<ScrollView*>(views())) {
            if (std::find(views().begin(), views().end(), v) == views().end()) continue;
            try {
                v->settle();
            } catch (const std::exception& ex) {
                ENGINE_LOG_ERROR("scroll view '{}' failed to settle: {}", v->name(), ex.what());
            }
        }
    });
    EngineHost::addResetHook("ui.scrollViews", [] { views().clear(); });
}

bool differs(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() >= 9.99999944e-11f; }

}  // namespace

ScrollView::~ScrollView() { std::erase(views(), this); }

void ScrollView::onEnable() {
    attachSettle();
    if (std::find(views().begin(), views().end(), this) == views().end()) views().push_back(this);
}

void ScrollView::onDisable() {
    std::erase(views(), this);
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// Null when no viewport is set and the object has a plain Transform, so callers check the result.
RectTransform* ScrollView::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

float ScrollView::rubberDelta(float over, float viewSize) {
    if (viewSize == 0) return 0;
    float sign = over > 0 ? 1.0f : (over < 0 ? -1.0f : 0.0f);
    return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// Const because the boxes are mutable caches that the const getters refresh too. Without a view
// rect the old boxes stay; without content its box becomes empty.
void ScrollView::updateBounds() const {
    RectTransform* vr = viewRect();
    RectTransform* c = content_.get();
    if (!vr) return;
    Rect r = vr->rect();
    view_ = {r.min(), r.max()};
    if (!c) {
        contentBox_ = {};
        return;
    }
    auto corners = c->worldCorners();
    Vector2 mn(INFINITY, INFINITY), mx(-INFINITY, -INFINITY);
    for (const Vector3& w : corners) {
        Vector3 l = vr->inverseTransformPoint(w);
        mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
        mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = mx - mn;
    Vector2 center = (mn + mx) * 0.5f;
    Vector2 excess = view_.size() - size;
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Keeps the pivot point in place while the box grows: content 0..40 in a view of 100
            // becomes 0..100 with pivot 0 and -60..40 with pivot 1.
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view_.size()[a];
        }
    contentBox_ = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollView::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBox_.min, mx = contentBox_.max;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        mn[a] += delta[a];
        mx[a] += delta[a];
        float maxOffset = view_.max[a] - mx[a];
        float minOffset = view_.min[a] - mn[a];
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollView::setContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) position.x = cur.x;
    if (!vertical) position.y = cur.y;
    if (differs(position, cur)) {
        c->setAnchoredPosition(position);
        updateBounds();
    }
}

void ScrollView::onInitializePotentialDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    // A press stops a coasting view even if no drag follows.
    velocity_ = {};
}

void ScrollView::onBeginDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    RectTransform* vr = viewRect();
    if (!vr) return;
    updateBounds();
    pointerStart_ = {};
    RectUtil::screenPointToLocalPointInRectangle(*vr, e.position, e.pressEventCamera.get(), pointerStart_);
    // onDrag works from these fixed starting points instead of adding up steps, so after a clamp
    // or a rubber stretch the content is again under the pointer when it comes back.
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollView::onDrag(PointerEvent& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    RectTransform* vr = viewRect();
    Vector2 local;
    if (!vr || !RectUtil::screenPointToLocalPointInRectangle(*vr, e.position, e.pressEventCamera.get(), local)) return;
    updateBounds();
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = calculateOffset(position - content_->anchoredPosition());
    position += offset;
    // position is at the edge by now; subtracting the damped overshoot lets it out again. Pulled
    // 100 past the edge of a 100 view, offset is -100 and the content rests 35.5 beyond.
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= rubberDelta(offset[a], view_.size()[a]);
    setContentAnchoredPosition(position);
}

void ScrollView::onEndDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollView::onScroll(PointerEvent& e) {
    if (!isActiveAndEnabled() || !content_) return;
    updateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (dragging_) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
    setContentAnchoredPosition(position);
    updateBounds();
}

void ScrollView::settle() {
    RectTransform* c = content_.get();
    if (!c || !viewRect()) return;
    updateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = calculateOffset({});
    if (dt > 0) {
        if (!dragging_ && (differs(offset, {}) || differs(velocity_, {}))) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && offset[a] != 0) {
                    float speed = velocity_[a];
                    float smoothTime = elasticity;
                    if (scrolling_) smoothTime *= 3.0f;
                    float cur = c->anchoredPosition()[a];
                    position[a] = math::smoothDamp(cur, cur + offset[a], speed, smoothTime, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // The rate is what remains after one second, whatever the frame rate: at 0.135
                    // a speed of 200 falls to 27.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Checks the proposed position rather than the current one, so coasting content
                // stops at the edge within this frame.
                offset = calculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            setContentAnchoredPosition(position);
        }
        // Measures the content's real movement since the last pass. At dt 0.02 the new speed
        // weighs 0.2, so holding still before the release lets the velocity fade and no fling
        // follows.
        if (dragging_ && inertia) {
            Vector2 moved = (c->anchoredPosition() - prevPosition_) * (1.0f / dt);
            velocity_ = Vector2::lerp(velocity_, moved, math::clamp01(dt * 10));
        }
    }
    auto boxMoved = [](const Box& a, const Box& b) { return differs(a.min, b.min) || differs(a.max, b.max); };
    if (!hasPrev_ || boxMoved(view_, prevView_) || boxMoved(contentBox_, prevContent_) ||
        differs(c->anchoredPosition(), prevPosition_)) {
        updateScrollbars(offset);
        onValueChanged.invoke(normalizedPosition());
        // Listeners may have moved the content, so the boxes are refreshed before they are stored;
        // otherwise the next pass would report that move as a new one.
        updateBounds();
        prevView_ = view_;
        prevContent_ = contentBox_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
    }
    scrolling_ = false;
}

float ScrollView::horizontalNormalizedPosition() const {
    updateBounds();
    float cs = contentBox_.size().x, vs = view_.size().x;
    if (cs <= vs || math::approximately(cs, vs)) return view_.min.x > contentBox_.min.x ? 1.0f : 0.0f;
    return (view_.min.x - contentBox_.min.x) / (cs - vs);
}

float ScrollView::verticalNormalizedPosition() const {
    updateBounds();
    float cs = contentBox_.size().y, vs = view_.size().y;
    if (cs <= vs || math::approximately(cs, vs)) return view_.min.y > contentBox_.min.y ? 1.0f : 0.0f;
    return (view_.min.y - contentBox_.min.y) / (cs - vs);
}

void ScrollView::setNormalizedPosition(Vector2 v) {
    setNormalizedPosition(v.x, 0);
    setNormalizedPosition(v.y, 1);
}

// Inverts the normalized getters: with content 300, a view of 100 starting at 0 and value 0.25,
// the content's minimum goes to -50. It writes the local position, so it also moves an axis whose
// scrolling is off, and the next settle reports the change.
void ScrollView::setNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    updateBounds();
    float hidden = contentBox_.size()[axis] - view_.size()[axis];
    float contentMin = view_.min[axis] - value * hidden;
    Vector3 local = c->localPosition();
    float target = local[axis] + contentMin - contentBox_.min[axis];
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        c->setLocalPosition(local);
        velocity_[axis] = 0;
        updateBounds();
    }
}

void ScrollView::updateScrollbars(Vector2 offset) {
    if (Scrollbar* h = hbar_.get()) {
        float cs = contentBox_.size().x;
        // An overstretched view shrinks the handle: view 100 over content 400 gives 0.25, and 50
        // past the edge gives 0.125.
        h->setSize(cs > 0 ? math::clamp01((view_.size().x - std::fabs(offset.x)) / cs) : 1.0f);
        // Set without notifying, or the bar's own listener would move the content in return.
        h->setValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = vbar_.get()) {
        float cs = contentBox_.size().y;
        v->setSize(cs > 0 ? math::clamp01((view_.size().y - std::fabs(offset.y)) / cs) : 1.0f);
        v->setValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollView::setHorizontalScrollbar(Scrollbar* s) {
    hbar_ = Ref<Scrollbar>(s);
    if (!s) return;
    Ref<ScrollView> self(this);
    Ref<Scrollbar> bar(s);
    s->onValueChanged.add([self, bar](float v) {
        // The listener stays on a bar that has been replaced, so it acts only while that bar is
        // still the view's current one.
        if (ScrollView* sv = self.get(); sv && sv->hbar_.get() == bar.get()) sv->setNormalizedPosition(v, 0);
    });
}

void ScrollView::setVerticalScrollbar(Scrollbar* s) {
    vbar_ = Ref<Scrollbar>(s);
    if (!s) return;
    Ref<ScrollView> self(this);
    Ref<Scrollbar> bar(s);
    s->onValueChanged.add([self, bar](float v) {
        if (ScrollView* sv = self.get(); sv && sv->vbar_.get() == bar.get()) sv->setNormalizedPosition(v, 1);
    });
}

}  // namespace engine
