/*
 * Applies skill starts, lock targets, skill ends and freeze shots to the seat's player and gun. A
 * start stores remaining frames and a type in the player node and adds a status to the gun; an end
 * notice sets those frames to 0 and removes a status. Lock targets go two ways: the own seat picks
 * its fish when the skill starts, while other seats' targets come in through
 * handleUdpLockFishNotice.
 */
#include "Game_Logic/By/Game/UdpMsgHandler/By_SkillMsgHandler.h"

#include <exception>

#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_HandlerContext.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "PexaBase5/LogManager.h"

using C = By_HandlerContext;
using P = By_UdpPacked;
using S = By_GunStatus;
using engine::Value;

// Charges the skill first, then starts its effect. Price, duration, cooldown and item id come from
// the skill's profile row, and each falls back to 0 when there is no row.
void By_SkillMsgHandler::handleUdpUseSkillMsg(By_FishUdpLogic* udp, const By_UdpUseSkillMsgDef& msg) {
    const int32_t seat = int32_t(P::SeatOf(msg.cResultAndPos));
    auto player = C::Player(udp, seat);
    if (!player) return;
    const int32_t result = int32_t(P::ValueOf(msg.cResultAndPos));
    const int32_t skill = msg.cSkillType;
    // A refused skill is reported to the screen and leaves before any item, gem or cooldown is
    // touched.
    if (result != 0) {
        By_GameUI::Call("useSkillFaild", {Value(seat), Value(result), Value(uint8_t(msg.cSkillType))});
        return;
    }
    const auto row = By_SkillProfiles::GetActiveSkillAttri(skill);
    const bool own = C::IsOwnSeat(seat);
    const Value who = By_GameUI::PlayerArg(player.get());
    // Cost type 2 uses up one item. By_UserInfo holds only the own user's items, so other seats
    // are skipped.
    if (own && row && msg.cCostType == 2) {
        By_UserInfo::AddProp(row->m_iPropId, -1);
        By_GameUI::Call("UtPropNum", {Value(row->m_iPropId)});
    }
    // Cost type 1 is paid in gems and applies to every seat, as each player node has its own.
    if (msg.cCostType == 1) {
        player->ReduceGem(row ? row->m_iPrice : 0);
        By_GameUI::Call("UtDiamond", {who});
    }
    if (own) {
        player->skillLastTime[skill] = By_GameContain::GetNowTime();
        By_GameUI::Call("ShowCDMask", {Value(row ? row->m_iPropId : 0), Value(row ? row->m_iCdTime : 0)});
    }
    // A duration of 15 gives 300 frames.
    const int32_t frames = (row ? row->m_iDuration : 0) * 20;
    IBy_GunContain* guns = C::Guns(udp);
    By_GameContain* game = C::Game(udp);
    switch (skill) {
    case SKILL_FROZEN:
        if (game) game->FrozenTollGate(frames);
        By_SoundPlayer::PlaySound("prop/sounds@ice_ready", false);
        return;
    case SKILL_LOCK: {
        player->lockRemainFrame = frames;
        if (own) {
            int32_t barrels = 1;
            // The lock covers as many barrels as are firing: 3 during a triple shot, 2 during a
            // double shot, otherwise 1. A target is then looked up anew for each barrel.
            if (player->multiRemainFrame > 0) barrels = player->multiType == S::GUNBASE_TRIBLESHOT_STATUS ? 3 : 2;
            player->waitForLockGunIndex = 1;
            IBy_Gun* gun = guns ? guns->GetGun(seat) : nullptr;
            for (int32_t i = 0; i < barrels && gun; ++i)
                gun->SetLockedFish(i, game && game->m_fishContain ? game->m_fishContain->FindNewLockFish() : nullptr);
        }
        if (guns) guns->AddGunStatus(seat, S::GUNBASE_LOCKFISH_STATUS);
        return;
    }
    case SKILL_DOUBLE_SHOT:
    case SKILL_TRIBLE_SHOT:
        player->multiRemainFrame = frames;
        player->multiType = skill == SKILL_TRIBLE_SHOT ? S::GUNBASE_TRIBLESHOT_STATUS : S::GUNBASE_DOUBLESHOT_STATUS;
        if (guns) guns->AddGunStatus(seat, player->multiType);
        break;
    case SKILL_RAGE:
    case SKILL_RAGE2:
        player->rageRemainFrame = frames;
        player->rageType = skill == SKILL_RAGE2 ? S::GUNBASE_VIOLENT_TWO_STATUS : S::GUNBASE_VIOLENT_ONE_STATUS;
        // With this weapon rage brings a double shot of equal length, replacing the type and
        // frames of any multi shot already running.
        if (player->SuperWindWeapon()) {
            player->multiType = S::GUNBASE_DOUBLESHOT_STATUS;
            player->multiRemainFrame = player->rageRemainFrame;
            if (guns) guns->AddGunStatus(seat, S::GUNBASE_DOUBLESHOT_STATUS);
        }
        if (guns) guns->AddGunStatus(seat, player->rageType);
        break;
    // Skills without a case, such as SKILL_GODLAMP, have been charged and put on cooldown above
    // but start nothing here. Frozen and lock also return early and so miss the shared sound
    // below.
    default: return;
    }
    By_SoundPlayer::PlaySound("gun_status/sounds@gun_status_3_bak", false);
}

