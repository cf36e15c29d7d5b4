#pragma once
// EngineHost: the frame loop. One host at a time; it owns the clocks and runs
// every phase of a frame in a fixed order. Other modules attach to the phases
// with addPhaseHook, so core depends on none of them.
//
// Frame order (EngineHost::frame):
//  1. pending scene switch; Phase::FrameStart; Phase::AppEvents (queued pause,
//     focus, orientation); main-thread queue; Phase::Network (net completions);
//     posted object messages; Phase::Input (input snapshot)
//  2. time advance (clamped by maximumDeltaTime, scaled by timeScale)
//  3. start pass (pending onStart), then as many fixed steps as the scaled time
//     allows, each: onFixedStep, Phase::FixedStep (2D physics), fixed-step waits
//  4. Phase::UiInput (pointer events)
//  5. start pass again (components enabled since 3)
//  6. onUpdate
//  7. tasks waiting for a frame, seconds or a condition; due delayed calls
//  8. Phase::Tweens
//  9. Phase::Animation (clip players, animators, skeletons, timelines,
//     particles), then Phase::Media (video and audio clocks)
// 10. onLateUpdate, then Phase::LateUpdate (scroll views settle)
// 11. Phase::Canvas (layout, clipping, rebuild), then Phase::Cameras (camera
//     passes and onPostRender)
// 12. end-of-frame waits; Phase::EndOfFrame; deferred destroys; frameCount++
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class Phase {
    FrameStart,
    AppEvents,
    Network,
    Input,
    FixedStep,
    UiInput,
    Tweens,
    Animation,
    Media,
    LateUpdate,
    Canvas,
    Cameras,
    EndOfFrame,
    Count_
};

const char* phaseName(Phase phase);

// The test clock: real time moves only when told to.
class ManualClock {
public:
    // Moves real time (realtimeSinceStartup reads it at once, also inside a frame).
    void advance(double seconds);
    void advanceNs(int64_t ns) { nowNs_ += ns; }
    int64_t nowNs() const { return nowNs_; }

private:
    int64_t nowNs_ = 0;
};

class EngineHost {
public:
    enum class ClockKind { Real, Manual };

    // Becomes the current host: binds the main thread, resets time, the scene
    // store, tasks and delayed calls.
    explicit EngineHost(ClockKind clock = ClockKind::Manual);
    // Destroys every object (hooks run), shuts the executor down (jobs in
    // flight end; their completions are dropped), then runs the reset hooks.
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    // Null when none.
    static EngineHost* current();

    // One frame; its delta is the real (or manual) time since the previous frame.
    void frame();
    // Manual clock: advances real time by dt, then runs one frame.
    void step(double dt);
    void stepFrames(int n, double dt);
    ManualClock& manualClock() { return manual_; }
    bool manual() const { return kind_ == ClockKind::Manual; }

    // Real clock: runs frames at `frameRate` per second (0 = as fast as
    // possible) until quit is requested or `durationSeconds` (> 0) has passed.
    void run(double frameRate, double durationSeconds = 0);
    // Ends run() after the current frame; onAppQuit runs first.
    void requestQuit();
    bool quitRequested() const { return quit_; }

    // App events fanned out to live components' hooks (the platform queues them).
    static void dispatchAppPause(bool paused);
    static void dispatchAppFocus(bool focused);
    static void dispatchAppQuit();

    // Phase hooks live across hosts (modules attach once, lazily). A key names the
    // hook: adding the same key again replaces it. Hooks of a phase run in add order.
    static void addPhaseHook(Phase phase, std::string key, std::function<void()> fn);
    static void removePhaseHook(std::string_view key);
    // Run when a host ends, after its objects are destroyed (modules clear state).
    static void addResetHook(std::string key, std::function<void()> fn);

    // Object messages posted for the next frame start (see Messages.h).
    static void postAtFrameStart(std::function<void()> fn);

private:
    void runPhase(Phase phase);
    void startPass();
    void fixedSteps();
    int64_t nowNs() const;

    ClockKind kind_;
    ManualClock manual_;
    int64_t realStart_ = 0;  // steady clock at construction (real clock)
    int64_t lastFrameNs_ = 0;
    bool quit_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
