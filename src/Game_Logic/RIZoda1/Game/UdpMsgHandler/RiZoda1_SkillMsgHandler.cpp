/*
 * Applies the server's skill messages to a seat's player node, its gun and the table's game
 * container. A use message starts a timed effect by writing a remaining-frame counter on the node
 * and adding a gun status; the skill-ended notice zeroes the same counter for another seat and
 * removes the same status number, so the two switches must agree on the numbers. The lock notice
 * points another seat's barrels at fish, and the freeze shot fills the table's shot record before
 * the gun fires. Collaborators are looked up anew for each message, and a null one skips its
 * effect.
 */
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_SkillMsgHandler.h"

#include <algorithm>
#include <string>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"

namespace {

using H = RiZoda1_HandlerHooks;
using P = RiZoda1_UdpPacked;
using Skill = RiZoda1_SkillProfiles::ActiveSkill;
using engine::Value;

// Added when a lock starts and removed both by a lock notice without a fish and by the skill-ended
// notice.
constexpr int32_t kLockStatus = 6;  // GUNBASE_LOCKFISH_STATUS
constexpr int32_t kSlots = 3;

LogManager& logs() { return *LogManager::getInst(); }

// The product is formed in 64 bits and then clamped: 15 seconds give 300 frames, while 200,000,000
// seconds would give 4,000,000,000 and are held at INT32_MAX instead of overflowing.
int32_t frames(int32_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(seconds) * RiZoda1_SkillMsgHandler::kFramesPerSecond,
                                                    INT32_MIN, INT32_MAX));
}

IRiZoda1_Gun* gunOf(RiZoda1_FishUdpLogic* udp, int32_t seat) {
    RiZoda1_GameContain* c = H::container(udp);
    return c ? c->GetGunInfo(seat) : nullptr;
}

void removeStatus(RiZoda1_FishUdpLogic* udp, int32_t seat, int32_t status) {
    if (IRiZoda1_GunContain* g = H::guns(udp)) g->RemoveGunStatus(seat, status);
}

// Another seat's multi-barrel skill ends while it still locks: its side barrels let go.
void dropSideLocks(RiZoda1_FishUdpLogic* udp, RiZoda1_PlayerNode& node, int32_t seat) {
    // A spent lock counter means there is nothing to let go. Otherwise only slots 0 and 1 are
    // cleared and the counter keeps its value, so the lock itself goes on.
    if (node.lockRemainFrame <= 0) return;
    if (IRiZoda1_Gun* gun = gunOf(udp, seat)) {
        gun->ClearLockedFish(0);
        gun->ClearLockedFish(1);
    }
}

}  // namespace

