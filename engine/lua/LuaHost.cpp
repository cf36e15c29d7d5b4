// lua_CFunctions here keep C++ objects with destructors in helper functions
// that return before any Lua error is raised (Lua errors are longjmps).
#include "engine/lua/LuaHost.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#include <boost/asio/steady_timer.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/lua/Binder.h"
#include "engine/lua/ClosedCall.h"
#include "engine/net/NetPool.h"

namespace engine::lua {

// The instruction budget of the outermost calls from C++ into one state. A
// count hook makes Lua check every instruction, so none is set while a call is
// within its time budget (the instruction budget at 5 ns an instruction: about
// a second for the default). Past that, the watchdog sets the count hook with
// the whole instruction budget on the state and on the coroutine running in
// it: a runaway script is stopped, with its traceback, and a call is never
// stopped sooner than a hook set at its start would have stopped it.
//
// A call costs its thread two stores and a load: it numbers itself (`epoch`,
// odd while it runs) and the watchdog times each number from the tick it first
// sees it, so it starts the clock late, never early. A hook set for a call
// that has just ended is ignored when it fires, and cleared by the next call.
struct BudgetSlot : BudgetClock {
    std::vector<lua_State*> running;      // coroutines resumed within the call, innermost last (watchdog lock)
    // The watchdog's own, under its lock.
    uint64_t seenEpoch = 0;
    std::chrono::steady_clock::time_point seenAt;
};

namespace {

LuaHost* g_current = nullptr;
char kLoadedKey;
char kLoadingMark;

using detail::linkOf;
using detail::messageHandler;

}  // namespace

int detail::messageHandler(lua_State* L) {
    const char* msg = lua_tostring(L, 1);
    if (!msg) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) return 1;
        msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    if (std::strstr(msg, "stack traceback:")) {  // already carries one (a failed require)
        lua_pushstring(L, msg);
        return 1;
    }
    luaL_traceback(L, L, msg, 1);
    return 1;
}

