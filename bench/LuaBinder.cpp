// The binder against hand-written lua_CFunctions doing the same work: a bound
// method call against a raw C API call whose __index is the methods table, a
// bound field read and write against a hand-written __index/__newindex; a
// script loop with the instruction budget on against the same loop without
// it; constructing a value object from Lua against a hand-written userdata
// constructor; pushing one plain struct pointer twice against raw pushes;
// calling a Lua function from C++ through Callback against a bare lua_pcall;
// and the cost of binding many classes into a fresh state. Ends with a RESULT
// line per target; the ratios are of CPU time (single-thread loops that never
// wait), the method call's from alternate slices of one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "Report.h"
#include "engine/lua/Binder.h"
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

// The method call's target figure: the bound and the raw call in alternate
// slices of one run and one state, each slice timed in thread CPU time, so
// that a neighbour's load, a clock change or a cache flush falls on both
// alike instead of on one of two runs made apart. Slices alternate which
// goes first; warm-up slices are not counted; the figure is the median of
// the slices' ratios (and, over the repetitions, the median of those).
constexpr int kSliceLoops = 10;
constexpr int kWarmUpSlices = 20;

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void BM_MethodCall_BoundVsRaw(benchmark::State& state) {
    registerCounter();
    auto host = LuaHost::create();
    host->init(false);
    host->doString(kLoops);
    Counter bound, raw;
    lua_State* L = host->state();
    host->setGlobal("obj", engine::Value(&bound));
    pushRaw(L, &raw, false);
    lua_setglobal(L, "rawobj");
    bool failed = false;
    const auto slice = [&](const char* obj) {
        const double start = threadCpuSeconds();
        for (int k = 0; k < kSliceLoops && !failed; ++k) {
            lua_getglobal(L, "callLoop");
            lua_getglobal(L, obj);
            lua_pushinteger(L, kLoop);
            if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
                state.SkipWithError(lua_tostring(L, -1));
                failed = true;
            }
            benchmark::DoNotOptimize(lua_tointeger(L, -1));
            lua_pop(L, 1);
        }
        return threadCpuSeconds() - start;
    };
    for (int i = 0; i < kWarmUpSlices; ++i) {
        slice("obj");
        slice("rawobj");
    }
    std::vector<double> ratios;
    ratios.reserve(static_cast<size_t>(state.max_iterations));
    bool boundFirst = true;
    for (auto _ : state) {
        if (failed) break;
        double b = 0, r = 0;
        if (boundFirst) {
            b = slice("obj");
            r = slice("rawobj");
        } else {
            r = slice("rawobj");
            b = slice("obj");
        }
        boundFirst = !boundFirst;
        if (b > 0 && r > 0) ratios.push_back(b / r);
    }
    if (ratios.empty()) return;
    const auto mid = ratios.begin() + std::ptrdiff_t(ratios.size() / 2);
    std::nth_element(ratios.begin(), mid, ratios.end());
    state.counters["bound_vs_raw"] = *mid;
    state.SetItemsProcessed(state.iterations() * 2 * kSliceLoops * kLoop);
}
BENCHMARK(BM_MethodCall_BoundVsRaw)->Iterations(400)->Repetitions(5)->ReportAggregatesOnly(true);

// Construction from Lua as Point(x, y): a copyable value with a two-argument
// constructor, bound, against a raw constructor placing the struct in its
// userdata, called through a class table's __call the same way.
struct Point {
    int x = 0, y = 0;
    Point() = default;
    Point(int a, int b) : x(a), y(b) {}
};

const char* kRawPointMeta = "RawPoint";

int rawPointNew(lua_State* L) {
    int a = static_cast<int>(luaL_checkinteger(L, 2));
    int b = static_cast<int>(luaL_checkinteger(L, 3));
    new (lua_newuserdatauv(L, sizeof(Point), 0)) Point(a, b);
    luaL_setmetatable(L, kRawPointMeta);
    return 1;
}

void registerPoint() {
    reg::runOnce("bench.point", [] {
        reg::Class<Point>("Point").ctor<int, int>().field("x", &Point::x).field("y", &Point::y);
    });
}

void constructLoop(benchmark::State& state, bool bound) {
    registerPoint();
    auto host = LuaHost::create();
    host->init(false);
    host->doString("function constructLoop(make, n) local p for i = 1, n do p = make(i, 2) end return p end");
    lua_State* L = host->state();
    luaL_newmetatable(L, kRawPointMeta);
    lua_pop(L, 1);
    lua_newtable(L);  // the raw class table
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, rawPointNew);
    lua_setfield(L, -2, "__call");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "RawPoint");
    for (auto _ : state) {
        lua_getglobal(L, "constructLoop");
        lua_getglobal(L, bound ? "Point" : "RawPoint");
        lua_pushinteger(L, kLoop);
        if (lua_pcall(L, 2, 1, 0) != LUA_OK) state.SkipWithError(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * kLoop);
}
void BM_Construct_Bound(benchmark::State& s) { constructLoop(s, true); }
void BM_Construct_Raw(benchmark::State& s) { constructLoop(s, false); }
BENCHMARK(BM_Construct_Bound);
BENCHMARK(BM_Construct_Raw);

