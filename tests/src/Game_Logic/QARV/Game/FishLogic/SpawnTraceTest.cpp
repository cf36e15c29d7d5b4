// The demo spawning data, loaded through the asset cache as the table does,
// and the fish creation records it makes over 2,000 frames, checked against
// the trace kept in content/fishspawn/ (HALL_UPDATE_TRACE=1 rewrites it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "SpawnDataFixtures.h"
#include "TableFakes.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundlePacker.h"
#include "operator/FishTableStandIn.h"
#include "support/LogCapture.h"
#include "operator/PeerSocket.h"
#include "support/TempDir.h"

namespace {

using namespace spawnfixtures;

// The kept trace spans these frames; another value needs the trace rewritten.
constexpr int kFrames = 2000;
const std::string kTracePath = std::string(HALL_SOURCE_DIR) + "/content/fishspawn/trace_tg1_swatch1_lineup1.txt";

// One fish request. frame is where the gate stood when it asked, start the frame index the fish
// begins with. line() writes the seven numbers in the order of a trace line, so field order, text
// and the stored trace have to change together.
struct Rec {
    int frame, kind, type, mainId, subId, track, start;
    std::string line() const {
        std::ostringstream o;
        o << frame << ' ' << kind << ' ' << type << ' ' << mainId << ' ' << subId << ' ' << track << ' ' << start;
        return o.str();
    }
};

class SpawnTraceTest : public ::testing::Test {
protected:
    // Resources are unloaded after the root changes, or one kept from the former root could be
    // served.
    void SetUp() override {
        clearAllTables();
        previousRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/fishspawn");
        engine::BuiltinResources::main().unloadAll();
        host = std::make_unique<engine::EngineHost>();
        // The built-in resources stand in for the asset cache, answering in a later frame.
        qarv_spawnasset::s_loader = [this](const std::string& path, std::function<void(engine::AssetPtr)> done) {
            // Requests are only queued here; waitFor answers them, so the loading code gets its
            // callback after its call has returned.
            pending.emplace_back(path, std::move(done));
        };
    }
    // The loader captures this and is cleared first, before what it uses goes away.
    void TearDown() override {
        qarv_spawnasset::s_loader = nullptr;
        host.reset();
        engine::BuiltinResources::main().setRoot(previousRoot);
        engine::BuiltinResources::main().unloadAll();
        clearAllTables();
    }
    // Plays frames until done() holds, at most 20 of them, answering in each the requests queued
    // by then.
    template <class Done>
    void waitFor(Done done) {
        for (int i = 0; i < 20 && !done(); ++i) {
            // The batch is taken out first, because a callback may ask for another asset and would
            // otherwise grow the vector being walked. The clear() makes sure the moved-from vector
            // is empty.
            auto now = std::move(pending);
            pending.clear();
            for (auto& [path, cb] : now) cb(engine::BuiltinResources::main().load(path));
        }
        // A failed ASSERT leaves waitFor but not its caller, which goes on.
        ASSERT_TRUE(done());
    }
    // Loads one kind after another and waits for each flag, which also fixes the order in which
    // paths are asked for; the bundle test compares that order.
    void loadAll(int roomType = 1) {
        QARV_FishTrackUtil::LoadAllTrackData();
        waitFor([] { return QARV_FishTrackUtil::g_bLoadTrackOk; });
        QARV_FishScriptUtil::LoadAllScriptData();
        waitFor([] { return QARV_FishScriptUtil::g_bLoadScriptOk; });
        QARV_FishRandSwatchUtil::LoadAllRandSwatchData(roomType);
        waitFor([] { return QARV_FishRandSwatchUtil::g_bLoadRandSwatchOk; });
        QARV_FishTollGateUtil::LoadAllTollGateData();
        waitFor([] { return QARV_FishTollGateUtil::g_bLoadTollGateOk; });
        QARV_FishLineupUtil::LoadAllFishLieupData(roomType);
        waitFor([] { return QARV_FishLineupUtil::g_bLoadLieupOk; });
    }
    // Collects what the gate asks for until its frame reaches until. The callback writes into the
    // local out, so the gate is done with once this returns.
    std::vector<Rec> run(QARV_FishTollGate& gate, int until) {
        std::vector<Rec> out;
        gate.onFishRequested = [&](const QARV_FishGeneralInfo& r, QARV_FishGeneralType k) {
            out.push_back({gate.GetNowTollGateFrameIndex(), static_cast<int>(k), r.iFishType, r.iMainID, r.iSubID,
                           r.iTrackID, r.iNowFrameIndex});
        };
        while (gate.GetNowTollGateFrameIndex() < until) gate.Update();
        return out;
    }

