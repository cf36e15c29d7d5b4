#pragma once
// LuaHost: one Lua 5.4 state with the engine's bindings.
//
// - Exactly one state is current: create() makes the new host current; closing
//   the current host leaves none (current() is null until the next create()).
// - Libraries: base (without dofile/loadfile; load takes text only), string,
//   table, math, utf8, coroutine, and os.time/clock/date/difftime. No io, no
//   native modules; `require` is served only by the loader set with setLoader.
//   Chunks are text: precompiled chunks are refused (unchecked bytecode can
//   corrupt memory).
// - Every script error reaches the error hook once, as Lua's message followed by
//   "stack traceback:"; calls from C++ throw ScriptError after that, the
//   non-throwing forms (runScript, doString, tryCall...) return false/nullopt.
// - Calls from C++ run under an instruction budget (setInstructionBudget; 0 =
//   none; 200 million by default) so a looping script fails instead of hanging
//   the frame. Instructions are counted only once a call has run as long as
//   the budget takes at 5 ns each (a watchdog timer on the network pool then
//   starts the count, in the running coroutine too), so a call within it runs
//   at full speed.
// - close() runs the close hooks, invalidates every LuaRef/Callback into the
//   state and leaves no current state. Closing from inside a script call is
//   logged and deferred until that call returns.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lua/Bind.h"
#include "engine/lua/Callback.h"

namespace engine::lua {

using FunctionRef = std::shared_ptr<LuaRef>;
using TableRef = std::shared_ptr<LuaRef>;

class LuaHost {
public:
    // Chunk source: the chunk's text for a name, or nothing when missing.
    using Loader = std::function<std::optional<std::string>(const std::string& name)>;
    using TextHook = std::function<void(const std::string& text)>;

    static std::unique_ptr<LuaHost> create();
    static LuaHost* current();
    ~LuaHost();
    LuaHost(const LuaHost&) = delete;
    LuaHost& operator=(const LuaHost&) = delete;

    bool isOpen() const { return link_->L != nullptr; }
    lua_State* state() const { return link_->L; }

    // Binds the registry (and the `engine` helpers; `extended` adds the extra ones).
    void init(bool extended);
    // The same, completed at the next main-thread pump (a later frame); onDone
    // then runs with this host. Nothing runs when the host closed before.
    void initAsync(bool extended, std::function<void(LuaHost&)> onDone);
    bool initialized() const { return initialized_; }
    // Binds classes registered since init.
    void refreshBindings();

    void setLoader(Loader loader) { loader_ = std::move(loader); }
    // With bundles in use, a chunk "a/b@c" is first looked up as "a/b<bits>@c".
    void setBundleMode(bool useBundles, int bits = static_cast<int>(sizeof(void*) * 8));
    // The names the loader is asked for, in order.
    std::vector<std::string> chunkNames(const std::string& name) const;
    static std::string bitWidthVariant(const std::string& name, int bits);

    void setErrorHook(TextHook hook) { errorHook_ = std::move(hook); }
    void setPrintHook(TextHook hook) { printHook_ = std::move(hook); }
    void setInstructionBudget(int64_t instructions) {
        budget_ = instructions;
        link_->readyBudget = nullptr;  // the next outermost call sets the count up again
    }
    int64_t instructionBudget() const { return budget_; }
    void addCloseHook(std::function<void()> hook) { closeHooks_.push_back(std::move(hook)); }

    // Loads the chunk through the loader and runs it; then calls the global
    // `main` when `callMain` and it exists. False on any failure (reported).
    bool runScript(const std::string& name, bool callMain = true);
    bool doString(std::string_view code, const std::string& chunkName = "chunk");

    // Dotted paths ("lobby_main_logic.main") resolve through tables with raw
    // access; a missing step gives nil.
    Value global(std::string_view path);
    bool setGlobal(std::string_view path, const Value& value);
    // The global table `table` exists and has a non-nil `member`.
    bool exists(std::string_view table, std::string_view member);
    FunctionRef function(std::string_view path);
    TableRef table(std::string_view path);

    // Calls the function at `path`; nullopt when there is none. A failing
    // script throws ScriptError.
    template <class... A>
    std::optional<ValueList> tryCall(std::string_view path, const A&... args);
    template <class... A>
    ValueList call(std::string_view path, const A&... args);
    // Calls a held function with Values; throws ScriptError.
    ValueList callRef(const FunctionRef& fn, const ValueList& args);

    void close();

    // Protected-call depth: > 0 while a call from C++ runs.
    int callDepth() const { return depth_; }

    // Used by protected calls (Callback, refs): budget, error hook, deferred close.
    void reportError(const std::string& text);
    // Pushes the named chunk through the loader (or an error message); a Lua status.
    int loadChunkFor(lua_State* L, const std::string& name);

private:
    LuaHost();
    bool pushPath(std::string_view path);  // pushes the value (or nil); false when missing
    static int require(lua_State* L);
    static int print(lua_State* L);
    static int loadText(lua_State* L);
    static void printText(LuaHost* host, const char* s, size_t len) noexcept;

    std::shared_ptr<StateLink> link_;
    Loader loader_;
    TextHook errorHook_;
    TextHook printHook_;
    std::vector<std::function<void()>> closeHooks_;
    bool useBundles_ = false;
    int bits_ = 64;
    int64_t budget_ = 200'000'000;  // about a second of script; 0 = none
    int depth_ = 0;
    bool initialized_ = false;
    bool extended_ = false;
};

// A function found by table and name, cached. The table is looked up again on
// every call (one raw read): a replaced table is followed, a missing table is
// not cached, a missing function is looked up again next time.
class CachedFunction {
public:
    CachedFunction(LuaHost& host, std::string tableName, std::string functionName)
        : host_(&host), table_(std::move(tableName)), name_(std::move(functionName)) {}

    template <class... A>
    std::optional<ValueList> call(const A&... args) {
        FunctionRef fn = resolve();
        if (!fn) return std::nullopt;
        return host_->callRef(fn, ValueList{Value(args)...});
    }
    // The function now (null when missing); refreshes the cache.
    FunctionRef resolve();

private:
    LuaHost* host_;
    std::string table_;
    std::string name_;
    TableRef cachedTable_;
    FunctionRef cachedFn_;
};

template <class... A>
std::optional<ValueList> LuaHost::tryCall(std::string_view path, const A&... args) {
    FunctionRef fn = function(path);
    if (!fn) return std::nullopt;
    return callRef(fn, ValueList{Value(args)...});
}

template <class... A>
ValueList LuaHost::call(std::string_view path, const A&... args) {
    auto out = tryCall(path, args...);
    if (!out) throw ScriptError("no function " + std::string(path), "");
    return *out;
}

// Runs after each ignored call into a closed state (the hall reports such
// calls); an empty function clears it. A hook that throws is logged.
void setClosedStateHook(std::function<void()> hook);

}  // namespace engine::lua
