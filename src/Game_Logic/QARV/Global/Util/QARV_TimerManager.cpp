/*
 * Schedules callbacks and fires them from one late pass per frame. Scheduling takes an event from
 * the pool, or creates one in m_store, fills it and appends it to the active list. Pause, resume
 * and cancel only set flags on an event found by id; onLateUpdate fires the live events and
 * returns dead ones to the pool. The two lists hold plain pointers into m_store, so an event must
 * be on at most one of them at a time.
 */
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"

#include <exception>
#include <string>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/core/Time.h"

namespace {

bool GameRunning() { return QARV_GlobalData::iFishGameState == FishBehaviour::kRunning; }

void LogCallbackError(const std::string& message, const std::string& trace) {
    LogManager::getInst()->LogError("TimerManager执行异常，请检查！：" + message + "\n" + trace, __FILE__, __LINE__);
}

}  // namespace

using Event = QARV_TimerManager::QARV_TimerEvent;

double Event::Now() const {
    return m_bRealTime ? engine::Time::realtimeSinceStartupAsDouble() : engine::Time::timeAsDouble();
}

// Releases the callbacks and the parameter, so that a pooled event does not keep alive what they
// hold.
void Event::Clear() {
    m_fun.reset();
    m_fun_NoneArg.reset();
    m_param = engine::Value();
    m_valid = false;
    m_paused = false;
}

// A refusal happens before any field is set, so it uses up no id. The callback itself is stored by
// Schedule afterwards.
bool Event::Init(float firstDelay, float interval, int32_t loops, bool useRealTime, bool hasCallback) {
    if (!hasCallback) {
        LogManager::getInst()->LogWarning("TimerEvent Init Error: func == null", __FILE__, __LINE__);
        return false;
    }
    if (loops < -1) {
        LogManager::getInst()->LogWarning("TimerEvent init Error: loops = " + std::to_string(loops), __FILE__,
                                          __LINE__);
        return false;
    }
    m_interval = interval;
    m_loops = loops;
    m_bRealTime = useRealTime;
    m_id = ++eventUUID;
    m_valid = true;
    m_paused = false;
    m_executeCount = 0;
    m_dueTime = Now() + double(firstDelay);
    return true;
}

// Exceptions end here, so one failing callback cannot break off the late pass for the other
// events. The failed firing still counts against m_loops.
void Event::Invoke() {
    try {
        if (m_fun)
            m_fun(m_param);
        else if (m_fun_NoneArg)
            m_fun_NoneArg();
    } catch (const engine::lua::ScriptError& e) {
        LogCallbackError(e.message(), e.traceback());
    } catch (const std::exception& e) {
        LogCallbackError(e.what(), "");
    } catch (...) {
        LogCallbackError("unknown exception", "");
    }
}

void Event::HandleUpdate(float delta) {
    if (!GameRunning() || !m_valid) return;
    if (m_paused) {
        // Moving the due time along with the frame keeps the remaining wait: an event 2 s from due
        // still has 2 s left after a 3 s pause.
        m_dueTime += double(delta);
        return;
    }
    m_executeCount = 0;
    for (;;) {
        if (Now() < m_dueTime) return;
        // Asked again before each firing, because the previous callback may have stopped the game
        // or paused or cancelled this event.
        if (!GameRunning() || !m_valid || m_paused) return;
        Invoke();
        // A count of 3 fires three times and then ends; 0 and -1 fail the first test and go on
        // without limit.
        if (m_loops > 0 && --m_loops == 0) {
            m_valid = false;
            return;
        }
        // Without an interval the due time would never advance and this loop would not end.
        if (m_interval <= 0) return;
        // Counts from the old due time, not from now, so lateness does not add up: due at 10 with
        // interval 1 and visited at 12.5, it fires for 10, 11 and 12 and is next due at 13.
        m_dueTime += double(m_interval);
        // The due time has already advanced here, so firings cut off by the limit follow in later
        // frames.
        if (++m_executeCount > QARV_TimerManager::kMaxCatchUp) return;
    }
}

QARV_TimerManager::QARV_TimerManager() {
    m_activeList.reserve(64);
    m_poolList.reserve(64);
}

Event* QARV_TimerManager::TakeEvent() {
    if (!m_poolList.empty()) {
        Event* e = m_poolList.back();
        m_poolList.pop_back();
        return e;
    }
    // Growing m_store moves the owning pointers, not the events, so raw pointers in the lists stay
    // valid.
    m_store.push_back(std::make_unique<Event>());
    return m_store.back().get();
}

int64_t QARV_TimerManager::Finish(Event* e, bool accepted) {
    m_newEvent = nullptr;
    if (!accepted) {
        // A refused event never reaches the active list.
        e->Clear();
        m_poolList.push_back(e);
        return 0;
    }
    m_activeList.push_back(e);
    return e->m_id;
}

