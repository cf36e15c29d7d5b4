// Entering and leaving the first fishing game: statics, the prop store, the
// loader's scene switches and clearing order, the configuration steps and the
// room lobby's script host and room request.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ByShellFixture.h"
#include "../../Base/FakeHallHttp.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/By/Game/By_GameLogicRunner.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Lobby/By_Loader.h"
#include "Game_Logic/By/Lobby/By_RoomLogic.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/core/Scenes.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"
#include "PexaBase5/CHttpRequest.h"
#include "Game_Logic/Base/Bs_GameLoader.h"

namespace {

using bytest::ByShellTest;
using engine::log::Level;

// Both answers depend on the game id being 550; the room id then decides between them, with 0 for
// the lobby and another value for the table. Under a different game id both are false, even with a
// room set.
TEST_F(ByShellTest, LobbyAndGameFollowTheCurrentGameAndRoom) {
    struct Case {
        int32_t game, room;
        bool lobby, table;
    } cases[] = {{550, 0, true, false}, {550, 3, false, true}, {57, 0, false, false}, {57, 2, false, false}, {0, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + "/" + std::to_string(c.room));
        AppInfo::iGameId = c.game;
        AppInfo::iRoomTypeId = c.room;
        EXPECT_EQ(By_GlobalData::inByLobby(), c.lobby);
        EXPECT_EQ(By_GlobalData::inByGame(), c.table);
    }
}

// A prop holds a total and a used count, and GetPropNum returns the difference. Adding 5 and then
// -2 leaves the total at 5 and raises the used count to 2, so 3 remain.
TEST_F(ByShellTest, PropStoreCountsAndReplaces) {
    EXPECT_EQ(By_UserInfo::GetPropNum(10301), 0);
    EXPECT_EQ(By_UserInfo::GetPropInfo(10301), nullptr);
    By_UserInfo::AddProp(10301, -4);  // unknown id, negative count: nothing stored
    EXPECT_EQ(By_UserInfo::GetPropInfo(10301), nullptr);
    By_UserInfo::AddProp(10301, 5);
    By_UserInfo::AddProp(10301, -2);
    EXPECT_EQ(By_UserInfo::GetPropNum(10301), 3);
    EXPECT_EQ(By_UserInfo::GetPropInfo(10301)->iPropUsed, 2);

    PropInfoMDef rec;
    rec.iPropID = 10301;
    rec.iPropNum = 9;
    rec.iLastTime = 77;
    rec.iPropUsed = 1;
    // A whole record replaces the counts instead of adding to them: 9 - 1 gives 8, whereas a sum
    // would give 14 - 3 = 11. The time stays 0 because the prop was first created by the call that
    // takes just an id and a number.
    By_UserInfo::AddProp(rec);  // a known id keeps its own time
    EXPECT_EQ(By_UserInfo::GetPropNum(10301), 8);
    EXPECT_EQ(By_UserInfo::GetPropInfo(10301)->iLastTime, 0);
    rec.iPropID = 10302;
    By_UserInfo::AddProp(rec);
    EXPECT_EQ(By_UserInfo::GetPropInfo(10302)->iLastTime, 77);

    // Counts saturate instead of wrapping.
    By_UserInfo::AddProp(10302, 2147483647);
    // The total was 9, so the sum would not fit 32 bits and stops at the maximum.
    EXPECT_EQ(By_UserInfo::GetPropInfo(10302)->iPropNum, 2147483647);
    // The smallest int has no positive counterpart in 32 bits, so negating it as an int would
    // overflow; the used count must still end at the maximum. It is written as a subtraction
    // because 2147483648 is no int literal.
    By_UserInfo::AddProp(10302, -2147483647 - 1);
    EXPECT_EQ(By_UserInfo::GetPropInfo(10302)->iPropUsed, 2147483647);
}

// A document with no usable object logs "no prop found!!!" once. A bad record inside a good
// document is dropped without that message and does not stop its neighbours, as 10305 and 10306
// show.
TEST_F(ByShellTest, PropsFromJsonTakeTextFieldsAndSkipBadRecords) {
    struct Case {
        const char* name;
        std::string json;
        int noProp;
        std::vector<std::pair<int32_t, int32_t>> nums;  // id, GetPropNum
    } cases[] = {
        {"empty", "", 1, {}},
        {"empty object", "{}", 1, {}},
        {"not json", "{\"a\":", 1, {}},
        {"array", "[1]", 1, {}},
        {"good", R"({"p1":{"id":"10301","num":"5","time":"12","used":"2"}})", 0, {{10301, 3}}},
        {"non-numeric beside good",
         R"({"bad":{"id":"10305","num":"five","time":"0","used":"0"},"ok":{"id":"10306","num":"4","time":"0","used":"0"}})",
         0, {{10305, 0}, {10306, 4}}},
        {"number instead of text", R"({"n":{"id":10303,"num":"1","time":"0","used":"0"}})", 0, {{10303, 0}}},
        {"too big", R"({"n":{"id":"10304","num":"99999999999","time":"0","used":"0"}})", 0, {{10304, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is static, so it is emptied for each case; otherwise props from an earlier
        // document would hide a record that was dropped.
        By_UserInfo::reset();
        logs.clear();
        By_UserInfo::AddPropFromJson(c.json);
        EXPECT_EQ(logs.count("no prop found!!!"), c.noProp);
        for (auto [id, n] : c.nums) EXPECT_EQ(By_UserInfo::GetPropNum(id), n) << id;
        if (c.nums.empty()) {
            EXPECT_TRUE(By_UserInfo::s_mapProps.empty());
        }
    }
    // GetPropNum returns 0 both for an unknown id and for a prop with nothing left, so only the
    // size of the map proves that the oversized number was not stored as some other value.
    EXPECT_EQ(By_UserInfo::s_mapProps.size(), 0u);  // the last case stored nothing
}

TEST_F(ByShellTest, ExperienceSetsTheLevelOnlyUpToVersion101) {
    By_UserInfo::levelRules.GetUserLevel = [](int64_t exp) { return static_cast<int32_t>(exp / 100); };
    By_UserInfo::levelRules.GetLevelPercent = [](int64_t exp) { return static_cast<int32_t>(exp % 100); };
    By_UserInfo::levelRules.GetLevelPercent1 = [](int32_t lv, int64_t exp) { return static_cast<int32_t>(lv + exp); };
    Bs_GlobalData::current()->g_iAppVerNum = 101;
    By_UserInfo::setIExp(345);
    EXPECT_EQ(By_UserInfo::iExp(), 345);
    EXPECT_EQ(By_UserInfo::iNowLv, 3);
    EXPECT_EQ(By_UserInfo::iNowLvPercent, 45);
    Bs_GlobalData::current()->g_iAppVerNum = 102;
    By_UserInfo::setIExp(999);
    EXPECT_EQ(By_UserInfo::iExp(), 999);
    EXPECT_EQ(By_UserInfo::iNowLv, 3);
    EXPECT_EQ(By_UserInfo::iNowLvPercent, 45);
    By_UserInfo::SetNowLevelAndExp(7, 20);
    EXPECT_EQ(By_UserInfo::iNowLv, 7);
    EXPECT_EQ(By_UserInfo::iNowExp, 20);
    EXPECT_EQ(By_UserInfo::iNowLvPercent, 27);
}

// The steps a scene load must leave in the HallServices trace, in this order: preferences are
// saved first, and the asset cache and manifest go last. The tests compare the full list, so a
// missing, extra or moved step fails them.
const std::vector<std::string> kClearOrder = {
    std::string(HallServices::kSavePrefs),          std::string(HallServices::kLuaHostDestroy),
    std::string(HallServices::kWebSocketClear),     std::string(HallServices::kTweensKill),
    std::string(HallServices::kHttpHandlersClear),  std::string(HallServices::kBundleUtrCallbacksClear),
    std::string(HallServices::kGameIconCallbacksClear), std::string(HallServices::kChatCallbacksClear),
    std::string(HallServices::kBullTweenerClear),   std::string(HallServices::kAssetCacheClear),
    std::string(HallServices::kAssetManifestClear)};

TEST_F(ByShellTest, EnteringClearsTheHallAndLoadsTheGameScenesDirectly) {
    HallServices::hasSocialLogin = [] { return true; };
    std::vector<std::string> withSocial = kClearOrder;
    // With a social login present its callback is dropped just before the last two steps, so it
    // comes after the tweener and ahead of the asset cache.
    withSocial.insert(withSocial.end() - 2, std::string(HallServices::kSocialCallbackDrop));
    AppInfo::iGameId = 550;
    AppInfo::iRoomTypeId = 4;
    // Both flags and the room id start out different from what loadBy must leave, so the checks
    // below cannot pass on old values.
    By_GlobalData::firstEnterBy = false;
    By_GlobalData::needGetProp = false;
    HallServices::clearTrace();
    By_Loader::loadBy();
    EXPECT_EQ(HallServices::trace(), withSocial);
    EXPECT_TRUE(By_GlobalData::firstEnterBy);
    EXPECT_TRUE(By_GlobalData::needGetProp);
    EXPECT_EQ(By_GlobalData::selectedRoomType, 0);
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    EXPECT_EQ(Bs_LoadUi::byLoadFlag, 2);
    EXPECT_EQ(logs.count("load by start."), 1);
    // The load call only requests the scene; it becomes active during the next frame.
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "by_lobby");
    EXPECT_EQ(loaded, std::vector<std::string>{"by_lobby"});  // no relay scene
    EXPECT_NE(engine::SceneObject::find("room_logic"), nullptr);

    // An unset hook counts as no social login, so the second trace must match the plain list.
    HallServices::hasSocialLogin = nullptr;
    // The trace keeps growing from one load to the next, so it has to be emptied before the second
    // one.
    HallServices::clearTrace();
    By_Loader::loadGame();
    EXPECT_EQ(HallServices::trace(), kClearOrder);
    EXPECT_EQ(Bs_LoadUi::byLoadFlag, 1);
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "by_game");
    // The bundle's table scene, its runner with it.
    EXPECT_NE(engine::SceneObject::find("uiroot/camera"), nullptr);
    auto* runner = engine::SceneObject::find("runner");
    EXPECT_NE(runner ? runner->get<By_GameLogicRunner>() : nullptr, nullptr);
}

// Unlike entering the game, the way back stops in a relay scene: after one frame scene_reflect is
// active, and the relay holds "lobby" as the scene to go to. Game id, room id and selected room
// are already zero when ReturnToLobby returns.
TEST_F(ByShellTest, ReturnToTheHallGoesThroughTheRelay) {
    AppInfo::iGameId = 550;
    AppInfo::iRoomTypeId = 2;
    By_GlobalData::selectedRoomType = 2;
    By_Loader::ReturnToLobby();
    EXPECT_EQ(Bs_LoadUi::byLoadFlag, 3);
    EXPECT_EQ(By_GlobalData::selectedRoomType, 0);
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    EXPECT_EQ(logs.count("return to lobby"), 1);
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "scene_reflect");
    EXPECT_EQ(Bs_GameLoader::relay.reflectSceneName, "lobby");
}

// Traced for a screen that is ready after frame 3: frame 4 sees the cleared flag and frame 5 has
// the scene active. A screen that never gets ready is given up after ten frames, so the switch
// comes in frame 11.
TEST_F(ByShellTest, DeferredLoadWaitsForTheLoadingScreenAtMostTenFrames) {
    struct Case {
        int readyAfter;  // frames until the screen stops waiting; -1 never
        int loadedBy;    // frames stepped when the scene is active
    } cases[] = {{0, 2}, {3, 5}, {-1, 11}};  // the switch follows in the frame after the last wait
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readyAfter);
        // The previous case ended in by_game, so without this change of scene the loop below would
        // stop at once with zero frames.
        engine::Scenes::load("by_test_empty");
        host.step(0.02);
        Bs_LoadUi* ui = Bs_LoadUi::Instance();
        ui->m_iShowFlag = c.readyAfter == 0 ? 0 : 1;
        ui->m_iTargetOrien = 0;  // a portrait turn the landscape screen never makes
        HallServices::clearTrace();
        By_Loader::startLoadLobbyAfterLoadingVisible("by_game");
        // Clearing belongs to the real load, not to the request: while the loading screen is
        // awaited the hall must still be intact.
        EXPECT_TRUE(HallServices::trace().empty());
        int frames = 0;
        // The limit of 30 turns a load that never comes into a failed count instead of an endless
        // loop.
        while (engine::Scenes::activeName() != "by_game" && frames < 30) {
            host.step(0.02);
            ++frames;
            if (frames == c.readyAfter) ui->m_iShowFlag = 0;
        }
        EXPECT_EQ(frames, c.loadedBy);
        EXPECT_EQ(HallServices::trace(), kClearOrder);
        // The loading screen is a shared instance, and the case that never gets ready would
        // otherwise leave it waiting for whoever uses it next.
        ui->m_iShowFlag = 0;
    }
}

