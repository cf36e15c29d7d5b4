#pragma once
// The hall's interval timers: callbacks by id on the game clock (scaled, stops at
// time scale 0) or the real-time clock, fired from one per-frame update.
//
//   int id = Utilities::TimerHelper::addCallback(fn, 1.0f, param, -1, false);  // every game second
//   Utilities::TimerHelper::setTimerPause(id, true);
//   Utilities::TimerHelper::dropCallback(id);
//
// Ids start at 1 and are never reused in a run, so every id handed out can be
// paused; -1 stays free for callers' "no timer". Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

namespace Utilities {

using TimerParam = std::any;
using TimerFunc = std::function<void(const TimerParam&)>;

struct TimerItem {
    int32_t id = 0;
    TimerFunc func;          // may be empty
    float tmLastCall = 0;    // seconds on the timer's clock
    int32_t loops = 1;       // calls still to come; negative: forever
    float interval = 0;      // seconds between calls
    TimerParam param;        // handed to every call
    bool useRealTime = false;
    bool isCountDown = false;  // a firing advances tmLastCall by one interval
    bool pause = false;
};

class TimerHelper {
public:
    static int32_t addCallback(TimerFunc func, float interval, TimerParam param, int32_t loops, bool useRealTime);
    // One call on the game clock after `interval`.
    static int32_t addCallback2(TimerFunc func, float interval);
    static int32_t addCountDown(TimerFunc func, float interval, TimerParam param, int32_t loops, bool useRealTime);
    static bool dropCallback(int32_t id);
    static bool setTimerPause(int32_t timerId, bool pause);
    static TimerHelper* getInst();

    // Puts the item first in the call list and under its id, replacing an entry
    // with the same id.
    void addItem(std::shared_ptr<TimerItem> item);

    // One frame: both clocks read once; gameDelta moves paused timers' schedules.
    void tick(float gameNow, float realNow, float gameDelta);

    // Reads of the two clocks for registrations; the per-frame update passes its own.
    static void setClocks(std::function<float()> gameNow, std::function<float()> realNow);
    // Forgets the current instance (its timers are gone with it), as a scene switch does.
    static void resetInstance();

    size_t timerCount() const { return m_pDictTimerItems.size(); }
    const TimerItem* find(int32_t id) const;

private:
    static int32_t add(TimerFunc func, float interval, TimerParam param, int32_t loops, bool useRealTime,
                       bool isCountDown);
    void remove(const std::shared_ptr<TimerItem>& item);
    void fire(const std::shared_ptr<TimerItem>& item);

    // Newest first, oldest last.
    std::list<std::shared_ptr<TimerItem>> m_mapCalls;
    std::unordered_map<int32_t, std::shared_ptr<TimerItem>> m_pDictTimerItems;
    static int32_t g_iId;
};

}  // namespace Utilities
