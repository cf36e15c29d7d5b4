/*
 * Advances the game world one frame at a time, walking component lists, waiting tasks and
 * registered callbacks in a set order. Both run and step end up in frame, which reads the clock,
 * updates the shared time state and then calls fixedSteps and runPhase. The callback tables sit in
 * one process-wide Hooks object, so phase and reset hooks outlast a host, while the constructor
 * and destructor clear tasks, delayed calls and posted messages. Frames don't nest and run only on
 * the main thread, which the constructor binds to its caller.
 */
#include "engine/core/EngineHost.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Executor.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

using detail::World;

namespace {

struct PhaseHook {
    Phase phase;
    std::string key;
    std::function<void()> fn;
};

struct Hooks {
    std::vector<PhaseHook> phases;
    std::vector<std::pair<std::string, std::function<void()>>> resets;
    std::vector<std::function<void()>> frameStart;  // posted object messages
};

// Built on first use, so a module may register a hook from a static initializer, before a host
// exists.
Hooks& hooks() {
    static Hooks h;
    return h;
}

// Not owned; it points at the most recently constructed host until that one is destroyed.
EngineHost* g_current = nullptr;

// The steady clock never runs backwards, unlike wall time, so frame deltas don't jump when the
// system time is changed.
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The switch has no default case; Count_ and out-of-range values fall through to "?".
const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::FrameStart: return "FrameStart";
        case Phase::AppEvents: return "AppEvents";
        case Phase::Network: return "Network";
        case Phase::Input: return "Input";
        case Phase::FixedStep: return "FixedStep";
        case Phase::UiInput: return "UiInput";
        case Phase::Tweens: return "Tweens";
        case Phase::Animation: return "Animation";
        case Phase::Media: return "Media";
        case Phase::LateUpdate: return "LateUpdate";
        case Phase::Canvas: return "Canvas";
        case Phase::Cameras: return "Cameras";
        case Phase::EndOfFrame: return "EndOfFrame";
        case Phase::Count_: break;
    }
    return "?";
}

void ManualClock::advance(double seconds) { nowNs_ += Time::toNs(seconds); }

// Time and world state left by an earlier host are cleared here, but phase and reset hooks are
// kept.
EngineHost::EngineHost(ClockKind clock) : kind_(clock) {
    if (g_current) ENGINE_LOG_ERROR("a second EngineHost was created; the first one is replaced");
    g_current = this;
    MainThread::bindToCurrentThread();
    reg::runStartupRegistrations();
    // Real time is measured from this point, so nowNs starts near zero, matching lastFrameNs_, and
    // the first frame's delta is the time since construction.
    realStart_ = steadyNs();
    detail::resetTime();
    // The callback captures this host, which is why the destructor has to clear it.
    detail::timeState().realNow = [this] { return nowNs(); };
    auto& w = World::get();
    w.destroyAll(false);
    w.tasks.clear();
    w.invokes.clear();
    w.destroyQueue.clear();
    w.freeGraveyard();
    Scenes::reset();
    hooks().frameStart.clear();
    lastFrameNs_ = 0;
}

EngineHost::~EngineHost() {
    auto& w = World::get();
    w.tearingDown = true;
    w.destroyAll(false);
    w.tasks.clear();
    w.invokes.clear();
    w.destroyQueue.clear();
    w.freeGraveyard();
    w.tearingDown = false;
    // Owners are gone: jobs in flight end, and no completion of theirs runs.
    Executor::shared().shutdown();
    hooks().frameStart.clear();
    // Runs after the executor has joined its workers, so no earlier job is still using module
    // state while it is cleared. The loop walks a copy: a reset hook added by another first runs
    // when the next host ends.
    for (auto& [key, fn] : std::vector(hooks().resets)) {
        try {
            fn();
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("reset hook '{}' failed: {}", key, e.what());
        }
    }
    Scenes::reset();
    detail::timeState().realNow = nullptr;
    // A host that was replaced by a newer one leaves the newer one current.
    if (g_current == this) g_current = nullptr;
}

EngineHost* EngineHost::current() { return g_current; }

int64_t EngineHost::nowNs() const { return kind_ == ClockKind::Manual ? manual_.nowNs() : steadyNs() - realStart_; }

