/*
 * Binds one fish to a shared track looked up in the track tables and reads its position and
 * heading at a given index.
 */
#include "Game_Logic/By/Data/By_FishTrack.h"

#include <cmath>

#include "Game_Logic/By/Data/By_FishTrackUtil.h"

void By_FishTrack::Reset(int32_t iTrackID, bool bBigFish) {
    m_iTrackID = iTrackID;
    m_bBigFish = bBigFish;
    m_vecTrackInfo = nullptr;
    m_trackType = By_FishTrackUtil::GetTrackInfoByID(iTrackID, bBigFish, m_vecTrackInfo);
    if (m_trackType == TrackType::TRACK_UNKNOW) m_vecTrackInfo = nullptr;
}

int32_t By_FishTrack::GetTrackPointSize() const {
    return m_vecTrackInfo ? static_cast<int32_t>(m_vecTrackInfo->vTrackPoint.size()) : 0;
}

bool By_FishTrack::GetIndexTrackPoint(int32_t iIndex, float& fX, float& fY, float& fAngle) const {
    if (!m_vecTrackInfo || iIndex < 0 || iIndex >= GetTrackPointSize()) return false;
    const By_TrackPointDef& p = m_vecTrackInfo->vTrackPoint[static_cast<size_t>(iIndex)];
    fX = p.iX;
    fY = p.iY;
    // fmod keeps the sign of its first argument, so 370 gives 10 and -450 gives -90, not 270.
    fAngle = std::fmod(p.dAngleValue, 360.0f);
    return true;
}
