/*
 * Checks how rows are filled from tab-separated text and how a list loads, finds and links them.
 * An auto-parsed row lists its fields by column name and reference, and Parse converts the cells
 * by field type, logging what it cannot use instead of stopping. A plain row takes just its id.
 * TConfigList builds rows from given text or from a text asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Common/ConfigRow.h"
#include "Game_Logic/QARV/Global/Config/Common/TConfigList.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "../../../../PexaBase5/BundleSandbox.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Logic::Common::ConfigFieldList;
using Logic::Common::ConfigRow;
using Logic::Common::ConfigRowAutoParse;
using Logic::Common::TConfigList;
using Logic::Common::Util::CSV;
using Logic::Common::Util::KeyValueList;
using Logic::Common::Util::StringList;

namespace {

// The initial values are markers: a field that still holds its own after Parse was not written.
// The base call in DescribeFields adds the id, so leaving it out would lose the key.
struct FishRow : ConfigRowAutoParse {
    std::string name;
    float _speed = -1;
    bool boss = false;
    StringList tags;
    KeyValueList attrs;
    std::vector<int32_t> paths;
    std::vector<float> scales;
    // A map is not a type the parser can convert, so this field is there to provoke the error.
    std::map<int, int> odd{{1, 2}};
    int32_t missing = 9;

protected:
    void DescribeFields(ConfigFieldList& f) override {
        ConfigRowAutoParse::DescribeFields(f);
        f.add("name", name);
        f.add("_speed", _speed);
        f.add("boss", boss);
        f.add("tags", tags);
        f.add("attrs", attrs);
        f.add("paths", paths);
        f.add("scales", scales);
        f.add("odd", odd);
        f.add("missing", missing);
    }
};

struct PlainRow : ConfigRow {
    int32_t linked = 0;
    void LinkInfo() override { ++linked; }
};

class ConfigRowTest : public ::testing::Test {
protected:
    void SetUp() override { LogManager::getInst()->resetRates(); }
    testsupport::LogCapture log;
};

// Holds one bad piece per number list: "1|x;;3" gives 1 and 3, with x logged and the empty piece
// skipped, and "0.5;y" gives 0.5. There is no column for the field "missing".
const char* kFishTable =
    "id\tname\tspeed\tboss\ttags\tattrs\tpaths\tscales\todd\r\n"
    "7\t\"Shark\"\t2.5\t1\ta|b\thp=10;atk-5\t1|x;;3\t0.5;y\t\r\n";

TEST_F(ConfigRowTest, AutoParseFillsFieldsByType) {
    CSV csv("fish", kFishTable, '\t');
    FishRow row;
    row.Parse(csv, 0);
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.GetKeyID(), 7);
    EXPECT_EQ(row.name, "Shark");
    // The field is listed as "_speed" but the column is "speed", so the leading underscore is
    // ignored when matching.
    EXPECT_EQ(row._speed, 2.5f);
    EXPECT_TRUE(row.boss);
    EXPECT_EQ(row.tags.variables.size(), 2u);
    // "hp=10;atk-5" shows that both = and - separate a key from its value.
    EXPECT_EQ(row.attrs.GetValue("atk")->intValue(), 5);
    EXPECT_EQ(row.paths, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(row.scales, (std::vector<float>{0.5f}));
    EXPECT_EQ(row.odd.size(), 1u);  // left as it was
    EXPECT_EQ(row.missing, 0);     // absent column: the int default
    EXPECT_EQ(log.count(engine::log::Level::Error, "数值类型错误:paths"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "数值类型错误:scales"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "无法解析的类型:odd"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "fish-GetRowValueFailed:missing"), 1);
    // The total confirms that no errors were logged beyond the four above.
    EXPECT_EQ(log.count(engine::log::Level::Error), 4);
}

TEST_F(ConfigRowTest, NoIdColumnGivesZeroSilently) {
    CSV csv("t", "name\nx\n", '\t');
    PlainRow plain;
    // Set beforehand so that the 0 below proves Parse overwrote it.
    plain.id = 5;
    plain.Parse(csv, 0);
    EXPECT_EQ(plain.id, 0);
    EXPECT_EQ(log.lines.size(), 0u);
    FishRow fish;
    fish.Parse(csv, 0);
    // Every listed field but id, name and the unparseable one looks up its column.
    EXPECT_EQ(log.count(engine::log::Level::Error, "-GetRowValueFailed:"), 7);
}

TEST_F(ConfigRowTest, ListLoadsRowsFindsAndLinks) {
    TConfigList<PlainRow> list;
    list.LoadContent("tbl", "id\tv\n3\ta\n4\tb\n3\tc\nbroken\n");
    // The line "broken" has fewer cells than the header and is dropped. The repeated id 3 stays in
    // the list as its own row, but Find returns the first one.
    ASSERT_EQ(list.values().size(), 3u);
    EXPECT_EQ(list.Find(3), list.values()[0].get());
    EXPECT_EQ(list.Find(5), nullptr);
    list.LinkInfo();
    // A counter rather than a flag, so a row linked twice would fail too.
    for (auto& r : list.values()) EXPECT_EQ(r->linked, 1);
}

TEST_F(ConfigRowTest, LoadReadsTheTextAssetOnlyIntoAnEmptyList) {
    testsupport::TempDir res("cfg_res");
    BundleSandbox box;
    box.enter();
    auto previous = engine::BuiltinResources::main().root();
    engine::BuiltinResources::main().setRoot(res.str());
    // Clears resources cached under the previous root, so lookups go to the temporary folder.
    engine::BuiltinResources::main().unloadAll();
    {
        engine::EngineHost host;
        std::filesystem::create_directories(res / "cfg");
        // Load appends "_txt" to the given path, so "cfg/a" is looked up as the asset "cfg/a_txt".
        std::ofstream(res / "cfg/a_txt.txt") << "id\tv\n1\ta\n2\tb\n";
        std::ofstream(res / "cfg/b_txt.txt") << "id\tv\n9\tc\n";
        TConfigList<PlainRow> list;
        list.Load("cfg/a");
        ASSERT_EQ(list.values().size(), 2u);
        // The list already holds rows, so this call is ignored: neither replaced nor appended, and
        // id 9 cannot be found.
        list.Load("cfg/b");
        EXPECT_EQ(list.values().size(), 2u);
        EXPECT_EQ(list.Find(9), nullptr);
        TConfigList<PlainRow> missing;
        missing.Load("cfg/none");
        EXPECT_TRUE(missing.values().empty());
        EXPECT_EQ(log.count(engine::log::Level::Error, "cfg/none_txt"), 1);
    }
    engine::BuiltinResources::main().setRoot(previous);
    engine::BuiltinResources::main().unloadAll();
    box.leave();
}

}  // namespace