namespace {

void budgetHook(lua_State* L, lua_Debug*) {
    if (const BudgetSlot* slot = linkOf(L)->budget.get()) {
        const uint64_t armed = slot->armedEpoch.load(std::memory_order_acquire);
        if (armed == 0 || armed != slot->epoch.load(std::memory_order_relaxed)) return;  // set for an ended call
    }
    luaL_error(L, "instruction budget exceeded");
}

constexpr int64_t kNanosecondsPerInstruction = 5;

// A timer on the engine's network pool, started by the first budgeted call,
// looks at the calls in flight every tick. lua_sethook may be called from
// another thread while the state runs: Lua reads the hook fields as it goes.
class Watchdog {
public:
    static Watchdog& get() {
        static Watchdog* watchdog = new Watchdog();  // lives as long as the process
        return *watchdog;
    }
    void add(std::shared_ptr<BudgetSlot> slot) {
        std::lock_guard hold(lock_);
        slots_.push_back(std::move(slot));
    }
    // Clears a hook set for a call that has ended.
    void disarm(BudgetSlot& slot) {
        std::lock_guard hold(lock_);
        if (slot.armedEpoch.load(std::memory_order_relaxed) == 0) return;
        slot.armedEpoch.store(0, std::memory_order_relaxed);
        if (lua_State* L = slot.L.load(std::memory_order_relaxed)) lua_sethook(L, nullptr, 0, 0);
    }
    // `co` is being resumed inside the call (it is alive until leave).
    void enter(BudgetSlot& slot, lua_State* co) {
        std::lock_guard hold(lock_);
        slot.running.push_back(co);
        if (slot.armedEpoch.load(std::memory_order_relaxed) != 0) arm(co, slot.count.load(std::memory_order_relaxed));
    }
    void leave(BudgetSlot& slot, lua_State* co) {
        std::lock_guard hold(lock_);
        if (!slot.running.empty()) slot.running.pop_back();
        if (slot.armedEpoch.load(std::memory_order_relaxed) != 0) lua_sethook(co, nullptr, 0, 0);
    }

private:
    // A tick every quarter of the shortest budget's time, within these bounds:
    // a call is stopped at most a quarter late, and an idle client with the
    // default budget wakes the pool a few times a second, not fifty.
    static constexpr auto kShortestTick = std::chrono::milliseconds(20);
    static constexpr auto kLongestTick = std::chrono::milliseconds(250);
    Watchdog() : timer_(net::NetPool::shared().context()) { tick(kShortestTick); }
    static void arm(lua_State* L, int count) { lua_sethook(L, budgetHook, LUA_MASKCOUNT, count); }
    // The timer is only touched by its own handler chain, one at a time.
    void tick(std::chrono::nanoseconds after) {
        timer_.expires_after(after);
        timer_.async_wait([this](const boost::system::error_code& ec) {
            if (ec) return;  // the pool stops at exit
            tick(check());
        });
    }
    // Looks at the calls in flight; the time to the next look.
    std::chrono::nanoseconds check() {
        std::lock_guard hold(lock_);
        const auto now = std::chrono::steady_clock::now();
        // A slot only the watchdog holds belongs to a state gone.
        std::erase_if(slots_, [](const std::shared_ptr<BudgetSlot>& s) { return s.use_count() == 1; });
        std::chrono::nanoseconds next = kLongestTick;
        for (const auto& slot : slots_) {
            const int budget = slot->count.load(std::memory_order_relaxed);
            if (budget > 0)
                next = std::min<std::chrono::nanoseconds>(
                    next, std::chrono::nanoseconds(int64_t{budget} * kNanosecondsPerInstruction / 4));
            const uint64_t e = slot->epoch.load(std::memory_order_acquire);
            if (e != slot->seenEpoch) {
                slot->seenEpoch = e;
                slot->seenAt = now;
                continue;
            }
            if (!(e & 1) || slot->armedEpoch.load(std::memory_order_relaxed) == e) continue;
            const int count = slot->count.load(std::memory_order_relaxed);
            if (now - slot->seenAt < std::chrono::nanoseconds(int64_t{count} * kNanosecondsPerInstruction)) continue;
            slot->armedEpoch.store(e, std::memory_order_release);
            arm(slot->L.load(std::memory_order_relaxed), count);
            for (lua_State* co : slot->running) arm(co, count);
        }
        return std::max<std::chrono::nanoseconds>(next, kShortestTick);
    }
    boost::asio::steady_timer timer_;
    std::mutex lock_;
    std::vector<std::shared_ptr<BudgetSlot>> slots_;
};

// Calls Lua's resume at `fn` (its arguments above it) with the budget told
// that `co` runs meanwhile.
int resumeTelling(lua_State* L, lua_State* co, int fn) {
    BudgetSlot* slot = linkOf(L)->budget.get();
    if (slot && !(slot->epoch.load(std::memory_order_relaxed) & 1)) slot = nullptr;  // no budgeted call runs
    if (slot) Watchdog::get().enter(*slot, co);
    const int st = lua_pcall(L, lua_gettop(L) - fn, LUA_MULTRET, 0);
    if (slot) Watchdog::get().leave(*slot, co);
    return st;
}

// coroutine.resume. Upvalue 1: Lua's resume.
int coResume(lua_State* L) {
    lua_State* co = lua_tothread(L, 1);
    if (!co) return luaL_typeerror(L, 1, "coroutine");
    lua_pushvalue(L, 1);  // kept below the call: `co` stays reachable until it returns
    lua_insert(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 2);
    if (resumeTelling(L, co, 2) != LUA_OK) return lua_error(L);
    return lua_gettop(L) - 1;
}

// The function coroutine.wrap returns. Upvalues: 1 the coroutine, 2 Lua's resume.
int coWrapped(lua_State* L) {
    lua_State* co = lua_tothread(L, lua_upvalueindex(1));
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 2);
    if (resumeTelling(L, co, 1) != LUA_OK) return lua_error(L);
    if (lua_toboolean(L, 1)) return lua_gettop(L) - 1;
    // An error inside the coroutine: close it, then raise the error where the
    // wrapped function was called.
    const int status = lua_status(co);
    if (status != LUA_OK && status != LUA_YIELD) lua_resetthread(co);
    if (lua_type(L, -1) == LUA_TSTRING) {
        luaL_where(L, 1);
        lua_insert(L, -2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

// coroutine.wrap. Upvalues: 1 Lua's create, 2 Lua's resume.
int coWrap(lua_State* L) {
    lua_settop(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 1, 1);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_pushcclosure(L, coWrapped, 2);
    return 1;
}

int panic(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    ENGINE_LOG_ERROR("unprotected Lua error: {}", msg ? msg : "?");
    return 0;  // Lua aborts after this
}

void splitError(const std::string& text, std::string& message, std::string& traceback) {
    size_t at = text.find("\nstack traceback:");
    if (at == std::string::npos) {
        message = text;
        traceback.clear();
    } else {
        message = text.substr(0, at);
        traceback = text.substr(at + 1);
    }
}

void finishClose(StateLink& link) {
    lua_State* L = link.L;
    if (!L) return;
    link.L = nullptr;  // refs released while collecting must not touch the state
    link.closePending = false;
    lua_close(L);
}

// Runs the chunk named at index 1: load through the loader, then call.
int runChunkBody(lua_State* L) {
    LuaHost* host = linkOf(L)->host;
    if (!host) return luaL_error(L, "Lua host gone");
    size_t n = 0;
    const char* s = lua_tolstring(L, 1, &n);
    int st = host->loadChunkFor(L, std::string(s, n));
    if (st != LUA_OK) return lua_error(L);
    lua_call(L, 0, 0);
    return 0;
}

}  // namespace

LuaRef::~LuaRef() { release(); }

void LuaRef::release() {
    if (link_->L && ref_ != LUA_NOREF) luaL_unref(link_->L, LUA_REGISTRYINDEX, ref_);
    ref_ = LUA_NOREF;
}

bool LuaRef::sameAs(const ScriptHandle& other) const {
    auto* o = dynamic_cast<const LuaRef*>(&other);
    if (!o || o->link_ != link_ || !valid() || !o->valid()) return false;
    if (o->ref_ == ref_) return true;
    lua_State* L = link_->L;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    lua_rawgeti(L, LUA_REGISTRYINDEX, o->ref_);
    bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

std::shared_ptr<LuaRef> makeRef(lua_State* L, int idx) {
    int t = lua_type(L, idx);
    if (t != LUA_TFUNCTION && t != LUA_TTABLE) return nullptr;
    lua_pushvalue(L, idx);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    auto kind = t == LUA_TFUNCTION ? ScriptHandle::Kind::Function : ScriptHandle::Kind::Table;
    return std::make_shared<LuaRef>(linkOf(L)->shared_from_this(), ref, kind);
}

namespace detail {

void CallScope::ended(StateLink* link) {
    if (link->closePending && link->depth == 0) finishClose(*link);
    if (link->scopes == 0 && link->keepAlive) {
        const auto last = std::move(link->keepAlive);  // may be the last owner: the link goes with it
    }
}

namespace {

// The call below `nargs` arguments, with the handler at `handler`; the
// budget runs for the outermost call.
[[gnu::always_inline]] inline int budgetedCall(lua_State* L, StateLink* link, int handler, int nargs, int nresults) {
    LuaHost* host = link->host;
    BudgetSlot* slot = nullptr;
    if (link->depth++ == 0 && host && host->instructionBudget() > 0) {
        if (!link->budget) {
            link->budget = std::make_shared<BudgetSlot>();
            Watchdog::get().add(link->budget);
        }
        slot = link->budget.get();
        if (slot->armedEpoch.load(std::memory_order_relaxed) != 0) Watchdog::get().disarm(*slot);
        slot->L.store(L, std::memory_order_relaxed);
        slot->count.store(static_cast<int>(std::min<int64_t>(host->instructionBudget(), INT32_MAX)),
                          std::memory_order_relaxed);
        slot->epoch.store(slot->epoch.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        link->readyBudget = slot;
    }
    const int st = lua_pcall(L, nargs, nresults, handler);
    --link->depth;
    if (slot) {
        slot->epoch.store(slot->epoch.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        if (slot->armedEpoch.load(std::memory_order_relaxed) != 0) Watchdog::get().disarm(*slot);
    }
    return st;
}

bool reportFailure(lua_State* L, StateLink* link) {
    const char* msg = lua_tostring(L, -1);
    link->lastError = msg ? msg : "error";
    lua_pop(L, 1);
    if (link->host)
        link->host->reportError(link->lastError);
    else
        ENGINE_LOG_ERROR("{}", link->lastError);
    return false;
}

}  // namespace

[[gnu::cold, gnu::noinline]] void raiseCallFailure(lua_State* L, StateLink* link) {
    reportFailure(L, link);
    std::string message, traceback;
    splitError(link->lastError, message, traceback);
    throw ScriptError(message, traceback);
}

[[gnu::cold]] void disarmBudget(StateLink* link) {
    if (link->budget) Watchdog::get().disarm(*link->budget);
}

void protectedCallAbove(lua_State* L, int handler, int nargs, int nresults) {
    StateLink* link = linkOf(L);
    if (budgetedCall(L, link, handler, nargs, nresults) != LUA_OK) [[unlikely]]
        raiseCallFailure(L, link);
}

bool protectedCallNoThrow(lua_State* L, int nargs, int nresults) {
    StateLink* link = linkOf(L);
    int base = lua_gettop(L) - nargs;
    lua_pushcfunction(L, messageHandler);
    lua_insert(L, base);
    const int st = budgetedCall(L, link, base, nargs, nresults);
    lua_remove(L, base);
    if (st == LUA_OK) return true;
    return reportFailure(L, link);
}

void protectedCall(lua_State* L, int nargs, int nresults) {
    if (protectedCallNoThrow(L, nargs, nresults)) return;
    std::string message, traceback;
    splitError(linkOf(L)->lastError, message, traceback);
    throw ScriptError(message, traceback);
}

namespace {
std::mutex closedHookLock;
std::function<void()> closedHook;
thread_local std::string_view closedCallName;
}  // namespace

void closedStateCall() {
    if (closedCallName.empty())
        ENGINE_LOG_WARN("call into a closed Lua state ignored");
    else
        ENGINE_LOG_WARN("call into a closed Lua state ignored: {}", closedCallName);
    std::function<void()> hook;
    {
        std::lock_guard lock(closedHookLock);
        hook = closedHook;
    }
    if (!hook) return;
    try {
        hook();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("closed-state hook failed: {}", e.what());
    }
}

uint64_t nextNativeId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace detail

ClosedCallName::ClosedCallName(std::string_view where) noexcept : outer_(detail::closedCallName) {
    detail::closedCallName = where;
}
ClosedCallName::~ClosedCallName() { detail::closedCallName = outer_; }
std::string_view ClosedCallName::current() noexcept { return detail::closedCallName; }

void setClosedStateHook(std::function<void()> hook) {
    std::lock_guard lock(detail::closedHookLock);
    detail::closedHook = std::move(hook);
}

LuaHost::LuaHost() : link_(std::make_shared<StateLink>()) {}

LuaHost* LuaHost::current() { return g_current; }

std::unique_ptr<LuaHost> LuaHost::create() {
    std::unique_ptr<LuaHost> host(new LuaHost());
    lua_State* L = luaL_newstate();
    host->link_->L = L;
    host->link_->host = host.get();
    *static_cast<StateLink**>(lua_getextraspace(L)) = host->link_.get();
    lua_atpanic(L, panic);

    luaL_requiref(L, LUA_GNAME, luaopen_base, 1);
    luaL_requiref(L, LUA_COLIBNAME, luaopen_coroutine, 1);
    // resume and wrap tell the instruction budget which coroutine runs.
    lua_getfield(L, -1, "create");
    lua_getfield(L, -2, "resume");
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, coResume, 1);
    lua_setfield(L, -4, "resume");
    lua_pushcclosure(L, coWrap, 2);
    lua_setfield(L, -2, "wrap");
    lua_pop(L, 1);
    luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
    luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
    luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
    luaL_requiref(L, LUA_UTF8LIBNAME, luaopen_utf8, 1);
    luaL_requiref(L, LUA_OSLIBNAME, luaopen_os, 0);
    // Only the clock and calendar part of os.
    lua_createtable(L, 0, 4);
    for (const char* name : {"time", "clock", "date", "difftime"}) {
        lua_getfield(L, -2, name);
        lua_setfield(L, -2, name);
    }
    lua_setglobal(L, "os");
    lua_settop(L, 0);

    // package.loaded holds what require has run; the standard tables are in it.
    lua_newtable(L);
    for (const char* name : {LUA_GNAME, LUA_COLIBNAME, LUA_TABLIBNAME, LUA_STRLIBNAME, LUA_MATHLIBNAME,
                             LUA_UTF8LIBNAME, "os"}) {
        lua_getglobal(L, name);
        lua_setfield(L, -2, name);
    }
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kLoadedKey);
    lua_createtable(L, 0, 1);
    lua_insert(L, -2);
    lua_setfield(L, -2, "loaded");
    lua_setglobal(L, "package");

    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");
    lua_getglobal(L, "load");
    lua_pushcclosure(L, loadText, 1);
    lua_setglobal(L, "load");
    lua_pushcfunction(L, require);
    lua_setglobal(L, "require");
    lua_pushcfunction(L, print);
    lua_setglobal(L, "print");

    g_current = host.get();
    return host;
}

LuaHost::~LuaHost() {
    close();
    link_->host = nullptr;
    link_->readyBudget = nullptr;
    // Entries still running (the host destroyed from inside a call) end on the link.
    if (link_->scopes > 0) link_->keepAlive = link_;
}

void LuaHost::init(bool extended) {
    if (!isOpen()) return;
    extended_ = extended;
    bindRegistry(link_->L, extended);
    initialized_ = true;
}

void LuaHost::initAsync(bool extended, std::function<void(LuaHost&)> onDone) {
    std::weak_ptr<StateLink> weak = link_;
    MainThread::post([weak, extended, onDone = std::move(onDone)] {
        auto link = weak.lock();
        if (!link || !link->L || !link->host || link->closePending) return;
        link->host->init(extended);
        if (onDone) onDone(*link->host);
    });
}

void LuaHost::refreshBindings() {
    if (isOpen()) bindRegistry(link_->L, extended_);
}

void LuaHost::setBundleMode(bool useBundles, int bits) {
    useBundles_ = useBundles;
    bits_ = bits;
}

std::string LuaHost::bitWidthVariant(const std::string& name, int bits) {
    size_t at = name.rfind('@');
    if (at == std::string::npos) return name;
    return name.substr(0, at) + std::to_string(bits) + name.substr(at);
}

std::vector<std::string> LuaHost::chunkNames(const std::string& name) const {
    std::vector<std::string> out;
    if (useBundles_) {
        std::string variant = bitWidthVariant(name, bits_);
        if (variant != name) out.push_back(variant);
    }
    out.push_back(name);
    return out;
}

int LuaHost::loadChunkFor(lua_State* L, const std::string& name) {
    std::optional<std::string> text;
    std::string used;
    std::string failure;
    if (!loader_) {
        failure = "no script loader";
    } else {
        try {
            for (const std::string& candidate : chunkNames(name)) {
                text = loader_(candidate);
                if (text) {
                    used = candidate;
                    break;
                }
            }
        } catch (const std::exception& e) {
            failure = std::string("script loader failed: ") + e.what();
        }
    }
    if (!text) {
        lua_pushfstring(L, "module '%s' not found%s%s", name.c_str(), failure.empty() ? "" : ": ", failure.c_str());
        return LUA_ERRRUN;
    }
    std::string chunkName = "@" + used;
    return luaL_loadbufferx(L, text->data(), text->size(), chunkName.c_str(), "t");
}

// require(name): the loader's chunk, run once; cycles are an error.
int LuaHost::require(lua_State* L) {
    luaL_checkstring(L, 1);
    lua_settop(L, 1);
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kLoadedKey);  // 2
    lua_pushvalue(L, 1);
    lua_rawget(L, 2);
    if (lua_touserdata(L, -1) == &kLoadingMark)
        return luaL_error(L, "require cycle: module '%s' is still loading", lua_tostring(L, 1));
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
    StateLink* link = linkOf(L);
    if (!link->host) return luaL_error(L, "Lua host gone");
    size_t n = 0;
    const char* s = lua_tolstring(L, 1, &n);
    if (link->host->loadChunkFor(L, std::string(s, n)) != LUA_OK) return lua_error(L);  // 3 = chunk
    lua_pushvalue(L, 1);
    lua_pushlightuserdata(L, &kLoadingMark);
    lua_rawset(L, 2);
    lua_pushcfunction(L, messageHandler);
    lua_insert(L, 3);  // 3 = handler, 4 = chunk
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 1, 1, 3) != LUA_OK) {
        lua_pushvalue(L, 1);
        lua_pushnil(L);
        lua_rawset(L, 2);
        return lua_error(L);  // the message already holds its traceback
    }
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushboolean(L, 1);
    }
    lua_pushvalue(L, 1);
    lua_pushvalue(L, -2);
    lua_rawset(L, 2);
    return 1;
}

