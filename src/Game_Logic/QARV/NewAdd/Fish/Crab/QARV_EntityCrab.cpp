/*
 * Moves crabs along a fixed three-leg track and passes the result of their death to the game
 * script. The track component reports each change of leg, which flips the walking direction and
 * the animator's SwimLeft flag. On death the kill record is popped from the fish container by the
 * fish's main id and sent through the game UI. The drill crab may wait for a countdown before
 * doing so, while the laser crab reports at once.
 */
#include "Game_Logic/QARV/NewAdd/Fish/Crab/QARV_EntityCrab.h"

#include <fmt/format.h>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_KillDetailRecords.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/DefaultFishBuffUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/FishAnimatorController.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishPrefabInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"

// Each leg starts where the one before it ends, so the crab does not jump between legs. An edited
// end point needs the same change in the next leg's start.
const std::vector<LocalTrackUpdater::LocalTrackData>& QARV_EntityCrab::Legs() {
    static const std::vector<LocalTrackUpdater::LocalTrackData> legs{
        {{-10, -170, 45}, {9, -170, 43}, {0, 7, 0}, {0, -5, 0}},
        {{9, -170, 43}, {-8.7f, -170, 40}, {0, -5, 0}, {0, 7.4f, 0}},
        {{-8.7f, -170, 40}, {9, -170, 38}, {0, 7.4f, 0}, {0, 7.4f, 0}},
    };
    return legs;
}

// Builds the components on the first call and returns the same list afterwards. The track callback
// holds a plain pointer to this crab, so the track component must not outlive it.
std::vector<std::shared_ptr<IFishComponent>>& QARV_EntityCrab::GetFishComponents() {
    if (_fishComponents.empty()) {
        auto track = std::make_shared<LocalTrackUpdater>(Legs());
        track->OnLocalTrackDataChanged.push_back([this](int32_t index) { OnLocalTrackDataChanged(index); });
        _fishComponents = {std::make_shared<FishAnimatorController>(), std::make_shared<DefaultFishBuffUpdater>(),
                           track};
    }
    return _fishComponents;
}

void QARV_EntityCrab::OnPlayFishStateMachine() {
    auto* track = GetFishComponent<LocalTrackUpdater>();
    // From leg 0 the direction runs 1, -1, 1 as the legs change. A start on leg 2 stores -1
    // because the mark is reset to 0: when that leg is reported, the flip brings it to 1.
    _moveDir = track && track->CurrentLocalTrackDataIndex == 2 ? -1 : 1;
    _trackDataIndexMark = 0;
    m_trackOrientHelper.Reset();
}

void QARV_EntityCrab::UpdateTransform() {
    DefaultFishEntity::UpdateTransform();
    // The base update comes first so that the body is turned after it has been moved.
    m_trackOrientHelper.Align(this);
}

void QARV_EntityCrab::OnLocalTrackDataChanged(int32_t index) {
    // A repeated report of the same leg must not flip the direction a second time.
    if (index == _trackDataIndexMark) return;
    _trackDataIndexMark = index;
    _moveDir = -_moveDir;
    IFishPrefabInfo* prefab = GetFishPrefabInfo();
    if (engine::StateAnimator* animator = prefab ? prefab->GetAnimatorInfo() : nullptr)
        if (animator->hasParameter("SwimLeft")) animator->setBool("SwimLeft", _moveDir != 1);
}

std::optional<SpecialFishInfo> QARV_EntityCrab::PopSpecialFishInfo() {
    QARV_FishContain* contain = QARV_FishContain::m_instance;
    return contain ? contain->PopSpecialFishInfo(m_iMainID) : std::nullopt;
}

void QARV_EntityCrab::KeepShakeBodyShown() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (ShakeTransform* shake = body ? body->get<ShakeTransform>() : nullptr) shake->m_bSetActiveOnShake = false;
}

// ---- drill crab ----

