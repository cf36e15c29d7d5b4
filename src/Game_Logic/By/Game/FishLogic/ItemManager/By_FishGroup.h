#pragma once
// One school of fish for the stage scheduler: plays a fish script frame by
// frame and queues a fish record for each member whose frame has come.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "Game_Logic/By/Data/By_FishScript.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"

class By_FishTollGate;

struct By_SGroupAction {
    int32_t iAttackPos = -1;
    bool bAllReadyAttack = false;
    bool bSendAttckMsg = false;
};

class By_FishGroup {
public:
    static constexpr int32_t MAX_SUB_NUM = 31;

    explicit By_FishGroup(By_FishTollGate* tollGate) : fishTollGate(tollGate) {}

    std::array<int8_t, MAX_SUB_NUM> m_cSubLiveFlag{};
    int32_t m_iGroupMainID = 0;
    int32_t m_iFishScriptID = 0;
    int32_t m_iTrackID = 0;  // 0: each member's own track
    By_GeneralType m_generalType = By_GeneralType::LINEUP;
    int32_t m_iNowSubFishID = 0;
    int32_t m_iFishNumInScript = 0;
    bool m_bAllFishCreate = false;
    By_FishScript m_fishScript;
    std::deque<std::shared_ptr<By_FishGeneralInfo>> m_queFishGenerals;
    By_FishTollGate* fishTollGate = nullptr;

    // False (logged) when the script table lacks the script.
    bool Reset(int32_t iMainID, int32_t iScriptID, int32_t iTrackID, int32_t iMultiFishFlag, By_GeneralType type);
    void Update(int32_t iCatchUpBase);
    bool IsAllFishCreate() const { return m_bAllFishCreate; }
    int32_t GetNowFrameIndex() const { return m_fishScript.GetNowFrameIndex(); }
};
