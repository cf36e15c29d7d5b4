/*
 * Applies the table server's gun messages to the seats' players, the guns, the table and the
 * game's screen. Handlers find the seat's player, and the table, guns or game where needed,
 * through By_HandlerContext, and stop or skip a step when one is missing. They keep no state of
 * their own: results live in the player nodes, the table's last-shot record, By_UserInfo and the
 * saved preferences. The longest path is handleUdpShotNetReq, which walks the fish hit by one net,
 * gathers delay, sum and chain in a NetSettlement, and shows the combined effects after the loop.
 */
#include "Game_Logic/By/Game/UdpMsgHandler/By_GunMsgHandler.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_HandlerContext.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_UdpHandlerHooks.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Net/By_UdpMsgReader.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/FishShared/FishShotNet.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Numeric.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"

using C = By_HandlerContext;
using P = By_UdpPacked;
using engine::Value;
using engine::Vector3;

namespace {
void logError(const std::string& s) { LogManager::getInst()->LogError(s); }

// Answers the zero vector for a null fish or one without body info, so callers need no check of
// their own.
Vector3 bodyPos(By_FishBase* fish) {
    return fish && fish->m_pFishBodyInfo ? fish->m_pFishBodyInfo->transform()->position() : Vector3{};
}

IBy_EffectManager* effects() { return By_GameContain::effectManager(); }
}  // namespace

// Only the five types that pay through their own round have a delay here; showSpecialDeath takes
// those of types 27 and 89 straight from By_GlobalData. A type not listed waits 0 frames.
int32_t By_GunMsgHandler::GetDelayDeadFrame(int32_t iFishType) {
    switch (iFishType) {
    case 55: return By_GlobalData::iBearDelayDeadFrame;
    case 90: return By_GlobalData::iWheelFishDelayDeadFrame;
    case 91: return By_GlobalData::iBonusFishDelayDeadFrame;
    case 92: return By_GlobalData::iBigFlameDDeadFrame;
    case 93: return By_GlobalData::iFishDelayDeadFrame;
    default: return 0;
    }
}

// Serves every seat: the gun and maximum bet come from the message in all cases, while the current
// bet index is taken from it only for the other seats. The own seat's choice is then saved in the
// preferences.
void By_GunMsgHandler::handleUdpChangeBetReq(By_FishUdpLogic* udp, const NetBytes& msg, int32_t) {
    auto rec = C::Read<By_UdpChangeGunReq>(msg, "By_UdpChangeGunReq");
    if (!rec) return;
    const int32_t seat = int32_t(P::SeatOf(rec->cChangGunInfo));
    auto player = C::Player(udp, seat);
    if (!player) return;
    const bool own = C::IsOwnSeat(seat);
    player->m_bAlreadyChangeBetReq = false;
    // The own seat keeps the index it already holds, so this answer cannot move its bet.
    if (!own) player->curBetIndex = int32_t(P::ValueOf(rec->cChangGunInfo));
    player->maxBetIndex = rec->sWeaponMaxLevel;
    IBy_GunContain* guns = C::Guns(udp);
    // A plain bet change repeats the current weapon id and skips this block, so there is no sound
    // and no gun swap.
    if (rec->sWeaponId != player->curWeaponId) {
        By_SoundPlayer::PlaySound("gun/sounds@gun_change", false);
        if (guns) guns->ChangeGun(seat, rec->sWeaponId);
        player->curWeaponId = rec->sWeaponId;
        if (own) By_LuaCall::Call("by_unlockui", "utEquiped", {Value(uint16_t(rec->sWeaponId))});
    }
    if (By_TableItem* table = C::Table(udp)) table->m_lastChangeBetPos = seat;
    // curBetValue() is read after the index and its maximum were set above; before that it could
    // still give the old bet.
    if (!own && guns) guns->ChangeBet(seat, player->curBetValue());
    if (!own) return;
    // The bet is stored as text under a key with the user id; the weapon key is built from both
    // the user id and the game id.
    engine::appPrefs().setString("bet_value_" + std::to_string(AppInfo::iUserId), std::to_string(player->curBetValue()));
    engine::appPrefs().setInt(By_FishUdpLogic::WeaponKey(AppInfo::iUserId, AppInfo::iGameId), rec->sWeaponId);
}

