/*
 * Turns a fraction of a loop into an eased fraction and converts between ease numbers, enum values
 * and names. evaluateEase clamps its input and picks a formula; the bounce and elastic families go
 * through two shared helpers, with the in and in-out forms derived by mirroring or rescaling. The
 * functions keep no mutable state, but the enum order, kEaseCount and the name table have to
 * agree.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, since 7.5625 is 2.75 squared. Each later one is centred on
// its own stretch and raised so that neighbours meet at 1: the second has half-width 0.5 / 2.75,
// which adds 0.25 to its floor of 0.75. For t = 0.5 the shifted value is about -0.04545, giving
// 0.015625 + 0.75 = 0.765625.
float outBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The quarter-period shift puts the sine at -1 at the full-strength end, so the in form reaches 1
// at t = 1 and the out form starts at 0. At the other end the power is still 2^-10, about 0.001,
// so the two early returns are needed for exact end values.
float elastic(float t, float period, bool in) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = period / 4;
    if (in) {
        const float u = t - 1;
        return -std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / period);
    }
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    // Inputs beyond the range become exactly 0 or 1, which the equality tests in the expo cases
    // rely on, and the square roots of the circ cases stay in their domain.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::Unset:
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The in-out power eases squeeze the in curve into the first half and its mirror into the
        // second, meeting at 0.5. Here t = 0.25 gives 0.125 and t = 0.75 gives 0.875. The leading
        // factor is 2^(n-1) for power n, hence 2, 4, 8 and 16.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        // Without the test the curve would start at 2^-10 instead of 0; OutExpo has the same gap
        // at its end.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic: return elastic(t, 0.3f, true);
        case Ease::OutElastic: return elastic(t, 0.3f, false);
        case Ease::InOutElastic:
            if (t <= 0 || t >= 1) return t;
            // Each half runs the helper over a full 0..1 and halves the result. At t = 0.5 the
            // second branch gives 0.5 + 0, which joins the end of the first.
            return t < 0.5f ? elastic(2 * t, 0.45f, true) / 2 : 0.5f + elastic(2 * t - 1, 0.45f, false) / 2;
        // Negative until t passes kBack / (kBack + 1), about 0.63; t = 0.5 gives roughly -0.088.
        // OutBack is the same curve mirrored.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            // The in-out form halves each swing, and the larger constant, about 2.595, offsets
            // that.
            const float s = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
        }
        // In is out reflected in both axes. InOutBounce uses the same reflection at half size: t =
        // 0.25 gives (1 - 0.765625) / 2, about 0.117.
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached when the value was cast from a number with no case; the clamped input is returned,
    // as for Linear.
    return t;
}

std::optional<Ease> easeFromNumber(int number) {
    if (number < 0 || number >= kEaseCount) return std::nullopt;
    return static_cast<Ease>(number);
}

const char* easeName(Ease ease) {
    // Indexed by enum value, so a new ease needs its name at the matching position and a larger
    // kEaseCount. A missing name would leave a null pointer, which the name lookup would then turn
    // into a std::string.
    static const char* const names[kEaseCount] = {
        "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",       "OutQuad",
        "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",     "InOutQuart",
        "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",
        "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",    "OutBack",
        "InOutBack", "InBounce",   "OutBounce",    "InOutBounce"};
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? names[i] : "?";
}

}  // namespace engine
