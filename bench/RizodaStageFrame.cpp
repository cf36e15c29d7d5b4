// The second fishing game's stage work in one 50 ms logic frame: the stage
// scheduler's step with 200 announced fish waiting and a running swatch,
// plus one net result of 50 killed fish among 1,000 live ones, settled by
// the gun handler. Ends with the share of the 50 ms frame (target <= 1%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGateUtil.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_GunMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFish = 1000, kPending = 200, kKilled = 50;

// A fish that keeps its place: a kill marks nothing, so each frame kills the same 50.
struct Fish : RiZoda1_FishBase {
    using RiZoda1_FishBase::RiZoda1_FishBase;
    // Copies only the fields the benchmark needs and does not call the base version. The body is
    // created on the first call and kept if the same fish is filled again.
    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override {
        m_iFishType = info.iFishType;
        m_iMainID = info.iMainID;
        m_iSubID = info.iSubID;
        m_iGold = 5;
        if (!m_pFishBodyInfo) m_pFishBodyInfo = engine::SceneObject::create("fish");
        return true;
    }
    void Dead(bool, int64_t, int32_t) override {}
};

// Builds the message as the handler receives it: one header, then 50 fish entries in a row. Every
// fifth entry is followed by an extra-info record, which makes 10 of those, so entries do not sit
// at a fixed spacing.
NetBytes netResult() {
    RiZoda1_UdpShotNetReqDef h;
    h.cMsgType = 6;
    h.cShotID = 3;
    // The low four bits hold the seat and the bits above them the number of fish: (50 << 4) | 2 =
    // 802.
    h.iPosAndFishNum = static_cast<uint16_t>((kKilled << 4) | 2);  // seat 2, as the server sends it
    h.usBetValue = 100;
    NetBytes out = *XConvert::ToByte(h);
    for (int i = 0; i < kKilled; ++i) {
        RiZoda1_UdpShotDeadFishInfoDef e;
        // Runs from 999 for i = 0 down to 999 - 49 * 19 = 68, so all 50 ids are different and
        // belong to fish that are on the table.
        const uint32_t mainId = uint32_t(kFish - 1 - i * 19);  // spread over the list, late ones first
        // The lowest bit is set on exactly those entries that get an extra record after them. This
        // condition and the one below must stay the same, or the reader would lose its place in
        // the message.
        e.iFishInfo = RiZoda1_UdpPacked::PackFish(mainId, 0) | (i % 5 == 0 ? 1u : 0u);
        e.iFishType = 1'000'000 + 12'000 + 12;
        const NetBytes b = *XConvert::ToByte(e);
        out.insert(out.end(), b.begin(), b.end());
        if (i % 5 == 0) {
            const NetBytes d = *XConvert::ToByte(RiZoda1_DeadFishExtraInfoDef{});
            out.insert(out.end(), d.begin(), d.end());
        }
    }
    return out;
}

void BM_StageFrame(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    RiZoda1_GlobalData::GAME_ID = 550;
    RiZoda1_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr { return nullptr; };
    // The maker table is static and has to be filled before the first AddFishBase below, so that
    // the container makes these fish, whose Dead does nothing.
    RiZoda1_FishContain::s_fishMakers["RiZoda1_FishBase"] = [](RiZoda1_FishContain* c) { return std::make_unique<Fish>(c); };
    RiZoda1_FishTollGateUtil::LoadAllTollGateData();
    std::string swatch = "[1]";
    // Writes one entry every 40 frames: (5,1,11,0), (5,41,11,0) and so on up to 11961, 300 entries
    // in all.
    for (int f = 1; f <= 12000; f += 40) swatch += "(5," + std::to_string(f) + ",11,0)";
    RiZoda1_FishRandSwatchUtil::ParseFishRandSwatchText(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(swatch.data()), swatch.size()),
        RiZoda1_FishRandSwatchUtil::m_mapVCFishInSwatch);

    RiZoda1_FishMainLogic main;
    main.m_sTableItem = std::make_shared<RiZoda1_TableItem>();
    auto shooter = std::make_shared<RiZoda1_PlayerNode>();
    shooter->cTableNumExtra = 2;
    main.m_sTableItem->SetPlayerNode(2, shooter);
    RiZoda1_GameContain* c = RiZoda1_GameContain::create(&main, nullptr);
    RiZoda1_FishUdpLogic udp(&main);
    udp.gameContainer = c;
    for (int i = 0; i < kFish; ++i) {
        auto r = c->GetIdleFishGeneral();
        r->iFishType = 12;
        // Ids run from 0 to 999, the range from which netResult() picks its kills.
        r->iMainID = i;
        c->m_fishContain->AddFishBase(*r);
    }
    RiZoda1_FishTollGate gate(&main, &udp, c);
    gate.SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
    // The message is built once and sent again in every frame, which works because a killed fish
    // stays in the list.
    const NetBytes net = netResult();
    const auto len = static_cast<int32_t>(net.size());
    int64_t frames = 0;
    for (auto _ : state) {
        // Topping up the waiting list and rewinding the stage are the benchmark's own upkeep, so
        // the clock stands still until ResumeTiming.
        state.PauseTiming();
        c->ClearFishGeneral();
        while (gate.m_vcSpeCreateInfo.size() < size_t(kPending)) {
            RiZoda1_SpeCreateInfo p;
            p.iFishType = 30;
            // The first fill gives ids 50001 to 50200, well away from the live fish at 0 to 999.
            p.iMainID = 50001 + int32_t(gate.m_vcSpeCreateInfo.size());
            // On the first fill the delays run from 1 to 40 five times over, so about five fish
            // fall due in each step instead of all 200 at once.
            p.iCurDelayTime = 1 + int32_t(gate.m_vcSpeCreateInfo.size() % 40);  // a few come out each frame
            gate.AddSpeFishCreateInfo(p);
        }
        // The swatch text ends at 11961. Going back to the start at 11990 keeps the stage running
        // however many iterations the library asks for.
        if (gate.m_iNowTollGateFrameIndex >= 11990) gate.SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
        state.ResumeTiming();
        gate.Update();
        // The 6 is the same message type that netResult() writes into the header.
        RiZoda1_GunMsgHandler::handleUdpShotNetReq(&udp, 6, net, len);
        ++frames;
    }
    state.counters["fish"] = double(c->m_fishContain->m_lisFishs.size());
    state.counters["frames"] = double(frames);
    // The counters above read through c, so the container is closed only after them. The makers,
    // the swatch data and the load hook are static and are reset here, because the library may
    // call this function again and it sets them up anew.
    RiZoda1_GameContain::Close();
    RiZoda1_FishContain::s_fishMakers.clear();
    RiZoda1_FishRandSwatchUtil::ClearAllRandSwatchData();
    RiZoda1_AssetLoader::loadSync = nullptr;
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // The benchmark is registered in microseconds, and 50 ms is 50,000 of them, so 500 us
        // comes out as 1 %.
        const double us = r.real("BM_StageFrame");
        std::printf("stage step + 50-fish net result: %.0f live fish, %d pending\n", r.counter("BM_StageFrame", "fish"),
                    kPending);
        bench::result("rizoda_stage_frame_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 1);
    });
}