// Runs on two routes. With local set, the own shot is shown and paid at once; without it, the
// message comes from the server and is shown in full for other seats, but for the own seat mostly
// just confirms.
void By_GunMsgHandler::handleUdpShotReq(By_FishUdpLogic* udp, const By_UdpShotReqDef& req, int32_t, bool local) {
    if (!udp) {
        logError("handleUdpShotReq: udpLogic or pUdpShotReq is null");
        return;
    }
    IBy_GunContain* guns = C::Guns(udp);
    By_TableItem* table = C::Table(udp);
    if (!C::Game(udp) || !guns) {
        logError("handleUdpShotReq: gameContainer or gunContain is null (not initialized yet, but received shot message)");
        return;
    }
    const int32_t seat = req.cPos;
    // An own plain shot was already drawn and paid on the local route. Its answer moves the two
    // counters and returns at cSpShotType 0, since going on would take the bet twice and fire
    // again. An own special shot is not stopped here and is shown now.
    if (!local && C::IsOwnSeat(seat))
        if (const auto self = By_TableItem::SelfNode()) {
            ++self->m_iResponseShotNum;
            --self->m_iShotReqConfirCount;
            if (req.cSpShotType == 0) return;
        }
    auto player = C::Player(udp, seat);
    if (!player || !table) return;
    By_ShotInfo& shot = table->m_lastBaseShot;
    // The record is shared by all seats and by the freeze shot, so it is reset first; otherwise
    // fields not set below would keep the previous shot's values.
    shot = {};
    shot.iShotID = req.cShotID;
    shot.iShotType = 0;
    shot.iShotLevel = 1;
    shot.fAngleValue = float(req.sAngleValue);
    // The through shot uses up the seat's waiting special: iSpecialType goes back to 0 and the gun
    // effect is hidden before the shot is fired.
    if (req.cSpShotType == 1) {
        shot.iShotType = int32_t(By_ShotClassType::SHOT_THROUGH);
        player->iSpecialType = 0;
        player->bThrough = true;
        guns->SetThroughGunEffectShow(seat, false);
        SoundManager::getInst()->playEffect("by/music/throughshot/sounds@throughshot_fire", {}, 1.0f);
        // The loop is stopped before it is started again; in the other order the stop would hit
        // the loop just begun.
        SoundManager::getInst()->stopEffect("by/music/throughshot/sounds@throughshot_loop");
        SoundManager::getInst()->playEffect1("by/music/throughshot/sounds@throughshot_loop", {}, 1.0f, true);
    }
    shot.iPos = seat;
    shot.iVirtual = req.cVirtualPos;
    shot.iPenetrateNum = 1;
    shot.iBetValue = req.usBetValue;
    shot.iShotBodyType = player->curWeaponId;
    // A through shot costs nothing. Other shots cost the bet times the level, which is 1 here, so
    // a bet of 50 takes 50 gold.
    if (shot.iShotType != int32_t(By_ShotClassType::SHOT_THROUGH))
        player->ReduceGold(engine::wrapMul64(req.usBetValue, shot.iShotLevel));
    By_GameUI::Call("OnShotReq", {By_GameUI::PlayerArg(player.get()), Value(uint8_t(req.cShotID)), Value(req.usBetValue)});
    By_GameUI::Call("UtMy", {By_GameUI::PlayerArg(player.get())});
    // The barrel number comes from the message and indexes a fixed array, hence the bound.
    if (req.cVirtualPos < By_PlayerNode::kBarrels) player->shotBeingRequested[req.cVirtualPos] = false;
    // The call carries just the seat, a flag and the barrel; bet, angle and shot id are in
    // m_lastBaseShot, which therefore has to be filled before this line.
    guns->GunShot(seat, false, req.cVirtualPos);
}

// Clears the same per-barrel request flag that a shown shot clears in handleUdpShotReq, with the
// same bound on the barrel index.
void By_GunMsgHandler::handleUdpShotFailedNotice(By_FishUdpLogic* udp, const NetBytes& msg, int32_t) {
    auto rec = C::Read<By_UdpShotFailedNotice>(msg, "By_UdpShotFailedNotice");
    if (!rec) return;
    auto player = C::Player(udp, rec->cPos);
    if (player && rec->cVirtualPos < By_PlayerNode::kBarrels) player->shotBeingRequested[rec->cVirtualPos] = false;
}

// Sorts everything behind the first entry by gold, highest first, and cuts the tail. Golds 5, 1,
// 9, 3 with limit 3 become 5, 9, 3. The stable sort keeps equal golds in arrival order.
std::vector<By_GunMsgHandler::ElectrictFish> By_GunMsgHandler::LightningChain(std::vector<ElectrictFish> list, int32_t limit) {
    // A list that already fits, or a limit below 1, comes back unsorted and uncut. This also
    // catches the empty list, for which begin() + 1 below would be invalid.
    if (int64_t(list.size()) <= int64_t(limit) || limit < 1) return list;
    std::stable_sort(list.begin() + 1, list.end(), [](const ElectrictFish& a, const ElectrictFish& b) { return a.gold > b.gold; });
    list.resize(size_t(limit));
    return list;
}

