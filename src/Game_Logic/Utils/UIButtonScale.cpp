/*
 * Tweens a target's scale on press and back on release or exit, starting from the scale that
 * onStart recorded. Running tweens are collected in m_running so that onDisable can stop them all
 * before it restores that scale.
 */
#include "Game_Logic/Utils/UIButtonScale.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

void UIButtonScale::onStart() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = engine::Ref<engine::Transform>(transform());
    mScale = tweenTarget->localScale();
    button = engine::Ref<engine::Button>(sceneObject()->get<engine::Button>());
}

// A new tween leaves one still running alone.
void UIButtonScale::scaleTo(engine::Vector3 to) {
    if (!mStarted || !tweenTarget) return;
    // Finished tweens are dropped at each new one, which keeps the list from growing with every
    // press.
    std::erase_if(m_running, [](const auto& t) { return !t || !t->isActive(); });
    m_running.push_back(engine::tween::scale(tweenTarget.get(), to, duration));
}

void UIButtonScale::onPointerDown(engine::PointerEvent&) {
    if (button && !button->isInteractable()) return;
    scaleTo(pressed);
}
// Release and exit skip the interactable test, so a button that is locked while held still shrinks
// back.
void UIButtonScale::onPointerUp(engine::PointerEvent&) { scaleTo(mScale); }
void UIButtonScale::onPointerExit(engine::PointerEvent&) { scaleTo(mScale); }

void UIButtonScale::onDisable() {
    // A tween still running would undo the reset.
    for (auto& t : m_running)
        if (t) t->kill();
    m_running.clear();
    if (mStarted && tweenTarget) tweenTarget->setLocalScale(mScale);
}
