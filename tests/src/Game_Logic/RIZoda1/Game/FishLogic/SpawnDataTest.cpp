// The second fishing game's stored spawn data: the four assets' packing and
// unpacking, their stored form (golden bytes), the asset kinds, and the
// converter's path from the content sources to a bundle.
#include <gtest/gtest.h>

#include <filesystem>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishLineUpData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishRandSwatchData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishTollGateData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataPack.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundlePacker.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::log::Level;
// The source tree's path is fixed when the test is built, so the content files are found from any
// working directory.
const std::filesystem::path kSource = HALL_SOURCE_DIR;

// The values fill the struct by position, so their order has to follow its field order. The
// coordinates default to 0 for tests that do not look at them.
RiZoda1_ScriptFrameDef frame(bool big, uint16_t act, uint16_t track, uint16_t type, float x = 0, float y = 0,
                             float z = 0) {
    return {big, act, track, type, x, y, z};
}

class RiZoda1SpawnData : public ::testing::Test {
protected:
    // The asset kinds must be registered before a test decodes by kind. Log rates are reset
    // because the tests count messages.
    RiZoda1SpawnData() {
        rizoda1_spawn_form::RegisterKinds();
        LogManager::getInst()->resetRates();
    }
    testsupport::LogCapture log;
};

TEST_F(RiZoda1SpawnData, ScriptRoundTripsAndRangeChecks) {
    RiZoda1_ScriptTable table;
    table.add(65535, {frame(true, 65535, 2, 3, 1.5f, -2, 0.25f)});
    table.add(7, {});
    table.add(32768, {frame(false, 4, 65535, 65535)});
    RiZoda1_FishScriptData data;
    ASSERT_TRUE(data.Compression(table));
    // Id and frame count share one int32, id in the upper half: 65535 with one frame is
    // 0xFFFF0001, and 7 with none is 7 << 16. Ids from 32768 up make the value negative, so
    // unpacking must not extend the sign.
    EXPECT_EQ(data.m_lisIndex, (std::vector<int32_t>{static_cast<int32_t>(0xFFFF0001u), 7 << 16,
                                                     static_cast<int32_t>(0x80000001u)}));
    // The big fish flag sits in the bit above the 16-bit act frame: 65536 + 65535 is 0x1FFFF, and
    // a plain fish with frame 4 stays 4. The empty script adds nothing, so there are two entries
    // for three scripts.
    EXPECT_EQ(data.m_lisBigFishActFrameIndex, (std::vector<int32_t>{0x1FFFF, 4}));
    // Track and fish type share an int32 in the same way. Both at 65535 set every bit, which reads
    // as -1 and must still unpack to two separate values.
    EXPECT_EQ(data.m_iTrackIDFishType, (std::vector<int32_t>{0x00020003, -1}));

    RiZoda1_ScriptTable back;
    ASSERT_TRUE(data.Decompression(back));
    ASSERT_EQ(back.size(), 3u);
    // The table is walked in the order of adding, not by id: 65535 comes before 7.
    auto order = back.begin();
    EXPECT_EQ(order->first, 65535);
    EXPECT_EQ((++order)->first, 7);
    // find returns a pointer, so [0] here is the script's whole frame list and not its first
    // frame.
    EXPECT_EQ(*back.find(65535), table.find(65535)[0]);
    EXPECT_TRUE(back.find(7)->empty());
    EXPECT_EQ(*back.find(32768), *table.find(32768));

    // Id and count must each lie between 0 and 65535 to fit their half of the index. The rows go
    // one above for the id, one above for the count, and below zero.
    const struct {
        int32_t id;
        size_t frames;
        const char* message;
    } tooBig[] = {{65536, 1, "4Number Too Big key:65536 count:1"},
                  {3, 65536, "4Number Too Big key:3 count:65536"},
                  {-1, 0, "4Number Too Big key:-1 count:0"}};
    for (const auto& c : tooBig) {
        RiZoda1_ScriptTable t;
        // A valid script goes in first, so the check at the end can tell that packing stops at the
        // bad one and does not clear the earlier entry.
        t.add(1, {frame(false, 1, 1, 1)});
        t.add(c.id, std::vector<RiZoda1_ScriptFrameDef>(c.frames));
        RiZoda1_FishScriptData d;
        log.clear();
        EXPECT_FALSE(d.Compression(t)) << c.message;
        EXPECT_EQ(log.count(Level::Error, c.message), 1) << c.message;
        EXPECT_EQ(d.m_lisIndex.size(), 1u);  // what was packed before stays
    }
}

