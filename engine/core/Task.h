#pragma once
// Tasks: C++20 coroutines run by a component (Component::startTask).
//
//   Task blink(Image* img) {
//       auto restore = scopeGuard([&] { img->setEnabled(true); });  // runs on stop too
//       for (;;) { img->setEnabled(!img->enabled()); co_await seconds(0.5f); }
//   }
//   handle = comp->startTask(blink(img));
//
// The first step runs inside startTask. A task may wait for:
//   co_await nextFrame();        the next frame's task phase
//   co_await seconds(s);         game time (scaled; time scale 0 holds it)
//   co_await realSeconds(s);     real time
//   co_await endOfFrame();       this frame's end, after cameras
//   co_await fixedStep();        the next fixed step
//   co_await until(pred);        checked in each later frame's task phase
//   co_await otherTask();        a nested task, to its end
//   co_await request;            a Waitable (shared_ptr or reference): done when isDone()
//   co_yield value;              publishes the task's current value, then waits a frame
// Waits except endOfFrame and fixedStep are checked in the task phase, from the
// frame after the wait began: seconds(1.5) resumes on the first frame whose
// time is at or after start + 1.5 s.
// A task dies when it ends, when stopped, or when its runner component is
// deactivated or destroyed; its frame is destroyed then, so scope guards run.
// An exception escaping a task is logged; the task ends.
#include <any>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

// Anything a task can wait on (web requests, asset loads, custom conditions).
class Waitable {
public:
    virtual ~Waitable() = default;
    virtual bool isDone() const = 0;
};

// A Waitable with progress, completed by its producer.
class Request : public Waitable {
public:
    bool isDone() const override { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void setProgress(float p) { progress_ = p; }
    void complete() { done_ = true; }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

// Runs a function when it goes out of scope (clean-up in tasks).
template <class Fn>
class ScopeGuard {
public:
    explicit ScopeGuard(Fn fn) : fn_(std::move(fn)) {}
    ~ScopeGuard() {
        if (armed_) fn_();
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    void dismiss() { armed_ = false; }

private:
    Fn fn_;
    bool armed_ = true;
};
template <class Fn>
ScopeGuard<Fn> scopeGuard(Fn fn) {
    return ScopeGuard<Fn>(std::move(fn));
}

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Waitable, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t since = 0;       // frame serial (or fixed-step count) when the wait began
    int64_t targetNs = 0;    // seconds / realSeconds
    std::function<bool()> predicate;
    const engine::Waitable* waitable = nullptr;
    std::shared_ptr<const engine::Waitable> keepAlive;
    uint64_t child = 0;
};

struct TaskPromise;
void beginWait(std::coroutine_handle<TaskPromise> h, WaitState wait);

struct SimpleAwait {
    WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> h) { beginWait(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

}  // namespace detail

class Task {
public:
    using promise_type = detail::TaskPromise;
    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    // Hands the coroutine over (to the scheduler).
    std::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

namespace detail {

// Awaiting a nested task: it runs (first step at once) under the same runner.
struct ChildAwait {
    Task child;
    bool await_ready() const noexcept { return !child.valid(); }
    bool await_suspend(std::coroutine_handle<TaskPromise> h);
    void await_resume() const noexcept {}
};

struct TaskPromise {
    uint64_t id = 0;
    WaitState wait;
    std::exception_ptr error;
    std::any current;

    Task get_return_object() { return Task(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    template <class V>
    SimpleAwait yield_value(V v) {
        current = std::move(v);
        WaitState s;
        s.kind = WaitKind::NextFrame;
        return SimpleAwait{std::move(s)};
    }

    SimpleAwait await_transform(SimpleAwait a) { return a; }
    ChildAwait await_transform(Task t) { return ChildAwait{std::move(t)}; }
    template <class W, std::enable_if_t<std::is_base_of_v<engine::Waitable, W>, int> = 0>
    SimpleAwait await_transform(const std::shared_ptr<W>& w) {
        WaitState s;
        s.kind = WaitKind::Waitable;
        s.waitable = w.get();
        s.keepAlive = w;
        return SimpleAwait{std::move(s)};
    }
    template <class W, std::enable_if_t<std::is_base_of_v<engine::Waitable, W>, int> = 0>
    SimpleAwait await_transform(const W& w) {
        WaitState s;
        s.kind = WaitKind::Waitable;
        s.waitable = &w;
        return SimpleAwait{std::move(s)};
    }
};

}  // namespace detail

namespace detail {
using TaskFactory = std::function<bool(Component&, Task&)>;  // false when the component is not of its type
void registerTaskFactory(std::string name, TaskFactory make);
}  // namespace detail

// Makes `Task T::fn()` startable by name (Component::startTask(name)).
template <class T>
void registerTaskByName(std::string name, Task (T::*fn)()) {
    detail::registerTaskFactory(std::move(name), [fn](Component& c, Task& out) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) return false;
        out = (t->*fn)();
        return true;
    });
}

detail::SimpleAwait nextFrame();
detail::SimpleAwait seconds(float s);
detail::SimpleAwait realSeconds(float s);
detail::SimpleAwait endOfFrame();
detail::SimpleAwait fixedStep();
detail::SimpleAwait until(std::function<bool()> predicate);

}  // namespace engine
