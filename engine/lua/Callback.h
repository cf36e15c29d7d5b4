#pragma once
// Script values held from C++ (LuaRef), typed callbacks that are either a C++
// callable or a script function (Callback<R(Args...)>), and multicast events
// (Event<Args...>).
//
// Rules:
// - A LuaRef keeps its function or table alive until it is destroyed or its
//   state closes; after close it is invalid and pushing it does nothing.
// - Calling a script callback runs protected: a failing function throws
//   ScriptError (message and traceback) to the C++ caller, and the host's error
//   hook gets the text too. A call into a closed state is a logged no-op that
//   returns the default value; so is calling an empty callback (silently).
// - A script result of nil reads as the default value of R; bool results are
//   strict (a non-boolean is a ScriptError), AsHandled results are lenient;
//   an integer result may come as a float with an integer value or a numeric
//   string, as Lua's own arithmetic reads them.
// - Callbacks may re-enter the code that called them.
// - A callback tied to an owner object (tieTo) does nothing once the owner is
//   destroyed and lets go of its function at that first call (or when an
//   Event it sits in is next added to): a script function is then released.
//   Handed to a script, it is a callable value that does the same.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/lua/Marshal.h"

namespace engine::lua {

class LuaHost;

// A script function failed (or returned a value of the wrong type).
class ScriptError : public std::runtime_error {
public:
    ScriptError(std::string message, std::string traceback)
        : std::runtime_error(message), message_(std::move(message)), traceback_(std::move(traceback)) {}
    const std::string& message() const { return message_; }
    // Lua's "stack traceback:" text; empty when the error did not come from a script.
    const std::string& traceback() const { return traceback_; }

private:
    std::string message_;
    std::string traceback_;
};

// What an outermost call from C++ touches of its state's instruction budget
// (LuaHost.cpp's watchdog keeps the rest beside it).
struct BudgetClock {
    std::atomic<lua_State*> L{nullptr};   // the thread the running call entered on
    std::atomic<uint64_t> epoch{0};       // written by the state's thread only: odd while a call runs
    std::atomic<int> count{0};            // the running call's instruction budget
    std::atomic<uint64_t> armedEpoch{0};  // the call the hook was set for; 0: none
};

// Shared between a host and everything that refers into its state; outlives
// both while a call into the state is running.
struct StateLink : std::enable_shared_from_this<StateLink> {
    lua_State* L = nullptr;   // null once closed
    LuaHost* host = nullptr;  // null once the host object is gone
    int depth = 0;            // protected calls from C++ running now
    int scopes = 0;           // entries from C++ (CallScope) running now
    // Set when the host goes while entries run: the last one to end lets go.
    std::shared_ptr<StateLink> keepAlive;
    std::shared_ptr<struct BudgetSlot> budget;  // the outermost calls' budget, made at the first (LuaHost.cpp)
    // The budget as the last outermost call set it up (its count is the host's
    // budget): the next one only moves the epoch. Null when the budget changed,
    // the host went or there is no budget.
    BudgetClock* readyBudget = nullptr;
    bool closePending = false;
    std::string lastError;
};

class LuaRef : public ScriptHandle {
public:
    LuaRef(std::shared_ptr<StateLink> link, int ref, Kind kind) : link_(std::move(link)), ref_(ref), kind_(kind) {}
    ~LuaRef() override;
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;

