/*
 * Applies the table's gun messages to seats, coins, fish and guns. A shot is charged in
 * handleUdpShotReq; its cost is kept for the local seat until the server's echo clears it or a
 * failure notice refunds it. Settlements arrive as a head with a list of killed fish, which the
 * shot-net and bomb handlers match against the live fish, pay out and pass on to the container and
 * effects. The remaining handlers update bets, weapons and other seats' virtual nets. The small
 * helpers return null or zero for missing objects, so handlers can chain them and test once.
 */
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_GunMsgHandler.h"

#include <span>
#include <string>
#include <vector>

#include "Game_Logic/FishShared/FishShotNet.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XConvert.h"
#include "engine/core/Numeric.h"
#include "engine/prefs/Prefs.h"

using namespace qarv_seat;
using P = QARV_UdpPacked;

namespace {

LogManager& logs() { return *LogManager::getInst(); }

QARV_FishMainLogic* mainOf(QARV_FishUdpLogic* udp) { return udp ? udp->getMainLogic() : nullptr; }
QARV_GameContain* containOf(QARV_FishUdpLogic* udp) { return udp ? udp->gameContainer : nullptr; }

QARV_PlayerNode* nodeAt(QARV_FishUdpLogic* udp, int32_t seat) {
    QARV_FishMainLogic* m = mainOf(udp);
    // Seats outside 0 to 3 give null before the lookup, so a seat taken straight from a message
    // can be passed in.
    return m && seat >= 0 && seat < 4 ? m->getPlayerNodeByServerIndex(seat) : nullptr;
}

QARV_PlayerNode* selfOf(QARV_FishUdpLogic* udp) {
    QARV_FishMainLogic* m = mainOf(udp);
    return m ? m->GetSelfNode() : nullptr;
}

int32_t goldOf(IQARV_TableFish* fish) {
    auto* f = dynamic_cast<QARV_FishBase*>(fish);
    // Null and fish of other classes count as 0 gold, since the cast gives null for both.
    return f ? f->m_iGold : 0;
}

engine::Vector3 aimPointOf(IQARV_TableFish* fish) {
    auto* f = dynamic_cast<QARV_FishBase*>(fish);
    // Without a QARV_FishBase the aim point is a default vector, so callers get a usable value in
    // any case.
    return f ? f->GetAutoFirePosition() : engine::Vector3{};
}

void addCoin(QARV_PlayerNode* node, int64_t value) {
    QARV_UserInfo::AddCoin(node, value, true, QARV_AddCoinType::None);
}

template <class T>
bool readRecord(const engine::Bytes& msg, T& out, const char* what) {
    // The caller's record is written only on success; after a failure it still holds its defaults
    // and the handler should stop.
    auto r = XConvert::ToObject<T>(std::span<const uint8_t>(msg.data(), msg.size()));
    if (!r) {
        logs().LogError(std::string(what) + " unreadable: " + r.error());
        return false;
    }
    out = std::move(*r);
    return true;
}

QARV_UdpShotNetMsg readSettlement(const engine::Bytes& msg, const char* what) {
    QARV_UdpShotNetMsg m = QARV_UdpMsgReader::ReadShotNet(std::span<const uint8_t>(msg.data(), msg.size()));
    // A short message is logged but still returned: the callers settle the fish that could be
    // read.
    if (!m.complete)
        logs().LogError(std::string(what) + ": announced " + std::to_string(P::FishNumOf(m.head.iPosAndFishNum)) +
                        " fish, read " + std::to_string(m.fish.size()));
    return m;
}

// The local seat's award progress; "UtLry" when it moved.
void awardProgress(QARV_PlayerNode* self, const QARV_UdpShotNetReqDef& head, int64_t bet) {
    if (!self) return;
    self->m_iCurAwardFishNum += head.cPhoneAwardFishNumAdd;
    // The pool grows by the bet times the announced addition: bet 100 with an addition of 3 adds
    // 300.
    const int64_t pool = engine::wrapMul64(bet, head.sPhoneAwardPoolAdd);
    self->m_iCurAwardPoolGoldNum = engine::wrapAdd64(self->m_iCurAwardPoolGoldNum, pool);
    if (pool > 0 || head.cPhoneAwardFishNumAdd != 0) callUI("UtLry", self);
}

}  // namespace