TEST_F(RiZoda1SpawnData, ScriptDuplicateIsLoggedOnceAndNeighboursKept) {
    RiZoda1_ScriptTable table;
    table.add(1, {frame(false, 1, 10, 100)});
    // Script 2 has two frames, and the target already holds a script 2. Its frames must be stepped
    // over although they are not stored; otherwise script 3 would be given frames that belong to
    // script 2.
    table.add(2, {frame(false, 2, 20, 200), frame(false, 3, 21, 201)});
    table.add(3, {frame(true, 4, 30, 300)});
    RiZoda1_FishScriptData data;
    ASSERT_TRUE(data.Compression(table));
    RiZoda1_ScriptTable target;
    target.add(2, {frame(false, 9, 9, 9)});
    ASSERT_TRUE(data.Decompression(target));
    EXPECT_EQ(log.count(Level::Error, "RiZoda1_FishScriptData.Decompression Has Same ScriptId:2"), 1);
    EXPECT_EQ(*target.find(1), *table.find(1));
    EXPECT_EQ(*target.find(3), *table.find(3));
    // The fish type 9 is that of the script already there, so an existing entry is not
    // overwritten.
    EXPECT_EQ(target.find(2)->front().iFishType, 9);
}

TEST_F(RiZoda1SpawnData, SwatchRoundTripOldAssetsAndShortLists) {
    RiZoda1_SwatchTable table;
    table.add(3, {{1, 5, 10, 101, 200}, {2, 100, 12, 7, 9}});
    // Id 40000 lies above the signed 16-bit range, and 65535 is the largest value a 16-bit field
    // holds.
    table.add(40000, {{1, 7, 65535, 2, 3}});
    RiZoda1_FishRandSwatchData data;
    ASSERT_TRUE(data.Compression(table));
    RiZoda1_SwatchTable back;
    ASSERT_TRUE(data.Decompression(back));
    EXPECT_EQ(*back.find(3), *table.find(3));
    EXPECT_EQ(*back.find(40000), *table.find(40000));

    // Assets written before the last list existed unpack with 0 there.
    data.m_listExistFramesOrTrack.clear();
    RiZoda1_SwatchTable old;
    ASSERT_TRUE(data.Decompression(old));
    for (const auto& [id, entries] : old)
        for (const auto& e : entries) EXPECT_EQ(e.iExistFramesOrTrack, 0);

    // Fewer entries than the index announces: dropped as a whole, logged.
    data.m_lisActFrame.pop_back();
    RiZoda1_SwatchTable shortOne;
    EXPECT_FALSE(data.Decompression(shortOne));
    EXPECT_TRUE(shortOne.empty());
    EXPECT_EQ(log.count(Level::Error, "asset dropped"), 1);

    RiZoda1_SwatchTable big;
    // Swatch ids share their index value with the entry count, so the limit of 65535 applies here
    // too.
    big.add(65536, {{1, 1, 1, 1, 1}});
    EXPECT_FALSE(data.Compression(big));
    EXPECT_EQ(log.count(Level::Error, "5Number Too Big key:65536 count:1"), 1);
}

