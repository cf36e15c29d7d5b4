/*
 * Plays one script from the shared script table: Reset picks the script and the starting frame,
 * then each GetNextFrame call moves one frame on and collects what is released there. GetLastFrame
 * works out from the track lengths when the last fish is done.
 */
#include "Game_Logic/By/Data/By_FishScript.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishScriptUtil.h"
#include "Game_Logic/By/Data/By_FishTrack.h"
#include "PexaBase5/LogManager.h"

bool By_FishScript::Reset(int32_t iScriptID, int32_t iNowFrameIndex) {
    m_iNowFrameIndex = iNowFrameIndex;
    m_iNowActIndex = 0;
    m_iScriptID = iScriptID;
    m_lisScriptFrame = By_FishScriptUtil::GetScriptInfoByID(iScriptID);
    if (!m_lisScriptFrame) {
        LogManager::getInst()->LogError("FishScript set not have this scriptID[" + std::to_string(iScriptID) + "]");
        return false;
    }
    return true;
}

bool By_FishScript::GetNextFrame(std::vector<By_ScriptFrameDef>& vecScript) {
    vecScript.clear();
    if (!m_lisScriptFrame || m_lisScriptFrame->empty()) return false;
    // The counter moves before the comparison, so after Reset(id, 0) the first call looks for act
    // frame 1. The scan covers the whole list, so the script's frames need not be sorted. False
    // only means that nothing leaves at this frame; later ones may still follow.
    ++m_iNowFrameIndex;
    const auto& frames = *m_lisScriptFrame;
    for (size_t i = static_cast<size_t>(std::max(m_iNowActIndex, 0)); i < frames.size(); ++i)
        if (frames[i].iActFrameIndex == m_iNowFrameIndex) vecScript.push_back(frames[i]);
    return !vecScript.empty();
}

int32_t By_FishScript::GetLastFrame() const {
    int32_t last = 0;
    if (!m_lisScriptFrame) return last;
    for (const auto& f : *m_lisScriptFrame) {
        By_FishTrack track;
        track.Reset(f.iTrackID, f.bBigFish);
        if (track.m_trackType == By_FishTrack::TrackType::TRACK_UNKNOW) continue;
        // A fish released at frame 40 on a track of 100 points counts as 140. An early fish on a
        // long track can therefore outlast a later one.
        last = std::max(last, static_cast<int32_t>(f.iActFrameIndex) + track.GetTrackPointSize());
    }
    return last;
}
