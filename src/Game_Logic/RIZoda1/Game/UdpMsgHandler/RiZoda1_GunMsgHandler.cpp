/*
 * Applies gun, bet and shot messages to the seats, the gold and the fish of the running table.
 * Handlers that take raw bytes decode them first and drop the message on failure; the others get a
 * decoded record. Each then finds its seat's player through RiZoda1_HandlerHooks, changes that
 * node, and tells the UI scripts, the gun container and the game container. The own seat is
 * treated apart throughout: its plain shots are charged when fired locally, so the server's answer
 * only settles counters. The net result is the longest path: it unpacks each killed fish, shows
 * its death, reports the win and queues the fish's removal with a delay.
 */
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_GunMsgHandler.h"

#include <span>
#include <string>

#include "Game_Logic/FishShared/FishShotNet.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketMsgId.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"

namespace {

using H = RiZoda1_HandlerHooks;
using P = RiZoda1_UdpPacked;
using engine::Value;

LogManager& logs() { return *LogManager::getInst(); }

void ui(const std::string& name, std::vector<Value> args) { H::ui(name, args); }

// These types pay nothing at the moment of death; showDeath hands them to OnSpecialFishDead and
// returns 0 gold.
bool isSpecialDelayFish(int32_t type) {
    switch (type) {
        case 90: case 91: case 93: case 294: case 295: case 298: return true;
        default: return false;
    }
}

// -1 marks a type without an entry, which keeps it apart from the real kinds tested later, 1 and
// 3.
int32_t newBonusKind(int32_t type) {
    const auto it = RiZoda1_FishConfig::dictNewBonusFish.find(type);
    return it == RiZoda1_FishConfig::dictNewBonusFish.end() ? -1 : it->second;
}

// Frames stay far inside int32 whatever the server's delays are.
int32_t addFrames(int64_t a, int64_t b) { return static_cast<int32_t>(std::clamp<int64_t>(a + b, 0, 1'000'000)); }

}  // namespace

int32_t RiZoda1_GunMsgHandler::GetDelayDeadFrame(int32_t iFishType) {
    switch (iFishType) {
        case 90: return RiZoda1_GlobalData::iWheelFishDelayDeadFrame;
        case 91: return RiZoda1_GlobalData::iBonusFishDelayDeadFrame;
        case 93: return RiZoda1_GlobalData::iFishDelayDeadFrame;
        default: return 0;
    }
}

int64_t RiZoda1_GunMsgHandler::ShotCost(const RiZoda1_UdpShotReqDef& shot) {
    // A multiply of 0 still costs one bet because of the + 1: bet 100 with multiply 2 costs 100 x
    // 1 x 3 = 300. The products wrap on overflow instead of being undefined.
    if (shot.cSpShotType == 1) return 0;
    const int64_t level = 1;
    return engine::wrapMul64(engine::wrapMul64(shot.usBetValue, level), int64_t(shot.cBetMultiply) + 1);
}

int64_t RiZoda1_GunMsgHandler::PoolShare(int32_t fishGold, int64_t betValue) {
    // Rounding to single precision at each step changes the result: gold 10 at bet 100 gives 1000,
    // and 1000 x 0.9f rounds to 900, where the same product kept in double would truncate to 899.
    const float share = engine::f32(engine::f32(engine::f32(fishGold) * engine::f32(betValue)) * 0.9f);
    return engine::truncToInt64(share);
}

// ---- gun or bet change (9) ----

