#pragma once
// The fishing games' speech draw: a fish type's rates are chances in 100, one
// per line of speech; whatever they leave to 100 is silence.
#include <cstdint>
#include <vector>

class FishSpeakRates {
public:
    FishSpeakRates() = delete;
    // The first index whose running sum of rates exceeds randomRate; -1 when none.
    static int32_t SearchSpeakIndex(const std::vector<int32_t>& rate, int32_t randomRate);
};
