/*
 * Checks the loading of the game's config: text tables for guns, wings and scores, a JSON file of
 * extra settings, and the profile data. The fixture cases put files into a temporary asset root,
 * run ConfigManager::LoadConfig or QARV_ConfigManager::loadConfig, and read the results from
 * static profile classes, confData and the captured log. Files have to be in place before the
 * load, since tables that were read once are not read again in the same run. Two plain tests at
 * the top cover the singleton registry and the connection keys.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKinds.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LevelProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_FactoryGlobalParams.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_GameExtraConfig.h"
#include "Game_Logic/QARV/Global/Config/Data/GunCatalogueProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_WingProfiles.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_PropManage.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BombCrab.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "BuiltinAssets.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

struct Probe : IRegisteredSingleton {
    // Static, so the record outlives the instance that Destroy removes; the test clears it before
    // use.
    static inline std::vector<std::string> calls;
    void OnCreate(const std::any& param) override {
        // any_cast throws unless the argument given to Create is exactly an int.
        calls.push_back("create " + std::to_string(std::any_cast<int>(param)));
    }
    void OnDestroy() override { calls.push_back("destroy"); }
};

TEST(SingletonRegistry, CreateOnceWithHooks) {
    Probe::calls.clear();
    EXPECT_FALSE(SingletonRegistry::Contains<Probe>());
    Probe* first = SingletonRegistry::Create<Probe>(7);
    // The second Create returns the existing object and drops its argument: the call list holds
    // "create 7" but no "create 8".
    EXPECT_EQ(SingletonRegistry::Create<Probe>(8), first);
    EXPECT_EQ(SingletonRegistry::Get<Probe>(), first);
    EXPECT_TRUE(SingletonRegistry::Destroy<Probe>());
    // Destroying what is no longer there reports false and does not run OnDestroy again.
    EXPECT_FALSE(SingletonRegistry::Destroy<Probe>());
    EXPECT_EQ(SingletonRegistry::Get<Probe>(), nullptr);
    EXPECT_EQ(Probe::calls, (std::vector<std::string>{"create 7", "destroy"}));
}

TEST(FactoryGlobalParams, GameInfoKeys) {
    QARV_FactoryGlobalParams p;
    EXPECT_EQ(p.m_iRoomNum, 1);
    EXPECT_EQ(p.m_strVersionNum, "V1.01");
    p.SetGameInfo("a", 9000, "b", 7000);
    EXPECT_EQ(p.m_strKey, "a:9000");
    // The bull ports are derived as port + 1: 9000 gives 9001 and 7000 gives 7001. The bull key
    // joins the host with the derived port.
    EXPECT_EQ(p.m_iBullPort, 9001u);
    EXPECT_EQ(p.m_iIntranetBullPort, 7001u);
    EXPECT_EQ(p.m_strBullKey, "a:9001");
    // The two-string overload takes the first address as the key unchanged, with no port appended.
    p.SetGameInfo("http://u", "http://b");
    EXPECT_EQ(p.m_strKey, "http://u");
    EXPECT_EQ(p.m_strBakUrl, "http://b");
}

// Gives a case its own empty asset root and storage folder. The members are built before the
// constructor body uses them, and the destructor body runs before the temporary folders are
// removed, so the old root is back in place by then.
class ConfigLoadTest : public ::testing::Test {
protected:
    engine::EngineHost host;
    ConfigLoadTest() {
        registerQARVBindings();
        // LogManager is a singleton shared with other tests, so its rates are reset before the
        // cases here count error lines.
        LogManager::getInst()->resetRates();
        // The old root has to be saved before useBuiltinAssets replaces it.
        previousRoot = engine::BuiltinResources::main().root();
        useBuiltinAssets(root.path(), sdcard.path());
    }
    ~ConfigLoadTest() override {
        engine::BuiltinResources::main().unloadAll();
        engine::BuiltinResources::main().setRoot(previousRoot);
        // The extra config is reached through a static Instance(), so it is cleared here;
        // otherwise a later case that expects none would still see this one's.
        QARV_GameExtraConfig::Init(nullptr);
    }
    // A built-in resource under the game's asset root.
    void put(const std::string& path, const std::string& text) {
        // The prefix matches the paths the loaders ask for, such as
        // "torvekby1/game/profiles/none". The stream is a temporary that closes at the end of its
        // statement, so the file is complete when put returns.
        const auto file = root / ("torvekby1/" + path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // An empty string still creates an empty file, which is a different case from a missing one:
    // the latter logs "not found!".
    void configFiles(const std::string& guns, const std::string& wings, const std::string& scores,
                     const std::string& extra) {
        put("game/fish_config/gunattriinfo.txt", guns);
        put("game/fish_config/winginfo.txt", wings);
        put("game/fish_config/fairydragonscoreinfo.txt", scores);
        put("game/fish_config/gameextraconfig.txt", extra);
    }

    testsupport::TempDir root{"qarv_config"};
    testsupport::TempDir sdcard{"qarv_config_sd"};
    std::string previousRoot;
    testsupport::LogCapture log;
};

// The section name and the id are independent. The section decides whether and when a gun is read,
// while the id is the key for lookups.
std::string gun(const std::string& section, int id, const std::string& more = "") {
    return "[" + section + "]\nGUN_TYPE_ID=" + std::to_string(id) + "\n" + more;
}

TEST_F(ConfigLoadTest, GunAndWingTables) {
    // The sections are deliberately out of order, and GUN_TYPE_7 carries id 1403, which is left
    // out of the list. What remains is 1, 200 and 900, ordered by section and not by place in the
    // file.
    configFiles(gun("GUN_TYPE_SPE_3", 900, "GUN_SKILL_TYPE=5\nGUN_SKILL_1_VALUES=\n") +
                    gun("GUN_TYPE_7", 1403) + gun("GUN_TYPE_200", 200, "GUN_NAME=Big\nGUN_ACTIVE_SKILL=31|32\n") +
                    gun("GUN_TYPE_1", 1, "GUN_SKILL_TYPE=5|6|5\nGUN_SKILL_1_VALUES=10|20\nGUN_SKILL_UPGRADE=0|1\n"),
                "[WING_1]\nWING_ID=11\nWING_SKILL_TYPE=8|9\nWING_SKILL_1_VALUES=70|71\nWING_SKILL_UPGRADE=0\n"
                "[WING_2]\nWING_ID=12\n[WING_4]\nWING_ID=14\n",
                "[score_20]\nother=1\n[score_10]\nscores=1_2\n", R"({"fishWaveConfig": {"duration": 9}})");
    ConfigManager& m = ConfigManager::Instance();
    ASSERT_TRUE(m.LoadConfig());
    EXPECT_TRUE(m.m_bLoadAllConf);
    EXPECT_TRUE(m._configTables);
    const auto& guns = QARV_SpecialGunProfiles::m_listSpecialGunAttri;
    ASSERT_EQ(guns.size(), 3u);
    EXPECT_EQ(guns[0]->m_iGunType, 1);
    EXPECT_EQ(guns[1]->m_iGunType, 200);
    EXPECT_EQ(guns[2]->m_iGunType, 900);  // the special sections come after all 200 plain ones
    EXPECT_EQ(QARV_SpecialGunProfiles::GetEquipmentName(200), "Big");
    EXPECT_EQ(QARV_SpecialGunProfiles::GetEquipmentName(2), "");
    // The active skill is the first entry of the list, 31 of "31|32"; a gun without the key gives
    // 0.
    EXPECT_EQ(QARV_SpecialGunProfiles::GetEquipmentActiveSkill(200), 31);
    EXPECT_EQ(QARV_SpecialGunProfiles::GetEquipmentActiveSkill(1), 0);
    ASSERT_NE(QARV_SpecialGunProfiles::GetListBySkillType(5), nullptr);
    EXPECT_EQ(QARV_SpecialGunProfiles::GetListBySkillType(5)->size(), 3u);  // gun 1 lists it twice
    EXPECT_EQ(QARV_SpecialGunProfiles::GetListBySkillType(4), nullptr);
    // Gun 1 has "0|1" in its upgrade list, so one nonzero entry is enough. Gun 200 has no such key
    // and gun 3 does not exist; both give false.
    EXPECT_TRUE(QARV_SpecialGunProfiles::GetGunCanUpgrad(1));
    EXPECT_FALSE(QARV_SpecialGunProfiles::GetGunCanUpgrad(200));
    EXPECT_FALSE(QARV_SpecialGunProfiles::GetGunCanUpgrad(3));

    // The skill type is first looked up in the gun's type list, and its position there picks the
    // values row. Type 5 stands first in "5|6|5", so GUN_SKILL_1_VALUES applies and index 1 of
    // "10|20" is 20.
    EXPECT_EQ(QARV_SpecialGunProfiles::GetGunSkillValue(*guns[0], 5, 1), 20);
    EXPECT_EQ(QARV_SpecialGunProfiles::GetGunSkillValue(*guns[0], 5, 2), 0);
    EXPECT_EQ(QARV_SpecialGunProfiles::GetGunSkillValue(*guns[2], 5, 0), 0);
    // The message differs by cause: a skill the gun has but with no value at that index, or a
    // skill the gun lacks. Both return 0, so the log is what tells them apart.
    EXPECT_EQ(log.count(engine::log::Level::Error, "900未找到5功能0数值"), 1);
    EXPECT_EQ(QARV_SpecialGunProfiles::GetGunSkillValue(*guns[0], 4, 0), 0);
    EXPECT_EQ(log.count(engine::log::Level::Error, "1未找到4功能"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "1未找到5功能2数值"), 1);

    ASSERT_EQ(QARV_WingProfiles::m_listWingAttri.size(), 2u);  // wing 3 missing ends the list
    EXPECT_EQ(QARV_WingProfiles::GetWingActiveSkill(11), 8);
    // The bet is the first value of the active skill: wing 11 has skill 8 first, whose values are
    // "70|71". An unknown wing such as 13 gives 0.
    EXPECT_EQ(QARV_WingProfiles::GetWingActiveSkillEngergyBet(11), 70);
    EXPECT_EQ(QARV_WingProfiles::GetWingActiveSkill(12), 0);
    EXPECT_EQ(QARV_WingProfiles::GetWingActiveSkillEngergyBet(13), 0);
    // Skill 9 is second in the type list and wing 11 has no values row for it, so the result is 0.
    EXPECT_EQ(QARV_WingProfiles::GetWingSkillValue(*QARV_WingProfiles::GetWingAttri(11), 9, 0), 0);
    EXPECT_FALSE(QARV_WingProfiles::GetWingCanUpgrad(11));
    EXPECT_FALSE(QARV_SpecialGunProfiles::GetWingCanUpgrad(11));

    // A score section without a "scores" key gets no entry at all, so lookups must allow for a
    // missing key.
    EXPECT_FALSE(m.confData->m_dicAllScores.count(20));
    // The underscore separates groups, so "1_2" becomes two groups of one number and not one group
    // of two.
    EXPECT_EQ(m.confData->m_dicAllScores.at(10), (std::vector<std::vector<int32_t>>{{1}, {2}}));
    ASSERT_TRUE(QARV_GameExtraConfig::Instance());
    EXPECT_EQ(QARV_GameExtraConfig::Instance()->FishWaveConfig.duration, 9);

    // Read once per run; a later table build changes nothing.
    m.m_bLoadAllConf = false;
    configFiles("", "", "", "");
    ASSERT_TRUE(m.LoadConfig());
    EXPECT_EQ(QARV_SpecialGunProfiles::m_listSpecialGunAttri.size(), 3u);
}

TEST_F(ConfigLoadTest, DuplicateGunTypeFailsTheTable) {
    // The third section repeats id 5. Guns 5 and 6 stay in the map, the load fails there, and the
    // wing table after it is not filled.
    configFiles(gun("GUN_TYPE_1", 5) + gun("GUN_TYPE_2", 6) + gun("GUN_TYPE_3", 5), "", "", "");
    auto r = ConfigManager::Instance().LoadConfig();
    EXPECT_FALSE(r);
    EXPECT_EQ(QARV_SpecialGunProfiles::m_dicSpecialGunAttri.size(), 2u);
    // The flag is set although the load failed, so it says that the table was attempted, not that
    // it is complete.
    EXPECT_TRUE(QARV_SpecialGunProfiles::_loaded);
    EXPECT_TRUE(QARV_WingProfiles::m_listWingAttri.empty());
}

TEST_F(ConfigLoadTest, BadListPieceStopsTheLoad) {
    // "z" is not a number. The wing file is read before the scores, so the valid score section
    // stays unread too.
    configFiles("", "[WING_1]\nWING_ID=1\nWING_SKILL_TYPE=1|z\n", "[score_10]\nscores=1\n", "{}");
    ConfigManager& m = ConfigManager::Instance();
    EXPECT_FALSE(m.LoadConfig());
    EXPECT_FALSE(m.m_bLoadAllConf);
    EXPECT_TRUE(m.confData->m_dicAllScores.empty());  // the file after it was not read
    // A failed load leaves the flag false, so the same manager can be called again; malformed JSON
    // makes this call fail as well.
    configFiles("", "", "", "{not json");
    EXPECT_FALSE(m.LoadConfig());
    EXPECT_FALSE(m.m_bLoadAllConf);
}

// The table's own four files, as its bundles ship them.
TEST_F(ConfigLoadTest, TheTablesOwnFilesLoad) {
    // Reads from the source tree in binary mode, so line endings reach the parser as they are
    // stored. A file that cannot be opened yields an empty string, which then shows up as failed
    // expectations below.
    auto shipped = [](const std::string& name) {
        std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/bundles/torvekby1/game/fish_config/" + name + "/" +
                             name + ".txt",
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    configFiles(shipped("gunattriinfo"), shipped("winginfo"), shipped("fairydragonscoreinfo"),
                shipped("gameextraconfig"));
    ConfigManager& m = ConfigManager::Instance();
    ASSERT_TRUE(m.LoadConfig());
    for (const char* name : {"Config Error", "specialGunInfo", "WingInfo", "fairyDragonScoreInfo", "gameExtraConfig"})
        EXPECT_EQ(log.count(engine::log::Level::Error, name), 0) << name;

    std::vector<int32_t> types;
    for (const auto& g : QARV_SpecialGunProfiles::m_listSpecialGunAttri) types.push_back(g->m_iGunType);
    EXPECT_EQ(types, (std::vector<int32_t>{1401, 1402, 1405, 1501}));  // 1403 never built, the gap skipped
    const auto& thunder = *QARV_SpecialGunProfiles::m_dicSpecialGunAttri.at(1401);
    EXPECT_EQ(thunder.m_listGunSkillTitles, (std::vector<std::string>{"Chain", "[Storm]"}));
    // The expected texts contain real line breaks inside one value, although the file format ends
    // an entry at the line end.
    EXPECT_EQ(thunder.m_listGunSkillDescribes[1], "Storm\nfor three seconds");
    EXPECT_EQ(thunder.m_szGunDetail, "Fires thunder\nthat chains");
    EXPECT_EQ(thunder.m_dicSpeGunStatus, (std::map<std::string, int32_t>{{"GUN_STATUS_2", 1}, {"GUN_STATUS_5", 0}}));
    EXPECT_EQ(QARV_SpecialGunProfiles::GetGunSkillValue(thunder, 1, 2), 30);
    EXPECT_EQ(thunder.m_iGunShowState, 1);
    const auto& frost = *QARV_SpecialGunProfiles::m_dicSpecialGunAttri.at(1402);
    EXPECT_EQ(frost.m_iIsBPUseGunTex, 0);
    EXPECT_EQ(frost.m_iGunShowState, 2);
    EXPECT_EQ(frost.m_listSkeletalGunMessage, (std::vector<std::string>{"frost_idle", "frost_fire"}));
    EXPECT_FALSE(QARV_SpecialGunProfiles::m_dicSpecialGunAttri.at(1405)->m_bCanRenew);

    ASSERT_EQ(QARV_WingProfiles::m_listWingAttri.size(), 2u);
    EXPECT_EQ(QARV_WingProfiles::GetWingActiveSkill(1), 1);
    EXPECT_EQ(QARV_WingProfiles::GetWingSkillValue(*QARV_WingProfiles::GetWingAttri(1), 2, 1), 2);
    EXPECT_TRUE(QARV_WingProfiles::GetWingAttri(2)->m_bIsLuaAsset);

    const auto& d = *m.confData;
    EXPECT_EQ(d.m_listAllScores,
              (std::vector<std::vector<int32_t>>{{10, 20, 30, 50}, {100, 200, 300}, {500, 800, 1000}}));
    EXPECT_EQ(d.m_dicAllScores.size(), 2u);  // score_30 has no scores
    EXPECT_EQ(d.m_dicAllScores.at(10), (std::vector<std::vector<int32_t>>{{2, 3, 5}, {5, 8}, {10}}));
    EXPECT_EQ(d.m_dicBrakScores.at(100), (std::vector<std::vector<int32_t>>{{20, 40}, {60, 80}}));

    const auto extra = QARV_GameExtraConfig::Instance();
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->FishWaveConfig.duration, 8);
    EXPECT_EQ(extra->ZhuanPanFishConfig.multiplier, (std::vector<int32_t>{2, 3, 5}));
    EXPECT_EQ(extra->ExMaConfig.MA_BH, 4);
    EXPECT_EQ(extra->SeasonCouponConfigs.configs.at(2), 20);
    EXPECT_EQ(extra->ZhuGeLiangFish.at(29).configs.at(1), "east wind");
    EXPECT_EQ(extra->SunWuKongConfig.maxBaseBet, 1000);
}

TEST_F(ConfigLoadTest, MissingFilesReadAsEmpty) {
    ConfigManager& m = ConfigManager::Instance();
    // Missing files do not fail the load. They log one error per table and leave the data empty,
    // so a true result does not prove that guns exist.
    ASSERT_TRUE(m.LoadConfig());
    for (const char* name : {"specialGunInfo", "WingInfo", "fairyDragonScoreInfo", "gameExtraConfig"})
        EXPECT_EQ(log.count(engine::log::Level::Error, std::string("Config Error => ") + name + " not found!"), 1) << name;
    EXPECT_TRUE(m.confData->m_listSpecialGunAttri.empty());
    // The outer list has its three entries even without a score file.
    EXPECT_EQ(m.confData->m_listAllScores.size(), 3u);
    // With no file there is no extra config object at all, so callers have to test Instance()
    // before using it.
    EXPECT_FALSE(QARV_GameExtraConfig::Instance());
    EXPECT_EQ(ConfigManager::GetConfList("Other").size(), 0u);
    EXPECT_EQ(m.GetFishClassTypeByID(3), "");
}

TEST_F(ConfigLoadTest, LoadConfigHandsTheProfilesOver) {
    QARV_FishKinds::Register();
    QARV_ConfigManager::InstallHooks();  // as the game's start-up does: the hooks read what the load makes
    configFiles(gun("GUN_TYPE_1", 1), "", "", "");
    // The load below names the persist data; this fish config is picked up from the same folder.
    put("game/profiles/qarv_fishconfig.data.json",
        R"({"type": "QARV_FishConfigs", "json": {"fishConfigList": [{"id": 5, "score": 40, "isSpecial": true}]}})");
    put("game/profiles/qarv_persistdata.data.json", R"({"type": "QARV_PersistData", "json": {
        "m_listBetInfo": [{"goldValue": 100}, {"goldValue": 200, "unlockLevel": 3}],
        "m_listActiveSkillAttri": [{"m_iSkillType": 101, "m_iPropId": 300}],
        "m_lisPropConfData": [{"iPropID": 600, "strPropPrompt": "box"}],
        "m_listLevelInfo": [{"level": 1, "exp": 10, "totalExp": 10}]}})");

    // Without profile data nothing happens.
    ASSERT_TRUE(QARV_ConfigManager::loadConfig("torvekby1/game/profiles/none", ""));
    EXPECT_FALSE(QARV_ConfigManager::m_fishConfig);
    EXPECT_FALSE(ConfigManager::Current());
    EXPECT_EQ(log.count(engine::log::Level::Error, "loadConfig: torvekby1/game/profiles/none"), 1);

    // The path is in mixed case while the file on disk is in lower case; the lookup still finds
    // it.
    ASSERT_TRUE(QARV_ConfigManager::loadConfig("torvekby1/game/profiles/QARV_PersistData", "torvekby1/game/x"));
    EXPECT_EQ(log.count("Load Config Done!"), 1);
    ASSERT_TRUE(QARV_ConfigManager::m_fishConfig);
    // Both names must share one data object; a copy would miss later changes made through the
    // other.
    EXPECT_EQ(QARV_ConfigManager::m_fishGameData, ConfigManager::Current()->confData);
    // This one call also runs the text tables, which is where the gun comes from.
    EXPECT_EQ(QARV_SpecialGunProfiles::m_listSpecialGunAttri.size(), 1u);
    EXPECT_EQ(QARV_BetProfiles::GetMaxBetValue(), 200);
    EXPECT_EQ(QARV_SkillProfiles::GetSkillInfoByPropId(300)->m_iSkillType, 101);
    EXPECT_EQ(QARV_PropManage::GetPropDes(600)->strPropPrompt, "box");
    EXPECT_EQ(QARV_LevelProfiles::s_listLevelInfo.size(), 1u);
    // Fish 5 has score 40 in the JSON, and the direct lookup and the global helper must agree on
    // it.
    EXPECT_EQ(QARV_ConfigManager::m_fishConfig->GetFishGoldNum(5), 40);
    EXPECT_EQ(QARV_GlobalMethod::GetNormalFishValue(5), 40);
    // The fish the game makes take their kind from the loaded profiles (the
    // kind table filled as at start-up: other tests may have left it empty).
    EXPECT_EQ(QARV_FishWorld::profiles, QARV_ConfigManager::m_fishConfig);
    EXPECT_TRUE(std::dynamic_pointer_cast<QARV_BombCrab>(QARV_FishKinds::Select(1595)));

    // Once the fish profiles exist a second load does nothing.
    auto first = QARV_ConfigManager::m_fishConfig;
    // The path that logged an error before is used again on purpose: a real second load would have
    // no data to work from.
    ASSERT_TRUE(QARV_ConfigManager::loadConfig("torvekby1/game/profiles/none", ""));
    EXPECT_EQ(QARV_ConfigManager::m_fishConfig, first);

    QARV_ConfigManager::Reset();
    // Reset must also drop the reference held by the fish world, or the old profiles would stay
    // reachable there.
    EXPECT_FALSE(QARV_FishWorld::profiles);
}

TEST_F(ConfigLoadTest, ScriptsLoadTheConfig) {
    // The persist data is the sole file here. The bet profiles load from it without a fish config
    // or text tables.
    put("game/profiles/qarv_persistdata.data.json",
        R"({"type": "QARV_PersistData", "json": {"m_listBetInfo": [{"goldValue": 100}, {"goldValue": 900}]}})");
    testsupport::ScriptHost lua;
    // Static profile members are read and written from the script, with list indexes starting at
    // 0. The results go into globals, which the checks below read back.
    ASSERT_TRUE(lua.run(R"(
        QARV_ConfigManager.loadConfig("torvekby1/game/profiles/qarv_persistdata", "")
        max = QARV_BetProfiles.GetMaxBetValue()
        bet = QARV_BetProfiles.GetUnlockBetInfo(1).goldValue
        storm = QARV_SkillProfiles.ActiveSkill.SKILL_STORM
        pve = QARV_FishProfiles.IsPveSkillSelect(101, 111)
        QARV_LevelProfiles.fishLevelConfigCount = 12
        first = QARV_BetProfiles.s_listBetInfo[0].goldValue
        QARV_BetProfiles.s_listBetInfo[0].unlockLevel = 4
        count = QARV_BetProfiles.s_listBetInfo.Length
        fish = QARV_FishAttribute()
        music = fish.m_iMusicDead
        fish.m_iMusicDead = "boom"
    )"));
    EXPECT_EQ(lua.global("first").asInt(), 100);
    EXPECT_EQ(lua.global("count").asInt(), 2);
    // A text field that was not set reaches the script as nil, not as an empty string.
    EXPECT_TRUE(lua.global("music").isNil());
    EXPECT_EQ(QARV_BetProfiles::s_listBetInfo[0]->unlockLevel, 4);  // the script shares the record
    EXPECT_EQ(lua.global("max").asInt(), 900);
    EXPECT_EQ(lua.global("bet").asInt(), 900);
    EXPECT_EQ(lua.global("storm").asInt(), 15);
    EXPECT_FALSE(lua.global("pve").truthy());
    // The script's assignment changed the C++ static itself.
    EXPECT_EQ(QARV_LevelProfiles::fishLevelConfigCount, 12);
}

}  // namespace
