#pragma once
// A prepared track (one point per 50 ms logic frame) and a fish's cursor on it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct QARV_TrackPointDef {
    float fX = 0;
    float fY = 0;  // every decoded point carries -98
    float fZ = 0;
    float dAngleValue = 0;  // degrees, 0..655.35 as stored

    static const QARV_TrackPointDef Default;
    std::string ToString() const;
};

class QARV_VectorTrackInfo {
public:
    QARV_VectorTrackInfo() = default;
    explicit QARV_VectorTrackInfo(int32_t count) { vTrackPoint.reserve(count > 0 ? static_cast<size_t>(count) : 0); }
    std::vector<QARV_TrackPointDef> vTrackPoint;  // point i: i logic frames after entering
};

// Tables share their tracks with every cursor reading them.
using QARV_TrackTable = std::map<int32_t, std::shared_ptr<const QARV_VectorTrackInfo>>;

class QARV_FishTrack {
public:
    enum class TrackType : int32_t { TRACK_UNKNOW = 0, TRACK_BIG = 1, TRACK_SMALL = 2, TRACK_SPECIAL = 3, TRACK_GRAMPUS = 4 };

    void Reset(int32_t trackID, bool bBigFish);
    int32_t GetTrackID() const { return m_iTrackID; }
    int32_t GetTrackPointSize() const;
    bool GetIndexTrackPoint(int32_t index, float& x, float& y, float& z, float& angle) const;
    // Out of range throws std::out_of_range.
    QARV_TrackPointDef GetTrackPointByIndex(int32_t index) const;
    TrackType GetTrackType() const { return m_trackType; }

    int32_t m_iTrackID = 0;
    bool m_bBigFish = false;  // kept, not used for the look-up
    TrackType m_trackType = TrackType::TRACK_UNKNOW;
    std::shared_ptr<const QARV_VectorTrackInfo> m_vecTrackInfo = std::make_shared<QARV_VectorTrackInfo>();
};
