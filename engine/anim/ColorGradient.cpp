/*
 * Reads a colour at a time from two independent key lists, one for RGB and one for alpha. setKeys,
 * which the constructor also uses, clamps and sorts both lists, and the shared keyed search relies
 * on that order. mode is read at evaluation time, so it can change without setting the keys again.
 */
#include "engine/anim/ColorGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A NaN or infinite time becomes 0, so positive infinity reads the start, not the end. Removing
// NaN also keeps the sort comparisons in setKeys valid.
float clampTime(float t) { return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f; }

// The keyed value at t: Blend lerps the neighbours, Fixed takes the key at or after t.
template <class K, class V, class Get, class Lerp>
V keyed(const std::vector<K>& keys, float t, GradientMode mode, V none, Get get, Lerp lerp) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The end checks leave t strictly between the first and last key, so the search stops on a
    // real key. With keys at 0.2 and 0.6 and t = 0.3, Blend goes a quarter of the way and Fixed
    // returns the key at 0.6.
    size_t hi = 1;
    while (hi < keys.size() && keys[hi].time < t) ++hi;
    const K& a = keys[hi - 1];
    const K& b = keys[hi];
    if (mode == GradientMode::Fixed) return get(b);
    const float span = b.time - a.time;
    return span > 0 ? lerp(get(a), get(b), (t - a.time) / span) : get(b);
}

}  // namespace

ColorGradient::ColorGradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    setKeys(std::move(colors), std::move(alphas));
}

void ColorGradient::setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    for (auto& k : colors) k.time = clampTime(k.time);
    for (auto& k : alphas) k.time = clampTime(k.time);
    // Keys sharing a time keep their given order, so two of them make a hard step from the first
    // to the second.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

Color ColorGradient::evaluate(float time) const {
    const float t = clampTime(time);
    Color c = keyed(
        colors_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1); });
    // Alpha comes from its own list alone; whatever alpha a colour key carries is overwritten
    // here.
    c.a = keyed(
        alphas_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

bool ColorGradient::operator==(const ColorGradient& o) const {
    auto sameColors = std::equal(colors_.begin(), colors_.end(), o.colors_.begin(), o.colors_.end(),
                                 [](const auto& a, const auto& b) { return a.time == b.time && a.color == b.color; });
    auto sameAlphas = std::equal(alphas_.begin(), alphas_.end(), o.alphas_.begin(), o.alphas_.end(),
                                 [](const auto& a, const auto& b) { return a.time == b.time && a.alpha == b.alpha; });
    return mode == o.mode && sameColors && sameAlphas;
}

}  // namespace engine
