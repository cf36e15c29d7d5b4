#pragma once
// A fish's identity: its ids in the server's fish table, its type and normal value.
#include <cstdint>

struct FishEntityData {
    int32_t MainID = 0;
    int32_t SubID = 0;
    int32_t FishID = 0;  // the fish type
    int32_t Gold = 0;    // the fish's normal value

    FishEntityData() = default;
    FishEntityData(int32_t fishID, int32_t gold, int32_t mainID, int32_t subID)
        : MainID(mainID), SubID(subID), FishID(fishID), Gold(gold) {}
    bool operator==(const FishEntityData&) const = default;
};