TEST_F(ByShellTest, ConfigurationIsParsedOneStepPerFrame) {
    std::vector<std::string> order;
    // Builds a parser that records its name and a 1 if the asset it was given has JSON text. An
    // entry such as "fish:1" therefore proves both that the step ran and that the data reached it.
    auto note = [&order](const char* name) {
        return [&order, name](const engine::DataAsset& d) {
            order.push_back(std::string(name) + ":" + std::to_string(d.json().size() > 0));
            return true;
        };
    };
    By_ConfigManager::parsers.fishProfiles = note("fish");
    By_ConfigManager::parsers.propManage = note("prop");
    By_ConfigManager::parsers.shopProfiles = note("shop");
    By_ConfigManager::parsers.skillProfiles = note("skill");
    // An unset parser's step still takes its frame.
    By_ConfigManager::parsers.betProfiles = note("bet");
    // The return type is spelled out because a lambda that only throws would otherwise return
    // void, unlike the other parsers.
    By_ConfigManager::parsers.levelProfiles = [&](const engine::DataAsset&) -> bool { throw std::runtime_error("bad row"); };
    By_ConfigManager::parsers.lryProfiles = note("lry");
    By_ConfigManager::startLoadConfig("by/game/profiles/by_persistdata");
    EXPECT_TRUE(order.empty());
    // Each row is the full record after that frame. The fifth adds nothing, since that step has no
    // parser. The sixth adds bet and lry together: the exception from the level parser is caught
    // and logged, and lry still gets its turn.
    const std::vector<std::vector<std::string>> byFrame = {
        {"fish:1"}, {"fish:1", "prop:1"}, {"fish:1", "prop:1", "shop:1"}, {"fish:1", "prop:1", "shop:1", "skill:1"},
        {"fish:1", "prop:1", "shop:1", "skill:1"}, {"fish:1", "prop:1", "shop:1", "skill:1", "bet:1", "lry:1"}};
    for (const auto& expected : byFrame) {
        host.step(0.02);
        EXPECT_EQ(order, expected);
    }
    EXPECT_EQ(logs.count(Level::Error, "By_LevelProfiles.ParseConfig failed: bad row"), 1);

    // A missing or foreign asset ends the task at once, logged.
    order.clear();
    By_ConfigManager::startLoadConfig("by/game/profiles/none");
    By_ConfigManager::startLoadConfig("by/config/by_tips");
    // Eight frames are more than the six a complete load needs, so a parser that ran by mistake
    // would have shown up.
    for (int i = 0; i < 8; ++i) host.step(0.02);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(logs.count("By_AssetLoader.Load failed: by/game/profiles/none"), 1);
    // This asset exists, as the loader test below reads it as text, but it has the wrong type, so
    // it gets a different message from the missing one.
    EXPECT_EQ(logs.count("by/config/by_tips is no By_PersistData"), 1);
}

