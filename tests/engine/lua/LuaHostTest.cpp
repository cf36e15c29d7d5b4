/*
 * Drives the Lua host from C++: opening and closing states, loading and running chunks, calling
 * functions by name or through typed callbacks, and stopping runaway scripts. Tests on the fixture
 * start with an initialised host whose loader serves the chunks map and notes each requested name
 * in asked, while its hooks collect errors and printed text. Scripts leave their results in
 * globals or return them from a call, and the test then reads them. Tests of creation,
 * asynchronous start and destruction make their own hosts. Relay leads from a script back into
 * C++, so a script can close or destroy the host that is running it.
 */
#include <gtest/gtest.h>

#include "LuaTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace {

using engine::Value;
using engine::lua::CachedFunction;
using engine::lua::LuaHost;
namespace reg = engine::reg;

// The pointers are borrowed and start out null. A test sets host before a script calls CloseHost,
// and owner before a script calls DropHost.
struct Relay : engine::Object {
    engine::Callback<void()> onFire;
    LuaHost* host = nullptr;
    std::unique_ptr<LuaHost>* owner = nullptr;
    void fire() { onFire(); }
    void closeHost() { host->close(); }
    // The fixed 7 shows that a bound method still runs and returns a value after CloseHost in the
    // same script function.
    int readAfterClose() { return 7; }
    // The host and the callback running now both go, from inside the call.
    void dropHost() {
        // The host goes first, while its own function is still on the stack, and then the callback
        // that led here. Both must survive long enough for the call to unwind.
        owner->reset();
        onFire.reset();
    }
};

void registerRelay() {
    // Several tests register Relay in one process. The key makes the later calls do nothing, so
    // the class is not registered twice.
    reg::runOnce("test.host", [] {
        reg::Class<Relay>("Relay")
            .field("onFire", &Relay::onFire)
            .method("Fire", &Relay::fire)
            .method("CloseHost", &Relay::closeHost)
            .method("ReadAfterClose", &Relay::readAfterClose)
            .method("DropHost", &Relay::dropHost);
    });
}

using HostTest = luatest::HostFixture;

TEST(LuaHostStates, ExactlyOneCurrentStateAndCloseLeavesNone) {
    auto a = LuaHost::create();
    EXPECT_EQ(LuaHost::current(), a.get());
    auto b = LuaHost::create();
    EXPECT_EQ(LuaHost::current(), b.get());
    // Closing the current host leaves no current host at all; it does not fall back to the older
    // one, which is still open.
    b->close();
    EXPECT_EQ(LuaHost::current(), nullptr);
    EXPECT_FALSE(b->isOpen());
    EXPECT_TRUE(a->isOpen());  // closing another state does not touch it
    a.reset();
    EXPECT_EQ(LuaHost::current(), nullptr);
}

TEST(LuaHostStates, InitAsyncCompletesAtTheNextPumpAndNotAfterClose) {
    engine::MainThread::bindToCurrentThread();
    // Work queued by an earlier test would run in the pumps below, so the queue starts empty.
    engine::MainThread::clear();
    auto host = LuaHost::create();
    int done = 0;
    host->initAsync(true, [&](LuaHost& h) {
        EXPECT_EQ(&h, host.get());
        ++done;
    });
    // initAsync only queues the work: until the pump there is no completion and the host does not
    // count as initialised.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(host->initialized());
    engine::MainThread::pump();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(host->initialized());

    auto other = LuaHost::create();
    other->initAsync(false, [&](LuaHost&) { ++done; });
    other->close();  // closed while initialising: the completion never runs
    engine::MainThread::pump();
    // Still 1 from the first host; a completion for the closed one would have made it 2.
    EXPECT_EQ(done, 1);
}

TEST_F(HostTest, CloseRunsHooksAndInvalidatesReferences) {
    ASSERT_TRUE(run("function f() return 1 end; t = {}"));
    auto fn = host->function("f");
    auto tbl = host->table("t");
    ASSERT_TRUE(fn && tbl);
    // The callback is built on the same reference as fn, so closing the host has to disable it
    // along with fn and tbl.
    engine::Callback<int()> cb(fn);
    EXPECT_EQ(cb(), 1);
    int hooks = 0;
    host->addCloseHook([&] { ++hooks; });
    host->close();
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(fn->valid());
    EXPECT_FALSE(tbl->valid());
    engine::log::LogCapture logs;
    EXPECT_EQ(cb(), 0);  // a logged no-op
    EXPECT_TRUE(host->callRef(fn, {}).empty());
    // One message comes from cb() and one from callRef. The capture began after close, and
    // doString has not run yet, so neither adds to the count.
    EXPECT_EQ(logs.count("closed Lua state"), 2u);
    EXPECT_FALSE(host->doString("x = 1"));
    host->close();  // twice is harmless
    EXPECT_EQ(hooks, 1);
}

