/*
 * Checks that a prop's prompt text is handed out once per user and that a repeated prop id makes
 * the configuration fail. ParseConfig fills static maps, GetPropPromptContent takes a prompt from
 * them, and a mark in the application preferences remembers it across runs.
 */
#include "Game_Logic/QARV/Global/PersistData/QARV_PropManage.h"

#include <gtest/gtest.h>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace {

using P = QARV_PropManage;

std::shared_ptr<QARV_PropDescription> prop(int32_t id, std::string prompt, QARV_PropType type = QARV_PropType::Type_Common) {
    auto d = std::make_shared<QARV_PropDescription>();
    d->iPropID = id;
    d->iPropType = type;
    d->strPropPrompt = std::move(prompt);
    d->iMaxNum = id;
    d->iCanPrecent = 0;
    d->strPropDepict[0] = "prop" + std::to_string(id);
    return d;
}

// The sandbox points at a temporary folder, so the marks written here start from nothing. The user
// id is part of the preference key and is put back to 0 afterwards.
class PropManageTest : public ::testing::Test {
protected:
    PropManageTest() {
        registerQARVBindings();
        LogManager::getInst()->resetRates();
        engine::Platform::current().setSandbox(dir.path());
        AppInfo::iUserId = 4321;
    }
    ~PropManageTest() override { AppInfo::iUserId = 0; }
    testsupport::TempDir dir{"qarv_props"};
    engine::EngineHost host;
};

TEST_F(PropManageTest, PromptGivenOncePerUser) {
    QARV_PersistData data;
    data.m_lisPropConfData.push_back(prop(600, "first box"));
    data.m_lisPropConfData.push_back(prop(601, ""));
    ASSERT_TRUE(P::ParseConfig(data));
    EXPECT_EQ(P::GetPropPromptContent(601), "");
    EXPECT_EQ(P::GetPropPromptContent(600), "first box");
    // The key ends in the prop id followed by the user id: 600 and 4321 give "6004321".
    EXPECT_EQ(engine::appPrefs().getInt("QARV_propPrompta6004321"), 1);
    EXPECT_FALSE(engine::appPrefs().dirty());  // saved
    EXPECT_EQ(P::GetPropPromptContent(600), "");

    // Before any hand-over, prompts already given in earlier runs are dropped.
    P::Reset();
    // The map is filled directly, without ParseConfig, and the preferences keep the mark for 600.
    // The first query drops that prompt and sets the init flag; 602 has no mark, so its text is
    // still given.
    P::m_dicPorpPromptMap = {{600, "first box"}, {602, "other"}};
    EXPECT_EQ(P::GetPropPromptContent(600), "");
    EXPECT_TRUE(P::m_bPropPromptInit);
    EXPECT_EQ(P::GetPropPromptContent(602), "other");
}

TEST_F(PropManageTest, DuplicateIdFailsTheHandOver) {
    QARV_PersistData data;
    for (int32_t id : {1, 2, 1, 3}) data.m_lisPropConfData.push_back(prop(id, "p"));
    // Ids 1 and 2 are stored, then the second 1 ends the parse before 3 is reached. The two
    // entries remain, and the prompt setup is not marked as done.
    auto r = P::ParseConfig(data);
    EXPECT_FALSE(r);
    EXPECT_EQ(P::m_dicPropDes.size(), 2u);
    EXPECT_FALSE(P::m_bPropPromptInit);
}

}  // namespace
