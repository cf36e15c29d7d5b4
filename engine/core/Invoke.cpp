/*
 * Runs component methods by name at a later time, once or repeatedly. Adding appends a record with
 * a due time and a rising sequence number, cancelling only marks records, and the per-frame run
 * fires what is due and then removes the marked ones.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::detail {

namespace {
// A repeating call catches up within a frame; this caps a pathological interval.
constexpr int kMaxCatchUp = 1000;
}  // namespace

void InvokeScheduler::add(Component* target, std::string method, int64_t delayNs, int64_t intervalNs,
                          bool repeating) {
    if (!target || !target->alive()) return;
    if (!reg::hasMethod(*target, method, reg::message)) {
        ENGINE_LOG_ERROR("invoke: {} has no method '{}' callable by name", target->typeName(), method);
        return;
    }
    Record r;
    r.target = target;
    r.method = std::move(method);
    r.dueNs = Time::timeNs() + std::max<int64_t>(0, delayNs);
    r.intervalNs = intervalNs;
    r.repeating = repeating;
    r.seq = nextSeq_++;
    records_.push_back(std::move(r));
}

// Records are marked, not erased, because a running call may cancel and the loop in runDue holds
// indexes into the list.
void InvokeScheduler::cancel(const Component* target, std::string_view method, bool all) {
    for (auto& r : records_)
        if (r.target.get() == target && (all || r.method == method)) r.cancelled = true;
}

bool InvokeScheduler::has(const Component* target, std::string_view method, bool all) const {
    for (auto& r : records_)
        if (!r.cancelled && r.target.get() == target && (all || r.method == method)) return true;
    return false;
}

void InvokeScheduler::runDue() {
    int64_t now = Time::timeNs();
    uint64_t lastSeq = nextSeq_ - 1;  // calls added while running wait for the next frame
    std::vector<int> fired(records_.size(), 0);
    // Each pass searches again from the start, so a cancel made by the previous call takes effect
    // at once.
    for (;;) {
        // The earliest due call (ties: first added), so catch-up runs in time order.
        size_t best = records_.size();
        for (size_t i = 0; i < records_.size(); ++i) {
            auto& r = records_[i];
            if (r.cancelled || r.seq > lastSeq || r.dueNs > now) continue;
            if (best == records_.size() || r.dueNs < records_[best].dueNs) best = i;
        }
        if (best == records_.size()) break;
        if (fired.size() < records_.size()) fired.resize(records_.size(), 0);
        Record& r = records_[best];
        // Target and method are copied because the call may add records, and growing the vector
        // would invalidate r.
        Ref<Component> target = r.target;
        std::string method = r.method;
        // With an interval of 10, a due time of 100 and now at 125, calls run for 100, 110 and
        // 120, and 130 waits.
        if (r.repeating && r.intervalNs > 0 && ++fired[best] < kMaxCatchUp) {
            r.dueNs += r.intervalNs;
        } else if (r.repeating) {
            if (fired[best] >= kMaxCatchUp)
                ENGINE_LOG_WARN("invokeRepeating '{}': catch-up capped at {} calls this frame", method, kMaxCatchUp);
            // A zero interval also lands here, and now + 1 keeps it from being due again in this
            // run.
            r.dueNs = std::max(now + 1, r.dueNs + r.intervalNs);  // at most once more per frame
        } else {
            // Marked before the call, so has() no longer reports it while its method runs.
            r.cancelled = true;
        }
        Component* c = target.get();
        if (!c) {
            records_[best].cancelled = true;
            continue;
        }
        guardedHook(c, method.c_str(), [&] { reg::call(*c, method, {}, reg::message); });
    }
    std::erase_if(records_, [](const Record& r) { return r.cancelled || !r.target; });
}

}  // namespace engine::detail
