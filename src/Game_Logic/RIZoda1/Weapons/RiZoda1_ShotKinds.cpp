/*
 * Defines how the special, through, super and freeze shots depart from the base shot. The first
 * two differ in their asset, and the through shot also in its speed. The super shot replaces the
 * hit test with one on distance and screen bounds. The freeze shot has no flying body: Move works
 * through a row of timed slots, and past the middle of that row CollisionObject reports the
 * table's fish to the server once.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotKinds.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotContain.h"
#include "PexaBase5/LogManager.h"
#include "Game_Logic/FishShared/FishShotKindsImpl.h"

// ---- special and through bodies ----

std::string RiZoda1_SpeShotBase::GetAssetKey() { return RiZoda1_GlobalData::strGamePath + "/game/shot/prefab/plan1/shot_1_1_1"; }

std::string RiZoda1_ThroughShotBase::GetAssetKey() { return RiZoda1_EditorPath::SHOT_MODEL_PATH + "ztp"; }

void RiZoda1_ThroughShotBase::SetShotInfo(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject* parent) {
    RiZoda1_ShotBase::SetShotInfo(info, parent);
    // This must follow the base set-up, which writes the common speed into the same field.
    m_fCurSpeed = RiZoda1_GlobalData::m_fThroughShotMoveSpeed;
}

// ---- super ----

bool RiZoda1_SuperShotBase::CollisionObject(const std::vector<RiZoda1_IBumped*>&) {
    // The fish list is ignored. An own shot bursts without naming a fish, either while it is
    // closer to its start than kNearStart or when its first collision point is off the screen.
    if (!m_bSelf || m_iShotStatus != RiZoda1_ShotStatus::NORMAL || m_lisCollisionPoint.empty()) return false;
    const float moved = (GetCurPosition() - m_initPosition).magnitude();
    if (moved < kNearStart || JudgeOutBounds()) {
        Explosion(nullptr);
        return true;
    }
    return false;
}

// ---- freeze ----

void RiZoda1_FreezeShotBase::SetShotInfo(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject*) {
    // The base set-up is not called, so no body is fetched, and the fields this kind needs on
    // reuse are reset here one by one.
    m_assetPath = RiZoda1_GlobalData::strGamePath + "/game/effect/player_skill/prefab/skill_eff_dingping";
    m_explosion.clear();
    m_iShotID = info.iShotID;
    m_iPos = info.iPos;
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    m_iShotType = info.shotType;
    m_iShotStatus = RiZoda1_ShotStatus::NORMAL;
    m_destroyTime = 40;
    m_bCollision = false;
    m_iExplosionIndex = 0;
    m_insuranceTime = INSURANCE_TIME;
    // The extra data is read as eight 4-bit fields, and each non-zero field adds one slot until
    // kMaxSlots is reached. A value of 0x0302 has the fields 2, 0, 3, 0 and so on, which gives two
    // slots. The slots start empty, so code that uses one has to test it first.
    for (int32_t g = 0; g < 8 && int32_t(m_explosion.size()) < kMaxSlots; ++g)
        if ((info.uiExtraData >> (4 * g)) & 0xFu) m_explosion.emplace_back();
    RiZoda1_MusicManage::PlayMusicByNum("lock", -1);
}

void RiZoda1_FreezeShotBase::Move() {
    // When the row is used up the shot starts to end; with no slots at all this happens on the
    // first move.
    if (m_iExplosionIndex >= int32_t(m_explosion.size())) {
        SoonDestroy();
        return;
    }
    if (m_iCurTime % m_iInteralExplosionTime == 0) {
        if (auto& slot = m_explosion[size_t(m_iExplosionIndex)]) slot->setActive(true);
        // The index advances for an empty slot too, because CollisionObject measures progress by
        // it.
        ++m_iExplosionIndex;
    }
    // Wraps back to a multiple of the interval instead of overflowing on a long table.
    m_iCurTime = m_iCurTime >= 1'500'000'000 ? 0 : m_iCurTime + kClockStep;
}

// Sends one head record followed by one record per fish, at most 255 of them. Returns -2 when
// there is no connection, otherwise the result of SendRaw, where a negative value is logged as a
// failure.
int32_t RiZoda1_FreezeShotBase::SendFreezeNet(int32_t shotId, int32_t seat, const std::vector<RiZoda1_FishBase*>& fish) {
    std::vector<RiZoda1_UdpShotDeadFishInfoDef> entries;
    entries.reserve(fish.size());
    for (RiZoda1_FishBase* f : fish) {
        RiZoda1_UdpShotDeadFishInfoDef e;
        e.iFishInfo = RiZoda1_UdpPacked::PackFish(uint32_t(f->m_iMainID), uint32_t(f->m_iSubID));
        e.iFishType = f->m_iFishType;
        entries.push_back(e);
        if (entries.size() == 255) break;  // the head counts in one byte
    }
    RiZoda1_UdpFreezeNetReqDef head;
    head.cMsgType = 85;
    // Only the low eight bits of the id travel: 300 is sent as 44.
    head.cShotID = uint8_t(uint32_t(shotId) & 0xFFu);
    head.cPos = uint8_t(seat);
    head.cFishNum = uint8_t(entries.size());
    std::vector<XRecordRef> records{XRecordRef(head)};
    for (const auto& e : entries) records.emplace_back(e);
    RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
    if (!game || !game->fishUdpLogic) {
        LogManager::getInst()->LogError("RiZoda1_FreezeShotBase: no table connection for the freeze report");
        return -2;
    }
    const int32_t sent = game->fishUdpLogic->SendRaw(85, records);
    if (sent < 0) LogManager::getInst()->LogError("RiZoda1_FreezeShotBase: freeze report not sent: " + std::to_string(sent));
    return sent;
}

bool RiZoda1_FreezeShotBase::CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) {
    // The report waits until more than half of the slots, rounded down, have had their turn. With
    // 5 slots the half is 2, so it goes out once the index reaches 3. m_bCollision keeps it to one
    // report per shot.
    if (!m_bSelf || m_bCollision || m_iExplosionIndex <= int32_t(m_explosion.size()) / 2) return false;
    std::vector<RiZoda1_FishBase*> fish;
    for (RiZoda1_IBumped* o : objects)
        if (auto* f = dynamic_cast<RiZoda1_FishBase*>(o)) fish.push_back(f);
    SendFreezeNet(m_iShotID, m_iPos, fish);
    // The own count of existing shots drops with the report, while the remaining slots are still
    // to come.
    if (const auto& self = RiZoda1_TableItem::g_pSelfNode) --self->m_iCurExistsShot;
    m_bCollision = true;
    // The result is false even after the report, so the caller is not told of a hit.
    return false;
}

void RiZoda1_FreezeShotBase::Destroy() {
    RiZoda1_GameContain* game = gameContainer();
    // The slots go back under m_assetPath rather than the base shot's m_key. Clearing the row
    // afterwards means a second call has nothing left to return.
    for (auto& slot : m_explosion)
        if (slot && game) game->ReturnGameObject(m_assetPath, slot.get(), true);
    m_explosion.clear();
    m_shotObj = {};
    m_iShotStatus = RiZoda1_ShotStatus::DESTROY;
}

// These explicit instantiations generate the template members for this game's shot types in this
// source file, so that other sources can link to them.
template class FishTrailShot<RiZoda1_ShotBase, RiZoda1_ShotGeneralInfo>;
template class FishSuperShot<RiZoda1_ShotBase, RiZoda1_ShotGeneralInfo, RiZoda1_ShotClassType::SHOT_SUPER>;