int LuaHost::print(lua_State* L) {
    int n = lua_gettop(L);
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) luaL_addchar(&b, '\t');
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&b);
    }
    luaL_pushresult(&b);
    StateLink* link = linkOf(L);
    size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    printText(link->host, s, len);
    return 0;
}

void LuaHost::printText(LuaHost* host, const char* s, size_t len) noexcept {
    try {
        std::string text(s, len);
        if (host && host->printHook_)
            host->printHook_(text);
        else
            ENGINE_LOG_INFO("{}", text);
    } catch (...) {
    }
}

// load() with text chunks only.
int LuaHost::loadText(lua_State* L) {
    lua_settop(L, 4);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 4, LUA_MULTRET);
    return lua_gettop(L);
}

void LuaHost::reportError(const std::string& text) {
    try {
        if (errorHook_)
            errorHook_(text);
        else
            ENGINE_LOG_ERROR("{}", text);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("Lua error hook failed: {}", e.what());
    }
}

bool LuaHost::runScript(const std::string& name, bool callMain) {
    if (!isOpen() || link_->closePending) return false;
    lua_State* L = link_->L;
    detail::CallScope scope(L);
    detail::TopGuard guard(L);
    lua_getglobal(L, "main");
    int before = lua_gettop(L);
    lua_pushcfunction(L, runChunkBody);
    lua_pushlstring(L, name.data(), name.size());
    if (!detail::protectedCallNoThrow(L, 1, 0)) return false;
    if (!callMain || !isOpen()) return true;
    lua_getglobal(L, "main");
    if (!lua_isfunction(L, -1) || lua_rawequal(L, -1, before)) return true;  // this chunk defined no main
    return detail::protectedCallNoThrow(L, 0, 0);
}