// A miss is logged as an error with its path and gives null. The asynchronous form must also call
// back with null, because a caller waiting for its callback would otherwise never go on.
TEST_F(ByShellTest, AssetLoaderLogsMissesAndAlwaysCallsBack) {
    EXPECT_NE(By_AssetLoader::LoadAs<engine::TextAsset>("by/config/by_tips"), nullptr);
    EXPECT_EQ(By_AssetLoader::Load("by/nothing/here"), nullptr);
    EXPECT_EQ(logs.count(Level::Error, "by/nothing/here"), 1);
    int calls = 0;
    bool gotNull = false;
    By_AssetLoader::LoadAsync("by/nothing/async", [&](engine::AssetPtr a) {
        ++calls;
        gotNull = !a;
    });
    // The callback may take a few frames, so the loop steps until it has come, five frames at
    // most.
    for (int i = 0; i < 5 && calls == 0; ++i) host.step(0.02);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gotNull);
    EXPECT_EQ(logs.count(Level::Error, "by/nothing/async"), 1);
    By_AssetLoader::sharedInst();
    EXPECT_TRUE(By_AssetLoader::exists());
    By_AssetLoader::Close();
    EXPECT_FALSE(By_AssetLoader::exists());
}

// ---- room lobby ----

class ByRoomTest : public ByShellTest {
protected:
    // Replaces the script reader with a lookup in the scripts map, so a test can swap in its own
    // script under a path. An absent path gives nullopt, and no room or game id is carried over
    // from an earlier test.
    ByRoomTest() {
        // Scripts from memory here (the asset cache installed its own reader).
        HallServices::loadTextAsset = [this](const std::string& path) -> std::optional<std::string> {
            // Recorded before the lookup, so names that were tried and not found appear in the
            // list too; the loader test depends on that to see the search order.
            requested.push_back(path);
            auto it = scripts.find(path);
            if (it == scripts.end()) return std::nullopt;
            return it->second;
        };
        scripts[By_RoomLogic::kLobbyScript] =
            bytest::slurp(bytest::kContent / "bundles/by/uiqv/lobby/uiqv/by_lobby_logic.lua");
        // The room list the fishing lobbies share, found by the script's bare require.
        scripts["lobby/uiqv/games@fish_lobby"] = bytest::slurp(bytest::kContent / "bundles/lobby/uiqv/games/fish_lobby.lua");
        LocalizationHelper::Clear("");
        AppInfo::iGameId = 550;
        AppInfo::iRoomTypeId = 0;
        RoomInfo::m_listRoomInfo.clear();
    }
    // The room list is static and outlives the fixture, so rooms added by a test are removed again
    // here.
    ~ByRoomTest() override { RoomInfo::m_listRoomInfo.clear(); }

