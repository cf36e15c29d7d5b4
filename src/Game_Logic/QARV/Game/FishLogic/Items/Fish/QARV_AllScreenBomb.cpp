/*
 * Runs the death of the all-screen bomb as a count of updates. HandleDead locks the fish against
 * pausing and freezing, then DeadUpdate shows the blast effect, hides the body, calls Explosion
 * and finally unlocks and destroys the fish. bLockOneFrame is the shared guard between these steps
 * and the three freeze overrides, and Destory also removes the effect object.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_AllScreenBomb.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_KillDetailRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {
// A type without an entry counts as length 0 instead of being added to the shared map, as
// operator[] would do.
int32_t deadLength(int32_t type) {
    auto it = QARV_FishBase::m_iTotalDeadTimes.find(type);
    return it == QARV_FishBase::m_iTotalDeadTimes.end() ? 0 : it->second;
}
}  // namespace

void QARV_AllScreenBomb::PauseAnim() {
    if (!bLockOneFrame) QARV_FishBase::PauseAnim();
}

void QARV_AllScreenBomb::HandleAddFreezeStatus() {
    if (!bLockOneFrame) QARV_FishBase::HandleAddFreezeStatus();
}

void QARV_AllScreenBomb::Frozen(int32_t remainFrames) {
    if (!bLockOneFrame) QARV_FishBase::Frozen(remainFrames);
}

void QARV_AllScreenBomb::HandleDead(bool bMan, int64_t iExtraMoney) {
    QARV_FishBase::HandleDead(bMan, iExtraMoney);
    // Set after the base call, so freeze requests made while the base handles the death still pass
    // through; later ones are dropped until DeadUpdate ends.
    bLockOneFrame = true;
    QARV_FishKindHooks::ShowBombCrabPanel(m_iFishType, m_iMainID, false);
}

void QARV_AllScreenBomb::DeadUpdate() {
    const int32_t n = ++m_iCurDeadTime;
    const int32_t length = deadLength(m_iFishType);
    LogManager::getInst()->Log("QARV_AllScreenBomb.DeadUpdate type " + std::to_string(m_iFishType) + " length " +
                               std::to_string(length) + " blast " + std::to_string(m_iExplosionEffTime));
    // With length 100 and m_iExplosionEffTime 60, the effect appears at 59, the blast comes at 100
    // and the fish goes at 160. This test comes first, so with a time of 0 update 100 would end
    // the fish without Explosion.
    if (n >= length + m_iExplosionEffTime) {
        bLockOneFrame = false;
        doChangeStatus(FishStatus::FISH_DESTROY_STATUS);
        Destory();
        return;
    }
    if (n == length - 41) {
        QARV_GameContain* g = QARV_GameContain::Instance();
        engine::SceneObject* eff = g ? g->GetGameObject(QARV_GlobalData::strGamePath + "/game/fish/prefab/eff_dead_29") : nullptr;
        engine::Transform* body = BodyNode();
        if (eff && body) {
            eff->transform()->setParent(body->parent(), false);
            eff->transform()->setLocalPosition(body->localPosition());
            eff->setActive(true);
        }
        // Kept even if the effect could not be placed, so Destory can still remove it.
        m_explsionObj = eff;
    } else if (n == length) {
        SetFishBodyVisible(false);
        Explosion();
    }
}

void QARV_AllScreenBomb::Explosion() {
    QARV_SoundPlayerNew::PlayAudioItem("fish/29/sounds@fishdead_29");
    QARV_FishContain* c = QARV_FishContain::m_instance;
    // The bet and percent come from the stored kill notice. Without one only the sound plays, and
    // the death count continues.
    PerformFishInfo* info = c ? c->GetPerformFishInfo(m_iMainID) : nullptr;
    if (!info) {
        LogManager::getInst()->LogError("Error Empty SpecialFishInfo For AllScreenBomb FishType " +
                                        std::to_string(m_iFishType) + " ...");
        return;
    }
    const int64_t shotBet = info->notice.iShotBet;
    const auto totalMulti = static_cast<int32_t>(info->notice.iTotalBet);
    const int32_t percentIndex = info->notice.iPercentIndex;
    LogManager::getInst()->Log("QARV_AllScreenBomb.Explosion type " + std::to_string(m_iFishType) + " multi " +
                               std::to_string(totalMulti) + " percent " + std::to_string(percentIndex));
    QARV_FishKindHooks::PlayFakeBombAnim(m_iFishType, m_iMainID, shotBet, totalMulti, 1, 1, m_iDeadPos, false,
                                         percentIndex);
}

void QARV_AllScreenBomb::Destory() {
    if (engine::SceneObject* e = m_explsionObj.get()) engine::destroy(e);
    // Cleared so that a second call does not destroy the effect again.
    m_explsionObj = nullptr;
    QARV_FishBase::Destory();
}