void RiZoda1_SkillMsgHandler::handleUdpUseSkillMsg(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpUseSkillMsgDef& m,
                                                   int32_t) {
    // One field carries both seat and result. The seat is needed even for a refused skill, because
    // the failure call to the UI names it.
    const auto seat = static_cast<int32_t>(P::SeatOf(m.cResultAndPos));
    const auto result = static_cast<int32_t>(P::ValueOf(m.cResultAndPos));
    const int32_t skill = m.cSkillType;
    RiZoda1_PlayerNode* node = H::seatPlayer(udpLogic, seat);
    if (!node) return;
    if (result != 0) {
        H::ui("useSkillFaild", {Value(seat), Value(result), Value(skill)});
        return;
    }
    // The row supplies price, prop id, cooldown and duration, so a missing one stops the message
    // before anything is charged.
    const auto row = RiZoda1_SkillProfiles::GetActiveSkillAttri(skill);
    if (!row) {
        logs().LogError("use skill: no skill row for " + std::to_string(skill));
        return;
    }
    const bool own = node->IsSelf();
    // Cost type 2 takes one prop from the local user's own stock, so it is applied for the own
    // seat only. Cost type 1 below lowers the gems of whichever player used the skill, since every
    // seat's node keeps its own.
    if (own && m.cCostType == 2) {
        RiZoda1_UserInfo::AddProp(row->m_iPropId, -1);
        H::ui("UtPropNum", {Value(row->m_iPropId)});
    }
    if (m.cCostType == 1) {
        node->ReduceGem(row->m_iPrice);
        H::ui("UtDiamond", {H::player(node)});
    }
    if (own) {
        node->skillLastTime[skill] = engine::WallClock::unixMs();
        H::ui("ShowCDMask", {Value(row->m_iPropId), Value(row->m_iCdTime)});
    }
    const int32_t duration = frames(row->m_iDuration);
    int32_t status = 0;
    switch (skill) {
        case Skill::SKILL_FROZEN:
            // Freezing acts on the whole table, so this case returns before the shared gun status
            // and sound at the end.
            if (RiZoda1_GameContain* c = H::container(udpLogic)) c->FrozenTollGate(duration);
            RiZoda1_SoundPlayer::PlaySound("prop/sounds@ice_ready");
            return;
        case Skill::SKILL_LOCK: {
            node->lockRemainFrame = duration;
            // Only the own seat picks targets here; other seats get theirs through
            // handleUdpLockFishNotice, which in turn ignores the own seat.
            if (own) {
                int32_t targets = 1;
                // Both fields are tested because the skill-ended notice zeroes multiRemainFrame
                // but leaves multiType as it was. Type 4 with 30 frames left gives 3 targets, in
                // slots 0 to 2; type 4 with 0 frames left gives 1.
                if (node->multiRemainFrame >= 1 && node->multiType == 2) targets = 2;
                if (node->multiRemainFrame >= 1 && node->multiType == 4) targets = 3;
                node->waitForLockGunIndex = 1;
                RiZoda1_GameContain* c = H::container(udpLogic);
                if (IRiZoda1_Gun* gun = gunOf(udpLogic, seat))
                    for (int32_t slot = 0; slot < targets; ++slot)
                        gun->SetLockedFish(slot, c && c->m_fishContain ? c->m_fishContain->FindNewLockFish() : nullptr);
            }
            if (IRiZoda1_GunContain* g = H::guns(udpLogic)) g->AddGunStatus(seat, kLockStatus);
            return;
        }
        case Skill::SKILL_DOUBLE_SHOT:
        case Skill::SKILL_TRIBLE_SHOT:
            node->multiRemainFrame = duration;
            // The stored type doubles as the gun status number, and the lock case reads it back to
            // count barrels.
            node->multiType = skill == Skill::SKILL_TRIBLE_SHOT ? 4 : 2;
            status = node->multiType;
            break;
        case Skill::SKILL_RAGE:
        case Skill::SKILL_RAGE2:
            node->rageRemainFrame = duration;
            node->rageType = skill == Skill::SKILL_RAGE2 ? 10 : 9;
            status = node->rageType;
            // With this weapon a rage skill also runs as a double shot of the same length, and
            // status 2 replaces 9 or 10. handleUdpSkillStatusNotice makes the same test when the
            // rage ends.
            if (node->SuperWindWeapon()) {
                node->multiType = 2;
                node->multiRemainFrame = node->rageRemainFrame;
                status = 2;
            }
            break;
        // Cost and cooldown have already been applied by now, even for a skill that has a row but
        // no case here.
        default: return;
    }
    if (IRiZoda1_GunContain* g = H::guns(udpLogic)) g->AddGunStatus(seat, status);
    RiZoda1_SoundPlayer::PlaySound("gun_status/sounds@gun_status_3_bak");
}

