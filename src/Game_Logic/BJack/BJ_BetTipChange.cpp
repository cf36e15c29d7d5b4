/*
 * Cycles the label with delayed calls and fades: StartChange() shows tip 0 and schedules change(),
 * which fades out, swaps the text on completion, fades in and schedules itself again. StopChange()
 * and onDestroy() break the loop by killing both the pending call and the fade.
 */
#include "Game_Logic/BJack/BJ_BetTipChange.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Label.h"

void BJ_BetTipChange::onCreate() { changeTip = sceneObject()->get<engine::Label>(); }

void BJ_BetTipChange::onDestroy() {
    cancelPending();
    if (fadeTween) fadeTween->kill(false);
}

void BJ_BetTipChange::cancelPending() {
    if (m_pPending) m_pPending->kill(false);
    m_pPending.reset();
}

void BJ_BetTipChange::schedule(float seconds) {
    // Keeps one call pending at most, even if StartChange() is called twice.
    cancelPending();
    engine::Ref<BJ_BetTipChange> self(this);
    m_pPending = engine::Tweens::delayedCall(
        seconds,
        [self] {
            if (auto* tip = self.get()) tip->change();
        },
        false);
}

void BJ_BetTipChange::StartChange() {
    engine::Label* label = changeTip.get();
    if (!label || changeArray.empty()) return;
    label->setText(changeArray[0]);
    if (changeArray.size() > 1) schedule(3);
}

void BJ_BetTipChange::change() {
    engine::Label* label = changeTip.get();
    if (!label || changeArray.empty()) return;
    index = static_cast<int32_t>((static_cast<size_t>(index) + 1) % changeArray.size());
    engine::Ref<BJ_BetTipChange> self(this);
    fadeTween = engine::tween::fade(label, 0, 1);
    fadeTween->onComplete([self] {
        BJ_BetTipChange* tip = self.get();
        engine::Label* text = tip ? tip->changeTip.get() : nullptr;
        if (!text || tip->changeArray.empty()) return;
        // The modulo covers a shorter list set during the fade-out: index 4 with 3 tips shows tip
        // 1.
        text->setText(tip->changeArray[static_cast<size_t>(tip->index) % tip->changeArray.size()]);
        tip->fadeTween = engine::tween::fade(text, 1, 1);
        tip->schedule(4);
    });
}

void BJ_BetTipChange::StopChange() {
    engine::Label* label = changeTip.get();
    if (!label || changeArray.empty()) return;
    if (fadeTween) fadeTween->kill(false);
    fadeTween.reset();
    cancelPending();
    label->setText(changeArray[0]);
    // A fade killed halfway leaves the text partly transparent, so full opacity is restored.
    label->setColor(engine::Color{1, 1, 1, 1});
}
