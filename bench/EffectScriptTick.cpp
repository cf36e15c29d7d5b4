// The effect layer's per-logic-frame script call: the effect script's
// "Ut50Millic" through the manager's cached function and shared slots, with
// one delayed payout and one tip waiting. Reported as a share of the 50 ms
// logic frame; the target is at most 1 %.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

namespace {

struct Setup {
    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua = engine::lua::LuaHost::create();
    QARV_EffectManager* mgr = nullptr;
    Setup() {
        registerQARVBindings();
        lua->init(false);
        // The script counts its ticks and leaves the rest to the native tick.
        lua->doString("torvekby1_effectui = { n = 0 }\n"
                      "function torvekby1_effectui.Ut50Millic() torvekby1_effectui.n = torvekby1_effectui.n + 1 end");
        QARV_GlobalData::iFishGameState = 1;
        mgr = engine::SceneObject::create("UIEffect")->add<QARV_EffectManager>();
        mgr->luaTable = lua->table("torvekby1_effectui");
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_EffectScriptTick(benchmark::State& state) {
    Setup& s = setup();
    QARV_FishDeadInfo info;
    info.iFishType = 5;
    // Far-off delays: each tick counts them down without paying.
    s.mgr->listDelayDead.assign(1, {info, 1e9f});
    s.mgr->m_lstDelayExtraWinTips.assign(1, {0, 1, 10, 1 << 30});
    const double before = s.lua->global("torvekby1_effectui.n").asDouble();
    for (auto _ : state) s.mgr->Ut50Millic();
    benchmark::DoNotOptimize(s.mgr->listDelayDead.size());
    // Every tick must have reached the script, or the figure says nothing.
    const double calls = s.lua->global("torvekby1_effectui.n").asDouble() - before;
    if (calls != static_cast<double>(state.iterations())) state.SkipWithError("the script tick was not called");
    state.counters["script_calls"] = calls;
}
BENCHMARK(BM_EffectScriptTick);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double ns = r.real("BM_EffectScriptTick");
        std::printf("effect script tick: %.0f ns\n", ns);
        bench::result("effect_script_tick_share_of_50ms_frame", ns / 50e6 * 100.0, "%", "<=", 1);
    });
}