// One plain struct pointer pushed twice while the first push lives: the
// binder against two raw pushes of a fresh pointer userdata. The counter
// tells how many boxes the two pushes made.
struct Plain {
    int v = 0;
};

void registerPlain() {
    reg::runOnce("bench.plain", [] { reg::Class<Plain>("Plain").field("v", &Plain::v); });
}

void pushTwice(benchmark::State& state, bool bound) {
    registerPlain();
    auto host = LuaHost::create();
    host->init(false);
    lua_State* L = host->state();
    Plain plain;
    luaL_newmetatable(L, "RawPlain");
    lua_pop(L, 1);
    int64_t pairs = 0, shared = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLoop; ++i) {
            for (int k = 0; k < 2; ++k) {
                if (bound) {
                    engine::lua::Stack<Plain*>::push(L, &plain);
                } else {
                    *static_cast<Plain**>(lua_newuserdatauv(L, sizeof(Plain*), 0)) = &plain;
                    luaL_setmetatable(L, "RawPlain");
                }
            }
            shared += lua_rawequal(L, -1, -2);
            ++pairs;
            lua_pop(L, 2);
        }
    }
    state.counters["boxes_per_two_pushes"] = pairs ? 2.0 - double(shared) / double(pairs) : 0;
    state.SetItemsProcessed(state.iterations() * kLoop);
}
void BM_PlainPointerPushTwice_Bound(benchmark::State& s) { pushTwice(s, true); }
void BM_PlainPointerPushTwice_Raw(benchmark::State& s) { pushTwice(s, false); }
BENCHMARK(BM_PlainPointerPushTwice_Bound);
BENCHMARK(BM_PlainPointerPushTwice_Raw);

// Calling a two-argument Lua function from C++: Callback<int(int, int)>
// against a bare lua_pcall of the same function from the registry.
void callbackLoop(benchmark::State& state, bool bound) {
    auto host = LuaHost::create();
    host->init(false);
    host->doString("function add(a, b) return a + b end");
    lua_State* L = host->state();
    lua_getglobal(L, "add");
    auto cb = engine::lua::Stack<engine::Callback<int(int, int)>>::check(L, -1);
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    int64_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLoop; ++i) {
            if (bound) {
                sum += cb(i, 2);
            } else {
                lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
                lua_pushinteger(L, i);
                lua_pushinteger(L, 2);
                if (lua_pcall(L, 2, 1, 0) != LUA_OK) state.SkipWithError(lua_tostring(L, -1));
                sum += lua_tointeger(L, -1);
                lua_pop(L, 1);
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
    state.SetItemsProcessed(state.iterations() * kLoop);
}
void BM_Callback_Bound(benchmark::State& s) { callbackLoop(s, true); }
void BM_Callback_Raw(benchmark::State& s) { callbackLoop(s, false); }
BENCHMARK(BM_Callback_Bound);
BENCHMARK(BM_Callback_Raw);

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
        auto ratio = [&](const char* name, const char* a, const char* b, const char* op, double target) {
            bench::result(name, r.cpuRatio(a, b), "x", op, target);
        };
        std::printf("plain pointer pushed twice / two raw pushes: %.3f\n",
                    r.cpuRatio("BM_PlainPointerPushTwice_Bound", "BM_PlainPointerPushTwice_Raw"));
        ratio("lua_field_read_vs_hand_written_index", "BM_FieldRead_Bound", "BM_FieldRead_Raw", "<=", 1.0);
        ratio("lua_field_write_vs_hand_written_newindex", "BM_FieldWrite_Bound", "BM_FieldWrite_Raw", nullptr, 0);
        ratio("lua_script_loop_budget_on_vs_off", "BM_ScriptLoop_Budget", "BM_ScriptLoop_NoBudget", "<=", 1.05);
        ratio("lua_construct_vs_raw_userdata_constructor", "BM_Construct_Bound", "BM_Construct_Raw", "<=", 1.5);
        bench::result("lua_plain_pointer_boxes_per_two_pushes",
                      r.counter("BM_PlainPointerPushTwice_Bound", "boxes_per_two_pushes"), "", "<=", 1);
        ratio("lua_callback_vs_bare_pcall", "BM_Callback_Bound", "BM_Callback_Raw", "<=", 1.2);
        std::printf("method call, bound / raw in runs apart: %.3f\n",
                    r.cpuRatio("BM_MethodCall_Bound", "BM_MethodCall_Raw"));
        bench::result("lua_method_call_vs_raw_methods_table", r.counter("BM_MethodCall_BoundVsRaw", "bound_vs_raw"),
                      "x", "<=", 1.15);
    });
}