    // Steps one frame, which makes the lobby scene active, and returns its room logic or null if
    // the object is absent. The script host may not be there yet at that point, so callers step on
    // until lobbySvr is set.
    By_RoomLogic* enterLobby() {
        By_Loader::loadLobby();
        host.step(0.02);
        auto* obj = engine::SceneObject::find("room_logic");
        return obj ? obj->get<By_RoomLogic>() : nullptr;
    }
};

TEST_F(ByRoomTest, LobbyScriptStartsInItsOwnHostAndAsksForRooms) {
    halltest::FakeHallHttp http;
    IHallHttpMessaging::SetCurrent(&http);
    By_RoomLogic* room = enterLobby();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(stepUntil([&] { return room->lobbySvr != nullptr && http.sent.size() == 1; }, 20));
    EXPECT_EQ(http.sent[0].first, 39);
    // The fake records the request but answers nothing, so the state stays 0, meaning no result
    // yet; 1 stands for success and 2 for failure.
    EXPECT_EQ(room->m_iRoomInfoOk, 0);
    EXPECT_EQ(room->lobbySvr->global("by_lobby_logic.initialized").asInt(), 1);
    // The tips were added under their asset name.
    EXPECT_EQ(LocalizationHelper::GetTip("fish.msgbox.room.unkown.error"), "The room list is not available.");
    // Kept so that the scene's own host can be compared with the current one while the scene is
    // still alive. After the scene change no host may be current.
    engine::lua::LuaHost* svr = room->lobbySvr;
    EXPECT_EQ(engine::lua::LuaHost::current(), svr);
    engine::Scenes::load("by_test_empty");
    host.step(0.02);
    EXPECT_EQ(engine::lua::LuaHost::current(), nullptr);  // closed with the scene
    EXPECT_EQ(logs.count("room logic: OnDestroy end"), 1);
    // The fake is a local object, so it must be unregistered before the test returns, or the
    // global pointer would outlive it.
    IHallHttpMessaging::SetCurrent(nullptr);
}

