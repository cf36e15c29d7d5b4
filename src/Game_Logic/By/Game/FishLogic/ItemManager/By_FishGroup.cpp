/*
 * Turns a fish script into queued records, one for each wanted member. Reset must succeed first,
 * as it loads the script and marks the members to leave out; each Update then takes the next
 * script frame and appends its due members to m_queFishGenerals.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishGroup.h"

#include <vector>

#include "Game_Logic/By/Data/By_FishScriptUtil.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "PexaBase5/LogManager.h"

bool By_FishGroup::Reset(int32_t iMainID, int32_t iScriptID, int32_t iTrackID, int32_t iMultiFishFlag,
                         By_GeneralType type) {
    m_iGroupMainID = iMainID;
    m_iFishScriptID = iScriptID;
    m_generalType = type;
    m_iTrackID = iTrackID;
    m_iNowSubFishID = 0;
    m_bAllFishCreate = false;
    m_queFishGenerals.clear();
    By_ScriptFrames frames = By_FishScriptUtil::GetScriptInfoByID(iScriptID);
    if (!frames) {
        LogManager::getInst()->Log("FishGroup set not have this scriptID[" + std::to_string(iScriptID) + "]");
        return false;
    }
    m_iFishNumInScript = static_cast<int32_t>(frames->size());
    m_fishScript.Reset(iScriptID, 0);
    m_cSubLiveFlag.fill(0);
    // A set bit means the member is wanted, and a flag of 1 makes Update pass it over. The value 5
    // keeps members 1 and 3 only; zero or a negative value keeps them all.
    if (iMultiFishFlag > 0)
        for (int32_t sub = 1; sub <= MAX_SUB_NUM; ++sub)
            if ((static_cast<uint32_t>(iMultiFishFlag) & (1u << (sub - 1))) == 0)
                m_cSubLiveFlag[static_cast<size_t>(sub - 1)] = 1;
    return true;
}

void By_FishGroup::Update(int32_t iCatchUpBase) {
    if (m_bAllFishCreate) return;
    std::vector<By_ScriptFrameDef> due;
    if (!m_fishScript.GetNextFrame(due) || due.empty()) return;
    By_GameContain* contain = fishTollGate ? fishTollGate->gameContainer : nullptr;
    for (const By_ScriptFrameDef& entry : due) {
        // Counted before the checks, so skipped members still use up a number and ids stay tied to
        // script position.
        ++m_iNowSubFishID;
        if (m_iNowSubFishID > MAX_SUB_NUM) continue;
        const size_t flag = static_cast<size_t>(m_iNowSubFishID - 1);
        if (m_cSubLiveFlag[flag] != 0) continue;
        std::shared_ptr<By_FishGeneralInfo> info =
            contain ? contain->GetIdleFishGeneral() : std::make_shared<By_FishGeneralInfo>();
        info->iFishType = entry.iFishType;
        info->bBigFish = entry.bBigFish;
        info->iMainID = m_iGroupMainID;
        info->iSubID = m_iNowSubFishID;
        info->iTrackID = m_iTrackID != 0 ? m_iTrackID : entry.iTrackID;
        info->iXMov = entry.iX;
        info->iYMov = entry.iY;
        // When catching up, the member starts as far along as its age: base 100 and action frame
        // 40 give 60. A base below 1 starts it at 0.
        info->iNowFrameIndex = iCatchUpBase >= 1 ? iCatchUpBase - entry.iActFrameIndex : 0;
        info->iExtraInfo = 0;
        m_queFishGenerals.push_back(std::move(info));
        m_cSubLiveFlag[flag] = 1;
        if (m_iNowSubFishID > 30 || (m_iFishNumInScript < 32 && m_iNowSubFishID == m_iFishNumInScript)) {
            m_bAllFishCreate = true;
            return;
        }
    }
}
