/*
 * Varies the base shot in five ways. Three kinds only change a skill type, a body or a speed; the
 * super shot manages extra particles and a hideable body; the freeze shot replaces flight with
 * timed slots and one network request. For the freeze shot, SetShotInfo builds the slots, Move
 * opens them one by one, CollisionObject watches how many are open and sends the request, and
 * Destroy returns the slot objects.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_SpareShotKinds.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_NetBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Particles.h"

void QARV_ShotCg::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) {
    // The base set-up runs first so that the skill type written after it is the one that stays.
    QARV_ShotBase::SetShotInfo(info, parent);
    m_iShotSkillType = QARV_ShotSkillType::SHOT_SKILL_CG_SHOT;
}

std::string QARV_SpeShotBase::GetAssetKey() { return QARV_GlobalData::strGamePath + "/game/shot/prefab/plan1/shot_1_1_1"; }

void QARV_ThroughShotBase::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_ShotBase::SetShotInfo(info, parent);
    // Written after the base set-up, so the piercing speed from the global values is the one in
    // force at the start of flight.
    m_fCurSpeed = QARV_GlobalData::values.m_fThroughShotMoveSpeed;
}

// ---- super shot ----

void QARV_SuperShotBase::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_ShotBase::SetShotInfo(info, parent);
    m_iShotSkillType = QARV_ShotSkillType::SHOT_SKILL_LASER;
    m_destroyTime = 40;
    // Emptied before the early return below, so a reused shot without a body keeps no references
    // to the parts of its former one.
    m_lisParticles.clear();
    m_lisParticlesExtra.clear();
    m_entity = nullptr;
    if (!m_shotObj) return;
    if (engine::Transform* eff = m_shotObj->transform()->find("eff")) {
        for (engine::ParticleEmitter* p : eff->sceneObject()->getAllInChildren<engine::ParticleEmitter>(true)) {
            // A reused body may still hold old particles, and SoonDestroy has switched looping
            // off, so both are put right before the next flight.
            p->clear();
            p->loop = true;
            m_lisParticles.emplace_back(p);
        }
        for (int32_t i = 1; i <= 4; ++i)
            if (engine::Transform* extra = eff->find("banqiu_wdtm" + std::to_string(i)))
                m_lisParticlesExtra.emplace_back(extra->sceneObject());
    }
    engine::Transform* entity = m_shotObj->transform()->find("shot");
    m_entity = entity ? entity->sceneObject() : nullptr;
}

// Fish are not tested, so the list is ignored. Just the player's own shot, in normal status and
// with collision points, can burst here, and it does so with no fish as the target.
bool QARV_SuperShotBase::CollisionObject(const std::vector<QARV_IBumped*>& /*fish*/) {
    if (!m_bSelf || !IsNormalStatus() || m_lisCollisionPoint.empty()) return false;
    const bool nearStart = (GetCurPosition() - m_initPosition).magnitude() < kNearStart;
    if (!nearStart && !JudgeOutBounds(m_lisCollisionPoint)) return false;
    Explosion(nullptr);
    return true;
}

void QARV_SuperShotBase::ShowBody(bool show) {
    if (m_entity) m_entity->setActive(show);
    for (auto& o : m_lisParticlesExtra)
        if (o) o->setActive(show);
}

void QARV_SuperShotBase::SoonDestroy() {
    QARV_ShotBase::SoonDestroy();
    // Ending the loop lets the emitters run out by themselves, while the solid body and the extra
    // effects vanish at once.
    for (auto& p : m_lisParticles)
        if (p) p->loop = false;
    ShowBody(false);
}

void QARV_SuperShotBase::Destroy() {
    QARV_ShotBase::Destroy();
    // Undoes the hiding done in SoonDestroy, so the body is active again when it is next used.
    ShowBody(true);
}

// ---- freeze shot ----

std::string QARV_FreezeShotBase::m_assetPath() {
    return QARV_GlobalData::strGamePath + "/game/effect/player_skill/prefab/skill_eff_dingping";
}