int64_t QARV_TimerManager::Schedule(TimerCallback fun, float firstDelay, float interval, int32_t loops,
                                    bool useRealTime) {
    Event* e = m_newEvent = TakeEvent();
    e->Clear();
    // The callback is tested before it is moved into the event on the next line.
    if (!e->Init(firstDelay, interval, loops, useRealTime, static_cast<bool>(fun))) return Finish(e, false);
    e->m_fun_NoneArg = std::move(fun);
    return Finish(e, true);
}

int64_t QARV_TimerManager::Schedule(TimerArgCallback fun, engine::Value param, float firstDelay, float interval,
                                    int32_t loops, bool useRealTime) {
    Event* e = m_newEvent = TakeEvent();
    e->Clear();
    if (!e->Init(firstDelay, interval, loops, useRealTime, static_cast<bool>(fun))) return Finish(e, false);
    e->m_fun = std::move(fun);
    e->m_param = std::move(param);
    return Finish(e, true);
}

// The interval serves as the first delay too, so nothing fires at once.
int64_t QARV_TimerManager::AddEvent(TimerCallback fun, float interval, int32_t loops, bool useRealTime) {
    return Schedule(std::move(fun), interval, interval, loops, useRealTime);
}

int64_t QARV_TimerManager::AddEvent(TimerCallback fun, float delay, float interval, int32_t loops, bool useRealTime) {
    return Schedule(std::move(fun), delay, interval, loops, useRealTime);
}

int64_t QARV_TimerManager::AddEvent(TimerArgCallback fun, engine::Value param, float interval, int32_t loops,
                                    bool useRealTime) {
    return Schedule(std::move(fun), std::move(param), interval, interval, loops, useRealTime);
}

// Due immediately, so it fires in this frame's late pass if that is still to come. Scheduled from
// a timer callback, it waits for the next frame.
int64_t QARV_TimerManager::AddEndOfFrameEvent(TimerCallback fun) { return Schedule(std::move(fun), 0, 0, 1, false); }

int64_t QARV_TimerManager::AddNextFrameEvent(TimerCallback fun) {
    // Game time stands still within a frame, so the extra millisecond keeps the event out of this
    // frame's pass.
    return Schedule(std::move(fun), 0.001f, 0, 1, false);
}

// Searches the active list only. A cancelled or finished event is still found until the late pass
// recycles it, so the calls below can return true for one.
Event* QARV_TimerManager::FindEvent(int64_t id) const {
    for (Event* e : m_activeList)
        if (e->m_id == id) return e;
    return nullptr;
}

bool QARV_TimerManager::PauseEvent(int64_t id) {
    Event* e = FindEvent(id);
    if (e) e->m_paused = true;
    return e != nullptr;
}

bool QARV_TimerManager::ResumeEvent(int64_t id) {
    Event* e = FindEvent(id);
    if (e) e->m_paused = false;
    return e != nullptr;
}

bool QARV_TimerManager::CancelEvent(int64_t id) {
    Event* e = FindEvent(id);
    // Only marks the event. It may be cancelling itself from its own callback, and removing it
    // here would destroy that callback while it runs and shift the list under the late pass.
    if (e) e->m_valid = false;
    return e != nullptr;
}

void QARV_TimerManager::CancelAllEvent() {
    for (Event* e : m_activeList) e->m_valid = false;
}

std::vector<int64_t> QARV_TimerManager::GetAllEventID() const {
    std::vector<int64_t> ids;
    ids.reserve(m_activeList.size());
    for (Event* e : m_activeList) ids.push_back(e->m_id);
    return ids;
}

void QARV_TimerManager::onLateUpdate() {
    const float delta = engine::Time::deltaTime();
    m_eventBatch = 0;
    // Events scheduled by callbacks land above the index and wait for the next frame.
    for (m_eventIterator = int32_t(m_activeList.size()) - 1;
         m_eventIterator >= 0 && !m_activeList.empty() && m_eventBatch < m_maxEventPerFrame; --m_eventIterator) {
        // The pointer is taken out first: a callback may schedule events and make the list
        // reallocate, but the event itself does not move.
        Event* e = m_activeList[size_t(m_eventIterator)];
        if (e->m_valid) {
            e->HandleUpdate(delta);
            // Paused events count towards the limit as well; recycled ones do not.
            ++m_eventBatch;
        } else {
            // An event that ends during its visit above is recycled here in a later pass. Erasing
            // moves only entries above the index, so the step down still reaches the next
            // unvisited one.
            e->Clear();
            m_poolList.push_back(e);
            m_activeList.erase(m_activeList.begin() + m_eventIterator);
        }
    }
}
