// Mesh cutting of a 1,000-quad graphic under a gradient mask, once per rebuild:
// the fade effect cuts along the stop lines, subdivides the corner ramps and
// writes the alpha. Ramps on two edges against ramps on all four (corners
// subdivided); counters give the cost per vertex read and per vertex written.
// Ends with four edges / two edges (no target set).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Report.h"

#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMaskEffect.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// A 40 x 25 grid of quads covering its rect.
struct QuadGrid : ClippableGraphic {
    static constexpr int kCols = 40, kRows = 25;
    void onPopulateMesh(UiMeshBuilder& b) override {
        Rect r = rectTransform()->rect();
        const float w = r.width / kCols, h = r.height / kRows;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kCols; ++x)
                addQuad(b, Rect(r.xMin() + x * w, r.yMin() + y * h, w, h), Color32{255, 255, 255, 255}, {0, 0, 1, 1});
    }
};

RectTransform* rectChild(const char* name, Vector2 size, Transform* parent) {
    auto* obj = SceneObject::createWith<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(obj->transform());
    rt->setSizeDelta(size);
    return rt;
}

// range(0): 0 = left and right ramps only, 1 = ramps on all four edges (corners subdivided).
void BM_GradientMaskCut(benchmark::State& state) {
    log::setStderrEnabled(false);
    Platform::reset();
    Platform::current().screen.setSize(800, 600);
    EngineHost host;
    auto* canvasObj = SceneObject::createWith<RectTransform>("Canvas");
    canvasObj->add<Canvas>();
    auto* maskRt = rectChild("mask", {400, 300}, canvasObj->transform());
    auto* mask = maskRt->sceneObject()->add<UIExt::UIGradientMask>();
    mask->AddPercentAlpha(UIExt::UIGradientMask::s_iEdgeLeft, 0.13f, 128);
    mask->AddPercentAlpha(UIExt::UIGradientMask::s_iEdgeLeft, 0.27f, 255);
    mask->AddPercentAlpha(UIExt::UIGradientMask::s_iEdgeRight, 0.17f, 200);
    if (state.range(0) == 1) {
        mask->AddPercentAlpha(UIExt::UIGradientMask::s_iEdgeUp, 0.17f, 200);
        mask->AddPercentAlpha(UIExt::UIGradientMask::s_iEdgeDown, 0.17f, 200);
    }
    auto* graphic = rectChild("list", {400, 300}, maskRt)->sceneObject()->add<QuadGrid>();
    host.step(0.016);  // effect added and the first fade written
    const auto inVerts = static_cast<double>(QuadGrid::kCols * QuadGrid::kRows * 6);
    double outVerts = 0;
    for (auto _ : state) {
        graphic->rebuildMeshNow();
        outVerts = static_cast<double>(graphic->renderState()->vertexCount());
        benchmark::DoNotOptimize(graphic->renderState()->vertices.data());
    }
    state.counters["verts_in"] = inVerts;
    state.counters["verts_out"] = outVerts;
    state.counters["per_vert_in"] = benchmark::Counter(static_cast<double>(state.iterations()) * inVerts,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_vert_out"] = benchmark::Counter(static_cast<double>(state.iterations()) * outVerts,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GradientMaskCut)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        bench::result("gradient_mask_cut_four_vs_two_edges", r.ratio("BM_GradientMaskCut/1", "BM_GradientMaskCut/0"), "x");
    });
}