void RiZoda1_GunMsgHandler::handleUdpChangeBetReq(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                  int32_t iMsgLen) {
    RiZoda1_UdpChangeGunReq req;
    if (!H::read(pMsg, iMsgLen, req, "change gun")) return;
    const auto seat = static_cast<int32_t>(P::SeatOf(req.cChangGunInfo));
    RiZoda1_PlayerNode* node = H::seatPlayer(udpLogic, seat);
    if (!node) return;
    const bool own = node->IsSelf();
    // Any answer for the seat ends its pending bet request, even if only the gun changed.
    node->m_bAlreadyChangeBetReq = false;
    // The own bet index is left as the client has it; for another seat this is where the new bet
    // comes from, and curBetValue below depends on it.
    if (!own) node->curBetIndex = static_cast<int32_t>(P::ValueOf(req.cChangGunInfo));
    node->maxBetIndex = req.sWeaponMaxLevel;
    IRiZoda1_GunContain* guns = H::guns(udpLogic);
    // A message that only changes the bet carries the same weapon id, so the sound, the gun swap
    // and the script call are skipped.
    if (req.sWeaponId != node->curWeaponId) {
        RiZoda1_SoundPlayer::PlaySound("gun/sounds@gun_change");
        if (guns) guns->ChangeGun(seat, req.sWeaponId);
        node->curWeaponId = req.sWeaponId;
        if (own) {
            // A failing script is logged and goes no further, so the last-change seat and the
            // saved preferences below are still written.
            try {
                RiZoda1_LuaCall::Call("by_unlockui", "utEquiped", {Value(int32_t(req.sWeaponId))});
            } catch (const std::exception& e) {
                logs().LogError(std::string("by_unlockui.utEquiped failed: ") + e.what());
            }
        }
    }
    if (RiZoda1_TableItem* table = H::table(udpLogic)) table->m_lastChangeBetPos = seat;
    if (!own) {
        if (guns) guns->ChangeBet(seat, node->curBetValue());
        return;
    }
    const std::string user = std::to_string(AppInfo::iUserId);
    // The bet is stored per user, the weapon per user and game, so one user's bet preference is
    // shared between games while the weapon is not.
    engine::appPrefs().setString("bet_value_" + user, std::to_string(node->curBetValue()));
    engine::appPrefs().setInt("weapon_id_" + user + "_" + std::to_string(AppInfo::iGameId), node->curWeaponId);
}

// ---- shot (5) and refused shot (4) ----

void RiZoda1_GunMsgHandler::handleUdpShotReq(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpShotReqDef* shot,
                                             int32_t, bool local) {
    // A call with local true runs the full path for the own seat and pays for the shot at once.
    // The server's echo of a plain own shot stops after the counters, which keeps it from being
    // charged and fired a second time.
    if (!udpLogic || !shot) {
        logs().LogError("RiZoda1 handleUdpShotReq: udpLogic or pUdpShotReq is null");
        return;
    }
    IRiZoda1_GunContain* guns = H::guns(udpLogic);
    if (!H::container(udpLogic) || !guns) {
        logs().LogError(
            "RiZoda1 handleUdpShotReq: gameContainer or gunContain is null (not initialized yet, but received shot "
            "message)");
        return;
    }
    const int32_t seat = shot->cPos;
    if (!local && H::isOwnSeat(seat)) {
        if (RiZoda1_PlayerNode* own = H::ownPlayer()) {
            // One request fewer is waiting for confirmation and one more has been answered; both
            // move together for each echo of the own seat.
            own->m_iShotReqConfirCount = engine::wrapAdd32(own->m_iShotReqConfirCount, -1);
            own->m_iResponseShotNum = engine::wrapAdd32(own->m_iResponseShotNum, 1);
        }
        if (shot->cSpShotType == 0) return;  // the own shot flies already; only a through-shot waits for this
    }
    RiZoda1_PlayerNode* node = H::seatPlayer(udpLogic, seat);
    RiZoda1_TableItem* table = H::table(udpLogic);
    if (!node || !table) return;
    // A reference into the table, so these assignments overwrite the table's record of the last
    // shot in place. Fields not set here keep their earlier values.
    RiZoda1_ShotInfo& s = table->m_lastBaseShot;
    s.iShotID = shot->cShotID;
    s.iShotType = RiZoda1_ShotClassType::SHOT_NORMAL;
    s.iShotLevel = 1;
    s.fAngleValue = shot->sAngleValue;
    if (shot->cSpShotType == 1) {
        s.iShotType = RiZoda1_ShotClassType::SHOT_THROUGH;
        // The through-shot uses up the seat's special mode: the type is reset, bThrough is raised
        // and the gun's waiting effect is hidden.
        node->iSpecialType = 0;
        node->bThrough = true;
        guns->SetThroughGunEffectShow(seat, false);
        if (SoundManager* sound = SoundManager::getInst()) {
            const std::string base = RiZoda1_GlobalData::strGamePath + "/music/throughshot/sounds@throughshot_";
            sound->playEffect(base + "fire");
            // The running loop is stopped before it is started anew, so repeated through-shots do
            // not stack it.
            sound->stopEffect(base + "loop");
            sound->playEffect1(base + "loop", engine::Vector3{}, 1.0f, true);
        }
    }
    s.iPos = seat;
    s.iVirtual = shot->cVirtualPos;
    s.iPenetrateNum = 1;
    s.iBetValue = shot->usBetValue;
    s.iShotBodyType = node->curWeaponId;
    if (shot->cSpShotType != 1) node->ReduceGold(ShotCost(*shot));
    ui("OnShotReq", {H::player(node), Value(int32_t(shot->cShotID)), Value(shot->usBetValue),
                     Value(int32_t(shot->cBetMultiply))});
    ui("UtMy", {H::player(node)});
    // The slot number comes from the message, so it is checked against the size before indexing.
    // Clearing the flag lets that virtual slot be requested again.
    if (shot->cVirtualPos < node->shotBeingRequested.size()) node->shotBeingRequested[shot->cVirtualPos] = false;
    guns->GunShot(seat, false, shot->cVirtualPos, shot->cBetMultiply);
}