// The price of a shot is its bet times a factor chosen by skill. With bet 100, a split count of 2
// costs 300 because the original shot counts too, a multi-shot of 4 hits costs 400, and a skill
// not listed costs the plain 100.
int64_t QARV_GunMsgHandler::ShotCost(const QARV_UdpShotReqDef& shot) {
    int64_t factor = 1;
    switch (QARV_ShotSkillType(shot.cShotSkillType)) {
        case QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT: factor = int64_t(shot.cSplitCount) + 1; break;
        case QARV_ShotSkillType::SHOT_SKILL_MULTI_SHOT: factor = shot.cHitTimes; break;
        case QARV_ShotSkillType::SHOT_SKILL_CG_SHOT: factor = shot.cBetMultiply; break;
        default: break;
    }
    return engine::wrapMul64(shot.usBetValue, factor);
}

// Runs for a shot fired here, with local true, and for shots reported by the server. Both record
// the last shot, charge the seat and fire the gun, except that the server's report of the own seat
// only confirms what was already done.
void QARV_GunMsgHandler::handleUdpShotReq(QARV_FishUdpLogic* udpLogic, const QARV_UdpShotReqDef& shot, int32_t,
                                          bool local) {
    QARV_PlayerNode* self = selfOf(udpLogic);
    // The own shot was charged and shown when it was fired, so its echo just moves the counters.
    // Without this return it would be charged twice.
    if (!local && self && shot.cPos == uint8_t(self->cTableNumExtra)) {
        --self->m_iShotReqConfirCount;
        ++self->m_iResponseShotNum;
        // Confirmed, so there is nothing left to refund. The position comes from the message and
        // is checked before it is used as an index.
        if (shot.cVirtualPos < 3) self->m_pendingShotCost[shot.cVirtualPos] = 0;
        return;
    }
    QARV_PlayerNode* node = nodeAt(udpLogic, shot.cPos);
    if (!node) {
        logs().LogError("handleUdpShotReq: no player at seat " + std::to_string(shot.cPos) + " shot " +
                        std::to_string(shot.cShotID));
        return;
    }
    // Checked before anything is charged, because the position indexes per-seat arrays further
    // down.
    if (shot.cVirtualPos >= 3) {
        logs().LogError("handleUdpShotReq: virtual position " + std::to_string(shot.cVirtualPos) + " out of range");
        return;
    }
    QARV_TableItem* table = mainOf(udpLogic) ? mainOf(udpLogic)->getTableItem() : nullptr;
    QARV_Last_ShotInfo fallback;
    // Without a table the record goes to a local object, so the rest of the method can use last
    // either way.
    QARV_Last_ShotInfo& last = table ? table->m_lastBaseShot : fallback;
    last.iShotID = shot.cShotID;
    last.iShotLevel = 1;
    last.fAngleValue = shot.sAngleValue;
    last.iPos = shot.cPos;
    last.iShotSkillType = QARV_ShotSkillType(shot.cShotSkillType);
    last.iVirtual = shot.cVirtualPos;
    last.iPenetrateNum = 1;
    last.iBetValue = shot.usBetValue;
    // The message does not supply the body type here; it comes from the weapon the seat holds now,
    // so a weapon change has to be applied before the shots that follow it.
    last.iShotBodyType = node->curWeaponId;
    last.iLockedMainId = int32_t(shot.uLockedMainId);
    last.iLockedSubId = shot.usLockedSubId;
    last.iLockedTarget = shot.cLockedTarget;
    last.cBetMultiply = shot.cBetMultiply;
    last.cHitTimes = shot.cHitTimes;
    logs().Log("handleUdpShotReq skill:" + std::to_string(shot.cShotSkillType) + " multiply:" +
               std::to_string(shot.cBetMultiply) + " hits:" + std::to_string(shot.cHitTimes) + " target:" +
               std::to_string(shot.cLockedTarget));
    const int64_t cost = ShotCost(shot);
    addCoin(node, -cost);
    // Remembered for the local seat only; handleUdpShotFailedNotice pays back exactly this amount.
    if (local) node->m_pendingShotCost[shot.cVirtualPos] = cost;
    callUI("OnShotReq", node, shot.cShotID, shot.usBetValue);
    // The request is over, so this position is free to ask for its next shot.
    node->shotBeingRequested[shot.cVirtualPos] = false;
    if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->GunShot(last.iPos, false, last.iVirtual, shot.cBetMultiply);
}

