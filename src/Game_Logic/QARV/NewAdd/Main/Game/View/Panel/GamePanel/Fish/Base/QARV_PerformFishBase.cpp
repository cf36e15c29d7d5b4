#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"

#include <cmath>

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

using QmzCfg::FishConfig::TbFishBaseConfig;

namespace {

bool tableShowFish(int32_t type) {
    TbFishBaseConfig* t = TbFishBaseConfig::Instance();
    return t && (t->IsUIFish(type) || t->IsPerformFish(type));
}

}  // namespace

bool QARV_PerformFishBase::IsShowFish(int32_t fishType) {
    return tableShowFish(fishType) || fishType == kAlwaysPerformType;
}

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
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("SetBullPause", true);
    QARV_FishBase::Dead(bMan, iExtraMoney, iDeadDelay);
    GenDeadPos();
    m_vecDropPosition = GetAutoFirePosition();
    if (!IsShowFish(m_iFishType)) return;
    if (TbFishBaseConfig::Instance())
        LogManager::getInst()->Log("===============FFFFFFFFFFFFF=================PERF FISH FishType:" +
                                   std::to_string(m_iFishType) + ",isPerform" +
                                   (tableShowFish(m_iFishType) ? "True" : "False"));
    PlayShakeGoldBurstEff();
    if (engine::ClipPlayer* legacy = m_pAnimation.get())
        legacy->stop();
    else if (engine::StateAnimator* animator = m_pAnimator.get())
        animator->speed = 0;
}

void QARV_PerformFishBase::PlayShakeGoldBurstEff() {
    if (QARV_GlobalData::iFishGameState != 1) return;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    if (auto* timeline = body->get<engine::TimelinePlayer>(); timeline && timeline->state() == engine::PlayState::Playing)
        timeline->stop();
    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@boss_dead_shake", ESoundGroup::FishCommon);
    ShakeTransform* shake = GetShakeTransform();
    if (!shake) shake = body->add<ShakeTransform>();
    shake->Begin([this] { PlayGoldEff(); });
    m_iTotalDeadTimes[m_iFishType] = static_cast<int32_t>(std::lround(shake->_time * 20));
}