void RiZoda1_GunMsgHandler::handleUdpShotFailedNotice(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                      int32_t iMsgLen) {
    RiZoda1_UdpShotFailedNotice n;
    if (!H::read(pMsg, iMsgLen, n, "shot failed")) return;
    RiZoda1_PlayerNode* node = H::seatPlayer(udpLogic, n.cPos);
    // Only the request slot is released; gold and the shot counters stay as they are.
    if (node && n.cVirtualPos < node->shotBeingRequested.size()) node->shotBeingRequested[n.cVirtualPos] = false;
}

// ---- net result (6, 7) ----

namespace {

// The shot ends: another seat's bullet bursts, the own gun counts one shot less.
void endShot(RiZoda1_GameContain* game, bool own, int32_t seat, uint8_t shotId) {
    // The own seat never bursts a bullet here, it only lowers its count of live shots, and shot id
    // 0 does not count as one.
    if (!own) {
        if (game && game->m_shotContain) game->m_shotContain->Explosion(shotId, seat);
    } else if (shotId != 0) {
        if (RiZoda1_PlayerNode* self = H::ownPlayer()) self->m_iCurExistsShot = engine::wrapAdd32(self->m_iCurExistsShot, -1);
    }
}

// One killed fish as the result packs it.
struct KilledFish {
    int32_t type = 0;
    int32_t multiple = 0;
    int32_t dieDelay = 0;  // tenths of a second
    double dieSeconds = 0;
    int32_t fishGold = 0;
    int32_t kind = -1;  // new-bonus kind, -1 none
};

// The type, multiple and death delay packed in a result entry's fish type.
KilledFish killedOf(int32_t packed) {
    KilledFish k;
    k.type = P::KilledFishType(packed);
    k.multiple = P::KilledFishMultiple(packed);
    k.dieDelay = P::KilledFishDelay(packed);
    // Tenths to seconds for the UI scripts: a delay of 15 becomes 1.5.
    k.dieSeconds = k.dieDelay / 10.0;
    k.fishGold = RiZoda1_FishProfiles::GetFishGoldNum(k.type);
    k.kind = newBonusKind(k.type);
    return k;
}

// What the container's death handling takes of a killed fish.
RiZoda1_FishDeadInfo deadInfo(RiZoda1_FishBase* fish, int32_t seat, int64_t bet, int64_t win, int64_t pool,
                              const KilledFish& k) {
    RiZoda1_FishDeadInfo info;
    info.fish = fish;
    info.userPos = seat;
    // A fish without a body keeps the default position of the info record.
    if (fish->m_pFishBodyInfo) info.deadPos = fish->m_pFishBodyInfo->transform()->position();
    info.poolGet = pool;
    info.userGet = win;
    info.betValue = bet;
    info.iExtraMulti = k.multiple;
    return info;
}

// A fish the client no longer has still pays its seat.
void payMissingFish(RiZoda1_PlayerNode* shooter, int32_t seat, int64_t bet, const KilledFish& k) {
    // This kind has its own show in the scripts, which runs even though the fish is gone from the
    // client.
    if (k.kind == 1)
        ui("OnNewBonuslFishDead", {H::player(shooter), Value(seat), Value(k.type), Value(k.multiple), Value(bet),
                                   Value(k.dieSeconds)});
    logs().LogError("udp shot net: fish not found!!!" + std::to_string(k.type));
    // With no player in the seat there is nobody to pay, and the log line is all that remains.
    if (shooter) {
        // Paid like a fish on screen: the pool share is the record's, not taken off the win.
        shooter->AddGold(engine::wrapMul64(k.fishGold, bet));
        ui("UtMy", {H::player(shooter)});
        ui("UtDiamond", {H::player(shooter)});
    }
}

// The kind's death show; returns the gold multiple paid now (0 where the
// fish pays through its own round) and moves the death delay on.
int32_t showDeath(RiZoda1_PlayerNode* shooter, int32_t seat, int64_t bet, const KilledFish& k, int32_t gold,
                  int32_t& delay) {
    // The delay is carried from fish to fish within one result. After a special fish that set 60,
    // the next plain fish gets 62 and the one after it 64; while it is 0, plain fish add nothing.
    if (delay >= 1) delay = addFrames(delay, 2);
    if (k.type == 293) {
        ui("OnHippoDead", {H::player(shooter)});
        // This type also ends the carried delay, so the fish after it start from 0 again.
        delay = 0;
        return gold;
    }
    if (isSpecialDelayFish(k.type)) {
        // Replaces the carried delay instead of adding to it. Types 294, 295 and 298 have no entry
        // in GetDelayDeadFrame, so they set it to 0.
        delay = addFrames(RiZoda1_GunMsgHandler::GetDelayDeadFrame(k.type), 0);
        ui("OnSpecialFishDead", {H::player(shooter), Value(k.type)});
        return 0;
    }
    // Only logged: a type without a kind still goes on and is paid in full. Type 293 and the
    // special types have returned by now, so they need no entry.
    if (k.kind < 0) logs().LogError("handleUdpShotNetReq: type:" + std::to_string(k.type) + " not exist!!!");
    if (k.kind == 1) {
        ui("OnNewBonuslFishDead", {H::player(shooter), Value(seat), Value(k.type), Value(k.multiple), Value(bet),
                                   Value(k.dieSeconds)});
        return 0;
    }
    if (k.kind == 3) {
        ui("OnBossFishDead", {H::player(shooter), Value(k.type)});
    } else if (gold >= 1 && RiZoda1_GlobalData::GAME_ID == 56 && k.type <= 7) {
        // Small fish of game 56 only, and not when the boss show has run; a gold of 0 shows no
        // tip.
        ui("ShowFishWinTips", {Value(seat), Value(k.type), Value(bet), Value(gold), Value(k.dieSeconds)});
    }
    return gold;
}

void addPhoneAward(RiZoda1_PlayerNode* self, const RiZoda1_UdpShotNetReqDef& head, int64_t bet) {
    // The pool part is sent per unit of bet: 3 at bet 100 adds 300. The fish count is added as
    // sent.
    const int64_t poolAdd = engine::wrapMul64(head.sPhoneAwardPoolAdd, bet);
    self->m_iCurAwardFishNum = engine::wrapAdd32(self->m_iCurAwardFishNum, head.cPhoneAwardFishNumAdd);
    self->m_iCurAwardPoolGoldNum = engine::wrapAdd64(self->m_iCurAwardPoolGoldNum, poolAdd);
    if (head.cPhoneAwardFishNumAdd != 0 || poolAdd != 0) ui("UtLry", {H::player(self)});
}

}  // namespace