namespace {

using ElectrictFish = By_GunMsgHandler::ElectrictFish;

// What one shot-net result adds up over its fish.
struct NetSettlement {
    int32_t delay = 0;  // frames before the next special fish dies
    // Counts the gains of missing fish as well as those of found ones.
    int64_t sum = 0;
    By_FishBase* numb = nullptr;  // the numb fish, once one died
    std::vector<ElectrictFish> chain;
};

// The special fish whose coins come with their own round after the death
// show: the net pays them nothing.
bool paysThroughItsRound(uint32_t type) {
    // The same five types as in GetDelayDeadFrame. A type added to one place but not the other
    // would be paid at once, or die without its delay.
    return type == 55 || type == 92 || type == 90 || type == 91 || type == 93;
}

// A fish the client no longer has still pays its seat, but no more than it
// would have paid alive: a special fish paid here as well as through its
// round would put coins on the seat that the table never gave.
int64_t payMissingFish(By_PlayerNode* player, const Value& who, uint32_t type, int64_t bet, int64_t multiple,
                       int64_t pool) {
    logError("udp shot net: fish not found!!! " + std::to_string(type));
    // With bet 100, multiple 20 and a pool share of 1800 the seat gets 200. The share is taken off
    // here, whereas for a found fish it travels separately in info.poolGet.
    const int64_t gain = paysThroughItsRound(type) ? 0 : engine::wrapMul64(bet, multiple) - pool;
    if (player) {
        player->AddGold(gain);
        By_GameUI::Call("UtMy", {who});
        By_GameUI::Call("UtDiamond", {who});
    }
    return gain;
}

// The special fish's death show; returns the multiple the seat is paid now
// (0 where the fish pays later through its own round).
int64_t showSpecialDeath(By_GameContain* game, By_FishBase* fish, uint32_t type, int32_t seat, int64_t bet,
                         const Value& who, NetSettlement& s) {
    // Besides the show, this moves s.delay, which carries over from fish to fish within one net;
    // the caller passes the new value on with this same fish.
    switch (type) {
    case 27:
        // From here on the caller adds each found fish to the chain, this one first.
        s.numb = fish;
        s.delay = By_GlobalData::iElectricDelayDeadFrame;
        By_GameUI::Call("OnElectricDead", {who});
        break;
    case 89:
        s.delay = By_GlobalData::iThroughShotDelayDeadFrame;
        By_GameUI::Call("OnSpecialFishDead", {who, Value(int32_t(type)), Value(bet)});
        if (IBy_EffectManager* fx = effects()) fx->AddDropThroughGun(seat, fish);
        break;
    case 55:
    case 92:
        s.delay = By_GunMsgHandler::GetDelayDeadFrame(int32_t(type));
        By_GameUI::Call("OnSpecialFishDead1",
                        {who, Value(int32_t(type)), Value::boxed(By_UdpHandlerHooks::UiPosOf(game, fish))});
        break;
    case 90:
    case 91:
    case 93:
        s.delay = By_GunMsgHandler::GetDelayDeadFrame(int32_t(type));
        By_GameUI::Call("OnSpecialFishDead", {who, Value(int32_t(type))});
        break;
    default:
        // Ordinary fish after a special one fall two frames apart: after a delay of 40 they wait
        // 42, 44 and so on. With no special fish before them the delay stays 0.
        if (s.delay >= 1) s.delay += 2;
        break;
    }
    // A found fish pays by its own m_iGold; the profile's multiple serves only missing fish and
    // the pool share.
    return paysThroughItsRound(type) ? 0 : fish->m_iGold;
}

// Hands the death to the game, or, for a fish that stays alive (a bonus
// fish's hit), shows the hit instead.
void settleDeath(By_GameContain* game, By_TableItem* table, const By_FishDeadInfo& info, uint32_t type,
                 const By_DeadFishExtraInfoDef& drops, bool own, int32_t delay) {
    // Every found fish is recorded, also one that is not handed on as dead below.
    if (table) table->m_lisLastDeadFishInfo.push_back(info);
    if (drops.cUnused != 1) {
        if (game) game->OnFishDead(info, delay);
    } else if (type == 91) {
        By_UdpHandlerHooks::PlayBonusHit(info.fish);
        if (own) By_GameUI::Call("setBonusFishDeadPos", {Value::boxed(By_UdpHandlerHooks::ScreenPosOf(game, info.fish))});
    }
}

// The multiple is the one paid now, so it is 0 for a fish that pays through its round.
void showFirstCatchTip(bool own, int64_t multiple) {
    if (own && !By_GuideUI::isShowedCatchTip())
        if (By_GuideUI* guide = By_GuideUI::Instance())
            guide->CallFunc("showCatchTip", engine::ValueArray{Value(1), Value(int32_t(multiple))});
}

// Runs once per net message, not per fish. The pool addition is scaled by the bet, the fish count
// is not: an addition of 3 at bet 100 adds 300 gold and leaves the count to its own field.
void addPhoneAward(By_PlayerNode* self, const By_UdpShotNetReqDef& head, int64_t bet) {
    const bool changed = head.cPhoneAwardFishNumAdd != 0 || head.sPhoneAwardPoolAdd != 0;
    self->m_iCurAwardFishNum += head.cPhoneAwardFishNumAdd;
    self->m_iCurAwardPoolGoldNum += engine::wrapMul64(int64_t(head.sPhoneAwardPoolAdd), bet);
    if (changed) By_GameUI::Call("UtLry", {By_GameUI::PlayerArg(self)});
}

// Shows what the net won beyond the numb fish itself. If the sum is 900 at bet 10 and type 27 has
// multiple 30, the tip shows 600. It needs the finished sum and the last delay, so it belongs
// after the loop.
void showNumbChain(int32_t seat, int64_t bet, NetSettlement& s) {
    if (IBy_EffectManager* fx = effects())
        fx->ShowSpecialFishExtraWinTips(seat, 27, s.sum - engine::wrapMul64(bet, By_FishProfiles::GetFishGoldNum(27)),
                                        s.delay + By_GlobalData::iElectricExtraWinTipsDelayFrame);
}

// Moves the chain out of the settlement, so nothing may read s.chain afterwards.
void showLightning(NetSettlement& s) {
    std::vector<Vector3> points;
    for (const ElectrictFish& e : By_GunMsgHandler::LightningChain(std::move(s.chain), By_GlobalData::iLightFishNum))
        points.push_back(e.pos);
    By_UdpHandlerHooks::ShowLighting(s.numb, points);
}

// The shot ends: its bullet bursts, and the own gun counts one shot less.
void endShot(By_FishUdpLogic* udp, int32_t seat, uint8_t shotId, By_PlayerNode* ownSelf) {
    // ownSelf is null for other seats, and shot id 0 is not counted, so neither lowers the own
    // shot count.
    if (IBy_ShotContain* shots = C::Shots(udp)) shots->Explosion(shotId, seat);
    if (ownSelf && shotId != 0) --ownSelf->m_iCurExistsShot;
}

// The prize pool's share of a kill: nine tenths of the win, in single precision.
int64_t poolShare(int64_t bet, int64_t multiple) {
    // Bet 100 and multiple 50 give 4500. The product must be rounded to single precision before
    // truncating: 0.9f lies slightly below 0.9, and in double the same numbers would end just
    // under 4500 and truncate to 4499. Fractions are dropped, so a win of 15 gives 13.
    return engine::truncToInt64(double(engine::f32(double(engine::wrapMul64(bet, multiple))) * 0.9f));
}

}  // namespace

