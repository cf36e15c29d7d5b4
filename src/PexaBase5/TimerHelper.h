#pragma once
// The hall's interval timers: callbacks by id on the game clock (scaled, stops at
// time scale 0) or the real-time clock, fired by the per-frame update of one
// scene component on the object "TimerHelper".
//
//   int id = Utilities::TimerHelper::addCallback(fn, 1.0f, param, -1, false);  // every game second
//   Utilities::TimerHelper::setTimerPause(id, true);
//   Utilities::TimerHelper::dropCallback(id);
//
// Ids start at 1 and are never reused in a run, so every id handed out can be
// paused; -1 stays free for callers' "no timer". The object belongs to the scene
// that first needed it: a scene switch takes its timers with it, and the next
// registration makes a fresh one. Main thread only.
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

namespace Utilities {

using TimerFunc = engine::lua::Callback<void(engine::Value)>;

struct TimerItem {
    int32_t id = 0;
    TimerFunc func;            // may be empty
    // Nanoseconds on the timer's clock: in float seconds, whether a short
    // interval is due in a frame would hang on how long the app has run.
    int64_t tmLastCall = 0;
    int32_t loops = 1;         // calls still to come; negative: forever
    float interval = 0;        // seconds between calls
    engine::Value param;       // handed to every call
    bool useRealTime = false;  // real time since start; else scaled game time
    bool isCountDown = false;  // a firing advances tmLastCall by exactly one interval
    bool pause = false;        // the schedule moves on with game time while paused
};

class TimerHelper : public engine::Component {
public:
    static int32_t addCallback(TimerFunc func, float interval, engine::Value param, int32_t loops,
                               bool useRealTime);
    // One call on the game clock after `interval`.
    static int32_t addCallback2(TimerFunc func, float interval);
    static int32_t addCountDown(TimerFunc func, float interval, engine::Value param, int32_t loops,
                                bool useRealTime);
    static bool dropCallback(int32_t id);
    static bool setTimerPause(int32_t timerId, bool pause);
    // Made on first use (a scene object named "TimerHelper").
    static TimerHelper* getInst();

    // Puts the item first in the call list and under its id, replacing an entry
    // with the same id.
    void addItem(std::shared_ptr<TimerItem> item);

    void onUpdate() override;
    void onDestroy() override;

    size_t timerCount() const { return m_pDictTimerItems.size(); }
    const TimerItem* find(int32_t id) const;

private:
    static int32_t add(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime,
                       bool isCountDown);
    static TimerHelper* live();
    void tick(int64_t gameNowNs, int64_t realNowNs, float gameDelta);
    void remove(const std::shared_ptr<TimerItem>& item);
    void fire(const std::shared_ptr<TimerItem>& item);

    // Newest first, oldest last.
    std::list<std::shared_ptr<TimerItem>> m_mapCalls;
    std::unordered_map<int32_t, std::shared_ptr<TimerItem>> m_pDictTimerItems;

    static engine::Ref<TimerHelper> g_pSelf;
    static int32_t g_iId;
};

}  // namespace Utilities