// Keys are unique across phases, not per phase: adding "a" to Input and later to Canvas leaves one
// hook, in Canvas. A replaced hook keeps its old place in the list, and so its order among the
// hooks of its phase.
void EngineHost::addPhaseHook(Phase phase, std::string key, std::function<void()> fn) {
    auto& list = hooks().phases;
    for (auto& h : list)
        if (h.key == key) {
            h.phase = phase;
            h.fn = std::move(fn);
            return;
        }
    list.push_back(PhaseHook{phase, std::move(key), std::move(fn)});
}

// An unknown key changes nothing. A hook removed while its phase runs may still be called once
// more, because runPhase works on copies.
void EngineHost::removePhaseHook(std::string_view key) {
    std::erase_if(hooks().phases, [key](const PhaseHook& h) { return h.key == key; });
}

void EngineHost::addResetHook(std::string key, std::function<void()> fn) {
    for (auto& r : hooks().resets)
        if (r.first == key) {
            r.second = std::move(fn);
            return;
        }
    hooks().resets.emplace_back(std::move(key), std::move(fn));
}

void EngineHost::postAtFrameStart(std::function<void()> fn) { hooks().frameStart.push_back(std::move(fn)); }

void EngineHost::runPhase(Phase phase) {
    // Copy: a hook may add or remove hooks.
    std::vector<std::function<void()>> fns;
    for (auto& h : hooks().phases)
        if (h.phase == phase) fns.push_back(h.fn);
    for (auto& fn : fns) {
        try {
            fn();
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("{} phase hook failed: {}", phaseName(phase), e.what());
        } catch (...) {
            ENGINE_LOG_ERROR("{} phase hook failed with an unknown exception", phaseName(phase));
        }
    }
}

void EngineHost::startPass() { detail::Lifecycle::runStartPass(); }

// Catches fixed time up with scaled time in whole steps and carries the rest over. With a 20 ms
// step, fixed time at 40 ms and scaled time at 90 ms, it steps to 60 and 80 and stops, since 100
// is past 90; the 10 ms left count towards the next frame.
void EngineHost::fixedSteps() {
    auto& ts = detail::timeState();
    auto& w = World::get();
    while (ts.fixedTimeNs + ts.fixedDeltaNs <= ts.timeNs) {
        ts.fixedTimeNs += ts.fixedDeltaNs;
        ts.stepTimeNs = ts.fixedTimeNs;
        ts.inFixedStep = true;
        if (WallClock::followsFixedSteps()) WallClock::advance(static_cast<double>(ts.fixedDeltaNs) * 1e-9);
        w.lists[detail::kListFixed].forEach(detail::kListFixed, [](Component* c) {
            detail::guardedHook(c, "onFixedStep", [c] { c->onFixedStep(); });
        });
        // Components move first, then the phase hooks run, then tasks waiting on a fixed step
        // resume and see the results of both.
        runPhase(Phase::FixedStep);
        w.tasks.resumeFixedWaits();
        ts.inFixedStep = false;
    }
}

void EngineHost::frame() {
    if (inFrame_) {
        ENGINE_LOG_ERROR("EngineHost::frame called from inside a frame; ignored");
        return;
    }
    if (!MainThread::isMainThread()) {
        ENGINE_LOG_ERROR("EngineHost::frame called off the main thread; ignored");
        return;
    }
    inFrame_ = true;
    auto& w = World::get();
    auto& ts = detail::timeState();

    // 1. frame start
    ++ts.frameSerial;
    Scenes::applyPending();
    runPhase(Phase::FrameStart);
    runPhase(Phase::AppEvents);
    MainThread::pump();
    runPhase(Phase::Network);
    {
        // Taking the list first makes a message posted by another message wait for the next frame.
        // Messages posted earlier in this frame, by the phases above or the main-thread queue,
        // still run now. The clear is needed because a moved-from vector has no guaranteed
        // content.
        auto posted = std::move(hooks().frameStart);
        hooks().frameStart.clear();
        for (auto& fn : posted) {
            try {
                fn();
            } catch (const std::exception& e) {
                ENGINE_LOG_ERROR("posted message failed: {}", e.what());
            }
        }
    }
    runPhase(Phase::Input);

    // 2. time
    int64_t now = nowNs();
    // Zero is the floor in case the manual clock was moved backwards.
    int64_t raw = std::max<int64_t>(0, now - lastFrameNs_);
    lastFrameNs_ = now;
    // Time above the maximum is dropped, not caught up later, as lastFrameNs_ has already moved to
    // now. With a 100 ms maximum and a time scale of 0.5, a 500 ms stall gives an unscaled delta
    // of 100 ms and a scaled one of 50 ms.
    int64_t clamped = std::min(raw, ts.maximumDeltaNs);
    int64_t scaled = static_cast<int64_t>(std::llround(static_cast<double>(clamped) * ts.timeScale));
    ts.unscaledDeltaNs = clamped;
    ts.deltaNs = scaled;
    ts.unscaledTimeNs += clamped;
    ts.timeNs += scaled;

    // 3. start pass, fixed steps
    startPass();
    fixedSteps();
    // 4. UI input
    runPhase(Phase::UiInput);
    // 5. start pass again
    startPass();
    // 6. update
    w.lists[detail::kListUpdate].forEach(detail::kListUpdate, [](Component* c) {
        detail::guardedHook(c, "onUpdate", [c] { c->onUpdate(); });
    });
    // 7. tasks and delayed calls
    w.tasks.resumeFrameWaits();
    w.invokes.runDue();
    // 8, 9
    runPhase(Phase::Tweens);
    runPhase(Phase::Animation);
    runPhase(Phase::Media);
    // 10. late update
    w.lists[detail::kListLate].forEach(detail::kListLate, [](Component* c) {
        detail::guardedHook(c, "onLateUpdate", [c] { c->onLateUpdate(); });
    });
    runPhase(Phase::LateUpdate);
    // 11. canvas and cameras
    runPhase(Phase::Canvas);
    runPhase(Phase::Cameras);
    // 12. end of frame
    w.tasks.resumeEndOfFrame();
    runPhase(Phase::EndOfFrame);
    w.processDestroyQueue();
    w.freeGraveyard();
    ++ts.frameCount;
    inFrame_ = false;
}

