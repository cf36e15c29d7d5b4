// The binder against hand-written lua_CFunctions doing the same work: a bound
// method call against a raw C API call whose __index is the methods table, a
// bound field read and write against a hand-written __index/__newindex; a
// script loop with the instruction budget on against the same loop without
// it; and the cost of binding many classes into a fresh state. Ends with the
// method call ratio (target <= 1.15).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/lua/Binder.h"
#include "Report.h"
#include "engine/lua/LuaHost.h"

namespace {

using engine::lua::LuaHost;
namespace reg = engine::reg;

struct Counter : engine::Object {
    int value = 0;
    int add(int a, int b) { return a + b + value; }
};

// The hand-written baseline: a userdata holding a plain pointer, checks done
// by hand; for calls the metatable's __index is the methods table itself.
const char* kRawMeta = "RawCounter";

Counter* rawSelf(lua_State* L) { return *static_cast<Counter**>(luaL_checkudata(L, 1, kRawMeta)); }

int rawAdd(lua_State* L) {
    Counter* c = rawSelf(L);
    int a = static_cast<int>(luaL_checkinteger(L, 2));
    int b = static_cast<int>(luaL_checkinteger(L, 3));
    lua_pushinteger(L, c->add(a, b));
    return 1;
}

// Fields by hand: __index/__newindex compare the key, methods from the method table.
int rawIndex(lua_State* L) {
    Counter* c = rawSelf(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") == 0) {
        lua_pushinteger(L, c->value);
        return 1;
    }
    lua_getmetatable(L, 1);
    lua_getfield(L, -1, "methods");
    lua_getfield(L, -1, key);
    return 1;
}

int rawNewIndex(lua_State* L) {
    Counter* c = rawSelf(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") != 0) return luaL_error(L, "no field %s", key);
    c->value = static_cast<int>(luaL_checkinteger(L, 3));
    return 0;
}

void pushRaw(lua_State* L, Counter* c, bool withFields) {
    *static_cast<Counter**>(lua_newuserdatauv(L, sizeof(Counter*), 0)) = c;
    if (luaL_newmetatable(L, kRawMeta)) {
        lua_newtable(L);
        lua_pushcfunction(L, rawAdd);
        lua_setfield(L, -2, "Add");
        lua_setfield(L, -2, "methods");
    }
    if (withFields) {  // one state per run: the metatable serves one kind
        lua_pushcfunction(L, rawIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, rawNewIndex);
        lua_setfield(L, -2, "__newindex");
    } else {
        lua_getfield(L, -1, "methods");
        lua_setfield(L, -2, "__index");
    }
    lua_setmetatable(L, -2);
}

void registerCounter() {
    reg::runOnce("bench.counter", [] {
        reg::Class<Counter>("Counter").field("value", &Counter::value).method("Add", &Counter::add);
    });
}

constexpr int kLoop = 1000;

const char* kLoops = R"(
    function callLoop(o, n) local s = 0 for i = 1, n do s = s + o:Add(1, 2) end return s end
    function readLoop(o, n) local s = 0 for i = 1, n do s = s + o.value end return s end
    function writeLoop(o, n) for i = 1, n do o.value = i end end
)";

// Raw: methods through the methods table; RawFields: a C __index/__newindex.
enum class Kind { Bound, Raw, RawFields };

void runLoop(benchmark::State& state, const char* loop, Kind kind) {
    registerCounter();
    auto host = LuaHost::create();
    host->init(false);
    host->doString(kLoops);
    Counter counter;
    lua_State* L = host->state();
    if (kind == Kind::Bound)
        host->setGlobal("obj", engine::Value(&counter));
    else {
        pushRaw(L, &counter, kind == Kind::RawFields);
        lua_setglobal(L, "obj");
    }
    for (auto _ : state) {
        lua_getglobal(L, loop);
        lua_getglobal(L, "obj");
        lua_pushinteger(L, kLoop);
        if (lua_pcall(L, 2, 1, 0) != LUA_OK) state.SkipWithError(lua_tostring(L, -1));
        benchmark::DoNotOptimize(lua_tointeger(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * kLoop);
}

void BM_MethodCall_Bound(benchmark::State& s) { runLoop(s, "callLoop", Kind::Bound); }
void BM_MethodCall_Raw(benchmark::State& s) { runLoop(s, "callLoop", Kind::Raw); }
void BM_FieldRead_Bound(benchmark::State& s) { runLoop(s, "readLoop", Kind::Bound); }
void BM_FieldRead_Raw(benchmark::State& s) { runLoop(s, "readLoop", Kind::RawFields); }
void BM_FieldWrite_Bound(benchmark::State& s) { runLoop(s, "writeLoop", Kind::Bound); }
void BM_FieldWrite_Raw(benchmark::State& s) { runLoop(s, "writeLoop", Kind::RawFields); }
BENCHMARK(BM_MethodCall_Bound);
BENCHMARK(BM_MethodCall_Raw);
BENCHMARK(BM_FieldRead_Bound);
BENCHMARK(BM_FieldRead_Raw);
BENCHMARK(BM_FieldWrite_Bound);
BENCHMARK(BM_FieldWrite_Raw);

// A plain script loop called through the host, as frame callbacks are, with
// the default instruction budget and with none.
void budgetLoop(benchmark::State& state, int64_t budget) {
    auto host = LuaHost::create();
    host->init(false);
    host->doString("function spin(n) local s = 0 for i = 1, n do s = s + i end return s end");
    host->setInstructionBudget(budget);
    for (auto _ : state) benchmark::DoNotOptimize(host->call("spin", kLoop));
    state.SetItemsProcessed(state.iterations() * kLoop);
}
void BM_ScriptLoop_Budget(benchmark::State& s) { budgetLoop(s, 200'000'000); }
void BM_ScriptLoop_NoBudget(benchmark::State& s) { budgetLoop(s, 0); }
BENCHMARK(BM_ScriptLoop_Budget);
BENCHMARK(BM_ScriptLoop_NoBudget);

// 500 classes of 10 members (4 fields, 2 properties, 4 methods). One C++ type
// is registered the ordinary way; the 500 registry classes copy its members, so
// the state binds 5000 members without compiling 500 sets of thunks.
struct Many : engine::Object {
    int a = 0, b = 0;
    float c = 0;
    std::string d;
    int getE() const { return a; }
    void setE(int v) { a = v; }
    int f(int x) { return x + b; }
    void g() {}
    std::string h(const std::string& s) { return s; }
    bool i(int x, int& out) { return (out = x) != 0; }
};

template <int N>
struct Tag {};

std::vector<const reg::ClassInfo*> g_many;

template <int... N>
void addCopies(const reg::ClassInfo& model, std::integer_sequence<int, N...>) {
    auto add = [&](std::type_index type, int n) {
        reg::ClassInfo* cls = reg::detail::addClass("Many" + std::to_string(n), type);
        for (const auto& m : model.members) {
            auto copy = std::make_unique<reg::Member>(*m);
            copy->owner = cls;
            cls->members.push_back(std::move(copy));
        }
        cls->isObject = true;
        cls->toObject = model.toObject;
        cls->fromObject = model.fromObject;
        g_many.push_back(cls);
    };
    (add(typeid(Tag<N>), N), ...);
}

void registerManyClasses() {
    reg::runOnce("bench.many", [] {
        reg::Class<Many>("ManyModel")
            .field("a", &Many::a)
            .field("b", &Many::b)
            .field("c", &Many::c)
            .field("d", &Many::d)
            .prop("e", &Many::getE, &Many::setE)
            .prop("e2", &Many::getE)
            .method("f", &Many::f)
            .method("g", &Many::g)
            .method("h", &Many::h)
            .method("i", &Many::i);
        addCopies(*reg::classOf<Many>(), std::make_integer_sequence<int, 500>{});
    });
}

// State creation with every class bound (class tables; instance metatables are lazy).
void BM_Register500Classes(benchmark::State& state) {
    registerManyClasses();
    for (auto _ : state) {
        auto host = LuaHost::create();
        host->init(false);
        benchmark::DoNotOptimize(host->state());
    }
}
BENCHMARK(BM_Register500Classes)->Unit(benchmark::kMicrosecond);

// The lazy part: building the 500 instance metatables on first use.
void BM_First500Metatables(benchmark::State& state) {
    registerManyClasses();
    for (auto _ : state) {
        state.PauseTiming();
        auto host = LuaHost::create();
        host->init(false);
        state.ResumeTiming();
        lua_State* L = host->state();
        for (const reg::ClassInfo* cls : g_many) {
            engine::lua::pushMetatable(L, cls);
            lua_pop(L, 1);
        }
    }
}
BENCHMARK(BM_First500Metatables)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        auto line = [&](const char* what, const char* a, const char* b, const char* target) {
            std::printf("%-40s %.3f (%s)\n", what, r.ratio(a, b), target);
        };
        line("field read / hand-written __index", "BM_FieldRead_Bound", "BM_FieldRead_Raw", "target <= 1.0");
        line("field write / hand-written __newindex", "BM_FieldWrite_Bound", "BM_FieldWrite_Raw", "no target set");
        line("script loop, budget on / off", "BM_ScriptLoop_Budget", "BM_ScriptLoop_NoBudget", "target <= 1.05");
        line("method call / raw, methods table", "BM_MethodCall_Bound", "BM_MethodCall_Raw", "target <= 1.15");
    });
}
