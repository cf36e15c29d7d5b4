#pragma once
// Value tweens that report through callbacks, numbers rolling in texts, and
// one-line forwarders into the tween engine for the scripts.
//
//   auto t = Utilities::DoTweenHelper::Tof(0, 10, 1.0f, [](float v) { ... });
//   Utilities::DoTweenHelper::TextToi(label, 2000, 0.5f, "{0:N0}", {}, {}, true);
//
// A value tween owns its current value; the engine reads and writes it through
// a getter and a setter. Completion always reports the target once more, even
// when the last step already reached it. Null tweens or targets given to a
// forwarder are logged and ignored. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class RectTransform;
class UiGroup;
}  // namespace engine

namespace Utilities {

class DoTweenHelper {
public:
    using FloatAction = engine::lua::Callback<void(float)>;
    using IntAction = engine::lua::Callback<void(int32_t)>;
    using LongAction = engine::lua::Callback<void(int64_t)>;
    using TextAction = engine::lua::Callback<void(engine::Label*)>;
    using Action = engine::TweenCallback;
    using IntCallback = engine::TweenIntCallback;
    using TweenPtr = engine::TweenPtr;
    using SequencePtr = engine::SequencePtr;

    DoTweenHelper() = delete;

    // ---- value tweens ----
    static TweenPtr Tof(float from, float to, float duration, FloatAction onUpdate);
    static TweenPtr Toi(int32_t from, int32_t to, float duration, IntAction onUpdate);
    static TweenPtr Toi(int64_t from, int64_t to, float duration, LongAction onUpdate);
    static TweenPtr Tol(int64_t from, int64_t to, float duration, LongAction onUpdate, LongAction onComplete);

    // ---- numbers rolling in a text (start: the text without "," parsed, else 0) ----
    static TweenPtr TextTof(engine::Label* text, float to, float duration, const std::string& formatter,
                            TextAction onUpdate, TextAction onComplete, bool autoPlay);
    static TweenPtr TextToi(engine::Label* text, int64_t to, float duration, const std::string& formatter,
                            TextAction onUpdate, TextAction onComplete, bool autoPlay);
    static TweenPtr TextTol(engine::Label* text, int64_t to, float duration, const std::string& formatter,
                            TextAction onUpdate, TextAction onComplete, bool autoPlay);

    // False for an empty (null or killed) tween; otherwise toggles the pause only
    // when the playing state differs from the wish, and returns true.
    static bool setTweenerPause(const TweenPtr& tween, bool pause);
    // Logs "format: " + the integer and the float formatted with `formatter`.
    static void test(float f, int32_t i, const std::string& formatter);

    // ---- sequences ----
    static SequencePtr Append(const SequencePtr& s, const TweenPtr& t);
    static SequencePtr AppendCallback(const SequencePtr& s, Action callback);
    static SequencePtr AppendInterval(const SequencePtr& s, float interval);
    static SequencePtr Insert(const SequencePtr& s, float atPosition, const TweenPtr& t);
    static SequencePtr InsertCallback(const SequencePtr& s, float atPosition, Action callback);
    static SequencePtr Join(const SequencePtr& s, const TweenPtr& t);
    static SequencePtr Prepend(const SequencePtr& s, const TweenPtr& t);
    static SequencePtr PrependCallback(const SequencePtr& s, Action callback);
    static SequencePtr PrependInterval(const SequencePtr& s, float interval);

    // ---- settings ----
    static TweenPtr From1(const TweenPtr& t);
    static TweenPtr From2(const TweenPtr& t, bool isRelative);
    static TweenPtr SetAs1(const TweenPtr& t, const TweenPtr& asTween);
    static TweenPtr SetAs2(const TweenPtr& t, const engine::TweenParams& tweenParams);
    static TweenPtr SetAutoKill1(const TweenPtr& t);
    static TweenPtr SetAutoKill2(const TweenPtr& t, bool autoKillOnCompletion);
    static TweenPtr SetEase(const TweenPtr& t, engine::Ease ease);
    static TweenPtr SetDelay(const TweenPtr& t, float delay);
    static TweenPtr SetLoops(const TweenPtr& t, int32_t loops, engine::LoopType loopType);

    // ---- callbacks (each replaces the tween's callback of that kind) ----
    static TweenPtr OnComplete(const TweenPtr& t, Action action);
    static TweenPtr OnKill(const TweenPtr& t, Action action);
    static TweenPtr OnPause(const TweenPtr& t, Action action);
    static TweenPtr OnPlay(const TweenPtr& t, Action action);
    static TweenPtr OnRewind(const TweenPtr& t, Action action);
    static TweenPtr OnStart(const TweenPtr& t, Action action);
    static TweenPtr OnStepComplete(const TweenPtr& t, Action action);
    static TweenPtr OnUpdate(const TweenPtr& t, Action action);
    static TweenPtr OnWaypointChange(const TweenPtr& t, IntCallback action);

    // ---- control ----
    static void Complete(const TweenPtr& t);
    static void Flip(const TweenPtr& t);
    static void ForceInit(const TweenPtr& t);
    static void Goto(const TweenPtr& t, float to, bool andPlay);
    static void GotoWaypoint(const TweenPtr& t, int32_t waypointIndex, bool andPlay);
    static void Kill(const TweenPtr& t, bool complete);
    static TweenPtr Pause(const TweenPtr& t);
    static TweenPtr Play(const TweenPtr& t);
    static void PlayBackwards(const TweenPtr& t);
    static void PlayForward(const TweenPtr& t);
    static void Restart(const TweenPtr& t, bool includeDelay);
    static void Rewind(const TweenPtr& t, bool includeDelay);
    static TweenPtr TogglePause(const TweenPtr& t);

    // ---- queries (an empty tween answers 0 or false) ----
    static int32_t CompletedLoops(const TweenPtr& t);
    static float Delay(const TweenPtr& t);
    static float Duration(const TweenPtr& t, bool includeLoops);
    static float Elapsed(const TweenPtr& t, bool includeLoops);
    static float ElapsedDirectionalPercentage(const TweenPtr& t);
    static float ElapsedPercentage(const TweenPtr& t, bool includeLoops);
    static bool IsActive(const TweenPtr& t);
    static bool IsBackwards(const TweenPtr& t);
    static bool IsComplete(const TweenPtr& t);
    static bool IsInitialized(const TweenPtr& t);
    static bool IsPlaying(const TweenPtr& t);
    static engine::Vector3 PathGetPoint(const TweenPtr& t, float pathPercentage);
    static float PathLength(const TweenPtr& t);

    // ---- UI shortcuts ----
    static TweenPtr DOFade(engine::UiGroup* canvasGroup, float endValue, float duration);
    static TweenPtr DOAnchorPos(engine::RectTransform* rectTransform, engine::Vector2 endValue, float duration);
    static TweenPtr DOScale(engine::RectTransform* rectTransform, float endValue, float duration);
};

}  // namespace Utilities
