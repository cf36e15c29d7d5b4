/*
 * Runs the count as a task that works out the shown number from the elapsed time in each frame;
 * Play starts it, directly or through the delayed call that onEnable sets up.
 */
#include "Game_Logic/SlotBase/UINumberChange.h"

#include <algorithm>
#include <string>

#include "engine/core/Numeric.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

void UINumberChange::onEnable() {
    if (bAutoPlay) invoke("Play", fDelayTime);
}

void UINumberChange::Play() {
    // Drops a delayed start that is still pending.
    cancelInvoke("Play");
    startTask(count());
}

int32_t UINumberChange::valueAt(float t) const {
    const double v = std::clamp(curve.evaluate(t), 0.0f, 1.0f);
    // Doubles hold spans beyond int32_t, such as -2000000000 to 2000000000.
    const double span = static_cast<double>(iEndNum) - static_cast<double>(iStartNum);
    return engine::truncToInt32(static_cast<double>(iStartNum) + span * v);
}

void UINumberChange::show(int32_t v) {
    if (text) text->setText(std::to_string(v));
}

engine::Task UINumberChange::count() {
    float t = 0;
    for (;;) {
        if (t >= fDuration) {
            show(iEndNum);
            co_return;
        }
        t += engine::Time::unscaledDeltaTime();
        show(valueAt(fDuration > 0 ? t / fDuration : 1.0f));
        co_await engine::nextFrame();
    }
}