    Kind kind() const override { return kind_; }
    bool valid() const final { return link_->L != nullptr && ref_ != LUA_NOREF; }
    bool sameAs(const ScriptHandle& other) const override;
    // Pushes the value onto `L` (which must be the state or one of its threads); false when invalid.
    bool push(lua_State* L) const {
        if (!valid()) return false;
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
        return true;
    }
    lua_State* state() const { return link_->L; }
    const std::shared_ptr<StateLink>& link() const { return link_; }
    int ref() const { return ref_; }
    void release();

private:
    std::shared_ptr<StateLink> link_;
    int ref_;
    Kind kind_;
};

// The function or table at `idx` (null for other values).
std::shared_ptr<LuaRef> makeRef(lua_State* L, int idx);

namespace detail {
// Restores the stack top when it goes out of scope.
struct TopGuard {
    lua_State* L;
    int top;
    explicit TopGuard(lua_State* s) : L(s), top(lua_gettop(s)) {}
    ~TopGuard() { lua_settop(L, top); }
};
// Calls the function below `nargs` arguments, protected, with the host's
// instruction budget and error hook. Leaves `nresults` results. Throws ScriptError.
void protectedCall(lua_State* L, int nargs, int nresults);
// A caller that pushed the message handler below the function itself calls
// protectedCallAbove, which leaves the handler in place (the caller's stack
// guard removes it).
void protectedCallAbove(lua_State* L, int handler, int nargs, int nresults);
// The same, reporting instead of throwing: false on failure.
bool protectedCallNoThrow(lua_State* L, int nargs, int nresults);
// Out of the way of the calls that succeed: reports the error at the top and throws it.
[[noreturn]] void raiseCallFailure(lua_State* L, StateLink* link);
// Clears a budget hook the watchdog set for the call that has just ended.
void disarmBudget(StateLink* link);
// protectedCallAbove for the common call, inline: the outermost one with the
// budget as the last one set it up, or a nested one.
inline void callAbove(lua_State* L, StateLink* link, int handler, int nargs, int nresults) {
    int st = LUA_OK;
    if (link->depth > 0) {
        ++link->depth;
        st = lua_pcall(L, nargs, nresults, handler);
        --link->depth;
    } else if (BudgetClock* c = link->readyBudget; c && c->L.load(std::memory_order_relaxed) == L &&
                                                     c->armedEpoch.load(std::memory_order_relaxed) == 0) {
        link->depth = 1;
        const uint64_t e = c->epoch.load(std::memory_order_relaxed);
        c->epoch.store(e + 1, std::memory_order_release);
        st = lua_pcall(L, nargs, nresults, handler);
        --link->depth;
        c->epoch.store(e + 2, std::memory_order_release);
        if (c->armedEpoch.load(std::memory_order_relaxed) != 0) [[unlikely]]
            disarmBudget(link);
    } else {
        protectedCallAbove(L, handler, nargs, nresults);
        return;
    }
    if (st != LUA_OK) [[unlikely]]
        raiseCallFailure(L, link);
}
// The link a state (or one of its threads) keeps in its extra space.
inline StateLink* linkOf(lua_State* L) { return *static_cast<StateLink**>(lua_getextraspace(L)); }
// Adds a traceback to an error; the handler protected calls use.
int messageHandler(lua_State* L);
// Finishes a close asked for during a call, once no call runs. Every entry
// from C++ holds one of these for as long as it touches the state. It keeps
// the link by count, not by a shared owner: a call is entered far more often
// than a host goes away in the middle of one.
struct CallScope {
    StateLink* link;
    explicit CallScope(lua_State* L) : link(linkOf(L)) { ++link->scopes; }
    explicit CallScope(StateLink* l) : link(l) { ++link->scopes; }
    ~CallScope() {
        --link->scopes;
        if (link->closePending || link->keepAlive) [[unlikely]]
            ended(link);
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    static void ended(StateLink* link);
};
void closedStateCall();  // logs the no-op
uint64_t nextNativeId();

template <class R>
[[gnu::noinline]] R readResultChecked(lua_State* L, int idx) {
    if (lua_isnoneornil(L, idx)) return R{};
    try {
        return Stack<std::remove_cvref_t<R>>::check(L, idx);
    } catch (const Mismatch& e) {
        throw ScriptError("bad result: " + e.expected + " expected, got " + e.found, "");
    }
}

template <class R>
inline R readResult(lua_State* L, int idx) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else {
        using T = std::remove_cvref_t<R>;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // The common answer, an integer in range, in one look-up (which
            // also takes a float with an integer value or a numeric string).
            int ok = 0;
            const lua_Integer v = lua_tointegerx(L, idx, &ok);
            if (ok && std::in_range<T>(v)) [[likely]]
                return static_cast<T>(v);
        }
        return readResultChecked<R>(L, idx);
    }
}
}  // namespace detail

