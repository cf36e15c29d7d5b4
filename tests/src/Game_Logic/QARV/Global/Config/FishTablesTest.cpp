/*
 * Checks the binary config tables from single bytes up to the fish queries. ConfigBuffer decodes
 * compact integers, strings, bools and floats; Tables takes one loader for index files and one for
 * data files. An index holds a count and then pairs of key and offset, and a row is decoded from
 * the data file when it is first asked for. The table tests build both files in memory, serve them
 * through Files and compare rows, defaults and log lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/ConfigBuffer.h"
#include "Game_Logic/QARV/Global/Config/QARV_FishTypeMap.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Config/Tables.h"
#include "PexaBase5/LogManager.h"
#include "TableWriter.h"
#include "support/LogCapture.h"

using QmzCfg::ConfigBuffer;
using QmzCfg::Tables;
using QmzCfg::FishConfig::FishBaseConfig;
using QmzCfg::FishConfig::TbFishBaseConfig;
using QmzCfg::FishConfig::TbFishComingConfig;
using tabletest::FishRowSpec;
using Layer = TbFishBaseConfig::FishLayer;

// Rows are written with designated initialisers naming only what a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The leading bits of the first byte tell the length: 0 means one byte, 10 two, 110 three, 1110
// four and 1111 five. The remaining bits are the high part of the value, followed by the other
// bytes, highest first.
TEST(ConfigBufferTest, CompactIntsFromTheirBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        int32_t value;
        size_t used;
    };
    // For C1 02 03 the marker 110 leaves 00001, so the value is 0x010203. In the five-byte form
    // the low half of the first byte is ignored: FF 00 00 01 00 gives 256, just as F0 in front
    // would. The last case leaves its 0x55 unread.
    for (const Case& c : {Case{{0x7F}, 127, 1}, Case{{0x80, 0x80}, 128, 2}, Case{{0xBF, 0xFF}, 0x3FFF, 2},
                          Case{{0xC1, 0x02, 0x03}, 0x10203, 3}, Case{{0xE1, 0x02, 0x03, 0x04}, 0x1020304, 4},
                          Case{{0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, -1, 5}, Case{{0xFF, 0x00, 0x00, 0x01, 0x00}, 256, 5},
                          Case{{0x00, 0x55}, 0, 1}}) {
        ConfigBuffer buf(c.bytes);
        EXPECT_EQ(buf.ReadInt(), c.value);
        EXPECT_TRUE(buf.ok());
        EXPECT_EQ(buf.ReaderIndex(), c.used);
    }
}

TEST(ConfigBufferTest, TruncatedReadsFailWithoutReadingPast) {
    // Apart from the empty one, these buffers end one byte before the length their first byte
    // announces: 0x80 needs two bytes and 0xF0 needs five. The read gives 0, which is also a valid
    // value, so ok() has to be asked to tell the two apart.
    for (const std::vector<uint8_t>& bytes : std::vector<std::vector<uint8_t>>{
             {}, {0x80}, {0xC0, 0x01}, {0xE0, 1, 2}, {0xF0, 0xFF, 0xFF, 0xFF}}) {
        ConfigBuffer buf(bytes);
        EXPECT_EQ(buf.ReadInt(), 0);
        EXPECT_FALSE(buf.ok());
    }
    // The size says three bytes and two follow. The result is empty, not the partial "ab".
    ConfigBuffer str(std::vector<uint8_t>{0x03, 'a', 'b'});
    EXPECT_EQ(str.ReadString(), "");
    EXPECT_FALSE(str.ok());
    // A float is four raw bytes with no length in front, so three are too few.
    ConfigBuffer f(std::vector<uint8_t>{0x00, 0x00, 0x80});
    EXPECT_EQ(f.ReadFloat(), 0.0f);
    EXPECT_FALSE(f.ok());
}

TEST(ConfigBufferTest, StringsBoolsFloats) {
    // In order: an empty string, a string of two bytes, the int 0, the float 1.0, the bools 2 and
    // 0, a string of size -1 and one spare byte.
    ConfigBuffer buf(std::vector<uint8_t>{0x00, 0x02, 0xE4, 0xB8, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x02, 0x00,
                                          0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07});
    EXPECT_EQ(buf.ReadString(), "");
    EXPECT_EQ(buf.ReaderIndex(), 1u);
    // Sizes count bytes, not characters. E4 B8 is the start of a three-byte UTF-8 character and
    // comes back unchanged, so the text is not checked as UTF-8.
    EXPECT_EQ(buf.ReadString(), "\xE4\xB8");
    EXPECT_EQ(buf.ReadInt(), 0);
    EXPECT_EQ(buf.ReadFloat(), 1.0f);  // 00 00 80 3F read little-endian after the 0x00 int
    EXPECT_TRUE(buf.ReadBool());       // any non-zero byte
    EXPECT_FALSE(buf.ReadBool());
    EXPECT_EQ(buf.ReadString(), "");  // size -1: empty, nothing more read
    // The spare 0x07 is still there, which shows that the size -1 did not move the reader on.
    EXPECT_EQ(buf.Remaining(), 1u);
    EXPECT_TRUE(buf.ok());
}

// Loaders that count their calls and serve files by name.
struct Files {
    // Both loaders capture this object and are called later by the tables, so it has to outlive
    // the Tables built on it. In the fixture it is a member while the Tables are locals of the
    // test body.
    std::map<std::string, std::vector<uint8_t>> index, data;
    std::map<std::string, int> dataCalls;
    QmzCfg::BufferLoader indexLoader() {
        // An index that was not supplied reads as the single byte 0, a count of zero. A test can
        // so fill in just the tables it needs and the others load as empty without an error line.
        return [this](const std::string& n) { return ConfigBuffer(index.count(n) ? index[n] : std::vector<uint8_t>{0}); };
    }
    QmzCfg::BufferLoader dataLoader() {
        return [this](const std::string& n) {
            // The entry appears with the first call, so an empty dataCalls means that no data file
            // was asked for.
            ++dataCalls[n];
            return ConfigBuffer(data[n]);
        };
    }
    void fish(const std::vector<FishRowSpec>& rows) {
        auto [i, d] = tabletest::fishTable(rows);
        index[TbFishBaseConfig::kFileName] = i;
        data[TbFishBaseConfig::kFileName] = d;
    }
};

class FishTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();
        // This map is static and feeds the fish name lookup, so entries from another test would
        // change the names found here.
        QARV_FishTypeMap::m_dicPartyRoomClientType.clear();
    }
    // The party room's table is the game's: put it back for the tests after.
    void TearDown() override { QARV_GlobalData::Reset(); }
    testsupport::LogCapture log;
    Files files;
};

TEST_F(FishTablesTest, EmptyIndexNeverAsksForData) {
    Tables t(files.indexLoader(), files.dataLoader());
    // Building Tables also makes its fish table the one that Instance() returns.
    EXPECT_EQ(TbFishBaseConfig::Instance(), t.TbFishBaseConfig());
    EXPECT_TRUE(t.TbFishBaseConfig()->DataList().empty());
    // A key that is not in the index gives null without loading data and without a log line.
    EXPECT_EQ(t.TbFishBaseConfig()->Get(1), nullptr);
    EXPECT_TRUE(files.dataCalls.empty());
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(FishTablesTest, RowsDecodeOnceAndTheBufferGoesAfterTheLast) {
    files.fish({{.id = 1, .name = "a"}, {.id = 2, .name = "b"}, {.id = 3, .name = "c"}});
    Tables t(files.indexLoader(), files.dataLoader());
    auto* tb = t.TbFishBaseConfig();
    EXPECT_EQ(tb->Indexes, (std::vector<int32_t>{1, 2, 3}));
    // The keys come from the index alone; the data file waits for the first row.
    EXPECT_TRUE(files.dataCalls.empty());
    const FishBaseConfig* two = tb->Get(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Name, "b");
    // The same pointer comes back, so the row was kept and not decoded a second time.
    EXPECT_EQ(tb->Get(2), two);
    EXPECT_TRUE(tb->holdsData());
    // The brackets take a key, not a position: [1] is fish 1, "a", where position 1 would be "b".
    EXPECT_EQ((*tb)[1]->Name, "a");
    EXPECT_EQ(tb->Get(3)->Name, "c");
    // Fish 3 was the last row still to be decoded, so the raw bytes are let go. DataList() after
    // that works from the kept rows, and the data loader's count stays at 1.
    EXPECT_FALSE(tb->holdsData());
    ASSERT_EQ(tb->DataList().size(), 3u);
    EXPECT_EQ(tb->DataList()[0]->ID, 1);
    EXPECT_EQ(files.dataCalls[TbFishBaseConfig::kFileName], 1);
}

TEST_F(FishTablesTest, DuplicateKeyTakesTheLaterOffsetAtItsFirstPlace) {
    tabletest::Bytes index, data;
    writeFishRow(data, {.id = 5, .name = "old"});
    const auto second = static_cast<int32_t>(data.b.size());
    writeFishRow(data, {.id = 6, .name = "six"});
    const auto third = static_cast<int32_t>(data.b.size());
    writeFishRow(data, {.id = 5, .name = "new"});
    // Three entries for two keys: 5 at offset 0, 6 at the second row and 5 again at the third. Key
    // 5 keeps its place in front of 6 but takes the later offset, so "old" is not reached through
    // it.
    index.u(3).i(5).i(0).i(6).i(second).i(5).i(third);
    files.index[TbFishBaseConfig::kFileName] = index.b;
    files.data[TbFishBaseConfig::kFileName] = data.b;
    Tables t(files.indexLoader(), files.dataLoader());
    EXPECT_EQ(t.TbFishBaseConfig()->Indexes, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(t.TbFishBaseConfig()->Get(5)->Name, "new");
}

TEST_F(FishTablesTest, BadFilesGiveEmptyTablesAndLogLines) {
    tabletest::Bytes truncated;
    // The count promises two entries and the second breaks off after its key. The complete first
    // entry is dropped with it.
    truncated.u(2).i(1).i(0).i(2);  // second offset missing
    files.index[TbFishBaseConfig::kFileName] = truncated.b;
    tabletest::Bytes negative;
    // A count below zero is refused like a truncated file, with one error line for each of the two
    // tables.
    negative.i(-3);
    files.index[TbFishComingConfig::kFileName] = negative.b;
    Tables t(files.indexLoader(), files.dataLoader());
    EXPECT_TRUE(t.TbFishBaseConfig()->Indexes.empty());
    EXPECT_TRUE(t.TbFishComingConfig()->Indexes.empty());
    EXPECT_EQ(log.count(engine::log::Level::Error, "bad index file"), 2);
}

TEST_F(FishTablesTest, RowPastTheDataEndIsNullAndLogged) {
    tabletest::Bytes index, data;
    writeFishRow(data, {.id = 1, .name = "a"});
    // Row 2 starts three bytes before the end and runs out halfway, while row 3 starts far beyond
    // the data. Row 1 is sound and has to stay readable after both failures.
    index.u(3).i(1).i(0).i(2).i(static_cast<int32_t>(data.b.size()) - 3).i(3).i(100000);
    files.index[TbFishBaseConfig::kFileName] = index.b;
    files.data[TbFishBaseConfig::kFileName] = data.b;
    Tables t(files.indexLoader(), files.dataLoader());
    auto* tb = t.TbFishBaseConfig();
    EXPECT_EQ(tb->Get(2), nullptr);
    EXPECT_EQ(tb->Get(3), nullptr);
    EXPECT_EQ(tb->Get(1)->Name, "a");
    EXPECT_EQ(tb->DataList().size(), 1u);
    // The two Get calls account for two lines. The lower bound leaves room for DataList() to try
    // the failed rows again.
    EXPECT_GE(log.count(engine::log::Level::Error, "does not decode"), 2);
}

TEST_F(FishTablesTest, ComingRowsPointAtTheirFishRows) {
    files.fish({{.id = 7, .name = "seven"}});
    tabletest::Bytes index, data;
    // Fish 8 is at offset 2 because 7 and 100 take one byte each in compact form. The 200 at the
    // end takes two, which moves no offset.
    index.u(2).i(7).i(0).i(8).i(2);
    data.i(7).i(100).i(8).i(200);
    files.index[TbFishComingConfig::kFileName] = index.b;
    files.data[TbFishComingConfig::kFileName] = data.b;
    Tables t(files.indexLoader(), files.dataLoader());
    auto* coming = TbFishComingConfig::Instance();
    ASSERT_EQ(coming, t.TbFishComingConfig());
    ASSERT_NE(coming->Get(7), nullptr);
    EXPECT_EQ(coming->Get(7)->ID_Ref, t.TbFishBaseConfig()->Get(7));
    // There is no fish row 8, so the link is null while the coming row itself still loads. The
    // text form leaves the link out.
    EXPECT_EQ(coming->Get(8)->ID_Ref, nullptr);
    EXPECT_EQ(coming->Get(8)->ToString(), "{ ID:8,MaxBet:200,}");
}

TEST_F(FishTablesTest, DeviceTableIsKeyedByText) {
    tabletest::Bytes index, data;
    // The row repeats its key as its first field, so the text is written to both files.
    // Performance 2 prints as High.
    data.s("Adreno 640").i(2).i(9);
    index.u(1).s("Adreno 640").i(0);
    files.index[QmzCfg::MobileDevice::TbDeviceInfo::kFileName] = index.b;
    files.data[QmzCfg::MobileDevice::TbDeviceInfo::kFileName] = data.b;
    Tables t(files.indexLoader(), files.dataLoader());
    auto* row = t.TbDeviceInfo()->Get("Adreno 640");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ToString(), "{ GpuType:Adreno 640,Performance:High,Level:9,}");
    EXPECT_EQ(row->GetTypeId(), 0xF142263Au);
}

TEST_F(FishTablesTest, FishRowFieldsAndText) {
    // The values differ from one another where they can, so a field read out of order would show
    // in the text. What is not named here, such as desc or the 0.5, comes from the row writer's
    // defaults.
    files.fish({{.id = 3, .name = "n", .score = 3, .maxScore = 0, .swimLayer = -5, .performLayer = 2,
                 .oldLayer = 9, .lockScore = 40, .kind = 3}});
    Tables t(files.indexLoader(), files.dataLoader());
    const FishBaseConfig* row = t.TbFishBaseConfig()->Get(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ToString(),
              "{ ID:3,Name:n,Describe:desc,ConvertAnimTime:4,AnimSpeed:1,Score:3,MaxScore:0,OrderLayer:7,"
              "SwimLayer:-5,PerformLayer:2,OldLayer:9,IsSpecial:True,FishKind:PERFORM,IsGroup:False,"
              "DeadMusicRate:30,RotateWithModelAxis:True,KeepRotationAngle:False,LocalTrackFish:False,"
              "IsPerformFish:False,IsUIFish:True,NeedChangeBgm:2,DelayCreateTime:0.5,LockScore:40,}");
    EXPECT_EQ(row->GetTypeId(), 0x985EEE9Fu);
    EXPECT_EQ(static_cast<int>(row->PerformType()), 1);
}

TEST_F(FishTablesTest, FishQueriesAndTheirDefaults) {
    // The rows sit on the edges of the queries: layers below, at and above zero, scores around
    // 300, and scores with and without a maximum.
    files.fish({{.id = 3, .name = "three", .score = 3, .swimLayer = -5, .performLayer = 0, .oldLayer = 9, .lockScore = 11},
                {.id = 161, .name = "lt"},
                {.id = 1595, .name = "crab", .localTrack = true},
                {.id = 299, .score = 299},
                {.id = 300, .score = 300},
                {.id = 301, .score = 100, .maxScore = 1},
                {.id = 400, .score = 7, .maxScore = 20, .swimLayer = 3}});
    Tables t(files.indexLoader(), files.dataLoader());
    auto& tb = *t.TbFishBaseConfig();
    // Some ids overrule their row: 161 counts as local track though its row does not say so, and
    // 1595 does not though its row does.
    EXPECT_TRUE(tb.IsLocalTrackFish(161));
    EXPECT_FALSE(tb.IsLocalTrackFish(1595));
    EXPECT_FALSE(tb.IsLocalTrackFish(174));  // forced true only with a row
    // The sign of the layer decides: -5 is Bottom, 3 is Top and 0 is Middle.
    EXPECT_EQ(tb.GetFishSwimLayer(3), Layer::Bottom);
    EXPECT_EQ(tb.GetFishSwimLayer(400), Layer::Top);
    EXPECT_EQ(tb.GetFishPerformLayer(3), Layer::Middle);
    EXPECT_EQ(log.lines.size(), 0u);
    // The two missing ids differ so that the line from the swim layer query and the one from the
    // old layer query can be counted apart.
    EXPECT_EQ(tb.GetFishSwimLayer(9999), Layer::None);
    EXPECT_EQ(log.count(engine::log::Level::Error, "配置中不存在指定ID的鱼！9999"), 1);
    EXPECT_EQ(tb.GetFishOldLayer(3), 9);
    EXPECT_EQ(tb.GetFishOldLayer(9998), 0);
    EXPECT_EQ(log.count(engine::log::Level::Error, "配置中不存在指定ID的鱼！9998"), 1);
    // The average of score and maximum is rounded down: (3 + 0) / 2 gives 1 and (7 + 20) / 2 gives
    // 13.
    EXPECT_EQ(tb.GetAverageFishGoldNum(3), 1);
    EXPECT_EQ(tb.GetAverageFishGoldNum(400), 13);
    // A score of 299 still counts and 300 no longer does. Fish 301 is ruled out by its maximum of
    // 1 although 100 is in range, and a score of 3 is too low.
    EXPECT_TRUE(tb.IsAwardFish(299));
    EXPECT_FALSE(tb.IsAwardFish(300));
    EXPECT_FALSE(tb.IsAwardFish(301));
    EXPECT_FALSE(tb.IsAwardFish(3));
    // Without a maximum this is the score itself; fish 400 has a maximum and gives 0.
    EXPECT_EQ(tb.GetFishGoldNumWithoutTax(3), 3);
    EXPECT_EQ(tb.GetFishGoldNumWithoutTax(400), 0);
    // With a maximum of 20 the plain call gives 20, and the true flag asks for the lower score, 7.
    EXPECT_EQ(tb.GetFishGoldNumInProFiles(400), 20);
    EXPECT_EQ(tb.GetFishGoldNumInProFiles(400, true), 7);
    EXPECT_TRUE(tb.IfHaveMaxGoldNumInProFiles(400));
    EXPECT_EQ(tb.GetFishLockGoldNum(3), 11);
    EXPECT_TRUE(tb.IsSpeFish(3));
    EXPECT_TRUE(tb.IsUIFish(3));
    EXPECT_EQ(tb.NeedChangeBgm(3), 2);
    EXPECT_EQ(tb.GetFishKindEnum(3), TbFishBaseConfig::FishKindEnum::NORMAL);
    const FishBaseConfig* row = nullptr;
    EXPECT_TRUE(tb.TryGetFishConfig(3, row));
    // The pointer still holds fish 3 from the call before, so a failed lookup has to set it to
    // null and not just return false.
    EXPECT_FALSE(tb.TryGetFishConfig(4, row));
    EXPECT_EQ(row, nullptr);
    // Callers may pass an id with no row, even a negative one: these queries answer with 0 or
    // false.
    for (int32_t missing : {4, -1}) {
        EXPECT_FALSE(tb.ContainsFishByID(missing));
        EXPECT_EQ(tb.GetFishLockGoldNum(missing), 0);
        EXPECT_EQ(tb.GetFishGoldNumInProFiles(missing), 0);
        EXPECT_EQ(tb.GetAverageFishGoldNum(missing), 0);
        EXPECT_FALSE(tb.IsGroupFish(missing));
        EXPECT_FALSE(tb.IsPerformFish(missing));
        EXPECT_FALSE(tb.GetKeepRotationAngle(missing));
        EXPECT_FALSE(tb.IsRotationWithModelAxis(missing));
        EXPECT_EQ(static_cast<int>(tb.GetFishKindEnum(missing)), 0);
    }
    // The limits stay one inside the 32-bit range at both ends.
    EXPECT_EQ(TbFishBaseConfig::GetMinLayerOfFish(), -2147483647);
    EXPECT_EQ(TbFishBaseConfig::GetMaxLayerOfFish(), 2147483646);
}

TEST_F(FishTablesTest, FishNamesThroughTheRoomMap) {
    files.fish({{.id = 504, .name = "party"}, {.id = 2004, .name = "plain"}, {.id = 72, .name = "x"}});
    // 9001 takes two steps, to 2004 through this map and then to 504 through the room's map. An
    // entry of 0 stands for no fish and gives a fixed name instead.
    QARV_FishTypeMap::m_dicPartyRoomClientType = {{9000, 0}, {9001, 2004}};
    Tables t(files.indexLoader(), files.dataLoader());
    auto& tb = *t.TbFishBaseConfig();
    EXPECT_EQ(tb.roomIDMapFishID.at(12).size(), 42u);
    EXPECT_EQ(tb.roomIDMapFishID.at(12).at(1), 501);
    EXPECT_EQ(tb.GetFishName(2004, 12), "party");
    // Room 11 leaves the id as it is, so 2004 finds its own row, where room 12 turns it into 504.
    EXPECT_EQ(tb.GetFishName(2004, 11), "plain");
    EXPECT_EQ(tb.GetFishName(9001, 12), "party");
    EXPECT_EQ(tb.GetFishName(9000, 12), "一网打尽");
    EXPECT_EQ(log.lines.size(), 0u);
    EXPECT_EQ(tb.GetFishName(72, 12), std::nullopt);  // 572 has no row
    EXPECT_EQ(log.count(engine::log::Level::Error, "未找到该ID的鱼名称，映射前为：72，映射后为：572"), 1);
    // 73 is reported by its own id alone, while 72 above was first turned into 572 and the line
    // names both.
    EXPECT_EQ(tb.GetFishName(73, 12), std::nullopt);
    EXPECT_EQ(log.count(engine::log::Level::Error, "未找到该ID的鱼名称，ID为：73"), 1);
    // With the switch off, room 12 behaves like any room without a map.
    tb.EnableRoomIDMap = false;
    EXPECT_EQ(tb.GetFishName(2004, 12), "plain");
}

}  // namespace
