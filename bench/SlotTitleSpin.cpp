// One whole spin of the demo slot title at 30 frames a second, as its script
// plays it: the reels start, stop on a winning board, the evaluator reads it
// and the win view shows each winning line to its end. Reports the scene's
// cost per frame over the spin as a share of a 33 ms frame (target <= 5 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Report.h"

#include "Game_Logic/SlotBase/Slot_EffectMain.h"
#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBase/Slot_Main.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "support/TempDir.h"
#include "engine/ui/RectTransform.h"

#ifndef HALL_SOURCE_DIR
#define HALL_SOURCE_DIR "."  // run from the checkout
#endif

namespace {

// build() puts together a title from the shipped game_41 configuration and templates, and each
// benchmark iteration plays one spin through the host at a fixed step. Control passes from the
// reels to the evaluator to the win view, each starting only when the one before has finished.
// Waiting is done by stepping frames, and those frames are counted, since the length of a spin
// depends on the reels and the win show. main divides the spin time by that count to get the cost
// of a frame.
constexpr double kFrameNs = 33.0e6;
constexpr double kDt = 1.0 / 30.0;
// Built from HALL_SOURCE_DIR; with the fallback "." it is relative to the working directory.
const std::string kRoot = std::string(HALL_SOURCE_DIR) + "/content/resources";

// Binary mode keeps line ends as they are stored. A path that cannot be opened gives an empty
// string, not an error.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns null when the template does not load, which build() relies on to detect an absent win
// view.
engine::SceneObject* made(const std::string& path) {
    auto t = engine::BuiltinResources::main().load<engine::Template>(path);
    return t ? engine::instantiateTemplate(*t) : nullptr;
}

// Plain pointers to components that live on scene objects; the struct owns nothing. fx stays null
// when the win view could not be made.
struct Title {
    Slot_Main* slot = nullptr;
    Slot_PrizeMain* prize = nullptr;
    Slot_EffectMain* fx = nullptr;
};

Title build() {
    Title t;
    auto config = std::make_shared<Slot_GameConfig>();
    config->parseText(readText(std::string(HALL_SOURCE_DIR) + "/content/bundles/game_41/config/config/game_41.txt"));
    t.prize = engine::SceneObject::create("prize")->add<Slot_PrizeMain>();
    // The evaluator is configured first because both the slot and the win view are given a pointer
    // to it.
    t.prize->init(config);
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
    static_cast<engine::RectTransform*>(obj->transform())->setPivot({0, 0});
    Slot_Main* m = t.slot = obj->add<Slot_Main>();
    m->rollerCol = 5;
    m->rollerRow = 1;
    m->rollerShowGridCount = SlotIntArray(std::vector<int32_t>(5, 3));
    m->gridSize = SlotIntArray(std::vector<int32_t>(5, 1));
    std::vector<SlotIntArray> pos;
    // Column by column numbering again: reel 1 owns cells 3, 4 and 5.
    for (int c = 0; c < 5; ++c) pos.emplace_back(std::vector<int32_t>{c * 3, c * 3 + 1, c * 3 + 2});
    m->rollerPos = SlotIntTable(pos);
    m->gridInterval = 100;
    m->rollerSizeAndInterval = engine::Rect{150, 0, 140, 300};
    m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(5, SlotIntArray(std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7})));
    m->rollStartSpd = 600;
    // 3000 units a second at 1/30 s is 100 units, one cell per frame.
    m->rollMoveSpd = m->rollStopSpd = 3000;
    m->rollSpdUp = 600;
    m->rollBounceDistance = 0.3f;
    m->rollBounceSpd = 300;
    m->rollBaseTime = 1.0f;
    m->rollStartInterval = engine::Array<float>({0.1f, 0.1f, 0.1f, 0.1f});
    m->rollStopInterval = engine::Array<float>({0.2f, 0.2f, 0.2f, 0.2f});
    m->fPreRollStopInterval = 0.2f;
    m->rollerDelayAfterStop = 0.3f;
    m->init(t.prize, made("game_41/reels/roller"), made("game_41/reels/grid_item"));
    // Follows init, which is given the roller template, and passes each roller through
    // SetRollerParams before positions and first icons are set.
    m->eachRoller([&](Slot_Roller* r, int c, int row) { m->SetRollerParams(r, c, row); });
    m->initPos();
    m->initGridId(SlotIntArray());
    engine::SceneObject* view = made("game_41/effects/effect_root");
    // Leaves fx null so that the caller can skip the benchmark with a message.
    if (!view) return t;
    t.fx = view->add<Slot_EffectMain>();
    t.fx->initPos(m, t.prize);
    t.fx->initRes("game_41/effects/icon_", 8, "game_41/effects/remind");
    // The template has to contain a child named "lines", as the result of find is used directly.
    t.fx->initLine(view->transform()->find("lines")->sceneObject());
    t.fx->showRealLine(-1);
    return t;
}

