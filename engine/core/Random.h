#pragma once
// Deterministic random sources (our own generator, xoshiro128**): same seed,
// same sequence, on every machine. The cross-client generator some games
// share with their servers is not this one; it lives with those games.
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

// Generator state and its raw draws, shared by Random and SeededRandom.
class RandomState {
public:
    explicit RandomState(uint64_t seed = 0) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t nextU32();
    // In [0, 1).
    double nextUnit();
    // In [0, n) without modulo bias; 0 when n == 0.
    uint32_t below(uint32_t n);

private:
    uint32_t s_[4];
};

// The global source. Tests and the app seed it with initState.
class Random {
public:
    static void initState(int seed);
    // a <= r < b; a when b <= a.
    static int range(int a, int b);
    // a <= r <= b (either order).
    static float range(float a, float b);
    // 0 <= r <= 1.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static RandomState& state();
};

// An independent seeded source (one per game or fixture).
class SeededRandom {
public:
    explicit SeededRandom(int seed = 0) : state_(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}
    // 0 <= r < 2147483647.
    int next();
    // 0 <= r < max; 0 when max <= 0.
    int next(int max);
    // min <= r < max; min when max <= min.
    int next(int min, int max);
    // 0 <= r < 1.
    double nextDouble();

private:
    RandomState state_;
};

}  // namespace engine