bool LuaHost::doString(std::string_view code, const std::string& chunkName) {
    if (!isOpen() || link_->closePending) return false;
    lua_State* L = link_->L;
    detail::CallScope scope(L);
    detail::TopGuard guard(L);
    std::string name = "=" + chunkName;
    if (luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
        std::string text = lua_tostring(L, -1);
        luaL_traceback(L, L, text.c_str(), 0);
        reportError(lua_tostring(L, -1));
        return false;
    }
    return detail::protectedCallNoThrow(L, 0, 0);
}

bool LuaHost::pushPath(std::string_view path) {
    lua_State* L = link_->L;
    lua_pushglobaltable(L);
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        std::string_view part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return false;
        }
        lua_pushlstring(L, part.data(), part.size());
        lua_rawget(L, -2);
        lua_remove(L, -2);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return !lua_isnil(L, -1);
}

Value LuaHost::global(std::string_view path) {
    if (!isOpen()) return Value();
    detail::TopGuard guard(link_->L);
    pushPath(path);
    return toValue(link_->L, -1);
}

bool LuaHost::setGlobal(std::string_view path, const Value& value) {
    if (!isOpen()) return false;
    lua_State* L = link_->L;
    detail::TopGuard guard(L);
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) {
        lua_pushglobaltable(L);
    } else if (!pushPath(path.substr(0, dot)) || !lua_istable(L, -1)) {
        return false;
    }
    std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
    lua_pushlstring(L, last.data(), last.size());
    pushValue(L, value);
    lua_rawset(L, -3);
    return true;
}