// The frame's delta also includes any time added through manualClock since the previous frame, and
// is still clamped and scaled.
void EngineHost::step(double dt) {
    if (kind_ != ClockKind::Manual) {
        ENGINE_LOG_ERROR("EngineHost::step needs the manual clock");
        return;
    }
    manual_.advance(dt);
    frame();
}

void EngineHost::stepFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) step(dt);
}

// Clears an earlier quit request. The time limit is checked after a frame, so at least one frame
// runs; an endNs of zero means no limit.
void EngineHost::run(double frameRate, double durationSeconds) {
    quit_ = false;
    int64_t frameNs = frameRate > 0 ? Time::toNs(1.0 / frameRate) : 0;
    int64_t endNs = durationSeconds > 0 ? nowNs() + Time::toNs(durationSeconds) : 0;
    // Frames start on a fixed schedule; between them the thread sleeps once,
    // to the next start. A frame that overran moves the schedule to now
    // rather than running the missed ones back to back.
    int64_t next = nowNs();
    while (!quit_) {
        // Without a frame rate the manual clock still has to move, so it advances by a sixtieth of
        // a second.
        if (kind_ == ClockKind::Manual) manual_.advanceNs(frameNs > 0 ? frameNs : 16'666'667);
        frame();
        if (endNs && nowNs() >= endNs) break;
        if (kind_ == ClockKind::Real && frameNs > 0) {
            // With 10 ms frames starting at 0, a frame done at 4 ms sleeps until 10. If the next
            // one ends at 23 ms, past its target of 20, the schedule restarts at 23 and the
            // following target is 33.
            next += frameNs;
            const int64_t now = nowNs();
            if (next <= now) {
                next = now;
                continue;
            }
            std::this_thread::sleep_for(std::chrono::nanoseconds(next - now));
        }
    }
}

void EngineHost::requestQuit() {
    if (quit_) return;
    // Components get onAppQuit before the flag is raised, so quitRequested is still false inside
    // that hook on the first request.
    dispatchAppQuit();
    quit_ = true;
}

namespace {
// Calls one hook on the components of a single list, each through guardedHook under the given hook
// name.
template <class Fn>
void fanOut(detail::ListId id, const char* hook, Fn&& fn) {
    World::get().lists[id].forEach(id, [&](Component* c) { detail::guardedHook(c, hook, [&] { fn(c); }); });
}
}  // namespace

void EngineHost::dispatchAppPause(bool paused) {
    fanOut(detail::kListPause, "onAppPause", [paused](Component* c) { c->onAppPause(paused); });
}

void EngineHost::dispatchAppFocus(bool focused) {
    fanOut(detail::kListFocus, "onAppFocus", [focused](Component* c) { c->onAppFocus(focused); });
}

void EngineHost::dispatchAppQuit() {
    fanOut(detail::kListQuit, "onAppQuit", [](Component* c) { c->onAppQuit(); });
}

}  // namespace engine