// The lobby script shows a button per room the hall holds for this game (up
// to the scene's three), and the room touched is the one the table enters.
TEST_F(ByRoomTest, TheRoomsShowAsButtonsAndTheOneTouchedIsEntered) {
    // Two of the three rooms belong to game 550, so the lobby must skip the one of game 57 and
    // show types 2 and 3 on its first two buttons.
    for (auto [game, type] : {std::pair{550, 2}, std::pair{57, 1}, std::pair{550, 3}}) {
        CHttpBaseMsg::HttpRoomInfoDef room;
        room.iGameId = game;
        room.iRoomTypeId = type;
        RoomInfo::m_listRoomInfo.push_back(room);
    }
    // enterLobby is not used here because the room id has to be set between the load call and the
    // frame that brings the scene up.
    By_Loader::loadLobby();
    AppInfo::iRoomTypeId = 2;  // the hall's pick, held: no request
    host.step(0.02);
    auto* obj = engine::SceneObject::find("room_logic");
    By_RoomLogic* room = obj ? obj->get<By_RoomLogic>() : nullptr;
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(stepUntil([&] { return room->lobbySvr && !room->lobbySvr->global("by_lobby_logic.rooms").isNil(); }, 20));
    EXPECT_EQ(room->lobbySvr->global("by_lobby_logic.rooms").asInt(), 2);
    EXPECT_EQ(room->lobbySvr->global("by_lobby_logic.roomTypes").asString(), "2,3");
    auto* list = engine::SceneObject::find("room_list");
    ASSERT_NE(list, nullptr);
    auto button = [list](const char* name) { return list->transform()->find(name)->sceneObject(); };
    EXPECT_TRUE(button("room_1")->activeSelf());
    EXPECT_TRUE(button("room_2")->activeSelf());
    EXPECT_FALSE(button("room_3")->activeSelf());
    // The button's position is not the room type: the second button carries type 3 and must say
    // so.
    EXPECT_EQ(button("room_2")->transform()->find("Text")->sceneObject()->get<engine::Label>()->text(), "Room 3");
    button("room_2")->get<engine::Button>()->press();
    // The touched room replaces the type 2 that was held before, in both places, and the table
    // scene follows one frame later.
    EXPECT_EQ(By_GlobalData::selectedRoomType, 3);
    EXPECT_EQ(AppInfo::iRoomTypeId, 3);
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "by_game");
    // The script ran clean (the fixture has no loading screen to show).
    for (const auto& line : logs.lines) {
        // Lines about the absent loading screen are left out; each other line must stay below
        // error level, which is how a fault in the script would come to light.
        if (line.text.find("Bs_LoadUi") == std::string::npos) {
            EXPECT_LT(line.level, engine::log::Level::Error) << line.text;
        }
    }
}

