#pragma once
// The Brak jackpot counter's types and constants for the shared odometer.
#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

class Brak_NumIcon;
class Brak_NumRoller;
class Brak_NumJp;

struct Brak_NumKinds {
    using Icon = Brak_NumIcon;
    using Roller = Brak_NumRoller;
    using Jp = Brak_NumJp;
    static float interval(const Jp*);
    static float speed(const Jp* jp);
    static std::shared_ptr<engine::Sprite> sprite(const Jp*, int32_t digit);
    static constexpr bool kSlowerUpward = true;
    static constexpr bool kMoveCapIsInterval = false;
    static constexpr bool kStepOnRoundedTop = false;
    static constexpr bool kFadeOnInit = false;
    static float initYPos() { return 0; }
};
