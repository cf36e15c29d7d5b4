#include "DoTweenHelper.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "LogManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Utilities {

using engine::Label;
using engine::Ref;
using engine::Tweens;

namespace {

// The current value and the target of one value tween.
template <class T>
struct ValueState {
    T v;
    T fTo;
};

template <class T>
std::shared_ptr<ValueState<T>> stateOf(T from, T to) {
    return std::make_shared<ValueState<T>>(ValueState<T>{from, to});
}

template <class T>
std::shared_ptr<engine::Tweener> valueTween(const std::shared_ptr<ValueState<T>>& st, float duration) {
    return Tweens::to<T>([st] { return st->v; }, [st](T x) { st->v = x; }, st->fTo, duration);
}

bool present(const DoTweenHelper::TweenPtr& t, const char* what) {
    if (t) return true;
    LogManager::getInst()->LogError(std::string("DoTweenHelper.") + what + ": tween is null");
    return false;
}

std::string withoutGrouping(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ',') out.push_back(c);
    return out;
}

// The formatter must take the value as its argument 0; a bad one is refused
// before a tween starts writing through it.
template <class T>
bool formatterUsable(const std::string& formatter, T sample, const char* what) {
    try {
        engine::formatComposite(formatter, {engine::toFormatArg(sample)});
        return true;
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("DoTweenHelper.") + what + ": bad formatter \"" + formatter +
                                        "\": " + e.what());
        return false;
    }
}

// Reports every step's value, and the target once more at the end.
template <class T, class A>
DoTweenHelper::TweenPtr reportingTween(T from, T to, float duration, A onUpdate) {
    auto st = stateOf<T>(from, to);
    auto t = valueTween(st, duration);
    if (onUpdate) t->onUpdate([st, onUpdate] { onUpdate(st->v); });
    t->onComplete([st, onUpdate] {
        st->v = st->fTo;
        if (onUpdate) onUpdate(st->fTo);
    });
    return t;
}

enum class TextEnd { OwnOrReplaced, ReplacedOnce, Both };

// Rolls the number shown in `text` to `to`. T is float or int64_t.
template <class T>
DoTweenHelper::TweenPtr rollText(Label* text, T to, float duration, const std::string& formatter,
                                 DoTweenHelper::TextAction onUpdate, DoTweenHelper::TextAction onComplete,
                                 bool autoPlay, TextEnd end, const char* what) {
    if (!text) {
        LogManager::getInst()->LogError(std::string("DoTweenHelper.") + what + ": text is null");
        return nullptr;
    }
    std::string shown = withoutGrouping(text->text());
    T start{};
    if constexpr (std::is_same_v<T, float>)
        start = engine::parseFloat(shown, false).value_or(0.0f);
    else
        start = engine::parseInt64(shown, false).value_or(0);
    if (!formatterUsable(formatter, start, what)) return nullptr;

    auto st = stateOf<T>(start, to);
    auto tween = valueTween(st, duration);
    tween->setTarget(text);
    Ref<Label> label(text);
    auto write = [st, label, formatter] {
        if (Label* l = label.get()) l->setText(engine::formatComposite(formatter, {engine::toFormatArg(st->v)}));
    };
    tween->onUpdate([write, onUpdate, label] {
        write();
        if (onUpdate) onUpdate(label.get());
    });
    auto finishWithTarget = [st, write, onUpdate, label] {
        st->v = st->fTo;
        write();
        if (onUpdate) onUpdate(label.get());
    };
    switch (end) {
        case TextEnd::OwnOrReplaced:
        case TextEnd::ReplacedOnce:
            if (onComplete)
                tween->onComplete([onComplete, label] { onComplete(label.get()); });
            else
                tween->onComplete(finishWithTarget);
            break;
        case TextEnd::Both:
            tween->onComplete([finishWithTarget, onComplete, label] {
                finishWithTarget();
                if (onComplete) onComplete(label.get());
            });
            break;
    }
    if (autoPlay) tween->play();
    return tween;
}

}  // namespace

DoTweenHelper::TweenPtr DoTweenHelper::Tof(float from, float to, float duration, FloatAction onUpdate) {
    return reportingTween<float>(from, to, duration, std::move(onUpdate));
}

DoTweenHelper::TweenPtr DoTweenHelper::Toi(int32_t from, int32_t to, float duration, IntAction onUpdate) {
    return reportingTween<int>(from, to, duration, std::move(onUpdate));
}

