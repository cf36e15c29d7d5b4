// The second fishing game's prop table: lookups, one-time prompts, prop.conf.
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PropManage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileStages.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_ConfigManager.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using P = RiZoda1_PropManage;

// Builds a description in memory without going through prop.conf. The name carries the id (prop
// 600 gets "name600"), and five texts are filled because the parser also yields five.
std::shared_ptr<RiZoda1_PropDescription> prop(int32_t id, std::string prompt, int32_t maxNum = 0) {
    auto d = std::make_shared<RiZoda1_PropDescription>();
    d->iPropID = id;
    d->iMaxNum = maxNum;
    d->strPropPrompt = std::move(prompt);
    d->strPropDepict = {"name" + std::to_string(id), "a", "b", "c", "d"};
    return d;
}

// Columns 0-20 of a prop row: id, type, max, in pack, open, present, cd seconds, level, 6 unread, icon, 5 texts, prompt.
std::string propRow(int32_t id, int32_t cdSeconds) {
    // Tabs separate the 21 columns, so a column added or lost shifts those behind it. The second
    // text is "0" on purpose: the row test expects it to be read as an empty text.
    return std::to_string(id) + "\t1\t99\t1\t0\t1\t" + std::to_string(cdSeconds) +
           "\t5\tx\tx\tx\tx\tx\tx\ticon\t名\t0\tl2\tl3\tl4\t初次";
}

class RiZoda1PropManage : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the sandbox points at a directory that
    // already exists. The user id 4321 is fixed here because it becomes part of the stored prompt
    // key.
    RiZoda1PropManage() {
        registerRiZoda1ShellBindings();
        rizoda1_profile_stages::Install();  // other tests empty the stages
        LogManager::getInst()->resetRates();
        engine::Platform::current().setSandbox(dir.path());
        AppInfo::iUserId = 4321;
    }
    ~RiZoda1PropManage() override { AppInfo::iUserId = 0; }

    // Writes the file where the sandboxed game looks for it. Binary mode keeps the line ends and
    // the UTF-8 text byte for byte on each platform.
    void write(const std::string& text) const {
        const auto folder = dir.path() / "data" / "Game_Resource/rizoda1/export/profiles";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "prop.conf", std::ios::binary) << text;
    }

    // Members are destroyed in reverse order: the host ends first, while the log capture and the
    // directory it may still use exist.
    testsupport::TempDir dir{"rizoda1_props"};
    testsupport::LogCapture log;
    engine::EngineHost host;  // its end resets the table
};

TEST_F(RiZoda1PropManage, PromptGivenOnceAndKeptAcrossARestart) {
    RiZoda1_PersistData data;
    data.m_lisPropConfData.push_back(prop(600, "first box"));
    data.m_lisPropConfData.push_back(prop(601, ""));
    ASSERT_TRUE(P::ParseConfig(data));
    EXPECT_EQ(P::GetPropPromptContent(601), "");
    EXPECT_EQ(P::GetPropPromptContent(600), "first box");
    EXPECT_EQ(P::GetPropPromptContent(600), "");
    EXPECT_FALSE(engine::appPrefs().dirty());  // saved

    // A new run reads the stored settings again; the prompt given stays given.
    engine::appPrefs().reload();
    // The key is the prefix followed by the prop id 600 and the user id 4321, so a prompt counts
    // as given per user.
    EXPECT_EQ(engine::appPrefs().getInt("RiZoda1_propPrompta6004321"), 1);
    // Reset drops the table, and the map is then filled by hand. Prompt 600 is in the map again
    // but comes back empty, so the stored flag decides; 602 has no flag and is given.
    P::Reset();
    P::m_dicPorpPromptMap = {{600, "first box"}, {602, "other"}};
    EXPECT_EQ(P::GetPropPromptContent(600), "");
    EXPECT_EQ(P::GetPropPromptContent(602), "other");
}

TEST_F(RiZoda1PropManage, DuplicateIdLoggedAndSkipped) {
    RiZoda1_PersistData data;
    // The two rows with id 1 differ in maximum (1 and 2) and prompt, which shows that the first
    // one wins. Prop 3 behind them proves that a duplicate does not stop the parse.
    data.m_lisPropConfData.push_back(prop(1, "one", 1));
    data.m_lisPropConfData.push_back(prop(1, "again", 2));
    data.m_lisPropConfData.push_back(prop(3, "", 3));
    ASSERT_TRUE(P::ParseConfig(data));
    EXPECT_EQ(P::GetPropMaxNum(1), 1);
    EXPECT_EQ(P::GetPropMaxNum(3), 3);
    EXPECT_TRUE(P::m_bPropPromptInit);
    EXPECT_EQ(P::m_dicPorpPromptMap.at(1), "one");
    EXPECT_EQ(log.count(engine::log::Level::Error, "prop 1 given twice"), 1);
}

TEST_F(RiZoda1PropManage, ProfileRowsUntilTheFirstEmptyKey) {
    // Reading stops at the empty index_3, so row 31 under index_4 is not loaded and two props
    // remain.
    write("[info]\nindex_1=" + propRow(29, 3) + "\nindex_2=" + propRow(30, 0) + "\nindex_3=\nindex_4=" +
          propRow(31, 1) + "\n");
    ConfFileReader reader;
    RiZoda1_PersistData data;
    ASSERT_TRUE(P::LoadConfig(reader, data));
    ASSERT_EQ(data.m_lisPropConfData.size(), 2u);
    const auto& d = *data.m_lisPropConfData[0];
    // The row gives 3 seconds; the description holds milliseconds.
    EXPECT_EQ(d.iUseCDTime, 3000);
    EXPECT_EQ(d.iconName, "icon");
    EXPECT_EQ(d.strPropDepict[0], "名");
    EXPECT_EQ(d.strPropDepict[1], "");  // "0"
    EXPECT_EQ(d.strPropPrompt, "初次");

    // Through the staged load's prop stage.
    auto asset = data.ToAsset("props");
    ASSERT_TRUE(RiZoda1_ConfigManager::stages.propManage);
    RiZoda1_ConfigManager::stages.propManage(asset);
    EXPECT_EQ(P::GetPropUseCDTime(29), 3000);
    EXPECT_EQ(P::GetPropPromptContent(30), "初次");
}

}  // namespace
