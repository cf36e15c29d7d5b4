// The fishing game's lobby host on real Lua: tips first, its own state with the
// bit-width script name in bundle mode, "Initialize", the room-information wait
// and the boxes of its outcomes.
#include "Game_Logic/QARV/Lobby/QARV_RoomLogic.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "../../Base/FakeHallHttp.h"
#include "../../Base/HallFixture.h"

namespace {

using R = QARV_RoomLogic;

// Reads in binary mode so the bytes arrive unchanged. A file that cannot be opened yields an empty
// string and no error, so a wrong name shows up only in later expectations.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/fixtures/qarv_effects/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets up a hall in which game 57, room type 0 is the current room, with an in-memory lobby script
// and tips file. The room list, HTTP service, asset loader and app values are static, so the
// constructor starts them from a known state and the destructor undoes those that could leak.
class QarvRoomLogic : public halltest::HallTest {
protected:
    QarvRoomLogic() {
        registerQARVBindings();
        QARV_GlobalData::Reset();
        AppInfo::iGameId = 57;
        AppInfo::iRoomTypeId = 0;
        RoomInfo::m_listRoomInfo.clear();
        IHallHttpMessaging::SetCurrent(&http);
        scripts[R::kLobbyScript] = fixture("lobby_logic.lua");
        // The flag is read when the load happens, not here, so a test can still turn the tips off
        // before it creates the component. Names other than the tips file give null.
        QARV_AssetLoader::loadSync = [this](const std::string& name) -> engine::AssetPtr {
            if (name != R::kTips || !withTips) return nullptr;
            std::string text = fixture("by_tips.txt");
            return std::make_shared<engine::TextAsset>("by_tips", engine::ByteBuffer(text.begin(), text.end()));
        };
    }
    // The HTTP pointer and the loader callback both refer to this fixture, so they must be cleared
    // before its members are destroyed.
    ~QarvRoomLogic() override {
        IHallHttpMessaging::SetCurrent(nullptr);
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::g_pLoader.reset();
        RoomInfo::m_listRoomInfo.clear();
        QARV_GlobalData::Reset();
        LocalizationHelper::Clear(R::kTips);
    }
    R* makeLogic() { return engine::SceneObject::create("room_logic")->add<R>(); }
    // Puts a room into the shared list. With game 57 and type 0 it matches the current room, and
    // the logic then finds it without sending a request.
    void holdRoom(int32_t game, int32_t type) {
        CHttpBaseMsg::HttpRoomInfoDef room;
        room.iGameId = game;
        room.iRoomTypeId = type;
        RoomInfo::m_listRoomInfo.push_back(room);
    }
    halltest::FakeHallHttp http;
    bool withTips = true;
};

TEST_F(QarvRoomLogic, TheLobbyScriptStartsAfterTheTipsAndAKnownRoomCompletesAtOnce) {
    holdRoom(57, 0);
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    // The Lua state exists before the script's own globals can be relied on, so one more frame
    // passes before they are read.
    host.step(0.02);
    engine::lua::LuaHost* lua = logic->lobbySvr;
    EXPECT_EQ(lua->global("torvekby1_lobby_logic.tip").asString(), "Fishing hall");
    EXPECT_EQ(lua->global("torvekby1_lobby_logic.room").asObject().get(), logic);
    EXPECT_EQ(logic->m_iRoomInfoOk, 1);  // known: same frame, nothing sent
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(requested, std::vector<std::string>{R::kLobbyScript});
}

// In bundle mode the loader puts the CPU's bit width before the @ and asks for that name first,
// falling back to the plain name only if nothing is there. With 64 bits and no suffixed script the
// requests are s64, then the plain name. Outside bundle mode the suffixed name is not asked for,
// even when it exists.
TEST_F(QarvRoomLogic, TheLoaderTriesTheBitWidthNameFirstInBundleMode) {
    const std::string s32 = "torvekby1/uiqv/lobby/uiqv32@torvekby1_lobby_logic";
    const std::string s64 = "torvekby1/uiqv/lobby/uiqv64@torvekby1_lobby_logic";
    struct Case {
        bool bundles;
        int bits;
        bool suffixedThere;
        std::vector<std::string> asked;
        bool found;
    } cases[] = {
        {false, 64, true, {R::kLobbyScript}, true},
        {true, 64, true, {s64}, true},
        {true, 32, true, {s32}, true},
        {true, 64, false, {s64, R::kLobbyScript}, true},
        {true, 32, false, {s32, R::kLobbyScript}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bundles) + "/" + std::to_string(c.bits) + "/" + std::to_string(c.suffixedThere));
        HallServices::useAssetBundle = c.bundles;
        // The callback is stored in a static, so it captures a copy of the value and not a
        // reference into this loop's table.
        const int bits = c.bits;
        HallServices::cpuBits = [bits] { return bits; };
        // Both suffixed names are removed first, or a script stored by an earlier case would
        // satisfy a case that expects the fallback.
        scripts.erase(s32);
        scripts.erase(s64);
        if (c.suffixedThere) scripts[c.bits == 32 ? s32 : s64] = "suffixed = true";
        requested.clear();
        auto text = R::LoadScript(R::kLobbyScript);
        EXPECT_EQ(requested, c.asked);
        ASSERT_TRUE(text.has_value());
        // The marker text tells which script was returned, since both names succeed in a lookup.
        EXPECT_EQ(*text == "suffixed = true", c.bundles && c.suffixedThere);
    }
    requested.clear();
    EXPECT_FALSE(R::LoadScript("torvekby1/uiqv/lobby/uiqv@missing").has_value());
}

