/*
 * Skips clipping passes while nothing changes: scrolling and enable, disable, rect, parent and
 * canvas changes refill NeedUtCount, and ThrottleClipStep spends it one pass at a time, then falls
 * back to the timer. onStart hooks the scroll views set by then, and onDestroy unhooks them
 * through the same listener_.
 */
#include "Game_Logic/Utils/UIExt/UIFastMask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace UIExt {

bool ThrottleClipStep(int& needCount, float& passedTime, float interval, float frameTime) {
    if (passedTime > interval) {
        needCount = 0;
        passedTime = 0;
        return true;
    }
    // With UtCD at 0.04 and frames of 0.016 s, three skipped passes reach 0.048, so the fourth
    // clips and restarts the wait.
    if (needCount < 1) {
        passedTime += frameTime;
        return false;
    }
    --needCount;
    passedTime = 0;
    return true;
}

void UIFastMask::PerformClipping() {
    if (ThrottleClipStep(NeedUtCount, fPassedTime, UtCD, engine::Time::deltaTime())) clipNow();
}

void UIFastMask::onStart() {
    // One listener identity so the same handler can be removed again.
    listener_ = engine::Callback<void(engine::Vector2)>([this](engine::Vector2 p) { onScrollrect(p); });
    if (auto* s = scrollrect()) s->onValueChanged.add(listener_);
    if (auto* l = loopscrollrect()) l->m_OnValueChanged.add(listener_);
}

void UIFastMask::onDestroy() {
    // Still empty if onStart did not run, so there is nothing to remove.
    if (!listener_) return;
    if (auto* s = scrollrect()) s->onValueChanged.remove(listener_);
    if (auto* l = loopscrollrect()) l->m_OnValueChanged.remove(listener_);
}

void UIFastMask::onEnable() {
    RectClipper::onEnable();
    SetNeedUt();
}
void UIFastMask::onDisable() {
    RectClipper::onDisable();
    SetNeedUt();
}
void UIFastMask::onRectChanged() {
    RectClipper::onRectChanged();
    SetNeedUt();
}
void UIFastMask::onParentChanged() {
    RectClipper::onParentChanged();
    SetNeedUt();
}
void UIFastMask::onCanvasChanged() {
    RectClipper::onCanvasChanged();
    SetNeedUt();
}

}  // namespace UIExt
