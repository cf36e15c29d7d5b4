/*
 * Evaluates a value over time from keys joined by cubic Hermite segments. The constructor and
 * addKey keep keys_ sorted by time, which the binary searches depend on. evaluate first brings an
 * outside time into the key range by the wrap mode of that side, then finds the segment around it
 * and blends its two ends.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::constant(float value, float start, float end) { return Curve({{start, value, 0, 0}, {end, value, 0, 0}}); }

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    // With equal times there is no slope to compute, and 0 avoids the division by zero.
    const float k = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, k, k}, {t1, v1, k, k}});
}

int Curve::addKey(CurveKey key) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    // The index is taken before insert, which may invalidate the iterator. A key with an existing
    // time goes after its equals.
    const auto at = it - keys_.begin();
    keys_.insert(it, key);
    return static_cast<int>(at);
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_[0].value;
    const float first = keys_.front().time, last = keys_.back().time;
    const float span = last - first;
    auto wrap = [&](CurveWrap mode, float t) {
        // Keys that all share one time give a zero span, which fmod and the division below could
        // not take.
        if (span <= 0 || mode == CurveWrap::Clamp) return std::clamp(t, first, last);
        float u = std::fmod(t - first, span);
        if (u < 0) u += span;
        if (mode == CurveWrap::PingPong) {
            // Odd cycles run backwards. With keys from 0 to 2, time 2.5 is in cycle 1 with u = 0.5
            // and reads 1.5; time -0.5 is in cycle -1 with u = 1.5 and reads 0.5.
            const float cycles = std::floor((t - first) / span);
            if (static_cast<long long>(cycles) % 2 != 0) u = span - u;
        }
        return first + u;
    };
    if (time < first) time = wrap(preWrap, time);
    if (time > last) time = wrap(postWrap, time);
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    if (hi == keys_.begin()) return keys_.front().value;
    if (hi == keys_.end()) return keys_.back().value;
    const CurveKey& a = *(hi - 1);
    const CurveKey& b = *hi;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float t = (time - a.time) / dt;
    // An infinite tangent would turn the sum below into infinity or NaN, so the segment holds its
    // left value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped key
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time while t runs over 0..1, hence the factor dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

Curve ValueConv<Curve>::from(const Value& v) {
    if (const Curve* c = v.boxedAs<Curve>()) return *c;
    if (!v.isArray()) throw ValueError("a curve (or its keys) expected");
    std::vector<CurveKey> keys;
    for (const Value& k : v.asArray()) {
        if (!k.isArray() || k.asArray().size() < 2 || k.asArray().size() > 4)
            throw ValueError("a curve key is [time, value, inTangent, outTangent]");
        const ValueArray& a = k.asArray();
        auto at = [&](size_t i) { return i < a.size() ? static_cast<float>(a[i].asDouble()) : 0.0f; };
        keys.push_back({at(0), at(1), at(2), at(3)});
    }
    return Curve(std::move(keys));
}

}  // namespace engine
