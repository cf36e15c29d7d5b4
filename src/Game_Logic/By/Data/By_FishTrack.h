#pragma once
// A track is one point per logic frame of a fish's life; By_FishTrack is the
// cursor of one fish on its track.
#include <cstdint>
#include <memory>
#include <vector>

struct By_TrackPointDef {
    float iX = 0;  // world units
    float iY = 0;
    float dAngleValue = 0;  // heading, degrees
};

struct By_VectorTrackInfo {
    std::vector<By_TrackPointDef> vTrackPoint;
};

using By_TrackInfo = std::shared_ptr<const By_VectorTrackInfo>;

class By_FishTrack {
public:
    enum class TrackType : int32_t { TRACK_UNKNOW = 0, TRACK_BIG = 1, TRACK_SMALL = 2, TRACK_SPECIAL = 3, TRACK_GRAMPUS = 4 };

    int32_t m_iTrackID = 0;
    bool m_bBigFish = false;
    TrackType m_trackType = TrackType::TRACK_UNKNOW;
    By_TrackInfo m_vecTrackInfo;  // shared with the track table

    void Reset(int32_t iTrackID, bool bBigFish);
    // 0 when the track was not found.
    int32_t GetTrackPointSize() const;
    // False outside the track; the heading comes modulo 360, with its sign.
    bool GetIndexTrackPoint(int32_t iIndex, float& fX, float& fY, float& fAngle) const;
    int32_t GetTrackID() const { return m_iTrackID; }
};