    // The header is fixed text for toll gate, swatch and line-up 1, and the trace reader takes
    // those ids from it, so it suits runs with these ids.
    static std::string traceText(const std::vector<Rec>& recs) {
        std::string text = "# frame kind type main sub track start; toll gate 1, swatch 1, line-up 1, from frame 0\n";
        for (const Rec& r : recs) text += r.line() + "\n";
        return text;
    }
    // A missing file gives an empty string, so the comparison then fails instead of passing.
    static std::string golden() {
        std::ifstream in(kTracePath);
        std::stringstream want;
        want << in.rdbuf();
        return want.str();
    }
    // The fish the client's toll gate makes from frame k to the end, told
    // the fish alive at k.
    std::vector<Rec> resync(int k, const std::vector<int32_t>& mains, const std::vector<int32_t>& frames) {
        QARV_FishTollGate again(&main, nullptr, nullptr);
        std::vector<Rec> out;
        // Set before the gate is told its state, so that records stamped with frame k itself are
        // caught.
        again.onFishRequested = [&](const QARV_FishGeneralInfo& r, QARV_FishGeneralType kd) {
            out.push_back({again.GetNowTollGateFrameIndex(), static_cast<int>(kd), r.iFishType, r.iMainID, r.iSubID,
                           r.iTrackID, r.iNowFrameIndex});
        };
        // The three lists run in step, one place per living fish: main id, a zero, and its frames.
        again.SetNowTollGateInfo(1, 1, 1, k, mains, std::vector<int32_t>(mains.size(), 0), frames);
        while (again.GetNowTollGateFrameIndex() < kFrames) again.Update();
        return out;
    }

