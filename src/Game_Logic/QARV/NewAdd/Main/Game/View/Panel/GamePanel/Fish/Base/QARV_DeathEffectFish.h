/*
 * Declares a fish whose death show is driven by frame tables and flags kept in the object. The
 * hooks have harmless default bodies, most of them empty or returning false, so a kind overrides
 * just what its show needs. Normal playing and skipping work on the same fish: the skip flags
 * decide, through ShouldBlockDeadUpdateForSkip, whether the frame-driven update has to stand still
 * while a skip is pending or done.
 */
#pragma once
// A perform fish whose death show runs on a table of 50 ms logic frames once
// its turn in the performance queue comes: special UI, background mask, the
// settlement panel's bomb steps, serial explosions, final effect, end. A
// spectator may skip the show (a button, or automatically after the shake);
// a skip settles the kill by a delayed dial instead.
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_AnimatedPerformFish.h"
#include "engine/core/Task.h"

// The forward declaration is enough for the shared_ptr member below, because a shared_ptr fixes
// its deleter when it is created. Code that builds the entry or reads its fields needs the full
// type.
class PerformQueueData;
namespace Common::Util {
class AddScreenMask;
}
namespace engine {
class Component;
class Image;
}  // namespace engine

// The values start at 1, so a zero-filled value matches neither mask type.
enum class EffectFishMaskType : int32_t { MASK_TYPE_BG = 1, MASK_TYPE_FISH = 2 };

class QARV_DeathEffectFish : public QARV_SpecialAnimatedFish {
public:
    static constexpr float DeathEffectSkipFadeDuration = 0.5f;
    // One logic frame in seconds, which makes 20 frames a second: frame 30 of a table falls 1.5 s
    // after frame 0.
    static constexpr float kFrameSeconds = 0.05f;

    int32_t m_iRadius = 700;
    int32_t m_iRandomBombCount = 0;
    int32_t bombCount = 0;
    std::vector<int32_t> m_arrBombTempFrameIndex;
    EffectFishMaskType m_eMaskType = EffectFishMaskType::MASK_TYPE_BG;
    bool bEffectFishMusic = true;
    std::vector<int32_t> m_arrFishDeadTempFrameIndex;
    std::vector<int32_t> m_arrCustomFrameIndex;
    int32_t finalBombFrame = -1, HidePanelFram = -1, ShowPanelFrame = -1, ShowModelFrame = -1;
    engine::Ref<engine::SceneObject> effLoop, effFinal, deadEff, FirstEff, UIMask;
    engine::Ref<Common::Util::AddScreenMask> m_mask;
    int32_t mCurExplosionTimes = 0;
    bool hasBossComePanel = true;
    std::shared_ptr<PerformQueueData> m_PerformQueueEvent;
    bool bWaitPerformQueue = false;
    // skip state
    engine::Ref<engine::SceneObject> m_RuntimeDeathEffectSkipRoot;
    engine::Ref<engine::SceneObject> mDeathEffectSkipFadeOverlayRoot;
    engine::TaskHandle mDeathEffectSkipFadeCoroutine;
    engine::Ref<engine::Component> mDeathEffectSkipFadeCoroutineRunner;
    bool m_deathEffectPerformSkipUsed = false;
    bool m_deathEffectAutoSkipPending = false;
    uint32_t m_deathEffectAutoSkipGeneration = 0;
    bool m_deathEffectPerformCancelled = false;
    std::string _performerFishShowMusic;

    // ---- hooks the kinds fill ----
    virtual bool EnableDeathEffectPerformSkip() const { return false; }
    virtual void SetTimeFrame() {}
    virtual void FinishEff() {}
    virtual void PlayFirstEff() {}
    virtual void ToCenter() {}
    virtual void PlayDead() {}
    virtual void PlayLoopEff(int32_t) {}
    virtual void PlayFinalEff() {}
    virtual void OnSpecialBossComePanelShow() {}
    virtual void OnEnterCustomFrame(int32_t) {}
    virtual void OnDeathEffectPerformSkipCleanup() {}
    virtual void ShowUIEff();
    virtual void HideFishPanel();
    virtual void ShowFadeAnimationEvent();
    virtual void HideFadeAnimationEvent();
    virtual bool ShowSpecialUI() { return false; }
    virtual bool UIMaskFadeAnimation() { return false; }
    // Accepts every position by default; a kind overrides it to keep explosions out of part of the
    // screen.
    virtual bool CheckPosCanExplosion(engine::Vector3) { return true; }

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    using QARV_SpecialAnimatedFish::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void HandleAddFreezeStatus() override;
    void PauseAnim() override;
    void DeadUpdate() override;
    bool GetIfNeedDeadScaleEff() override { return false; }
    void Destory() override;
    void Frozen(int32_t remainFrames) override;
    void OnPlaySwimAnim() override;
    void OnPlayStandbyAnim() override;

    void PopTimeLineDeadEvent();
    void ShowBgMaskPanel();
    void SerialExplosion();
    void HideBgMask();
    void HandDropAdvance();
    void SetTimeLineDeadEnd();
    // This test and the next overlap on purpose of their bounds: x = 0 passes both, x = 3 is right
    // only and x = -3 is left only. The bounds are exclusive, so x = -2.5 fails this one and
    // passes the other.
    static bool CheckIsRightPos(engine::Vector3 p) { return p.x > -2.5f; }
    static bool CheckIsLeftPos(engine::Vector3 p) { return p.x < 2.5f; }
    void ShowMoreGoldEff(const std::vector<engine::Vector3>&, bool) {}

    // ---- skipping ----
    void TryRegisterDeathEffectPerformSkip();
    void RequestDeathEffectAutoSkipAfterShake();
    float GetDeathEffectAutoSkipDelaySeconds();
    void OnDeathEffectPerformSkipClicked(bool playFadeMask);
    void CancelDeathEffectPerform();
    void CompleteDeathEffectSkipPerform();
    engine::Component* GetDeathEffectSkipCoroutineRunner();
    engine::Task CoSkipDeathEffectPerformAfterFade();
    // The arguments are taken by value, so they live in the coroutine's own frame and stay valid
    // across its suspensions.
    engine::Task CoFadeDeathEffectSkipOverlay(float duration, float startAlpha, float endAlpha);
    engine::Image* CreateDeathEffectSkipFadeOverlay();
    void ResetDeathEffectPerformSkipState();
    void DestroyDeathEffectSkipButton();
    void DestroyDeathEffectSkipFadeOverlay();
    void DestroyDeathEffectSkipFadeOverlayIfIdle();
    // True from the request of an automatic skip until the flags are cleared, and also once a skip
    // has been used. The cancelled flag alone does not block.
    bool ShouldBlockDeadUpdateForSkip() const { return m_deathEffectAutoSkipPending || m_deathEffectPerformSkipUsed; }
    // Resets the pending and cancelled flags but leaves m_deathEffectPerformSkipUsed as it is, so
    // the block above lifts only if no skip has been used.
    void HandleAutoSkipCallbackAbort() { m_deathEffectAutoSkipPending = m_deathEffectPerformCancelled = false; }
    void ResumeDeathEffectPerformAfterSkipAbort() { HandleAutoSkipCallbackAbort(); }

protected:
    void SetAnimSpeed(float speed);
    // Ends the show where it stands: panels, status, bullets, queue entry, body.
    void EndShow();
    bool SkipFadeRunning() const;
};
