/*
 * Converts colours between linear and gamma space, RGB and HSV, and float and 8-bit channels, and
 * blends them. The functions work only on their arguments, so they share no state and can be
 * called in any order. Alpha is kept out of the transfer curves, and the HSV pair drops it: a
 * colour rebuilt from HSV has alpha 1.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Negative channels take the straight segment, so pow never gets a negative base.
float toLinear(float c) {
    if (c <= 0.04045f) return c / 12.92f;
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float toGamma(float c) {
    if (c <= 0.0031308f) return c * 12.92f;
    return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

Color Color::linear() const { return {toLinear(r), toLinear(g), toLinear(b), a}; }
Color Color::gamma() const { return {toGamma(r), toGamma(g), toGamma(b), a}; }

float Color::maxColorComponent() const { return std::fmax(r, std::fmax(g, b)); }

Color Color::lerp(Color a, Color b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }

Color Color::lerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::hsvToRgb(float h, float s, float v, bool hdr) {
    if (!hdr) v = math::clamp01(v);
    s = math::clamp01(s);
    if (s == 0.0f) return {v, v, v, 1};
    float hh = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round to a fraction of exactly 1, making hh 6; the remainder folds
    // that back to sector 0. For h = 1.25, hh is 1.5, so sector is 1 and f is 0.5.
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

void Color::rgbToHsv(Color c, float& h, float& s, float& v) {
    float mx = c.maxColorComponent();
    float mn = std::fmin(c.r, std::fmin(c.g, c.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    if (d == 0.0f) {
        h = 0.0f;
        return;
    }
    if (mx == c.r)
        h = (c.g - c.b) / d;
    else if (mx == c.g)
        h = 2.0f + (c.b - c.r) / d;
    else
        h = 4.0f + (c.r - c.g) / d;
    h /= 6.0f;
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
    // 0.917.
    if (h < 0.0f) h += 1.0f;
}

bool Color::operator==(Color o) const { return Vector4(*this) == Vector4(o); }

std::string Color::toString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

Color32 Color32::fromColor(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(math::clamp01(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Color32 Color32::lerp(Color32 a, Color32 b, float t) {
    t = math::clamp01(t);
    auto l = [t](uint8_t x, uint8_t y) {
        // The cast truncates, where fromColor rounds: halfway from 0 to 255 gives 127 here.
        return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

std::string Color32::toString() const { return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a); }

}  // namespace engine
