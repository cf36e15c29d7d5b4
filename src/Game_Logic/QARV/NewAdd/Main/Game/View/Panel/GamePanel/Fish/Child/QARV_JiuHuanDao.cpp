/*
 * Plays the swim and death effects of fish 1506 on the schedule of its death-effect base. PlayDead
 * takes one pooled effect and keeps it hidden, PlayFirstEff and PlayLoopEff run it once on either
 * side, and Destory gives it back. Both plays do nothing without that effect or once the show is
 * cancelled.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_JiuHuanDao.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "engine/core/SceneObject.h"

std::string QARV_JiuHuanDao::EffectKey() const { return QARV_GlobalData::strGamePath + "/game/fish/prefab/1506_eff_standby1"; }

bool QARV_JiuHuanDao::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    QARV_DeathEffectFish::SetFishInfo(info, parentObj);
    m_arrBombTempFrameIndex = {62, 200};
    hasBossComePanel = false;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    engine::Transform* swim = body ? body->transform()->find("eff_swim0") : nullptr;
    eff_swim0 = swim ? swim->sceneObject() : nullptr;
    if (eff_swim0) eff_swim0->setActive(true);
    return true;
}

// Swaps the body for the death effect. The effect is hidden before it is moved, and it waits at x
// 4.5 until PlayFirstEff.
void QARV_JiuHuanDao::PlayDead() {
    SetAnimSpeed(1);
    SetFishBodyVisible(false);
    if (eff_swim0) eff_swim0->setActive(false);
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::SceneObject* eff = game ? game->GetGameObject(EffectKey()) : nullptr;
    m_deadEff = eff;
    if (!eff) return;
    eff->setActive(false);
    QARV_FishContain* fishes = QARV_FishContain::m_instance;
    if (fishes && fishes->m_fishEffContainObj) eff->transform()->setParent(fishes->m_fishEffContainObj->transform(), true);
    eff->transform()->setLocalPosition({4.5f, -95, -3});
    eff->transform()->setLocalRotation(engine::Quaternion::euler(0, 0, 0));
}

void QARV_JiuHuanDao::SetTimeFrame() {
    // The server's wave count, at least one; the ends beyond four waves stop at 350.
    m_iRandomBombCount = std::max(1, m_iRandomBombCount);
    // The four burst frames are fixed; the wave count only picks the end. One wave ends at 92 + 70
    // = 162, three at 230 + 70 = 300, and four at 280 + 70 = 350.
    m_arrFishDeadTempFrameIndex = {92, 142, 230, 280};
    const int32_t waves = m_iRandomBombCount;
    HidePanelFram = waves < 5 ? m_arrFishDeadTempFrameIndex[size_t(std::min(waves, 4) - 1)] + 70 : 350;
    ShowPanelFrame = 1;
}

// Requires m_deadEff, which both callers check. Off and on again replays the effect from its
// start.
void QARV_JiuHuanDao::Restart() {
    m_deadEff->setActive(false);
    m_deadEff->setActive(true);
    QARV_SoundPlayerNew::PlayEffectWithGroup(kEffectSound, ESoundGroup::FishBoss7);
}

void QARV_JiuHuanDao::PlayFirstEff() {
    if (m_deathEffectPerformCancelled || !m_deadEff) return;
    Restart();
}

// Reuses the same object for the second side: x is mirrored and the effect turned 180 degrees
// about y.
void QARV_JiuHuanDao::PlayLoopEff(int32_t) {
    if (m_deathEffectPerformCancelled || !m_deadEff) return;
    m_deadEff->transform()->setLocalPosition({-4.5f, -95, -3});
    m_deadEff->transform()->setLocalRotation(engine::Quaternion::euler(0, 180, 0));
    Restart();
}

// Hides the effect but keeps hold of it; Destory is what returns it to the pool.
void QARV_JiuHuanDao::OnDeathEffectPerformSkipCleanup() {
    if (m_deadEff) m_deadEff->setActive(false);
    QARV_SoundPlayerNew::StopEffect(kEffectSound, 0);
}

void QARV_JiuHuanDao::Destory() {
    QARV_DeathEffectFish::Destory();
    if (m_deadEff)
        if (QARV_GameContain* game = QARV_GameContain::Instance()) game->ReturnGameObject(EffectKey(), m_deadEff.get(), true);
    // Cleared so that a second call cannot return the same object twice.
    m_deadEff = nullptr;
}