// Without bundles the plain script is used. With a checked bundle the 64-bit name is asked for
// first and found. With an unchecked bundle neither script runs, yet the host itself must still
// come up.
TEST_F(ByRoomTest, ScriptLoaderTriesTheBitWidthNameOnlyWithBundles) {
    const std::string wide = "by/uiqv/lobby/uiqv64@by_lobby_logic";
    // The flag is set inside Initialize, so finding it proves that this script was loaded and also
    // started.
    scripts[wide] = "by_lobby_logic = {} function by_lobby_logic.Initialize(r) by_lobby_logic.wide = true end";
    HallServices::cpuBits = [] { return 64; };
    struct Case {
        bool bundles;
        bool checked;
        bool wideRuns;
        bool anyRuns;
    } cases[] = {{false, true, false, true}, {true, true, true, true}, {true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bundles) + std::to_string(c.checked));
        HallServices::useAssetBundle = c.bundles;
        HallServices::isBundleChecked = [&c](const std::string&) { return c.checked; };
        requested.clear();
        By_RoomLogic* room = enterLobby();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(stepUntil([&] { return room->lobbySvr != nullptr; }, 20));
        // One more frame after the host appears, so that the script's Initialize has run before
        // its globals are read.
        host.step(0.02);
        EXPECT_EQ(!room->lobbySvr->global("by_lobby_logic.wide").isNil(), c.wideRuns);
        EXPECT_EQ(room->lobbySvr->exists("by_lobby_logic", "Initialize"), c.anyRuns);
        if (c.bundles && c.checked) {
            ASSERT_FALSE(requested.empty());
            EXPECT_EQ(requested.front(), wide);
        }
        if (!c.bundles) {
            // The script's bare require looks in the game's lobby scripts first, then in the hall's shared ones.
            EXPECT_EQ(requested, (std::vector<std::string>{By_RoomLogic::kLobbyScript, "by/uiqv/lobby/uiqv@fish_lobby",
                                                           "lobby/uiqv/games@fish_lobby"}));
        }
    }
    // The switch is static, so it goes back to plain loading for the tests that follow.
    HallServices::useAssetBundle = false;
}

