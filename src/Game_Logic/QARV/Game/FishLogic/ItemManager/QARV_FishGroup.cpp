/*
 * Plays one fish script for a group, turning each entry that comes due into a creation record at
 * the back of m_queFishGenerals. Reset loads the script and clears the progress, Update handles
 * one script frame, and RunFrames repeats Update to catch up many frames at once. Sub fish are
 * numbered from 1 in the order their entries come due, and m_bAllFishCreate ends the work.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishGroup.h"

#include <algorithm>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScriptUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "PexaBase5/LogManager.h"

bool QARV_FishGroup::Reset(int32_t mainID, int32_t scriptID, int32_t trackID, int32_t multiFishFlag,
                           QARV_FishGeneralType type, bool bCycle) {
    m_iGroupMainID = mainID;
    m_iFishScriptID = scriptID;
    m_iTrackID = trackID;
    m_iMultiFishFlag = multiFishFlag;
    m_generalType = type;
    m_bCycle = bCycle;
    m_iNowSubFishID = 0;
    m_bAllFishCreate = false;
    m_queFishGenerals.clear();
    m_iLastAct = 0;
    auto script = QARV_FishScriptUtil::GetScriptInfoByID(scriptID);
    if (!script) {
        LogManager::getInst()->Log("FishGroup set not have this scriptID[" + std::to_string(scriptID) + "]");
        m_fishScript.m_lisScriptFrame.reset();
        m_fishScript.m_iScriptID = scriptID;
        m_fishScript.m_iNowFrameIndex = 0;
        return false;
    }
    m_iFishNumInScript = static_cast<int32_t>(script->size());
    // Takes the largest act frame whatever the order of the entries; RunFrames stops calling
    // Update once the cursor reaches it.
    for (const auto& e : *script) m_iLastAct = std::max<int32_t>(m_iLastAct, e.iActFrameIndex);
    m_fishScript.Reset(scriptID, 0);
    m_cSubLiveFlag.fill(0);
    return true;
}

bool QARV_FishGroup::IsSubInMultiFishFlag(int32_t subId) const {
    // Sub fish 1 maps to bit 0, so a flag of 5 (binary 101) admits sub fish 1 and 3. The mask
    // keeps the shift within 0 to 31.
    const uint32_t bit = static_cast<uint32_t>(subId - 1) & 31u;
    return (static_cast<uint32_t>(m_iMultiFishFlag) >> bit) & 1u;
}

void QARV_FishGroup::Update(int32_t frameVal) {
    if (m_bAllFishCreate) return;
    if (!m_fishScript.GetNextFrame(m_due)) return;
    for (const QARV_ScriptFrameDef* e : m_due) {
        // Counts skipped entries too, so a sub id reflects the entry's place in due order and not
        // the number of fish made.
        const int32_t sub = ++m_iNowSubFishID;
        if (sub > MAX_SUB_NUM) {  // entries past the 31st when earlier ones were skipped
            m_bAllFishCreate = true;
            return;
        }
        const int32_t track = m_iTrackID != 0 ? m_iTrackID : e->iTrackID;
        if (m_iMultiFishFlag >= 1 && !IsSubInMultiFishFlag(sub)) continue;
        int8_t& live = m_cSubLiveFlag[static_cast<size_t>(sub - 1)];
        if (live == 1) continue;
        auto r = fishTollGate ? fishTollGate->GetIdleFishGeneral() : std::make_shared<QARV_FishGeneralInfo>();
        r->iFishType = e->iFishType;
        r->bBigFish = e->bBigFish;
        r->iMainID = m_iGroupMainID;
        r->iSubID = sub;
        r->iTrackID = track;
        r->fXMov = e->fX;
        r->fYMov = e->fY;
        r->fZMov = e->fZ;
        // When catching up, a fish starts part of the way along: with frameVal 100 and an entry
        // due at frame 40 it starts at 60.
        r->iNowFrameIndex = frameVal >= 1 ? frameVal - e->iActFrameIndex : 0;
        r->bCycle = m_bCycle;
        m_queFishGenerals.push_back(std::move(r));
        live = 1;
        if (sub > 30 || (m_iFishNumInScript <= MAX_SUB_NUM && sub == m_iFishNumInScript)) {
            m_bAllFishCreate = true;
            return;
        }
    }
}

void QARV_FishGroup::RunFrames(int32_t frames) {
    for (int32_t n = 0; n < frames; ++n) {
        // A complete group or one without entries does not advance its cursor.
        if (m_bAllFishCreate || !m_fishScript.m_lisScriptFrame || m_fishScript.m_lisScriptFrame->empty()) return;
        // Needed besides m_bAllFishCreate, which stays false when the last entry of a short script
        // is masked out.
        if (m_fishScript.m_iNowFrameIndex >= m_iLastAct) {
            // Nothing can come due any more: only the cursor's frame moves on.
            m_fishScript.m_iNowFrameIndex += frames - n;
            return;
        }
        // Passes the whole run length and not n, so that start frames are measured against the end
        // of a run begun at frame 0.
        Update(frames);
    }
}