void RiZoda1_GunMsgHandler::handleUdpShotNetReq(RiZoda1_FishUdpLogic* udpLogic, int32_t iMsgType, const NetBytes& pMsg,
                                                int32_t iMsgLen) {
    // Limits the length to what the buffer holds: a negative one becomes 0, and 50 for a 40-byte
    // buffer becomes 40, so the span never reaches past the data.
    const size_t n = std::min(static_cast<size_t>(std::max(iMsgLen, 0)), pMsg.size());
    auto msg = RiZoda1_UdpMsgReader::ReadShotNet(std::span<const uint8_t>(pMsg.data(), n));
    if (!msg) {
        logs().LogError("udp shot net dropped: " + msg.error());
        return;
    }
    const RiZoda1_UdpShotNetReqDef& head = msg->head;
    const auto seat = static_cast<int32_t>(P::PosOf(head.iPosAndFishNum));
    const int64_t bet = head.usBetValue;
    const bool own = H::isOwnSeat(seat);
    fishNoteLastShot(H::table(udpLogic), seat, head.cShotID, bet);
    RiZoda1_PlayerNode* shooter = H::seatPlayer(udpLogic, seat);
    RiZoda1_GameContain* game = H::container(udpLogic);
    // Must come before the empty check, because a net that caught nothing still ends its shot. A
    // shot-box result leaves bullets and counts alone.
    if (iMsgType == RiZoda1_UdpSocketMsgId::UDP_SHOT_NET_REQ_MSG) endShot(game, own, seat, head.cShotID);
    // An empty catch leaves here, so the phone award at the end is applied only to results that
    // list fish.
    if (msg->fish.empty()) return;

    IRiZoda1_EffectManager* effects = H::effects();
    // Lives outside the loop so that showDeath can pass the delay on from one fish to the next;
    // the order of the entries therefore matters.
    int32_t delay = 0;
    for (const RiZoda1_UdpDeadFish& entry : msg->fish) {
        const int32_t packed = entry.info.iFishType;
        if (packed < 0) {
            logs().LogError("udp shot net: bad fish type " + std::to_string(packed));
            // One bad entry is skipped and the others are still handled.
            continue;
        }
        const KilledFish k = killedOf(packed);
        // An entry without extra info is treated like one with a default-constructed record.
        const RiZoda1_DeadFishExtraInfoDef drops = entry.extra.value_or(RiZoda1_DeadFishExtraInfoDef{});
        const int64_t pool = P::IsPoolShare(entry.info.iFishInfo) ? PoolShare(k.fishGold, bet) : 0;
        const auto mainId = static_cast<int32_t>(P::FishMainId(entry.info.iFishInfo));
        const auto subId = static_cast<int32_t>(P::FishSubId(entry.info.iFishInfo));
        RiZoda1_FishBase* fish = game ? game->GetFishInfo(k.type, mainId, subId) : nullptr;
        if (!fish) {
            // Also taken when there is no container. Paying here and moving on keeps the fish
            // pointer valid for everything below.
            payMissingFish(shooter, seat, bet, k);
            continue;
        }
        const int32_t gold = showDeath(shooter, seat, bet, k, fish->m_iGold, delay);
        if (effects) effects->AddDropProp(shooter, fish, drops);
        // 0 for fish that pay through their own show; the UI is still told, with a win of 0.
        const int64_t win = engine::wrapMul64(gold, bet);
        ui("OnFishDeadGetGold1", {H::player(shooter), Value(k.type), Value(win)});

        if (drops.cUnused != 1 && game) {
            const RiZoda1_FishDeadInfo info = deadInfo(fish, seat, bet, win, pool, k);
            // Two frames per tenth of a second: a delay of 15 adds 30 frames to the carried delay.
            // That sum is not written back, so one fish's own delay does not push the next one.
            game->OnFishDead(info, addFrames(delay, int64_t(k.dieDelay) * 2));
        }
        // Without the isShowedCatchTip hook the tip counts as not shown yet; without callGuide
        // nothing is called.
        if (own && !(H::isShowedCatchTip && H::isShowedCatchTip()) && H::callGuide)
            H::callGuide("showCatchTip", {Value(1), Value(gold)});
    }
    if (RiZoda1_PlayerNode* self = own ? H::ownPlayer() : nullptr) addPhoneAward(self, head, bet);
}

