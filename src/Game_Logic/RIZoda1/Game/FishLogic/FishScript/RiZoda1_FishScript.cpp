/*
 * Steps one fish group through its script. Reset borrows the frame list of a script id from the
 * shared table and sets the start index; each GetNextFrame call then moves the index and collects
 * the entries that act there. The list and the pointers handed out belong to that table, so Reset
 * has to run again after the table is reloaded.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScript.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "PexaBase5/LogManager.h"

bool RiZoda1_FishScript::Reset(int32_t scriptId, int32_t startFrame) {
    m_iNowActIndex = 0;
    m_iScriptID = scriptId;
    m_iNowFrameIndex = startFrame;
    m_lisScriptFrame = RiZoda1_FishScriptUtil::GetScriptInfoByID(scriptId);
    if (!m_lisScriptFrame) {
        LogManager::getInst()->Log("FishScript set not have this scriptID[" + std::to_string(scriptId) + "]");
        return false;
    }
    return true;
}

bool RiZoda1_FishScript::GetNextFrame(std::vector<const RiZoda1_ScriptFrameDef*>& out) {
    out.clear();
    if (!m_lisScriptFrame) return false;
    // The index moves before the search: after a start at 0 the first call looks for entries at
    // frame 1. At INT32_MAX it stays put, as one more step would be signed overflow.
    if (m_iNowFrameIndex < INT32_MAX) ++m_iNowFrameIndex;
    // The whole list is scanned, so entries need not be sorted and several may share a frame.
    for (const auto& f : *m_lisScriptFrame)
        if (f.iActFrameIndex == m_iNowFrameIndex) out.push_back(&f);
    return !out.empty();
}

int32_t RiZoda1_FishScript::GetLastFrame() const {
    int32_t last = 0;
    if (m_lisScriptFrame)
        for (const auto& f : *m_lisScriptFrame)
            if (RiZoda1_FishTrackUtil::GetTrack(f.iTrackID)) last = std::max<int32_t>(last, f.iActFrameIndex);
    return last;
}

// As the game has it: "over" while the last frame is still ahead. Nothing calls it.
bool RiZoda1_FishScript::IfScriptOver() const {
    return !m_lisScriptFrame || m_lisScriptFrame->empty() || GetLastFrame() >= m_iNowFrameIndex;
}
