/*
 * Gives the special shots the behaviour that sets them apart from the plain one. The through shot
 * changes only its speed, and the super shot bursts without picking a fish. The freeze shot
 * replaces set-up, movement, collision and clean-up: Move opens its explosion slots one by one,
 * and CollisionObject reports the fish on the table once enough are open. The two template lines
 * at the end build the shared trail and super shots for this game.
 */
#include <memory>

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "Game_Logic/By/Weapons/By_FreezeShotBase.h"
#include "Game_Logic/By/Weapons/By_ShotWithTrail.h"
#include "Game_Logic/By/Weapons/By_SuperShotBase.h"
#include "Game_Logic/By/Weapons/By_ThroughShotBase.h"
#include "PexaBase5/DebugTools.h"
#include "Game_Logic/FishShared/FishShotKindsImpl.h"

// ---- through ----

void By_ThroughShotBase::SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject* parent) {
    By_ShotBase::SetShotInfo(info, parent);
    // Must follow the base call, which sets m_fCurSpeed to the ordinary shot speed.
    m_fCurSpeed = By_GlobalData::m_fThroughShotMoveSpeed;
}

// ---- super ----

bool By_SuperShotBase::CollisionObject(const std::vector<By_IBumped*>&) {
    // Antimissile is left out, so the shot is not turned back at the edges; running off the screen
    // is one of the two things that burst it. Explosion gets null, so the net record names no
    // fish.
    if (!m_bSelf || m_iShotStatus != By_ShotStatus::NORMAL || m_lisCollisionPoint.empty()) return false;
    const float moved = (GetCurPosition() - m_initPosition).magnitude();
    if (moved < kNearStart || JudgeOutBounds()) {
        Explosion(nullptr);
        return true;
    }
    return false;
}

// ---- freeze ----

void By_FreezeShotBase::SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject*) {
    m_explosion.clear();
    m_iShotID = info.iShotID;
    m_iPos = info.iPos;
    const auto self = By_TableItem::SelfNode();
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    m_iShotStatus = By_ShotStatus::NORMAL;
    m_destroyTime = 40;
    m_bCollision = false;
    m_iExplosionIndex = 0;
    m_iShotType = info.shotType;
    m_insuranceTime = INSURANCE_TIME;
    // Reads uiExtraData as eight 4-bit groups, lowest first, and adds a slot for each group that
    // is not zero, up to kMaxSlots. 0x305 holds 5, 0 and 3, which makes two slots.
    for (int32_t g = 0; g < 8 && int32_t(m_explosion.size()) < kMaxSlots; ++g)
        if ((info.uiExtraData >> (4 * g)) & 0xFu) m_explosion.emplace_back();
    MusicManage::PlayMusicByNum("lock", -1);
}

void By_FreezeShotBase::Move() {
    if (m_iExplosionIndex >= int32_t(m_explosion.size())) {
        SoonDestroy();
        return;
    }
    // A slot opens whenever the elapsed time is an exact multiple of the interval, starting at 0.
    // With 25 ms ticks an interval of 100 opens one every fourth tick, but 60 would open one only
    // every 300 ms, so keep the interval a multiple of the tick.
    if (m_iCurTime % m_iInteralExplosionTime == 0) {
        if (auto& slot = m_explosion[size_t(m_iExplosionIndex)]) slot->setActive(true);
        ++m_iExplosionIndex;
    }
    m_iCurTime += kFastTickMs;
}

int32_t By_FreezeShotBase::SendFreezeNet(int32_t shotId, int32_t seat, const std::vector<By_FishBase*>& fish) {
    By_FishUdpLogic* udp = nullptr;
    if (By_GameContain* game = By_GameContain::Instance()) udp = game->fishUdpLogic;
    std::vector<By_UdpShotDeadFishInfoDef> words;
    words.reserve(fish.size());
    for (By_FishBase* f : fish) {
        const auto word = By_UdpPacked::PackFish(uint32_t(f->m_iMainID), uint32_t(f->m_iSubID), uint32_t(f->m_iFishType));
        // A fish whose numbers do not fit the packed word is logged and skipped; the rest of the
        // report still goes out.
        if (!word) {
            DebugTools::LogError("By_FreezeShotBase: fish " + std::to_string(f->m_iMainID) + " does not fit the report");
            continue;
        }
        words.push_back({*word});
        if (words.size() == 255) break;  // the head's count is one byte
    }
    By_UdpFreezeNetReqDef head;
    head.cMsgType = uint8_t(By_UdpSocketMsgId::UDP_FREEZE_NET_REQ_MSG);
    // Only the low byte of the shot id travels: 300 is sent as 44.
    head.cShotID = uint8_t(shotId);
    head.cPos = uint8_t(seat);
    // Counts the words really packed, not the fish passed in, so the head agrees with the records
    // behind it.
    head.cFishNum = uint8_t(words.size());
    std::vector<XRecordRef> records{XRecordRef(head)};
    for (const auto& w : words) records.emplace_back(w);
    if (!udp) {
        DebugTools::LogError("By_FreezeShotBase: no table connection for the freeze report");
        return -2;
    }
    return udp->SendRaw(By_UdpSocketMsgId::UDP_FREEZE_NET_REQ_MSG, records);
}

bool By_FreezeShotBase::CollisionObject(const std::vector<By_IBumped*>& objects) {
    // Waits until more than half the slots have opened: with 8 slots the fifth one releases the
    // report, with 1 slot the first. m_bCollision then blocks a second report, and with it a
    // second decrement of the shot count below.
    if (!m_bSelf || m_bCollision || m_iExplosionIndex <= int32_t(m_explosion.size()) / 2) return false;
    std::vector<By_FishBase*> fish;
    for (By_IBumped* o : objects)
        if (auto* f = dynamic_cast<By_FishBase*>(o)) fish.push_back(f);
    SendFreezeNet(m_iShotID, m_iPos, fish);
    if (const auto self = By_TableItem::SelfNode()) --self->m_iCurExistsShot;
    m_bCollision = true;
    return false;
}

// Replaces the base version because the bodies sit in the slots and belong to m_assetPath, not to
// m_shotObj and m_key.
void By_FreezeShotBase::Destroy() {
    By_GameContain* game = gameContainer();
    for (auto& slot : m_explosion)
        if (slot && game) game->ReturnGameObject(m_assetPath, slot.get(), true);
    m_explosion.clear();
    m_shotObj = {};
    m_iShotStatus = By_ShotStatus::DESTROY;
}

// Explicit instantiations: a kind built on these templates with other arguments needs a line of
// its own.
template class FishTrailShot<By_ShotBase, By_ShotGeneralInfo>;
template class FishSuperShot<By_ShotBase, By_ShotGeneralInfo, By_ShotClassType::SHOT_SUPER>;
