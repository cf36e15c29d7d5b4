// The small kinds: jellyfish, violent puffer king, gold fish, health-float fish.
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GoldFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_HealthFloatFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_JellyFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ViolentPufferKing.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {
// Both ends are included. A shifted type lies in 0 to 999 and fails this test, which keeps a
// second shift from happening.
bool healthFloatType(int32_t t) { return t >= 2000 && t <= 2999; }
}  // namespace

void QARV_JellyFish::NormalUpdate() {
    // The base step runs first so that the fixed rotation below overrides whatever it gave the
    // body in this update.
    QARV_FishBase::NormalUpdate();
    if (engine::Transform* body = BodyNode()) body->setRotation(engine::Quaternion::euler({0, 180, 0}));
}

bool QARV_ViolentPufferKing::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    // When base set-up fails, neither the clip nor the call sound is started.
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    m_fuhuo = nullptr;
    m_bInitAppearOne = true;
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->Play(this, "appear1", "");
    QARV_SoundPlayerNew::PlayAudioItem("by_fishcall");
    return true;
}

bool QARV_GoldFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    // A missing body or a body without an "eff" child leaves m_effect null, which HideEffect
    // accepts. Assigning in either case also drops the reference from an earlier set-up.
    engine::Transform* eff = BodyNode() ? BodyNode()->find("eff") : nullptr;
    m_effect = eff ? eff->sceneObject() : nullptr;
    // A pooled body may come back with "eff" hidden by its last death.
    if (engine::SceneObject* e = m_effect.get()) e->setActive(true);
    return true;
}

void QARV_GoldFish::HideEffect() {
    if (engine::SceneObject* e = m_effect.get()) e->setActive(false);
}

// Death and leaving the board both end in HideEffect, after the base step; SetFishInfo shows the
// effect again.
void QARV_GoldFish::HandleDead(bool bMan, int64_t iExtraMoney) {
    QARV_FishBase::HandleDead(bMan, iExtraMoney);
    HideEffect();
}

void QARV_GoldFish::FishOutBoardUpdate() {
    QARV_FishBase::FishOutBoardUpdate();
    HideEffect();
}

// Type 2007 becomes 7 and sets the flag; a type outside the range stays as it is with the flag
// untouched.
void QARV_HealthFloatFish::ChangeFishType() {
    if (!healthFloatType(m_iFishType)) return;
    m_iFishType -= 2000;
    m_isHealthFloatFish = true;
}

void QARV_HealthFloatFish::RevertFishType() {
    // The flag decides here, not the number, since a shifted 7 looks like an ordinary type 7.
    // Clearing it below makes a second call harmless, so 2000 is added back once per shift.
    if (!m_isHealthFloatFish) return;
    m_iFishType += 2000;
    m_isHealthFloatFish = false;
}

// Gives the same path before and after the shift, as 2007 and 7 both look up 7, so callers need
// not know which state the fish is in.
std::string QARV_HealthFloatFish::GetKey() {
    return GetFishPath(healthFloatType(m_iFishType) ? m_iFishType - 2000 : m_iFishType);
}
