/*
 * Checks the fish profiles, which answer questions about layers, gold values, names and fish kinds
 * from a config table, and the reader that turns JSON into such a table. Most tests build their
 * own profile object from the small in-memory list below, so expected numbers trace back to its
 * rows. Fish kinds come from a shared kind table that is read while a profile object is
 * constructed, so a test has to fill it first. The later tests reach the same object through Lua
 * and through the game's hooks, then feed good and bad JSON to the reader.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfigManager.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/FishConfigAsset.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "ProfileFixture.h"
#include "engine/lua/Bind.h"
#include "engine/lua/LuaHost.h"
#include "support/LogCapture.h"

namespace {

using F = QARV_FishProfiles;

// Fields without a parameter here keep their defaults. A maxScore of 0 means the fish has the one
// value in score, and a swim layer of 0 is read back as the middle layer.
QARV_FishConfig config(int32_t id, std::string name, int32_t score, int32_t maxScore, int16_t swim = 0) {
    QARV_FishConfig c;
    c.id = id;
    c.name = std::move(name);
    c.score = score;
    c.maxScore = maxScore;
    c.swimLayer = swim;
    return c;
}

QARV_FishConfigs table() {
    QARV_FishConfigs t;
    t.fishConfigList = {config(1, "one", 2, 0),        config(501, "five-o-one", 2, 0), config(80, "eighty", 80, 200),
                        config(50, "fifty", 50, 0),    config(300, "three", 300, 0),    config(147, "lamp", 100, 0),
                        config(7, "bottom", 1, 0, -1), config(8, "top", 1, 0, 5)};
    // The numbers are places in the list, not ids: 3 is fish 50, 4 is fish 300 and 6 is fish 7. A
    // row inserted before them would move these flags to other fish.
    t.fishConfigList[3].isGroup = true;
    t.fishConfigList[4].isSpecial = true;
    t.fishConfigList[6].performLayer = 2;
    t.fishConfigList[6].oldLayer = -3;
    return t;
}

class FishProfilesTest : public ProfileTest {
protected:
    // The kind table outlives the test, so kinds left in it would be registered again by the
    // profiles of the next one.
    ~FishProfilesTest() override { QARV_FishKindTable().clear(); }
};

TEST_F(FishProfilesTest, LayersAndGoldValues) {
    const F p(table());
    // The sign of the configured number picks the layer: -1 is the bottom, 5 the top and 0 the
    // middle. The perform layer follows the same rule, so 2 gives the top, while the old layer is
    // handed out as the raw number.
    EXPECT_EQ(p.GetFishSwimLayer(7), F::FishLayer::Bottom);
    EXPECT_EQ(p.GetFishSwimLayer(8), F::FishLayer::Top);
    EXPECT_EQ(p.GetFishSwimLayer(1), F::FishLayer::Middle);
    EXPECT_EQ(p.GetFishPerformLayer(7), F::FishLayer::Top);
    EXPECT_EQ(p.GetFishOldLayer(7), -3);
    // Neither 23 nor 24 is in the table and both get the fallback answers, but the swim layer of
    // 23 is looked up without an error, while both lookups of 24 log one.
    EXPECT_EQ(p.GetFishSwimLayer(23), F::FishLayer::None);
    EXPECT_EQ(log.count(engine::log::Level::Error, "未获取到指定ID的鱼"), 0);
    EXPECT_EQ(p.GetFishSwimLayer(24), F::FishLayer::None);
    EXPECT_EQ(p.GetFishPerformLayer(23), F::FishLayer::None);
    EXPECT_EQ(p.GetFishOldLayer(24), 0);
    EXPECT_EQ(log.count(engine::log::Level::Error, "未获取到指定ID的鱼！24"), 2);

    // Fish 80 has a range from 80 to 200 and so no single gold value, which gives 0. The lookups
    // that read the range return 200 or, with the flag set, 80, and the average is (80 + 200) / 2
    // = 140. Fish 50 has no maximum and is worth its score.
    EXPECT_EQ(p.GetFishGoldNum(80), 0);
    EXPECT_EQ(p.GetFishGoldNumWithoutTax(80), 0);
    EXPECT_EQ(p.GetFishGoldNumInProFiles(80, false), 200);
    EXPECT_EQ(p.GetFishGoldNumInProFiles(80, true), 80);
    EXPECT_EQ(p.GetAverageFishGoldNum(80), 140);
    EXPECT_TRUE(p.IfHaveMaxGoldNumInProFiles(80));
    EXPECT_EQ(p.GetFishGoldNum(50), 50);
    EXPECT_EQ(p.GetFishGoldNum(999), 0);

    // The score alone does not decide: fish 147 scores 100 and has no flag set, yet is no award
    // fish, while fish 50 with a score of 50 is one. An unknown id answers false.
    const struct {
        int32_t type;
        bool award;
    } awards[] = {{80, false}, {50, true}, {300, false}, {147, false}, {999, false}};
    for (const auto& c : awards) EXPECT_EQ(p.IsAwardFish(c.type), c.award) << c.type;
    EXPECT_TRUE(p.IsGroupFish(50));
    EXPECT_FALSE(p.IsGroupFish(999));
    EXPECT_TRUE(p.IsSpeFish(300));
    // Both arguments count: 101 is refused with 111 but accepted with 110, and 111 is accepted
    // with 103.
    EXPECT_FALSE(F::IsPveSkillSelect(101, 111));
    EXPECT_FALSE(F::IsPveSkillSelect(102, 111));
    EXPECT_TRUE(F::IsPveSkillSelect(101, 110));
    EXPECT_TRUE(F::IsPveSkillSelect(103, 111));
    // These stay one inside the int32 range at either end, whose limits are -2147483648 and
    // 2147483647.
    EXPECT_EQ(F::GetMinLayerOfFish(), -2147483647);
    EXPECT_EQ(F::GetMaxLayerOfFish(), 2147483646);
}

TEST_F(FishProfilesTest, ConfigLookUps) {
    const F p(table());
    QARV_FishConfig c;
    EXPECT_TRUE(p.TryGetFishConfig(80, c));
    EXPECT_EQ(c.name, "eighty");
    // A miss also overwrites the output: c still held fish 80 from the call before and comes back
    // with id 0.
    EXPECT_FALSE(p.TryGetFishConfig(999, c));
    EXPECT_EQ(c.id, 0);
    const auto all = p.GetAllFishConfig();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].id, 1);
    EXPECT_EQ(all[7].id, 8);
    EXPECT_EQ(p.GetFishAttri(50).name, "fifty");
    // Unlike the Try lookup, this one throws for an unknown id, and the message ends with that id.
    try {
        (void)p.GetFishAttri(999);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "你正在尝试获取一个配置中不存在的鱼，请检查！ID：999");
    }
}

TEST_F(FishProfilesTest, NamesFollowTheRoomMap) {
    F p(table());
    // Room 12 maps fish 1 to 501 before the name is looked up, while room 5 leaves the id as it
    // is. Id 0 has a fixed name and needs no row in the table.
    EXPECT_EQ(p.GetFishName(1, 12), "five-o-one");
    EXPECT_EQ(p.GetFishName(1, 5), "one");
    EXPECT_EQ(p.GetFishName(0, 12), "一网打尽");
    // The mapping succeeds here but leads to 504, which has no config, so the error gives the id
    // before and after it. Without a mapping, as for 999 in room 5, it gives the one id.
    EXPECT_EQ(p.GetFishName(2004, 12), std::nullopt);
    EXPECT_EQ(log.count(engine::log::Level::Error, "未找到该ID的鱼名称，映射前为：2004，映射后为：504"), 1);
    EXPECT_EQ(p.GetFishName(999, 5), std::nullopt);
    EXPECT_EQ(log.count(engine::log::Level::Error, "未找到该ID的鱼名称，ID为：999"), 1);
    EXPECT_EQ(p.roomIDMapFishID.at(12).size(), 42u);
    p.EnableRoomIDMap = false;
    EXPECT_EQ(p.GetFishName(1, 12), "one");
}

TEST_F(FishProfilesTest, KindRegistryInDeclarationOrderFirstWins) {
    int made = 0;
    // The factory counts its calls and returns an empty pointer, so a null result from a factory
    // that ran can be told from one where none was called. With makes false, Create stays empty.
    auto kind = [&](std::string name, std::vector<QARV_FishMetaInfo> metas, bool makes) {
        QARV_FishKindClass k{name, "Game." + name, std::move(metas), {}};
        if (makes)
            k.Create = [&made] {
                ++made;
                return std::shared_ptr<QARV_FishBase>();
            };
        return k;
    };
    QARV_FishKindTable() = {kind("QARV_Egg", {{525, 526}}, true), kind("QARV_Mermaid", {{60}}, true),
                            kind("QARV_Copy", {{526}, {61}}, true), kind("QARV_NoFactory", {{62}}, false)};
    const F p(table());
    // The types declared are 525, 526, 60, 526 again, 61 and 62. The second 526 is refused on its
    // own, so five remain, and the kind that repeated it still gets 61.
    ASSERT_EQ(p.idMapCustomFishBaseDic.size(), 5u);
    EXPECT_EQ(p.idMapCustomFishBaseDic.at(526)->Name, "QARV_Egg");
    EXPECT_EQ(p.idMapCustomFishBaseDic.at(61)->Name, "QARV_Copy");
    EXPECT_EQ(log.count(engine::log::Level::Error,
                        "有重复定义的FishMetaInfo。FishType为：526，要添加的Class为：QARV_Copy，已有的为：Game.QARV_Egg"),
              1);
    EXPECT_EQ(p.GetFishBaseByType(60), nullptr);  // the factory ran and made nothing
    EXPECT_EQ(made, 1);
    // Type 62 is registered without a factory and 999 is not registered at all. Both give null and
    // leave the call count at 1.
    EXPECT_EQ(p.GetFishBaseByType(62), nullptr);
    EXPECT_EQ(p.GetFishBaseByType(999), nullptr);
    EXPECT_EQ(made, 1);
}

// The game's hooks read the loaded fish profiles, and nothing once they are gone.
// Scripts make fish through the profiles too, and hold what they made.
TEST_F(FishProfilesTest, ScriptsGetANewFishOfTheRegisteredKindOrNil) {
    QARV_FishKindClass k{"QARV_Seventy", "Game.QARV_Seventy", {{70}}, {}};
    k.Create = [] {
        auto f = std::make_shared<QARV_FishBase>();
        f->m_iFishType = 70;
        return f;
    };
    QARV_FishKindTable() = {k};
    // Declared before the Lua host so that it is destroyed after it, because the script's global
    // is a plain pointer to this object.
    F p(table());
    auto lua = engine::lua::LuaHost::create();
    lua->init(true);
    lua_State* L = lua->state();
    engine::lua::Stack<F*>::push(L, &p);
    lua_setglobal(L, "profiles");
    ASSERT_TRUE(lua->doString(R"(
        local a, b = profiles:GetFishBaseByType(70), profiles:GetFishBaseByType(70)
        assert(a and b and a ~= b and a.m_iFishType == 70)
        assert(profiles:GetFishBaseByType(999) == nil)
        kept = a
        collectgarbage()
        assert(kept.m_iFishType == 70)
    )"));
}

TEST_F(FishProfilesTest, HooksReachTheProfiles) {
    // The hooks look at this shared pointer on each call: after the reset below they answer 0 and
    // false without being installed again.
    QARV_ConfigManager::m_fishConfig = std::make_shared<F>(table());
    QARV_ConfigManager::InstallHooks();
    EXPECT_EQ(QARV_GlobalMethod::GetNormalFishValue(50), 50);
    EXPECT_TRUE(QARV_GameHooks::isSpeFish(300));
    QARV_ConfigManager::m_fishConfig.reset();
    EXPECT_EQ(QARV_GlobalMethod::GetNormalFishValue(50), 0);
    EXPECT_FALSE(QARV_GameHooks::isSpeFish(300));
}

TEST_F(FishProfilesTest, FishConfigAssetReadsOrRefuses) {
    auto good = qarv_fish_config_asset::FromJson(
        R"({"fishConfigList": [{"id": 5, "name": "n", "swimLayer": -2, "isGroup": true,
            "hitSpeakInfo": [{"speakContent": "ow", "speakRate": 20}]}, {"id": 6}]})");
    ASSERT_TRUE(good) << good.error();
    ASSERT_EQ(good->fishConfigList.size(), 2u);
    EXPECT_EQ(good->fishConfigList[0].swimLayer, -2);
    EXPECT_TRUE(good->fishConfigList[0].isGroup);
    EXPECT_EQ(good->fishConfigList[0].hitSpeakInfo.at(0).speakRate, 20);
    // One bad value refuses the whole table: a root that is no object, a list that is no array, an
    // id given as a string, a layer of 40000 where int16 ends at 32767, or JSON that breaks off.
    for (const char* bad : {"[]", R"({"fishConfigList": {}})", R"({"fishConfigList": [{"id": "5"}]})",
                            R"({"fishConfigList": [{"swimLayer": 40000}]})", "{"}) {
        EXPECT_FALSE(qarv_fish_config_asset::FromJson(bad)) << bad;
    }
    // The bytes form a complete JSON object, but a text asset is still not accepted as a fish
    // config.
    auto text = std::make_shared<engine::TextAsset>("x", engine::ByteBuffer{'{', '}'});
    EXPECT_FALSE(qarv_fish_config_asset::FromAsset(text));
}

// A speech line without its text or with a weight below 0 is dropped alone,
// named with its config and place; the fish keeps its other lines.
TEST_F(FishProfilesTest, FishConfigAssetDropsABadSpeechLineAndKeepsTheRest) {
    // Hides the fixture's capture of the same name, so the counts below come from this one.
    testsupport::LogCapture log;
    auto read = qarv_fish_config_asset::FromJson(
        R"({"fishConfigList": [{"id": 8, "speakType": 1,
            "normalSpeakInfo": [{"speakRate": 50}, {"speakContent": "over here", "speakRate": 50}],
            "deadSpeakInfo": [{"speakContent": "got me", "speakRate": -5}, {"speakContent": "bye", "speakRate": 100}]}]})",
        "torvekby1/game/profiles/QARV_FishConfig");
    ASSERT_TRUE(read) << read.error();
    const QARV_FishConfig& c = read->fishConfigList.at(0);
    ASSERT_EQ(c.normalSpeakInfo.size(), 1u);
    EXPECT_EQ(c.normalSpeakInfo[0].speakContent, "over here");
    ASSERT_EQ(c.deadSpeakInfo.size(), 1u);
    EXPECT_EQ(c.deadSpeakInfo[0].speakContent, "bye");
    // The places in the messages are those in the JSON. In the result the kept lines move up, so
    // the second line of each list is found at 0.
    EXPECT_EQ(log.count(engine::log::Level::Error, "torvekby1/game/profiles/QARV_FishConfig: fish config[0].normalSpeakInfo[0] "
                                                   "has no speakContent; the line is dropped"),
              1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "torvekby1/game/profiles/QARV_FishConfig: fish config[0].deadSpeakInfo[0] "
                                                   "has a speakRate below 0; the line is dropped"),
              1);
}

}  // namespace
