#include "PexaBase5/TimerHelper.h"

#include <climits>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Utilities {

engine::Ref<TimerHelper> TimerHelper::g_pSelf;

namespace {
// Destroyed just before g_pSelf (defined after it): a holder of timers that is
// itself a static, destroyed later at exit, finds no helper instead of a dead one.
bool g_selfGone = false;
struct SelfGoneMark {
    ~SelfGoneMark() { g_selfGone = true; }
} g_selfGoneMark;
}  // namespace
int32_t TimerHelper::g_iId = 1;

namespace {

// Frame times are whole nanoseconds, intervals whole microseconds: a timer
// short of its interval by less than a microsecond (six frames of 1/30 s
// against 0.2 s) is due in that frame.
constexpr int64_t kDueSlackNs = 1000;

int64_t clockNow(bool useRealTime) {
    return useRealTime ? engine::Time::realtimeNs() : engine::Time::timeNs();
}

}  // namespace

TimerHelper* TimerHelper::live() {
    if (g_selfGone) return nullptr;
    TimerHelper* self = g_pSelf.get();
    // A helper whose object is being destroyed holds no timers any more.
    if (self && self->sceneObject() && self->sceneObject()->destroyPending()) return nullptr;
    return self;
}

TimerHelper* TimerHelper::getInst() {
    if (TimerHelper* self = live()) return self;
    auto* obj = engine::SceneObject::create("TimerHelper");
    g_pSelf = obj->add<TimerHelper>();
    return g_pSelf.get();
}

int32_t TimerHelper::add(TimerFunc func, float interval, engine::Value param, int32_t loops, bool useRealTime,
                         bool isCountDown) {
    auto item = std::make_shared<TimerItem>();
    item->id = g_iId;
    // Never wraps into 0 or negatives, which callers read as "no timer".
    g_iId = g_iId == INT32_MAX ? 1 : g_iId + 1;
    item->func = std::move(func);
    item->interval = interval;
    item->param = std::move(param);
    item->loops = loops;
    item->useRealTime = useRealTime;
    item->isCountDown = isCountDown;
    item->tmLastCall = clockNow(useRealTime);
    int32_t id = item->id;
    getInst()->addItem(std::move(item));
    return id;
}

int32_t TimerHelper::addCallback(TimerFunc func, float interval, engine::Value param, int32_t loops,
                                 bool useRealTime) {
    return add(std::move(func), interval, std::move(param), loops, useRealTime, false);
}

int32_t TimerHelper::addCallback2(TimerFunc func, float interval) {
    return addCallback(std::move(func), interval, engine::Value{}, 1, false);
}

int32_t TimerHelper::addCountDown(TimerFunc func, float interval, engine::Value param, int32_t loops,
                                  bool useRealTime) {
    return add(std::move(func), interval, std::move(param), loops, useRealTime, true);
}

bool TimerHelper::dropCallback(int32_t id) {
    TimerHelper* self = live();
    if (!self) return false;
    auto it = self->m_pDictTimerItems.find(id);
    if (it == self->m_pDictTimerItems.end()) return false;
    auto item = it->second;
    self->remove(item);
    return true;
}

bool TimerHelper::setTimerPause(int32_t timerId, bool pause) {
    TimerHelper* self = live();
    if (timerId <= 0 || !self) return false;
    auto it = self->m_pDictTimerItems.find(timerId);
    if (it == self->m_pDictTimerItems.end()) return false;
    it->second->pause = pause;
    return true;
}

void TimerHelper::addItem(std::shared_ptr<TimerItem> item) {
    auto old = m_pDictTimerItems.find(item->id);
    if (old != m_pDictTimerItems.end()) m_mapCalls.remove(old->second);
    m_pDictTimerItems[item->id] = item;
    m_mapCalls.push_front(std::move(item));
}

const TimerItem* TimerHelper::find(int32_t id) const {
    auto it = m_pDictTimerItems.find(id);
    return it == m_pDictTimerItems.end() ? nullptr : it->second.get();
}

void TimerHelper::remove(const std::shared_ptr<TimerItem>& item) {
    m_mapCalls.remove(item);
    auto it = m_pDictTimerItems.find(item->id);
    if (it != m_pDictTimerItems.end() && it->second == item) m_pDictTimerItems.erase(it);
}

void TimerHelper::onUpdate() {
    tick(engine::Time::timeNs(), engine::Time::realtimeNs(), engine::Time::deltaTime());
}

void TimerHelper::onDestroy() {
    m_mapCalls.clear();
    m_pDictTimerItems.clear();
}

void TimerHelper::tick(int64_t gameNowNs, int64_t realNowNs, float gameDelta) {
    // Oldest first, each timer at most once a frame. The walk runs over the list
    // as it stood when the frame began: timers added by callbacks wait for the
    // next frame, timers dropped before their turn are skipped.
    std::vector<std::shared_ptr<TimerItem>> walk(m_mapCalls.rbegin(), m_mapCalls.rend());
    engine::Ref<TimerHelper> self(this);
    for (const auto& item : walk) {
        if (!self) return;  // a callback destroyed the helper
        auto it = m_pDictTimerItems.find(item->id);
        if (it == m_pDictTimerItems.end() || it->second != item) continue;
        if (item->pause) {
            item->tmLastCall += engine::Time::toNs(gameDelta);
            continue;
        }
        const int64_t now = item->useRealTime ? realNowNs : gameNowNs;
        const int64_t interval = engine::Time::toNs(item->interval);
        if (item->tmLastCall + interval - now >= kDueSlackNs) continue;
        item->tmLastCall = item->isCountDown ? item->tmLastCall + interval : now;
        if (item->loops > 0) --item->loops;
        if (item->loops == 0) remove(item);
        fire(item);
    }
}

void TimerHelper::fire(const std::shared_ptr<TimerItem>& item) {
    if (!item->func) return;
    try {
        item->func(item->param);
    } catch (const engine::lua::ScriptError& e) {
        ENGINE_LOG_ERROR("catch TimerHelper callback exception: {}\n{}", e.message(), e.traceback());
        remove(item);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("catch TimerHelper callback exception: {}\n", e.what());
        remove(item);
    } catch (...) {
        ENGINE_LOG_ERROR("catch TimerHelper callback exception: unknown failure\n");
        remove(item);
    }
}

}  // namespace Utilities
