#include "Game_Logic/Base/Bs_RollBar.h"

#include <algorithm>

#include "engine/render/Material.h"

void Bs_RollBar::onCreate() {
    if (auto* bar = imgBar.get()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(bar->transform());
        float width = rect ? rect->rect().width : 0.0f;
        barWidth = width * bar->transform()->localScale().x;
    }
    if (auto* glow = tsTopGlow.get()) glow->setLocalScale({0.8f, 1.0f, 1.0f});
}

void Bs_RollBar::onDestroy() {
    if (tween_) tween_->kill(false);
    tween_.reset();
}

void Bs_RollBar::setTextInfo(const std::string& info) {
    if (auto* text = txtBar.get()) text->setText(info);
}

void Bs_RollBar::setVal(float ratio) { show(std::max(fixedVal + (1.0f - fixedVal) * ratio, fixedVal)); }

void Bs_RollBar::setRealVal(float fillAmount) { show(fillAmount); }

void Bs_RollBar::show(float fill) {
    if (auto* bar = imgBar.get()) bar->setFillAmount(fill);
    if (auto* line = meshLine.get()) {
        if (auto material = line->material()) material->setTextureOffset(engine::propertyId("_mask"), {1.0f - fill, 0.0f});
    }
    float x = fill * barWidth - barWidth / 2.0f;
    if (auto* glow = tsTopGlow.get()) glow->setAnchoredPosition({x, 0.0f});
    if (auto* lizi = tsLizi.get()) lizi->setAnchoredPosition({x - 2.0f, 0.0f});
}

void Bs_RollBar::startAddVal(float ratio) {
    float target = fixedVal + (1.0f - fixedVal) * ratio;
    float from = imgBar ? imgBar->fillAmount() : 0.0f;
    auto done = onComplete;  // the one set now is the one told at the end
    if (tween_) tween_->kill(false);
    engine::Tweens::attachToHost();
    auto value = std::make_shared<float>(from);
    tween_ = engine::Tweens::to<float>([value] { return *value; }, [value](float v) { *value = v; }, target, duration);
    auto step = [this](float v) {
        show(std::max(v, fixedVal));
        if (onStepComplete) onStepComplete(v);
    };
    tween_->setTarget(this);
    tween_->onUpdate([step, value] { step(*value); });
    tween_->onComplete([this, step, target, done] {
        step(target);
        if (done) done();
    });
}