DoTweenHelper::TweenPtr DoTweenHelper::Toi(int64_t from, int64_t to, float duration, LongAction onUpdate) {
    return Tol(from, to, duration, std::move(onUpdate), {});
}

DoTweenHelper::TweenPtr DoTweenHelper::Tol(int64_t from, int64_t to, float duration, LongAction onUpdate,
                                           LongAction onComplete) {
    auto st = stateOf(from, to);
    auto t = valueTween(st, duration);
    if (onUpdate) t->onUpdate([st, onUpdate] { onUpdate(st->v); });
    t->onComplete([st, onUpdate, onComplete] {
        st->v = st->fTo;
        if (onUpdate) onUpdate(st->fTo);
        if (onComplete) onComplete(st->v);
    });
    return t;
}

DoTweenHelper::TweenPtr DoTweenHelper::TextTof(Label* text, float to, float duration, const std::string& formatter,
                                               TextAction onUpdate, TextAction onComplete, bool autoPlay) {
    return rollText<float>(text, to, duration, formatter, std::move(onUpdate), std::move(onComplete), autoPlay,
                           TextEnd::OwnOrReplaced, "TextTof");
}

DoTweenHelper::TweenPtr DoTweenHelper::TextToi(Label* text, int64_t to, float duration, const std::string& formatter,
                                               TextAction onUpdate, TextAction onComplete, bool autoPlay) {
    return rollText<int64_t>(text, to, duration, formatter, std::move(onUpdate), std::move(onComplete), autoPlay,
                             TextEnd::ReplacedOnce, "TextToi");
}

DoTweenHelper::TweenPtr DoTweenHelper::TextTol(Label* text, int64_t to, float duration, const std::string& formatter,
                                               TextAction onUpdate, TextAction onComplete, bool autoPlay) {
    return rollText<int64_t>(text, to, duration, formatter, std::move(onUpdate), std::move(onComplete), autoPlay,
                             TextEnd::Both, "TextTol");
}

bool DoTweenHelper::setTweenerPause(const TweenPtr& tween, bool pause) {
    // A killed tween counts as empty, so pause lists drop it instead of growing.
    if (!tween || !tween->isActive()) return false;
    bool playing = tween->isPlaying();
    if ((pause && playing) || (!pause && !playing)) tween->togglePause();
    return true;
}

void DoTweenHelper::test(float f, int32_t i, const std::string& formatter) {
    try {
        LogManager::getInst()->Log("format: " + engine::formatComposite(formatter, {engine::toFormatArg(i)}) + " " +
                                   engine::formatComposite(formatter, {engine::toFormatArg(f)}));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("DoTweenHelper.test: ") + e.what());
    }
}

// ---- sequences ----

#define SEQ_FORWARD(name, call)                            \
    if (!s) {                                              \
        present(nullptr, name);                            \
        return nullptr;                                    \
    }                                                      \
    s->call;                                               \
    return s;

DoTweenHelper::SequencePtr DoTweenHelper::Append(const SequencePtr& s, const TweenPtr& t) {
    SEQ_FORWARD("Append", append(t))
}
DoTweenHelper::SequencePtr DoTweenHelper::AppendCallback(const SequencePtr& s, Action callback) {
    SEQ_FORWARD("AppendCallback", appendCallback(std::move(callback)))
}
DoTweenHelper::SequencePtr DoTweenHelper::AppendInterval(const SequencePtr& s, float interval) {
    SEQ_FORWARD("AppendInterval", appendInterval(interval))
}
DoTweenHelper::SequencePtr DoTweenHelper::Insert(const SequencePtr& s, float atPosition, const TweenPtr& t) {
    SEQ_FORWARD("Insert", insert(atPosition, t))
}
DoTweenHelper::SequencePtr DoTweenHelper::InsertCallback(const SequencePtr& s, float atPosition, Action callback) {
    SEQ_FORWARD("InsertCallback", insertCallback(atPosition, std::move(callback)))
}
DoTweenHelper::SequencePtr DoTweenHelper::Join(const SequencePtr& s, const TweenPtr& t) {
    SEQ_FORWARD("Join", join(t))
}
DoTweenHelper::SequencePtr DoTweenHelper::Prepend(const SequencePtr& s, const TweenPtr& t) {
    SEQ_FORWARD("Prepend", prepend(t))
}
DoTweenHelper::SequencePtr DoTweenHelper::PrependCallback(const SequencePtr& s, Action callback) {
    SEQ_FORWARD("PrependCallback", prependCallback(std::move(callback)))
}
DoTweenHelper::SequencePtr DoTweenHelper::PrependInterval(const SequencePtr& s, float interval) {
    SEQ_FORWARD("PrependInterval", prependInterval(interval))
}
#undef SEQ_FORWARD