// Undoes a refused shot: frees the position for a new request and returns the remembered charge,
// if there is one.
void QARV_GunMsgHandler::handleUdpShotFailedNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t) {
    QARV_UdpShotFailedNotice notice;
    if (!readRecord(pMsg, notice, "shot failed")) return;
    QARV_PlayerNode* node = nodeAt(udpLogic, notice.cPos);
    if (!node) return;
    if (notice.cVirtualPos >= 3) {
        logs().LogError("handleUdpShotFailedNotice: virtual position " + std::to_string(notice.cVirtualPos) +
                        " out of range");
        return;
    }
    node->shotBeingRequested[notice.cVirtualPos] = false;
    // The local shot was charged when it was sent: give that charge back.
    int64_t& cost = node->m_pendingShotCost[notice.cVirtualPos];
    // Zeroed after the refund, so a repeated notice for the same position pays nothing.
    if (cost > 0) {
        addCoin(node, cost);
        cost = 0;
    }
}

namespace {

// The shot ends: another seat's bullet bursts, the own gun counts one shot less.
void endShot(QARV_GameContain* contain, QARV_PlayerNode* self, bool selfSeat, int32_t seat, uint8_t shotId) {
    if (!selfSeat) {
        if (contain && contain->m_shotContain) contain->m_shotContain->Explosion(shotId, seat);
    } else if (shotId != 0) {
        // A shot with id 0 does not lower the count, and the own seat gets no burst from here.
        --self->m_iCurExistsShot;
    }
}

// One killed fish as the result packs it.
struct KilledFish {
    // A multiple below 1 means none was sent; the payout then uses the fish's own gold or, if the
    // fish is missing, the normal value of its type.
    int32_t type = 0, mainId = 0, subId = 0, multiple = 0;
    int32_t small = 0;  // small-score multiple: pays without killing
};

// A fish the client no longer has still pays its seat.
void payMissingFish(QARV_PlayerNode* node, int64_t bet, const KilledFish& k) {
    logs().LogError("===GGGGGGGGG1==========ShowDropCoinDirect========udp shot net: fish not found!!!" +
                    std::to_string(k.type) + ",iMainID" + std::to_string(k.mainId) + ",iSubID:" +
                    std::to_string(k.subId));
    // A small score replaces the first result instead of adding to it. With bet 10, no multiple
    // and a normal value of 20 the seat gets 200; with small at 3 it gets 30.
    int64_t value = engine::wrapMul64(bet, k.multiple > 0 ? k.multiple : QARV_GlobalMethod::GetNormalFishValue(k.type));
    if (k.small > 0) value = engine::wrapMul64(bet, k.small);
    if (node) {
        addCoin(node, value);
        callUI("UtDiamond", node);
    }
}

// The through-shot guns and the block-bull fish show their own death.
void showSpecialDeath(IQARV_TableEffects* fx, QARV_PlayerNode* node, IQARV_TableFish* fish, const KilledFish& k,
                      int64_t bet, int32_t& delay) {
    if (k.type == 1594 || k.type == 1596) {
        // Written back to the caller, so it delays this fish and, through the caller's loop, those
        // after it in the same message.
        delay = QARV_GlobalData::values.iThroughShotDelayDeadFrame;
        callUI("OnSpecialFishDead", node, k.type, bet);
        if (fx && k.type == 1594) fx->AddDropLaserGun(node, fish, bet);
        if (fx && k.type == 1596) fx->AddDropDrillGun(node, fish);
    }
    if (QARV_GameGlobalParam::IsBlockBullFish(k.type))
        callUI("OnBlockBullFishDead", node, k.type, QARV_GlobalData::values.iBlockBullDelayDeadFrame);
}

// Gathers what the container needs to play one death. The position is read here, before OnFishDead
// receives the record, and is a default vector if the fish is not a QARV_FishBase.
QARV_FishDeadInfo deadInfoOf(IQARV_TableFish* fish, const KilledFish& k, int32_t seat, int64_t bet, int64_t won,
                             uint8_t betMultiply) {
    QARV_FishDeadInfo deadInfo;
    deadInfo.fish = fish;
    deadInfo.userPos = seat;
    deadInfo.deadPos = aimPointOf(fish);
    deadInfo.betValue = bet;
    deadInfo.poolGet = 0;
    deadInfo.userGet = won;
    deadInfo.iRandMultiple = k.multiple;
    deadInfo.iBetMultiply = betMultiply;
    deadInfo.iMainID = k.mainId;
    deadInfo.iSubID = k.subId;
    deadInfo.iFishType = k.type;
    return deadInfo;
}

}  // namespace

