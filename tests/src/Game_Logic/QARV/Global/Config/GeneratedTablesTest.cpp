// The largest fishing game's config tables are written by scripts/config_tables
// from content/torvekby1/config_tables.json: the committed files are what the
// generator writes, the game's own reader reads the source's rows from them,
// and a source that does not describe its tables is refused naming the place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/Config/Tables.h"
#include "scripts/config_tables/ConfigTables.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
const fs::path kBundles = fs::path(HALL_SOURCE_DIR) / "content/bundles";
const fs::path kSource = fs::path(HALL_SOURCE_DIR) / "content/torvekby1/config_tables.json";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty, so
// the comparison with the generated bytes fails and names its path.
configtables::Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return configtables::Bytes((std::istreambuf_iterator<char>(in)), {});
}

// The file is parsed anew at each call, so a test may change its copy without touching another's.
nlohmann::json source() {
    std::ifstream in(kSource);
    return nlohmann::json::parse(in);
}

// What the generator writes from the source, read by the game's own reader.
struct Generated {
    // The loaders capture this object and the tables read rows on demand, so it has to stay alive
    // and in place while the tables are used. It also has to be filled in this order, first the
    // files and then the tables that read them.
    std::string error;
    std::map<std::string, configtables::Bytes> written;
    std::unique_ptr<QmzCfg::Tables> tables;
    Generated() {
        // If the generator refuses the source, written stays empty and error says why, so a test
        // checks error before it uses the tables.
        for (auto& f : configtables::generate(source(), error)) written[f.path] = f.bytes;
        auto loader = [this](const char* kind) {
            return [this, kind](const std::string& name) {
                // Index and data files share a name and differ in the folder:
                // <kind>/<name>/<name>.bytes, with kind either byteindex or bytes.
                return QmzCfg::ConfigBuffer(written["torvekby1/game/game_config/" + std::string(kind) + "/" + name +
                                                    "/" + name + ".bytes"]);
            };
        };
        tables = std::make_unique<QmzCfg::Tables>(loader("byteindex"), loader("bytes"));
    }
};

