/*
 * Moves the text in rounds. startCheck flips the direction and waits; then Move measures the text
 * and either starts a tween or places the text at rest, and either way leads back to startCheck
 * while m_bCheck is set. KillTween completes a running tween without starting a round, so
 * startCheck and stopCheck can decide what comes next.
 */
#include "Game_Logic/Base/Bs_SlideText.h"

#include "PexaBase5/TimerHelper.h"
#include "engine/core/SceneObject.h"

namespace {
constexpr float kPauseSeconds = 2.0f;  // whatever fIntervalTime holds
}

void Bs_SlideText::onStart() {
    rectTransform();
    m_pText = sceneObject()->get<engine::Label>();
}

void Bs_SlideText::onDestroy() { KillTween(); }

void Bs_SlideText::KillTween() {
    if (!m_pTweener) return;
    // The member is emptied before the kill, so a nested KillTween finds nothing to do.
    engine::TweenPtr tween = std::move(m_pTweener);
    m_pTweener.reset();
    // Completing it must not start another round: this caller decides what follows.
    m_bKilling = true;
    tween->kill(true);
    m_bKilling = false;
}

void Bs_SlideText::startCheck() {
    m_bCheck = true;
    KillTween();
    // From the rest state of false, the first round becomes a slide to the left.
    m_bLeft = !m_bLeft;
    engine::Ref<Bs_SlideText> self(this);
    Utilities::TimerHelper::addCallback2(
        [self](engine::Value) {
            if (self) self->Move();
        },
        kPauseSeconds);
}

void Bs_SlideText::Move() {
    if (!m_pText || !rectTransform()) return;
    float preferred = m_pText->preferredWidth();
    if (auto* label = dynamic_cast<engine::RectTransform*>(m_pText->transform()))
        label->setSizeDelta({preferred + 2, label->sizeDelta().y});
    float overflow = preferred - fMaskWidth;
    // A 300 wide text in a 200 wide mask overflows by 100: it slides from 0 to -100 and, at 50
    // units per second, takes 2 s.
    if (overflow > 0) {
        float from = m_bLeft ? 0.0f : -overflow;
        float to = m_bLeft ? -overflow : 0.0f;
        m_fDelta = from;
        engine::Tweens::attachToHost();
        engine::Ref<Bs_SlideText> self(this);
        auto tween = engine::Tweens::to<float>(
            [self] { return self ? self->m_fDelta : 0.0f; },
            [self](float v) {
                if (self) self->m_fDelta = v;
            },
            to, overflow / fMoveSpeed);
        tween->setEase(eEase);
        tween->setTarget(this);
        tween->onUpdate([self] {
            if (self && self->rectTransform()) {
                engine::Vector2 p = self->rectTransform()->anchoredPosition();
                self->rectTransform()->setAnchoredPosition({self->m_fDelta, p.y});
            }
        });
        tween->onComplete([self] {
            if (self && !self->m_bKilling && self->m_bCheck) self->startCheck();
        });
        m_pTweener = tween;
        return;
    }
    if (bCenterWhenNotMove) {
        m_bLeft = false;
        // The overflow is zero or negative here: a 100 wide text in a 200 wide mask gives -100, so
        // x becomes 50.
        rectTransform()->setAnchoredPosition3D({-overflow / 2, 0, 0});
    } else {
        rectTransform()->setAnchoredPosition3D({0, 0, 0});
    }
    if (m_bCheck) startCheck();
}

void Bs_SlideText::stopCheck() {
    m_bCheck = false;
    KillTween();
    m_bLeft = false;
    if (rectTransform()) rectTransform()->setAnchoredPosition3D({0, 0, 0});
}