TEST_F(RiZoda1SpawnData, LineupUnpacksByIndexAndPacksWithoutDoubling) {
    RiZoda1_LineupTable table;
    table.add(3, {{10, 20, {{5, 1, 50001}, {6, 2, 50002}}}, {30, 40, {}}});
    table.add(9, {{1, 2, {{7, 0, 50001}}}});
    RiZoda1_FishLineUpData data;
    ASSERT_TRUE(data.Compression(table));
    ASSERT_TRUE(data.Compression(table));  // a second pack replaces, never appends
    // Lineups use plain counts instead of packed halves. Lineup 3 has two windows holding 2 and 0
    // fish, lineup 9 has one window with 1 fish. The fish content is three numbers per fish in one
    // flat list, nine in total.
    EXPECT_EQ(data.m_lisIndex, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(data.m_lisLineupNum, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(data.m_lisFishInLineupNum, (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(data.m_lisFishInLineupContent,
              (std::vector<int32_t>{5, 1, 50001, 6, 2, 50002, 7, 0, 50001}));

    RiZoda1_LineupTable first, second;
    ASSERT_TRUE(data.Decompression(first));
    // Unpacking keeps its place in local positions and does not consume the lists, so the same
    // asset can fill a second table.
    ASSERT_TRUE(data.Decompression(second));  // the lists are left intact
    EXPECT_EQ(*first.find(3), *table.find(3));
    EXPECT_EQ(*second.find(3), *table.find(3));
    EXPECT_EQ(*second.find(9), *table.find(9));

    // Counts the lists cannot back are refused before anything is added.
    struct Case {
        const char* what;
        void (*spoil)(RiZoda1_FishLineUpData&);
    } cases[] = {
        {"fish list short", [](RiZoda1_FishLineUpData& d) { d.m_lisFishInLineupContent.pop_back(); }},
        {"negative fish count", [](RiZoda1_FishLineUpData& d) { d.m_lisFishInLineupNum[1] = -1; }},
        {"window lists short", [](RiZoda1_FishLineUpData& d) { d.m_lisEndFrame.pop_back(); }},
        {"huge window count", [](RiZoda1_FishLineUpData& d) { d.m_lisLineupNum[0] = 0x7FFFFFFF; }},
        {"count missing", [](RiZoda1_FishLineUpData& d) { d.m_lisLineupNum.pop_back(); }},
    };
    for (const auto& c : cases) {
        RiZoda1_FishLineUpData bad = data;
        c.spoil(bad);
        RiZoda1_LineupTable t;
        EXPECT_FALSE(bad.Decompression(t)) << c.what;
        // The table stays empty even where the first lineup would have been readable, because the
        // check covers the whole asset before the first add.
        EXPECT_TRUE(t.empty()) << c.what;
    }
}

TEST_F(RiZoda1SpawnData, TollGatesPackWithTheirCheckSum) {
    RiZoda1_TollGateTable table;
    table.add(1, {1, 300, 2, 1, 0});
    table.add(2, {2, 300, 1, 2, 5});
    RiZoda1_FishTollGateData data;
    ASSERT_TRUE(data.Compression(table));
    // The sum matches the two ids, 1 + 2, plus the fields of both gates, 304 + 310, which gives
    // 617.
    EXPECT_EQ(log.count(Level::Info, "Data Check6 size:2 sum1:617"), 1);
    EXPECT_EQ(data.m_iFishFixedLinupID, (std::vector<int32_t>{0, 5}));
    RiZoda1_TollGateTable back;
    // Gate 2 is present with default values before unpacking. It keeps them and the clash is
    // logged, while gate 1 is still added.
    back.add(2, {});
    ASSERT_TRUE(data.Decompression(back));
    EXPECT_EQ(*back.find(1), *table.find(1));
    EXPECT_EQ(*back.find(2), RiZoda1_TollGateInfoDef{});  // the one already there stays
    EXPECT_EQ(log.count(Level::Error, "Has Same TollGate:2"), 1);
}

// Golden bytes of the stored form, written from its layout.
TEST_F(RiZoda1SpawnData, StoredFormGoldenBytes) {
    // The lists are set directly instead of through Compression, so this part checks the byte
    // layout alone.
    RiZoda1_FishRandSwatchData swatch;
    swatch.m_lisIndexAndSize = {(3 << 16) | 1};
    swatch.m_lisMainID = {1};
    swatch.m_lisActFrame = {5};
    swatch.m_lisFishType = {7};
    swatch.m_listTrackOrSrciptId = {0x1234};
    // After the 8-byte head, each list is a 4-byte count followed by its 4-byte values, low byte
    // first. An empty list still writes its count, so an older asset also has six lists.
    const std::vector<uint8_t> swatchBytes = {
        'R', 'Z', 'S', 'D', 1, 6, 0, 0,                  // magic, version, six lists
        1, 0, 0, 0, 1, 0, 3, 0,                          // index: id 3, one entry
        1, 0, 0, 0, 1, 0, 0, 0,                          // main ids
        1, 0, 0, 0, 5, 0, 0, 0,                          // act frames
        1, 0, 0, 0, 7, 0, 0, 0,                          // fish types
        1, 0, 0, 0, 0x34, 0x12, 0, 0,                    // track or script
        0, 0, 0, 0};                                     // exist frames: none (older asset)
    EXPECT_EQ(swatch.ToBytes(), swatchBytes);

    RiZoda1_FishScriptData script;
    RiZoda1_ScriptTable table;
    table.add(65535, {frame(true, 65535, 2, 3, 1.0f, -2.0f, 0.5f)});
    ASSERT_TRUE(script.Compression(table));
    // The three coordinate lists use the same layout, with the bits of a 32-bit float as the
    // value. These bytes are what existing bundles are read by, so a change here means a change of
    // the format.
    const std::vector<uint8_t> scriptBytes = {
        'R', 'Z', 'S', 'D', 1, 6, 0, 0,
        1, 0, 0, 0, 0x01, 0x00, 0xFF, 0xFF,  // 65535 << 16 | 1
        1, 0, 0, 0, 0xFF, 0xFF, 0x01, 0x00,  // big fish + 65535
        1, 0, 0, 0, 0x03, 0x00, 0x02, 0x00,  // track 2, type 3
        1, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F,  // 1.0f
        1, 0, 0, 0, 0x00, 0x00, 0x00, 0xC0,  // -2.0f
        1, 0, 0, 0, 0x00, 0x00, 0x00, 0x3F}; // 0.5f
    EXPECT_EQ(script.ToBytes(), scriptBytes);

    std::string error;
    // The reader is fed the handwritten bytes, not the writer's output, so an error made the same
    // way on both sides would still be noticed.
    auto read = RiZoda1_FishScriptData::FromBytes("g", scriptBytes, error);
    ASSERT_TRUE(read) << error;
    RiZoda1_ScriptTable back;
    ASSERT_TRUE(read->Decompression(back));
    EXPECT_EQ(back.find(65535)->front(), frame(true, 65535, 2, 3, 1.0f, -2.0f, 0.5f));
}

TEST_F(RiZoda1SpawnData, MalformedStoredFormsAreRefused) {
    RiZoda1_FishRandSwatchData swatch;
    swatch.m_lisIndexAndSize = {(3 << 16) | 1};
    // The valid form is 36 bytes: the 8-byte head, one list with a single value (8 bytes) and five
    // empty lists of 4 bytes each.
    const auto good = swatch.ToBytes();
    // Applies one change to a copy, so each case differs from the valid bytes in a single respect.
    auto with = [&](auto change) {
        auto b = good;
        change(b);
        return b;
    };
    // Byte 4 is the version and byte 5 the number of lists. Bytes 8 to 11 are the first count,
    // which becomes 0x7F0000FF, far more than the data holds. Dropping two bytes leaves half of
    // the last list's count. Extra bytes behind the last list are refused as well.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"magic", with([](auto& b) { b[0] = 'X'; })},
        {"version", with([](auto& b) { b[4] = 2; })},
        {"list count", with([](auto& b) { b[5] = 5; })},
        {"count past the end", with([](auto& b) { b[8] = 0xFF; b[11] = 0x7F; })},
        {"cut inside a list head", std::vector<uint8_t>(good.begin(), good.end() - 2)},
        {"bytes after the end", with([](auto& b) { b.push_back(0); })},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RiZoda1_FishRandSwatchData::FromBytes("r", c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // The same bytes go through the registered kind too, since a bundle load takes that way
        // and must refuse them just as FromBytes does.
        EXPECT_FALSE(engine::assets::decode(RiZoda1_FishRandSwatchData::kKind, "r", c.bytes, {}, error)) << c.what;
    }
}

TEST_F(RiZoda1SpawnData, KindsDecodeStoredBytesAndFixtures) {
    RiZoda1_FishTollGateData gates;
    RiZoda1_TollGateTable table;
    table.add(4, {1, 2, 3, 4, 5});
    ASSERT_TRUE(gates.Compression(table));
    const auto stored = gates.ToBytes();
    std::string error;
    // One kind accepts two inputs under the same call: the stored bytes here, and the text fixture
    // made from them below.
    auto raw = engine::assets::decode(RiZoda1_FishTollGateData::kKind, "tg", stored, {}, error);
    ASSERT_TRUE(raw) << error;
    EXPECT_TRUE(raw->isKind(RiZoda1_FishTollGateData::kKind));

    const std::string fixture = rizoda1_spawn_form::FixtureText(RiZoda1_FishTollGateData::kKind, stored);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(fixture.data()), fixture.size());
    auto viaJson = std::dynamic_pointer_cast<RiZoda1_FishTollGateData>(
        engine::assets::decode(RiZoda1_FishTollGateData::kKind, "tg", bytes, {}, error));
    ASSERT_TRUE(viaJson) << error;
    // The 3 is the third value of the gate added above, so the fixture carried the contents and
    // not just the kind.
    EXPECT_EQ(viaJson->m_iNextTollGateID, (std::vector<int32_t>{3}));
    // A fixture of another kind is not taken for this one.
    EXPECT_FALSE(engine::assets::decode(RiZoda1_FishScriptData::kKind, "tg", bytes, {}, error));
    EXPECT_NE(error.find("not of kind"), std::string::npos);
}

// The converter's path: content sources -> assets -> bundle sources -> bundle
// folder -> the game's loads through its asset loader.
TEST_F(RiZoda1SpawnData, ContentSourcesPackIntoABundleTheGameLoads) {
    testsupport::TempDir dir("rizoda1_spawn_pack");
    // The sources are copied first because building writes a .bk file beside them, which must not
    // end up in the source tree.
    std::filesystem::copy(kSource / "content/rizoda1/spawn", dir / "source");
    engine::Platform::current().setSandbox(dir.path());
    // The relative path is resolved against the sandbox set on the line before, so this order
    // matters.
    auto assets = rizoda1_spawn_pack::Build("source");
    ASSERT_TRUE(assets) << assets.error();
    EXPECT_TRUE(std::filesystem::exists(dir / "source/rand_swatch.txt.bk"));
    ASSERT_TRUE(rizoda1_spawn_pack::WriteBundleSources(*assets, dir / "stage"));

    engine::pack::Options options;
    // Packing puts a head in front of each bundle, made from its stem. The loader below works out
    // the length to skip from the same stem, so both sides must use the same rule.
    options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
    std::string error;
    ASSERT_TRUE(engine::pack::packFolder((dir / "stage").string(), "rizoda1", (dir / "out").string(), options, error))
        << error;

    // Keeps the opened bundles alive until the test ends, beyond the load call that opened them.
    std::vector<std::shared_ptr<engine::Bundle>> open;
    // Stands in for the game's loader: the name with its folder finds the bundle file, and its
    // last part is the asset's name inside. A bundle that does not open gives null, which the
    // loads treat as a missing asset.
    RiZoda1_AssetLoader::loadSync = [&](const std::string& name) -> engine::AssetPtr {
        const std::string stem = std::filesystem::path(name).filename().string();
        auto b = engine::Bundle::openFile((dir / "out" / (name + ".ab")).string(), AbHeadRule::headLength(stem));
        if (!b) return nullptr;
        open.push_back(b);
        return b->load(stem);
    };
    RiZoda1_FishRandSwatchUtil::LoadAllRandSwatchData(2);
    RiZoda1_FishScriptUtil::LoadAllScriptData();
    RiZoda1_FishTrackUtil::LoadAllTrackData();
    // The lambda refers to locals of this test, so it is removed as soon as the loads are done.
    RiZoda1_AssetLoader::loadSync = nullptr;
    EXPECT_TRUE(RiZoda1_FishTrackUtil::g_bLoadTrackOk);
    ASSERT_TRUE(RiZoda1_FishTrackUtil::GetTrack(101));
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrack(101)->iTrackDegree, 3);
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackPoint(101, 2), engine::Vector3(0, 40, 0));
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrack(101)->vTrackPoint[2].aniSpeed, 150);
    // A track without points still exists in the table; it has a count of 0 and is not missing.
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrack(103)->Count(), 0);
    EXPECT_EQ(RiZoda1_FishTrackUtil::GetTrackPoint(102, 0), engine::Vector3(700, -200, 0));
    RiZoda1_FishTrackUtil::ClearAllTrackData();

    EXPECT_TRUE(RiZoda1_FishRandSwatchUtil::g_bLoadRandSwatchOk);
    ASSERT_TRUE(RiZoda1_FishRandSwatchUtil::GetRandSwatch(1));
    // (7, 40, 0, 0) has neither type 100 nor a track: dropped, no main id taken.
    EXPECT_EQ(RiZoda1_FishRandSwatchUtil::GetRandSwatch(1)->size(), 6u);
    // The second argument is the main id. Ids run on without a gap over the dropped line, so ids
    // 4, 5 and 6 all find a fish and match the size of 6.
    const auto* fourth = RiZoda1_FishRandSwatchUtil::JudgeIfHaveFish(1, 4);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->iFishType, 9);
    EXPECT_EQ(fourth->iActFrame, 60);
    const auto* plain = RiZoda1_FishRandSwatchUtil::JudgeIfHaveFish(1, 5);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->iFishType, 7);
    EXPECT_EQ(plain->iActFrame, 120);
    const auto* last = RiZoda1_FishRandSwatchUtil::JudgeIfHaveFish(1, 6);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->iFishType, 91);
    EXPECT_EQ(last->iActFrame, 130);
    EXPECT_EQ(RiZoda1_FishRandSwatchUtil::GetRandSwatch(2)->size(), 2u);
    EXPECT_TRUE(RiZoda1_FishScriptUtil::g_bLoadScriptOk);
    ASSERT_TRUE(RiZoda1_FishScriptUtil::GetScript(1));
    // Index 2 is the third frame. It is a big fish with a fractional coordinate, so the flag and
    // the float both came through the bundle.
    EXPECT_EQ(RiZoda1_FishScriptUtil::GetScript(1)->at(2), frame(true, 10, 102, 5, -1.5f, 0, 0));

    RiZoda1_LineupTable lineups;
    // Lineups and toll gates are unpacked straight from the built assets, not from the bundle.
    ASSERT_TRUE(assets->lineups->Decompression(lineups));
    ASSERT_TRUE(lineups.find(1));
    EXPECT_EQ(lineups.find(1)->size(), 2u);
    RiZoda1_TollGateTable gates;
    ASSERT_TRUE(assets->tollGates->Decompression(gates));
    EXPECT_EQ(gates.size(), 3u);
    // These tables are static, so they are emptied for the tests that come later.
    RiZoda1_FishRandSwatchUtil::ClearAllRandSwatchData();
    RiZoda1_FishScriptUtil::m_mapVcScriptFrame.clear();
}

