/*
 * Starts a scale shake at once and gives a timer the callback that starts the later ones.
 */
#include "Game_Logic/Utils/ShakeScale.h"

#include "PexaBase5/TimerHelper.h"
#include "engine/tween/Shortcuts.h"

void ShakeScale::onStart() {
    shake();
    engine::Ref<ShakeScale> self(this);
    // The timer outlives a destroyed object; its calls then do nothing.
    m_timerId = Utilities::TimerHelper::addCallback(
        [self](engine::Value) {
            if (ShakeScale* me = self.get()) me->shake();
        },
        kInterval, engine::Value(), -1, false);
}

// A shake of 6 seconds every 8 leaves about 2 seconds of rest, if tween and timer share a clock.
void ShakeScale::shake() {
    engine::tween::shakeScale(transform(), kDuration, engine::Vector3(kStrength, kStrength, kStrength), kVibrato,
                              kRandomness);
}
