/*
 * Offers the same group of calls for each of four clip kinds: play, test whether it plays, and ask
 * for lengths in the unit of the clip data. An index counts within its own kind, so the same
 * number names different clips for swim and leave.
 */
#pragma once
// Plays an entity fish's appear, swim, stand-by and leave clips through its
// body's animator and answers how long they last and whether they play.
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishComponent.h"

class IFishAnimatorController : public IFishComponent {
public:
    // Carries no kind, so the caller must know what was played last.
    virtual int CurrentAnimIndex() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool paused) = 0;

    // Leaves the choice of the clip to the implementation; the overload with an index names it.
    virtual void PlayAppearAnim() = 0;
    virtual void PlayAppearAnim(int index) = 0;
    virtual void SkipAppearAnim() = 0;
    virtual float GetAppearAnimDuration(int index) = 0;
    virtual bool IsPlayingAppearAnim() = 0;
    // An upper bound for waiting when the caller does not know which clip was chosen.
    virtual float GetAppearAnimMaxDuration() = 0;

    virtual void PlaySwimAnim() = 0;
    virtual void PlaySwimAnim(int index) = 0;
    virtual float GetSwimAnimDuration(int index) = 0;
    virtual bool IsPlayingSwimAnim() = 0;
    virtual float GetSwimAnimMaxDuration() = 0;

    virtual void PlayStandByAnim() = 0;
    virtual void PlayStandByAnim(int index) = 0;
    virtual float GetStandByAnimDuration(int index) = 0;
    virtual bool IsPlayingStandByAnim() = 0;
    virtual float GetStandByAnimMaxDuration() = 0;

    virtual void PlayLeaveAnim() = 0;
    virtual void PlayLeaveAnim(int index) = 0;
    virtual float GetLeaveAnimDuration(int index) = 0;
    virtual bool IsPlayingLeaveAnim() = 0;
    virtual float GetLeaveAnimMaxDuration() = 0;
};
