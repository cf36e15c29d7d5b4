/*
 * Keeps four lists of running things (tweens, timer ids, self-pausing objects and engine objects)
 * and switches them between paused and running together. The static add and remove calls work on
 * one shared instance, created on first use. The timer and tween wrappers hand creation to
 * TimerHelper and DoTweenHelper, then register the result so that a later pause(bool) reaches it.
 * That call walks the four lists in turn and drops tweens, timers and empty references that can no
 * longer be switched. Registering does not apply the current pause state to the new entry.
 */
#include "GamePauseHelper.h"

#include <algorithm>

#include "PexaBase5/GamePauseHelper/PopupManager.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/ClassInfo.h"
#include "engine/render/Particles.h"

namespace Utilities {

namespace {

// Puts the item at the front unless an equal one is listed, in which case the list and its order
// stay unchanged. Since pause(bool) walks from the back, older entries are switched before newer
// ones.
template <class T, class Eq>
void addFront(std::vector<T>& list, T item, Eq same) {
    if (std::none_of(list.begin(), list.end(), [&](const T& e) { return same(e, item); }))
        list.insert(list.begin(), std::move(item));
}

// Erases the first match and does nothing when there is none. One erase is enough because addFront
// never lets a second equal entry in.
template <class T, class Eq>
void removeOne(std::vector<T>& list, const T& item, Eq same) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return same(e, item); });
    if (it != list.end()) list.erase(it);
}

}  // namespace

GamePauseHelper* GamePauseHelper::Instance() {
    if (!_instance) _instance = std::make_unique<GamePauseHelper>();
    return _instance.get();
}

// The next Instance() call builds a new helper with its own lists, so a pointer from an earlier
// Instance() call must not be kept across this.
void GamePauseHelper::clear() {
    _instance.reset();
    PopupManager::clear();
}

void GamePauseHelper::addTweener(const TweenPtr& tween) {
    if (!tween) return;
    addFront(Instance()->m_pLstTweeners, tween, [](const TweenPtr& a, const TweenPtr& b) { return a == b; });
}

void GamePauseHelper::removeTweener(const TweenPtr& tween) {
    if (!tween) return;
    removeOne(Instance()->m_pLstTweeners, tween, [](const TweenPtr& a, const TweenPtr& b) { return a == b; });
}

void GamePauseHelper::addTimerId(int32_t id) {
    addFront(Instance()->m_pLstTimerIds, id, [](int32_t a, int32_t b) { return a == b; });
}

void GamePauseHelper::removeTimerId(int32_t id) {
    removeOne(Instance()->m_pLstTimerIds, id, [](int32_t a, int32_t b) { return a == b; });
}

void GamePauseHelper::addOwnPause(IOwnPause* p) {
    if (!p) return;
    OwnPauseEntry e;
    e.ptr = p;
    // An implementer that is also an engine object gets its object reference stored beside the
    // interface pointer. The cast needs p to be alive at this point.
    if (auto* obj = dynamic_cast<engine::Object*>(p)) {
        e.isObject = true;
        e.object = obj;
    }
    addFront(Instance()->m_pLstOwnPauses, e, [](const OwnPauseEntry& a, const OwnPauseEntry& b) { return a.ptr == b.ptr; });
}

void GamePauseHelper::removeOwnPause(IOwnPause* p) {
    if (!p) return;
    // This entry is just a search key: the comparison looks at ptr alone, so the object fields can
    // stay unset.
    OwnPauseEntry e;
    e.ptr = p;
    removeOne(Instance()->m_pLstOwnPauses, e, [](const OwnPauseEntry& a, const OwnPauseEntry& b) { return a.ptr == b.ptr; });
}

void GamePauseHelper::addObjects(engine::Object* obj) {
    if (!obj) return;
    addFront(Instance()->m_pLstObjects, engine::Ref<engine::Object>(obj),
             [](const engine::Ref<engine::Object>& a, const engine::Ref<engine::Object>& b) { return a.get() == b.get(); });
}