// ---- unlocked bet level (120) ----

void RiZoda1_GunMsgHandler::handleUdpUnlockBetNotice(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpUnlockBetDef& m,
                                                     int32_t) {
    // One byte holds both the result and the seat; any result but 0 leaves the player unchanged.
    if (P::ValueOf(m.cPosResult) != 0) return;
    const auto row = RiZoda1_BetProfiles::GetUnlockBetInfo(m.cWeaponMaxLv);
    // Checked before the player is touched, so a level without a row changes neither the bet limit
    // nor the gems.
    if (!row) {
        logs().LogError("unlock bet: no unlock row for level " + std::to_string(m.cWeaponMaxLv));
        return;
    }
    RiZoda1_PlayerNode* node = H::seatPlayer(udpLogic, static_cast<int32_t>(P::SeatOf(m.cPosResult)));
    if (!node) return;
    node->maxBetIndex = m.cWeaponMaxLv;
    node->ReduceGem(row->unlockNeedDiamod);
    if (row->unlockAwardGold > 0) {
        const Value where = H::ui("getUnlockAwardPos", {});
        const auto* pos = where.boxedAs<engine::Vector3>();
        if (!pos) {
            logs().LogError("unlock bet: getUnlockAwardPos gave no position");
            return;
        }
        if (IRiZoda1_EffectManager* e = H::effects()) e->ShowUnlockAward(row->unlockAwardGold, node, *pos);
    }
    // Other seats only need their node and the award effect; what follows is the own user's bet.
    if (!node->IsSelf()) return;
    RiZoda1_UserInfo::iMaxBetValue = node->maxBetValue();
    // The own seat moves to the new top bet at once, but only if its iMy is greater than that bet;
    // an equal amount is not enough.
    if (RiZoda1_UserInfo::iMaxBetValue < node->iMy) node->ChangeBetReq(RiZoda1_UserInfo::iMaxBetValue);
}