    testsupport::LogCapture log;
    std::string previousRoot;
    // Held by pointer so TearDown can end the host before the resource root is put back.
    std::unique_ptr<engine::EngineHost> host;
    std::vector<std::pair<std::string, std::function<void(engine::AssetPtr)>>> pending;
    tablefakes::FakeMainLogic main;
};

TEST_F(SpawnTraceTest, DemoAssetsLoadThroughTheAssetCache) {
    loadAll();
    EXPECT_EQ(QARV_FishTrackUtil::m_mapVcBigTrackPoint.size(), 4u);
    EXPECT_EQ(QARV_FishTrackUtil::m_mapVcSmallTrackPoint.size(), 4u);
    EXPECT_EQ(QARV_FishTrackUtil::m_mapVcGrampusTrackPoint.size(), 1u);
    EXPECT_EQ(QARV_FishScriptUtil::m_mapVcScriptFrame.size(), 3u);
    EXPECT_EQ(QARV_FishTollGateUtil::GetNextTollGateID(3), 1);
    ASSERT_NE(QARV_FishLineupUtil::GetLineUp(1), nullptr);
    // Another room type reloads: the table is emptied first (the same asset comes back).
    QARV_FishLineupUtil::m_mapVCFishInLineup[99] = std::make_shared<QARV_LineupList>();
    // The table is emptied during the call itself, before an answer arrives. Entry 99 is in no
    // asset, so its absence after loading shows that old content is replaced, not added to.
    QARV_FishLineupUtil::LoadAllFishLieupData(2);
    EXPECT_TRUE(QARV_FishLineupUtil::m_mapVCFishInLineup.empty());
    waitFor([] { return QARV_FishLineupUtil::g_bLoadLieupOk; });
    EXPECT_EQ(QARV_FishLineupUtil::m_mapVCFishInLineup.count(99), 0u);
    EXPECT_EQ(QARV_FishLineupUtil::m_mapVCFishInLineup.count(1), 1u);
    // Loaded tables are not loaded again.
    QARV_FishTrackUtil::g_bLoadTrackOk = false;
    QARV_FishTrackUtil::LoadAllTrackData();
    EXPECT_FALSE(QARV_FishTrackUtil::g_bLoadTrackOk);
}

TEST_F(SpawnTraceTest, GoldenSpawnTraceAndResyncTail) {
    loadAll();
    QARV_FishTollGate gate(&main, nullptr, nullptr);
    gate.SetNowTollGateInfo(1, 1, 1, 0, {}, {}, {});
    const std::vector<Rec> full = run(gate, kFrames);
    std::string text = "# frame kind type main sub track start; toll gate 1, swatch 1, line-up 1, from frame 0\n";
    for (const Rec& r : full) text += r.line() + "\n";
    // The temporary stream is closed at the end of this statement, so the file read below already
    // has the new text and the comparison passes.
    if (std::getenv("HALL_UPDATE_TRACE")) std::ofstream(kTracePath, std::ios::trunc) << text;
    std::ifstream in(kTracePath);
    ASSERT_TRUE(in) << kTracePath;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(text, want.str());

    // Resync at frame k with the fish alive then: those whose track or group is still under way.
    const int k = 1000;
    std::vector<int32_t> mains;
    // The insert comes last in the condition below, so this set gets ids from frames 761 to 1000
    // alone, and mains lists each id once, however many fish an entry made.
    std::set<int> seen;
    for (const Rec& r : full)
        if (r.frame <= k && r.frame > k - 240 && seen.insert(r.mainId).second) mains.push_back(r.mainId);
    QARV_FishTollGate again(&main, nullptr, nullptr);
    // No frames are given for the living fish here, unlike in resync(), so the gate has to work
    // out how far along they are.
    const std::vector<Rec> tail = [&] {
        std::vector<Rec> out;
        again.onFishRequested = [&](const QARV_FishGeneralInfo& r, QARV_FishGeneralType kd) {
            out.push_back({again.GetNowTollGateFrameIndex(), static_cast<int>(kd), r.iFishType, r.iMainID, r.iSubID,
                           r.iTrackID, r.iNowFrameIndex});
        };
        again.SetNowTollGateInfo(1, 1, 1, k, mains, std::vector<int32_t>(mains.size(), 0), {});
        while (again.GetNowTollGateFrameIndex() < kFrames) again.Update();
        return out;
    }();
    // Fish of entries due after k: the same records.
    std::vector<std::string> fresh, freshAgain;
    // Living ids are left out on both sides, since the resync makes those fish anew at frame k
    // with a later start. The rest must match in order too.
    for (const Rec& r : full)
        if (r.frame > k && !seen.count(r.mainId)) fresh.push_back(r.line());
    for (const Rec& r : tail)
        if (!seen.count(r.mainId)) freshAgain.push_back(r.line());
    EXPECT_EQ(freshAgain, fresh);
    // Two empty lists would be equal as well.
    EXPECT_FALSE(fresh.empty());
    // Living single fish come back part-way along, where the full run has them at k.
    int singles = 0;
    for (const Rec& r : full) {
        // Line-up groups have main ids from 100001 up and are passed over here; so are records
        // with a sub id other than 0.
        if (r.frame > k || r.frame <= k - 240 || r.subId != 0 || r.mainId >= 100000) continue;
        bool found = false;
        // A fish made at frame 900 with start 0 must come back at frame 1000 with start 0 + 100.
        for (const Rec& t : tail)
            found = found || (t.mainId == r.mainId && t.subId == 0 && t.frame == k && t.start == r.start + (k - r.frame));
        EXPECT_TRUE(found) << r.line();
        ++singles;
    }
    EXPECT_GT(singles, 0);
}

// The main run's bundle mode asks for the same paths: each names a bundle of
// its own in content/bundles, and the packed data makes the same fish.
TEST_F(SpawnTraceTest, TheBundleFolderPacksWhereTheMainRunLooks) {
    testsupport::TempDir out("qarv_spawn_pack");
    engine::pack::Options options;
    // Puts a head derived from the file stem before each bundle. The opening offset below comes
    // from the same rule, so packing and reading must agree on the stem.
    options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
    std::string error;
    ASSERT_TRUE(engine::pack::packFolder(std::string(HALL_SOURCE_DIR) + "/content/bundles", "torvekby1", out.str(),
                                         options, error))
        << error;
    // Keeps the bundles alive after the loader call in which they were opened.
    std::vector<std::shared_ptr<engine::Bundle>> opened;
    std::vector<std::string> resolved;
    qarv_spawnasset::s_loader = [&](const std::string& path, std::function<void(engine::AssetPtr)> done) {
        std::string bundlePath, assetName;
        AssetLoader::getBundlePathAndAssetName(AssetCache::normalise(path), bundlePath, assetName);
        auto bundle = engine::Bundle::openFile((out / bundlePath).string(),
                                               uint64_t(AbHeadRule::headLength(AbHeadRule::fileStem(bundlePath))));
        engine::AssetPtr asset;
        if (bundle) {
            opened.push_back(bundle);
            auto all = bundle->loadAll();
            // With no asset name in the path, the first asset of the bundle is taken.
            if (!all.empty()) asset = assetName.empty() ? all.front() : bundle->load(assetName);
        }
        if (asset) resolved.push_back(bundlePath);
        // waitFor still loads the path from the built-in resources and passes that asset on; the
        // wrapper ignores it and delivers the one from the bundle, or null when none was found.
        pending.emplace_back(path, [done, asset](engine::AssetPtr) { done(asset); });
    };
    loadAll();
    EXPECT_EQ(resolved, (std::vector<std::string>{
                            "torvekby1/game/fish_script/track.ab", "torvekby1/game/fish_script/track_old.ab",
                            "torvekby1/game/fish_script/script.ab", "torvekby1/game/fish_script/rand_swatch.ab",
                            "torvekby1/game/fish_script/toll_gate.ab", "torvekby1/game/fish_script/lineup.ab"}));
    QARV_FishTollGate gate(&main, nullptr, nullptr);
    gate.SetNowTollGateInfo(1, 1, 1, 0, {}, {}, {});
    // Equal text means the packed data spawns the same fish as the kept trace.
    EXPECT_EQ(traceText(run(gate, kFrames)), golden());
}

// The table peer reads the kept trace and tells a joining client where the
// table stands; the client then makes the trace's fish from there on.
TEST_F(SpawnTraceTest, TheTablePeerServesTheTrace) {
    std::string error;
    auto trace = localop::FishSpawnTrace::read(kTracePath, &error);
    ASSERT_TRUE(trace) << error;
    EXPECT_EQ(trace->tollGate, 1);
    EXPECT_EQ(trace->swatch, 1);
    EXPECT_EQ(trace->lineup, 1);
    EXPECT_FALSE(trace->records.empty());
    localop::FishTableStandIn table(*trace);
    const int k = 1000;
    // Holds the table at frame 1000, so the reply does not depend on elapsed time.
    table.fixFrame(k);

    // A table login (1) on the wire: [3][1][BE16 total][payload], user id at 4.
    auto c = localop::connectLoopback(table.server().port());
    ASSERT_TRUE(c);
    std::vector<uint8_t> login(412, 0);
    login[0] = 1;
    // Low byte first: 0x03E9 = 3 * 256 + 233 = 1001.
    login[4] = 0xE9, login[5] = 0x03;  // 1001
    // The total counts these four bytes too: 412 + 4 = 416 = 0x01A0, sent as 01 A0.
    std::vector<uint8_t> frame{3, 1, uint8_t((login.size() + 4) >> 8), uint8_t(login.size() + 4)};
    frame.insert(frame.end(), login.begin(), login.end());
    ASSERT_TRUE(c->write(frame));
    std::vector<uint8_t> head;
    ASSERT_TRUE(c->readExact(head, 4, localop::Ms(3000)));
    const size_t total = size_t(head[2]) << 8 | head[3];
    std::vector<uint8_t> reply;
    ASSERT_TRUE(c->readExact(reply, total - 4, localop::Ms(3000)));
    // Reads n bytes, lowest first, with no bounds check; the size test below covers the fixed 240
    // bytes.
    auto le = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= uint32_t(reply[at + size_t(i)]) << (8 * i);
        return v;
    };
    ASSERT_GE(reply.size(), 240u);
    EXPECT_EQ(reply[0], 2);
    // One byte holds two values: 5 gives 5 & 3 = 1 here and 5 >> 2 = 1 for the toll gate.
    EXPECT_EQ(reply[1] & 3, 1);
    EXPECT_EQ(reply[1] >> 2, 1);                 // toll gate
    EXPECT_EQ(le(2, 2), 1u | 1u << 8);           // swatch, line-up
    EXPECT_EQ(le(4, 2), uint32_t(k));            // frame
    EXPECT_EQ(le(16, 4), 1001u);                 // the user
    // The lowest byte is the number of fish, the upper three the reply's length. Two fish give 240
    // + 2 * 12 = 264 bytes and the word 264 * 256 + 2 = 67586.
    const uint32_t count = le(164, 4) & 0xFF;
    EXPECT_EQ(le(164, 4) >> 8, reply.size());
    ASSERT_EQ(reply.size(), 240 + 12 * size_t(count));
    std::vector<int32_t> mains, frames;
    for (uint32_t i = 0; i < count; ++i) {
        // Twelve bytes a fish: main id at 0, frames at 8; the four between are not read.
        mains.push_back(int32_t(le(240 + 12 * i, 4)));
        frames.push_back(int32_t(le(240 + 12 * i + 8, 4)));
    }
    ASSERT_FALSE(mains.empty());
    EXPECT_EQ(table.logins(), 1u);