// Settles the fish hit by one shot. Each record is looked up among the live fish: a missing one is
// paid at once, a small score is paid without a death, and the others go to OnFishDead with their
// winnings in userGet. Award progress and the death sound follow once, after the loop.
void QARV_GunMsgHandler::handleUdpShotNetReq(QARV_FishUdpLogic* udpLogic, int32_t iMsgType, const engine::Bytes& pMsg,
                                             int32_t) {
    const QARV_UdpShotNetMsg msg = readSettlement(pMsg, "udp shot net");
    const QARV_UdpShotNetReqDef& head = msg.head;
    const int32_t seat = int32_t(P::PosOf(head.iPosAndFishNum));
    // Payouts below use the multiplied bet: 100 with a multiplier of 3 settles as 300. The
    // multiplier must not be applied again further down.
    const int64_t bet = engine::wrapMul64(head.usBetValue, head.cBetMultiply);
    QARV_FishMainLogic* main = mainOf(udpLogic);
    QARV_GameContain* contain = containOf(udpLogic);
    QARV_PlayerNode* self = selfOf(udpLogic);
    const bool selfSeat = self && seat == self->cTableNumExtra;
    fishNoteLastShot(main ? main->getTableItem() : nullptr, seat, head.cShotID, bet);
    // Only message type 6 ends the shot; other types settle fish while the bullet or the shot
    // count stays as it is.
    if (iMsgType == 6) endShot(contain, self, selfSeat, seat, head.cShotID);
    // A shot that killed nothing has been noted and ended by now; award progress is not read from
    // such a message.
    if (msg.fish.empty()) return;

    QARV_PlayerNode* node = nodeAt(udpLogic, seat);
    IQARV_TableEffects* fx = effects();
    int32_t delay = 0;
    std::vector<IQARV_TableFish*> dead;
    for (const QARV_UdpDeadFish& record : msg.fish) {
        const uint64_t info = record.info.iFishInfo;
        const KilledFish k{int32_t(P::FishType(info)), int32_t(P::FishMainId(info)), int32_t(P::FishSubId(info)),
                           int32_t(P::RandomMultiple(info)), record.info.iSmallScoreMultiple};
        // A record without the extra part gets a default one, so the checks and the drop below
        // need no separate case.
        const QARV_DeadFishExtraInfoDef extra = record.extra.value_or(QARV_DeadFishExtraInfoDef{});
        logs().Log("udp shot net fish type:" + std::to_string(k.type) + " main:" + std::to_string(k.mainId) +
                   " sub:" + std::to_string(k.subId) + " multiple:" + std::to_string(k.multiple) + " award:" +
                   (P::IsAwardPoolFish(info) ? "1" : "0"));
        IQARV_TableFish* fish = contain ? contain->GetFishInfo(k.type, k.mainId, k.subId) : nullptr;
        if (!fish) {
            // Paid here because no death will follow to do it. The fish stays out of the dead list
            // and does not lengthen the delay.
            payMissingFish(node, bet, k);
            continue;
        }
        // Once a special fish has set a delay, each fish found after it waits two frames more: 60
        // for the special one, then 62 and 64. The step comes before showSpecialDeath so that a
        // special fish gets its own value unchanged.
        if (delay >= 1) delay += 2;
        // A small score does not kill, so no special death is shown for it.
        if (k.small < 1) showSpecialDeath(fx, node, fish, k, bet, delay);
        // Small-score fish are listed too, so they count for the sound chosen after the loop.
        dead.push_back(fish);
        if (fx) fx->AddDropProp(node, fish, extra);
        // The multiple comes first, the fish's own gold stands in for a missing one, and a small
        // score overrides both.
        int64_t won = engine::wrapMul64(bet, k.multiple >= 1 ? k.multiple : goldOf(fish));
        if (k.small > 0) won = engine::wrapMul64(bet, k.small);
        callUI("OnFishDeadGetGold1", node, k.type, won);
        const QARV_FishDeadInfo deadInfo = deadInfoOf(fish, k, seat, bet, won, head.cBetMultiply);
        if (k.small >= 1) {
            // A small score pays straight to the seat without killing; the
            // rest of the settlement still counts.
            logs().Log("udp shot net small score:" + std::to_string(k.small) + " bet:" + std::to_string(bet));
            if (fx) fx->ShowDropCoinDirect(k.small, bet, deadInfo.deadPos, seat);
            continue;
        }
        // An extra part with cUnused at 1 holds back the death, except for type 192, which dies
        // regardless. The winnings have been announced to the UI in either case.
        if ((extra.cUnused != 1 || k.type == 192) && contain) contain->OnFishDead(deadInfo, delay, seat);
    }
    if (selfSeat) awardProgress(self, head, bet);
    if (fx) fx->HandleFishDeadMusicNew(dead);
}