// Runs the request over a real connection to a local server. An answer of eight zero bytes
// succeeds without a box, the four-byte error code 7 shows the system error text, and a single
// byte is too short to read and gets the message for an unreadable list.
TEST_F(ByRoomTest, RoomAnswersFromTheLoopbackHallEndInTheirBoxes) {
    using localop::HallMessage;
    localop::HallMessagePeer peer;
    localop::HttpServer server;
    peer.attach(server, "/hall");
    LocalizationHelper::SetData("by_room_test", "[0]\nlobby.msgbox.system.error=system error\n");
    struct Case {
        const char* name;
        std::string reply;
        int32_t ok;
        std::string box;
    } cases[] = {
        {"rooms", std::string("\0\0\0\0\0\0\0\0", 8), 1, ""},
        {"server error", std::string("\x07\0\0\0", 4), 2, "system error"},
        {"cut reply", std::string("\x01", 1), 2, "The room list could not be read."},
    };
    Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.setReplyFor(39, c.reply);
        box.shown.clear();
        By_RoomLogic* room = enterLobby();
        ASSERT_NE(room, nullptr);
        Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
        // The answer comes over a socket, so the wait is bound by real time, up to five seconds,
        // with frames stepped meanwhile. It also waits for the script host, which is called right
        // after to see that the script reads the same state.
        ASSERT_TRUE(localop::waitFor([&] {
            host.step(0.01);
            return room->m_iRoomInfoOk != 0 && room->lobbySvr;
        }, std::chrono::milliseconds(5000)));
        EXPECT_EQ(room->m_iRoomInfoOk, c.ok);
        EXPECT_EQ(room->lobbySvr->call("by_lobby_logic.roomInfoState")[0].asInt(), c.ok);
        if (c.box.empty()) {
            EXPECT_TRUE(box.shown.empty());
        } else {
            EXPECT_EQ(box.messages(), std::vector<std::string>{c.box});
        }
    }
    // Each visit to the lobby must send a request of its own, so three cases give at least three
    // messages.
    ASSERT_GE(peer.count(), 3u);
    EXPECT_EQ(peer.messages()[0].type, 39);
    // The lobby is left first and the HTTP object destroyed next, while the local server it was
    // pointed at still exists.
    engine::Scenes::load("by_test_empty");
    host.step(0.02);
    engine::destroyNow(Bs_GlobalHttpLogic::getInst()->sceneObject());
}

