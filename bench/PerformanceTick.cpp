// One per-frame tick of a death performance with 40 running events and 3 data
// modifiers: the current segment's step, the events' clocks and the
// modifiers driving the score, combo and multiplier sources. Ends with the
// tick's share of a 33 ms frame (target: at most 0.5 %) and the heap
// allocations per tick (target: none).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataAnimationModifier.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "Report.h"
#include "engine/anim/AnimAssets.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/Json.h"

namespace {

constexpr int kEvents = 40;

std::shared_ptr<engine::TimelineData> timeline() {
    std::string json = R"({"duration": 20000000, "tracks": [{"name": "segments", "type": "Control", "clips": [)"
                       R"({"start": 0, "duration": 10000000, "object": "Seg"}]}, {"name": "events", "type": "Control", "clips": [)";
    for (int i = 0; i < kEvents; ++i)
        json += (i ? "," : "") + std::string(R"({"start": )") + std::to_string(i * 0.01) +
                R"(, "duration": 9000000, "object": "Ev)" + std::to_string(i) + "\"}";
    json += "]}]}";
    auto d = std::make_shared<engine::TimelineData>();
    std::string error;
    engine::parseTimeline(engine::parseJson(json).value(), *d, nullptr, error);
    return d;
}

void BM_PerformanceTick(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    // The desktop's answers for the device's classes, as in the main run.
    if (auto* side = engine::Platform::current().scripted()) installDesktopPlatformSide(*side);
    QARV_GlobalData::iFishGameState = 1;
    auto* root = engine::SceneObject::create("show");
    root->setActive(false);
    auto* director = root->add<engine::TimelinePlayer>();
    director->playOnAwake = false;
    director->setTimeline(timeline());
    engine::SceneObject::create("Seg", root->transform())->add<PlayableSegment>()->segmentType = PlayableSegment::EType::Start;
    for (int i = 0; i < kEvents; ++i)
        engine::SceneObject::create("Ev" + std::to_string(i), root->transform())->add<PlayableEvent>();
    auto* text = root->add<FishPresentation::TextAnimation>();
    text->num = 50;
    auto* inst = root->add<PlayableInstance>();
    auto record = std::make_shared<PerformFishInfo>();
    record->notice.iTotalBet = 1000;
    record->notice.iShotBet = 10;
    inst->performFishInfo = record;
    for (auto type : {PlayableDataAnimationModifier::EDataType::Gold, PlayableDataAnimationModifier::EDataType::Combo,
                      PlayableDataAnimationModifier::EDataType::Multi}) {
        auto* m = root->add<PlayableDataAnimationModifier>();
        m->textAnim = engine::Ref<FishPresentation::TextAnimation>(text);
        m->dataType = type;
        m->maxValue = 100;
        m->setToValue(1000000);  // never reached: the modifiers stay
        inst->AddDataModifier(m);
    }
    root->setActive(true);
    inst->doNotCheckEndSegment = true;
    inst->Play(true);
    host.stepFrames(30, 1.0 / 30);  // every event opened and running (each tick adds a frame to their clocks)
    const uint64_t before = bench::allocations();
    for (auto _ : state) inst->onLateUpdate();
    state.counters["allocs_per_tick"] =
        static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
    state.counters["running_events"] = static_cast<double>(inst->mPlayingEventList.size());
    QARV_GlobalData::iFishGameState = 0;
}
BENCHMARK(BM_PerformanceTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_PerformanceTick");
        std::printf("running events: %.0f\n", r.counter("BM_PerformanceTick", "running_events"));
        bench::result("performance_tick_allocations", r.counter("BM_PerformanceTick", "allocs_per_tick"), "", "<=", 0);
        bench::result("performance_tick_share_of_33ms_frame", us / 33000.0 * 100.0, "%", "<=", 0.5);
    });
}
