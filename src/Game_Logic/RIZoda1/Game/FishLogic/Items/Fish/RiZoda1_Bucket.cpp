/*
 * Runs the bucket and the drum on top of the fading target. The track number of the creation
 * record serves as slot here: it picks both the place on the board and the model. Hits and death
 * replace the base fish's acts with one clip, a sound and a pooled effect, while their lengths
 * stay in the tables the base reads by fish type.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Bucket.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Transform.h"

const std::array<engine::Vector3, 5> RiZoda1_Bucket::m_position{
    engine::Vector3{0, 0, 0}, engine::Vector3{-5.5f, -101, 0}, engine::Vector3{-1.5f, -101, 0},
    engine::Vector3{1.3f, -101, 0}, engine::Vector3{5.5f, -101, 0}};

bool RiZoda1_Bucket::SetFishInfo(const RiZoda1_FishGeneralInfo& info) {
    // Taken before the base set-up runs, because that asks GetKey for the model: type 1000 in slot
    // 3 loads the prefab "1000_3".
    m_iPos = info.iTrackID;
    if (m_iPos < 0 || m_iPos >= static_cast<int32_t>(m_position.size())) {
        // The slot indexes a fixed table.
        LogManager::getInst()->LogError("RiZoda1_Bucket slot out of range: " + std::to_string(m_iPos) +
                                        ", type " + std::to_string(info.iFishType));
        return false;
    }
    RiZoda1_FishBase::SetFishInfo(info);  // answers false for these types
    // The base's answer cannot tell a missing model from a normal set-up for these types, so the
    // body itself is checked.
    if (!m_pFishBodyInfo) return false;
    PrepareTarget(m_position[static_cast<size_t>(m_iPos)]);
    // Set after the base call, which clears the flag for each new life.
    m_bGoldFountain = true;
    m_dead_effect_key = RiZoda1_GlobalData::strGamePath + "/game/effect/fish/prefab/eff_dead_" + std::to_string(m_iFishType);
    if (RiZoda1_TableItem::g_iServerPos > 1) m_pFishBodyInfo->transform()->setLocalScale({1, 1, -1});
    MarkNewPlayer(m_newPlayerSpeak, KEY_NEW_SPEAK);
    return true;
}

std::string RiZoda1_Bucket::GetKey() {
    return RiZoda1_GlobalData::strGamePath + "/game/fish/prefab/" + std::to_string(m_iFishType) + "_" +
           std::to_string(m_iPos);
}

void RiZoda1_Bucket::InitAnim() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    engine::Transform* child = body ? body->transform()->find(std::to_string(m_iFishType)) : nullptr;
    m_animation = engine::Ref<engine::ClipPlayer>(child ? child->sceneObject()->get<engine::ClipPlayer>() : nullptr);
    if (engine::ClipPlayer* a = m_animation.get()) a->stop();
}

// Leaves out the base's early return for a held fish; ChangeFishStatus still weighs the hold.
void RiZoda1_Bucket::Hit() {
    if (ChangeFishStatus(FishStatus::HIT_FISH_STATUS)) HandleHit();
}

void RiZoda1_Bucket::HandleHit() {
    if (!m_iTotalHitTimes.count(m_iFishType)) m_iTotalHitTimes[m_iFishType] = HIT_TIME;
    m_iCurHitTime = 0;
    if (engine::ClipPlayer* a = m_animation.get()) {
        a->stop();
        a->play("beaten0");
    }
    RiZoda1_MusicManage::PlayMusicByNum(m_iFishType == 1001 ? "hit_drum" : "hit_bucket", 0);
}

void RiZoda1_Bucket::HitUt() {
    ++m_iCurHitTime;
    auto it = m_iTotalHitTimes.find(m_iFishType);
    if (it != m_iTotalHitTimes.end() && m_iCurHitTime < it->second) return;
    m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    if (engine::ClipPlayer* a = m_animation.get()) a->stop();
}

void RiZoda1_Bucket::HandleDead(bool bMan, int64_t iExtraMy) {
    m_iCurDeadTime = 0;
    ClearCollision();
    if (bMan) HandleDrop(iExtraMy);
    // The body is only hidden, since ShowDeadEffect still needs its parent and place.
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->setActive(false);
    ShowDeadEffect();
    // DeadUt counts up from 0, so it destroys the fish on its 40th step.
    m_iTotalDeadTimes[m_iFishType] = kDeadHoldFrames;
    if (engine::SceneObject* e = m_effect.get()) e->setActive(false);
    HandleSpeak(FishSpeakType::DEAD);
    if (m_curSpeakType != FishSpeakType::DEAD) ClearSpeech();
    if (engine::SceneObject* e = m_appearEffect.get()) e->setActive(false);
}

void RiZoda1_Bucket::Destory(bool isHide) {
    // DeadUt may have shrunk this child; its size is restored while the body is still held, as the
    // base call lets go of it.
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        if (engine::Transform* child = body->transform()->find(std::to_string(m_iFishType)))
            child->setLocalScale({1, 1, 1});
    RiZoda1_FadingTargetFish::Destory(isHide);
}
