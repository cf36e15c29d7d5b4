#pragma once
// The table the local player sits at: the base table of seats plus what the
// game's logic shares about it (seat and node of the local player, the toll
// gate reported at login, the fish present then, the screen status, per-seat
// shot counts, the gold of the local player's exploding nets), the last
// confirmed shot, fish bullet and boss, and the book of the fish's special
// statuses.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_TollGateStatus.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameFishData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_LogicRecords.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "PexaBase5/TableItemBase.h"

class RiZoda1_PlayerNode;

class RiZoda1_TableItem : public TableItemBase {
public:
    RiZoda1_TableItem();

    static inline int32_t g_iServerPos = 0;
    static inline std::shared_ptr<RiZoda1_PlayerNode> g_pSelfNode;

    int64_t m_iLastTime = 0;  // UTC ms of the table login
    int32_t m_iTollGateId = 0;
    int32_t m_iRandSwatchId = 0;
    int32_t m_iLineupId = 0;
    RiZoda1_TollGateStatus m_screenStatus = RiZoda1_TollGateStatus::NORMAL;
    int32_t m_iServerFrameIndex = 0;
    std::vector<int32_t> m_iEnterMainIDs;  // main id and fish type, packed
    std::vector<int32_t> m_iEnterSubIDs;   // multi-fish flags
    std::vector<int32_t> m_iEnterFrames;
    int64_t m_iLastBetValue = 0;
    int32_t m_iLastPos = -1;
    int32_t m_iLastShotId = 0;
    std::vector<RiZoda1_FishDeadInfo> m_lisLastDeadFishInfo;  // of the last net result
    RiZoda1_UdpBuyShotReqDef m_lastBuyShot;
    RiZoda1_PickPropReq m_lastPickProp;
    int32_t m_lastChangeGunPos = 0;
    int32_t m_lastChangeBetPos = 0;
    int64_t m_iTollGateStartTime = 0;
    std::vector<int32_t> m_lisForbidRandSwitchFishType;
    std::vector<int32_t> m_lisGlobalPlayerNumFishType;
    int32_t m_iDelayInfluenceTime = 0;
    int32_t m_iCurInfluenceCoefficient = 1;
    int32_t m_iNextInfluenceCoefficient = 1;
    std::array<int32_t, 4> m_arrPlayerSIndex{-1, -1, -1, -1};
    std::array<int32_t, 4> m_playerShotNumArr{};
    std::map<int32_t, int64_t> m_lisMyselfNetExplosionTime;  // net id -> UTC ms
    std::map<int32_t, int32_t> m_lisMyselfNetGold;
    std::vector<int32_t> m_lisReadyRepairNet;
    bool m_bIsInFastMatchTurn = false;
    RiZoda1_GameFishData m_fishSpeStatusData;
    RiZoda1_ShotInfo m_lastBaseShot;
    RiZoda1_FishShotInfo m_lastFishShotInfo;
    RiZoda1_BossCreateInfo m_lastBossCreateInfo;

    // Runs the local player's node once per logic frame.
    void Update();
    void AddNetExplosionGold(int32_t netId, int32_t gold);
    void ReduceNetExplosionGold(int32_t netId, int32_t gold);
    // Drops (logged) the nets whose gold is 5,000 ms old or more.
    void CheckNetExplosionGold();
};