// ---- settings and callbacks: the tween itself comes back ----

#define TWEEN_FORWARD(name, call)          \
    if (!present(t, name)) return nullptr; \
    t->call;                               \
    return t;

DoTweenHelper::TweenPtr DoTweenHelper::From1(const TweenPtr& t) { TWEEN_FORWARD("From1", from(false)) }
DoTweenHelper::TweenPtr DoTweenHelper::From2(const TweenPtr& t, bool isRelative) {
    TWEEN_FORWARD("From2", from(isRelative))
}
DoTweenHelper::TweenPtr DoTweenHelper::SetAs1(const TweenPtr& t, const TweenPtr& asTween) {
    if (!present(t, "SetAs1") || !present(asTween, "SetAs1")) return t;
    t->setAs(*asTween);
    return t;
}
DoTweenHelper::TweenPtr DoTweenHelper::SetAs2(const TweenPtr& t, const engine::TweenParams& tweenParams) {
    TWEEN_FORWARD("SetAs2", setAs(tweenParams))
}
DoTweenHelper::TweenPtr DoTweenHelper::SetAutoKill1(const TweenPtr& t) { TWEEN_FORWARD("SetAutoKill1", setAutoKill(true)) }
DoTweenHelper::TweenPtr DoTweenHelper::SetAutoKill2(const TweenPtr& t, bool autoKillOnCompletion) {
    TWEEN_FORWARD("SetAutoKill2", setAutoKill(autoKillOnCompletion))
}
DoTweenHelper::TweenPtr DoTweenHelper::SetEase(const TweenPtr& t, engine::Ease ease) { TWEEN_FORWARD("SetEase", setEase(ease)) }
DoTweenHelper::TweenPtr DoTweenHelper::SetDelay(const TweenPtr& t, float delay) { TWEEN_FORWARD("SetDelay", setDelay(delay)) }
DoTweenHelper::TweenPtr DoTweenHelper::SetLoops(const TweenPtr& t, int32_t loops, engine::LoopType loopType) {
    TWEEN_FORWARD("SetLoops", setLoops(loops, loopType))
}

DoTweenHelper::TweenPtr DoTweenHelper::OnComplete(const TweenPtr& t, Action a) { TWEEN_FORWARD("OnComplete", onComplete(std::move(a))) }
DoTweenHelper::TweenPtr DoTweenHelper::OnKill(const TweenPtr& t, Action a) { TWEEN_FORWARD("OnKill", onKill(std::move(a))) }
DoTweenHelper::TweenPtr DoTweenHelper::OnPause(const TweenPtr& t, Action a) { TWEEN_FORWARD("OnPause", onPause(std::move(a))) }
DoTweenHelper::TweenPtr DoTweenHelper::OnPlay(const TweenPtr& t, Action a) { TWEEN_FORWARD("OnPlay", onPlay(std::move(a))) }
DoTweenHelper::TweenPtr DoTweenHelper::OnRewind(const TweenPtr& t, Action a) { TWEEN_FORWARD("OnRewind", onRewind(std::move(a))) }
DoTweenHelper::TweenPtr DoTweenHelper::OnStart(const TweenPtr& t, Action a) { TWEEN_FORWARD("OnStart", onStart(std::move(a))) }
DoTweenHelper::TweenPtr DoTweenHelper::OnStepComplete(const TweenPtr& t, Action a) {
    TWEEN_FORWARD("OnStepComplete", onStepComplete(std::move(a)))
}
DoTweenHelper::TweenPtr DoTweenHelper::OnUpdate(const TweenPtr& t, Action a) { TWEEN_FORWARD("OnUpdate", onUpdate(std::move(a))) }
DoTweenHelper::TweenPtr DoTweenHelper::OnWaypointChange(const TweenPtr& t, IntCallback a) {
    TWEEN_FORWARD("OnWaypointChange", onWaypointChange(std::move(a)))
}