TEST_F(HostTest, DangerousLibrariesAreAbsent) {
    const char* absent[] = {"io", "os.execute", "os.remove", "os.getenv", "dofile", "loadfile", "package.loadlib",
                            "package.searchers", "package.cpath", "debug"};
    // global takes a dotted path and gives nil when a part is missing, so one check serves whole
    // libraries and single functions.
    for (const char* name : absent) EXPECT_TRUE(host->global(name).isNil()) << name;
    const char* present[] = {"string.format", "table.concat", "math.floor", "utf8.char", "coroutine.wrap",
                             "os.time", "os.clock", "os.date"};
    for (const char* name : present) EXPECT_FALSE(host->global(name).isNil()) << name;
    // Precompiled chunks are refused; text chunks load.
    ASSERT_TRUE(run("local f, err = load(string.dump(function() end)); binary = f == nil and err or 'loaded'"));
    // binary holds the error text if load refused the dumped function, and the word 'loaded' if it
    // accepted it, so this search fails when bytecode gets through.
    EXPECT_NE(host->global("binary").asString().find("attempt to load a binary chunk"), std::string::npos);
    ASSERT_TRUE(run("assert(load('return 5')() == 5)"));
}

TEST_F(HostTest, LoaderTriesTheBitWidthVariantFirstWithBundles) {
    // One loader scenario: which chunks exist, which one should run, and the exact names the
    // loader should be asked for, in order. With bundles on, the name with 64 before its last "@"
    // is asked for first and the plain name only if that is absent. With bundles off, only the
    // plain name is asked for.
    struct Case {
        bool bundles;
        std::vector<std::string> present;
        std::string expectRan;
        std::vector<std::string> expectAsked;
    };
    const std::string name = "lobby/uiqv/uiqv@lobby_main_logic";
    const std::string wide = "lobby/uiqv/uiqv64@lobby_main_logic";
    const Case cases[] = {
        {true, {wide, name}, wide, {wide}},
        {true, {name}, name, {wide, name}},
        {false, {wide, name}, name, {name}},
    };
    for (const Case& c : cases) {
        chunks.clear();
        asked.clear();
        // Each chunk writes its own name to ran, which tells the variants apart. One host serves
        // all the cases, so runScript has to ask the loader again each time.
        for (const auto& n : c.present) chunks[n] = "ran = '" + n + "'";
        host->setBundleMode(c.bundles, 64);
        ASSERT_TRUE(host->runScript(name));
        EXPECT_EQ(host->global("ran").asString(), c.expectRan);
        EXPECT_EQ(asked, c.expectAsked);
    }
    EXPECT_EQ(LuaHost::bitWidthVariant("a/b@c@d", 32), "a/b@c32@d");  // before the last "@"
    // Without an "@" there is no place for the width, and the name comes back unchanged.
    EXPECT_EQ(LuaHost::bitWidthVariant("plain", 32), "plain");
}

TEST_F(HostTest, MissingChunkIsReportedOnceWithTraceback) {
    EXPECT_FALSE(host->runScript("a/uiqv/uiqv@missing"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("module 'a/uiqv/uiqv@missing' not found"), std::string::npos);
    EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos);

    errors.clear();
    // The failure passes from nowhere through inner and outer to runScript, yet it must reach the
    // error hook a single time, naming the innermost module.
    chunks["outer"] = "require('inner')";
    chunks["inner"] = "require('nowhere')";
    EXPECT_FALSE(host->runScript("outer"));
    ASSERT_EQ(errors.size(), 1u);  // not once per level
    EXPECT_NE(errors[0].find("module 'nowhere' not found"), std::string::npos);
}

TEST_F(HostTest, RequireRunsOnceAndReportsCycles) {
    chunks["util"] = "count = (count or 0) + 1; return {name = 'util'}";
    ASSERT_TRUE(run("local a = require('util'); local b = require('util'); assert(a == b and a.name == 'util')"));
    // The chunk adds one to count each time it runs, so 1 means the second require returned the
    // stored table.
    EXPECT_EQ(host->global("count").asInt(), 1);

    chunks["a"] = "require('b')";
    chunks["b"] = "require('a')";
    expectError("require('a')", "require cycle: module 'a' is still loading");
    // A failed load is not remembered: fixed, it loads.
    chunks["b"] = "return 2";
    // Both a and b failed above, so both load again. Chunk a returns nothing, and require then
    // gives true, not the 2 that b returns.
    ASSERT_TRUE(run("assert(require('a') == true)"));
}

