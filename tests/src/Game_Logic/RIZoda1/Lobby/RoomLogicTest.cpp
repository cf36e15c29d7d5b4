// The game's own lobby scene on real Lua: tips, the lobby script with its
// bit-width name, the room-information wait and its message boxes.
#include "Game_Logic/RIZoda1/Lobby/RiZoda1_RoomLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Controls.h"
#include "support/LogCapture.h"
#include "../../Base/FakeHallHttp.h"
#include "../../Base/HallFixture.h"

namespace {

using R = RiZoda1_RoomLogic;

// Reads a file relative to content/rizoda1 in the source tree; "../" in the name reaches the
// neighbouring bundles folder. The stream is not checked, so a missing file comes back as an empty
// text and shows up later as a script or scene that lacks its content.
std::string contentFile(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/rizoda1/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lobby depends on static state: the game's values, AppInfo, the hall's room list, the http
// receiver and the asset loader. The constructor sets all of these for game 56 and room type 0,
// and the room list starts empty, so a test that wants a held room adds it before making the
// logic.
class RiZoda1RoomLogic : public halltest::HallTest {
protected:
    RiZoda1RoomLogic() {
        registerRiZoda1ShellBindings();
        RiZoda1_GlobalData::values = {};
        RiZoda1_GlobalData::strGamePath = "rz";
        AppInfo::iGameId = 56;
        AppInfo::iRoomTypeId = 0;
        RoomInfo::m_listRoomInfo.clear();
        IHallHttpMessaging::SetCurrent(&http);
        // The script is served under its plain name, so tests about the bit-width name have to add
        // that entry themselves.
        scripts[kScript] = contentFile("uiqv/lobby/by_lobby_logic.lua");
        RiZoda1_AssetLoader::loadSync = [this](const std::string& name) -> engine::AssetPtr {
            // Only the tips text can be loaded, and withTips is read at the time of the load. A
            // test may therefore switch it off after the constructor, as long as the logic is not
            // started yet.
            if (name != "rz/config/by_tips" || !withTips) return nullptr;
            std::string text = contentFile("config/by_tips.txt");
            return std::make_shared<engine::TextAsset>("by_tips", engine::ByteBuffer(text.begin(), text.end()));
        };
        // An empty builder is enough, because the tests look only at the name of the active scene
        // after a room is entered.
        for (const char* scene : {"rz_game"}) engine::Scenes::registerBuilder(scene, [] {});
    }
    ~RiZoda1RoomLogic() override {
        // The receiver is a member of this fixture, so the static pointer to it must be cleared
        // before the member goes away.
        IHallHttpMessaging::SetCurrent(nullptr);
        // The loader function captured this fixture and must not outlive it.
        RiZoda1_AssetLoader::loadSync = {};
        RiZoda1_AssetLoader::g_pLoader.reset();
        RoomInfo::m_listRoomInfo.clear();
        RiZoda1_GlobalData::values = {};
        LocalizationHelper::Clear("rz/config/by_tips");
    }
    // The Lua state is not there yet when this returns: lobbySvr stays null until a later frame,
    // so the tests step until it is set.
    R* makeLogic() { return engine::SceneObject::create("room_logic")->add<R>(); }
    // Puts a room into the hall's list. Both the game id and the room type have to match AppInfo
    // for the wait to end without a request.
    void holdRoom(int32_t game, int32_t type) {
        CHttpBaseMsg::HttpRoomInfoDef room;
        room.iGameId = game;
        room.iRoomTypeId = type;
        RoomInfo::m_listRoomInfo.push_back(room);
    }

    static constexpr const char* kScript = "rz/uiqv/lobby/uiqv@by_lobby_logic";
    halltest::FakeHallHttp http;
    bool withTips = true;
};

TEST_F(RiZoda1RoomLogic, StartsTheLobbyScriptWhichEntersAHeldRoomAtOnce) {
    holdRoom(56, 0);
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    host.step(0.02);
    engine::lua::LuaHost* lua = logic->lobbySvr;
    EXPECT_EQ(lua->global("by_lobby_logic.title").asString(), "Fishing hall");  // tips registered first
    EXPECT_EQ(lua->global("by_lobby_logic.room").asObject().get(), logic);
    EXPECT_EQ(logic->m_iRoomInfoOk, 1);  // the held answer, no request
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(requested, (std::vector<std::string>{kScript}));  // no bundles: the plain name only

    // Entering writes the chosen type to the game's data and to AppInfo in the call itself. The
    // scene changes with the next frame, hence the step before its name is checked.
    auto entered = lua->call("by_lobby_logic.enterRoom", 3);
    EXPECT_TRUE(entered.at(0).asBool());
    EXPECT_EQ(RiZoda1_GlobalData::selectedRoomType, 3);
    EXPECT_EQ(AppInfo::iRoomTypeId, 3);
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "rz_game");
}

// The game's lobby as its bundle holds it (scene file and script): the rooms
// the hall holds for the game open once the profiles had their frames, one
// button each, and the one touched is the room the table enters.
TEST_F(RiZoda1RoomLogic, TheBundlesLobbyOpensItsRoomsAfterTheProfilesAndEntersTheOneTouched) {
    // The bundle's script takes the place of the one set in the constructor. This has to happen
    // before the scene is instantiated, because the logic asks for its script once it runs.
    scripts[kScript] = contentFile("../bundles/rizoda1/uiqv/lobby/uiqv/by_lobby_logic.lua");
    // The room list the fishing lobbies share, found by the script's bare require.
    scripts["lobby/uiqv/games@fish_lobby"] = contentFile("../bundles/lobby/uiqv/games/fish_lobby.lua");
    // This loader records each name and answers with nothing, so the test can see that the
    // profiles were asked for. The rooms still open although no profile was delivered.
    std::vector<std::string> loaded;
    RiZoda1_AssetLoader::loadSync = [&](const std::string& name) -> engine::AssetPtr {
        loaded.push_back(name);
        return nullptr;
    };
    holdRoom(56, 0);
    // A room of another game stands between the two of game 56. It must be left out, which gives
    // two rooms with the types "0,4".
    holdRoom(57, 2);
    holdRoom(56, 4);
    const std::string text = contentFile("../bundles/rizoda1/scenes/rizoda1_lobby.scene.json");
    std::string error;
    auto scene = engine::Template::parse("rizoda1_lobby", {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                                         error);
    ASSERT_TRUE(scene) << error;
    ASSERT_EQ(engine::instantiateRoots(*scene).size(), 3u);
    auto* logic = engine::SceneObject::find("room_logic")->get<R>();
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    engine::lua::LuaHost* lua = logic->lobbySvr;
    host.step(0.02);
    EXPECT_EQ(logic->m_iRoomInfoOk, 1);
    EXPECT_TRUE(lua->global("by_lobby_logic.rooms").isNil());  // the profiles still load
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), "rz/game/profiles/rz_persistdata"), loaded.end());
    ASSERT_TRUE(stepUntil([&] { return !lua->global("by_lobby_logic.rooms").isNil(); }, 12));
    EXPECT_EQ(lua->global("by_lobby_logic.rooms").asInt(), 2);
    EXPECT_EQ(lua->global("by_lobby_logic.roomTypes").asString(), "0,4");
    engine::Transform* list = engine::SceneObject::find("room_list")->transform();
    // Two rooms use the first two buttons, so the third is hidden. Button 2 belongs to the second
    // room of this game, type 4, and not to the second entry of the hall's list, which is type 2
    // of game 57.
    EXPECT_FALSE(list->find("room_3")->sceneObject()->activeSelf());
    list->find("room_2")->sceneObject()->get<engine::Button>()->press();
    EXPECT_EQ(RiZoda1_GlobalData::selectedRoomType, 4);
    EXPECT_EQ(AppInfo::iRoomTypeId, 4);
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "rz_game");
}

