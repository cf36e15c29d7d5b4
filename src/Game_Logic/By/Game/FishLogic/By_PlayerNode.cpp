/*
 * Carries out one seat's coin, bet and skill changes and turns the own player's actions into table
 * records. Requests are built on the stack, stamped with their type and sent at once through
 * sendTable, while gun and effect changes go through the game container, which may be absent.
 * Update drives the countdowns for lock, rage and multi; each ends through its own end method,
 * which informs the server and clears the gun status. Those end methods read one another's
 * remaining frames, so their order in Update matters.
 */
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

namespace {

constexpr int32_t kSkillLock = By_SkillProfiles::ActiveSkill::SKILL_LOCK;
constexpr int32_t kSkillRage = By_SkillProfiles::ActiveSkill::SKILL_RAGE;
constexpr int32_t kSkillGodLamp = By_SkillProfiles::ActiveSkill::SKILL_GODLAMP;
constexpr int32_t kLockGunStatus = 6;

int64_t nowMs() { return engine::WallClock::unixMs(); }

// The type is written twice: cut to one byte inside the record, and in full as the send argument.
// Any record passed here needs a cMsgType field, and the main logic must already exist.
template <class R>
void sendTable(int32_t type, R& record) {
    record.cMsgType = static_cast<uint8_t>(type);
    By_FishMainLogic::sharedInst()->SendTableMsg(type, XRecordRef(record));
}

// Null while there is no game container or it has no gun container yet, so callers test the result
// each time and still send their requests without it.
IBy_GunContain* guns() {
    By_GameContain* c = By_GameContain::Instance();
    return c ? c->m_gunContain.get() : nullptr;
}

// For requests that pack only the seat; the bet and gun requests put a bet index where this passes
// 0.
uint8_t seatBits(int32_t seat) { return By_UdpPacked::SeatByte(0, static_cast<uint32_t>(seat)); }

}  // namespace

By_PlayerNode::By_PlayerNode() = default;

// g_iServerPos starts at 0 and is set at sit-down, so the answer means nothing before then.
bool By_PlayerNode::IsSelf() const { return cTableNumExtra == By_TableItem::g_iServerPos; }

// Steps through the bets in a ring: with indices 1 to 8 open, 7 gives the bet of 8, and 8 gives
// the bet of 1. PrevBetValue goes the other way round, from 1 to 8. Neither changes the current
// bet.
int64_t By_PlayerNode::NextBetValue() const {
    const int32_t next = curBetIndex >= GetMaxBetIndex() ? By_FishParam::g_iMinBetIndex : curBetIndex + 1;
    return By_FishParam::GetBetValue(next);
}

int64_t By_PlayerNode::PrevBetValue() const {
    const int32_t prev = curBetIndex <= By_FishParam::g_iMinBetIndex ? GetMaxBetIndex() : curBetIndex - 1;
    return By_FishParam::GetBetValue(prev);
}

// Copies the balance to the shared user record, for the own seat only; without that check another
// player's coins would overwrite it. Every method here that changes iMy must end with this call.
void By_PlayerNode::syncHallCoins() const {
    if (!IsSelf()) return;
    if (auto& user = Bs_GlobalData::current()->userInfo) user->iMy = iMy;
}

// A negative value is logged but still applied, so AddGold(-5) lowers the balance by 5.
void By_PlayerNode::AddGold(int64_t value) {
    if (value < 0) LogManager::getInst()->LogError("add my error: " + std::to_string(value));
    iMy += value;
    syncHallCoins();
}

void By_PlayerNode::ReduceGold(int64_t value) {
    if (value < 0) LogManager::getInst()->LogError("reduce my error: " + std::to_string(value));
    iMy -= value;
    syncHallCoins();
}

void By_PlayerNode::ResetGold(int64_t value) {
    if (value < 0) LogManager::getInst()->LogError("ResetGold my error: " + std::to_string(value));
    iMy = value;
    syncHallCoins();
}

void By_PlayerNode::ReduceGem(int64_t value) {
    if (value < 0) LogManager::getInst()->LogError("reduce gem error: " + std::to_string(value));
}