void RiZoda1_SkillMsgHandler::handleUdpLockFishNotice(RiZoda1_FishUdpLogic* udpLogic, const RiZoda1_UdpLockFishDef& m,
                                                      int32_t) {
    const int32_t seat = m.cPos;
    if (H::isOwnSeat(seat)) return;
    if (seat > 3 || m.cGunPos >= kSlots) {
        logs().LogError("lock fish notice: bad seat " + std::to_string(seat) + " or barrel " + std::to_string(m.cGunPos));
        return;
    }
    IRiZoda1_Gun* gun = gunOf(udpLogic, seat);
    RiZoda1_FishBase* fish = nullptr;
    if (m.iFishInfo != 0) {
        const auto info = static_cast<uint32_t>(m.iFishInfo);
        // Game 56 sends the fish type in a field of its own; otherwise it is unpacked from the
        // same word as the main and sub ids.
        const int32_t type =
            RiZoda1_GlobalData::GAME_ID == 56 ? m.iFishType : static_cast<int32_t>(P::FishTypeOf(info));
        if (RiZoda1_GameContain* c = H::container(udpLogic))
            fish = c->GetFishInfo(type, static_cast<int32_t>(P::FishMainId(info)), static_cast<int32_t>(P::FishSubId(info)));
    }
    if (fish) {
        if (gun) gun->SetLockedFish(m.cGunPos, fish);
        return;
    }
    // Reached when the notice names no fish (iFishInfo is 0) and also when the named fish cannot
    // be found; either way the seat stops locking.
    if (gun) gun->ClearLockedFish(-1);
    removeStatus(udpLogic, seat, kLockStatus);
}

void RiZoda1_SkillMsgHandler::handleUdpSkillStatusNotice(RiZoda1_FishUdpLogic* udpLogic,
                                                         const RiZoda1_UdpSkillStatusDef& m, int32_t) {
    const int32_t seat = m.cPos;
    // A non-zero flag is not an end of skill and changes nothing.
    if (m.cSkillFlag != 0 || H::isOwnSeat(seat)) return;
    RiZoda1_PlayerNode* node = H::seatPlayer(udpLogic, seat);
    if (!node) return;
    int32_t status = 0;
    switch (m.cSkillId) {
        case Skill::SKILL_DOUBLE_SHOT:
        case Skill::SKILL_TRIBLE_SHOT:
            node->multiRemainFrame = 0;
            dropSideLocks(udpLogic, *node, seat);
            status = m.cSkillId == Skill::SKILL_TRIBLE_SHOT ? 4 : 2;
            break;
        case Skill::SKILL_RAGE:
        case Skill::SKILL_RAGE2:
            node->rageRemainFrame = 0;
            // Undoes the double shot that the use handler started in place of rage, so status 2 is
            // removed here and not 9 or 10.
            if (node->SuperWindWeapon()) {
                node->multiRemainFrame = 0;
                dropSideLocks(udpLogic, *node, seat);
                status = 2;
            } else {
                status = m.cSkillId == Skill::SKILL_RAGE2 ? 10 : 9;
            }
            break;
        case Skill::SKILL_LOCK:
            node->lockRemainFrame = 0;
            if (IRiZoda1_Gun* gun = gunOf(udpLogic, seat)) gun->ClearLockedFish(-1);
            status = kLockStatus;
            break;
        default: return;
    }
    removeStatus(udpLogic, seat, status);
}

void RiZoda1_SkillMsgHandler::handleUdpFreezeReq(RiZoda1_FishUdpLogic* udpLogic, const NetBytes& pMsg, int32_t iMsgLen) {
    RiZoda1_UdpFreezeReqDef req;
    if (!H::read(pMsg, iMsgLen, req, "freeze shot")) return;
    if (req.cPos > 3) {
        logs().LogError("freeze shot: bad seat " + std::to_string(req.cPos));
        return;
    }
    RiZoda1_TableItem* table = H::table(udpLogic);
    if (!table) return;
    // A reference into the table, so the fields below are in place there before GunShot is called.
    RiZoda1_ShotInfo& s = table->m_lastBaseShot;
    s.iShotLevel = 0;
    s.iShotID = req.cShotID;
    s.fAngleValue = 0;
    s.iSignFlag = 0;
    s.iShotType = RiZoda1_ShotClassType::SHOT_FREEZE;
    s.iPos = req.cPos;
    s.iExtraData = req.uiSpeShotExtraInfo;
    if (H::isOwnSeat(req.cPos))
        if (RiZoda1_PlayerNode* self = H::ownPlayer()) self->m_iCurExistsShot = engine::wrapAdd32(self->m_iCurExistsShot, 1);
    if (IRiZoda1_GunContain* g = H::guns(udpLogic)) g->GunShot(req.cPos, true, 1, 0);
}
