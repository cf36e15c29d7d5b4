#pragma once
// One seated player of the second fishing game: gold and gems, the bet as an
// index into the bet table, the weapon, the timed skills (frames of 50 ms),
// the barrels' lock targets, shot bookkeeping and level; and, for the local
// player, the requests to the table.
#include <array>
#include <cstdint>

#include "Game_Logic/FishShared/FishPlayerSeat.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class RiZoda1_PlayerNode : public FishPlayerSeat<RiZoda1_FishParam, engine::Ref<engine::Component>> {
public:
    RiZoda1_PlayerNode();

    int32_t m_lWindBuffState = 0;
    int32_t blessRemainFrame = 0;
    int32_t m_iFireBuffState = 0;
    int32_t powerUp2RemainFrame = 0;
    static constexpr int32_t iMaxLen = 20;
    int64_t m_iTmpStartGold = 0;
    std::array<int64_t, iMaxLen> m_iTmpGoldRecordList{};
    int32_t m_iTmpGoldRecordIndex = 0;

    bool IsSelf() const;

    // Bets.
    int32_t GetMaxBetIndex() const;
    int64_t GetMaxBetValue() const;
    int64_t NextBetValue() const;
    int64_t PrevBetValue() const;
    void ChangeBetReq(int64_t betValue);
    void SetCurrBet(int64_t betValue);
    void UnlockBet();
    void ChangeGunReq(int32_t weaponId);
    bool CheckUnchangeableState() const;

    // Gold and gems.
    void AddGold(int64_t amount);
    void ReduceGold(int64_t amount);
    void ResetGold(int64_t amount);
    void ReduceGem(int64_t amount);
    void RecordGoldNum(int64_t change, int32_t step);
    void SendRecordGoldEvent();
    void ResetGoldNumList();
    bool IsOpenTracker() const;

    // Skills. JudgeUseSkill: 0 allowed, 2 no gold or prop, 3 no such skill,
    // 6 cooling down, 7 too many god-lamp fish, 9 not possible now.
    int32_t JudgeUseSkill(int32_t skillType, int32_t& costType);
    void UseSkillReq(int32_t skillType, int32_t costType);
    void SendSkillStatusNotice(int32_t skillType, int32_t flag);
    void SendLockFishNotice(int32_t fishInfo, int32_t barrel, int32_t fishType);
    static int32_t GetViolent() { return 106; }
    static int32_t GetAvatar() { return 0; }
    void SetWindBuff(int32_t state) { m_lWindBuffState = state; }
    void SetFireBuff(int32_t state) { m_iFireBuffState = state; }

    void FroceAccountReq();
    int32_t GetPropNum(int32_t propId) const;
    void ExecSendOneShot();

    void Reset();
    // One logic frame; only the local player's node counts its skills down.
    void Update();

private:
    void endLock();
    void endRage();
    void endMulti();
    void userGoldToHall() const;
};