void GamePauseHelper::removeObjects(engine::Object* obj) {
    if (!obj) return;
    removeOne(Instance()->m_pLstObjects, engine::Ref<engine::Object>(obj),
              [](const engine::Ref<engine::Object>& a, const engine::Ref<engine::Object>& b) { return a.get() == b.get(); });
}

// The returned id is also on the pause list. End the timer through dropCallback here, which takes
// the id off that list as well.
int32_t GamePauseHelper::addCallback(TimerFunc func, float interval, engine::Value param, int32_t loops,
                                     bool useRealTime) {
    int32_t id = TimerHelper::addCallback(std::move(func), interval, std::move(param), loops, useRealTime);
    addTimerId(id);
    return id;
}

int32_t GamePauseHelper::addCallback2(TimerFunc func, float interval) {
    int32_t id = TimerHelper::addCallback2(std::move(func), interval);
    addTimerId(id);
    return id;
}

int32_t GamePauseHelper::addCountDown(TimerFunc func, float interval, engine::Value param, int32_t loops,
                                      bool useRealTime) {
    int32_t id = TimerHelper::addCountDown(std::move(func), interval, std::move(param), loops, useRealTime);
    addTimerId(id);
    return id;
}

// The id leaves the pause list first, whether or not TimerHelper then finds a timer to drop; the
// result is TimerHelper's answer.
bool GamePauseHelper::dropCallback(int32_t id) {
    removeTimerId(id);
    return TimerHelper::dropCallback(id);
}

// Expands to a whole function body including the return, so nothing placed after it would run.
// Commas in the argument are fine while they stay inside the call's parentheses. A null tween is
// returned but not listed, as addTweener ignores it.
#define REGISTERED(make)     \
    TweenPtr t = make;       \
    addTweener(t);           \
    return t;

GamePauseHelper::TweenPtr GamePauseHelper::Tof(float from, float to, float duration, DoTweenHelper::FloatAction f) {
    REGISTERED(DoTweenHelper::Tof(from, to, duration, std::move(f)))
}
GamePauseHelper::TweenPtr GamePauseHelper::Toi(int32_t from, int32_t to, float duration, DoTweenHelper::IntAction f) {
    REGISTERED(DoTweenHelper::Toi(from, to, duration, std::move(f)))
}
// Picked when both bounds are int64_t. One int32_t and one int64_t bound make the call ambiguous,
// so cast them to the same type.
GamePauseHelper::TweenPtr GamePauseHelper::Toi(int64_t from, int64_t to, float duration, DoTweenHelper::LongAction f) {
    REGISTERED(DoTweenHelper::Toi(from, to, duration, std::move(f)))
}
GamePauseHelper::TweenPtr GamePauseHelper::Tol(int64_t from, int64_t to, float duration, DoTweenHelper::LongAction f,
                                               DoTweenHelper::LongAction done) {
    REGISTERED(DoTweenHelper::Tol(from, to, duration, std::move(f), std::move(done)))
}
// The tween is registered whatever autoPlay says, so a pause switch also reaches one that has not
// been started.
GamePauseHelper::TweenPtr GamePauseHelper::TextTof(engine::Label* text, float to, float duration,
                                                   const std::string& formatter, DoTweenHelper::TextAction f,
                                                   DoTweenHelper::TextAction done, bool autoPlay) {
    REGISTERED(DoTweenHelper::TextTof(text, to, duration, formatter, std::move(f), std::move(done), autoPlay))
}
GamePauseHelper::TweenPtr GamePauseHelper::TextToi(engine::Label* text, int64_t to, float duration,
                                                   const std::string& formatter, DoTweenHelper::TextAction f,
                                                   DoTweenHelper::TextAction done, bool autoPlay) {
    REGISTERED(DoTweenHelper::TextToi(text, to, duration, formatter, std::move(f), std::move(done), autoPlay))
}
GamePauseHelper::TweenPtr GamePauseHelper::TextTol(engine::Label* text, int64_t to, float duration,
                                                   const std::string& formatter, DoTweenHelper::TextAction f,
                                                   DoTweenHelper::TextAction done, bool autoPlay) {
    REGISTERED(DoTweenHelper::TextTol(text, to, duration, formatter, std::move(f), std::move(done), autoPlay))
}
#undef REGISTERED

