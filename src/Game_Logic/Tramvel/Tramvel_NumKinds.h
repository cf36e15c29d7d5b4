#pragma once
// The Tramvel jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

#include "Game_Logic/Utils/JackpotOdometer.h"

class Tramvel_NumIcon;
class Tramvel_NumRoller;
class Tramvel_NumJp;

struct Tramvel_NumKinds : JpOdometerDefaults {
    using Icon = Tramvel_NumIcon;
    using Roller = Tramvel_NumRoller;
    using Jp = Tramvel_NumJp;
    static float interval(const Jp* jp);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp* jp, int32_t digit);
};
