#pragma once
// Marsaglia's xorshift128 with the performance's fixed start words: seeded
// from the kill's numbers, so every client at the table draws the same.
#include <cstdint>

class SegmentRandom {
public:
    explicit SegmentRandom(uint32_t seed) : x_(seed) {}

    // The integer part of (the low 31 bits of w) x 2^-31 x n, after one step.
    int32_t Next(int32_t n) { return static_cast<int32_t>(step() * double(n)); }
    // min + Next(max - min), one draw; the span is taken in 64 bits.
    int32_t Next(int32_t min, int32_t max) {
        return static_cast<int32_t>(int64_t(min) + int64_t(step() * double(int64_t(max) - int64_t(min))));
    }

private:
    // One step of the recurrence; the low 31 bits of w as a fraction of 2^31.
    double step() {
        const uint32_t t = x_ ^ (x_ << 11);
        x_ = y_;
        y_ = z_;
        z_ = w_;
        w_ = w_ ^ (w_ >> 19) ^ (t ^ (t >> 8));
        return double(w_ & 0x7FFFFFFFu) * (1.0 / 2147483648.0);
    }
    uint32_t x_, y_ = 842502087u, z_ = 3579807591u, w_ = 273326509u;
};
