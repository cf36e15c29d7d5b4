/*
 * Generates pseudo-random numbers from four 32-bit state words, which reseed fills from a single
 * seed. Integer ranges go through below for an even spread, and the float, vector and rotation
 * helpers are built on value. The Random functions share one process-wide state, so each draw
 * shifts the results of later ones, while SeededRandom draws from its own state_.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

uint64_t splitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// k must stay within 1..31, since a shift by 32 is undefined.
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void RandomState::reseed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = splitMix(x), b = splitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would only ever produce zeros, because the update is made of xors, shifts
    // and rotations.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomState::nextU32() {
    uint32_t result = rotl(s_[1] * 5u, 7) * 9u;
    // Saved before s_[1] changes; the updates below depend on one another, so reordering them
    // alters the sequence for every seed.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

double RandomState::nextUnit() {
    // 27 high bits and 26 low bits form an integer below 2^53, so the quotient stays below 1.
    uint64_t hi = nextU32() >> 5, lo = nextU32() >> 6;  // 53 bits
    return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;
}

uint32_t RandomState::below(uint32_t n) {
    if (n == 0) return 0;
    // This is 2^32 mod n. For n = 6 it is 4, so products whose low word is 0 to 3 are redrawn,
    // leaving each result equally many accepted draws.
    uint32_t limit = static_cast<uint32_t>(-n) % n;  // rejection zone for an unbiased result
    for (;;) {
        uint64_t m = static_cast<uint64_t>(nextU32()) * n;
        if (static_cast<uint32_t>(m) >= limit) return static_cast<uint32_t>(m >> 32);
    }
}

RandomState& Random::state() {
    // Starts from seed 0, so a run that never calls initState repeats the same sequence.
    static RandomState s(0);
    return s;
}

// Going through uint32_t keeps a negative seed from sign-extending: -1 becomes 4294967295.
void Random::initState(int seed) { state().reseed(static_cast<uint64_t>(static_cast<uint32_t>(seed))); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    // b is exclusive. Subtracting in 64 bits keeps a span wider than the int range from
    // overflowing.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(static_cast<int64_t>(a) + state().below(span));
}

float Random::range(float a, float b) {
    float t = value();
    return a + (b - a) * t;
}

float Random::value() {
    // 24 bits, inclusive of both ends.
    return static_cast<float>(state().nextU32() >> 8) / 16777215.0f;
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        // Corners of the square are redrawn, which keeps the density even; the number of draws
        // used therefore varies.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Points very near the centre are redrawn because their direction would be poorly defined.
        if (p.sqrMagnitude() > 1e-6f) return p.normalized();
    }
}

Quaternion Random::rotation() {
    // Uniform rotation from three draws.
    float u1 = value(), u2 = value() * 2.0f * math::kPi, u3 = value() * 2.0f * math::kPi;
    // The squares of a and b sum to 1, so the result has unit length without normalizing.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

// Gives 0 to 2147483646; the largest int is never returned.
int SeededRandom::next() { return static_cast<int>(state_.below(2147483647u)); }

int SeededRandom::next(int max) { return max <= 0 ? 0 : static_cast<int>(state_.below(static_cast<uint32_t>(max))); }

int SeededRandom::next(int min, int max) {
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + state_.below(span));
}

double SeededRandom::nextDouble() { return state_.nextUnit(); }

}  // namespace engine
