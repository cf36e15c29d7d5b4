#pragma once
// What every perform fish's show uses: the shot hold through the game
// script, the performance queue, the special UI effect and its fades, and
// the full-screen black overlay a skip fades through.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"

namespace engine {
class Component;
class Image;
class SceneObject;
class Transform;
}  // namespace engine
class PerformQueueManager;
class PerformQueueData;
class QARV_FishBase;
enum class QueueEndReason;
namespace Common::Util::Timeline {
class TimeLineEventHandler;
class TimeLineJumpHandler;
}  // namespace Common::Util::Timeline
class ITimeLinePerformJumpFlow;

namespace QARV_PerformFishShow {

// The four timeline events of one fish's show, filtered to that fish (and to
// a running game); unset callbacks are not subscribed.
class TimelineFishListener {
public:
    using ET = Vellu_Qorb::Events::EventTypes;
    explicit TimelineFishListener(const QARV_FishBase& fish) : fish_(fish) {}
    ~TimelineFishListener() { Listen(false); }
    TimelineFishListener(const TimelineFishListener&) = delete;
    TimelineFishListener& operator=(const TimelineFishListener&) = delete;

    std::function<void()> onBoom, onStart, onEnd, onLast;
    void Listen(bool on);
    bool listening() const { return on_; }

private:
    bool mine(const ET::FishTextEvent& e) const;
    void Boom(const ET::TimeLineFishGoldBoomEvent& e) {
        if (mine(e) && onBoom) onBoom();
    }
    void Start(const ET::TimeLineFishPerformStartEvent& e) {
        if (mine(e) && onStart) onStart();
    }
    void End(const ET::TimeLineFishPerformEndEvent& e) {
        if (mine(e) && onEnd) onEnd();
    }
    void Last(const ET::TimeLineFishLastPerformEvent& e) {
        if (mine(e) && onLast) onLast();
    }
    const QARV_FishBase& fish_;
    bool on_ = false;
};

// "SetBullPause" of the game UI.
void HoldShots(bool hold);
bool GameRuns();
// The game container's performance queue (made on first use); none without a container.
PerformQueueManager* Queue();
// A "PerformQueueEvent" + fish type entry in the queue: `start` at its turn,
// `cut` when it leaves the queue unfinished (time-out, un-register, clear);
// neither runs once `alive` is gone.
std::shared_ptr<PerformQueueData> QueueDeathShow(const QARV_FishBase& fish, std::weak_ptr<void> alive,
                                                 std::function<void()> start, std::function<void()> cut);
// The fish type's special UI effect from the pool, under the fish effect
// parent, named "BY_ui_" + type; none when the pool has none.
engine::SceneObject* TakeUIMask(int32_t fishType);
// Showing: every renderer's "_Color" alpha from 0 to 1 in 0.5 s. Hiding: from
// where it is to 0 in 1 s, the object switched off 1 s later.
void FadeMask(engine::SceneObject* mask, bool show);

// One gold-burst step of a timeline show from the fish's perform record: the
// fake bomb and its sound while the index is within the server's waves.
void TimelineBombStep(QARV_FishBase& fish, int32_t& behaveIndex);
// The additive screen mask and, for a timeline with exactly one camera, its
// camera change event; the camera's object is noted once in `cameraNote`.
void TimelineMask(engine::SceneObject* timeline, bool show, engine::Ref<engine::SceneObject>& cameraNote);
// The fish's identity into the handler's events (while the game runs).
void WriteIdentity(Common::Util::Timeline::TimeLineEventHandler* handler, const QARV_FishBase& fish, bool logEmpty);

// The jump and event handlers of a timeline object (the event handler sends
// all its events); false without an event handler.
bool FindTimelineHandlers(engine::SceneObject* timeline,
                          engine::Ref<Common::Util::Timeline::TimeLineJumpHandler>& jumps,
                          engine::Ref<Common::Util::Timeline::TimeLineEventHandler>& events);
// The show's reaction tracks (animation tracks bound to nothing) call the
// operations of the handlers on the timeline object: they are bound to it.
// Returns the tracks bound.
int BindReactions(engine::SceneObject* timeline);
// The flow's jump list for the wave count in place of the handler's.
void ApplyJumpFlow(ITimeLinePerformJumpFlow* flow, Common::Util::Timeline::TimeLineJumpHandler* jumps, int32_t waves);
// The length of the fish's "dead0" clip.
float DeadClipLength(QARV_FishBase& fish);

// The skip overlay: `root` is made when missing (a top canvas at order 32767
// scaled from 1920 x 1080, its child "FadeImage" black, transparent, stretched).
// It goes under the skip button's UI root, else under `fallback`.
engine::Image* SkipOverlayImage(engine::Ref<engine::SceneObject>& root, const char* name,
                                engine::Transform* fallback = nullptr);
void DestroySkipOverlay(engine::Ref<engine::SceneObject>& root);
// The overlay's alpha from `start` to `end` over unscaled `duration` seconds.
engine::Task FadeSkipOverlay(engine::Ref<engine::SceneObject>& root, const char* name, float duration, float start,
                             float end, engine::Transform* fallback = nullptr);
// The component a skip fade runs on: the game container when it runs, else
// the current performance instance when it runs, else none.
engine::Component* SkipRunner();

}  // namespace QARV_PerformFishShow