// Settles a bomb: collects one win per fish for the panel, starts the deaths of the fish still on
// the table and hands the list to PlayBombAnim. Unlike the shot-net handler, it takes the bet
// without the head's multiplier.
void QARV_GunMsgHandler::handleBombFishCommonReq(QARV_FishUdpLogic* udpLogic, int32_t, const engine::Bytes& pMsg,
                                                 int32_t) {
    const QARV_UdpShotNetMsg msg = readSettlement(pMsg, "bomb fish");
    const QARV_UdpShotNetReqDef& head = msg.head;
    logs().Log("handleBombFishCommonReq (deprecated message) panel fish type:" + std::to_string(head.sExpAdd));
    const int32_t seat = int32_t(P::PosOf(head.iPosAndFishNum));
    const int64_t bet = head.usBetValue;
    QARV_PlayerNode* node = nodeAt(udpLogic, seat);
    QARV_PlayerNode* self = selfOf(udpLogic);
    const bool selfSeat = self && seat == self->cTableNumExtra;
    QARV_GameContain* contain = containOf(udpLogic);
    std::vector<int32_t> wins;
    if (msg.fish.empty()) {
        // In this message iNowGoldNum carries the total multiple, not a balance: 50 at bet 10 pays
        // 500. An empty list is paid directly, as there are no fish to carry the winnings.
        const int64_t coins = engine::wrapMul64(bet, head.iNowGoldNum);
        if (node && coins > 0) addCoin(node, coins);
        logs().LogError("==========DFFFFFFFFFFFFF======handleBombFishCommonReq=====ERROR no fish=======iTotalMulti:" +
                        std::to_string(head.iNowGoldNum) + ",bet:" + std::to_string(bet) +
                        ",extGold:" + std::to_string(coins));
    } else {
        if (msg.fish.size() > kMaxBombFish)
            logs().LogError("handleBombFishCommonReq: " + std::to_string(msg.fish.size()) + " fish, settling " +
                            std::to_string(kMaxBombFish));
        // Fish beyond kMaxBombFish are neither settled nor listed in wins.
        for (size_t i = 0; i < msg.fish.size() && i < kMaxBombFish; ++i) {
            const QARV_UdpDeadFish& record = msg.fish[i];
            const uint64_t info = record.info.iFishInfo;
            const int32_t type = int32_t(P::FishType(info)), mainId = int32_t(P::FishMainId(info)),
                          subId = int32_t(P::FishSubId(info));
            const QARV_DeadFishExtraInfoDef extra = record.extra.value_or(QARV_DeadFishExtraInfoDef{});
            int32_t win = 0;
            // Type 8888 is a virtual fish that is never on the table, so the lookup is skipped and
            // its main id is read as the win.
            IQARV_TableFish* fish = type == 8888 || !contain ? nullptr : contain->GetFishInfo(type, mainId, subId);
            if (type == 8888) {
                win = mainId;
                logs().Log("Bomb udp shot net: virtual fish !!!type:" + std::to_string(type) + " win:" +
                           std::to_string(win));
            } else if (fish) {
                // win is a multiple and stays so in the wins list; only won is in coins. Gold 20
                // at bet 10 lists 20 and reports 200.
                win = goldOf(fish);
                const int64_t won = engine::wrapMul64(win, bet);
                callUI("OnBombFishDeadGetGold1", node, type, won);
                QARV_FishDeadInfo deadInfo;
                deadInfo.fish = fish;
                deadInfo.userPos = seat;
                deadInfo.deadPos = aimPointOf(fish);
                deadInfo.poolGet = 0;
                deadInfo.userGet = won;
                deadInfo.betValue = bet;
                deadInfo.iMainID = mainId;
                deadInfo.iSubID = subId;
                deadInfo.iFishType = type;
                // The last argument is the seat for the local player and -1 for others. As above,
                // cUnused at 1 holds the death back.
                if (extra.cUnused != 1) contain->OnBombFishDead(deadInfo, 0, selfSeat ? seat : -1);
            } else {
                // The panel still needs a figure for a fish that is gone, so the normal value of
                // its type is listed; no coins are added here.
                win = QARV_GlobalMethod::GetNormalFishValue(type);
                logs().Log("Bomb udp shot net: fish not found!!!type:" + std::to_string(type) + " main:" +
                           std::to_string(mainId) + " sub:" + std::to_string(subId));
            }
            // Reached by all three cases, so wins keeps the order of the records with one entry
            // for each.
            wins.push_back(win);
        }
        if (selfSeat) awardProgress(self, head, bet);
    }
    // The order is fixed by position: total multiple, pool addition, award fish addition, 0, seat.
    const std::vector<int32_t> params{int32_t(head.iNowGoldNum), head.sPhoneAwardPoolAdd, head.cPhoneAwardFishNumAdd, 0,
                                      seat};
    if (IQARV_TableEffects* fx = effects()) fx->PlayBombAnim(head.sExpAdd, int32_t(head.iNowDiamond), bet, wins, params, true);
}