// The first failing check decides the code, so the order counts: a special gun gives 9 even when
// the prop is missing too. Codes 9, 3 and 4 leave costType as the caller set it.
int32_t By_PlayerNode::JudgeUseSkill(int32_t skillType, int32_t& costType) {
    if (heldBySpecialGun()) return 9;
    auto row = By_SkillProfiles::GetActiveSkillAttri(skillType);
    if (!row) return 3;
    if (iMy < 1) return 4;
    costType = 2;
    if (By_UserInfo::GetPropNum(row->m_iPropId) <= 0) return 2;
    // A stored time of 0 means no cooldown is running; endLock and endRage write it when their
    // skill ends. Elapsed time is cut to whole seconds, so with a cooldown of 10 a use after 9999
    // ms counts as 9 and is refused with 6.
    if (auto it = skillLastTime.find(skillType); it != skillLastTime.end() && it->second != 0) {
        const int64_t passed = (nowMs() - it->second) / 1000;
        if (passed < row->m_iCdTime) return 6;
    }
    if (skillType != kSkillGodLamp) return 0;
    By_GameContain* contain = By_GameContain::Instance();
    By_TableItem* table = contain ? contain->tableItem : nullptr;
    // The god lamp is refused close to the end of a stage, but only in NORMAL status; in the other
    // status just the lamp count below can refuse it.
    if (table && table->m_screenStatus == By_TollGateStatus::NORMAL && contain->m_fishTollGate &&
        contain->m_fishTollGate->GetTollGateLeftTime() <= By_GlobalData::iGodLampLimitLeftTime)
        return 8;
    if (contain && contain->m_fishContain && contain->m_fishContain->m_iGodLampCount >= By_GlobalData::iGodLampMaxCount)
        return 7;
    return 0;
}

void By_PlayerNode::UseSkillReq(int32_t skillType, int32_t costType) {
    skillDelayTimer = engine::Time::realtimeSinceStartup();
    By_UdpUseSkillMsgDef req;
    req.cSkillType = static_cast<uint8_t>(skillType);
    req.cCostType = static_cast<uint8_t>(costType);
    req.cResultAndPos = seatBits(seat());
    sendTable(By_UdpSocketMsgId::UDP_USE_SKILL_MSG, req);
}

// Asks for the index after the highest open one and leaves maxBetIndex as it is. At the game's top
// index, or when the next one has no unlock entry, nothing is sent.
void By_PlayerNode::UnlockBet() {
    if (maxBetIndex >= By_FishParam::g_iMaxBetIndex) return;
    const int32_t next = maxBetIndex + 1;
    if (!By_BetProfiles::GetUnlockBetInfo(next)) {
        LogManager::getInst()->Log("not bet info found!!! Index[" + std::to_string(next) + "]");
        return;
    }
    LogManager::getInst()->Log("UnlockBet!!!!!!!!!!!!!!!!!!!!!!!!!!]");
    By_UdpUnlockBetDef req;
    req.cUnlockType = 1;
    req.cWeaponMaxLv = static_cast<uint8_t>(next);
    req.cPosResult = seatBits(seat());
    sendTable(By_UdpSocketMsgId::UDP_UNLOCK_BET_MSG, req);
}

int32_t By_PlayerNode::GetPropNum(int32_t propId) const {
    By_FishMainLogic* main = By_FishMainLogic::sharedInst();
    auto it = main->m_mapProps.find(propId);
    return it == main->m_mapProps.end() ? 0 : it->second.iPropNum;
}

// Takes effect locally without waiting for an answer: index and gun change right after the send.
// The weapon id goes along unchanged because bet and gun changes share one message.
void By_PlayerNode::ChangeBetReq(int64_t betValue) {
    if (heldBySpecialGun()) return;
    const int32_t index = By_FishParam::GetBetIndex(betValue);
    By_UdpChangeGunReq req;
    req.cChangGunInfo = By_UdpPacked::SeatByte(static_cast<uint32_t>(index), static_cast<uint32_t>(seat()));
    req.sWeaponId = static_cast<uint16_t>(curWeaponId);
    req.sWeaponMaxLevel = static_cast<uint16_t>(maxBetIndex);
    sendTable(By_UdpSocketMsgId::UDP_CHANGE_GUN_REQ_MSG, req);
    curBetIndex = index;
    if (IBy_GunContain* g = guns()) g->ChangeBet(seat(), betValue);
}

void By_PlayerNode::ChangeGunReq(int32_t weaponId) {
    // One gun request at a time: the flag set after sending blocks further calls while it stays
    // true. curWeaponId is not touched here, unlike the bet index in ChangeBetReq.
    if (m_bAlreadyChangeBetReq || !changeGunEnable()) return;
    By_UdpChangeGunReq req;
    req.cChangGunInfo = By_UdpPacked::SeatByte(static_cast<uint32_t>(By_FishParam::GetBetIndex(curBetValue())),
                                               static_cast<uint32_t>(seat()));
    req.sWeaponId = static_cast<uint16_t>(weaponId);
    req.sWeaponMaxLevel = static_cast<uint16_t>(maxBetIndex);
    sendTable(By_UdpSocketMsgId::UDP_CHANGE_GUN_REQ_MSG, req);
    m_bAlreadyChangeBetReq = true;
}

// The local half of ChangeBetReq: no request goes out, and a special gun does not block it.
void By_PlayerNode::SetCurrBet(int64_t betValue) {
    curBetIndex = By_FishParam::GetBetIndex(betValue);
    if (IBy_GunContain* g = guns()) g->ChangeBet(seat(), betValue);
}