TEST_F(HostTest, RunScriptCallsTheChunksOwnMain) {
    chunks["one"] = "function main() mains = (mains or 0) + 1 end";
    chunks["two"] = "x = 1";  // defines no main: the old one must not run again
    ASSERT_TRUE(host->runScript("one"));
    ASSERT_TRUE(host->runScript("two"));
    EXPECT_EQ(host->global("mains").asInt(), 1);
    // With false as the second argument the chunk is loaded but its main is not called, so mains
    // stays at 1.
    ASSERT_TRUE(host->runScript("one", false));
    EXPECT_EQ(host->global("mains").asInt(), 1);
}

TEST_F(HostTest, ScriptErrorsReachTheHookWithTraceback) {
    expectError("local function inner() error('boom') end inner()", "boom");
    expectError("local x = nil; x.y = 1", "attempt to index");
    expectError("this is not lua", "syntax error");
    // An error value that is not a string has no message of its own, so the host describes its
    // type. expectError also demands a traceback for each of these, the syntax error included.
    expectError("error({})", "error object is a table value");
    ASSERT_TRUE(run("print('hello', 1, nil)"));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], "hello\t1\tnil");
}

TEST_F(HostTest, CallsByDottedPathWithValues) {
    ASSERT_TRUE(run(R"(
        lobby_main_logic = { inner = {} }
        function lobby_main_logic.main(a, b) return a + b, tostring(b) end
        function lobby_main_logic.inner.fail() error('inner failed') end
    )"));
    // 2 + 3.5 gives 5.5, and the second result is the text of b. Both results arrive, in order.
    auto out = host->call("lobby_main_logic.main", 2, 3.5);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], Value(5.5));
    EXPECT_EQ(out[1], Value("3.5"));
    // tryCall reports a missing function or table by an empty result, where call, further down,
    // throws ScriptError for the same path.
    EXPECT_FALSE(host->tryCall("lobby_main_logic.nothing"));
    EXPECT_FALSE(host->tryCall("nothing.at.all"));
    EXPECT_TRUE(host->exists("lobby_main_logic", "main"));
    EXPECT_FALSE(host->exists("lobby_main_logic", "other"));
    EXPECT_FALSE(host->exists("missing", "main"));
    EXPECT_THROW(host->call("lobby_main_logic.inner.fail"), engine::ScriptError);
    EXPECT_THROW(host->call("lobby_main_logic.nothing"), engine::ScriptError);

    engine::Callback<int(int, int)> typed(host->function("lobby_main_logic.main"));
    // main returns two values; the typed callback takes the first, 4 + 5, and drops the string
    // after it.
    EXPECT_EQ(typed(4, 5), 9);
    ASSERT_TRUE(host->setGlobal("lobby_main_logic.flag", Value(true)));
    EXPECT_EQ(host->global("lobby_main_logic.flag"), Value(true));
    // setGlobal adds a field to an existing table but does not create missing tables on the way.
    EXPECT_FALSE(host->setGlobal("nothing.flag", Value(true)));
}

TEST_F(HostTest, CachedFunctionFollowsAReplacedTableAndRetriesMissingOnes) {
    CachedFunction fn(*host, "game_ui", "OnMouseButtonDown");
    EXPECT_FALSE(fn.call());  // no table yet: nothing cached
    ASSERT_TRUE(run("game_ui = {}"));
    EXPECT_FALSE(fn.call());  // no function yet
    ASSERT_TRUE(run("function game_ui.OnMouseButtonDown() return 1 end"));
    EXPECT_EQ((*fn.call())[0], Value(1));
    // The whole table is replaced, not just its field. A cache that kept the first function would
    // still return 1 here.
    ASSERT_TRUE(run("game_ui = { OnMouseButtonDown = function() return 2 end }"));
    EXPECT_EQ((*fn.call())[0], Value(2));
    ASSERT_TRUE(run("game_ui = nil"));
    EXPECT_FALSE(fn.call());
}

