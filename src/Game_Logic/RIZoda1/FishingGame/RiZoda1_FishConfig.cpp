/*
 * Builds the type tables once at static initialisation and looks values up in them. The tables are
 * const, so no entry can be added later by a lookup.
 */
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"

#include <initializer_list>

namespace {

// Assignment replaces an earlier value, so a type put twice keeps the last one.
void put(std::map<int32_t, int32_t>& m, std::initializer_list<int32_t> types, int32_t value) {
    for (int32_t t : types) m[t] = value;
}

std::map<int32_t, int32_t> classTable() {
    std::map<int32_t, int32_t> m;
    put(m, {1, 2, 3, 4, 5, 6, 7, 12, 15, 18, 22, 26, 28, 33, 42, 45, 48, 56, 57, 61, 64, 68, 75, 76, 77, 82, 84, 85, 86,
            87, 117, 118, 196, 289},
        0);
    // Adds the whole run 101 to 116 as class 1, next to the scattered class 1 types below.
    for (int32_t t = 101; t <= 116; ++t) m[t] = 1;
    put(m, {16, 19, 23, 27, 32, 51, 58, 66, 191, 192, 193, 194, 195, 259, 260, 261, 262}, 1);
    put(m, {119, 120, 121, 122, 123, 293, 294, 295, 296, 298}, 2);
    put(m, {124, 125, 126, 127}, 3);
    put(m, {8, 9, 10, 11}, 4);
    return m;
}

std::map<int32_t, int32_t> table(std::initializer_list<int32_t> types, int32_t value) {
    std::map<int32_t, int32_t> m;
    put(m, types, value);
    return m;
}

}  // namespace

const std::map<int32_t, int32_t> RiZoda1_FishConfig::dictNewBonusFish = classTable();
const std::map<int32_t, int32_t> RiZoda1_FishConfig::dictBossRelateIds = [] {
    auto m = table({8, 9, 10, 11}, 1);
    put(m, {124, 125, 126, 127}, 2);
    return m;
}();
const std::map<int32_t, int32_t> RiZoda1_FishConfig::dictSpecialFishIds = table({293, 294, 295, 296, 298}, 2);
const std::map<int32_t, int32_t> RiZoda1_FishConfig::dictCommonFishIds =
    table({2, 4, 5, 7, 12, 15, 18, 22, 28, 33, 56, 57, 61, 64, 82, 84, 85, 87, 196}, 1);
const std::map<int32_t, int32_t> RiZoda1_FishConfig::dictNewBonusFishIds =
    table({16, 19, 23, 27, 32, 51, 58, 66, 191, 192, 193, 194, 195, 259, 260, 261, 262}, 1);

// Writes a static member, so constructing a temporary config also puts the shared room type back
// to 1.
RiZoda1_FishConfig::RiZoda1_FishConfig() { iRoomType = 1; }

// With the default missing value, type 293 in dictSpecialFishIds gives 2 and type 1 gives -1.
int32_t RiZoda1_FishConfig::Lookup(const std::map<int32_t, int32_t>& t, int32_t type, int32_t missing) {
    auto it = t.find(type);
    return it == t.end() ? missing : it->second;
}
