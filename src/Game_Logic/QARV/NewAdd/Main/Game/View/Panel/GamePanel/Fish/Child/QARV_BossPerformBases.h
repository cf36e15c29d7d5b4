#pragma once
// Interim bases of the boss fish. The perform-fish family (stand-by cycle,
// timeline perform fish of both forms, death-effect fish) is being written
// alongside; until it lands the bosses derive from these narrow stand-ins,
// which keep the fields and virtual hooks the bosses use, do the little of
// the base behaviour the bosses depend on and record every base step they
// reach, so the bosses' own behaviour can be driven and checked. Swapping in
// the real family is a change of the three aliases at the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyAnimatedFish.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}
namespace Common::Util::Timeline {
class TimeLineJumpHandler;
}
class PerformQueueData;

// The stand-by fish part the bosses read: clip list, pose index, swim flag.
class QARV_BossAnimatedStandIn : public QARV_SpecialAnimatedFish {
public:
    std::vector<std::string> m_lisStandByAniName;
    int32_t m_iCurAnimIndex = 0;  // the next stand-by pose
    bool m_bSwimming = true;
    int32_t mCurExplosionTimes = 0;

    // Base steps the bosses reached, in order (the stand-ins' record).
    std::vector<std::string> baseCalls;
    bool Reached(const std::string& step) const;

    bool SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) override;
    void NormalUpdate() override;
    virtual void SetStandbyEffShow(bool show) { baseCalls.push_back(show ? "SetStandbyEffShow+" : "SetStandbyEffShow-"); }
    virtual void OnPlaySwimAnim() {
        baseCalls.push_back("OnPlaySwimAnim");
        SetStandbyEffShow(false);
    }
    virtual bool ShowSpecialUI() { return true; }

protected:
    void note(const std::string& step) { baseCalls.push_back(step); }
};

// Both timeline perform fish forms, as far as the heroes reach them.
class QARV_BossTimeLineStandIn : public QARV_BossAnimatedStandIn {
public:
    engine::Ref<engine::SceneObject> m_TimeLineObj;
    engine::Ref<engine::SceneObject> m_CameraShakeObj;
    engine::Ref<Common::Util::Timeline::TimeLineJumpHandler> m_TimeLineJumpHandler;
    int32_t m_TimelineBgCleanupGeneration = 0;
    std::string mBgmName, mTimeLineName;
    bool bEffectFishMusic = true;
    bool m_isShowOldSpecialBossComePanel = true;
    engine::Vector3 DeadPosition;
    // The life a loaded swim timeline would give (OverrideExistFramesByJumpDuration).
    std::optional<int32_t> jumpDurationFrames;

    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    // The queue turn, in the bases' order.
    virtual void PopTimeLineDeadEvent();
    virtual void OverrideExistFramesByJumpDuration();
    virtual void FastForwardFishTimeline(float elapsedFrames);
    void AddEventListener() override { note("AddEventListener"); }
    void RemoveEventListener() override { note("RemoveEventListener"); }
    virtual void DelayShowPanel() { note("DelayShowPanel"); }
    virtual void HideFishObj() { note("HideFishObj"); }
    virtual void LoadTimeLine();
    virtual void OnShowPanel() { note("OnShowPanel"); }
    virtual void OnShowPerform() { note("OnShowPerform"); }
    virtual void SetTimeLineHandler() { note("SetTimeLineHandler"); }
    virtual void SetFishInfoToTimeLine() { note("SetFishInfoToTimeLine"); }
    virtual void SetTimeLineObj() { note("SetTimeLineObj"); }
    virtual void SetJumpFlow() { note("SetJumpFlow"); }
    virtual void SetSendEvent() { note("SetSendEvent"); }
    virtual void PlayTimeLine() { note("PlayTimeLine"); }
    virtual void PlayDeadGold() { note("PlayDeadGold"); }
    virtual void ShowFishPanel() { note("ShowFishPanel"); }
    virtual void ShowUIEff() { note("ShowUIEff"); }
    virtual void ShowBgMaskPanel(bool show) { note(show ? "ShowBgMaskPanel+" : "ShowBgMaskPanel-"); }
    virtual bool EnablePerformSkipButton() { return false; }
    virtual void OnSkipTimelinePerformClicked(bool playFadeMask);
    void Destory() override;
};

// The death-effect fish: the frame schedule of its show.
class QARV_BossDeathEffectStandIn : public QARV_BossAnimatedStandIn {
public:
    int32_t m_iRandomBombCount = 0;
    int32_t bombCount = 0;
    std::vector<int32_t> m_arrBombTempFrameIndex, m_arrFishDeadTempFrameIndex;
    int32_t finalBombFrame = 0, HidePanelFram = 0, ShowPanelFrame = 0, ShowModelFrame = 0;
    engine::Ref<engine::SceneObject> effLoop;
    bool bWaitPerformQueue = false;
    bool m_deathEffectPerformSkipUsed = false;
    std::shared_ptr<PerformQueueData> m_PerformQueueEvent;

    // Queues the show in the game's performance queue (at once without a game).
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    // The queue turn: burst count from the kill, then the kind's schedule.
    virtual void PopTimeLineDeadEvent();
    // One logic frame of the show: the first matching step of the schedule.
    void DeadUpdate() override;

    virtual bool EnableDeathEffectPerformSkip() const { return false; }
    virtual void SetTimeFrame() {}
    virtual void FinishEff() { note("FinishEff"); }
    virtual void PlayFirstEff() {}
    virtual void ToCenter() {}
    virtual void PlayLoopEff(int32_t) {}
    virtual void PlayFinalEff() {}
    virtual void OnDeathEffectPerformSkipCleanup() {}
    virtual void HideFishPanel() { note("HideFishPanel"); }
    virtual void SerialExplosion();
    void Destory() override;

private:
    void FinishQueueEntry();
    std::shared_ptr<bool> m_queueLife = std::make_shared<bool>(true);
};

// The real bases these stand for: QARV_TimeLinePerformFishNew,
// QARV_TimeLinePerformFish and QARV_DeathEffectFish.
using QARV_HeroTimeLineNewBase = QARV_BossTimeLineStandIn;
using QARV_HeroTimeLineOldBase = QARV_BossTimeLineStandIn;
using QARV_GoldDragonBase = QARV_BossDeathEffectStandIn;
