// The first fishing game's group channel: bull notices to the bulletin script,
// other messages to the session, and the loss of the channel (box only when
// the server closed it, an event-log entry either way).
#include <gtest/gtest.h>

#include <algorithm>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_GroupLogic.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "src/Game_Logic/FishShared/FishGroupLossFixture.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/IMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "support/LogCapture.h"
#include "operator/Wait.h"

namespace {

// Stands in for the session behind the group channel. It records each message it is offered and
// answers false, which shows that the channel's own return value does not depend on the session's.
struct OtherMsgSession : GameLogicBase {
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    int32_t GetMaxPlayers() override { return 4; }
    bool CallWillEnterOtherRoom(int32_t, int32_t, int32_t) override { return false; }
    bool HandleOtherMsg(int32_t id, const NetBytes& msg, int32_t len) override {
        other.push_back({id, msg, len});
        return false;
    }
    struct Got {
        int32_t id;
        NetBytes msg;
        int32_t len;
    };
    std::vector<Got> other;
};

class ByGroupLogic : public fishtest::GroupLossTest {
protected:
    // The bulletin test gives By_LuaCall a host that ends with the test body, so the shared call
    // object is closed here and not carried into the next test.
    void TearDown() override {
        GroupLossTest::TearDown();
        By_LuaCall::Close();
    }
};

TEST_F(ByGroupLogic, BullNoticesReachTheBulletinAndTheRestTheSessionUnchanged) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    // The script keeps each notice in a table, so the test can count the calls as well as read the
    // text.
    ASSERT_TRUE(lua->doString("shown = {}; by_bullui = { showGameBull = function(t) shown[#shown + 1] = t end }"));
    By_LuaCall::setLuaSvr(lua.get());
    OtherMsgSession session;
    By_GroupLogic group(&session);
    // A notice of 212 bytes whose type, 238, stands in byte 1 and whose text starts at byte 8. The
    // rest stays zero, so the script must get the text cut at the first zero byte, four characters
    // long.
    std::vector<uint8_t> bull(212, 0);
    bull[0] = 3;
    bull[1] = 238;
    for (size_t i = 0; i < 4; ++i) bull[8 + i] = static_cast<uint8_t>("fish"[i]);
    EXPECT_TRUE(group.HandleAllStack(238, bull, 212));
    EXPECT_TRUE(group.HandleAllStack(238, std::vector<uint8_t>(9, 0), 9));  // short: logged, dropped
    // One entry after two notices: the nine-byte one was reported as handled but did not get as
    // far as the script.
    ASSERT_TRUE(lua->doString("n = #shown; first = shown[1]"));
    EXPECT_EQ(lua->global("n").asInt(), 1);
    EXPECT_EQ(lua->global("first").asString(), "fish");
    EXPECT_EQ(log.count(engine::log::Level::Error, "bull notice does not parse"), 1);
    // Type 79 is no bulletin, so id, bytes and length must arrive at the session as they were
    // given. The size check of one also shows that neither notice was passed on to it.
    EXPECT_TRUE(group.HandleAllStack(79, {1, 2, 3}, 3));  // handled though the session declines it
    ASSERT_EQ(session.other.size(), 1u);
    EXPECT_EQ(session.other[0].id, 79);
    EXPECT_EQ(session.other[0].msg, (NetBytes{1, 2, 3}));
    EXPECT_EQ(session.other[0].len, 3);
}

TEST_F(ByGroupLogic, TheMainLogicMakesThisChannel) {
    By_FishMainLogic logic;
    // Initialise is what makes the channel; the cast gives null if the main logic holds a channel
    // of another class.
    logic.Initialise();
    EXPECT_NE(dynamic_cast<By_GroupLogic*>(logic.GetAllStack()), nullptr);
}

}  // namespace
