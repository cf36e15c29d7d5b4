#pragma once
// The Quolvanth jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

class Quolvanth_NumIcon;
class Quolvanth_NumRoller;
class Quolvanth_NumJp;

struct Quolvanth_NumKinds {
    using Icon = Quolvanth_NumIcon;
    using Roller = Quolvanth_NumRoller;
    using Jp = Quolvanth_NumJp;
    static float interval(const Jp*);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp*, int32_t digit);
    static constexpr bool kSlowerUpward = true;
    static constexpr bool kMoveCapIsInterval = false;
    static constexpr bool kStepOnRoundedTop = false;
    static constexpr bool kFadeOnInit = true;
    static float initYPos();
};
