#pragma once
// The fishing game's timer service: callbacks after a delay, repeating or not,
// on the game clock (scaled time) or the real clock, by id. One late pass per
// drawn frame visits the events newest first, at most 500 live ones, and an
// event behind its schedule fires at most 21 times a frame, catching up later.
// Nothing fires and no paused due time moves while the game is stopped.
//
//   auto* timers = QARV_TimerManager::GetInstance();
//   int64_t id = timers->AddEvent([] { ... }, 1.5f, 1, false);  // once, 1.5 s of game time
//   timers->CancelEvent(id);
//
// Ids count up from 10001 and are never reused; 0 means refused. Event objects
// are pooled, so scheduling allocates nothing after warm-up. Main thread only;
// callbacks may schedule, pause and cancel timers, their own included.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/QARV_MonoSingleton.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

using TimerCallback = engine::lua::Callback<void()>;
using TimerArgCallback = engine::lua::Callback<void(engine::Value)>;

class QARV_TimerManager : public QARV_MonoSingleton<QARV_TimerManager> {
public:
    class QARV_TimerEvent {
    public:
        // 64-bit, so the counter cannot overflow in any run.
        static inline int64_t eventUUID = 10000;

        int64_t m_id = 0;
        TimerArgCallback m_fun;
        TimerCallback m_fun_NoneArg;
        engine::Value m_param;
        int32_t m_loops = 0;  // firings still to come; 0 or -1: no limit
        bool m_bRealTime = false;
        float m_interval = 0;  // <= 0: at most once a frame
        double m_dueTime = 0;  // seconds on the chosen clock
        int32_t m_executeCount = 0;

        bool VALID_ENABLE() const { return m_valid; }
        bool PAUSE_ENABLE() const { return m_paused; }

    private:
        friend class QARV_TimerManager;
        bool Init(float firstDelay, float interval, int32_t loops, bool useRealTime, bool hasCallback);
        void HandleUpdate(float delta);
        void Invoke();
        double Now() const;
        void Clear();

        bool m_valid = false;
        bool m_paused = false;
    };

    static constexpr int32_t kMaxEventPerFrame = 500;
    static constexpr int32_t kMaxCatchUp = 20;

    QARV_TimerManager();
    // Events are owned here; a copy of the manager would share them.
    QARV_TimerManager(const QARV_TimerManager&) = delete;
    QARV_TimerManager& operator=(const QARV_TimerManager&) = delete;

    int64_t AddEvent(TimerCallback fun, float interval, int32_t loops, bool useRealTime);
    int64_t AddEvent(TimerCallback fun, float delay, float interval, int32_t loops, bool useRealTime);
    int64_t AddEvent(TimerArgCallback fun, engine::Value param, float interval, int32_t loops, bool useRealTime);
    int64_t Schedule(TimerCallback fun, float firstDelay, float interval, int32_t loops, bool useRealTime);
    int64_t Schedule(TimerArgCallback fun, engine::Value param, float firstDelay, float interval, int32_t loops,
                     bool useRealTime);
    int64_t AddEndOfFrameEvent(TimerCallback fun);
    int64_t AddNextFrameEvent(TimerCallback fun);

    bool PauseEvent(int64_t id);
    bool ResumeEvent(int64_t id);
    bool CancelEvent(int64_t id);
    void CancelAllEvent();
    QARV_TimerEvent* FindEvent(int64_t id) const;
    // Oldest first, finished ones not yet recycled included.
    std::vector<int64_t> GetAllEventID() const;

    void onLateUpdate() override;

    int32_t m_maxEventPerFrame = kMaxEventPerFrame;
    int32_t m_eventBatch = 0;
    int32_t m_eventIterator = 0;
    // In order of scheduling, newest last; events are owned by m_store.
    std::vector<QARV_TimerEvent*> m_activeList;
    std::vector<QARV_TimerEvent*> m_poolList;
    QARV_TimerEvent* m_newEvent = nullptr;

private:
    QARV_TimerEvent* TakeEvent();
    int64_t Finish(QARV_TimerEvent* e, bool accepted);

    std::vector<std::unique_ptr<QARV_TimerEvent>> m_store;
};
