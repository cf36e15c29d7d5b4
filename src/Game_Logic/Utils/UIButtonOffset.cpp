/*
 * Tweens a target between its pressed and resting local positions. onStart records the resting
 * place, and until it has run the pointer handlers do nothing, since there would be no position to
 * return to.
 */
#include "Game_Logic/Utils/UIButtonOffset.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

void UIButtonOffset::onStart() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = engine::Ref<engine::Transform>(transform());
    mPos = tweenTarget->localPosition();
}

void UIButtonOffset::moveTo(engine::Vector3 to) {
    if (!mStarted || !tweenTarget) return;
    // Only one move runs at a time, so a quick release does not compete with the press.
    if (tweenPos) tweenPos->kill();
    tweenPos = engine::tween::localMove(tweenTarget.get(), to, duration);
}

void UIButtonOffset::onPointerDown(engine::PointerEvent&) { moveTo(pressed); }
void UIButtonOffset::onPointerUp(engine::PointerEvent&) { moveTo(mPos); }
void UIButtonOffset::onPointerExit(engine::PointerEvent&) { moveTo(mPos); }

void UIButtonOffset::onDisable() {
    // The tween is stopped before the position is reset, or it could move the target away again.
    if (tweenPos) tweenPos->kill();
    tweenPos.reset();
    if (mStarted && tweenTarget) tweenTarget->setLocalPosition(mPos);
}
