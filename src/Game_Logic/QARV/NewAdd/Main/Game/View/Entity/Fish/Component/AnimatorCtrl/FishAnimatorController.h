/*
 * Gives each of the four clip kinds the same set of calls, all built on a few private helpers that
 * take the kind's list, parameter or state tag. A call without an index draws one and passes it to
 * the indexed call, which records it and sets the animator. Lists and animator are filled by
 * OnFishLoaded, so durations and random choices mean something after that.
 */
#pragma once
// The animator control of an entity fish: its body animator's clips sorted
// by name prefix into four kinds; a kind's clip is chosen by an integer
// parameter (and a trigger where the animator needs one).
#include <memory>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/IFishAnimatorController.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Object.h"

class FishAnimatorController : public IFishAnimatorController {
public:
    using ClipList = std::vector<std::shared_ptr<engine::ClipData>>;

    // One value for all four kinds: playing swim clip 2 after appear clip 1 leaves 2, with no
    // record of the kind.
    int CurrentAnimIndex() const override { return _currentAnimIndex; }
    // Changes the stored number alone; the animator goes on with what it plays.
    void SetCurrentAnimIndex(int index) { _currentAnimIndex = index; }
    bool IsPaused() const override;
    void SetIsPaused(bool paused) override;

    // The draw goes through the virtual indexed overload, so a subclass that overrides that one
    // also changes random play.
    void PlayAppearAnim() override { PlayAppearAnim(RandomIndex(_appearClips)); }
    // Appear and swim pass trigger 0: setting their index parameter is all this class does to
    // choose the clip.
    void PlayAppearAnim(int index) override { Play(index, kAppearIndex, 0); }
    void SkipAppearAnim() override;
    float GetAppearAnimDuration(int index) override { return Duration(_appearClips, index); }
    // The tag is a state tag in the animator, compared as written here, while clip names are
    // matched in lower case.
    bool IsPlayingAppearAnim() override { return IsPlaying("Appear"); }
    float GetAppearAnimMaxDuration() override { return MaxDuration(_appearClips); }

    void PlaySwimAnim() override { PlaySwimAnim(RandomIndex(_swimClips)); }
    void PlaySwimAnim(int index) override { Play(index, kSwimIndex, 0); }
    float GetSwimAnimDuration(int index) override { return Duration(_swimClips, index); }
    bool IsPlayingSwimAnim() override { return IsPlaying("Swim"); }
    float GetSwimAnimMaxDuration() override { return MaxDuration(_swimClips); }

    void PlayStandByAnim() override { PlayStandByAnim(RandomIndex(_standByClips)); }
    // Stand-by and leave need their trigger besides the index.
    void PlayStandByAnim(int index) override { Play(index, kStandByIndex, kPlayStandBy); }
    float GetStandByAnimDuration(int index) override { return Duration(_standByClips, index); }
    bool IsPlayingStandByAnim() override { return IsPlaying("StandBy"); }
    float GetStandByAnimMaxDuration() override { return MaxDuration(_standByClips); }

    void PlayLeaveAnim() override { PlayLeaveAnim(RandomIndex(_leaveClips)); }
    void PlayLeaveAnim(int index) override { Play(index, kLeaveIndex, kPlayLeave); }
    float GetLeaveAnimDuration(int index) override { return Duration(_leaveClips, index); }
    bool IsPlayingLeaveAnim() override { return IsPlaying("Leave"); }
    float GetLeaveAnimMaxDuration() override { return MaxDuration(_leaveClips); }

    void OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo& generalInfo) override;
    void OnFishLoaded() override;
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override {}
    void OnDestroy() override;
    void OnFishDead(bool, int64_t, int32_t) override {}

    // References to the live lists, which OnFishLoaded and OnDestroy clear; copy a list to keep it
    // over a respawn.
    const ClipList& AppearClips() const { return _appearClips; }
    const ClipList& SwimClips() const { return _swimClips; }
    const ClipList& StandByClips() const { return _standByClips; }
    const ClipList& LeaveClips() const { return _leaveClips; }
    engine::StateAnimator* Animator() const { return _animator.get(); }

private:
    // Hashes of the animator's parameter names; they must be the same names that OnFishLoaded
    // resets as text.
    static const int32_t kAppearIndex, kSwimIndex, kStandByIndex, kLeaveIndex;
    static const int32_t kPlayStandBy, kPlayLeave, kSkipAppear;

    // The helpers know nothing of kinds, so a new kind needs its own list, parameter hash, tag and
    // prefix entry.
    static int RandomIndex(const ClipList& clips);
    void Play(int index, int32_t indexParam, int32_t trigger);
    static float Duration(const ClipList& clips, int index);
    static float MaxDuration(const ClipList& clips);
    bool IsPlaying(const char* tag) const;

    int _currentAnimIndex = 0;
    // Not owned; replaced at each OnFishResetInfo.
    IFishEntity* _fishEntity = nullptr;
    engine::Ref<engine::StateAnimator> _animator;
    // Clips are kept in the order the animator lists them. That order is the meaning of the index,
    // so sorting or filtering a list would pair indexes with the wrong clips.
    ClipList _appearClips, _swimClips, _standByClips, _leaveClips;
};