// Parses the whole message before touching anything, ends the shot, settles the fish one by one,
// and then shows what depends on the totals.
void By_GunMsgHandler::handleUdpShotNetReq(By_FishUdpLogic* udp, int32_t iMsgType, const NetBytes& msg, int32_t) {
    auto read = By_UdpMsgReader::ReadShotNet(msg);
    if (!read) {
        logError("handleUdpShotNetReq: " + read.error());
        return;
    }
    const By_UdpShotNetReqDef& head = read->head;
    const int32_t seat = int32_t(P::PosOf(head.iPosAndFishNum));
    const int64_t bet = head.usBetValue;
    By_TableItem* table = C::Table(udp);
    By_GameContain* game = C::Game(udp);
    fishNoteLastShot(table, seat, head.cShotID, bet);
    const bool own = C::IsOwnSeat(seat);
    const auto self = By_TableItem::SelfNode();
    // Other message types handled here settle their fish without ending a bullet or lowering the
    // shot count.
    if (iMsgType == By_UdpSocketMsgId::UDP_SHOT_NET_REQ_MSG) endShot(udp, seat, head.cShotID, own ? self.get() : nullptr);
    auto player = C::Player(udp, seat);
    const Value who = By_GameUI::PlayerArg(player.get());
    NetSettlement s;
    for (const By_UdpDeadFish& dead : read->fish) {
        const uint32_t word = dead.info.iFishInfo;
        const uint32_t type = P::FishTypeOf(word);
        const By_DeadFishExtraInfoDef drops = dead.extra.value_or(By_DeadFishExtraInfoDef{});
        const int64_t multiple = By_FishProfiles::GetFishGoldNum(int32_t(type));
        const int64_t pool = P::IsPoolShare(word) ? poolShare(bet, multiple) : 0;
        By_FishBase* fish = C::FindFish(udp, type, P::FishMainId(word), P::FishSubId(word));
        if (!fish) {
            // A missing fish adds to the sum but has no body to show, so it gets no delay, drop or
            // chain entry.
            s.sum += payMissingFish(player.get(), who, type, bet, multiple, pool);
            continue;
        }
        // Must come before settleDeath and the chain step, which use the delay and the numb fish
        // set here.
        const int64_t m = showSpecialDeath(game, fish, type, seat, bet, who, s);
        if (IBy_EffectManager* fx = effects()) fx->AddDropProp(seat, fish, drops);
        const int64_t gain = engine::wrapMul64(bet, m);
        By_GameUI::Call("OnFishDeadGetGold1", {who, Value(int32_t(type)), Value(gain)});
        By_FishDeadInfo info;
        info.fish = fish;
        info.userPos = seat;
        // Read before settleDeath hands the fish to the game; the lightning uses this stored point
        // later.
        info.deadPos = bodyPos(fish);
        info.poolGet = pool;
        info.userGet = gain;
        info.betValue = bet;
        settleDeath(game, table, info, type, drops, own, s.delay);
        // Fish ahead of the numb one in the message are not in the chain, though their gain is in
        // the sum.
        if (s.numb) s.chain.push_back({info.deadPos, gain});
        showFirstCatchTip(own, m);
        s.sum += gain;
    }
    if (s.numb) showNumbChain(seat, bet, s);
    if (own && self) addPhoneAward(self.get(), head, bet);
    if (s.numb) showLightning(s);
}

