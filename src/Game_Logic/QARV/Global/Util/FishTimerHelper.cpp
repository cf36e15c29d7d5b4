/*
 * Keeps a list of timers and, on each update, calls those whose interval has run out. The static
 * functions work on one shared component, created when first needed. A new timer enters three
 * containers: the list that tick walks, an index into that list for removal, and the id dictionary
 * that drop and pause search. Leaving the list and the index is what stops a timer, so its id
 * entry can outlive it.
 */
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"

#include <exception>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// The shared timer record keeps whole nanoseconds of the timer's clock.
int64_t clockNow(bool useRealTime) {
    return useRealTime ? engine::Time::realtimeNs() : engine::Time::timeNs();
}

}  // namespace

// An instance whose object is already marked for destruction counts as gone. A timer added during
// teardown therefore lands on a fresh service instead of one whose lists are about to be cleared.
FishTimerHelper* FishTimerHelper::live() {
    FishTimerHelper* self = m_pInstance.get();
    if (self && self->sceneObject() && self->sceneObject()->destroyPending()) return nullptr;
    return self;
}

FishTimerHelper* FishTimerHelper::getInst() {
    if (FishTimerHelper* self = live()) return self;
    auto* obj = engine::SceneObject::create("FishTimerHelper");
    m_pInstance = obj->add<FishTimerHelper>();
    return m_pInstance.get();
}

int32_t FishTimerHelper::add(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime,
                             bool isCountDown) {
    FishTimerHelper* self = getInst();
    auto item = std::make_shared<TimerItem>();
    item->id = m_iId;
    // Ids only grow; past the top there is nothing sound to hand out, so the
    // last one repeats (two billion timers in one run do not happen).
    if (m_iId < INT32_MAX) ++m_iId;
    item->func = std::move(func);
    // Counting starts at the moment of adding, so the first call comes one full interval later:
    // added at 5 s with interval 1, it is due at 6 s.
    item->tmLastCall = clockNow(useRealTime);
    item->loops = loops;
    item->interval = interval;
    item->param = std::move(param);
    item->useRealTime = useRealTime;
    item->isCountDown = isCountDown;
    self->m_pLstCalls.push_front(item);
    // Erasing other entries of a std::list leaves this iterator valid, so removeRunning can take
    // the timer out without a search.
    self->m_running[item.get()] = self->m_pLstCalls.begin();
    self->m_pDictTimerItems[item->id] = item;
    return item->id;
}

int32_t FishTimerHelper::addCallback(TimerFunc func, float interval, engine::Value param, int32_t loops,
                                     bool useRealTime) {
    return add(std::move(func), interval, std::move(param), loops, useRealTime, false);
}

int32_t FishTimerHelper::addCallback2(TimerFunc func, float interval) {
    return addCallback(std::move(func), interval, engine::Value{}, 1, false);
}

int32_t FishTimerHelper::addCountDown(TimerFunc func, float interval, engine::Value param, int32_t loops,
                                      bool useRealTime) {
    return add(std::move(func), interval, std::move(param), loops, useRealTime, true);
}

bool FishTimerHelper::dropCallback(int32_t id) {
    FishTimerHelper* self = getInst();
    auto it = self->m_pDictTimerItems.find(id);
    if (it == self->m_pDictTimerItems.end()) return false;
    self->removeRunning(it->second.get());
    return true;
}

void FishTimerHelper::dropAllCallback() { getInst()->m_pDictTimerItems.clear(); }

bool FishTimerHelper::setTimerPause(int32_t timerId, bool pause) {
    if (timerId <= 0) return false;
    FishTimerHelper* self = getInst();
    auto it = self->m_pDictTimerItems.find(timerId);
    if (it == self->m_pDictTimerItems.end()) return false;
    it->second->pause = pause;
    return true;
}

void FishTimerHelper::removeRunning(TimerItem* item) {
    auto it = m_running.find(item);
    if (it == m_running.end()) return;
    m_pLstCalls.erase(it->second);
    m_running.erase(it);
}

void FishTimerHelper::onUpdate() {
    tick(engine::Time::timeNs(), engine::Time::realtimeNs(), engine::Time::deltaTime());
}

void FishTimerHelper::onDestroy() {
    m_pLstCalls.clear();
    m_running.clear();
    m_pDictTimerItems.clear();
}

void FishTimerHelper::tick(int64_t gameNowNs, int64_t realNowNs, float gameDelta) {
    // No timestamp moves while the game is stopped, so a real-time timer whose interval ran out
    // meanwhile fires on the first tick afterwards.
    if (FishGameStop()) return;
    // Oldest first, over the list as it stood when the walk began: timers that
    // callbacks add wait for the next frame, timers they drop are skipped.
    std::vector<std::shared_ptr<TimerItem>> walk(m_pLstCalls.rbegin(), m_pLstCalls.rend());
    engine::Ref<FishTimerHelper> self(this);
    for (const auto& item : walk) {
        if (!self) return;  // a callback destroyed the service
        // The walk holds shared pointers, so a timer dropped by a callback stays allocated and its
        // address cannot pass to a new timer and fool this lookup.
        if (!isRunning(item.get())) continue;
        if (item->pause) {
            // Moving the last call along with the clock preserves the time left. A game-time timer
            // with interval 2, last called at 10 and paused from 11 to 14, moves to 13 and is due
            // at 15.
            item->tmLastCall += engine::Time::toNs(gameDelta);
            continue;
        }
        const int64_t now = item->useRealTime ? realNowNs : gameNowNs;
        const int64_t due = item->tmLastCall + engine::Time::toNs(item->interval);
        if (now < due) continue;
        // With interval 1, last call 10 and a tick at 11.3, a count-down timer stores 11 and is
        // next due at 12, while a plain one stores 11.3 and is next due at 12.3. A late count-down
        // timer catches up by one call per tick.
        item->tmLastCall = item->isCountDown ? due : now;
        if (item->loops > 0) --item->loops;
        // A negative count never reaches 0 and so runs endlessly, while a count given as 0 fires
        // once. The last round leaves the list before its callback runs; the walk's pointer keeps
        // the item alive for the call.
        if (item->loops == 0) removeRunning(item.get());
        if (!item->func) continue;
        if (FishGameStop()) return;  // an earlier callback of this walk stopped the game
        try {
            item->func(item->param);
        } catch (const engine::lua::ScriptError& e) {
            LogManager::getInst()->LogError("FishTimerHelper callback failed: " + e.message() + "\n" + e.traceback());
            // A timer whose callback throws is stopped, so it does not log the same failure at
            // every interval.
            removeRunning(item.get());
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("FishTimerHelper callback failed: ") + e.what());
            removeRunning(item.get());
        }
    }
}
