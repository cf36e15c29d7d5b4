/*
 * Turns pointer events into script callbacks, a scale tween and forwarded scroll drags. A press
 * arms two flags: m_bPressed runs the long-press countdown in onUpdate, and m_bClicked lets the
 * release count as a click. A long press, a drag release or the pointer leaving clears the click
 * flag, so one press never reports both a long press and a click. The resting scale is captured
 * once at start, and later scale changes go between it and the pressed scale.
 */
#include "Game_Logic/Utils/RichButton.h"

#include <utility>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

// Passes a drag event to a component that handles that kind.
template <class Handler, class Fn>
void forward(engine::Component* c, Fn fn) {
    // A null component, or one without this handler, fails the cast and the event is dropped
    // quietly.
    if (auto* h = dynamic_cast<Handler*>(c)) fn(*h);
}

}  // namespace

void RichButton::onCreate() {
    m_RT = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(sceneObject()->transform()));
    _longPressTime = 2;
}

void RichButton::onStart() {
    if (!mStarted) startStep();
}

// Must run before any tween, since the scale read here is what the button returns to. Until then
// scaleTo does nothing.
void RichButton::startStep() {
    mStarted = true;
    if (!tweenTarget) tweenTarget = engine::Ref<engine::Transform>(sceneObject()->transform());
    mScale = tweenTarget->localScale();
    button = engine::Ref<engine::Button>(sceneObject()->get<engine::Button>());
}

void RichButton::call(const Action& cb, const char* what) {
    Utilities::callLogged(std::string("RichButton.") + what, cb, this);
}

void RichButton::callDrag(const DragAction& cb, const char* what, engine::Vector2 v) {
    Utilities::callLogged(std::string("RichButton.") + what, cb, this, v);
}

void RichButton::onPointerDown(engine::PointerEvent& e) {
    engine::Button::onPointerDown(e);
    const float now = engine::Time::time();
    // An ignored press returns before the flags and the guard time change, so quick tapping does
    // not extend the guard: after a press accepted at 10.0, one at 10.3 is accepted whatever came
    // between.
    if (EventRepeatAvoid && now < m_fButtonClickTime) return;
    m_bPressed = m_bClicked = true;
    countDownTime = _longPressTime;
    m_fButtonClickTime = now + kRepeatGuard;
    if (isInteractable()) call(onPointDown, "onPointDown");
    scaleTo(true);
}

void RichButton::onUpdate() {
    if (!m_bPressed) return;
    countDownTime -= engine::Time::deltaTime();
    if (countDownTime > 0) return;
    // Both flags are cleared before the callback, so the long press is reported once and the
    // coming release is no click.
    m_bPressed = m_bClicked = false;
    call(onPress, "onPress");
}

void RichButton::onPointerUp(engine::PointerEvent& e) {
    engine::Button::onPointerUp(e);
    m_bPressed = false;
    if (e.dragging) {
        m_bClicked = false;
        return;  // the pressed scale stays until the pointer leaves
    }
    // A click is taken by its release, so a guarded press cannot click again.
    if (std::exchange(m_bClicked, false) && isInteractable()) call(onPoint, "onPoint");
    if (isInteractable()) call(onPointUp, "onPointUp");
    scaleTo(false);
}

void RichButton::onPointerExit(engine::PointerEvent& e) {
    engine::Button::onPointerExit(e);
    // Leaving cancels the countdown and the click, so a release outside the button does not report
    // onPoint.
    m_bPressed = m_bClicked = false;
    scaleTo(false);
}

void RichButton::onDisable() {
    engine::Button::onDisable();
    // Before the start step mScale still holds its default, which must not be written to the
    // target.
    if (!mStarted) return;
    if (m_tween) m_tween->kill();
    m_tween.reset();
    // Sets the scale at once, so a button disabled in mid-tween does not come back partly grown.
    if (tweenTarget) tweenTarget->setLocalScale(mScale);
}

void RichButton::scaleTo(bool press) {
    if (!mStarted || !tweenTarget) return;
    // Only growing depends on the button being interactable; shrinking back is still allowed if it
    // was switched off while held.
    if (press && button && !button->isInteractable()) return;
    // The old tween is killed first so that two do not drive the same scale.
    if (m_tween) m_tween->kill();
    m_tween = engine::tween::scale(tweenTarget.get(), press ? pressed : mScale, duration);
}

engine::Vector2 RichButton::localPoint(const engine::PointerEvent& e) {
    // The button's own rectangle stands in when no canvas rectangle is set, and is kept for later
    // calls.
    if (!canvasRect) canvasRect = m_RT;
    engine::Vector2 local;
    if (canvasRect)
        engine::RectUtil::screenPointToLocalPointInRectangle(*canvasRect, e.position, e.pressEventCamera.get(), local);
    return local;
}

void RichButton::onBeginDrag(engine::PointerEvent& e) {
    vectorStart = vectorEnd = vectorCurrent0 = vectorCurrent = e.position;
    if (onDragStart) callDrag(onDragStart, "onDragStart", localPoint(e));
    if (mScrollRect) mScrollRect->onBeginDrag(e);
    forward<engine::IBeginDragHandler>(mLoopScroll.get(), [&](auto& h) { h.onBeginDrag(e); });
}

void RichButton::onDrag(engine::PointerEvent& e) {
    vectorCurrent0 = vectorEnd = e.position;
    if (onDragCb)
        Utilities::callLogged("RichButton.onDrag", onDragCb, this, e.delta, e.position - vectorStart, localPoint(e));
    // Holds back only the movement; the scroll views still get the begin and end of the drag.
    if (disableScroll) return;
    if (mScrollRect) mScrollRect->onDrag(e);
    forward<engine::IDragHandler>(mLoopScroll.get(), [&](auto& h) { h.onDrag(e); });
}

void RichButton::onEndDrag(engine::PointerEvent& e) {
    if (m_RT)
        engine::RectUtil::screenPointToLocalPointInRectangle(*m_RT, e.position, e.enterEventCamera.get(), vectorEnd);
    // Each axis reports by its sign and a zero axis reports nothing: (30, -10) calls onDragRight,
    // onDragDown and then onDragEnd, all with the same vector.
    const engine::Vector2 d = e.position - vectorStart;
    if (d.x > 0) callDrag(onDragRight, "onDragRight", d);
    if (d.x < 0) callDrag(onDragLeft, "onDragLeft", d);
    if (d.y > 0) callDrag(onDragUp, "onDragUp", d);
    if (d.y < 0) callDrag(onDragDown, "onDragDown", d);
    callDrag(onDragEnd, "onDragEnd", d);
    if (mScrollRect) mScrollRect->onEndDrag(e);
    forward<engine::IEndDragHandler>(mLoopScroll.get(), [&](auto& h) { h.onEndDrag(e); });
}
