/*
 * Checks the text readers for sectioned settings and tab-separated sheets, then the two static
 * caches in front of them. The first three tests feed strings or bytes straight to a parser, while
 * the last writes real files under a temporary resource root and reads them through the caches.
 * Bad input is mostly judged by its log lines, which the fixture captures for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../../../PexaBase5/BundleSandbox.h"
#include "Game_Logic/RIZoda1/FishingGame/Tools/ConfFileParse.h"
#include "Game_Logic/RIZoda1/FishingGame/Tools/ExcelFileParse.h"
#include "Game_Logic/RIZoda1/FishingGame/Tools/GCConf.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Common::Util::ConfFileParse;
using Common::Util::ExcelFileParse;
using Common::Util::GCConf;
using Common::Util::GCExcelConf;

namespace {

class ConfFileParseTest : public ::testing::Test {
protected:
    // LogManager is one shared instance, so its rate state is cleared first; otherwise the exact
    // log counts could depend on which tests ran earlier.
    void SetUp() override { LogManager::getInst()->resetRates(); }
    testsupport::LogCapture log;
};

TEST_F(ConfFileParseTest, BadLinesAreLoggedAndTheRestReads) {
    ConfFileParse p;
    p.LoadStr("[FISH_CLOSEUP]\nZ_DEPTH = 12.5\nSCALE=0.8\n  # word\nlist = [[1,2]]\n");
    EXPECT_EQ(p.GetFloat("FISH_CLOSEUP", "Z_DEPTH", 0), 12.5f);
    // Just the outer pair of brackets is taken off: [[1,2]] reads as [1,2].
    EXPECT_EQ(p.GetString("FISH_CLOSEUP", "list", ""), "[1,2]");
    // The message quotes the line untrimmed: one space follows the colon and the other two are the
    // line's own indent.
    EXPECT_EQ(log.count(engine::log::Level::Info, "conf in bad format:   # word"), 1);
    ConfFileParse bom;
    // A byte order mark with nothing after it is treated as a line of text and reported, not
    // skipped.
    bom.Load({0xEF, 0xBB, 0xBF});
    EXPECT_EQ(log.count("conf in bad format: \xEF\xBB\xBF"), 1);
}

TEST_F(ConfFileParseTest, KeysDeleteAndSerialise) {
    ConfFileParse p;
    // x comes before any header, so it lands in a section with an empty name, which is written out
    // as [] below.
    p.LoadStr("x=1\n[s]\ny=2\nz=3\n");
    EXPECT_TRUE(p.HasKey("s", "y"));
    EXPECT_EQ(p.GetAllKeys("s"), (std::vector<std::string>{"y", "z"}));
    // A missing section gives no list at all, which callers can tell from a section without keys.
    EXPECT_EQ(p.GetAllKeys("t"), std::nullopt);
    p.Delete("s", "y");
    // Deleting from an unknown section does nothing and does not create it, as the serialised text
    // shows.
    p.Delete("none", "y");
    // Floats are stored with three decimals, so 1.23456 is written as 1.235, and the new key goes
    // after the remaining ones.
    p.SetFloat("s", "f", 1.23456f);
    EXPECT_FALSE(p.Contains("s", "y"));
    EXPECT_EQ(p.GetSerialString(), "[]\nx=1\n[s]\nz=3\nf=1.235\n");
    std::vector<int32_t> list;
    // Parsing stops at x and returns false, but the 1 read before it stays in the list, so callers
    // must check the result before using the list.
    p.SetString("s", "l", "1|x");
    EXPECT_FALSE(p.ParesSection(list, "s", "l"));
    EXPECT_EQ(list, (std::vector<int32_t>{1}));
}

TEST_F(ConfFileParseTest, SheetRowsAndColumns) {
    ExcelFileParse x;
    // Note and blank lines do not count as rows and titles are trimmed, so the rows with ids 1 to
    // 4 have indexes 0 to 3. Row 1 has one cell more than there are titles, row 2 has only its id,
    // and row 3 has an empty name.
    ASSERT_TRUE(x.LoadStr("# note\n\n id \tname\tpos\n1\tfish\t2,3\n\n2\tcrab\ta,b,c\textra\n3\n4\t\t1,2,3,4\n"));
    EXPECT_EQ(x.GetColIndex("id"), 0);
    EXPECT_EQ(x.GetColIndex("none"), -1);
    EXPECT_EQ(x.GetString(1, "name", "-"), "crab");
    EXPECT_EQ(x.GetString(2, "name", "-"), "-");  // short row
    EXPECT_TRUE(x.RowHasColIndex(1, 3));
    EXPECT_FALSE(x.RowHasColIndex(2, 1));
    EXPECT_EQ(x.GetInt(0, "id", 0), 1);
    EXPECT_EQ(x.GetInt(3, "name", 9), 9);  // empty cell
    EXPECT_EQ(x.GetRowIndex("name", "crab"), 1);
    EXPECT_EQ(x.GetRowIndex("name", "x"), -1);
    EXPECT_EQ(x.GetRowIndex("none", "crab"), -1);
    struct V {
        int row;
        float x, y, z;
    };
    // Missing parts read as 1, so "2,3" gives (2, 3, 1). Parts that are not numbers read as 0,
    // four parts give (1, 1, 1), and a missing cell gives (0, 1, 1).
    for (const V& v : {V{0, 2, 3, 1}, V{1, 0, 0, 0}, V{3, 1, 1, 1}, V{2, 0, 1, 1}}) {
        auto got = x.GetVector3(v.row, "pos");
        EXPECT_EQ(got.x, v.x) << v.row;
        EXPECT_EQ(got.y, v.y) << v.row;
        EXPECT_EQ(got.z, v.z) << v.row;
    }
    // A repeated title rejects the whole sheet and also drops the titles of the sheet loaded
    // before.
    EXPECT_FALSE(x.LoadStr("a\tb\ta\n1\t2\t3\n"));
    EXPECT_TRUE(x.m_mapTitleIndex.empty());
}

TEST_F(ConfFileParseTest, CachesReadAssetsAndRememberMissingOnes) {
    BundleSandbox box;
    box.enter();
    testsupport::TempDir res("gcconf_res");
    auto previous = engine::BuiltinResources::main().root();
    engine::BuiltinResources::main().setRoot(res.str());
    // Loaded resources are dropped after each change of root, here and at the end, so nothing read
    // under one root is served under the other.
    engine::BuiltinResources::main().unloadAll();
    {
        engine::EngineHost host;
        std::filesystem::create_directories(res / "conf");
        std::ofstream(res / "conf/track_info.txt") << "[FISH_CLOSEUP]\nZ_DEPTH=3\n";
        std::ofstream(res / "conf/sheet.txt") << "id\tv\n1\tx\n";
        GCConf::CleanCacheAll();
        EXPECT_EQ(GCConf::GetValueInt("Z_DEPTH", "conf/track_info", "FISH_CLOSEUP", 0), 3);
        EXPECT_EQ(GCConf::GetValueStr("none", "conf/track_info", "FISH_CLOSEUP", "d"), "d");
        // Both lookups above went through a single cache entry.
        EXPECT_EQ(GCConf::m_ConfPareCache.size(), 1u);
        auto uncached = GCConf::GetConfPare("conf/sheet", false);
        EXPECT_EQ(GCConf::m_ConfPareCache.count("conf/sheet"), 0u);
        EXPECT_EQ(GCConf::GetValueInt("k", "conf/missing", "s", 5), 5);
        EXPECT_EQ(GCConf::GetValueFloat("k", "conf/missing", "s", 1.5f), 1.5f);
        // Two lookups log one line: the failed read is cached too, so the second neither loads nor
        // parses again.
        EXPECT_EQ(log.count("conf in bad format: null"), 1);
        EXPECT_EQ(GCConf::m_ConfPareCache.count("conf/missing"), 1u);
        EXPECT_EQ(GCConf::GetConfStr("conf/track_info"), "[FISH_CLOSEUP]\nZ_DEPTH=3\n");
        EXPECT_EQ(GCConf::GetConfStr("conf/missing"), "");
        GCConf::CleanCache("conf/missing");
        EXPECT_EQ(GCConf::m_ConfPareCache.count("conf/missing"), 0u);
        GCExcelConf::CleanCacheAll();
        EXPECT_EQ(GCExcelConf::GetConfPare("conf/sheet")->GetString(0, "v", ""), "x");
        auto missing = GCExcelConf::GetConfPare("conf/none");
        // A missing sheet is parsed from the text null, which becomes its only title and leaves no
        // rows.
        EXPECT_EQ(missing->GetColIndex("null"), 0);
        EXPECT_TRUE(missing->m_listLine.empty());
        GCConf::CleanCacheAll();
        GCExcelConf::CleanCacheAll();
    }
    engine::BuiltinResources::main().setRoot(previous);
    engine::BuiltinResources::main().unloadAll();
    box.leave();
}

}  // namespace
