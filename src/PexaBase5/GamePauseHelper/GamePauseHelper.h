#pragma once
// The game-wide pause: tweens, timers, objects with their own pause switch and
// animation players registered here stop and go on together.
//
//   Utilities::GamePauseHelper::addObjects(animator);
//   Utilities::GamePauseHelper::setPause(true);   // everything registered stops
//
// Lists keep their newest entry first and are walked from the last entry to the
// first. Entries that turn out empty at a switch (killed tweens, finished or
// dropped timers, destroyed objects) leave their list; players of a type not
// handled here (matched by exact type) are logged and kept. Registrations do not
// follow the life of what they name otherwise. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/GamePauseHelper/IOwnPause.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/Object.h"

namespace Utilities {

class GamePauseHelper {
public:
    using TweenPtr = engine::TweenPtr;

    GamePauseHelper() = default;
    virtual ~GamePauseHelper() = default;
    GamePauseHelper(const GamePauseHelper&) = delete;
    GamePauseHelper& operator=(const GamePauseHelper&) = delete;

    // Made on first use.
    static GamePauseHelper* Instance();
    // Forgets the instance (the next use starts empty and unpaused) and the popups.
    static void clear();

    static void addTweener(const TweenPtr& tween);
    static void removeTweener(const TweenPtr& tween);
    static void addTimerId(int32_t id);
    static void removeTimerId(int32_t id);
    static void addOwnPause(IOwnPause* p);
    static void removeOwnPause(IOwnPause* p);
    static void addObjects(engine::Object* obj);
    static void removeObjects(engine::Object* obj);

    // Timers made through the timer helper and registered here.
    static int32_t addCallback(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime);
    static int32_t addCallback2(TimerFunc func, float interval);
    static int32_t addCountDown(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime);
    static bool dropCallback(int32_t id);

    // Tweens made through the tween helper and registered here.
    static TweenPtr Tof(float from, float to, float duration, DoTweenHelper::FloatAction onUpdate);
    static TweenPtr Toi(int32_t from, int32_t to, float duration, DoTweenHelper::IntAction onUpdate);
    static TweenPtr Toi(int64_t from, int64_t to, float duration, DoTweenHelper::LongAction onUpdate);
    static TweenPtr Tol(int64_t from, int64_t to, float duration, DoTweenHelper::LongAction onUpdate,
                        DoTweenHelper::LongAction onComplete);
    static TweenPtr TextTof(engine::Label* text, float to, float duration, const std::string& formatter,
                            DoTweenHelper::TextAction onUpdate, DoTweenHelper::TextAction onComplete, bool autoPlay);
    static TweenPtr TextToi(engine::Label* text, int64_t to, float duration, const std::string& formatter,
                            DoTweenHelper::TextAction onUpdate, DoTweenHelper::TextAction onComplete, bool autoPlay);
    static TweenPtr TextTol(engine::Label* text, int64_t to, float duration, const std::string& formatter,
                            DoTweenHelper::TextAction onUpdate, DoTweenHelper::TextAction onComplete, bool autoPlay);

    static bool getPause();
    static void setPause(bool value);

    bool pause() const { return _pause; }
    // Stores the state and walks every list (also when the state is unchanged).
    virtual void pause(bool value);

    size_t tweenerCount() const { return m_pLstTweeners.size(); }
    size_t timerIdCount() const { return m_pLstTimerIds.size(); }
    size_t ownPauseCount() const { return m_pLstOwnPauses.size(); }
    size_t objectCount() const { return m_pLstObjects.size(); }
    const std::vector<int32_t>& timerIds() const { return m_pLstTimerIds; }

private:
    // A pausable thing; scene objects are held by handle so a destroyed one
    // reads as empty.
    struct OwnPauseEntry {
        IOwnPause* ptr = nullptr;
        engine::Ref<engine::Object> object;
        bool isObject = false;
        IOwnPause* get() const { return !isObject || object ? ptr : nullptr; }
    };

    void pauseObject(engine::Object* obj, bool state);

    static inline std::unique_ptr<GamePauseHelper> _instance;

    bool _pause = false;
    std::vector<TweenPtr> m_pLstTweeners;
    std::vector<int32_t> m_pLstTimerIds;
    std::vector<OwnPauseEntry> m_pLstOwnPauses;
    std::vector<engine::Ref<engine::Object>> m_pLstObjects;
};

}  // namespace Utilities