TEST_F(RiZoda1RoomLogic, WithBundlesTheBitWidthNameComesFirst) {
    struct Case {
        bool variantThere;
        // The names expected in order. When the 64-bit name is found, the plain one is not asked
        // for; when it is missing, the plain name follows as the fallback.
        std::vector<std::string> asked;
    } cases[] = {{true, {"rz/uiqv/lobby/uiqv64@by_lobby_logic"}},
                 {false, {"rz/uiqv/lobby/uiqv64@by_lobby_logic", kScript}}};
    HallServices::useAssetBundle = true;
    HallServices::cpuBits = [] { return 64; };
    holdRoom(56, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variantThere);
        if (c.variantThere)
            scripts["rz/uiqv/lobby/uiqv64@by_lobby_logic"] = scripts[kScript];
        else
            scripts.erase("rz/uiqv/lobby/uiqv64@by_lobby_logic");
        // The list of requests is shared by both rounds, so the first round's names would
        // otherwise count in the second.
        requested.clear();
        R* logic = makeLogic();
        ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
        host.step(0.02);
        EXPECT_EQ(requested, c.asked);
        EXPECT_EQ(logic->m_iRoomInfoOk, 1);
        // The first logic is destroyed and given a frame to go before the next round makes its
        // own, since both would use the same script environment.
        engine::destroy(logic->sceneObject());
        host.step(0.02);
    }
}

TEST_F(RiZoda1RoomLogic, AnUncheckedBundleScriptIsRefused) {
    testsupport::LogCapture log;
    HallServices::useAssetBundle = true;
    HallServices::cpuBits = [] { return 64; };
    // The check comes before the read. The script is available under its plain name, yet no
    // request is made for it.
    HallServices::isBundleChecked = [](const std::string&) { return false; };
    holdRoom(56, 0);
    R* logic = makeLogic();
    // The Lua state still comes up after a refusal; what is missing is the script's table, as the
    // nil below shows.
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    host.step(0.02);
    EXPECT_TRUE(requested.empty());  // never read
    EXPECT_TRUE(logic->lobbySvr->global("by_lobby_logic").isNil());
    EXPECT_GE(log.count(engine::log::Level::Error, "script refused, its bundle is not checked"), 1);
}

