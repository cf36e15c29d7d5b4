#pragma once
// The Olvo jackpot counter's types and constants for the shared odometer: every
// place moves at the tier's full speed, up to one step per fixed step.
#include <cstdint>
#include <memory>

#include "Game_Logic/Utils/JackpotOdometer.h"

class Olvo_NumIcon;
class Olvo_NumRoller;
class Olvo_NumJp;

struct Olvo_NumKinds : JpOdometerDefaults {
    using Icon = Olvo_NumIcon;
    using Roller = Olvo_NumRoller;
    using Jp = Olvo_NumJp;
    static float interval(const Jp* jp);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp* jp, int32_t digit);
    static constexpr bool kSlowerUpward = false;
    static constexpr bool kMoveCapIsInterval = true;
    static constexpr bool kStepOnRoundedTop = true;
};