TEST_F(QarvRoomLogic, NamesThatCouldLeaveTheAssetIndexAreRefused) {
    testsupport::LogCapture log;
    // The explicit length 3 keeps the embedded zero byte; built from the literal alone, the string
    // would end at "a". Every entry is refused before any lookup, which is why the request list
    // stays empty, and each leaves one error, seven in all.
    const std::vector<std::string> names{"../secret@x", "/etc/passwd", "torvekby1/a\\b@c", "a\nb@c",
                                         std::string("a\0b", 3), "C:/x@y", ""};
    for (const std::string& name : names) {
        requested.clear();
        EXPECT_FALSE(R::LoadScript(name).has_value()) << name;
        EXPECT_TRUE(requested.empty());
    }
    EXPECT_EQ(log.count(engine::log::Level::Error, "script refused, bad name"), 7);
}

// The bundle check comes before the script is fetched, so a failed check leaves no request at all,
// not even for the plain name. The Lua state is still created, but the script's table stays nil.
TEST_F(QarvRoomLogic, AnUncheckedBundleScriptIsNeverRun) {
    testsupport::LogCapture log;
    HallServices::useAssetBundle = true;
    HallServices::cpuBits = [] { return 64; };
    HallServices::isBundleChecked = [](const std::string&) { return false; };
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    host.step(0.02);
    EXPECT_TRUE(requested.empty());
    EXPECT_TRUE(logic->lobbySvr->global("torvekby1_lobby_logic").isNil());
    EXPECT_GE(log.count(engine::log::Level::Error, "script refused, its bundle is not checked"), 1);
}

TEST_F(QarvRoomLogic, EachOutcomeEndsTheWaitWithItsBox) {
    // Each row is a result code, its extra text, the expected m_iRoomInfoOk and the boxes shown.
    // Code 0 gives 1 and no box; the others give 2 and one box. Code 2 shows the extra text
    // itself, while -4 and 9 share the general message.
    struct Case {
        int32_t code;
        std::string extra;
        int32_t ok;
        std::vector<std::string> shown;
    } cases[] = {{0, "", 1, {}},
                 {1, "", 2, {"The room could not be reached"}},
                 {2, "system error", 2, {"system error"}},
                 {3, "", 2, {"The room answer was unreadable"}},
                 {-4, "", 2, {"The room is not available"}},
                 {9, "", 2, {"The room is not available"}}};
    // No room is held here, so the lookup cannot complete at once and getRoomInfo has to wait for
    // an answer.
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        box.shown.clear();
        // Startup may already have registered a handler, so the map is emptied to prove that this
        // call registers its own.
        http.handlers.clear();
        engine::TaskHandle wait = logic->startTask(logic->getRoomInfo());
        // The task runs up to its first wait inside startTask, so the result is already back to 0
        // here, whatever the previous case left.
        EXPECT_EQ(logic->m_iRoomInfoOk, 0);
        ASSERT_EQ(http.handlers.count(39), 1u);
        host.step(0.02);
        EXPECT_TRUE(logic->isTaskRunning(wait));
        // The result and the box are set within this call, but the waiting task notices only when
        // it is next resumed, hence the step before it is checked as ended.
        logic->CallRoomInfoDone(static_cast<RoomInfoErrCode>(c.code), c.extra);
        EXPECT_EQ(logic->m_iRoomInfoOk, c.ok);
        EXPECT_EQ(box.messages(), c.shown);
        host.step(0.02);
        EXPECT_FALSE(logic->isTaskRunning(wait));
    }
    box.shown.clear();
    logic->startTask(logic->getRoomInfo());
    // Takes the path through the registered handler instead of calling the outcome directly, and
    // must end as code 1 does.
    http.deliver(39, HallHttpReply{true, {}, true});
    EXPECT_EQ(logic->m_iRoomInfoOk, 2);
    EXPECT_EQ(box.messages(), std::vector<std::string>{"The room could not be reached"});
}

// Missing tips cost one error entry but do not stop the start: the known room still completes with
// 1.
TEST_F(QarvRoomLogic, MissingTipsAreLoggedAndTheStateGoesWithTheComponent) {
    testsupport::LogCapture log;
    withTips = false;
    holdRoom(57, 0);
    R* logic = makeLogic();
    ASSERT_TRUE(stepUntil([&] { return logic->lobbySvr != nullptr; }));
    host.step(0.02);
    EXPECT_EQ(log.count(engine::log::Level::Error, "localization by_tips load failed!"), 1);
    EXPECT_EQ(logic->m_iRoomInfoOk, 1);
    engine::destroy(logic->sceneObject());
    // Destruction takes effect during a frame, so a step is needed before OnDestroy has run and
    // the Lua state is gone.
    host.step(0.02);
    EXPECT_EQ(log.count("room logic: OnDestroy end"), 1);
    EXPECT_EQ(engine::lua::LuaHost::current(), nullptr);
}

}  // namespace
