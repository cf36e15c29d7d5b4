#pragma once
// The fishing game's interval timers: callbacks by id in game or real time,
// one-shot, counted or endless, held while paused, and silent while the game
// is stopped. One service per scene (the object "FishTimerHelper").
//
//   int id = FishTimerHelper::addCallback(fn, 1.0f, {}, -1, false);  // every game second
//   FishTimerHelper::setTimerPause(id, true);
//   FishTimerHelper::dropCallback(id);
//
// Ids start at 0 and are never reused in a run. Main thread only.
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/Object.h"

class FishTimerHelper : public FishBehaviour {
public:
    using TimerItem = Utilities::TimerItem;
    using TimerFunc = Utilities::TimerFunc;

    static FishTimerHelper* getInst();
    static int32_t addCallback(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime);
    // One firing after `interval` seconds of game time.
    static int32_t addCallback2(TimerFunc func, float interval);
    // As addCallback, but the next interval counts from the due time (no drift).
    static int32_t addCountDown(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime);
    // Whether the id is known; the id stays known (a second drop is true again).
    static bool dropCallback(int32_t id);
    // Forgets every id; running timers keep running.
    static void dropAllCallback();
    static bool setTimerPause(int32_t timerId, bool pause);

    void onUpdate() override;
    void onDestroy() override;

    size_t runningCount() const { return m_pLstCalls.size(); }
    // Ids handed out so far (tests start a run at 0 again).
    static void ResetIds() { m_iId = 0; }

private:
    static int32_t add(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime,
                       bool isCountDown);
    static FishTimerHelper* live();
    void tick(int64_t gameNowNs, int64_t realNowNs, float gameDelta);

    static inline engine::Ref<FishTimerHelper> m_pInstance;
    static inline int32_t m_iId = 0;

    void removeRunning(TimerItem* item);
    bool isRunning(TimerItem* item) const { return m_running.count(item) != 0; }

    std::list<std::shared_ptr<TimerItem>> m_pLstCalls;  // newest first
    std::unordered_map<TimerItem*, std::list<std::shared_ptr<TimerItem>>::iterator> m_running;
    std::unordered_map<int32_t, std::shared_ptr<TimerItem>> m_pDictTimerItems;
};
