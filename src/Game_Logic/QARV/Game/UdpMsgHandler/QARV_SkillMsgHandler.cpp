/*
 * Applies the table server's skill messages to the seats. A handler looks up the seat's player
 * node, writes the remaining frames and gun status on it, then passes the status to the gun
 * container. A lock notice takes another path: it finds the named fish and points the seat's gun,
 * and its laser beam if there is one, at it. The player's own lock does not come through that
 * notice but is set in handleLockSkill.
 */
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_SkillMsgHandler.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "PexaBase5/LogManager.h"

using namespace qarv_seat;
using P = QARV_UdpPacked;
namespace GS = QARV_GunStatus;

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// Null for missing logic or a seat outside 0 to 3, so callers need one check only.
QARV_PlayerNode* nodeAt(QARV_FishUdpLogic* udp, int32_t seat) {
    QARV_FishMainLogic* m = udp ? udp->getMainLogic() : nullptr;
    return m && seat >= 0 && seat < 4 ? m->getPlayerNodeByServerIndex(seat) : nullptr;
}

void playSound(const char* path) {
    if (IQARV_TableEffects* fx = effects()) fx->PlaySound(path, false);
}

}  // namespace

void QARV_SkillMsgHandler::handleUdpUseSkillMsg(QARV_FishUdpLogic* udpLogic, const QARV_UdpUseSkillMsgDef& msg,
                                                int32_t) {
    const int32_t seat = int32_t(P::SeatOf(msg.cResultAndPos)), result = int32_t(P::ValueOf(msg.cResultAndPos));
    QARV_PlayerNode* node = nodeAt(udpLogic, seat);
    if (!node) return;
    // A refused use only reaches the UI; the cost and the status below are skipped.
    if (result != 0) {
        callUI("UseSkillFaild", seat, result, msg.cSkillType);
        return;
    }
    callUI("UseSkillSuceed", seat, 0, msg.cSkillType);
    auto skill = QARV_SkillProfiles::GetActiveSkillAttri(msg.cSkillType);
    // Cost type 2 takes one prop from the user's own bag, so it must not run for other seats. Cost
    // type 1 lowers the gems on the node of whichever seat used the skill.
    if (skill && msg.cCostType == 2 && node->IsSelf()) {
        QARV_UserInfo::AddProp(skill->m_iPropId, -1);
        callUI("UtPropNum", skill->m_iPropId);
        callUI("UtBagPropNum", skill->m_iPropId, -1);
    } else if (skill && msg.cCostType == 1) {
        node->ReduceGem(skill->m_iPrice);
        callUI("UtDiamond", node);
    }
    // The duration times 20 gives frames, so 15 becomes 300. A skill without a profile gets 0.
    const int32_t frames = skill ? skill->m_iDuration * 20 : 0;
    int32_t status = 0;
    switch (msg.cSkillType) {
        case 104:
        case 105:
            node->multiRemainFrame = frames;
            node->multiType = msg.cSkillType == 105 ? GS::GUNBASE_TRIBLESHOT_STATUS : GS::GUNBASE_DOUBLESHOT_STATUS;
            status = node->multiType;
            break;
        case 106:
        case 107:
            // The user's own node also records the rage frames of every seat, so it is told even
            // when another seat used the skill.
            if (QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode) self->SetRageRemainFrame(seat, frames);
            node->rageRemainFrame = frames;
            node->rageType = msg.cSkillType == 107 ? GS::GUNBASE_VIOLENT_TWO_STATUS : GS::GUNBASE_VIOLENT_ONE_STATUS;
            status = node->rageType;
            // Here rage brings a double shot of the same length, and the double shot status, not
            // the rage type, is what goes to the gun container.
            if (node->SuperWindWeapon()) {
                node->multiType = GS::GUNBASE_DOUBLESHOT_STATUS;
                node->multiRemainFrame = node->rageRemainFrame;
                status = GS::GUNBASE_DOUBLESHOT_STATUS;
            }
            break;
        case 101:
            // Freezing acts on the whole toll gate and not on one gun, so it returns before the
            // gun status is added.
            if (QARV_GameContain* contain = udpLogic ? udpLogic->gameContainer : nullptr) contain->FrozenTollGate(frames);
            playSound("prop/sounds@ice_ready");
            return;
        default: return;
    }
    if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->AddGunStatus(seat, status);
    playSound("gun_status/sounds@gun_status_3_bak");
}

void QARV_SkillMsgHandler::handleUdpLockFishNotice(QARV_FishUdpLogic* udpLogic, const QARV_UdpLockFishDef& msg,
                                                   int32_t) {
    if (msg.cPos == QARV_TableItem::g_iServerPos) return;
    QARV_GameContain* contain = udpLogic ? udpLogic->gameContainer : nullptr;
    IQARV_TableFish* fish = nullptr;
    // One field packs type, main id and sub id; 0 names no fish and leads to the release below.
    if (msg.iFishInfo != 0 && contain)
        fish = contain->GetFishInfo(int32_t(P::FishType(msg.iFishInfo)), int32_t(P::FishMainId(msg.iFishInfo)),
                                    int32_t(P::FishSubId(msg.iFishInfo)));
    IQARV_Gun* gun = contain ? contain->GetGunInfo(msg.cPos) : nullptr;
    QARV_PlayerNode* node = nodeAt(udpLogic, msg.cPos);
    IQARV_TableEffects* fx = effects();
    // Beams are looked up by display position, guns by server seat.
    const bool laser = node && node->IsLaserGun() && fx && fx->HasLaserBeam(node->displayPos);
    // A release and a fish that cannot be found end the same way: the lock, its status and the
    // beam are all taken away.
    if (!fish || !gun) {
        logs().Log("handleUdpLockFishNotice seat:" + std::to_string(msg.cPos) + " fish:" + (fish ? "1" : "0") +
                   " gun:" + (gun ? "1" : "0"));
        if (gun) gun->ClearLockedFish(-1);
        if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->RemoveGunStatus(msg.cPos, GS::GUNBASE_LOCKFISH_STATUS);
        if (laser) {
            fx->StopLaserBeam(node->displayPos);
            node->m_bPlayLaser = false;
        }
        return;
    }
    gun->SetLockedFish(msg.cGunPos, fish);
    if (laser) {
        auto* body = dynamic_cast<QARV_FishBase*>(fish);
        // Only a QARV_FishBase gives an aiming point; any other fish leaves the beam at the zero
        // vector.
        fx->PointLaserBeam(node->displayPos, body ? body->GetAutoFirePosition() : engine::Vector3{});
        node->m_bPlayLaser = true;
    }
}

void QARV_SkillMsgHandler::handleLockSkill(QARV_PlayerNode* playerNode) {
    if (!playerNode) return;
    QARV_GunContain* guns = QARV_GunContain::Current();
    if (playerNode->IsSelf()) {
        playerNode->waitForLockGunIndex = 1;
        playerNode->HideLockIcon();
        QARV_GameContain* contain = QARV_GameContain::Instance();
        IQARV_TableFish* fish = contain && contain->m_fishContain ? contain->m_fishContain->FindNewLockFish() : nullptr;
        IQARV_SeatGun* own = guns ? guns->OwnGun() : nullptr;
        // With a fish and an own gun the lock is set at once. With no fish, firing pauses instead.
        if (fish && own)
            own->SetLockedFish(0, fish);
        else if (!fish)
            playerNode->m_bIsPauseFire = true;
    }
    // Added for other seats too, and whether or not a fish was found.
    if (guns) guns->AddGunStatus(playerNode->cTableNumExtra, GS::GUNBASE_LOCKFISH_STATUS);
}
