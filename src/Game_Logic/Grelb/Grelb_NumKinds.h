#pragma once
// The Grelb jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

#include "Game_Logic/Utils/JackpotOdometer.h"

class Grelb_NumIcon;
class Grelb_NumRoller;
class Grelb_NumJp;

struct Grelb_NumKinds : JpOdometerDefaults {
    using Icon = Grelb_NumIcon;
    using Roller = Grelb_NumRoller;
    using Jp = Grelb_NumJp;
    static float interval(const Jp* jp);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp* jp, int32_t digit);
    static constexpr bool kFadeOnInit = true;
    static float initYPos();
};
