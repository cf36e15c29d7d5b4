/*
 * Resolves a track id to a shared point list and reads points from it by logic-frame index. Reset
 * must come first: it sets the track type that each read checks before touching the list.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"

#include <cmath>
#include <stdexcept>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "PexaBase5/LogManager.h"

const QARV_TrackPointDef QARV_TrackPointDef::Default{};

std::string QARV_TrackPointDef::ToString() const {
    return "fx:" + std::to_string(fX) + "  fy:" + std::to_string(fY) + "  fz:" + std::to_string(fZ) +
           "  dAngleValue:" + std::to_string(dAngleValue);
}

void QARV_FishTrack::Reset(int32_t trackID, bool bBigFish) {
    m_iTrackID = trackID;
    m_bBigFish = bBigFish;
    m_trackType = QARV_FishTrackUtil::GetTrackInfoByAllID(trackID, bBigFish, m_vecTrackInfo);
}

int32_t QARV_FishTrack::GetTrackPointSize() const {
    // After a failed look-up the pointer may still hold the track of an earlier Reset, so the type
    // decides and the size is 0.
    if (m_trackType == TrackType::TRACK_UNKNOW || !m_vecTrackInfo) return 0;
    return static_cast<int32_t>(m_vecTrackInfo->vTrackPoint.size());
}

bool QARV_FishTrack::GetIndexTrackPoint(int32_t index, float& x, float& y, float& z, float& angle) const {
    if (m_trackType == TrackType::TRACK_UNKNOW || index < 0 || index >= GetTrackPointSize()) return false;
    const QARV_TrackPointDef& p = m_vecTrackInfo->vTrackPoint[static_cast<size_t>(index)];
    x = p.fX;
    y = p.fY;
    z = p.fZ;
    // Folds stored angles into one turn, 400 becoming 40; GetTrackPointByIndex returns the angle
    // as stored.
    angle = std::fmod(p.dAngleValue, 360.0f);
    return true;
}

QARV_TrackPointDef QARV_FishTrack::GetTrackPointByIndex(int32_t index) const {
    // An unknown track yields the default point at the origin instead of the exception, whatever
    // the index.
    if (m_trackType == TrackType::TRACK_UNKNOW) {
        LogManager::getInst()->LogError("尝试获取轨迹错误！该轨迹类型为：TRACK_UNKNOW");
        return QARV_TrackPointDef::Default;
    }
    const int32_t size = GetTrackPointSize();
    if (index < 0 || index >= size)
        throw std::out_of_range("获取轨迹点时索引越界！索引为：" + std::to_string(index) +
                                "，轨迹数组大小为：" + std::to_string(size));
    return m_vecTrackInfo->vTrackPoint[static_cast<size_t>(index)];
}
