// The first fishing game's 50 ms logic frame with 1,000 fish on pooled bodies
// swimming long tracks while the stage scheduler releases a swatch fish and a
// line-up group every frame (their records filtered, queued, created and, at
// the end of their tracks, recycled). Ends with the share of the 50 ms budget
// (target: at most 2%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "Game_Logic/By/Data/By_DataHooks.h"
#include "Game_Logic/By/Data/By_FishLineupUtil.h"
#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"
#include "Game_Logic/By/Data/By_FishScriptUtil.h"
#include "Game_Logic/By/Data/By_FishTollGateUtil.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

// Static data tables get one stage with its swatch, script and tracks, and the benchmark then
// pools bodies, queues the standing fish and starts that stage. Each timed iteration may request a
// line-up group, restarts the stage when its swatch is nearly used up, and advances the game by
// one frame through Next. Closing the singletons and resetting the hooks afterwards lets the
// function be called again.
constexpr int kFish = 1000;
// This one number sets the swatch's length, the stage's duration and the point of restart, which
// keeps them in step.
constexpr int kFrames = 4000;  // stage frames with spawns

void fillStage() {
    auto longTrack = std::make_shared<By_VectorTrackInfo>();
    longTrack->vTrackPoint.resize(1 << 20);  // the standing fish never finish
    By_FishTrackUtil::m_mapVcSmallTrackPoint[1] = longTrack;
    auto shortTrack = std::make_shared<By_VectorTrackInfo>();
    shortTrack->vTrackPoint.resize(100);  // spawned fish swim 5 s and are recycled
    // Both tables share one track object under key 2, so that number resolves in the big table as
    // well as the small one.
    By_FishTrackUtil::m_mapVcBigTrackPoint[2] = shortTrack;
    By_FishTrackUtil::m_mapVcSmallTrackPoint[2] = shortTrack;
    auto script = std::make_shared<By_ScriptFrameList>();
    // Five script frames, numbered 1 to 5, each name a type 3 fish on the short track.
    for (int i = 1; i <= 5; ++i) {
        By_ScriptFrameDef f;
        f.iActFrameIndex = static_cast<uint16_t>(i);
        f.iTrackID = 2;
        f.iFishType = 3;
        script->push_back(f);
    }
    By_FishScriptUtil::m_mapVcScriptFrame[1] = script;
    auto swatch = std::make_shared<std::vector<By_FishInSwatchDef>>();
    // One entry per frame gives a steady flow of type 4 fish. IDs and frames stop at 4000, well
    // inside 16 bits.
    for (int i = 1; i <= kFrames; ++i) {
        By_FishInSwatchDef e;
        e.iMainID = static_cast<uint16_t>(i);
        e.iFishType = 4;
        e.iActFrame = static_cast<uint16_t>(i);
        e.iTrackOrScriptID = 2;
        swatch->push_back(e);
    }
    By_FishRandSwatchUtil::m_mapVCFishInSwatch[1] = swatch;
    By_TollGateInfoDef gate;
    // Twenty 50 ms frames make a second, so 4000 frames are 200 seconds.
    gate.iTollGateConTime = kFrames / 20;
    By_FishTollGateUtil::m_mapTollGate[1] = gate;
}

void BM_ByLogicFrame(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    fillStage();
    By_FishMainLogic* main = By_FishMainLogic::sharedInst();
    By_GameContain* game = By_GameContain::create(main, nullptr);
    game->GameStart();
    // Type 2 is the standing fish, 3 comes from the script and 4 from the swatch. With one swatch
    // fish per frame, each swimming 100 frames, about 100 of type 4 are out at once, so 400 bodies
    // suffice.
    for (int type : {2, 3, 4}) {
        const std::string key = "by/game/fish/prefab/" + std::to_string(type);
        for (int i = 0; i < (type == 2 ? kFish : 400); ++i) game->ReturnGameObject(key, engine::SceneObject::create("body"), true);
    }
    for (int i = 0; i < kFish; ++i) {
        auto rec = game->GetIdleFishGeneral();
        rec->iFishType = 2;
        // These IDs start at 150000, clear of the swatch's 1 to 4000 and the groups' 50000 and up.
        rec->iMainID = 150000 + i;
        rec->iTrackID = 1;
        game->AddFishGeneral(rec, By_GeneralType::SPECIAL);
    }
    By_FishTollGate* gate = game->m_fishTollGate.get();
    gate->SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
    int frame = 0;
    for (auto _ : state) {
        // A group is requested once every 20 frames, with the frame number making its ID differ
        // from others in the same stage: 50020, 50040 and so on.
        if (++frame % 20 == 0) gate->CreatFishGroup(1, 0, 50000 + frame, 0, 0, By_GeneralType::LINEUP);
        // The restart comes at frame 3990, and counting begins again at 1 on the next iteration.
        // Group IDs then repeat, but the fish that had them finished their 100-point track long
        // before.
        if (frame >= kFrames - 10) {  // a new stage before the swatch runs out
            frame = 0;
            gate->SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
        }
        game->Next();
    }
    // Read before Close; the count covers the standing fish and whichever spawned ones are
    // swimming at that moment.
    state.counters["fish"] = static_cast<double>(game->m_fishContain->m_lisFishs.size());
    By_GameContain::Close();
    By_FishMainLogic::Close();
    By_GameContain::s_services = {};
    By_DataHooks::ResetAll();
}
BENCHMARK(BM_ByLogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_ByLogicFrame");
        std::printf("first-game logic frame: %.0f fish, scheduler spawning\n", r.counter("BM_ByLogicFrame", "fish"));
        // The limit of 2 % corresponds to 1000 us of the 50,000 us frame.
        bench::result("by_logic_frame_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
    });
}
