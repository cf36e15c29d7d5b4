/*
 * Takes a performing fish from its kill through the shake to the coin burst. Dead records the
 * positions and starts the shake, the shake's end callback runs PlayGoldEff, and Burst places
 * pooled effects and hands them back two seconds later. The position list, the burst list and the
 * pool key are members because these steps run at different times, so the positions must be in
 * place before the shake ends. Shake and bursts start only while iFishGameState is 1.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"


#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

using QmzCfg::FishConfig::TbFishBaseConfig;

namespace {

// Without a loaded table this is false for every type, which leaves kAlwaysPerformType as the only
// show fish.
bool tableShowFish(int32_t type) {
    TbFishBaseConfig* t = TbFishBaseConfig::Instance();
    return t && (t->IsUIFish(type) || t->IsPerformFish(type));
}

}  // namespace

bool QARV_PerformFishBase::IsShowFish(int32_t fishType) {
    return tableShowFish(fishType) || fishType == kAlwaysPerformType;
}

// Clearing first keeps points of an earlier call out of the next burst. If the list stays empty,
// Burst shows no effect but still plays its sound and later calls OnGoldEffOver.
void QARV_PerformFishBase::GenDeadPos() {
    m_lisDeadPosition.clear();
    FishPrefabInfo* prefab = mPrefabInfo.get();
    if (prefab && prefab->autoFire) m_lisDeadPosition.push_back(GetAutoFirePosition());
}

ShakeTransform* QARV_PerformFishBase::GetShakeTransform() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    return body ? body->get<ShakeTransform>() : nullptr;
}

void QARV_PerformFishBase::Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) {
    // The hold applies to every type, including those that leave at the IsShowFish check below,
    // and nothing in this method lifts it again.
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("SetBullPause", true);
    QARV_FishBase::Dead(bMan, iExtraMoney, iDeadDelay);
    GenDeadPos();
    m_vecDropPosition = GetAutoFirePosition();
    if (!IsShowFish(m_iFishType)) return;
    // Only the log line depends on the table; the shake below starts either way.
    if (TbFishBaseConfig::Instance())
        LogManager::getInst()->Log("===============FFFFFFFFFFFFF=================PERF FISH FishType:" +
                                   std::to_string(m_iFishType) + ",isPerform" +
                                   (tableShowFish(m_iFishType) ? "True" : "False"));
    PlayShakeGoldBurstEff();
    // The legacy clip player wins when both exist. An animator is set to speed 0 instead of being
    // stopped, which holds the pose it has at that moment.
    if (engine::ClipPlayer* legacy = m_pAnimation.get())
        legacy->stop();
    else if (engine::StateAnimator* animator = m_pAnimator.get())
        animator->speed = 0;
}

void QARV_PerformFishBase::PlayShakeGoldBurstEff() {
    if (QARV_GlobalData::iFishGameState != 1) return;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    // The timeline is stopped before the shake begins, so that the two do not drive the body at
    // once.
    StopFishBodyTimeline();
    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@boss_dead_shake", ESoundGroup::FishCommon);
    ShakeTransform* shake = GetShakeTransform();
    // An existing component is reused, so repeated calls do not stack several shakes on one body.
    if (!shake) shake = body->add<ShakeTransform>();
    shake->Begin([this] { PlayGoldEff(); });
    // Converts seconds to 50 ms frames, 20 per second, and drops the fraction: 1.5 s gives 30, and
    // 1.49 s gives 29.
    m_iTotalDeadTimes[m_iFishType] = static_cast<int32_t>(shake->_time * 20);
}

void QARV_PerformFishBase::StopFishBodyTimeline() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    auto* timeline = body ? body->getInChildren<engine::TimelinePlayer>(true) : nullptr;
    if (timeline && timeline->state() == engine::PlayState::Playing) timeline->stop();
}

void QARV_PerformFishBase::PlayGoldEff() {
    // Checked again because the game state may have changed during the shake; in that case there
    // is no burst and OnGoldEffOver is not called.
    if (QARV_GlobalData::iFishGameState != 1) return;
    if (m_iFishType != kPagodaType) SetFishBodyVisible(false);
    Burst(QARV_GlobalData::strGamePath + kGoldBurstPath, m_iLastPos == QARV_TableItem::g_iServerPos,
          "sounds@boss_dead_expo", false);
}

void QARV_PerformFishBase::PlaySliverEff() {
    if (QARV_GlobalData::iFishGameState != 1) return;
    if (m_iFishType != kPagodaType) SetFishBodyVisible(false);
    Burst(QARV_GlobalData::strGamePath + kSilverBurstPath, false, "common/sounds@jinbi_baochu_boss", true);
}

void QARV_PerformFishBase::Burst(const std::string& key, bool vibrate, const std::string& sound, bool uiSound) {
    if (vibrate)
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("PlayBossDeadVibration");
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::Camera* fishCamera = game ? game->m_fishCamera.get() : nullptr;
    engine::Camera* uiCamera = QARV_GlobalData::values.uiCamera.get();
    engine::Transform* parent = nullptr;
    if (QARV_EffectManager::HasInstance()) parent = QARV_EffectManager::Instance()->fishEffectParent.get();
    // The delayed return reads this member and not the argument, so it has to name the pool of
    // everything held in m_lisEffGoldBurst.
    m_burstKey = key;
    for (const engine::Vector3& dead : m_lisDeadPosition) {
        engine::SceneObject* o = game ? game->GetGameObject(key) : nullptr;
        // A failed take from the pool costs only this position; the sound and the delayed end
        // still follow.
        if (!o) continue;
        engine::Vector3 at = dead;
        // The dead position belongs to the fish camera's world. Going through the screen point
        // puts the burst over the same spot as seen by the UI camera; if either camera is missing,
        // the raw position is used.
        if (fishCamera && uiCamera) at = uiCamera->screenToWorldPoint(fishCamera->worldToScreenPoint(dead));
        // Reparenting may rewrite the local scale, so the effect's own scale is saved first and
        // put back afterwards.
        const engine::Vector3 scale = o->transform()->localScale();
        if (parent) o->transform()->setParent(parent, true);
        o->transform()->setLocalScale(scale);
        o->transform()->setPosition({at.x, at.y, 0});
        o->setActive(true);
        m_lisEffGoldBurst.emplace_back(o);
    }
    if (uiSound)
        QARV_SoundPlayerNew::PlayAudioItem(sound);
    else
        QARV_SoundPlayerNew::PlayEffectWithGroup(sound, ESoundGroup::FishCommon);
    Later(2.0f, [this] {
        QARV_GameContain* g = QARV_GameContain::Instance();
        for (auto& o : m_lisEffGoldBurst)
            if (o && g) g->ReturnGameObject(m_burstKey, o.get(), true);
        // The list is emptied before the hook runs, so an override that starts another burst does
        // not have its new objects wiped here.
        m_lisEffGoldBurst.clear();
        OnGoldEffOver();
    });
}