TEST_F(RiZoda1RoomLogic, AHeldRoomEndsTheWaitInTheSameFrame) {
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    host.step(0.02);
    EXPECT_EQ(logic->m_iRoomInfoOk, 0);  // the script's own request is still open
    holdRoom(56, 0);
    // The task runs up to its first wait inside startTask, so a held room sets the result to 1 and
    // ends the task without a step. The value 0 means that an answer is still awaited.
    engine::TaskHandle wait = logic->startTask(logic->getRoomInfo());
    EXPECT_EQ(logic->m_iRoomInfoOk, 1);
    EXPECT_FALSE(logic->isTaskRunning(wait));
    AppInfo::iRoomTypeId = 2;  // another room type of the same game is not held
    // Type 2 is wanted while the list holds type 0, so the result goes back to 0 and the task
    // stays open.
    wait = logic->startTask(logic->getRoomInfo());
    EXPECT_EQ(logic->m_iRoomInfoOk, 0);
    EXPECT_TRUE(logic->isTaskRunning(wait));
}

TEST_F(RiZoda1RoomLogic, OutcomesEndTheWaitAndShowTheirBox) {
    struct Case {
        int32_t code;
        std::string extra;
        // The expected wait result: 1 for success, which shows no box, and 2 for a failure, which
        // shows one. The extra text appears for code 2; codes 1 and 3 have texts of their own, and
        // 7 gets a general one.
        int32_t ok;
        std::vector<std::string> shown;
    } cases[] = {{0, "", 1, {}},
                 {1, "", 2, {"The network is not reachable, please try again."}},
                 {2, "system error", 2, {"system error"}},
                 {3, "", 2, {"The room list could not be read."}},
                 {7, "", 2, {"The rooms are not available now."}}};
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        box.shown.clear();
        // The handlers are emptied each round, so finding one for message 39 proves that this wait
        // registered it anew.
        http.handlers.clear();
        logic->startTask(logic->getRoomInfo());
        EXPECT_EQ(logic->m_iRoomInfoOk, 0);
        ASSERT_EQ(http.handlers.count(39), 1u);
        host.step(0.02);
        EXPECT_EQ(logic->m_iRoomInfoOk, 0);  // still waiting for the answer
        // The answer ends the wait and shows the box within the call, so both are checked without
        // another step.
        logic->CallRoomInfoDone(static_cast<RoomInfoErrCode>(c.code), c.extra);
        EXPECT_EQ(logic->m_iRoomInfoOk, c.ok);
        EXPECT_EQ(box.messages(), c.shown);
    }
    // The hall's own transport failure takes the same way.
    box.shown.clear();
    logic->startTask(logic->getRoomInfo());
    http.deliver(39, HallHttpReply{true, {}, true});
    EXPECT_EQ(logic->m_iRoomInfoOk, 2);
    EXPECT_EQ(box.messages(), (std::vector<std::string>{"The network is not reachable, please try again."}));
}

TEST_F(RiZoda1RoomLogic, MissingTipsOnlyLog) {
    testsupport::LogCapture log;
    // This must be set before the logic is made, because the tips are loaded when it starts. Their
    // absence costs one error line, and the room wait still ends with 1.
    withTips = false;
    holdRoom(56, 0);
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    host.step(0.02);
    EXPECT_EQ(log.count(engine::log::Level::Error, "localization by_tips load failed!"), 1);
    EXPECT_EQ(logic->m_iRoomInfoOk, 1);
}

TEST_F(RiZoda1RoomLogic, TheLobbyStateLivesExactlyAsLongAsTheComponent) {
    testsupport::LogCapture log;
    // The object is destroyed once while its Lua state is still being made and once after it is
    // ready. Both ways must leave no current Lua state behind.
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        log.clear();
        holdRoom(56, 0);
        R* logic = makeLogic();
        host.step(0.02);  // started; the state initialises in a later frame
        if (ready) {
            ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
        }
        EXPECT_EQ(logic->lobbySvr != nullptr, ready);
        engine::destroy(logic->sceneObject());
        host.step(0.02);
        // The shorter text is also part of the "end" line, so one complete destruction counts as
        // two here and as one for the longer text.
        EXPECT_EQ(log.count("room logic: OnDestroy"), 2);  // both lines
        EXPECT_EQ(log.count("room logic: OnDestroy end"), 1);
        EXPECT_EQ(engine::lua::LuaHost::current(), nullptr);
        // One more frame would reveal an initialisation that carried on after its component was
        // gone.
        host.step(0.02);
        EXPECT_EQ(engine::lua::LuaHost::current(), nullptr);  // nothing left to finish later
    }
}

}  // namespace
