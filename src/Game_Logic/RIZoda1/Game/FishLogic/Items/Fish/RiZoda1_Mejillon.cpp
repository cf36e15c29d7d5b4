/*
 * Runs a target that stands at a fixed place picked by the creation record's track id instead of
 * swimming a path. SetFishInfo checks the id, lets the base build the body, then hands the place
 * to PrepareTarget. At death the body is hidden behind a separate effect, DeadUt waits out the
 * hold, and Destory shows the body again before the teardown.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Mejillon.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"

const std::array<engine::Vector3, 4> RiZoda1_Mejillon::m_position{
    engine::Vector3{0, 0, 0}, engine::Vector3{-1.7f, -101, 0.95f}, engine::Vector3{0.6f, -101, 2.35f},
    engine::Vector3{3.05f, -101, 1.9f}};

RiZoda1_Mejillon::RiZoda1_Mejillon(RiZoda1_FishContain* contain) : RiZoda1_FadingTargetFish(contain) {
    m_dead_effect_key = RiZoda1_GlobalData::strGamePath + "/game/effect/fish/prefab/eff_dead_1002";
}

bool RiZoda1_Mejillon::SetFishInfo(const RiZoda1_FishGeneralInfo& info) {
    m_iPos = info.iTrackID;
    // Checked before the base setup, so a refused record builds nothing. Ids count from 1: id 4
    // takes m_position[3], while 0 and 5 are refused.
    if (m_iPos < 1 || m_iPos > static_cast<int32_t>(m_position.size())) {
        // The track id indexes a fixed table of places.
        LogManager::getInst()->LogError("RiZoda1_Mejillon place out of range: " + std::to_string(m_iPos));
        return false;
    }
    if (!RiZoda1_FishBase::SetFishInfo(info)) return false;
    PrepareTarget(m_position[static_cast<size_t>(m_iPos - 1)]);
    engine::Transform* guard = m_pFishBodyInfo->transform()->find("hudun");
    m_defenseEffect = engine::Ref<engine::SceneObject>(guard ? guard->sceneObject() : nullptr);
    if (guard) guard->sceneObject()->setActive(false);
    MarkNewPlayer(m_newPlayerSpeak, KEY_NEW_SPEAK);
    return true;
}

void RiZoda1_Mejillon::HandleDead(bool bMan, int64_t iExtraMy) {
    RiZoda1_FishBase::HandleDead(bMan, iExtraMy);
    if (engine::SceneObject* e = m_effect.get()) e->setActive(false);
    ShowDeadEffect();
    // Stored after the base call, so this hold replaces a length the base may have set for the
    // type.
    m_iTotalDeadTimes[1002] = kDeadHoldFrames;
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        body->setActive(false);
        engine::Transform* tm = body->transform();
        tm->setLocalPosition(tm->localPosition() + engine::Vector3{0, 0, 0.7f});
    }
    if (engine::SceneObject* e = m_appearEffect.get()) e->setActive(false);
}

void RiZoda1_Mejillon::DeadUt() {
    ++m_iCurDeadTime;
    auto it = m_iTotalDeadTimes.find(m_iFishType);
    // A type without a stored length ends on its first dead frame.
    if (it != m_iTotalDeadTimes.end() && m_iCurDeadTime < it->second) return;
    m_fishStatus = FishStatus::FISH_DESTROY_STATUS;
    Destory(false);
}

void RiZoda1_Mejillon::Destory(bool isHide) {
    // HandleDead switched the body off; it goes back on first, so that a pooled body is not
    // returned hidden to serve a later fish.
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->setActive(true);
    RiZoda1_FadingTargetFish::Destory(isHide);
}
