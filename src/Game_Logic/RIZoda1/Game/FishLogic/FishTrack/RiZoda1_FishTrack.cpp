/*
 * Keeps one fish's own copy of its track and reads points from it, so a later change to the track
 * table does not reach the fish before its next Reset. The track kind doubles as the test for a
 * known track: TRACK_UNKNOW gives size 0 and makes point lookups fail.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrack.h"

#include <cmath>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"

void RiZoda1_FishTrack::Reset(int32_t trackId, bool bigFish) {
    m_iTrackID = trackId;
    m_bBigFish = bigFish;
    m_trackType = RiZoda1_FishTrackUtil::GetTrackInfoByID(trackId, bigFish);
    // Filled here so that a fish's life is its track's length.
    const RiZoda1_VectorTrackInfo* track = RiZoda1_FishTrackUtil::GetTrack(trackId);
    m_vecTrackInfo = track ? *track : RiZoda1_VectorTrackInfo{};
}

int32_t RiZoda1_FishTrack::GetTrackPointSize() const {
    return m_trackType == TrackType::TRACK_UNKNOW ? 0 : m_vecTrackInfo.Count();
}

bool RiZoda1_FishTrack::GetIndexTrackPoint(int32_t index, float& x, float& y, float& angle) const {
    if (m_trackType == TrackType::TRACK_UNKNOW || index < 0 || index >= m_vecTrackInfo.Count()) return false;
    const auto& p = m_vecTrackInfo.vTrackPoint[static_cast<size_t>(index)];
    x = p.iX;
    y = p.iY;
    // fmod keeps the sign of the angle: 725 gives 5 and -370 gives -10.
    angle = std::fmod(p.dAngleValue, 360.0f);
    return true;
}