bool LuaHost::exists(std::string_view tableName, std::string_view member) {
    if (!isOpen()) return false;
    lua_State* L = link_->L;
    detail::TopGuard guard(L);
    lua_pushglobaltable(L);
    lua_pushlstring(L, tableName.data(), tableName.size());
    if (lua_rawget(L, -2) != LUA_TTABLE) return false;
    lua_pushlstring(L, member.data(), member.size());
    return lua_rawget(L, -2) != LUA_TNIL;
}

FunctionRef LuaHost::function(std::string_view path) {
    if (!isOpen()) return nullptr;
    detail::TopGuard guard(link_->L);
    pushPath(path);
    return lua_isfunction(link_->L, -1) ? makeRef(link_->L, -1) : nullptr;
}

TableRef LuaHost::table(std::string_view path) {
    if (!isOpen()) return nullptr;
    detail::TopGuard guard(link_->L);
    pushPath(path);
    return lua_istable(link_->L, -1) ? makeRef(link_->L, -1) : nullptr;
}

ValueList LuaHost::callRef(const FunctionRef& fn, const ValueList& args) {
    if (!fn) return {};
    lua_State* L = fn->state();
    if (!L || fn->link()->closePending) {
        detail::closedStateCall();
        return {};
    }
    detail::CallScope scope(L);
    detail::TopGuard guard(L);
    lua_checkstack(L, static_cast<int>(args.size()) + 4);
    int base = lua_gettop(L);
    fn->push(L);
    for (const Value& v : args) pushValue(L, v);
    detail::protectedCall(L, static_cast<int>(args.size()), LUA_MULTRET);
    ValueList out;
    for (int i = base + 1; i <= lua_gettop(L); ++i) out.push_back(toValue(L, i));
    return out;
}

