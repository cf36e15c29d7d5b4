#pragma once
// The Tramvel jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

class Tramvel_NumIcon;
class Tramvel_NumRoller;
class Tramvel_NumJp;

struct Tramvel_NumKinds {
    using Icon = Tramvel_NumIcon;
    using Roller = Tramvel_NumRoller;
    using Jp = Tramvel_NumJp;
    static float interval(const Jp*);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp*, int32_t digit);
    static constexpr bool kSlowerUpward = true;
    static constexpr bool kMoveCapIsInterval = false;
    static constexpr bool kStepOnRoundedTop = false;
    static constexpr bool kFadeOnInit = false;
    static float initYPos() { return 0; }
};