// Two winning lines: three of symbol 2 with a wild x3, three of symbol 4.
const std::vector<int32_t> kBoard{7, 4, 2, 2, 6, 0, 4, 2, 5, 6, 1, 5, 4, 1, 2};
const std::vector<int32_t> kWilds{0, 0, 0, 0, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};

void BM_SlotTitleSpin(benchmark::State& state) {
    // Keeps log output out of the timed spins.
    LogManager::getInst()->SetLogEnable(false);
    // Rectangles in templates come with the UI layer; the asset cache asks the device for its storage root.
    engine::registerUiBindings();
    // Declared before the host, so the directory object is destroyed after it.
    testsupport::TempDir sandbox("slot_title_spin");
    engine::Platform::reset().setSandbox(sandbox.path());
    auto* side = engine::Platform::current().scripted();
    side->defineClass("com.plovik.base.AndroidApi");
    side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
    engine::Shaders::add("CustomUI/SlotGray");
    engine::Shaders::add("Custom/SimpleAlpha");
    // The root, the UI bindings and the shader names all have to be set before build(), which
    // loads the templates.
    engine::BuiltinResources::main().setRoot(kRoot);
    engine::EngineHost host;
    Title t = build();
    if (!t.fx) {
        state.SkipWithError("no win view (content/resources/game_41)");
        return;
    }
    bool shown = false;
    // Captures shown by reference; the flag is declared outside the loop, so one registration
    // serves all iterations.
    t.fx->onAllCompleteFinal = [&](Slot_EffectMain*) { shown = true; };
    int64_t frames = 0;
    for (auto _ : state) {
        // Ends the previous iteration's win show before the reels move again.
        t.fx->stopEffect();
        t.slot->start();
        // 40 frames are about 1.33 s, longer than the 1 s rollBaseTime. The counter goes up once
        // per host step, in all three loops.
        for (int i = 0; i < 40; ++i, ++frames) host.step(kDt);
        t.slot->stop(SlotIntArray(kBoard), false);
        for (int i = 0; i < 300 && t.slot->slotStatus != Slot_MainStatus::Idle; ++i, ++frames) host.step(kDt);
        // Evaluated only after the reels' wait has ended, and before startPlay, because the win
        // view works from this evaluator.
        t.prize->setResult(SlotIntArray(kBoard), SlotIntArray(kWilds));
        // Without this reset, the flag from the last spin would end the wait below at once.
        shown = false;
        t.fx->startPlay(0.3f, true);
        // Waits for the final callback, for at most 300 frames (10 s); running out is reported as
        // an error instead of a time.
        for (int i = 0; i < 300 && !shown; ++i, ++frames) host.step(kDt);
        if (!shown) state.SkipWithError("the win was not shown");
    }
    // An average per spin. The time also covers start, stop and setResult, so their cost is spread
    // over the frames.
    state.counters["frames"] = double(frames) / double(state.iterations());
    Utilities::GamePauseHelper::clear();
    engine::Shaders::clear();
}
BENCHMARK(BM_SlotTitleSpin)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double spinNs = r.real("BM_SlotTitleSpin") * 1.0e6;  // reported in milliseconds
        const double frames = r.counter("BM_SlotTitleSpin", "frames");
        // Gives 0 instead of dividing by zero when no frames were counted.
        const double perFrame = frames > 0 ? spinNs / frames : 0;
        std::printf("BM_SlotTitleSpin: %.0f frames a spin, %.1f us per frame\n", frames, perFrame / 1000.0);
        // A spin of 26 ms over 130 frames is 200 us a frame, or about 0.6 %; the 5 % limit is 1.65
        // ms.
        bench::result("slot_title_spin_share_of_33ms_frame", 100.0 * perFrame / kFrameNs, "%", "<=", 5);
    });
}