void DrillCrab::Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) {
    // With a delay above 0 the result waits for SpasticityUpdate; otherwise it is reported here.
    // Only one of the two paths may report, because reporting pops the record.
    DefaultFishEntity::Dead(bMan, iExtraMoney, iDeadDelay);
    KeepShakeBodyShown();
    if (iDeadDelay > 0) {
        LogManager::getInst()->Log(fmt::format(
            "PlayDeadAni[DRILL][Dead] SKIP delay>0, waiting SpasticityUpdate countdown from {0}", iDeadDelay));
        return;  // the result is reported when the countdown ends
    }
    if (m_pAnimator) m_pAnimator->speed = 1;
    ReportResult();
}

// Takes the kill record out of the container, so it should run once per death. Without a record it
// logs an error and the script is not called. The script receives the last position plus 1, so
// position 0 arrives as 1.
void DrillCrab::ReportResult() {
    const std::optional<SpecialFishInfo> info = PopSpecialFishInfo();
    if (!info) {
        LogManager::getInst()->LogError(fmt::format(
            "PlayDeadAni[DRILL][Dead] ERROR specialFishInfo=NULL fishType={0} mainId={1}", m_iFishType, m_iMainID));
        return;
    }
    if (QARV_GameUI* ui = QARV_GameUI::Instance())
        ui->CallLuaFunc("SetDrillGunResult", info->notice.iShotBet, static_cast<int32_t>(info->notice.iTotalBet),
                        m_iLastPos + 1);
}

void DrillCrab::SpasticityUpdate() {
    // Limits the log to every 30th count and the last few before the end.
    if (m_iDeadDelay < 6 || m_iDeadDelay % 30 == 0)
        LogManager::getInst()->Log(fmt::format("PlayDeadAni[DRILL][Spasticity] countdown {0}", m_iDeadDelay));
    // Read before the base call, which may bring the delay down to 0. Only the step from above 0
    // to 0 or less reports, so later calls with the delay already at 0 do nothing.
    const bool wasCounting = m_iDeadDelay > 0;
    DefaultFishEntity::SpasticityUpdate();
    if (wasCounting && m_iDeadDelay <= 0) {
        LogManager::getInst()->Log("PlayDeadAni[DRILL][Spasticity] countdown over");
        if (m_pAnimator) m_pAnimator->speed = 1;
        ReportResult();
    }
}

void DrillCrab::HandleDead(bool bMan, int64_t iExtraMoney) {
    LogManager::getInst()->Log("PlayDeadAni[DRILL][HandleDead] begin");
    DefaultFishEntity::HandleDead(bMan, iExtraMoney);
    LogManager::getInst()->Log("PlayDeadAni[DRILL][HandleDead] end");
}

void DrillCrab::PlayDeadAni() {
    if (QARV_GameContain* game = QARV_GameContain::Instance()) game->RemoveRenderUpdate(static_cast<QARV_FishBase*>(this));
    m_iCurDeadTime = 0;
    // Supplies a dead time of 20 only when the type has none, leaving an existing value in place.
    if (!m_iTotalDeadTimes.count(m_iFishType)) m_iTotalDeadTimes[m_iFishType] = 20;
    if (engine::StateAnimator* animator = m_pAnimator.get()) {
        animator->setEnabled(true);
        animator->speed = 1;
        // The trigger is set only on animators that have this parameter.
        if (animator->hasParameter("PlayDead")) animator->setTrigger("PlayDead");
    }
}

void DrillCrab::FadingIn() {
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->setActive(true);
}

// ---- laser crab ----

void QARV_LaserCrab::Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) {
    // Unlike the drill crab, this one reports straight away whatever iDeadDelay is.
    DefaultFishEntity::Dead(bMan, iExtraMoney, iDeadDelay);
    KeepShakeBodyShown();
    const std::optional<SpecialFishInfo> info = PopSpecialFishInfo();
    if (!info) {
        LogManager::getInst()->LogError(
            fmt::format("Error Empty SpecialFishInfo For LaserCrab FishType {0} MainId {1}", m_iFishType, m_iMainID));
        return;
    }
    // The script also gets a flag that is true when the first fish value is above 2: 3 gives true,
    // 2 gives false.
    if (QARV_GameUI* ui = QARV_GameUI::Instance())
        ui->CallLuaFunc("SetLaserGunResult", info->notice.iShotBet, static_cast<int32_t>(info->notice.iTotalBet),
                        info->notice.iFishValues1[0] > 2, m_iLastPos + 1);
}
