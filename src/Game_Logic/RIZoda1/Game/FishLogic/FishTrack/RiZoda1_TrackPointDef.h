#pragma once
// One point of a fish track, one track (its points and frames per point) and
// the track table (track id to track, in insertion order).
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_SpawnTable.h"

struct RiZoda1_TrackPointDef {
    float iX = 0, iY = 0, iZ = 0;  // in the fish layer's local space
    float dAngleValue = 0;         // degrees; the stored asset carries none
    uint8_t show = 0;              // low 4 bits: the show value at this point
    uint16_t aniSpeed = 0;         // percent from here on; 0 leaves the speed
    bool operator==(const RiZoda1_TrackPointDef&) const = default;
};

struct RiZoda1_VectorTrackInfo {
    std::vector<RiZoda1_TrackPointDef> vTrackPoint;
    int32_t iTrackDegree = 3;  // logic frames from one point to the next
    int32_t Count() const { return static_cast<int32_t>(vTrackPoint.size()); }
    bool operator==(const RiZoda1_VectorTrackInfo&) const = default;
};

enum class RiZoda1_TrackType : int32_t {
    TRACK_UNKNOW = 0,
    TRACK_BIG = 1,
    TRACK_SMALL = 2,
    TRACK_SPECIAL = 3,
    TRACK_GRAMPUS = 4,
};

using RiZoda1_TrackTable = RiZoda1_SpawnTable<RiZoda1_VectorTrackInfo>;
