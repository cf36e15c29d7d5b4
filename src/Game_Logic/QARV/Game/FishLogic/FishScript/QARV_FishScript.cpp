/*
 * Walks a cursor through one script of the shared table, frame by frame. Reset must find the
 * script first; until then GetNextFrame yields nothing and GetLastFrame gives 0. The cursor shares
 * ownership of the list, so the entry pointers it hands out last while it holds that script.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScript.h"

#include <algorithm>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "PexaBase5/LogManager.h"

bool QARV_FishScript::Reset(int32_t scriptID, int32_t frameIndex) {
    m_iScriptID = scriptID;
    m_iNowFrameIndex = frameIndex;
    m_iNowActIndex = 0;
    m_lisScriptFrame = QARV_FishScriptUtil::GetScriptInfoByID(scriptID);
    if (!m_lisScriptFrame) {
        LogManager::getInst()->Log("FishScript set not have this scriptID[" + std::to_string(scriptID) + "]");
        return false;
    }
    return true;
}

bool QARV_FishScript::GetNextFrame(std::vector<const QARV_ScriptFrameDef*>& list) {
    list.clear();
    if (!m_lisScriptFrame || m_lisScriptFrame->empty()) return false;
    ++m_iNowFrameIndex;
    for (const auto& e : *m_lisScriptFrame)
        if (e.iActFrameIndex == m_iNowFrameIndex) list.push_back(&e);
    // False also marks a frame with no entries between two busy ones, so it does not prove the
    // script has ended.
    return !list.empty();
}

int32_t QARV_FishScript::GetLastFrame() const {
    int32_t last = 0;
    if (!m_lisScriptFrame) return 0;
    for (const auto& e : *m_lisScriptFrame) {
        std::shared_ptr<const QARV_VectorTrackInfo> track;
        if (QARV_FishTrackUtil::GetTrackInfoByID(e.iTrackID, e.bBigFish, track) ==
            QARV_FishTrack::TrackType::TRACK_UNKNOW)
            continue;
        // An entry at frame 10 on a track of 50 points gives 60.
        last = std::max(last, e.iActFrameIndex + static_cast<int32_t>(track->vTrackPoint.size()));
    }
    return last;
}
