/*
 * Runs coroutine tasks by leaving a WaitState in each suspended coroutine's promise and testing it
 * in later passes. start() records a task and runs its first step; after that the frame,
 * fixed-step and end-of-frame passes resume it, or a finished child does. Records are owned by a
 * map and found by id, because any step may start or stop other tasks. A stop aimed at a task in
 * the middle of a step is only flagged, then carried out when the step returns.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

using detail::SimpleAwait;
using detail::WaitKind;
using detail::WaitState;
using detail::World;

namespace {
SimpleAwait make(WaitKind kind) {
    WaitState w;
    w.kind = kind;
    return SimpleAwait{std::move(w)};
}
}  // namespace

SimpleAwait nextFrame() { return make(WaitKind::NextFrame); }

SimpleAwait seconds(float s) {
    auto a = make(WaitKind::Seconds);
    // The target is fixed when seconds() is called, not when it is awaited: called at 2.0 s with
    // 1.5, it is 3.5 s.
    a.wait.targetNs = Time::timeNs() + Time::toNs(s);
    return a;
}

SimpleAwait realSeconds(float s) {
    auto a = make(WaitKind::RealSeconds);
    a.wait.targetNs = Time::realtimeNs() + Time::toNs(s);
    return a;
}

SimpleAwait endOfFrame() { return make(WaitKind::EndOfFrame); }
SimpleAwait fixedStep() { return make(WaitKind::FixedStep); }

SimpleAwait until(std::function<bool()> predicate) {
    auto a = make(WaitKind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

namespace detail {

namespace {
// One name may hold several factories, since different component classes can register a task under
// the same name; the first whose type matches is used.
std::unordered_map<std::string, std::vector<TaskFactory>, StringHash, std::equal_to<>>& taskFactories() {
    static std::unordered_map<std::string, std::vector<TaskFactory>, StringHash, std::equal_to<>> t;
    return t;
}
}  // namespace

void registerTaskFactory(std::string name, TaskFactory make) { taskFactories()[std::move(name)].push_back(std::move(make)); }

bool makeTaskByName(Component& c, std::string_view name, Task& out) {
    auto it = taskFactories().find(name);
    if (it == taskFactories().end()) return false;
    for (auto& make : it->second)
        if (make(c, out)) return true;
    return false;
}

void beginWait(std::coroutine_handle<TaskPromise> h, WaitState wait) {
    // Stamps the wait so a pass can tell old waits from new: one begun in frame 10 is skipped
    // while the serial is 10 and can resume at 11.
    wait.since = wait.kind == WaitKind::FixedStep ? World::get().tasks.fixedStepCount() : detail::timeState().frameSerial;
    h.promise().wait = std::move(wait);
}

bool ChildAwait::await_suspend(std::coroutine_handle<TaskPromise> h) {
    auto& tasks = World::get().tasks;
    auto* parent = tasks.find(h.promise().id);
    if (!parent) return false;
    uint64_t childId = 0;
    h.promise().wait = WaitState{};
    h.promise().wait.kind = WaitKind::Child;
    // The child's first step runs inside this call. The parent still counts as running, so a stop
    // aimed at it meanwhile is deferred and its record stays valid.
    auto result = tasks.start(parent->runner, child.release(), parent->id, childId);
    if (result == TaskScheduler::StartResult::Running) {
        h.promise().wait.child = childId;
        return true;
    }
    h.promise().wait = WaitState{};
    if (result == TaskScheduler::StartResult::Failed) {
        // Returning true suspends the parent, so control goes back to start() or resume(), which
        // sees the stop flag and destroys it.
        tasks.stop(parent->id);  // deferred: the parent is running
        return true;
    }
    // The child is already over, so the parent goes on without suspending.
    return false;
}

// ---- TaskScheduler ----

TaskScheduler::Record* TaskScheduler::find(uint64_t id) const {
    auto it = records_.find(id);
    return it == records_.end() ? nullptr : it->second.get();
}

TaskScheduler::StartResult TaskScheduler::start(Component* runner, std::coroutine_handle<TaskPromise> h,
                                                uint64_t parent, uint64_t& id) {
    id = nextId_++;
    auto rec = std::make_unique<Record>();
    Record* r = rec.get();
    r->id = id;
    r->h = h;
    r->runner = runner;
    r->parent = parent;
    h.promise().id = id;
    // Registered before the first step, because that step may await a child or stop this task, and
    // both look the record up by id.
    records_.emplace(id, std::move(rec));
    order_.push_back(id);
    ++runner->taskCount_;
    r->running = true;
    h.resume();
    r->running = false;
    // A stop wins over completion: the task skips finish() and is reported as Finished, so a
    // parent awaiting it here carries on.
    if (r->stop) {
        destroy(r);
        return StartResult::Finished;
    }
    if (h.done()) {
        // Read before finish(), which destroys the promise holding the error.
        bool failed = static_cast<bool>(h.promise().error);
        finish(r);
        return failed ? StartResult::Failed : StartResult::Finished;
    }
    return StartResult::Running;
}

void TaskScheduler::resume(Record* r) {
    r->h.promise().wait = WaitState{};
    r->running = true;
    r->h.resume();
    r->running = false;
    if (r->stop) {
        destroy(r);
        return;
    }
    if (r->h.done()) finish(r);
}

void TaskScheduler::finish(Record* r) {
    bool failed = false;
    if (auto err = r->h.promise().error) {
        failed = true;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            logHookFailure(r->runner, "task", e.what());
        } catch (...) {
            logHookFailure(r->runner, "task", "unknown exception");
        }
    }
    // Copied out because destroy() frees the record.
    uint64_t id = r->id, parentId = r->parent;
    destroy(r);
    if (!parentId) return;
    Record* p = find(parentId);
    if (!p || p->running) return;  // a running parent sees the result in its await
    auto& w = p->h.promise().wait;
    if (w.kind != WaitKind::Child || w.child != id) return;
    // A failed child takes its waiting parent down with it; otherwise the parent continues at
    // once, in the same pass.
    if (failed)
        destroy(p);
    else
        resume(p);
}

void TaskScheduler::destroy(Record* r) {
    if (r->running) {
        r->stop = true;
        return;
    }
    auto it = records_.find(r->id);
    if (it == records_.end()) return;
    // Taken out of the map before the frame is destroyed, so a scope guard that stops this same id
    // finds nothing.
    std::unique_ptr<Record> owned = std::move(it->second);
    records_.erase(it);
    --owned->runner->taskCount_;
    // A nested task it waits for dies first.
    auto& w = owned->h.promise().wait;
    if (w.kind == WaitKind::Child) {
        if (Record* child = find(w.child)) destroy(child);
    }
    owned->h.destroy();  // scope guards run here
    // Dead ids stay in order_ until it has more than 64 entries and under half are live: 100
    // entries shrink at 49 live, not at 50.
    if (order_.size() > 64 && records_.size() * 2 < order_.size())
        std::erase_if(order_, [this](uint64_t i) { return records_.count(i) == 0; });
}

void TaskScheduler::stop(uint64_t id) {
    if (Record* r = find(id)) destroy(r);
}

void TaskScheduler::stopAll(Component* runner) {
    std::vector<uint64_t> ids;
    for (auto& [id, r] : records_)
        if (r->runner == runner) ids.push_back(id);
    // Ids rise with each start, so sorting gives start order, which the unordered map does not.
    std::sort(ids.begin(), ids.end());
    for (uint64_t id : ids) stop(id);
}

template <class Ready>
void TaskScheduler::resumeWhere(Ready&& ready) {
    // Tasks started during the pass are not in the snapshot, and those destroyed during it fail
    // the lookup below.
    std::vector<uint64_t> snapshot = order_;
    for (uint64_t id : snapshot) {
        Record* r = find(id);
        if (!r || r->running) continue;
        bool go = false;
        try {
            go = ready(r->h.promise().wait);
        } catch (const std::exception& e) {
            logHookFailure(r->runner, "task condition", e.what());
            destroy(r);
            continue;
        }
        if (go) resume(r);
    }
}

void TaskScheduler::resumeFrameWaits() {
    int64_t frame = detail::timeState().frameSerial;
    int64_t now = Time::timeNs();
    int64_t real = Time::realtimeNs();
    resumeWhere([&](const WaitState& w) {
        if (w.since >= frame) return false;
        switch (w.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return now >= w.targetNs;
            case WaitKind::RealSeconds: return real >= w.targetNs;
            // An empty predicate never resumes the task, whereas a null waitable counts as done.
            case WaitKind::Until: return w.predicate && w.predicate();
            case WaitKind::Waitable: return !w.waitable || w.waitable->isDone();
            default: return false;
        }
    });
}

void TaskScheduler::resumeFixedWaits() {
    // Counted up first: a wait begun at count 4 resumes at step 5, while one begun during this
    // pass is stamped 5 and waits for 6.
    int step = ++fixedSteps_;
    resumeWhere([step](const WaitState& w) { return w.kind == WaitKind::FixedStep && w.since < step; });
}

void TaskScheduler::resumeEndOfFrame() {
    // No check of since, so a wait begun earlier in this frame ends in this frame.
    resumeWhere([](const WaitState& w) { return w.kind == WaitKind::EndOfFrame; });
}

void TaskScheduler::clear() {
    while (!records_.empty()) {
        Record* r = records_.begin()->second.get();
        // Without this, destroy() would only flag a running record and the loop would not end.
        r->running = false;
        destroy(r);
    }
    order_.clear();
}

}  // namespace detail
}  // namespace engine