// Room types below 3 limit the player to the bets already unlocked; from 3 up the whole range is
// open. With maxBetIndex 5 and a game maximum of 8, type 2 gives 5 and type 3 gives 8.
int32_t By_PlayerNode::GetMaxBetIndex() const {
    if (By_FishConfig::iRoomType() < 3) return std::min(maxBetIndex, By_FishParam::g_iMaxBetIndex);
    return By_FishParam::g_iMaxBetIndex;
}

int64_t By_PlayerNode::GetMaxBetValue() const { return By_FishParam::GetBetValue(GetMaxBetIndex()); }

void By_PlayerNode::FroceAccountReq() {
    By_ForceAccountReq req;
    req.cPos = static_cast<uint8_t>(seat());
    sendTable(By_UdpSocketMsgId::UDP_FORCEACCOUNT_REQ, req);
    LogManager::getInst()->Log("UDP_FORCEACCOUNT_REQ cz前强制玩家结算请求");
}

void By_PlayerNode::SendSkillStatusNotice(int32_t skillId, int32_t) {
    By_UdpSkillStatusDef req;
    req.cSkillId = static_cast<uint8_t>(skillId);
    req.cPos = static_cast<uint8_t>(seat());
    req.cSkillFlag = 0;
    sendTable(By_UdpSocketMsgId::UDP_SKILL_STATUS_NOTICE, req);
}

void By_PlayerNode::SendLockFishNotice(int32_t fishInfo, int32_t gunIndex) {
    By_UdpLockFishDef req;
    req.cPos = static_cast<uint8_t>(seat());
    req.cGunPos = static_cast<uint8_t>(gunIndex);
    req.iFishInfo = fishInfo;
    sendTable(By_UdpSocketMsgId::UDP_LOCK_FISH_NOTICE, req);
}

void By_PlayerNode::ExecSendOneShot() {
    if (IBy_GunContain* g = guns()) g->ExecSendOneShot(seat());
}

void By_PlayerNode::Reset() { resetSeat(); }

void By_PlayerNode::endLock() {
    // Cleared first because a special gun can end the lock early with frames left; otherwise the
    // next Update would end it again.
    lockRemainFrame = 0;
    SendSkillStatusNotice(kSkillLock, 0);
    if (auto it = skillLastTime.find(kSkillLock); it != skillLastTime.end()) it->second = 0;
    IBy_EffectManager* effects = By_GameContain::effectManager();
    for (int32_t i = 0; i < kBarrels; ++i) {
        waitForLockFish[static_cast<size_t>(i)] = false;
        // The target must be saved before it is cleared, since the split gun may go on using the
        // last target position.
        lastLockedFish[static_cast<size_t>(i)] = lockedFish[static_cast<size_t>(i)];
        lockedFish[static_cast<size_t>(i)] = nullptr;
        if (effects) effects->ShowLock(seat(), i, nullptr);
    }
    IBy_GunContain* g = guns();
    if (g) g->RemoveGunStatus(seat(), kLockGunStatus);
    SendLockFishNotice(0, 3);
    // Only while multi is still running; endMulti switches this off again.
    if (multiRemainFrame > 0 && g) g->SetSplitGunUseLastTargetPos(seat(), true);
}

void By_PlayerNode::endRage() {
    rageRemainFrame = 0;
    SendSkillStatusNotice(kSkillRage, 0);
    if (auto it = skillLastTime.find(kSkillRage); it != skillLastTime.end()) it->second = 0;
    // With a super wind weapon the gun status stays on after the rage skill itself has ended.
    if (!SuperWindWeapon())
        if (IBy_GunContain* g = guns()) g->RemoveGunStatus(seat(), rageType);
}

void By_PlayerNode::endMulti() {
    multiRemainFrame = 0;
    IBy_GunContain* g = guns();
    if (g) g->SetSplitGunUseLastTargetPos(seat(), false);
    // The notice needs a skill id, so multiType is translated; the gun container takes the status
    // itself.
    SendSkillStatusNotice(By_FishParam::getSkillIdByGunStatus(multiType), 0);
    // A lock that outlasts multi drops the targets at indices 0 and 2 and keeps the one at index
    // 1.
    if (lockRemainFrame > 0) {
        lockedFish[0] = nullptr;
        lockedFish[2] = nullptr;
    }
    if (g) g->RemoveGunStatus(seat(), multiType);
}

// Counts down before testing, so a skill set to 3 frames ends in the third call. A special gun
// ends all running skills in the next frame. Lock goes before multi: when both end together,
// endLock turns last-target aiming on and endMulti then turns it off.
void By_PlayerNode::Update() {
    if (!IsSelf()) return;
    if (lockRemainFrame > 0) {
        --lockRemainFrame;
        if (heldBySpecialGun() || lockRemainFrame == 0) endLock();
    }
    if (rageRemainFrame > 0) {
        --rageRemainFrame;
        if (heldBySpecialGun() || rageRemainFrame == 0) endRage();
    }
    if (multiRemainFrame > 0) {
        --multiRemainFrame;
        if (heldBySpecialGun() || multiRemainFrame == 0) endMulti();
    }
}
