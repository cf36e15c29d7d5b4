#pragma once
// The Grelb jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

class Grelb_NumIcon;
class Grelb_NumRoller;
class Grelb_NumJp;

struct Grelb_NumKinds {
    using Icon = Grelb_NumIcon;
    using Roller = Grelb_NumRoller;
    using Jp = Grelb_NumJp;
    static float interval(const Jp*);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp*, int32_t digit);
    static constexpr bool kSlowerUpward = true;
    static constexpr bool kMoveCapIsInterval = false;
    static constexpr bool kStepOnRoundedTop = false;
    static constexpr bool kFadeOnInit = true;
    static float initYPos();
};
