#pragma once
// The first fishing game's table: four seats, the stage state the table server
// reports, the fish statuses, the last shots and kills, and the own nets'
// pending coins.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameFishData.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/TableItemBase.h"

class By_PlayerNode;

enum class By_TollGateStatus : int32_t { NORMAL = 0, ALL_FISH_LEAVE = 1 };

class By_TableItem : public TableItemBase {
public:
    static constexpr int32_t kSeats = 4;
    static constexpr int64_t kNetGoldOverdueMs = 5000;

    By_TableItem();

    // Both set at sit-down.
    static inline int32_t g_iServerPos = 0;
    static inline std::weak_ptr<By_PlayerNode> g_pSelfNode;
    static std::shared_ptr<By_PlayerNode> SelfNode() { return g_pSelfNode.lock(); }

    int64_t m_iLastTime = 0;
    int32_t m_iTollGateId = 0;
    int32_t m_iRandSwatchId = 0;
    int32_t m_iLineupId = 0;
    By_TollGateStatus m_screenStatus = By_TollGateStatus::NORMAL;
    int32_t m_iServerFrameIndex = 0;
    std::vector<int32_t> m_iEnterMainIDs;
    std::vector<int32_t> m_iEnterSubIDs;
    std::vector<int32_t> m_iEnterFrames;
    By_ShotInfo m_lastBaseShot;
    std::vector<By_FishDeadInfo> m_lisLastDeadFishInfo;
    int64_t m_iLastBetValue = 0;
    int32_t m_iLastPos = -1;
    int32_t m_iLastShotId = 0;
    By_FishShotInfo m_lastFishShotInfo;
    By_UdpBuyShotReqDef m_lastBuyShot;
    By_PickPropReq m_lastPickProp;
    By_BossCreateInfo m_lastBossCreateInfo;
    By_GameFishData m_fishSpeStatusData;
    int32_t m_lastChangeGunPos = 0;
    int32_t m_lastChangeBetPos = 0;
    int64_t m_iTollGateStartTime = 0;
    std::vector<By_SpeCreateInfo> m_lisEnterFishCreateInfo;
    std::vector<int32_t> m_lisForbidRandSwitchFishType;
    std::vector<int32_t> m_lisGlobalPlayerNumFishType;
    int32_t m_iDelayInfluenceTime = 0;
    int32_t m_iCurInfluenceCoefficient = 1;
    int32_t m_iNextInfluenceCoefficient = 1;
    std::array<int32_t, kSeats> m_arrPlayerSIndex{-1, -1, -1, -1};
    std::array<int32_t, kSeats> m_playerShotNumArr{};
    std::map<int32_t, int64_t> m_lisMyselfNetExplosionTime;
    std::map<int32_t, int32_t> m_lisMyselfNetGold;
    std::vector<int32_t> m_lisReadyRepairNet;
    std::vector<By_FishBase*> m_listNumbFishInfo;
    bool m_bIsInFastMatchTurn = false;

    // One logic frame: the own seat's update.
    void Update();
    void AddNetExplosionGold(int32_t netId, int32_t gold);
    void ReduceNetExplosionGold(int32_t netId, int32_t gold);
    void CheckNetExplosionGold();
    // The scripts mark a seat taken (an index not -1) or empty (-1); a seat
    // outside 0..3 is refused (logged). True when set.
    bool SetPlayerSIndex(int32_t seat, int32_t index);
    int32_t GetPlayerSIndex(int32_t seat) const;
};