void QARV_GunMsgHandler::SetGunStatus(QARV_PlayerNode* player, int32_t iType) {
    if (!player) {
        logs().LogError("SetGunStatus: player is null,iType:" + std::to_string(iType));
        return;
    }
    // The log follows the call so that it shows the multiplier, hits and split count that the new
    // status left behind.
    player->SetGunStatus(iType);
    logs().Log("SetGunStatus user:" + std::to_string(player->iUserID) + " type:" + std::to_string(iType) + " status:" +
               std::to_string(int32_t(player->m_iGunStatus)) + " multiply:" + std::to_string(player->m_iBetMultiply) +
               " hits:" + std::to_string(player->m_iHitTimes) + " split:" + std::to_string(player->m_iSplitCount));
}

int32_t QARV_GunMsgHandler::GetDelayDeadFrame(int32_t iFishType) {
    // Fish type 55 alone has a delay; for the rest, 0 means the death is not held back.
    return iFishType == 55 ? QARV_GlobalData::values.iBearDelayDeadFrame : 0;
}

// Applies a seat's new bet and weapon. A changed weapon resets lock and gun status for any seat,
// and for the local player also stops automatic fire. Other seats then get their new bet shown,
// while the local choice is stored in the preferences.
void QARV_GunMsgHandler::handleUdpChangeBetReq(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t) {
    QARV_UdpChangeGunReq msg;
    if (!readRecord(pMsg, msg, "change gun")) return;
    // Seat and bet index are packed into one value and taken apart here.
    const int32_t betIndex = int32_t(P::ValueOf(msg.cChangGunInfo)), seat = int32_t(P::SeatOf(msg.cChangGunInfo));
    const int32_t weapon = msg.sWeaponId;
    QARV_PlayerNode* node = nodeAt(udpLogic, seat);
    if (!node) return;
    logs().Log("handleUdpChangeBetReq seat:" + std::to_string(seat) + " bet index:" + std::to_string(betIndex) +
               " weapon:" + std::to_string(weapon) + " current:" + std::to_string(node->curWeaponId));
    const bool local = node->IsSelf();
    node->m_bAlreadyChangeBetReq = false;
    // The local index is not overwritten by the message; only other seats take theirs from it.
    if (!local) node->curBetIndex = betIndex;
    node->maxBetIndex = msg.sWeaponMaxLevel;
    QARV_GunContain* guns = QARV_GunContain::Current();
    // Compared with the old weapon, so curWeaponId may change only inside this block. A plain bet
    // change leaves lock and automatic fire alone.
    if (weapon != node->curWeaponId) {
        node->ClearLock();
        if (guns) guns->ChangeGun(seat, weapon);
        node->curWeaponId = weapon;
        SetGunStatus(node, weapon);
        if (local) {
            node->m_bIsPauseFire = false;
            // Asked after the new weapon and status are in place, so the answer is about the new
            // gun: a special one waits for a first click before it locks.
            node->m_bSpecialGunNeedFirstClickBeforeLock = !node->IsNormalGun();
            node->set_m_bAutoFire(false);
            node->m_bAutoFireFirst = false;
            if (IQARV_SeatGun* own = guns ? guns->OwnGun() : nullptr) own->ClearLockedFish(-1);
            callUI("HandleChangeBetAndCancelAuto", node);
        }
    }
    if (QARV_TableItem* table = tableItem()) table->m_lastChangeBetPos = seat;
    if (!local) {
        if (guns) guns->ChangeBet(seat, node->curBetValue());
        return;
    }
    // The bet is stored per user, the weapon per user and game: user 7 in game 12 uses
    // "bet_value_7" and "weapon_id_7_12".
    engine::appPrefs().setString("bet_value_" + std::to_string(AppInfo::iUserId), std::to_string(node->curBetValue()));
    engine::appPrefs().setInt("weapon_id_" + std::to_string(AppInfo::iUserId) + "_" + std::to_string(AppInfo::iGameId),
                              weapon);
}

