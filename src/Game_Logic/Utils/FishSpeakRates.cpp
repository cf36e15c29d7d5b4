#include "Game_Logic/Utils/FishSpeakRates.h"

#include <cstddef>

int32_t FishSpeakRates::SearchSpeakIndex(const std::vector<int32_t>& rate, int32_t randomRate) {
    int64_t sum = 0;  // profile rates are unchecked: no overflow however large
    for (std::size_t i = 0; i < rate.size(); ++i) {
        sum += rate[i];
        if (sum > randomRate) return static_cast<int32_t>(i);
    }
    return -1;
}
