/*
 * Handles one seat's bets, weapon, gold and timed skills. Requests are packed into message structs
 * and sent through RiZoda1_TableCoreLink, whose optional hooks are tested before each call. Gold
 * changes of the local seat are copied to the hall's user data and, if tracking is open, collected
 * for the event log. Update() counts the lock, rage and multi skills down for the local seat, and
 * each end method then clears its own state and tells the server.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"

#include <algorithm>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"

namespace {

using Link = RiZoda1_TableCoreLink;
constexpr int32_t kLockStatus = 6;  // gun status of the lock skill

std::string localTimeText() {
    return engine::DateTime::fromTicks(engine::WallClock::localTicks(), engine::DateTimeKind::Local).toString();
}

// The seat takes the top two bits and leaves the low six for a bet index: seat 1 gives 64, seat 3
// gives 192.
uint8_t seatBits(int32_t seat) { return static_cast<uint8_t>((seat & 3) * 64); }

}  // namespace

RiZoda1_PlayerNode::RiZoda1_PlayerNode() = default;

bool RiZoda1_PlayerNode::IsSelf() const { return seat() == RiZoda1_TableItem::g_iServerPos; }

// Below room type 3 the player's own unlocked level also caps the bet. With maxBetIndex 5 and a
// table maximum of 9, room type 2 gives 5 and room type 3 gives 9.
int32_t RiZoda1_PlayerNode::GetMaxBetIndex() const {
    if (AppInfo::iRoomTypeId < 3) return std::min(maxBetIndex, RiZoda1_FishParam::g_iMaxBetIndex);
    return RiZoda1_FishParam::g_iMaxBetIndex;
}
int64_t RiZoda1_PlayerNode::GetMaxBetValue() const { return RiZoda1_FishParam::GetBetValue(GetMaxBetIndex()); }

// Stepping past the highest index wraps to the lowest; PrevBetValue() wraps the other way. Neither
// changes the current bet.
int64_t RiZoda1_PlayerNode::NextBetValue() const {
    const int32_t next = curBetIndex + 1;
    return RiZoda1_FishParam::GetBetValue(next > GetMaxBetIndex() ? RiZoda1_FishParam::g_iMinBetIndex : next);
}

int64_t RiZoda1_PlayerNode::PrevBetValue() const {
    const int32_t prev = curBetIndex - 1;
    return RiZoda1_FishParam::GetBetValue(prev < RiZoda1_FishParam::g_iMinBetIndex ? GetMaxBetIndex() : prev);
}

// Refused during a special type or a through shot. The new index is taken over at once, without
// waiting for an answer.
void RiZoda1_PlayerNode::ChangeBetReq(int64_t betValue) {
    if (iSpecialType >= 1 || bThrough) return;
    const int32_t index = RiZoda1_FishParam::GetBetIndex(betValue);
    RiZoda1_UdpChangeGunReq req;
    req.cMsgType = 9;
    // Bet index 5 at seat 2 packs as 5 | 128 = 133. The mask keeps six bits, so only indexes up to
    // 63 arrive unchanged.
    req.cChangGunInfo = static_cast<uint8_t>((index & 63) | seatBits(seat()));
    req.sWeaponId = static_cast<uint16_t>(curWeaponId);
    req.sWeaponMaxLevel = static_cast<uint16_t>(maxBetIndex);
    Link::Send(9, req);
    curBetIndex = index;
    if (Link::changeBet) Link::changeBet(seat(), betValue);
}

// Takes over a bet without sending a request and without the checks of ChangeBetReq().
void RiZoda1_PlayerNode::SetCurrBet(int64_t betValue) {
    curBetIndex = RiZoda1_FishParam::GetBetIndex(betValue);
    if (Link::changeBet) Link::changeBet(seat(), betValue);
}

// Asks for exactly one level above the present one, and only if a profile exists for it.
// maxBetIndex itself is not raised here.
void RiZoda1_PlayerNode::UnlockBet() {
    if (maxBetIndex >= RiZoda1_FishParam::g_iMaxBetIndex) return;
    if (!RiZoda1_BetProfiles::GetUnlockBetInfo(maxBetIndex + 1)) {
        LogManager::getInst()->Log("not bet info found!!! Index[" + std::to_string(maxBetIndex + 1) + "]");
        return;
    }
    LogManager::getInst()->Log("UnlockBet!!!!!!!!!!!!!!!!!!!!!!!!!!]");
    RiZoda1_UdpUnlockBetDef req;
    req.cMsgType = 120;
    req.cUnlockType = 1;
    req.cWeaponMaxLv = static_cast<uint8_t>(maxBetIndex + 1);
    req.cPosResult = seatBits(seat());
    Link::Send(120, req);
}

// The weapon changes only by request: curWeaponId stays as it is here, and the current bet is sent
// along unchanged. The flag set after sending turns further calls away until it is cleared.
void RiZoda1_PlayerNode::ChangeGunReq(int32_t weaponId) {
    if (m_bAlreadyChangeBetReq || CheckUnchangeableState()) return;
    RiZoda1_UdpChangeGunReq req;
    req.cMsgType = 9;
    req.sWeaponId = static_cast<uint16_t>(weaponId);
    req.cChangGunInfo = static_cast<uint8_t>((RiZoda1_FishParam::GetBetIndex(curBetValue()) & 63) | seatBits(seat()));
    req.sWeaponMaxLevel = static_cast<uint16_t>(maxBetIndex);
    Link::Send(9, req);
    m_bAlreadyChangeBetReq = true;
}

bool RiZoda1_PlayerNode::CheckUnchangeableState() const {
    return lockRemainFrame > 0 || rageRemainFrame > 0 || multiRemainFrame > 0;
}

void RiZoda1_PlayerNode::userGoldToHall() const {
    if (auto* data = Bs_GlobalData::current(); data && data->userInfo) data->userInfo->iMy = iMy;
}

void RiZoda1_PlayerNode::AddGold(int64_t amount) {
    if (amount < 0) LogManager::getInst()->Log("add my error: " + std::to_string(amount));
    const bool self = IsSelf();
    // Recorded before iMy changes, because RecordGoldNum() takes iMy as the starting balance when
    // it opens a new list.
    if (self && amount > 0) RecordGoldNum(amount, 1);
    const int64_t old = iMy;
    // The sum is done unsigned because signed overflow is undefined in C++; an overflow wraps
    // instead.
    iMy = static_cast<int64_t>(static_cast<uint64_t>(iMy) + static_cast<uint64_t>(amount));
    if (self && amount > 0) {
        LogManager::getInst()->Log("=======AddGold iUserId[" + std::to_string(iUserID) + "]iMy[" + std::to_string(old) +
                                   "] + [" + std::to_string(amount) + "]=[" + std::to_string(iMy) + "]");
        userGoldToHall();
    }
}

void RiZoda1_PlayerNode::ReduceGold(int64_t amount) {
    if (amount < 0) LogManager::getInst()->Log("reduce my error: " + std::to_string(amount));
    const bool self = IsSelf();
    // Spending is recorded as a negative change, so 50 becomes -50. Negating unsigned avoids
    // overflow for the smallest 64-bit value.
    if (self) RecordGoldNum(static_cast<int64_t>(0 - static_cast<uint64_t>(amount)), 1);
    const int64_t old = iMy;
    iMy = static_cast<int64_t>(static_cast<uint64_t>(iMy) - static_cast<uint64_t>(amount));
    if (self) {
        LogManager::getInst()->Log("=======ReduceGold iUserId[" + std::to_string(iUserID) + "]iMy[" +
                                   std::to_string(old) + "] - [" + std::to_string(amount) + "]=[" +
                                   std::to_string(iMy) + "]");
        userGoldToHall();
    }
}

// Replaces the balance outright. The change does not enter the record list; for the local seat it
// is reported as an event of its own.
void RiZoda1_PlayerNode::ResetGold(int64_t amount) {
    if (amount < 0) LogManager::getInst()->Log("ResetGold my error: " + std::to_string(amount));
    const int64_t old = iMy;
    iMy = amount;
    LogManager::getInst()->Log("===MMMMMM=====ResetGold iUserId[" + std::to_string(iUserID) + "]iMy[" +
                               std::to_string(old) + "] new [" + std::to_string(iMy) + "]");
    if (IsSelf()) {
        Lb_EventLog::sendEventLog(56, 337, "ResetGold user:" + std::to_string(iUserID) + ",iMy:" + std::to_string(old) +
                                               ",new:" + std::to_string(iMy) + ",TIME:" + localTimeText());
        userGoldToHall();
    }
}

void RiZoda1_PlayerNode::ReduceGem(int64_t amount) {
    if (amount < 0) LogManager::getInst()->Log("reduce gem error: " + std::to_string(amount));
}

// Needs the switch on and a matching white list. A list holding just "-1" admits every user;
// beside other entries "-1" is read as an ordinary id. An empty list admits nobody.
bool RiZoda1_PlayerNode::IsOpenTracker() const {
    const auto* data = Bs_GlobalData::current();
    if (!data || data->iIsTrackerMyOpen == 0) return false;
    const auto& list = data->lstTrickerWhiteList;
    if (list.size() == 1 && list[0] == "-1") return true;
    // Entries are read as integers (" 42" and "042" name user 42); one that is none is skipped.
    for (const auto& entry : list) {
        try {
            if (Bs_Tools::parseInt(entry) == iUserID) return true;
        } catch (const std::exception&) {
            LogManager::getInst()->LogError("tracker white list: not a user id: " + entry);
        }
    }
    return false;
}

void RiZoda1_PlayerNode::RecordGoldNum(int64_t change, int32_t step) {
    if (!IsOpenTracker()) return;
    // A full list is sent and emptied before the new change is stored. Callers have not yet
    // applied that change, so the end balance in the event covers just the changes listed.
    if (m_iTmpGoldRecordIndex > iMaxLen - 1) {
        SendRecordGoldEvent();
        ResetGoldNumList();
    }
    // A negative index would turn into a huge one in the size_t cast below.
    if (m_iTmpGoldRecordIndex < 0) ResetGoldNumList();
    if (m_iTmpGoldRecordIndex == 0) m_iTmpStartGold = iMy;
    m_iTmpGoldRecordList[static_cast<size_t>(m_iTmpGoldRecordIndex)] = change;
    m_iTmpGoldRecordIndex += step;
}

void RiZoda1_PlayerNode::SendRecordGoldEvent() {
    std::string text = "g_uid:" + std::to_string(iUserID) + ",s" + std::to_string(m_iTmpStartGold);
    for (int64_t v : m_iTmpGoldRecordList) text += "," + std::to_string(v);
    text += ",e" + std::to_string(iMy) + ",TIME:" + localTimeText();
    Lb_EventLog::sendEventLog(56, 337, text);
}

void RiZoda1_PlayerNode::ResetGoldNumList() {
    m_iTmpGoldRecordList.fill(0);
    m_iTmpGoldRecordIndex = 0;
}

// Returns 0 if the skill may be used, otherwise a reason: 9 for the state of the player or table,
// 3 for no profile, 2 for no gold or prop, 6 for cooldown, 7 for too many at once. costType is
// written only after the first three checks, so earlier returns leave the caller's value alone.
int32_t RiZoda1_PlayerNode::JudgeUseSkill(int32_t skillType, int32_t& costType) {
    if (iSpecialType > 0 || bThrough) return 9;
    auto skill = RiZoda1_SkillProfiles::GetActiveSkillAttri(skillType);
    if (!skill) return 3;
    if (iMy < 1) return 2;
    costType = 2;
    if (RiZoda1_UserInfo::GetPropNum(skill->m_iPropId) < 1) return 2;
    if (auto it = skillLastTime.find(skillType); it != skillLastTime.end()) {
        // Division drops the part second: 9,999 ms counts as 9, so a cooldown of 10 still refuses.
        // A stamp of 0, as endLock() and endRage() leave it, counts from 1970 and passes any
        // ordinary cooldown.
        const int64_t seconds = (engine::WallClock::unixMs() - it->second) / 1000;
        if (seconds < skill->m_iCdTime) return 6;
    }
    const RiZoda1_TableItem* table = Link::table ? Link::table() : nullptr;
    // Without a table the status counts as NORMAL, which blocks nothing.
    const auto status = table ? table->m_screenStatus : RiZoda1_TollGateStatus::NORMAL;
    const bool blocked = status == RiZoda1_TollGateStatus::ALL_FISH_LEAVE || status == RiZoda1_TollGateStatus::BOSS;
    if (skillType == 101) return blocked ? 9 : 0;
    if (skillType == 108) {
        if (blocked) return 9;
        const int32_t left = Link::tollGateLeftTime ? Link::tollGateLeftTime() : 0;
        // Time left equal to the limit is refused too. The count is looked at only afterwards:
        // with a maximum of 3, a count of 2 is allowed and 3 returns 7.
        if (left <= RiZoda1_GlobalData::iGodLampLimitLeftTime) return 9;
        const int32_t count = Link::godLampCount ? Link::godLampCount() : 0;
        if (count < RiZoda1_GlobalData::iGodLampMaxCount) return 0;
        LogManager::getInst()->Log("Too Many Fish, GateLeftTime:" + std::to_string(count) + " >= " +
                                   std::to_string(RiZoda1_GlobalData::iGodLampMaxCount));
        return 7;
    }
    return 0;
}

// Sends without checking anything itself; JudgeUseSkill() supplies both the permission and the
// cost type.
void RiZoda1_PlayerNode::UseSkillReq(int32_t skillType, int32_t costType) {
    skillDelayTimer = engine::Time::realtimeSinceStartup();
    RiZoda1_UdpUseSkillMsgDef req;
    req.cMsgType = 12;
    req.cResultAndPos = seatBits(seat());
    req.cSkillType = static_cast<uint8_t>(skillType);
    req.cCostType = static_cast<uint8_t>(costType);
    Link::Send(12, req);
}

void RiZoda1_PlayerNode::SendSkillStatusNotice(int32_t skillType, int32_t) {
    RiZoda1_UdpSkillStatusDef req;
    req.cMsgType = 77;
    // The plain seat number goes here, not the shifted form: seat 2 is sent as 2, where
    // UseSkillReq() sends 128.
    req.cPos = static_cast<uint8_t>(seat());
    req.cSkillId = static_cast<uint8_t>(skillType);
    Link::Send(77, req);
}

void RiZoda1_PlayerNode::SendLockFishNotice(int32_t fishInfo, int32_t barrel, int32_t fishType) {
    RiZoda1_UdpLockFishDef req;
    req.cMsgType = 70;
    req.cPos = static_cast<uint8_t>(seat());
    req.cGunPos = static_cast<uint8_t>(barrel);
    req.iFishInfo = fishInfo;
    // The fish type is sent only for game 56; other games send 0.
    req.iFishType = RiZoda1_GlobalData::GAME_ID == 56 ? fishType : 0;
    Link::Send(70, req);
}

void RiZoda1_PlayerNode::FroceAccountReq() {
    RiZoda1_ForceAccountReq req;
    req.cMsgType = 65;
    req.cPos = static_cast<uint8_t>(seat());
    Link::Send(65, req);
    LogManager::getInst()->Log("UDP_FORCEACCOUNT_REQ cz前强制玩家结算请求");
}

int32_t RiZoda1_PlayerNode::GetPropNum(int32_t propId) const {
    return Link::sessionPropNum ? Link::sessionPropNum(propId) : 0;
}

void RiZoda1_PlayerNode::ExecSendOneShot() {
    if (Link::execSendOneShot) Link::execSendOneShot();
}

// Recorded gold changes that were not yet sent are dropped here, not reported.
void RiZoda1_PlayerNode::Reset() {
    resetSeat();
    ResetGoldNumList();
    LogManager::getInst()->Log("PlayerNode Reset !!!!!!!!");
}

void RiZoda1_PlayerNode::endLock() {
    lockRemainFrame = 0;
    SendSkillStatusNotice(102, 0);
    // Clearing the stamp lifts the cooldown, so the skill can be used again at once. An entry is
    // not created if there was none.
    if (auto it = skillLastTime.find(102); it != skillLastTime.end()) it->second = 0;
    for (int32_t barrel = 0; barrel < 3; ++barrel) {
        const auto b = static_cast<size_t>(barrel);
        waitForLockFish[b] = false;
        // The old target must be saved before it is cleared, and the hook runs after both, so it
        // sees a barrel without a target.
        lastLockedFish[b] = lockedFish[b];
        lockedFish[b] = nullptr;
        if (Link::showNoLock) Link::showNoLock(*this, barrel);
    }
    if (Link::removeGunStatus) Link::removeGunStatus(seat(), kLockStatus);
    SendLockFishNotice(0, 3, 0);
    // If the multi skill is still running, its split gun is switched to the last target position;
    // endMulti() switches this off again.
    if (multiRemainFrame > 0 && Link::setSplitGunUseLastTargetPos) Link::setSplitGunUseLastTargetPos(seat(), true);
}

void RiZoda1_PlayerNode::endRage() {
    rageRemainFrame = 0;
    SendSkillStatusNotice(106, 0);
    if (auto it = skillLastTime.find(106); it != skillLastTime.end()) it->second = 0;
    // While weapon 5 is held, its gun status is left in place.
    if (curWeaponId != 5 && Link::removeGunStatus) Link::removeGunStatus(seat(), rageType);
}

void RiZoda1_PlayerNode::endMulti() {
    multiRemainFrame = 0;
    if (Link::setSplitGunUseLastTargetPos) Link::setSplitGunUseLastTargetPos(seat(), false);
    // The skill id is derived from multiType, as the gun status in use decides which skill has
    // ended.
    SendSkillStatusNotice(RiZoda1_FishParam::getSkillIdByGunStatus(multiType), 0);
    // With the lock still running, the side barrels 0 and 2 lose their targets while barrel 1
    // keeps its own.
    if (lockRemainFrame > 0)
        for (size_t b : {size_t(0), size_t(2)}) {
            waitForLockFish[b] = false;
            lockedFish[b] = nullptr;
        }
    if (Link::removeGunStatus) Link::removeGunStatus(seat(), multiType);
}

void RiZoda1_PlayerNode::Update() {
    // The counters of other seats are not counted down here.
    if (!IsSelf()) return;
    const bool endAll = iSpecialType > 0 || bThrough;
    // Returns true on the call that must end the skill, and leaves the zeroing to the end method.
    // From 3 frames the calls give 2, then 1, then true. A special type or through shot ends a
    // running skill at once, while a counter at 0 never fires again.
    auto tick = [endAll](int32_t& frames) {
        if (frames <= 0) return false;
        if (endAll || frames == 1) return true;
        --frames;
        return false;
    };
    // The lock goes first. If all end in one call, endLock() still sees the multi skill running
    // and switches the last-target mode on, and endMulti() then switches it off, so it does not
    // stay on.
    if (tick(lockRemainFrame)) endLock();
    if (tick(rageRemainFrame)) endRage();
    if (tick(multiRemainFrame)) endMulti();
}
