// A frame of 10,000 objects with one updating component each (items/s =
// objects updated per second) against a frame of 10,000 objects whose
// components have no update hook, and the cost of creating and destroying
// objects. Ends with idle / updating frame time (no target set).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void onUpdate() override { angle += 1.0f; }
};

// Components without an update hook must cost nothing per frame.
struct Idle : engine::Component {
    int value = 0;
};

template <class C>
void frameOf(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::SceneObject::create("o")->add<C>();
    host.step(0.016);  // start pass
    for (auto _ : state) host.step(0.016);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_FrameUpdating(benchmark::State& state) { frameOf<Spinner>(state); }
void BM_FrameIdle(benchmark::State& state) { frameOf<Idle>(state); }

BENCHMARK(BM_FrameUpdating)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameIdle)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy(benchmark::State& state) {
    engine::EngineHost host;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) engine::destroy(engine::SceneObject::create("o"));
        host.step(0.016);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CreateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        bench::result("core_idle_frame_vs_updating_frame", r.ratio("BM_FrameIdle/10000", "BM_FrameUpdating/10000"), "x");
    });
}