TEST(GeneratedTablesTest, ValuesAreLaidOutAsTheReaderTakesThem) {
    struct Case {
        const char* kind;
        nlohmann::json value;
        configtables::Bytes bytes;
    };
    // The ints mostly sit at the two sides of a change in length: 0x7F is the last to fit one byte
    // and 0x80 the first to need two, written 80 80. Likewise 0x3FFF gives BF FF and 0x4000 gives
    // C0 40 00. A negative number takes the full five bytes.
    const Case cases[] = {
        {"int", 0x7F, {0x7F}},
        {"int", 0x80, {0x80, 0x80}},
        {"int", 0x3FFF, {0xBF, 0xFF}},
        {"int", 0x4000, {0xC0, 0x40, 0x00}},
        {"int", 0x1FFFFF, {0xDF, 0xFF, 0xFF}},
        {"int", 0x200000, {0xE0, 0x20, 0x00, 0x00}},
        {"int", 0x10000000, {0xF0, 0x10, 0x00, 0x00, 0x00}},
        {"int", -1, {0xF0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"bool", true, {0x01}},
        {"float", 0.5, {0x00, 0x00, 0x00, 0x3F}},
        {"string", "ab", {0x02, 'a', 'b'}},
        {"string", "", {0x00}},
    };
    for (const Case& c : cases) {
        configtables::Bytes out;
        std::string why;
        ASSERT_TRUE(configtables::putField(out, c.kind, c.value, why)) << c.value << ": " << why;
        EXPECT_EQ(out, c.bytes) << c.kind << " " << c.value;
    }
}

TEST(GeneratedTablesTest, TheCommittedFilesAreWhatTheGeneratorWrites) {
    std::string error;
    const auto files = configtables::generate(source(), error);
    // Checked before the files, since a refused source gives none and the message tells more than
    // a wrong count.
    ASSERT_EQ(error, "");
    // Three tables with an index file and a data file each.
    ASSERT_EQ(files.size(), 6u);
    // The comparison stands inside EXPECT_TRUE so that a difference prints the path and not two
    // long byte lists. A failure means that the source or the generator changed and the committed
    // files were not written again.
    for (const auto& f : files) EXPECT_TRUE(readFile(kBundles / f.path) == f.bytes) << f.path << " differs";
}

TEST(GeneratedTablesTest, TheGamesReaderReadsTheSourcesRows) {
    // The capture starts before the tables are built, so that lines from loading count in the last
    // check too.
    testsupport::LogCapture log;
    const Generated generated;
    ASSERT_EQ(generated.error, "");
    QmzCfg::Tables& tables = *generated.tables;
    // Kept in a local because fish below refers into it; a reference into the temporary from
    // source() would dangle.
    const nlohmann::json src = source();
    const nlohmann::json& fish = src["tables"][0]["rows"];
    // The list holds the rows that decoded, so equal sizes mean that no source row was lost on the
    // way.
    ASSERT_EQ(tables.TbFishBaseConfig()->DataList().size(), fish.size());
    for (const auto& row : fish) {
        const auto* got = tables.TbFishBaseConfig()->Get(row["ID"].get<int32_t>());
        ASSERT_NE(got, nullptr) << row;
        EXPECT_EQ(got->Name, row["Name"].get<std::string>());
        EXPECT_EQ(got->Score, row["Score"].get<int32_t>());
        EXPECT_EQ(got->SwimLayer, row["SwimLayer"].get<int32_t>());
        EXPECT_EQ(got->IsSpecial, row["IsSpecial"].get<bool>());
        // Both sides are narrowed to float, so exact equality is right even for a value that a
        // float cannot hold exactly.
        EXPECT_EQ(got->DelayCreateTime, row["DelayCreateTime"].get<float>());
        EXPECT_EQ(got->LockScore, row["LockScore"].get<int32_t>());
    }
    // The tables are taken by position in the source: 0 is the fish, 1 the coming fish and 2 the
    // devices. Reordering them there breaks these loops.
    for (const auto& row : src["tables"][1]["rows"]) {
        const auto* got = tables.TbFishComingConfig()->Get(row["ID"].get<int32_t>());
        ASSERT_NE(got, nullptr) << row;
        EXPECT_EQ(got->MaxBet, row["MaxBet"].get<int32_t>());
    }
    for (const auto& row : src["tables"][2]["rows"]) {
        const auto* got = tables.TbDeviceInfo()->Get(row["GpuType"].get<std::string>());
        ASSERT_NE(got, nullptr) << row;
        EXPECT_EQ(got->Level, row["Level"].get<int32_t>());
    }
    EXPECT_EQ(log.count("config table"), 0);
}

// A fish whose death show pays its kill on the show's own settlement panel
// (the shows that block the bullets, and the bomb crab) is of the perform
// kind: the kill's coin drop pays nothing for it, or the seat is paid twice.
TEST(GeneratedTablesTest, FishThatTheirShowsPanelPaysAreOfThePerformKind) {
    const Generated generated;
    ASSERT_EQ(generated.error, "");
    QmzCfg::Tables& tables = *generated.tables;
    // Fish 1595 is put in by hand; the others are found by asking IsBlockBullFish about the fish
    // rows of the source.
    std::vector<int32_t> panelPaid{1595};
    const nlohmann::json src = source();
    for (const auto& row : src["tables"][0]["rows"])
        if (QARV_GameGlobalParam::IsBlockBullFish(row["ID"].get<int32_t>())) panelPaid.push_back(row["ID"].get<int32_t>());
    // Fish 186 and the nine-ring blade (1506) among them.
    EXPECT_GE(panelPaid.size(), 5u);
    for (const int32_t type : panelPaid)
        EXPECT_EQ(tables.TbFishBaseConfig()->GetFishKindEnum(type), QmzCfg::FishConfig::FishKindEnum::PERFORM)
            << "fish " << type;
}

TEST(GeneratedTablesTest, ASourceThatDoesNotDescribeItsTablesIsRefusedNamingThePlace) {
    struct Case {
        const char* what;
        // Makes one edit to a good source, so the error that comes back can have no other cause.
        std::function<void(nlohmann::json&)> change;
        std::string error;
    };
    // Places count from zero, so rows[3] is the fourth row. 5000000000 is above 2147483647, the
    // largest 32-bit int. A repeated key is reported at its second listing, and an unknown field
    // kind at the first row that uses it, not at the field list.
    const Case cases[] = {
        {"a score too large", [](nlohmann::json& s) { s["tables"][0]["rows"][3]["Score"] = 5000000000LL; },
         "tables[0].rows[3].Score: not a 32-bit int"},
        {"a field left out", [](nlohmann::json& s) { s["tables"][1]["rows"][0].erase("MaxBet"); },
         "tables[1].rows[0]: names other fields than the table's"},
        {"a key twice", [](nlohmann::json& s) { s["tables"][1]["rows"][1]["ID"] = s["tables"][1]["rows"][0]["ID"]; },
         "tables[1].rows[1].ID: key listed twice"},
        {"an unknown kind", [](nlohmann::json& s) { s["tables"][2]["fields"][1][1] = "enum"; },
         "tables[2].rows[0].Performance: unknown field kind 'enum'"},
        {"a string where a bool goes", [](nlohmann::json& s) { s["tables"][0]["rows"][0]["IsGroup"] = "no"; },
         "tables[0].rows[0].IsGroup: not a bool"},
        {"no folder", [](nlohmann::json& s) { s.erase("folder"); }, "folder: missing"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, or the edits would pile up and the first error would hide
        // the later ones.
        nlohmann::json s = source();
        c.change(s);
        std::string error;
        // One bad place holds back the whole output, even when the tables before it are good.
        EXPECT_TRUE(configtables::generate(s, error).empty()) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

}  // namespace
