/*
 * Keeps one seat's balance, bet and firing state in step with the hall record, the gun view and
 * the table server. SetGunStatus chooses the cost factors, GetRealBetValue multiplies them into
 * the price of a shot, and the shot-win and skill checks measure against that price. The auto-fire
 * checks each switch off their own mode and then share one end rule, which cancels the skill in
 * the UI and drops the locks. Requests are filled in as small messages and leave through
 * sendTable, mostly without waiting for an answer before local state moves on.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"

#include <algorithm>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Status/FishStatus.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace qarv_seat;

namespace {

LogManager& logs() { return *LogManager::getInst(); }
using Id = QARV_UdpSocketMsgId;
constexpr int32_t kSlots = 3;

bool inSlot(int32_t i) { return i >= 0 && i < kSlots; }

// The fish's own normal-status rule: neither dying, gone nor still entering; a
// hit, attacking or shielded fish is still a target.
bool isNormalStatus(int32_t status) {
    const auto s = FishStatus(status);
    return s != FishStatus::DEAD_FISH_STATUS && s != FishStatus::FISH_OUT_BOARD_STATUS &&
           s != FishStatus::FISH_DESTROY_STATUS && s != FishStatus::ENTER_SCREEN_STATUS;
}

}  // namespace

QARV_PlayerNode::QARV_PlayerNode() = default;

// Compares with the table's shared local seat number, so the answer changes for every node as soon
// as g_iServerPos does.
bool QARV_PlayerNode::IsSelf() const { return cTableNumExtra == QARV_TableItem::g_iServerPos; }

void QARV_PlayerNode::SetNoFishTipsVisible(bool visible) {
    if (pObjNoFishTips && pObjNoFishTips->activeSelf() != visible) pObjNoFishTips->setActive(visible);
}

// ---- coins ----

void QARV_PlayerNode::mirrorCoins() {
    // Other seats' balances must stay out of the hall record, which belongs to the local user.
    // Code that changes iMy has to call this afterwards, or the hall keeps showing the old amount.
    if (!IsSelf()) return;
    Bs_GlobalData* data = Bs_GlobalData::current();
    if (data && data->userInfo) data->userInfo->iMy = iMy;
}

// The shot-win check runs before the coins are added, so an auto-fire end that it triggers still
// sees the old balance.
void QARV_PlayerNode::AddGold(int64_t amount) {
    if (amount < 0)
        logs().LogError("add my error: " + std::to_string(amount));
    else
        CheckAutoFireShotWin(amount);
    iMy = engine::wrapAdd64(iMy, amount);
    mirrorCoins();
}

// Adds coins without the shot-win check that AddGold makes, so a win booked here does not stop
// auto fire by itself. The fish ids serve the error log alone.
void QARV_PlayerNode::AddGoldNew(int64_t amount, int32_t fishId, int32_t mainId, int32_t subId) {
    if (amount < 0)
        logs().LogError("add my new error: " + std::to_string(amount) + " fishid: " + std::to_string(fishId) +
                        " mainid: " + std::to_string(mainId) + " subid: " + std::to_string(subId));
    iMy = engine::wrapAdd64(iMy, amount);
    mirrorCoins();
}

void QARV_PlayerNode::ReduceGold(int64_t amount) {
    if (amount < 0) logs().LogError("reduce my error: " + std::to_string(amount));
    // A negative amount is logged but still applied, and then raises the balance: -50 becomes +50.
    iMy = engine::wrapAdd64(iMy, engine::wrapMul64(amount, -1));
    mirrorCoins();
}

// Replaces the balance instead of adjusting it, and takes a negative amount as given after logging
// it.
void QARV_PlayerNode::ResetGold(int64_t amount) {
    if (amount < 0) logs().LogError("ResetGold my error: " + std::to_string(amount));
    iMy = amount;
    mirrorCoins();
}

void QARV_PlayerNode::ReduceGem(int64_t amount) {
    if (amount < 0) logs().LogError("reduce gem error: " + std::to_string(amount));
}

// ---- bets ----

int32_t QARV_PlayerNode::GetMaxBetIndex() const {
    // In room types below 3 the seat's own unlocked maximum also limits the bet; in the others
    // only the table's maximum counts.
    if (AppInfo::iRoomTypeId < 3) return std::min(maxBetIndex, QARV_FishParam::g_iMaxBetIndex);
    return QARV_FishParam::g_iMaxBetIndex;
}

int64_t QARV_PlayerNode::GetMaxBetValue() const { return QARV_FishParam::GetBetValue(GetMaxBetIndex()); }

int64_t QARV_PlayerNode::NextBetValue() const {
    const int32_t next = curBetIndex + 1;
    // Steps past the top wrap to the lowest bet. With indexes 0 to 9, a seat at 9 gets the value
    // of index 0, while PrevBetValue takes a seat at 0 to 9. Neither method changes the current
    // bet.
    return QARV_FishParam::GetBetValue(next > GetMaxBetIndex() ? QARV_FishParam::g_iMinBetIndex : next);
}

int64_t QARV_PlayerNode::PrevBetValue() const {
    const int32_t prev = curBetIndex - 1;
    return QARV_FishParam::GetBetValue(prev < QARV_FishParam::g_iMinBetIndex ? GetMaxBetIndex() : prev);
}

int64_t QARV_PlayerNode::GetRealBetValue() const {
    // After SetGunStatus at most one factor is off its neutral value. A bet of 100 with a split
    // count of 2 costs 100 x 1 x 1 x 3 = 300.
    int64_t cost = engine::wrapMul64(curBetValue(), m_iBetMultiply);
    cost = engine::wrapMul64(cost, m_iHitTimes);
    return engine::wrapMul64(cost, int64_t(m_iSplitCount) + 1);
}

// Applies a bet locally and redraws the gun, with no request to the server; ChangeBetReq is the
// one that also tells the table.
void QARV_PlayerNode::SetCurrBet(int64_t value) {
    curBetIndex = QARV_FishParam::GetBetIndex(value);
    if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->ChangeBet(cTableNumExtra, value);
}

void QARV_PlayerNode::ChangeBetReq(int64_t value) {
    // The bet is frozen while a special type or special shot is active, and the call is dropped
    // without a message.
    if (iSpecialType >= 1 || iSpecialShotType >= 1) return;
    const int32_t index = QARV_FishParam::GetBetIndex(value);
    QARV_UdpChangeGunReq req;
    req.cMsgType = uint8_t(Id::UDP_CHANGE_GUN_REQ_MSG);
    req.cChangGunInfo = QARV_UdpPacked::SeatByte(uint32_t(index), uint32_t(uint8_t(cTableNumExtra)));
    // Bet and weapon changes share one message, so the current weapon goes along unchanged here,
    // just as ChangeGunReq sends the current bet.
    req.sWeaponId = uint16_t(curWeaponId);
    req.sWeaponMaxLevel = uint16_t(maxBetIndex);
    sendTable(req.cMsgType, req);
    // The new bet takes effect at once, without waiting for the server's answer.
    curBetIndex = index;
    if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->ChangeBet(cTableNumExtra, value);
}

void QARV_PlayerNode::UnlockBet() {
    if (maxBetIndex >= QARV_FishParam::g_iMaxBetIndex) return;
    const int32_t index = maxBetIndex + 1;
    // Without a profile for the next index there is nothing to ask for, so no request goes out. On
    // success maxBetIndex is left alone too, as only the request is sent here.
    if (!QARV_BetProfiles::GetUnlockBetInfo(index)) {
        logs().LogError("not bet info found!!! Index[" + std::to_string(index) + "]");
        return;
    }
    QARV_UdpUnlockBetDef req;
    req.cMsgType = uint8_t(Id::UDP_UNLOCK_BET_MSG);
    // The seat goes into the top two bits and leaves the lower six at zero: seat 2 gives 2 x 64 =
    // 128. UseSkillReqForTestGodLamp packs its seat the same way.
    req.cPosResult = uint8_t((uint8_t(cTableNumExtra) & 3) * 64);
    req.cUnlockType = 1;
    req.cWeaponMaxLv = uint8_t(index);
    sendTable(req.cMsgType, req);
}

// ---- weapon and gun status ----

void QARV_PlayerNode::SetGunStatus(int32_t type) {
    // Setting the same status twice makes the last status equal to the current one, so the earlier
    // status is lost.
    m_iLastGunStatus = m_iGunStatus;
    m_iGunStatus = QARV_ChangeGunType(type);
    const auto& p = QARV_FishParam::values;
    // All three factors return to neutral first, so that the previous status cannot multiply into
    // the new one. Normal, Laser and Split2 stay at these values.
    m_iBetMultiply = 1;
    m_iHitTimes = 1;
    m_iSplitCount = 0;
    switch (m_iGunStatus) {
        case QARV_ChangeGunType::Cg: m_iBetMultiply = p.m_iCgBetMultiplier; break;
        case QARV_ChangeGunType::Multi: m_iHitTimes = p.m_iMultiBetMultiplier; break;
        case QARV_ChangeGunType::Split: m_iSplitCount = p.m_iSplitBetMultiplier; break;
        default: break;
    }
    // A configured value below the neutral one would make shots free or negative in
    // GetRealBetValue, so it is raised here.
    m_iBetMultiply = std::max(m_iBetMultiply, 1);
    m_iHitTimes = std::max(m_iHitTimes, 1);
    m_iSplitCount = std::max(m_iSplitCount, 0);
}

void QARV_PlayerNode::ChangeGunReq(int32_t weaponId) {
    // One request at a time: the flag set at the end blocks further calls until code outside this
    // method clears it.
    if (m_bAlreadyChangeBetReq) return;
    QARV_UdpChangeGunReq req;
    req.cMsgType = uint8_t(Id::UDP_CHANGE_GUN_REQ_MSG);
    req.cChangGunInfo = QARV_UdpPacked::SeatByte(uint32_t(QARV_FishParam::GetBetIndex(curBetValue())),
                                                 uint32_t(uint8_t(cTableNumExtra)));
    req.sWeaponId = uint16_t(weaponId);
    req.sWeaponMaxLevel = uint16_t(maxBetIndex);
    sendTable(req.cMsgType, req);
    m_bAlreadyChangeBetReq = true;
}

bool QARV_PlayerNode::changeGunEnable() const {
    logs().Log("changeGunEnable lock:" + std::to_string(lockRemainFrame) + " rage:" + std::to_string(rageRemainFrame) +
               " multi:" + std::to_string(multiRemainFrame));
    return true;
}

void QARV_PlayerNode::ExecSendOneShot() {
    if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->ExecSendOneShot();
}

// ---- shot ids ----

int32_t QARV_PlayerNode::GetShotMainID() {
    // Ids run from 1 to MAX_SHOT_ID - 1 and then start again at 1, so 249 is followed by 1 and 0
    // is not handed out here.
    m_iNowShotMainID = m_iNowShotMainID + 1 >= MAX_SHOT_ID ? 1 : m_iNowShotMainID + 1;
    return m_iNowShotMainID;
}

int32_t QARV_PlayerNode::GetSplitShotMainID() {
    const int32_t id = m_iNowShotMainID;
    int32_t next = m_iNowShotMainID + QARV_FishParam::values.m_iSplitBetMultiplier;
    // Subtracting MAX_SHOT_ID - 1 keeps the wrapped id at 1 or above: with a step of 3, 248
    // becomes 251 and then 2. ClampSplitShotMainID folds ids by the same rule, so the two must
    // change together.
    if (next >= MAX_SHOT_ID) next -= MAX_SHOT_ID - 1;
    m_iNowShotMainID = next;
    return id;
}

// ---- auto fire ----

void QARV_PlayerNode::logAutoFire(const char* what) const {
    logs().Log(std::string(what) + " times:" + std::to_string(m_iAutoFireTimes) + "/" +
               (m_bAutoFireTimesEnable ? "1" : "0") + " max:" + std::to_string(m_lAutoFireMaxWin) + "/" +
               (m_bAutoFireMaxWinEnable ? "1" : "0") + " min:" + std::to_string(m_lAutoFireMinWin) + "/" +
               (m_bAutoFireMinWinEnable ? "1" : "0") + " shot:" + std::to_string(m_lAutoFireShotMulti) + "/" +
               (m_bAutoFireShotWinEnable ? "1" : "0"));
}

// Reaching one limit does not end auto fire while another mode is still on. Callers must read
// m_bAutoFire before they change a flag, or the switch from on to off goes unseen.
void QARV_PlayerNode::endIfStopped(bool wasOn) {
    if (wasOn && !m_bAutoFire()) OnAutoFireEnd();
}

void QARV_PlayerNode::set_m_bAutoFire(bool on) {
    // Sets the four modes together and leaves their limits alone. Switching off this way does not
    // run OnAutoFireEnd, and a mode switched on with a limit of 0 is turned off again by its next
    // check.
    m_bAutoFireTimesEnable = m_bAutoFireMaxWinEnable = m_bAutoFireMinWinEnable = m_bAutoFireShotWinEnable = on;
}

void QARV_PlayerNode::SetAutoFireTimes(int32_t count) {
    if (count == -1) {
        m_iAutoFireTimes = -1;
        m_bAutoFireTimesEnable = true;
    } else {
        // Zero, or a negative count other than -1, means no shots and switches the mode off.
        m_iAutoFireTimes = std::max(count, 0);
        m_bAutoFireTimesEnable = m_iAutoFireTimes > 0;
    }
    logAutoFire("SetAutoFireTimes");
}

bool QARV_PlayerNode::UpdAutoFireTimes() {
    // Endless fire uses up nothing, so neither the UI nor the end rule is called.
    if (m_iAutoFireTimes == -1) {
        m_bAutoFireTimesEnable = true;
        return true;
    }
    const bool wasOn = m_bAutoFire();
    const int32_t before = m_iAutoFireTimes;
    m_iAutoFireTimes = std::max(before - 1, 0);
    // Tests the count before the decrement: 2 leaves 1 and stays on, while 1 leaves 0 and switches
    // the mode off.
    m_bAutoFireTimesEnable = before > 1;
    logAutoFire("UpdAutoFireTimes");
    callUI("OnAutoFireTimesUpdate", m_iAutoFireTimes);
    endIfStopped(wasOn);
    return m_bAutoFireTimesEnable;
}

void QARV_PlayerNode::SetAutoFireMaxWin(bool enable, int64_t maximum) {
    m_bAutoFireMaxWinEnable = enable;
    // A negative limit becomes 0, which the check treats as no limit and answers by switching the
    // mode off.
    m_lAutoFireMaxWin = std::max<int64_t>(maximum, 0);
    logAutoFire("SetAutoFireMaxWin");
}

// Returns true only when the balance has reached the limit. False can also mean that the mode was
// off or had no limit, so it does not promise that auto fire goes on.
bool QARV_PlayerNode::CheckAutoFireMaxWin() {
    const bool wasOn = m_bAutoFire();
    bool over = false;
    if (m_bAutoFireMaxWinEnable && m_lAutoFireMaxWin > 0) {
        over = iMy >= m_lAutoFireMaxWin;
        m_bAutoFireMaxWinEnable = !over;
    } else {
        m_bAutoFireMaxWinEnable = false;
    }
    logAutoFire("CheckAutoFireMaxWin");
    endIfStopped(wasOn);
    return over;
}

void QARV_PlayerNode::SetAutoFireMinWin(bool enable, int64_t minimum) {
    m_bAutoFireMinWinEnable = enable;
    m_lAutoFireMinWin = std::max<int64_t>(minimum, 0);
    logAutoFire("SetAutoFireMinWin");
}

bool QARV_PlayerNode::CheckAutoFireMinWin() {
    const bool wasOn = m_bAutoFire();
    bool below = false;
    if (m_bAutoFireMinWinEnable && m_lAutoFireMinWin > 0) {
        // The limit itself already stops the mode: with a minimum of 500, a balance of 500 ends it
        // and 501 does not.
        below = iMy <= m_lAutoFireMinWin;
        m_bAutoFireMinWinEnable = !below;
    } else {
        m_bAutoFireMinWinEnable = false;
    }
    logAutoFire("CheckAutoFireMinWin");
    endIfStopped(wasOn);
    return below;
}

void QARV_PlayerNode::SetAutoFireShotWin(bool enable, int64_t multiple) {
    m_bAutoFireShotWinEnable = enable;
    m_lAutoFireShotMulti = std::max<int64_t>(multiple, 0);
    logAutoFire("SetAutoFireShotWin");
}

bool QARV_PlayerNode::CheckAutoFireShotWin(int64_t shotGold) {
    const bool wasOn = m_bAutoFire();
    bool over = false;
    if (m_bAutoFireShotWinEnable && m_lAutoFireShotMulti > 0) {
        // The limit is a multiple of the present shot price, so it moves with bet and gun status:
        // a multiple of 10 at a price of 200 stops on a win of 2000 or more.
        over = shotGold >= engine::wrapMul64(m_lAutoFireShotMulti, GetRealBetValue());
        m_bAutoFireShotWinEnable = !over;
    } else {
        m_bAutoFireShotWinEnable = false;
    }
    logAutoFire("CheckAutoFireShotWin");
    endIfStopped(wasOn);
    return over;
}

void QARV_PlayerNode::OnAutoFireEnd() {
    // The UI is told first, while the locked fish are still in their slots.
    callUI("CancelSkill", this);
    ClearLock();
}

// ---- lock-on ----

void QARV_PlayerNode::ClearLock() {
    const bool local = IsSelf();
    for (int32_t i = 0; i < kSlots; ++i) {
        const size_t s = size_t(i);
        waitForLockFish[s] = false;
        // The old target is kept for GetAliveLastLockedFish. A second call in a row overwrites it
        // with null, because the slot is already empty by then.
        lastLockedFish[s] = lockedFish[s];
        lockedFish[s] = nullptr;
        if (local && effects()) effects()->ShowLock(this, nullptr, i);
    }
}

// Removes the icons only; the locks themselves stay, unlike in ClearLock.
void QARV_PlayerNode::HideLockIcon() {
    if (!IsSelf() || !effects()) return;
    for (int32_t i = 0; i < kSlots; ++i) effects()->ShowLock(this, nullptr, i);
}

IQARV_TableFish* QARV_PlayerNode::GetAliveLockedFish(int32_t slot) {
    if (!inSlot(slot)) return nullptr;
    // Taken by reference, so a fish that is no longer a valid target is removed from the slot as
    // well as from the answer. The status is read through the stored pointer, so a fish must leave
    // its slot before it is destroyed.
    IQARV_TableFish*& fish = lockedFish[size_t(slot)];
    if (fish && !isNormalStatus(fish->GetFishStatus())) fish = nullptr;
    return fish;
}

IQARV_TableFish* QARV_PlayerNode::GetAliveLastLockedFish(int32_t slot) {
    if (!inSlot(slot)) return nullptr;
    IQARV_TableFish*& fish = lastLockedFish[size_t(slot)];
    if (fish && !isNormalStatus(fish->GetFishStatus())) fish = nullptr;
    return fish;
}

int32_t QARV_PlayerNode::GetLockFishMainId(int32_t position) const {
    // Returns 0 for a bad or empty slot. The fish's status is not checked, so a dying fish still
    // gives its id until GetAliveLockedFish clears the slot.
    if (!inSlot(position) || !lockedFish[size_t(position)]) return 0;
    return lockedFish[size_t(position)]->GetFishMainID();
}

int32_t QARV_PlayerNode::GetLockFishSubId(int32_t position) const {
    if (!inSlot(position) || !lockedFish[size_t(position)]) return 0;
    return lockedFish[size_t(position)]->GetFishSubID();
}

void QARV_PlayerNode::SendLockFishNotice(uint64_t fishInfo, int32_t gunPos) {
    QARV_UdpLockFishDef req;
    req.cMsgType = uint8_t(Id::UDP_LOCK_FISH_NOTICE);
    req.cPos = uint8_t(cTableNumExtra);
    req.cGunPos = uint8_t(gunPos);
    req.iFishInfo = fishInfo;
    sendTable(req.cMsgType, req);
}

// ---- skills ----

int32_t QARV_PlayerNode::JudgeUseSkill(int32_t skillType, int32_t& costType) const {
    if (iSpecialType > 0 || iSpecialShotType > 0) return 9;
    auto skill = QARV_SkillProfiles::GetActiveSkillAttri(skillType);
    if (!skill) return 3;
    // Only the skills in slots 1 and 2 need a balance that covers at least one shot at the current
    // price.
    if (iMy < GetRealBetValue() && (skillType == m_iSkillTypes[1] || skillType == m_iSkillTypes[2])) return 4;
    costType = 2;
    if (QARV_UserInfo::GetPropNum(skill->m_iPropId) < 1) return 2;
    QARV_TableItem* table = tableItem();
    // A missing table counts as a normal screen, so the time check below still applies.
    const bool screenNormal = !table || table->m_screenStatus == QARV_TollGateStatus::NORMAL;
    if (skillType != m_iSkillTypes[3] || !screenNormal) return 0;
    QARV_GameContain* contain = QARV_GameContain::Instance();
    auto* gate = contain ? dynamic_cast<QARV_FishTollGate*>(contain->m_fishTollGate.get()) : nullptr;
    // Refuses the slot 3 skill when too little of the stage is left: with a limit of 30 it fails
    // at 30 and passes at 31. If there is no stage, or it is of another type, the check is passed
    // over.
    if (gate && QARV_GlobalData::values.iGodLampLimitLeftTime >= gate->GetTollGateLeftTime()) return 8;
    return 0;
}

void QARV_PlayerNode::UseSkillReq(int32_t skillType, int32_t costType) { UseSkillReqForTestGodLamp(skillType, costType, 0); }

// Sends without running JudgeUseSkill, so a caller that wants those checks must make them first.
// UseSkillReq comes through here with fish id 0.
void QARV_PlayerNode::UseSkillReqForTestGodLamp(int32_t skillType, int32_t costType, int32_t fishId) {
    skillDelayTimer = engine::Time::realtimeSinceStartup();
    QARV_UdpUseSkillMsgDef req;
    req.cMsgType = uint8_t(Id::UDP_USE_SKILL_MSG);
    req.cResultAndPos = uint8_t((uint8_t(cTableNumExtra) & 3) * 64);
    req.cSkillType = uint8_t(skillType);
    req.cCostType = uint8_t(costType);
    req.iGodLampFishId = uint32_t(fishId);
    sendTable(req.cMsgType, req);
}

void QARV_PlayerNode::SendSkillStatusNotice(int32_t skillType, int32_t skillFlag) {
    QARV_UdpSkillStatusDef req;
    req.cMsgType = uint8_t(Id::UDP_SKILL_STATUS_NOTICE);
    // The seat is sent as a plain number here, not shifted into the top bits as in the skill
    // request.
    req.cPos = uint8_t(cTableNumExtra);
    req.cSkillId = uint8_t(skillType);
    req.cSkillFlag = uint8_t(skillFlag);
    sendTable(req.cMsgType, req);
}

void QARV_PlayerNode::SetRageRemainFrame(int32_t index, int32_t frames) {
    logs().Log("SetRageRemainFrame index:" + std::to_string(index) + " frames:" + std::to_string(frames));
    // The index is a seat number, and one outside 0 to 3 is logged and dropped. Update counts down
    // only the local node's list, so frames set on another node never run out.
    if (index >= 0 && index < 4) m_tableRageRemainFrameList[size_t(index)] = frames;
}

// Reads the count from the main logic and gives 0 when the logic or the prop is missing.
// JudgeUseSkill asks QARV_UserInfo instead of this method.
int32_t QARV_PlayerNode::GetPropNum(int32_t propId) const {
    QARV_FishMainLogic* logic = mainLogic();
    const CTcpBaseMsg::PropInfoMDef* prop = logic ? logic->GetPropInfo(propId) : nullptr;
    return prop ? prop->iPropNum : 0;
}

// ---- other ----

void QARV_PlayerNode::FroceAccountReq() {
    QARV_ForceAccountReq req;
    req.cMsgType = uint8_t(Id::UDP_FORCEACCOUNT_REQ);
    req.cPos = uint8_t(cTableNumExtra);
    sendTable(req.cMsgType, req);
}

void QARV_PlayerNode::Reset() {
    resetSeat();
    curWingId = 0;
    // Charges still pending belong to the seat's former state and must not be given back after the
    // reset.
    m_pendingShotCost.fill(0);
    bContinueRageState = bBlockBrokeUI = bBlockAutoRotate = false;
    m_tableRageRemainFrameList.fill(0);
    bCanChangeGun = true;
    // The object is let go without being hidden, and SetNoFishTipsVisible does nothing until
    // SetNoFishTips supplies a new one.
    pObjNoFishTips = nullptr;
}

void QARV_PlayerNode::Update() {
    if (!IsSelf()) return;
    for (int32_t seat = 0; seat < 4; ++seat) {
        if (seat == QARV_TableItem::g_iServerPos) continue;
        int32_t& left = m_tableRageRemainFrameList[size_t(seat)];
        if (left <= 0) continue;
        // The status is removed once, on the call that reaches zero: a count of 3 goes to 2, 1 and
        // 0, and ends on the third call. Later calls stop at the check above.
        if (--left > 0) continue;
        logs().Log("rage of seat " + std::to_string(seat) + " ended");
        left = 0;
        if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->RemoveGunStatus(seat, QARV_GunStatus::GUNBASE_VIOLENT_ONE_STATUS);
    }
}
