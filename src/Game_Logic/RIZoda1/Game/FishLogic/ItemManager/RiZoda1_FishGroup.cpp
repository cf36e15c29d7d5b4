/*
 * Tracks how far one group has come through its script. Reset has to succeed before Update is of
 * use: it rewinds the script reader and sets the flags of unwanted sub fish. Update then queues a
 * record for each entry whose flag is clear, until m_bAllFishCreate stops it.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishGroup.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "PexaBase5/LogManager.h"

RiZoda1_FishGroup::RiZoda1_FishGroup(IRiZoda1_FishTollGate* tollGate, RiZoda1_GameContain* game)
    : fishTollGate(tollGate), m_game(game) {}

bool RiZoda1_FishGroup::Reset(int32_t mainId, int32_t scriptId, int32_t trackId, int32_t multiFlag,
                              RiZoda1_FishGeneralType type) {
    m_iGroupMainID = mainId;
    m_iFishScriptID = scriptId;
    m_generalType = type;
    m_iTrackID = trackId;
    m_iNowSubFishID = 0;
    m_bAllFishCreate = false;
    m_queFishGenerals.clear();
    const auto* frames = RiZoda1_FishScriptUtil::GetScriptInfoByID(scriptId);
    if (!frames) {
        LogManager::getInst()->Log("FishGroup set not have this scriptID[" + std::to_string(scriptId) + "]");
        return false;
    }
    m_iFishNumInScript = static_cast<int32_t>(frames->size());
    m_fishScript.Reset(scriptId, 0);
    m_cSubLiveFlag.fill(0);
    // A flag of 1 means made or not wanted. With multiFlag 5, sub fish 1 and 3 stay open and the
    // rest are closed; zero or below leaves all open.
    if (multiFlag > 0)
        for (int32_t i = 0; i < MAX_SUB_NUM; ++i)
            if (((static_cast<uint32_t>(multiFlag) >> i) & 1u) == 0) m_cSubLiveFlag[static_cast<size_t>(i)] = 1;
    return true;
}

void RiZoda1_FishGroup::Update(int32_t frameValue) {
    if (m_bAllFishCreate) return;
    std::vector<const RiZoda1_ScriptFrameDef*> frames;
    if (!m_fishScript.GetNextFrame(frames)) return;
    for (const RiZoda1_ScriptFrameDef* e : frames) {
        // Skipped entries use up a number too, so ids keep matching the flag bits.
        const int32_t sub = ++m_iNowSubFishID;
        if (sub > MAX_SUB_NUM) {  // past the flags: the group is full
            m_bAllFishCreate = true;
            return;
        }
        int8_t& flag = m_cSubLiveFlag[static_cast<size_t>(sub - 1)];
        if (flag == 1) continue;
        auto r = m_game ? m_game->GetIdleFishGeneral() : std::make_shared<RiZoda1_FishGeneralInfo>();
        r->iFishType = e->iFishType;
        r->bBigFish = e->bBigFish;
        r->iMainID = m_iGroupMainID;
        r->iSubID = sub;
        r->iTrackID = m_iTrackID != 0 ? m_iTrackID : e->iTrackID;
        // The scripts' third offset is the board's second axis: a group fish
        // stays on its track's plane, moved by (iX, iZ) and never in depth.
        r->iXMov = e->iX;
        r->iYMov = e->iZ;
        r->iZMov = 0;
        // A late group starts its fish further along: frame 120 with an entry due at 100 gives 20.
        r->iNowFrameIndex = frameValue >= 1 ? frameValue - e->iActFrameIndex : 0;
        r->iExtraInfo = 0;
        m_queFishGenerals.push_back(std::move(r));
        flag = 1;
        // Sub fish 31 takes the last flag; shorter scripts finish at their own count.
        if (sub > 30 || (m_iFishNumInScript < 32 && sub == m_iFishNumInScript)) {
            m_bAllFishCreate = true;
            return;
        }
    }
}