DoTweenHelper::TweenPtr DoTweenHelper::Pause(const TweenPtr& t) { TWEEN_FORWARD("Pause", pause()) }
DoTweenHelper::TweenPtr DoTweenHelper::Play(const TweenPtr& t) { TWEEN_FORWARD("Play", play()) }
DoTweenHelper::TweenPtr DoTweenHelper::TogglePause(const TweenPtr& t) { TWEEN_FORWARD("TogglePause", togglePause()) }
#undef TWEEN_FORWARD

// ---- control ----

#define VOID_FORWARD(name, call)    \
    if (present(t, name)) t->call;

void DoTweenHelper::Complete(const TweenPtr& t) { VOID_FORWARD("Complete", complete()) }
void DoTweenHelper::Flip(const TweenPtr& t) { VOID_FORWARD("Flip", flip()) }
void DoTweenHelper::ForceInit(const TweenPtr& t) { VOID_FORWARD("ForceInit", forceInit()) }
void DoTweenHelper::Goto(const TweenPtr& t, float to, bool andPlay) { VOID_FORWARD("Goto", gotoTime(to, andPlay)) }
void DoTweenHelper::GotoWaypoint(const TweenPtr& t, int32_t waypointIndex, bool andPlay) {
    VOID_FORWARD("GotoWaypoint", gotoWaypoint(waypointIndex, andPlay))
}
void DoTweenHelper::Kill(const TweenPtr& t, bool complete) { VOID_FORWARD("Kill", kill(complete)) }
void DoTweenHelper::PlayBackwards(const TweenPtr& t) { VOID_FORWARD("PlayBackwards", playBackwards()) }
void DoTweenHelper::PlayForward(const TweenPtr& t) { VOID_FORWARD("PlayForward", playForward()) }
void DoTweenHelper::Restart(const TweenPtr& t, bool includeDelay) { VOID_FORWARD("Restart", restart(includeDelay)) }
void DoTweenHelper::Rewind(const TweenPtr& t, bool includeDelay) { VOID_FORWARD("Rewind", rewind(includeDelay)) }
#undef VOID_FORWARD

// ---- queries ----

int32_t DoTweenHelper::CompletedLoops(const TweenPtr& t) { return t ? t->completedLoops() : 0; }
float DoTweenHelper::Delay(const TweenPtr& t) { return t ? t->delay() : 0.0f; }
float DoTweenHelper::Duration(const TweenPtr& t, bool includeLoops) { return t ? t->duration(includeLoops) : 0.0f; }
float DoTweenHelper::Elapsed(const TweenPtr& t, bool includeLoops) { return t ? t->elapsed(includeLoops) : 0.0f; }
float DoTweenHelper::ElapsedDirectionalPercentage(const TweenPtr& t) {
    return t ? t->elapsedDirectionalPercentage() : 0.0f;
}
float DoTweenHelper::ElapsedPercentage(const TweenPtr& t, bool includeLoops) {
    return t ? t->elapsedPercentage(includeLoops) : 0.0f;
}
bool DoTweenHelper::IsActive(const TweenPtr& t) { return t && t->isActive(); }
bool DoTweenHelper::IsBackwards(const TweenPtr& t) { return t && t->isBackwards(); }
bool DoTweenHelper::IsComplete(const TweenPtr& t) { return t && t->isComplete(); }
bool DoTweenHelper::IsInitialized(const TweenPtr& t) { return t && t->isInitialized(); }
bool DoTweenHelper::IsPlaying(const TweenPtr& t) { return t && t->isPlaying(); }
engine::Vector3 DoTweenHelper::PathGetPoint(const TweenPtr& t, float pathPercentage) {
    return t ? t->pathPoint(pathPercentage) : engine::Vector3{};
}
float DoTweenHelper::PathLength(const TweenPtr& t) { return t ? t->pathLength() : 0.0f; }

// ---- UI shortcuts ----

DoTweenHelper::TweenPtr DoTweenHelper::DOFade(engine::UiGroup* canvasGroup, float endValue, float duration) {
    return engine::tween::fade(canvasGroup, endValue, duration);
}
DoTweenHelper::TweenPtr DoTweenHelper::DOAnchorPos(engine::RectTransform* rectTransform, engine::Vector2 endValue,
                                                   float duration) {
    return engine::tween::anchorPos(rectTransform, endValue, duration);
}
DoTweenHelper::TweenPtr DoTweenHelper::DOScale(engine::RectTransform* rectTransform, float endValue, float duration) {
    return engine::tween::scale(rectTransform, endValue, duration);
}

}  // namespace Utilities