TEST_F(HostTest, InstructionBudgetStopsRunawayCallsAndTheHostGoesOn) {
    host->setInstructionBudget(100000);
    ASSERT_TRUE(run("function spin() while true do end end; function ok() return 3 end"));
    errors.clear();
    EXPECT_THROW(host->call("spin"), engine::ScriptError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("instruction budget exceeded"), std::string::npos);
    // The budget is per call: the spent one does not carry over, and the state stays usable after
    // the abort.
    EXPECT_EQ(host->call("ok")[0], Value(3));
}

// The count starts late, but in whichever coroutine runs: a runaway inside
// coroutine.resume or a wrapped coroutine is stopped too.
TEST_F(HostTest, InstructionBudgetStopsRunawaysInsideCoroutines) {
    host->setInstructionBudget(100000);
    // viaResume gets the abort as a failed resume and raises it again so that it reaches the host,
    // while viaWrap lets it pass straight through. fine adds 1 to 5000, which is 5000 * 5001 / 2 =
    // 12502500.
    ASSERT_TRUE(run(R"(
        function viaResume()
            local co = coroutine.create(function() while true do end end)
            local ok, err = coroutine.resume(co)
            assert(not ok and coroutine.status(co) == 'dead')
            error(err)
        end
        function viaWrap() coroutine.wrap(function() local t = 0 while true do t = t + 1 end end)() end
        function fine() local s = 0 for i = 1, 5000 do s = s + i end return s end
    )"));
    for (const char* name : {"viaResume", "viaWrap"}) {
        SCOPED_TRACE(name);
        errors.clear();
        EXPECT_THROW(host->call(name), engine::ScriptError);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("instruction budget exceeded"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos) << errors[0];
        // A call within the budget runs unhindered afterwards.
        EXPECT_EQ(host->call("fine")[0], Value(12502500));
    }
}

// Typed callbacks take the budget as it stands at each outermost call: after
// calls that ran within it, after it was switched off and back on, and when a
// callback re-enters a callback.
TEST_F(HostTest, CallbacksFromCppKeepTheInstructionBudgetAsItChanges) {
    host->setInstructionBudget(100000);
    ASSERT_TRUE(run(R"(
        function spin() while true do end end
        function add(a, b) return a + b end
        function sum(n) local s = 0 for i = 1, n do s = s + i end return s end
    )"));
    engine::Callback<void()> spin(host->function("spin"));
    engine::Callback<int(int, int)> add(host->function("add"));
    engine::Callback<int(int)> sum(host->function("sum"));
    // The same function is bound with a 64-bit result because the sum of 1 to 100000 does not fit
    // in an int.
    engine::Callback<int64_t(int)> longSum(host->function("sum"));
    // A failed ASSERT inside the lambda leaves only the lambda, so the test body goes on after it.
    auto expectStopped = [&] {
        errors.clear();
        EXPECT_THROW(spin(), engine::ScriptError);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("instruction budget exceeded"), std::string::npos) << errors[0];
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(add(i, 2), i + 2);
    expectStopped();
    EXPECT_EQ(add(1, 2), 3);  // the state goes on
    host->setInstructionBudget(0);
    // 100000 loop rounds take more than 100000 instructions, so this call would be stopped if the
    // old budget still applied.
    EXPECT_EQ(longSum(100000), int64_t{5000050000});  // no budget: runs to its end
    host->setInstructionBudget(100000);
    expectStopped();
    // A callback run from inside another runs under the outer call's budget.
    engine::Callback<int(int)> outer([&](int n) { return add(n, 1) + sum(10); });
    lua_State* L = host->state();
    engine::lua::Stack<engine::Callback<int(int)>>::push(L, outer);
    lua_setglobal(L, "outer");
    ASSERT_TRUE(run("function viaOuter(n) return outer(n) end"));
    engine::Callback<int(int)> viaOuter(host->function("viaOuter"));
    // add(4, 1) gives 5 and sum(10) gives 55, together 60. With 5 as the argument below, it is 61.
    EXPECT_EQ(viaOuter(4), 60);
    ASSERT_TRUE(run(R"(
        function spinning() while true do end end
        function spinViaOuter() return outer(0) + spinning() end
    )"));
    engine::Callback<int()> spinViaOuter(host->function("spinViaOuter"));
    errors.clear();
    // outer(0) finishes first, and only then does the loop start. The inner callbacks must not end
    // or lift the budget of the outer call when they return.
    EXPECT_THROW(spinViaOuter(), engine::ScriptError);
    EXPECT_EQ(viaOuter(5), 61);
}

// A callback whose function was let go calls nothing and gives the default.
TEST_F(HostTest, ACallbackWhoseFunctionWasReleasedGivesTheDefault) {
    ASSERT_TRUE(run("calls = 0; function count() calls = calls + 1; return 9 end"));
    auto fn = host->function("count");
    engine::Callback<int()> cb(fn);
    EXPECT_EQ(cb(), 9);
    // fn and cb share one reference, so releasing it through fn also empties the callback.
    fn->release();
    errors.clear();
    EXPECT_EQ(cb(), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(host->global("calls"), Value(1));  // the script's function ran once, before
}

// The wrapped form keeps Lua's behaviour: values through yields, an error
// raised at the caller's position, a dead coroutine refused.
TEST_F(HostTest, WrappedCoroutinesYieldAndFailAsLuasDo) {
    // gen(1) runs to the yield and gives 1 + 1 = 2; gen(5) resumes with b = 5, returns 10 and ends
    // the coroutine. The third call therefore finds it dead.
    ASSERT_TRUE(run(R"(
        local gen = coroutine.wrap(function(a) local b = coroutine.yield(a + 1); return b * 2 end)
        assert(gen(1) == 2 and gen(5) == 10)
        local ok, err = pcall(gen)
        assert(not ok and err:find('cannot resume dead coroutine'))
        local bad = coroutine.wrap(function() error('inner failure') end)
        ok, err = pcall(bad)
        assert(not ok and err:find('inner failure'))
        local co = coroutine.create(function(x) coroutine.yield(x) end)
        local r1, v = coroutine.resume(co, 7)
        assert(r1 and v == 7 and coroutine.status(co) == 'suspended')
        ok, err = pcall(coroutine.resume, 'nope')
        assert(not ok and err:find('coroutine expected'))
    )"));
}

TEST_F(HostTest, ErrorInACallbackInsideACoroutineIsLoggedAndTheLoopGoesOn) {
    registerRelay();
    // The fixture initialised the host before Relay may have been registered, so the bindings are
    // refreshed before a script uses the class.
    host->refreshBindings();
    Relay relay;
    host->setGlobal("relay", Value(&relay));
    ASSERT_TRUE(run(R"(
        relay.onFire = function() error('callback failed') end
        co = coroutine.create(function() relay:Fire() end)
        function step() local ok, err = coroutine.resume(co); lastOk = ok; return ok end
    )"));
    errors.clear();
    // Only the first resume can run Fire. After it the coroutine is finished, so later resumes
    // return false, and step passes that on without raising an error.
    for (int frame = 0; frame < 3; ++frame) EXPECT_NO_THROW(host->call("step"));  // the frame loop carries on
    EXPECT_EQ(host->global("lastOk"), Value(false));
    ASSERT_GE(errors.size(), 1u);
    EXPECT_NE(errors[0].find("callback failed"), std::string::npos);
    EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos);
}

TEST_F(HostTest, ClosingDuringACallIsDeferredUntilItReturns) {
    registerRelay();
    host->refreshBindings();
    Relay relay;
    relay.host = host.get();
    host->setGlobal("relay", Value(&relay));
    engine::log::LogCapture logs;
    // ReadAfterClose runs after CloseHost in the same function, so the state must stay alive until
    // quit has returned its 7.
    ASSERT_TRUE(run("function quit() relay:CloseHost(); return relay:ReadAfterClose() end"));
    auto out = host->call("quit");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], Value(7));
    EXPECT_FALSE(host->isOpen());
    EXPECT_EQ(LuaHost::current(), nullptr);
    EXPECT_EQ(logs.count("closed during a script call"), 1u);
}

TEST(LuaHostStates, AHostDestroyedInsideACallbackEndsWhenTheCallReturns) {
    registerRelay();
    auto host = LuaHost::create();
    // Relay is already registered when init runs, so no refresh is needed here.
    host->init(false);
    Relay relay;
    // Relay gets the address of the unique_ptr itself, so that DropHost can destroy the host and
    // leave this variable null.
    relay.owner = &host;
    host->setGlobal("relay", Value(&relay));
    engine::log::LogCapture logs;
    ASSERT_TRUE(host->doString("relay.onFire = function() relay:DropHost(); return 1 end"));
    ASSERT_TRUE(relay.onFire.isScript());
    relay.fire();  // the state closes as the call returns; nothing is touched after (sanitizers watch)
    EXPECT_EQ(host, nullptr);
    EXPECT_FALSE(relay.onFire);
    EXPECT_EQ(logs.count("closed during a script call"), 1u);
    // A second entry finds no state and does nothing.
    relay.fire();
}

}  // namespace
