#pragma once
// One running fish group: fish sharing a main id that follow one fish script;
// each script frame's due entries become creation records in its queue.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScript.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"

class QARV_FishTollGate;

class QARV_FishGroup {
public:
    static constexpr int32_t MAX_SUB_NUM = 31;

    explicit QARV_FishGroup(QARV_FishTollGate* tollGate) : fishTollGate(tollGate) {}
    // False when the script does not exist (the group then makes no fish).
    bool Reset(int32_t mainID, int32_t scriptID, int32_t trackID, int32_t multiFishFlag, QARV_FishGeneralType type,
               bool bCycle);
    void Update(int32_t frameVal);
    // `frames` script frames at once, stopping early once nothing more can come due.
    void RunFrames(int32_t frames);
    bool IsAllFishCreate() const { return m_bAllFishCreate; }
    int32_t GetNowFrameIndex() const { return m_fishScript.GetNowFrameIndex(); }
    bool IsSubInMultiFishFlag(int32_t subId) const;

    std::array<int8_t, MAX_SUB_NUM> m_cSubLiveFlag{};
    int32_t m_iGroupMainID = 0;
    int32_t m_iFishScriptID = 0;
    int32_t m_iTrackID = 0;  // 0: each fish its script entry's track
    QARV_FishGeneralType m_generalType = QARV_FishGeneralType::LINEUP;
    int32_t m_iNowSubFishID = 0;
    int32_t m_iFishNumInScript = 0;
    bool m_bAllFishCreate = false;
    QARV_FishScript m_fishScript;
    std::deque<std::shared_ptr<QARV_FishGeneralInfo>> m_queFishGenerals;
    QARV_FishTollGate* fishTollGate = nullptr;
    bool m_bCycle = false;
    int32_t m_iMultiFishFlag = 0;  // below 1: all alive; else bit k-1 for sub fish k

private:
    std::vector<const QARV_ScriptFrameDef*> m_due;
    int32_t m_iLastAct = 0;
};
