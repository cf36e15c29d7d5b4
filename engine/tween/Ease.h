#pragma once
// Ease functions of the tween engine. The numbers are the ones scripts pass:
//   0 unset (the global default applies), 1 linear, then in/out/in-out triples:
//   2-4 sine, 5-7 quad, 8-10 cubic, 11-13 quart, 14-16 quint, 17-19 expo,
//   20-22 circ, 23-25 elastic, 26-28 back (overshoot 1.70158), 29-31 bounce.
// Every ease maps 0 to 0 and 1 to 1; elastic and back overshoot in between.
#include <functional>
#include <optional>

namespace engine {

enum class Ease {
    Unset = 0,
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = 32;

// A custom ease: eased fraction for a fraction of the loop (an animation curve, a lambda).
using EaseFunction = std::function<float(float)>;

// `t` is clamped to 0..1. Unset evaluates as OutQuad (the default ease).
float evaluateEase(Ease ease, float t);
// Ease number (0..31) to the enum; none outside the range.
std::optional<Ease> easeFromNumber(int number);
const char* easeName(Ease ease);

}  // namespace engine