// ---- virtual net (52) ----

void RiZoda1_GunMsgHandler::handleUdpVirtualNetReq(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg,
                                                   int32_t iMsgLen) {
    RiZoda1_VirtualNetReq req;
    if (!H::read(pMsg, iMsgLen, req, "virtual net")) return;
    RiZoda1_GameContain* game = H::container(udpLogic);
    // The own seat's nets are ignored here, so only other players' nets are built from this
    // message.
    if (H::isOwnSeat(req.cPos) || !game) return;
    if (req.cPos > 3) {
        logs().LogError("virtual net: bad seat " + std::to_string(req.cPos));
        return;
    }
    auto net = game->GetIdleNetGeneral();
    net->iPos = req.cPos;
    net->iNetID = -1;
    net->netType = RiZoda1_NetClassType::NET_VIRTUAL;
    // Coordinates arrive in hundredths: 250 becomes 2.5.
    net->position = engine::Vector3{req.usNetX / 100.0f, req.usNetY / 100.0f, req.usNetZ / 100.0f};
    RiZoda1_PlayerNode* node = H::seatPlayer(udpLogic, req.cPos);
    net->iBetValue = node ? node->curBetValue() : 0;
    // Ownership of the net goes to the container, so every field has to be set before this line.
    game->AddNetGeneral(std::move(net));
}
