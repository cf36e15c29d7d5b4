/*
 * Tells the shared odometer templates, at compile time, which classes to build with and where to
 * get spacing, speed, start height and digit images.
 */
#pragma once
// The Quolvanth jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

#include "Game_Logic/Utils/JackpotOdometer.h"

// Declarations are enough here, as only pointers are used; the headers defining these classes
// include this one, so including them back would form a circle.
class Quolvanth_NumIcon;
class Quolvanth_NumRoller;
class Quolvanth_NumJp;

struct Quolvanth_NumKinds : JpOdometerDefaults {
    using Icon = Quolvanth_NumIcon;
    using Roller = Quolvanth_NumRoller;
    using Jp = Quolvanth_NumJp;
    static float interval(const Jp* jp);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp* jp, int32_t digit);
    static constexpr bool kFadeOnInit = true;
    static float initYPos();
};