template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, A...> &&
                                                !std::is_same_v<std::decay_t<F>, Callback>>>
    Callback(F f) : native_(std::move(f)), id_(detail::nextNativeId()) {}  // NOLINT
    explicit Callback(std::shared_ptr<LuaRef> fn) : script_(std::move(fn)), link_(script_ ? script_->link().get() : nullptr) {}

    explicit operator bool() const { return (native_ || script_) && !ownerGone(); }
    bool isScript() const { return script_ != nullptr; }
    const std::shared_ptr<LuaRef>& script() const { return script_; }

    // Same script function, or the same C++ callable (copies of one Callback).
    bool sameAs(const Callback& other) const {
        if (script_ && other.script_) return script_->sameAs(*other.script_);
        return !script_ && !other.script_ && id_ != 0 && id_ == other.id_;
    }

    void reset() {
        native_ = nullptr;
        script_.reset();
        link_ = nullptr;
        owner_.reset();
        id_ = 0;
    }

    // Calls do nothing once `owner` is destroyed (null: no owner).
    Callback& tieTo(const Object* owner) {
        owner_ = owner ? owner->anchor() : nullptr;
        return *this;
    }
    bool ownerGone() const { return owner_ && !owner_->object; }

    R operator()(A... args) const {
        if (owner_ && !owner_->object) [[unlikely]]
            return letGo();
        if (!script_) {
            if (native_) return native_(std::forward<A>(args)...);
            return defaultResult();
        }
        StateLink* link = link_;
        lua_State* L = link->L;
        if (!L) [[unlikely]] {
            detail::closedStateCall();
            return defaultResult();
        }
        if (script_->ref() == LUA_NOREF) [[unlikely]]
            return defaultResult();  // released: nothing left to call
        detail::CallScope scope(link);
        detail::TopGuard guard(L);
        // Lua leaves LUA_MINSTACK free slots in every frame it enters (and in
        // a thread's first): within those the handler, the function, the
        // arguments and what pushing them takes for a moment need no check.
        constexpr int kNeeded = static_cast<int>(sizeof...(A)) + 5;
        if (guard.top + kNeeded > LUA_MINSTACK) lua_checkstack(L, kNeeded);
        lua_pushcfunction(L, detail::messageHandler);
        const int handler = guard.top + 1;
        lua_rawgeti(L, LUA_REGISTRYINDEX, script_->ref());
        try {
            (Stack<std::remove_cvref_t<A>>::push(L, args), ...);
        } catch (const Mismatch& e) {
            throw ScriptError("bad callback argument: " + e.expected + " (" + e.found + ")", "");
        }
        detail::callAbove(L, link, handler, static_cast<int>(sizeof...(A)), std::is_void_v<R> ? 0 : 1);
        return detail::readResult<R>(L, -1);
    }

private:
    static R defaultResult() {
        if constexpr (!std::is_void_v<R>) return R{};
    }
    // The owner is gone: nothing to call any more, nothing to keep.
    [[gnu::cold, gnu::noinline]] R letGo() const {
        native_ = nullptr;
        script_.reset();
        link_ = nullptr;
        return defaultResult();
    }

    // Mutable only for letGo: the function goes once its owner has.
    mutable std::function<R(A...)> native_;
    mutable std::shared_ptr<LuaRef> script_;
    // script_'s link, one look-up nearer: a call reads it first. It lives as
    // long as script_ holds it.
    mutable StateLink* link_ = nullptr;
    std::shared_ptr<engine::detail::Anchor> owner_;
    uint64_t id_ = 0;
};

// Multicast event. Handlers run in add order; one removed during a dispatch is
// not called if it had not run yet; one added during a dispatch runs from the
// next one. A failing handler is logged and the others still run.
template <class... A>
class Event {
public:
    using Handler = Callback<void(A...)>;

    void add(Handler h) {
        // Handlers whose owner is gone go now: an event added to often never keeps them.
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
            if (!e->handler.ownerGone()) return false;
            e->removed = true;
            return true;
        });
        if (h) entries_.push_back(std::make_shared<Entry>(Entry{std::move(h), false}));
    }
    // Removes the most recently added handler with that identity; absent -> no-op.
    bool remove(const Handler& h) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->handler.sameAs(h)) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t count() const { return entries_.size(); }

    void invoke(A... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            try {
                e->handler(args...);
            } catch (const std::exception& ex) {
                ENGINE_LOG_ERROR("event handler failed: {}", ex.what());
            }
        }
    }
    void operator()(A... args) const { invoke(args...); }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

template <class T>
inline constexpr bool kOwnStack<Callback<T>> = true;
template <class... A>
inline constexpr bool kOwnStack<Event<A...>> = true;

template <class T>
const reg::ClassInfo* callbackClass();  // defined in Bind.h

// Script side: a function (or nil) becomes a Callback; a C++ callable pushed to
// a script is callable there.
template <class R, class... A>
struct Stack<Callback<R(A...)>> {
    using C = Callback<R(A...)>;
    static bool is(lua_State* L, int idx) {
        Box* b = toBox(L, idx);
        return lua_isnoneornil(L, idx) || lua_isfunction(L, idx) || (b && b->cls == callbackClass<C>());
    }
    static C check(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) return C();
        if (lua_isfunction(L, idx)) return C(makeRef(L, idx));
        Box* b = toBox(L, idx);
        if (!b || b->cls != callbackClass<C>()) mismatch(L, idx, "function");
        return *static_cast<C*>(b->ptr);
    }
    static void push(lua_State* L, const C& v) {
        if (v.isScript() && v.script()->push(L)) return;
        if (!v || v.isScript()) {
            lua_pushnil(L);
            return;
        }
        auto sp = std::make_shared<C>(v);
        Box* b = newBox(L, callbackClass<C>());
        b->ptr = sp.get();
        b->owner = std::move(sp);
    }
};

}  // namespace engine::lua

namespace engine {
// Engine classes and src/ declare these without naming the Lua layer.
using lua::AsHandled;
using lua::Callback;
using lua::Event;
using lua::ScriptError;
}  // namespace engine