// Does not call the base set-up, so each field the freeze shot relies on has to be set here. Slots
// start as null references, one for each non-zero 4-bit group of uiExtraData: 0x305 has groups 5,
// 0 and 3 and gives two slots, while 0x1111 stops at three because of kMaxSlots.
void QARV_FreezeShotBase::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* /*parent*/) {
    IQARV_MainLogic* logic = m_shotContain ? m_shotContain->fishMainLogic : nullptr;
    myPlay = logic ? logic->GetSelfNode() : nullptr;
    m_explosion.clear();
    m_iShotID = info.iShotID;
    m_iPos = info.iPos;
    m_iShotStatus = QARV_ShotStatus::NORMAL;
    m_bSelf = myPlay && info.iPos == myPlay->cTableNumExtra;
    m_bCollision = false;
    m_iExplosionIndex = 0;
    m_iShotSkillType = info.shotSkillType;
    m_destroyTime = 40;
    m_insuranceTime = INSURANCE_TIME;
    // Eight 4-bit groups from the low end; each non-zero one is a slot.
    for (int32_t g = 0; g < 8 && m_explosion.size() < kMaxSlots; ++g)
        if ((info.uiExtraData >> (4 * g)) & 0xF) m_explosion.emplace_back(nullptr);
}

// Time advances 25 ms per call whatever deltaTime is, so a slot opens every sixth call. Starting
// from phase 0, three slots open on calls 1, 7 and 13, and call 14 ends the shot. A phase of 50
// left from an earlier use delays the first slot to call 5.
void QARV_FreezeShotBase::Move(float /*deltaTime*/) {
    if (m_iExplosionIndex >= static_cast<int32_t>(m_explosion.size())) {
        SoonDestroy();
        return;
    }
    if (m_iCurTime % m_iInteralExplosionTime == 0) {
        if (auto& slot = m_explosion[static_cast<size_t>(m_iExplosionIndex)]) slot->setActive(true);
        ++m_iExplosionIndex;
    }
    // Only the phase within an interval matters; it never grows past one.
    m_iCurTime = (m_iCurTime + kStepTime) % m_iInteralExplosionTime;
}

bool QARV_FreezeShotBase::CollisionObject(const std::vector<QARV_IBumped*>& fish) {
    if (!m_bSelf || m_bCollision) return false;
    // Integer division sets the moment: with three slots the request goes out once two have
    // opened, with one slot after the first. With no slots the index stays 0 and nothing is sent.
    // m_bCollision then blocks a second request.
    if (m_iExplosionIndex > static_cast<int32_t>(m_explosion.size()) / 2) {
        SendFreezeReq(fish);
        m_bCollision = true;
    }
    return false;
}

bool QARV_FreezeShotBase::SendFreezeReq(const std::vector<QARV_IBumped*>& fish) {
    std::vector<QARV_UdpShotDeadFishInfoDef> entries;
    for (QARV_IBumped* b : fish) {
        auto* f = dynamic_cast<IQARV_TableFish*>(b);
        if (!f) continue;
        // The head carries the number of fish in one byte, so the list is capped before the count
        // is narrowed to uint8_t.
        if (entries.size() == QARV_NetBase::kMaxFreezeFish) {
            LogManager::getInst()->LogError("QARV_FreezeShotBase: more fish than the count byte holds, the rest dropped");
            break;
        }
        QARV_UdpShotDeadFishInfoDef e;
        e.iFishInfo = QARV_NetBase::PackFishInfo(f->GetFishMainID(), f->GetFishSubID(), f->GetFishType());
        entries.push_back(e);
    }
    QARV_UdpFreezeNetReqDef head;
    head.cMsgType = 85;
    head.cShotID = static_cast<uint8_t>(m_iShotID);
    head.cPos = static_cast<uint8_t>(myPlay ? myPlay->cTableNumExtra : 0);
    head.cFishNum = static_cast<uint8_t>(entries.size());
    // The head must come first, followed by one record per fish in the order collected.
    std::vector<XRecordRef> records{XRecordRef(head)};
    for (const auto& e : entries) records.emplace_back(e);
    QARV_FishUdpLogic* udp = m_shotContain ? m_shotContain->fishUdpLogic : nullptr;
    const bool sent = udp && udp->SendRaw(85, records) >= 0;
    // The player's count of live shots drops whether or not the send succeeded, because
    // m_bCollision prevents another try for this shot.
    if (myPlay) --myPlay->m_iCurExistsShot;
    return sent;
}

// Does not call the base version. Filled slots go back to the game container under the effect's
// asset path; without a container the references are simply let go.
void QARV_FreezeShotBase::Destroy() {
    QARV_GameContain* gc = gameContainer();
    for (auto& slot : m_explosion)
        if (slot && gc) gc->ReturnGameObject(m_assetPath(), slot.get(), true);
    m_explosion.clear();
    m_shotObj = nullptr;
    m_iShotStatus = QARV_ShotStatus::DESTROY;
}
