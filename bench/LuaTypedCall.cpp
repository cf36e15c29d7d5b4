// A typed four-argument script call through the fishing game's general caller
// (shared argument slots, cached table and function) against the same call
// through the Lua host by path. Reports heap allocations and argument arrays
// made per call; the target is no argument array per typed call.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "CountingAllocator.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"

namespace {

using engine::lua::LuaHost;

struct Setup {
    engine::EngineHost host;
    std::unique_ptr<LuaHost> lua = LuaHost::create();
    Setup() {
        lua->init(false);
        lua->doString("t = { f = function(a, b, c, d) if c then return a + b end return d end }");
        QARV_LuaCall::setLuaSvr(lua.get());
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_TypedCall4(benchmark::State& state) {
    setup();
    QARV_LuaCall::Call("t", "f", int32_t(1), int64_t(2), true, 3.5);  // resolves once
    const engine::ValueArray slots = QARV_LuaCall::s_args4;
    const uint64_t before = bench::allocations();
    int64_t sum = 0;
    for (auto _ : state) {
        engine::Value v = QARV_LuaCall::Call("t", "f", int32_t(1), int64_t(2), true, 3.5);
        sum += v.asInt();
    }
    benchmark::DoNotOptimize(sum);
    const double n = double(state.iterations());
    state.counters["heap_allocs_per_call"] = double(bench::allocations() - before) / n;
    // The shared four-slot array is the same buffer after every call.
    state.counters["arg_arrays_per_call"] = QARV_LuaCall::s_args4.sameArray(slots) ? 0.0 : 1.0;
}
BENCHMARK(BM_TypedCall4);

void BM_HostCall4(benchmark::State& state) {
    Setup& s = setup();
    const uint64_t before = bench::allocations();
    int64_t sum = 0;
    for (auto _ : state) {
        engine::ValueList out = s.lua->call("t.f", int32_t(1), int64_t(2), true, 3.5);
        sum += out.front().asInt();
    }
    benchmark::DoNotOptimize(sum);
    const double n = double(state.iterations());
    state.counters["heap_allocs_per_call"] = double(bench::allocations() - before) / n;
    state.counters["arg_arrays_per_call"] = 1.0;  // the host call builds its argument list each time
}
BENCHMARK(BM_HostCall4);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("typed call allocations per call: %.2f (host path %.2f)\n",
                    r.counter("BM_TypedCall4", "heap_allocs_per_call"), r.counter("BM_HostCall4", "heap_allocs_per_call"));
        std::printf("typed four-argument call vs the host by path: %.2f\n", r.ratio("BM_TypedCall4", "BM_HostCall4"));
        bench::result("lua_typed_call_argument_arrays_per_call", r.counter("BM_TypedCall4", "arg_arrays_per_call"), "",
                      "<=", 0);
    });
}
