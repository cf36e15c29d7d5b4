#pragma once
// The track record each fish keeps: its track id and kind, and a copy of the
// track's points (its count is the fish's life in points).
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackPointDef.h"

class RiZoda1_FishTrack {
public:
    using TrackType = RiZoda1_TrackType;

    int32_t m_iTrackID = 0;
    bool m_bBigFish = false;
    TrackType m_trackType = TrackType::TRACK_UNKNOW;
    RiZoda1_VectorTrackInfo m_vecTrackInfo;

    // Takes the track's points from the track table (none for an unknown id).
    void Reset(int32_t trackId, bool bigFish);
    int32_t GetTrackPointSize() const;
    // The point's x, y and its heading reduced into (-360, 360); false for an
    // unknown track or an index outside it.
    bool GetIndexTrackPoint(int32_t index, float& x, float& y, float& angle) const;
    int32_t GetTrackID() const { return m_iTrackID; }
};
