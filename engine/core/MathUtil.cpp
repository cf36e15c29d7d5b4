/*
 * Holds the longer scalar helpers: a damped spring step, rounding, two-dimensional gradient noise
 * and a name hash. They keep no state, so the spring's velocity lives with the caller.
 */
#include "engine/core/MathUtil.h"

#include "engine/core/Numeric.h"

namespace engine::math {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // The floor keeps the division below finite for a zero or negative smooth time.
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float goal = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the working target moves closer to match, while goal
    // keeps the real one.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.0f) == (out > goal)) {
        out = goal;
        velocity = deltaTime > 0.0f ? (out - goal) / deltaTime : 0.0f;
    }
    return out;
}

int roundToInt(float v) { return truncToInt32(roundHalfEven(static_cast<double>(v))); }

namespace {

uint32_t hash2(int32_t x, int32_t y) {
    // Unsigned arithmetic wraps by definition, where signed products could overflow.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    return h;
}

float gradDot(int32_t ix, int32_t iy, float dx, float dy) {
    // Eight unit-ish gradient directions.
    static constexpr float gx[8] = {1, -1, 0, 0, 0.7071f, -0.7071f, 0.7071f, -0.7071f};
    static constexpr float gy[8] = {0, 0, 1, -1, 0.7071f, 0.7071f, -0.7071f, -0.7071f};
    uint32_t h = hash2(ix, iy) & 7u;
    return gx[h] * dx + gy[h] * dy;
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring noise cells
// join smoothly.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float noise2d(float x, float y) {
    float fx = std::floor(x), fy = std::floor(y);
    int32_t ix = truncToInt32(fx), iy = truncToInt32(fy);
    float dx = x - fx, dy = y - fy;
    // Each corner's gradient is dotted with the offset from that corner. At whole coordinates the
    // offset and both weights are 0, so the result is 0.5.
    float n00 = gradDot(ix, iy, dx, dy);
    float n10 = gradDot(wrapAdd32(ix, 1), iy, dx - 1, dy);
    float n01 = gradDot(ix, wrapAdd32(iy, 1), dx, dy - 1);
    float n11 = gradDot(wrapAdd32(ix, 1), wrapAdd32(iy, 1), dx - 1, dy - 1);
    float u = fade(dx), v = fade(dy);
    float n = lerpUnclamped(lerpUnclamped(n00, n10, u), lerpUnclamped(n01, n11, u), v);
    // Gradient noise lies within about +-0.71 in two dimensions.
    return clamp01(n * 0.7071f + 0.5f);
}

}  // namespace engine::math

namespace engine {

int32_t nameHash(std::string_view text) {
    uint32_t h = 2166136261u;
    // Bytes are read as unsigned, so those above 127 are not sign-extended into the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace engine
