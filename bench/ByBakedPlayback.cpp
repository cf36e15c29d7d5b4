// The first fishing game's baked fish on a 33 ms drawn frame: 300 fish of one
// type (20 looping actions of 30 frames of 800 vertices) played at the normal
// speed on the 20 ms clock, each written frame copied into its mesh with its
// normals. Beside it, one type's data unpacked from its packed form at load,
// against a plain copy of the same frames. Ends with the playback's share of
// 33 ms (target: at most 2 %) and the unpacking's cost against the copy.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimData.h"
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimManage.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kFish = 300, kActions = 20, kFrames = 30, kVertices = 800;
constexpr int32_t kType = 41;

// One type's frames: every position inside the 32-bit packed range.
std::shared_ptr<By_FishAnimData> makeType() {
    auto d = std::make_shared<By_FishAnimData>();
    d->iFishType = kType;
    for (int a = 0; a < kActions; ++a) {
        d->animNames.push_back("act" + std::to_string(a));
        d->wrapModes.push_back(engine::WrapMode::Loop);
        d->time.push_back(kFrames / 30.0f);
        std::vector<std::vector<engine::Vector3>> frames, normals;
        for (int f = 0; f < kFrames; ++f) {
            std::vector<engine::Vector3> vs, ns;
            vs.reserve(kVertices);
            ns.reserve(kVertices);
            for (int v = 0; v < kVertices; ++v) {
                const float t = 0.01f * static_cast<float>(v + f * 7 + a * 13);
                vs.push_back({std::sin(t) * 9.0f, std::cos(t) * 9.0f, std::sin(t * 0.5f) * 4.5f});
                ns.push_back({std::cos(t), std::sin(t), 0});
            }
            frames.push_back(std::move(vs));
            normals.push_back(std::move(ns));
        }
        d->verties.push_back(std::move(frames));
        d->normals.push_back(std::move(normals));
    }
    return d;
}

void BM_BakedPlaybackFrame(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    By_FishAnimManage::m_dicFishAnimData[kType] = makeType();
    auto* manage = engine::SceneObject::create("fishContain")->add<By_FishAnimManage>();
    std::vector<std::unique_ptr<By_FishBase>> fish;
    for (int i = 0; i < kFish; ++i) {
        auto f = std::make_unique<By_FishBase>(nullptr);
        f->m_iFishType = kType;
        f->m_iMainID = i + 1;
        auto* filter = engine::SceneObject::create("body")->add<engine::MeshFilter>();
        filter->sharedMesh = std::make_shared<engine::Mesh>();
        f->m_orginMeshFilter = filter;
        manage->Register(f.get(), nullptr);
        manage->ChangeSpeed(f.get(), By_FishAnimManage::speed_FishAni);
        manage->Play(f.get(), "act" + std::to_string(i % kActions));
        fish.push_back(std::move(f));
    }
    int64_t nowMs = 1000;
    manage->UpdateBaked(nowMs);
    for (auto _ : state) {
        nowMs += 33;
        manage->UpdateBaked(nowMs);
    }
    state.counters["fish"] = static_cast<double>(manage->arr_FishAniInfo.size());
    for (auto& f : fish) manage->Clear(f.get());
    By_FishAnimManage::m_dicFishAnimData.clear();
}
BENCHMARK(BM_BakedPlaybackFrame)->Unit(benchmark::kMicrosecond);

void BM_UnpackOneType(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    By_FishAnimData packed = *makeType();
    packed.Compression();
    for (auto _ : state) {
        state.PauseTiming();
        By_FishAnimData d = packed;
        state.ResumeTiming();
        d.Decompression();
        benchmark::DoNotOptimize(d.verties.data());
        state.PauseTiming();
        d = By_FishAnimData{};  // freed outside the measured part
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(packed.allComVerties ? packed.allComVerties->size() : 0);
}
BENCHMARK(BM_UnpackOneType)->Unit(benchmark::kMillisecond);

void BM_CopyOneType(benchmark::State& state) {
    const std::shared_ptr<By_FishAnimData> source = makeType();
    for (auto _ : state) {
        By_FishAnimData d;
        d.verties = source->verties;
        d.normals = source->normals;
        benchmark::DoNotOptimize(d.verties.data());
        state.PauseTiming();
        d = By_FishAnimData{};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyOneType)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double unpackMs = r.real("BM_UnpackOneType"), copyMs = r.real("BM_CopyOneType");
        std::printf("unpacking one type (20 x 30 x 800): %.2f ms, %.2f x a plain copy of its frames (%.2f ms)\n",
                    unpackMs, r.ratio("BM_UnpackOneType", "BM_CopyOneType"), copyMs);
        const double us = r.real("BM_BakedPlaybackFrame");
        // 300 baked fish of 800 vertices on the 20 ms clock.
        bench::result("by_baked_playback_share_of_33ms_frame", us / 33000.0 * 100.0, "%", "<=", 2);
    });
}
