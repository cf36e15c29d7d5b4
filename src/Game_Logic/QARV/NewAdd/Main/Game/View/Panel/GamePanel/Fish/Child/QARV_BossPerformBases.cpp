#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossPerformBases.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QueueData.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "engine/core/SceneObject.h"

bool QARV_BossAnimatedStandIn::Reached(const std::string& step) const {
    return std::find(baseCalls.begin(), baseCalls.end(), step) != baseCalls.end();
}

bool QARV_BossAnimatedStandIn::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    baseCalls.clear();
    m_bSwimming = true;
    m_iCurAnimIndex = 0;
    mCurExplosionTimes = 0;
    return QARV_PerformFishBase::SetFishInfo(info, parentObj);
}

void QARV_BossAnimatedStandIn::NormalUpdate() {
    note("NormalUpdate");
    QARV_PerformFishBase::NormalUpdate();
}

// ---- timeline forms

void QARV_BossTimeLineStandIn::Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) {
    note("Dead");
    QARV_PerformFishBase::Dead(bMan, iExtraMoney, iDeadDelay);
    m_iBehaveIndex = 0;
}

void QARV_BossTimeLineStandIn::PopTimeLineDeadEvent() {
    ++m_TimelineBgCleanupGeneration;
    AddEventListener();
    DelayShowPanel();
    HideFishObj();
    LoadTimeLine();
}

void QARV_BossTimeLineStandIn::OverrideExistFramesByJumpDuration() {
    note("OverrideExistFramesByJumpDuration");
    if (jumpDurationFrames) m_iExistFrames = *jumpDurationFrames;
}

void QARV_BossTimeLineStandIn::FastForwardFishTimeline(float elapsedFrames) {
    note("FastForwardFishTimeline " + std::to_string(static_cast<int32_t>(elapsedFrames)));
}

void QARV_BossTimeLineStandIn::LoadTimeLine() {
    note("LoadTimeLine");
    QARV_GameContain* game = QARV_GameContain::Instance();
    m_TimeLineObj = game ? game->GetGameObject(QARV_GlobalData::strGamePath + "/game/fish/prefab/" + mTimeLineName) : nullptr;
    if (m_TimeLineObj) m_TimeLineObj->setActive(false);
}

void QARV_BossTimeLineStandIn::OnSkipTimelinePerformClicked(bool playFadeMask) {
    note(playFadeMask ? "OnSkipTimelinePerformClicked+" : "OnSkipTimelinePerformClicked-");
    ++m_TimelineBgCleanupGeneration;
}

void QARV_BossTimeLineStandIn::Destory() {
    note("Destory");
    if (m_TimeLineObj) engine::destroy(m_TimeLineObj.get());
    m_TimeLineObj = nullptr;
    QARV_PerformFishBase::Destory();
    RemoveEventListener();
}

// ---- death-effect form

void QARV_BossDeathEffectStandIn::Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) {
    note("Dead");
    QARV_PerformFishBase::Dead(bMan, iExtraMoney, iDeadDelay);
    m_iBehaveIndex = 0;
    bWaitPerformQueue = true;
    QARV_GameContain* game = QARV_GameContain::Instance();
    if (!game) {
        PopTimeLineDeadEvent();
        return;
    }
    std::weak_ptr<bool> alive = m_queueLife;
    m_PerformQueueEvent = std::make_shared<PerformQueueData>("PerformQueueEvent" + std::to_string(m_iFishType), [this, alive] {
        if (!alive.expired()) PopTimeLineDeadEvent();
    });
    engine::SceneObject* host = game->sceneObject();
    PerformQueueManager* queue = host->get<PerformQueueManager>();
    if (!queue) queue = host->add<PerformQueueManager>();
    queue->Register(m_PerformQueueEvent);
}

void QARV_BossDeathEffectStandIn::FinishQueueEntry() {
    if (m_PerformQueueEvent) m_PerformQueueEvent->SetEventFinish(true);
}

void QARV_BossDeathEffectStandIn::PopTimeLineDeadEvent() {
    bombCount = 0;
    bWaitPerformQueue = false;
    m_deathEffectPerformSkipUsed = false;
    bLockOneFrame = true;
    m_iRandomBombCount = performBombCount;
    m_iCurDeadTime = 0;
    SetTimeFrame();
}

void QARV_BossDeathEffectStandIn::DeadUpdate() {
    if (bWaitPerformQueue || m_deathEffectPerformSkipUsed) return;
    const int32_t frame = ++m_iCurDeadTime;
    auto at = [frame](const std::vector<int32_t>& frames) {
        return static_cast<int32_t>(std::find(frames.begin(), frames.end(), frame) - frames.begin());
    };
    if (frame == HidePanelFram) {
        note("End " + std::to_string(frame));
        HideFishPanel();
        doChangeStatus(FishStatus::FISH_DESTROY_STATUS);
        FinishEff();
        FinishQueueEntry();
        bLockOneFrame = false;
        Destory();
    } else if (frame == ShowPanelFrame) {
        note("ShowBgMaskPanel " + std::to_string(frame));
    } else if (frame == finalBombFrame) {
        PlayFinalEff();
    } else if (const int32_t i = at(m_arrFishDeadTempFrameIndex);
               i < static_cast<int32_t>(m_arrFishDeadTempFrameIndex.size())) {
        note("SerialExplosion " + std::to_string(frame));
        SerialExplosion();
        ++mCurExplosionTimes;
    } else if (const int32_t j = at(m_arrBombTempFrameIndex); j < static_cast<int32_t>(m_arrBombTempFrameIndex.size())) {
        if (j == 0) {
            note("ShowBombPanel " + std::to_string(frame));
            PlayFirstEff();
        } else {
            PlayLoopEff(j);
        }
    } else if (frame == ShowModelFrame) {
        ToCenter();
    }
}

void QARV_BossDeathEffectStandIn::SerialExplosion() { ++bombCount; }

void QARV_BossDeathEffectStandIn::Destory() {
    note("Destory");
    QARV_PerformFishBase::Destory();
}