void LuaHost::close() {
    if (!link_->L || link_->closePending) return;
    if (g_current == this) g_current = nullptr;
    auto hooks = std::move(closeHooks_);
    closeHooks_.clear();
    for (auto& hook : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("Lua close hook failed: {}", e.what());
        }
    }
    if (link_->depth > 0) {
        ENGINE_LOG_ERROR("Lua state closed during a script call; it closes when the call returns");
        link_->closePending = true;
        return;
    }
    finishClose(*link_);
}

FunctionRef CachedFunction::resolve() {
    if (!host_->isOpen()) return nullptr;
    lua_State* L = host_->state();
    detail::TopGuard guard(L);
    lua_pushglobaltable(L);
    lua_pushlstring(L, table_.data(), table_.size());
    if (lua_rawget(L, -2) != LUA_TTABLE) {  // a missing table is not cached
        cachedTable_.reset();
        cachedFn_.reset();
        return nullptr;
    }
    int table = lua_gettop(L);
    bool same = cachedTable_ && cachedTable_->push(L) && lua_rawequal(L, -1, table);
    if (!same) {
        cachedTable_ = makeRef(L, table);
        cachedFn_.reset();
    }
    if (!cachedFn_) {  // looked up again while missing
        lua_pushlstring(L, name_.data(), name_.size());
        if (lua_rawget(L, table) == LUA_TFUNCTION) cachedFn_ = makeRef(L, -1);
    }
    return cachedFn_;
}

}  // namespace engine::lua