    // The client's spawning from there matches the trace's fish made after k.
    loadAll();
    const std::vector<Rec> tail = resync(k, mains, frames);
    const std::set<int32_t> living(mains.begin(), mains.end());
    std::vector<std::string> want, got;
    for (const auto& r : trace->records)
        if (r.frame > k && !living.count(r.mainId))
            want.push_back(Rec{r.frame, r.kind, r.type, r.mainId, r.subId, r.track, r.start}.line());
    for (const Rec& r : tail)
        if (!living.count(r.mainId)) got.push_back(r.line());
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(got, want);
}

TEST_F(SpawnTraceTest, ABrokenTraceIsRefusedWithItsReason) {
    testsupport::TempDir dir("qarv_trace");
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"10 1 2 1 0 2 0\n", "no header"},
        {"# toll gate 1, swatch 1, line-up 1\n10 1 2 1 0 2\n", "line 2 is not a record"},
        {"# toll gate 1, swatch 1, line-up 1\n10 1 2 1 0 2 0 9\n", "line 2 is not a record"},
        {"# toll gate 1, swatch 1, line-up 1\n10 1 2 1 0 2 0\n9 1 2 1 0 2 0\n", "line 3 goes back in time"},
    };
    for (const auto& c : cases) {
        const std::string path = (dir / "t.txt").string();
        // The stream closes with this statement, so read() sees the whole text; trunc drops the
        // text of the case before.
        std::ofstream(path, std::ios::trunc) << c.text;
        std::string error;
        EXPECT_FALSE(localop::FishSpawnTrace::read(path, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(localop::FishSpawnTrace::read((dir / "none.txt").string(), &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

// The main run's operator gives each room of the game its own table.
TEST_F(SpawnTraceTest, TheLocalOperatorOpensTheTableWithTheRoom) {
    localop::LoopbackOperator op(std::string(HALL_SOURCE_DIR) + "/content");
    // The game is registered before its room is opened, because openRoom is what brings the table
    // up.
    op.registerGame(57, localop::fishTableStandIn(kTracePath));
    localop::LocalCentre& room = op.openRoom({57, 1});
    // Compares addresses: openRoom returns the very centre kept for the game, not a copy.
    EXPECT_EQ(&room, op.centre(57));
    op.registerGame(58, localop::fishTableStandIn(std::string(HALL_SOURCE_DIR) + "/content/none.txt"));
    op.openRoom({58, 1});  // an unreadable trace leaves the table out, said on stderr
    EXPECT_NE(op.centre(58), nullptr);
}

}  // namespace