bool GamePauseHelper::getPause() { return Instance()->pause(); }
void GamePauseHelper::setPause(bool value) { Instance()->pause(value); }

void GamePauseHelper::pause(bool value) {
    // Set before the walk, so code run by the switches below already reads the new state. There is
    // no test for an unchanged value: repeating a call walks the lists again.
    _pause = value;
    // Every list is read by index each time: a tween's callback or a pause
    // switch may register or remove entries while the walk runs.
    for (size_t i = m_pLstTweeners.size(); i-- > 0;) {
        // A switch can shrink the list by several entries. With five tweens, if the one at index 4
        // removes three, the size is 2, so indices 3 and 2 are skipped and the walk goes on at 1.
        if (i >= m_pLstTweeners.size()) continue;
        TweenPtr t = m_pLstTweeners[i];
        // A false result takes the tween off the list. It is looked up again because its index may
        // have moved: in A, B, C, if switching C at index 2 removes A, C now sits at index 1.
        if (!DoTweenHelper::setTweenerPause(t, value)) {
            auto it = std::find(m_pLstTweeners.begin(), m_pLstTweeners.end(), t);
            if (it != m_pLstTweeners.end()) m_pLstTweeners.erase(it);
        }
    }
    for (size_t i = m_pLstTimerIds.size(); i-- > 0;)
        if (!TimerHelper::setTimerPause(m_pLstTimerIds[i], value)) m_pLstTimerIds.erase(m_pLstTimerIds.begin() + i);
    for (size_t i = m_pLstOwnPauses.size(); i-- > 0;) {
        if (i >= m_pLstOwnPauses.size()) continue;
        IOwnPause* p = m_pLstOwnPauses[i].get();
        if (!p) {
            // Erasing by index is fine here, as nothing has run since the entry was read, and
            // going downwards only entries already passed move.
            m_pLstOwnPauses.erase(m_pLstOwnPauses.begin() + i);
            continue;
        }
        p->setPause(value);
    }
    for (size_t i = m_pLstObjects.size(); i-- > 0;) {
        if (i >= m_pLstObjects.size()) continue;
        engine::Object* obj = m_pLstObjects[i].get();
        if (!obj) {
            m_pLstObjects.erase(m_pLstObjects.begin() + i);
            continue;
        }
        pauseObject(obj, value);
    }
}

// Picks the way to pause by the object's registered type. addObjects accepts any engine object, so
// one of a type without a branch here stays listed and logs an error at each switch.
void GamePauseHelper::pauseObject(engine::Object* obj, bool state) {
    namespace reg = engine::reg;
    // While no pauseClipPlayer hook is installed, clip players are left as they are and nothing is
    // logged.
    if (reg::isExactly<engine::ClipPlayer>(obj)) {
        // The shared widgets' animation player pauses clips; it installs itself.
        if (HallServices::pauseClipPlayer) HallServices::pauseClipPlayer(static_cast<engine::ClipPlayer*>(obj), state);
    } else if (reg::isExactly<engine::StateAnimator>(obj)) {
        // Writes fixed values, 0 for paused and 1 for running; no earlier speed is stored. The
        // skeleton player's timeScale below works the same way.
        static_cast<engine::StateAnimator*>(obj)->speed = state ? 0.0f : 1.0f;
    } else if (reg::isExactly<engine::ParticleEmitter>(obj)) {
        auto* ps = static_cast<engine::ParticleEmitter*>(obj);
        if (state)
            ps->pause();
        else
            ps->play();
    } else if (reg::isExactly<engine::UiSkeletonPlayer>(obj)) {
        static_cast<engine::UiSkeletonPlayer*>(obj)->freeze = state;
    } else if (reg::isExactly<engine::SkeletonPlayer>(obj)) {
        static_cast<engine::SkeletonPlayer*>(obj)->timeScale = state ? 0.0f : 1.0f;
    } else {
        LogManager::getInst()->LogError("GamePauseHelper.pause:" + reg::typeName(*obj) + " is not find!");
    }
}

}  // namespace Utilities
