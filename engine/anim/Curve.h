#pragma once
// Curve: cubic Hermite keys (time, value, in/out tangents) evaluated with a
// wrap mode before the first and after the last key. An empty curve reads 0;
// a single key reads its value everywhere.
#include <cstddef>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

enum class CurveWrap { Clamp = 0, Loop = 1, PingPong = 2 };

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // Two flat keys at 0 and 1 holding `value`.
    static Curve constant(float value, float start = 0, float end = 1);
    // 3t^2 - 2t^3 from (t0, v0) to (t1, v1).
    static Curve easeInOut(float t0, float v0, float t1, float v1);
    static Curve linear(float t0, float v0, float t1, float v1);

    float evaluate(float time) const;
    // Keeps the keys sorted by time; returns the new key's index.
    int addKey(CurveKey key);
    const std::vector<CurveKey>& keys() const { return keys_; }
    size_t length() const { return keys_.size(); }
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

private:
    std::vector<CurveKey> keys_;
};

// Fixtures give a curve as its keys, [[time, value, inTangent, outTangent], ...]
// (tangents may be left out: 0); scripts pass a boxed Curve.
template <>
struct ValueConv<Curve> {
    static Curve from(const Value& v);
    static Value to(const Curve& c) { return Value::boxed(c); }
};

}  // namespace engine
