#pragma once
// The Brak jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

#include "Game_Logic/Utils/JackpotOdometer.h"

class Brak_NumIcon;
class Brak_NumRoller;
class Brak_NumJp;

struct Brak_NumKinds : JpOdometerDefaults {
    using Icon = Brak_NumIcon;
    using Roller = Brak_NumRoller;
    using Jp = Brak_NumJp;
    static float interval(const Jp* jp);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp* jp, int32_t digit);
};