// Code 0 is the one success. Code 2 shows the text passed in, while 1, 3 and 7 ignore it and show
// a tip of their own.
TEST_F(ByRoomTest, EveryCompletionCodeHasItsBox) {
    struct Case {
        int32_t code;
        int32_t ok;
        std::string box;
    } cases[] = {{0, 1, ""},
                 {1, 2, "The room list could not be fetched. Check the network."},
                 {2, 2, "as given"},
                 {3, 2, "The room list could not be read."},
                 {7, 2, "The room list is not available."}};
    auto* obj = engine::SceneObject::create("room");
    // The component sits on an inactive object and its methods are called directly, so the boxes
    // are checked without a lobby scene or a request. The tips must be loaded first, since the box
    // texts come from them.
    obj->setActive(false);
    auto* room = obj->add<By_RoomLogic>();
    room->loadLanguage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        box.shown.clear();
        room->CallRoomInfoDone(static_cast<RoomInfoErrCode>(c.code), "as given");
        EXPECT_EQ(room->m_iRoomInfoOk, c.ok);
        if (c.box.empty()) {
            EXPECT_TRUE(box.shown.empty());
        } else {
            EXPECT_EQ(box.messages(), std::vector<std::string>{c.box});
        }
    }
}

TEST_F(ByRoomTest, MissingTipsAreLogged) {
    // Points the resources at the sandbox directory, where by_tips is not present, so loadLanguage
    // must log the failure and return.
    useResources(sandbox.path());
    auto* obj = engine::SceneObject::create("room");
    obj->setActive(false);
    obj->add<By_RoomLogic>()->loadLanguage();
    EXPECT_EQ(logs.count(Level::Error, "localization by_tips load failed!"), 1);
}

}  // namespace

namespace {

// Each request is answered with status 500, and the player must end up with the same box as for
// completion code 1 in the test of the codes.
TEST_F(ByRoomTest, AFailingHallEndShowsTheNetworkBox) {
    localop::HttpServer server;
    server.route("*", "/hall", [](const localop::HttpRequestRecord&) {
        localop::HttpReply r;
        r.status = 500;
        return r;
    });
    // The failure counts are static, so failures of earlier tests are cleared here, and those of
    // this test are cleared again at its end.
    CHttpRequest::ResetFailCounts();
    By_RoomLogic* room = enterLobby();
    ASSERT_NE(room, nullptr);
    Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.05);
        return room->m_iRoomInfoOk != 0;
    }, std::chrono::milliseconds(20000)));
    EXPECT_EQ(room->m_iRoomInfoOk, 2);
    EXPECT_EQ(box.messages(), std::vector<std::string>{"The room list could not be fetched. Check the network."});
    engine::Scenes::load("by_test_empty");
    host.step(0.02);
    engine::destroyNow(Bs_GlobalHttpLogic::getInst()->sceneObject());
    CHttpRequest::ResetFailCounts();
}

}  // namespace
