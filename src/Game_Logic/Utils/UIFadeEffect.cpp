/*
 * Fades and scales a UI object in and out by tweening one shared counter, _currDuration, from 0 to
 * the duration and deriving alpha and root scale from its fraction on each update. init must run
 * before a fade so that the switches and the scale root are set. Fading in activates the object,
 * and finishing a fade out deactivates it.
 */
#include "Game_Logic/Utils/UIFadeEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

void UIFadeEffect::onCreate() {
    canvasGroup = sceneObject()->get<engine::UiGroup>();
    if (!canvasGroup) canvasGroup = sceneObject()->add<engine::UiGroup>();
}

void UIFadeEffect::init(bool fadeInEnable, bool scaleInEnable, bool fadeOutEnable, bool scaleOutEnable,
                        const std::string& pathScaleRoot) {
    enableFadeIn = fadeInEnable;
    enableScaleIn = scaleInEnable;
    enableFadeOut = fadeOutEnable;
    enableScaleOut = scaleOutEnable;
    // Without scaling no root is looked up, and setRootScale does nothing while goRoot is null.
    if (!enableScaleIn && !enableScaleOut) return;
    goRoot = GetChild(pathScaleRoot);
    if (goRoot) rectRoot = dynamic_cast<engine::RectTransform*>(goRoot->transform());
}

void UIFadeEffect::stopFade() {
    if (m_pTweener) m_pTweener->kill(false);
    m_pTweener.reset();
}

void UIFadeEffect::setRootScale(engine::Vector3 scale) {
    if (goRoot) goRoot->transform()->setLocalScale(scale);
}

void UIFadeEffect::fadeIn() {
    stopFade();
    // Start values go in before activation, so the object does not appear with its old look.
    if (enableFadeIn && canvasGroup) canvasGroup->alpha = startAlphaIn;
    if (enableScaleIn) setRootScale(normalScale * startScaleIn);
    sceneObject()->setActive(true);
    _currDuration = 0;
    auto tween = engine::Tweens::to<float>([this] { return _currDuration; }, [this](float v) { _currDuration = v; },
                                           durationIn, durationIn);
    // OutBack runs past its end value before settling, so the scale briefly exceeds normalScale.
    tween->setEase(engine::Ease::OutBack).setTarget(this);
    tween->onUpdate([this] {
        const float x = durationIn > 0 ? _currDuration / durationIn : 1;
        if (enableFadeIn && canvasGroup) canvasGroup->alpha = x * normalAlpha;
        if (enableScaleIn) setRootScale(normalScale * x);
    });
    tween->onComplete([this] {
        // Cleared before the callback, so a fade started inside onFadeIn keeps its own handle.
        m_pTweener.reset();
        if (onFadeIn) onFadeIn();
    });
    m_pTweener = tween;
}

void UIFadeEffect::fadeOut() {
    stopFade();
    _currDuration = 0;
    auto tween = engine::Tweens::to<float>([this] { return _currDuration; }, [this](float v) { _currDuration = v; },
                                           durationOut, durationOut);
    tween->setEase(engine::Ease::Linear).setTarget(this);
    tween->onUpdate([this] {
        const float a = durationOut > 0 ? _currDuration / durationOut : 1;
        if (enableFadeOut && canvasGroup) canvasGroup->alpha = (1 - a) * normalAlpha;
        // With endScaleOut 0.5, halfway (a = 0.5) gives 0.75 of normalScale.
        if (enableScaleOut) setRootScale(normalScale - (normalScale - normalScale * endScaleOut) * a);
    });
    tween->onComplete([this] {
        m_pTweener.reset();
        sceneObject()->setActive(false);
        if (onFadeOut) onFadeOut();
    });
    m_pTweener = tween;
}
