#pragma once
// One seat of the first fishing game's table: the session's player record
// with the seat's bet, weapon, skill timers, locked fish and shot bookkeeping,
// and the requests the own player sends to the table. Requests carry the
// seat's server seat in their packed fields; they go out through the main
// logic's table connection. Locked fish are owned by the fish container and
// outlive the table's frames; the container clears the seat's targets when it
// goes.
#include <cstdint>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/FishShared/FishPlayerSeat.h"

class By_FishBase;

class By_PlayerNode : public FishPlayerSeat<By_FishParam, By_FishBase*> {
public:
    By_PlayerNode();

    // ---- properties ----
    bool IsSelf() const;
    int64_t NextBetValue() const;
    int64_t PrevBetValue() const;

    // ---- coins ----
    void AddGold(int64_t value);
    void ReduceGold(int64_t value);
    void ResetGold(int64_t value);
    void ReduceGem(int64_t value);

    // ---- skills and bets ----
    // 0 when the skill may be used, else the reason; costType becomes 2 once
    // the skill's row is found.
    int32_t JudgeUseSkill(int32_t skillType, int32_t& costType);
    void UseSkillReq(int32_t skillType, int32_t costType);
    void UnlockBet();
    int32_t GetPropNum(int32_t propId) const;
    void ChangeBetReq(int64_t betValue);
    void ChangeGunReq(int32_t weaponId);
    void SetCurrBet(int64_t betValue);
    int32_t GetMaxBetIndex() const;
    int64_t GetMaxBetValue() const;
    int32_t GetViolent() const { return 106; }
    int32_t GetAvatar() const { return 0; }
    void FroceAccountReq();
    void SendSkillStatusNotice(int32_t skillId, int32_t flag);
    void SendLockFishNotice(int32_t fishInfo, int32_t gunIndex);
    void ExecSendOneShot();

    void Reset();
    // One logic frame; only the own seat counts its skills down.
    void Update();

private:
    bool heldBySpecialGun() const { return iSpecialType > 0 || bThrough; }
    void syncHallCoins() const;
    void endLock();
    void endRage();
    void endMulti();
};
