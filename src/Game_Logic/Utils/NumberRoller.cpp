#include "Game_Logic/Utils/NumberRoller.h"

#include <string>

#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Label.h"

void NumberRoller::onCreate() { text = Utilities::TransformUtils::getComponent<engine::Label>(this, ""); }

void NumberRoller::onUpdate() {
    if (!_bReset) return;
    _bReset = false;
    restart();
}

void NumberRoller::restart() {
    if (text) text->setText(std::to_string(startValue));
    engine::Ref<NumberRoller> self(this);
    timerId_ = Utilities::TimerHelper::addCallback2(
        [self](const engine::Value&) {
            if (self) self->count();
        },
        delay);
}

void NumberRoller::count() {
    timerId_ = -1;
    _bCompleted = false;
    if (_tweener) Utilities::DoTweenHelper::Kill(_tweener, false);
    engine::Tweens::attachToHost();
    engine::Ref<NumberRoller> self(this);
    _tweener = Utilities::DoTweenHelper::Toi(startValue, endValue, duration, [self](int32_t v) {
        if (!self) return;
        self->show(v);
        // The tween's last report comes from its completion.
        if (self->_tweener && self->_tweener->isComplete()) self->_bCompleted = true;
    });
}

void NumberRoller::show(int32_t value) {
    if (text) text->setText(engine::formatNumber(value, "###,###"));
}

void NumberRoller::onDestroy() {
    if (timerId_ >= 0) Utilities::TimerHelper::dropCallback(timerId_);
    if (_tweener) Utilities::DoTweenHelper::Kill(_tweener, false);
    _tweener = nullptr;
}
