// A fling down a loop list of 10,000 rows: one frame of the loop scroll view
// per iteration (motion on unscaled time, recycling cells at both ends, the
// list's layout after each recycled cell), at a steady 3,000 units/s over
// 100-unit rows in a 450-unit view. Arg 1 puts the list under a gradient mask
// whose fade recuts each cell's image after every layout.
// Ends with the frame's share of a 16.7 ms frame (target: at most 2%).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Report.h"

#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIList.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

RectTransform* rectChild(const char* name, Vector2 size, Transform* parent) {
    auto* obj = SceneObject::createWith<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(obj->transform());
    rt->setSizeDelta(size);
    return rt;
}

void BM_ListFling(benchmark::State& state) {
    log::setStderrEnabled(false);
    Platform::reset();
    Platform::current().screen.setSize(800, 600);
    EngineHost host;
    UIExt::UIList::registerType();
    auto* canvasObj = SceneObject::createWith<RectTransform>("Canvas");
    canvasObj->add<Canvas>();
    auto* viewRt = rectChild("View", {300, 450}, canvasObj->transform());
    if (state.range(0) == 1) {
        auto* mask = viewRt->sceneObject()->add<UIExt::UIGradientMask>();
        mask->AddPercentAlpha(UIExt::UIGradientMask::s_iEdgeUp, 0.1f, 255);
        mask->AddPercentAlpha(UIExt::UIGradientMask::s_iEdgeDown, 0.1f, 255);
    }
    auto* view = viewRt->sceneObject()->add<UIExt::UILoopScrollRect>();
    view->setViewport(viewRt);
    view->m_DecelerationRate = 1;  // a steady fling
    auto* content = rectChild("Content", {300, 0}, viewRt);
    content->setAnchorMin({0, 1});
    content->setAnchorMax({0, 1});
    content->setPivot({0, 1});
    auto* cell = rectChild("Cell", {300, 100}, canvasObj->transform());
    cell->sceneObject()->add<Image>();
    auto* list = content->sceneObject()->add<UIExt::UIList>();
    list->IsLoopMode = true;
    list->TemplateItem = cell->sceneObject();
    list->cellWidth = 300;
    list->cellHeight = 100;
    view->setContent(content);
    list->LoopModeCount = 10000;
    view->RefillCells(0);
    for (int i = 0; i < 5; ++i) host.step(1.0 / 60);
    int64_t refills = 0;
    for (auto _ : state) {
        if (view->itemTypeEnd >= 10000) {
            view->RefillCells(0);
            ++refills;
        }
        view->setVelocity({0, 3000});
        host.step(1.0 / 60);
    }
    state.counters["rows_reached"] = static_cast<double>(view->itemTypeEnd);
    state.counters["live_cells"] = static_cast<double>(list->GetItemCount());
    state.counters["refills"] = static_cast<double>(refills);
}
BENCHMARK(BM_ListFling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double frameUs = 1e6 / 60;
        std::printf("masked fling frame share of 16.7 ms: %.3f%%\n", 100 * r.real("BM_ListFling/1") / frameUs);
        bench::result("list_fling_share_of_16.7ms_frame", 100 * r.real("BM_ListFling/0") / frameUs, "%", "<=", 2);
    });
}