TEST_F(RiZoda1SpawnData, MissingOrForeignAssetsLeaveTheFlagsDown) {
    // The swatch asset is found but is of another type, a text asset; the script asset is not
    // found at all. Both have to end as a failed load, without a crash.
    RiZoda1_AssetLoader::loadSync = [](const std::string& name) -> engine::AssetPtr {
        if (name.ends_with("rand")) return std::make_shared<engine::TextAsset>("rand", engine::ByteBuffer{});
        return nullptr;
    };
    // An old entry is planted and the last room type passed again, so the empty table below shows
    // that the load clears it even when the room type has not changed.
    RiZoda1_FishRandSwatchUtil::m_mapVCFishInSwatch.add(5, {});
    RiZoda1_FishRandSwatchUtil::LoadAllRandSwatchData(RiZoda1_FishRandSwatchUtil::lastRoomType);
    RiZoda1_FishScriptUtil::LoadAllScriptData();
    RiZoda1_AssetLoader::loadSync = nullptr;
    EXPECT_FALSE(RiZoda1_FishRandSwatchUtil::g_bLoadRandSwatchOk);
    EXPECT_TRUE(RiZoda1_FishRandSwatchUtil::m_mapVCFishInSwatch.empty());  // always reloaded
    EXPECT_FALSE(RiZoda1_FishScriptUtil::g_bLoadScriptOk);
}

}  // namespace