// The own seat is skipped because it chose its targets itself. Fish info 0, or a fish this client
// cannot find, ends the seat's lock on all barrels instead of setting a target.
void By_SkillMsgHandler::handleUdpLockFishNotice(By_FishUdpLogic* udp, const By_UdpLockFishDef& msg) {
    if (C::IsOwnSeat(msg.cPos)) return;
    By_FishBase* fish = nullptr;
    if (msg.iFishInfo != 0) {
        const uint32_t w = uint32_t(msg.iFishInfo);
        fish = C::FindFish(udp, P::FishTypeOf(w), P::FishMainId(w), P::FishSubId(w));
    }
    IBy_GunContain* guns = C::Guns(udp);
    IBy_Gun* gun = guns ? guns->GetGun(msg.cPos) : nullptr;
    if (!gun) return;
    if (fish) {
        gun->SetLockedFish(msg.cGunPos, fish);
        return;
    }
    gun->ClearLockedFish(-1);
    guns->RemoveGunStatus(msg.cPos, S::GUNBASE_LOCKFISH_STATUS);
}

void By_SkillMsgHandler::handleUdpSkillStatusNotice(By_FishUdpLogic* udp, const By_UdpSkillStatusDef& msg, int32_t iMsgLen) {
    // Only a flag of 0 is handled, and only for other seats.
    if (msg.cSkillFlag != 0 || C::IsOwnSeat(msg.cPos)) return;
    auto player = C::Player(udp, msg.cPos);
    if (!player) return;
    try {
        IBy_GunContain* guns = C::Guns(udp);
        IBy_Gun* gun = guns ? guns->GetGun(msg.cPos) : nullptr;
        // Frees barrels 0 and 1 while a lock is still running; a target on barrel 2 is kept. The
        // end of the lock itself passes -1 instead.
        auto clearSideLocks = [&] {
            if (player->lockRemainFrame > 0 && gun) {
                gun->ClearLockedFish(0);
                gun->ClearLockedFish(1);
            }
        };
        auto remove = [&](int32_t status) {
            if (guns) guns->RemoveGunStatus(msg.cPos, status);
        };
        switch (msg.cSkillId) {
        case SKILL_DOUBLE_SHOT:
        case SKILL_TRIBLE_SHOT:
            player->multiRemainFrame = 0;
            clearSideLocks();
            remove(msg.cSkillId == SKILL_TRIBLE_SHOT ? S::GUNBASE_TRIBLESHOT_STATUS : S::GUNBASE_DOUBLESHOT_STATUS);
            break;
        case SKILL_RAGE:
        case SKILL_RAGE2:
            player->rageRemainFrame = 0;
            // The start of rage gave this weapon a double shot as well, so its frames have to end
            // together with the rage.
            if (player->SuperWindWeapon()) {
                player->multiRemainFrame = 0;
                clearSideLocks();
                remove(S::GUNBASE_DOUBLESHOT_STATUS);
            } else {
                remove(msg.cSkillId == SKILL_RAGE2 ? S::GUNBASE_VIOLENT_TWO_STATUS : S::GUNBASE_VIOLENT_ONE_STATUS);
            }
            break;
        case SKILL_LOCK:
            player->lockRemainFrame = 0;
            if (gun) gun->ClearLockedFish(-1);
            remove(S::GUNBASE_LOCKFISH_STATUS);
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("By_SkillMsgHandler.handleUdpSkillStatusNotice: pos=" + std::to_string(msg.cPos) +
                                        ", skillId=" + std::to_string(msg.cSkillId) + ", skillFlag=" +
                                        std::to_string(msg.cSkillFlag) + ", msgLen=" + std::to_string(iMsgLen) +
                                        ", exception=" + e.what());
    }
}

// Describes the shot in the table's last-shot record and then fires. GunShot receives only the
// seat, a flag and the barrel, so the record must be complete first.
void By_SkillMsgHandler::handleUdpFreezeReq(By_FishUdpLogic* udp, const By_UdpFreezeReqDef& msg) {
    By_TableItem* table = C::Table(udp);
    if (!table) return;
    By_ShotInfo& shot = table->m_lastBaseShot;
    // Fields are set one by one without a reset, so those not named here keep the previous shot's
    // values.
    shot.iShotLevel = 0;
    shot.iShotID = msg.cShotID;
    shot.fAngleValue = 0;
    shot.iSignFlag = 0;
    shot.iShotType = int32_t(By_ShotClassType::SHOT_FREEZE);
    shot.iPos = msg.cPos;
    shot.iExtraData = msg.uiSpeShotExtraInfo;
    // Counts the own freeze shot as in flight; endShot in the gun handler lowers the same counter
    // when the net result arrives.
    if (C::IsOwnSeat(msg.cPos))
        if (const auto self = By_TableItem::SelfNode()) ++self->m_iCurExistsShot;
    if (IBy_GunContain* guns = C::Guns(udp)) guns->GunShot(msg.cPos, true, 1);
}
