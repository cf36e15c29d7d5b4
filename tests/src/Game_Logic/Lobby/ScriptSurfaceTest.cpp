#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game_Logic/Lobby/Bindings.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

using namespace testsupport;
using namespace localop;

class LobbyScriptSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::reset().setSandbox(sandbox.path());
        registerLobbyBindings();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
        lua->setErrorHook([this](const std::string& text) { errors += text; });
        LogManager::getInst()->resetRates();
    }
    void TearDown() override {
        lua.reset();
        engine::Platform::reset();
    }
    void run(const std::string& code) { ASSERT_TRUE(lua->doString(code)) << errors; }

    TempDir sandbox{"lobby_script"};
    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

TEST_F(LobbyScriptSurfaceTest, ScriptsReachRecordsRecorderAndTransfers) {
    HttpServer server;
    server.route("/f.bin", HttpReply::text(std::string(321, 'q')));
    lua->setGlobal("url", server.url("/f.bin"));
    lua->setGlobal("path", (sandbox / "dl/f.bin").string());
    run(R"(
        recordType = Lb_HttpMsgId.RECORD_STH_MSG
        local q = Lb_DailyLoginConfReq()
        q.iUserID = 5
        q.szUserName = "abc"
        wireSize = #XConvert.ToByte(q)
        local r = Utilities.GameRecorderAdapter.getRecorder()
        r:setVersion(3.01)
        version = r.m_iVersion
        rose = r:recordByMac(Utilities.LOBBY_RECORD_STATE.STATE_FIELD0, 4)
        again = r:recordByMac(0, 4)
        timeout = FileUploader.iSocketTimeOut
        FileDder.getFileSize(url, function(n) size = n end)
        FileDder.startDd(url, path, function(ok) saved = ok end, function(d, t, p) end, 3)
    )");
    ASSERT_TRUE(waitFor([&] {
        host.step(0.05);
        return !lua->global("size").isNil() && !lua->global("saved").isNil();
    }));
    EXPECT_EQ(lua->global("recordType").asInt(), 41103);
    EXPECT_EQ(lua->global("wireSize").asInt(), 16 + 4 + 64 + 12);
    EXPECT_EQ(lua->global("version").asInt(), 301);
    EXPECT_TRUE(lua->global("rose").asBool());
    EXPECT_FALSE(lua->global("again").asBool());
    EXPECT_EQ(lua->global("timeout").asInt(), 10000);
    EXPECT_EQ(lua->global("size").asInt(), 321);
    EXPECT_TRUE(lua->global("saved").asBool());
    EXPECT_TRUE(std::filesystem::exists(sandbox / "dl/f.bin"));
}

}  // namespace
