#pragma once
// The fishing table the session plays at: the per-table state that the logic
// frame, its containers and the message handlers share.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameFishData.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_LogicRecords.h"
#include "PexaBase5/TableItemBase.h"

class QARV_PlayerNode;

enum class QARV_TollGateStatus : int32_t { NORMAL = 0, ALL_FISH_LEAVE = 1 };

class QARV_TableItem : public TableItemBase {
public:
    // The table's logic fish data is what the fish ask for speed and pause.
    QARV_TableItem();
    ~QARV_TableItem() override;

    static inline int32_t g_iServerPos = 0;
    static inline int32_t g_iClientPos = 0;
    static inline QARV_PlayerNode* g_pSelfNode = nullptr;

    // Per logic frame: the local player node's step, when there is a local node.
    virtual void Update();

    bool IsAwardFish(int32_t iFishType) const;
    // Gold still owed per local net that burst with gold (the scripts keep it).
    void AddNetExplosionGold(int32_t iNetId, int32_t iGoldNum);
    void ReduceNetExplosionGold(int32_t iNetId, int32_t iGoldNum);
    void CheckNetExplosionGold();

    int64_t m_iLastTime = 0;  // table login, UTC ms
    int32_t m_iTollGateId = 0;
    int32_t m_iRandSwatchId = 0;
    int32_t m_iLineupId = 0;
    QARV_TollGateStatus m_screenStatus = QARV_TollGateStatus::NORMAL;
    int32_t m_iServerFrameIndex = 0;
    std::vector<int32_t> m_iEnterMainIDs, m_iEnterSubIDs, m_iEnterFrames;
    int64_t m_iLastBetValue = 0;
    int32_t m_iLastPos = -1;
    int32_t m_iLastShotId = 0;
    int32_t m_lastChangeGunPos = 0, m_lastChangeBetPos = 0;
    int64_t m_iTollGateStartTime = 0;  // UTC ms
    std::vector<int32_t> m_lisForbidRandSwitchFishType;
    std::vector<int32_t> m_lisGlobalPlayerNumFishType;
    int32_t m_iDelayInfluenceTime = 0;
    int32_t m_iCurInfluenceCoefficient = 1, m_iNextInfluenceCoefficient = 1;
    std::array<int32_t, 4> m_arrPlayerSIndex{-1, -1, -1, -1};
    std::array<int32_t, 4> m_playerShotNumArr{};  // live shots per server seat
    std::map<int32_t, int64_t> m_lisMyselfNetExplosionTime;
    std::map<int32_t, int32_t> m_lisMyselfNetGold;
    std::vector<int32_t> m_lisReadyRepairNet;
    bool m_bIsInFastMatchTurn = false;
    std::vector<int32_t> m_listAwardFishID;
    int32_t m_iCurServerBossStatus = 0, m_iCurServerBossStatusLeftTime = 0, m_iServerBossAppearCount = 0,
            m_iServerBossCurShield = 0, m_iServerBossType = 0, m_iServerBossShieldGold = 0;
    int32_t m_iSpecialBossStatus = 0;
    // The logic records of the table.
    QARV_Last_ShotInfo m_lastBaseShot;
    std::vector<QARV_FishDeadInfo> m_lisLastDeadFishInfo;
    QARV_SpeFishCreateInfo m_lastSpeFishCreate;
    std::vector<QARV_SpeFishCreateInfo> m_lisEnterFishCreateInfo;
    QARV_BossCreateInfo m_lastBossCreateInfo;
    QARV_FishQARV_ShotInfo m_lastFishQARV_ShotInfo, m_lastFishShotInfo;
    std::map<uint32_t, QARV_SpeLifeInfo> m_dicLogicSpeLife;
    QARV_GameFishData m_fishSpeStatusData;
};