// A nonzero result value ends the handler before anything changes. Otherwise every seat gets its
// new maximum and pays its gems, and the own seat may also switch its bet.
void By_GunMsgHandler::handleUdpUnlockBetNotice(By_FishUdpLogic* udp, const By_UdpUnlockBetDef& notice) {
    if (P::ValueOf(notice.cPosResult) != 0) return;
    const int32_t seat = int32_t(P::SeatOf(notice.cPosResult));
    auto player = C::Player(udp, seat);
    if (!player) return;
    player->maxBetIndex = notice.cWeaponMaxLv;
    const auto row = By_BetProfiles::GetUnlockBetInfo(notice.cWeaponMaxLv);
    if (!row) {
        // Without a row no gems are taken and no award is shown, but the new maximum set above
        // stays.
        logError("handleUdpUnlockBetNotice: no unlock row for bet index " + std::to_string(notice.cWeaponMaxLv));
    } else {
        player->ReduceGem(row->unlockNeedDiamod);
        if (row->unlockAwardGold > 0) {
            // The script supplies the place for the award; if it returns no Vector3, the zero
            // vector is used.
            const Value at = By_GameUI::Call("getUnlockAwardPos");
            const Vector3* pos = at.boxedAs<Vector3>();
            if (IBy_EffectManager* fx = effects()) fx->ShowUnlockAward(pos ? *pos : Vector3{}, row->unlockAwardGold, seat);
        }
    }
    if (!C::IsOwnSeat(seat)) return;
    By_UserInfo::iMaxBetValue = By_FishParam::GetBetValue(notice.cWeaponMaxLv);
    // The bet is raised to the new maximum only when iMy exceeds it; at exactly the same amount
    // the bet stays as it is.
    if (By_UserInfo::iMaxBetValue < player->iMy) player->ChangeBetReq(By_UserInfo::iMaxBetValue);
}

// Shows another seat's net using an idle net object from the game; if none is idle, the net is
// dropped.
void By_GunMsgHandler::handleUdpVirtualNetReq(By_FishUdpLogic* udp, const By_VirtualNetReq& req) {
    if (C::IsOwnSeat(req.cPos)) return;
    By_GameContain* game = C::Game(udp);
    if (!game) return;
    auto net = game->GetIdleNetGeneral();
    if (!net) return;
    auto player = C::Player(udp, req.cPos);
    net->iPos = req.cPos;
    net->iNetID = -1;
    net->netType = 8;
    // Coordinates arrive as whole hundredths: 1250 becomes 12.5.
    net->position = {float(req.usNetX) / 100.0f, float(req.usNetY) / 100.0f, float(req.usNetZ) / 100.0f};
    net->iBetValue = player ? player->curBetValue() : 0;
    game->AddNetGeneral(net);
}
