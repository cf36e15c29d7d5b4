#pragma once
// How a barrel fishing game's fish starts speaking when it is set up: a
// god-lamp fish after its entrance (1.5 s), any other at once. A fish that is
// gone, destroyed or already in its next life by then says nothing. `Fish`
// offers iGodLamp, lifeId(), m_fishStatus, FishSpeakType and HandleSpeak.
#include <cstdint>
#include <memory>

#include "Game_Logic/Utils/FishMainStatus.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/Value.h"

namespace fish_speak {

template <class Fish>
void StartSpeaking(Fish& f, std::weak_ptr<int> alive) {
    using Speak = typename Fish::FishSpeakType;
    if (!f.iGodLamp) {
        f.HandleSpeak(Speak::NORMAL);
        return;
    }
    const uint32_t life = f.lifeId();
    Utilities::TimerHelper::addCallback2(
        [&f, alive, life](engine::Value) {
            if (alive.expired() || life != f.lifeId() || f.m_fishStatus == FishMainStatus::FISH_DESTROY_STATUS) return;
            f.HandleSpeak(Speak::NORMAL);
        },
        1.5f);
}

}  // namespace fish_speak