// Raises a seat's highest bet after a successful unlock and takes the gems for it. This applies to
// any seat; the steps after IsSelf concern the local player's own maximum and bet.
void QARV_GunMsgHandler::handleUdpUnlockBetNotice(QARV_FishUdpLogic* udpLogic, const QARV_UdpUnlockBetDef& msg,
                                                  int32_t) {
    // A result other than 0 means the unlock did not go through, so nothing is changed or charged.
    if (P::ValueOf(msg.cPosResult) != 0) return;
    auto entry = QARV_BetProfiles::GetUnlockBetInfo(msg.cWeaponMaxLv);
    QARV_PlayerNode* node = nodeAt(udpLogic, int32_t(P::SeatOf(msg.cPosResult)));
    if (!node) return;
    node->maxBetIndex = msg.cWeaponMaxLv;
    // A level without a profile entry costs no gems, but the new maximum still stands.
    node->ReduceGem(entry ? entry->unlockNeedDiamod : 0);
    if (!node->IsSelf()) return;
    // Read after maxBetIndex was raised, so it is the new maximum. A request goes out only while
    // that is below iMy: 500 against 1000 asks for 500, 500 against 500 asks for nothing.
    QARV_UserInfo::iMaxBetValue = node->maxBetValue();
    if (QARV_UserInfo::iMaxBetValue < node->iMy) node->ChangeBetReq(QARV_UserInfo::iMaxBetValue);
}

// Shows another seat's virtual net at the position it sent. The own seat is skipped, and without
// an idle net from the container the message is dropped.
void QARV_GunMsgHandler::handleUdpVirtualNetReq(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t) {
    QARV_VirtualNetReq msg;
    if (!readRecord(pMsg, msg, "virtual net")) return;
    QARV_PlayerNode* self = selfOf(udpLogic);
    if (self && msg.cPos == uint8_t(self->cTableNumExtra)) return;
    QARV_GameContain* contain = containOf(udpLogic);
    if (!contain) return;
    auto net = contain->GetIdleNetGeneral();
    if (!net) return;
    net->iPos = msg.cPos;
    // A virtual net carries -1 in place of an id.
    net->iNetID = -1;
    net->netType = QARV_NetClassType::NET_VIRTUAL;
    // Coordinates arrive as hundredths, so 250 becomes 2.5.
    net->position = engine::Vector3(float(msg.usNetX) / 100.0f, float(msg.usNetY) / 100.0f, float(msg.usNetZ) / 100.0f);
    QARV_PlayerNode* node = nodeAt(udpLogic, msg.cPos);
    net->iBetValue = node ? node->curBetValue() : 0;
    // Added last, once position, seat and bet are filled in, because a reused net may still hold
    // its earlier values.
    contain->AddNetGeneral(net);
}
