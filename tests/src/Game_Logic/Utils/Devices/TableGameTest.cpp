// The seated script table session (seat mapping, result and seat callbacks as
// the scripts set them) and the replay record decoder, on hand-written bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/ReplayRecordData.h"
#include "Game_Logic/Utils/Table_GameLogic.h"
#include "Game_Logic/Utils/Table_LogicRunner.h"
#include "PexaBase5/CTcpBaseMsgID.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Codec.h"
#include "src/Game_Logic/Base/HallFixture.h"

namespace {

class TableGameTest : public halltest::HallTest {
protected:
    TableGameTest() {
        engine::Platform::current().scripted()->defineClass("com.plovik.base.AndroidApi");
        logic.Initialise();
    }
    // Runs `code` defining setup(logic) in the hall state and calls it.
    void setupFromScript(const std::string& code) {
        auto* lua = hallState();
        ASSERT_TRUE(lua->doString(code));
        engine::Callback<void(Table_GameLogic*)> setup(lua->function("setup"));
        setup(&logic);
    }
    Table_GameLogic logic;
};

TEST_F(TableGameTest, FourSeatsRotateSoTheOwnPlayerSitsAtTheFixedSeat) {
    logic.SetSomeParams(4, 0);
    logic.m_sPlayerNode->cTableNumExtra = 2;
    EXPECT_EQ(logic.GetMaxPlayers(), 4);
    EXPECT_EQ(logic.m_sTableItem->m_iFixedPos, 0);
    struct Case {
        int32_t client, server;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 0}, Case{3, 1}}) {
        EXPECT_EQ(logic.GetServerPos(c.client), c.server) << c.client;
        EXPECT_EQ(logic.GetClientPos(c.server), c.client) << c.server;
    }
    auto node = std::make_shared<PlayerNodeBase>();
    ASSERT_TRUE(logic.m_sTableItem->SetPlayerNode(3, node));
    EXPECT_EQ(logic.GetServerNode(1), node);  // server seat 1 shows at client seat 3
    EXPECT_EQ(logic.GetServerNode(2), nullptr);
}

TEST_F(TableGameTest, NegativeFixedSeatKeepsTheServersNumbers) {
    logic.SetSomeParams(4, -1);
    logic.m_sPlayerNode->cTableNumExtra = 2;
    for (int32_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(logic.GetServerPos(seat), seat);
        EXPECT_EQ(logic.GetClientPos(seat), seat);
    }
}

TEST_F(TableGameTest, ScriptCallbacksHearResultsAndSeatChanges) {
    setupFromScript(R"(
        seen = ""
        function setup(logic)
            logic:SetSomeParams(6, 1)
            logic.onPlayerChanged = function(seat, entered) seen = seen .. "seat " .. seat .. tostring(entered) .. ";" end
            logic.gameResultMsg = function(bytes, len) seen = seen .. "result " .. len .. " " .. bytes[0] .. ";" end
            seen = seen .. "max " .. logic:GetMaxPlayers() .. ";"
        end)");
    const NetBytes result{0x09, 0x08, 0x07};
    EXPECT_TRUE(logic.HandleMsg(1, CTcpBaseMsgID::GAME_RESULT_SERVER_MSG, MsgContent(result), 3));
    logic.CallPlayerChanged(4, true);
    logic.CallPlayerChanged(2, false);
    auto* lua = hallState();
    EXPECT_EQ(lua->global("seen").toString(), "max 6;result 3 9;seat 4true;seat 2false;");
}

TEST_F(TableGameTest, ResultWithoutCallbackIsDropped) {
    engine::log::LogCapture log;
    const NetBytes result{1, 2};
    EXPECT_TRUE(logic.HandleMsg(1, CTcpBaseMsgID::GAME_RESULT_SERVER_MSG, MsgContent(result), 2));
    logic.CallPlayerChanged(0, true);
    EXPECT_EQ(log.count(engine::log::Level::Error), 0u);
}

TEST_F(TableGameTest, RunnerBuildsATableSession) {
    auto* runner = engine::SceneObject::create("runner")->add<Table_LogicRunner>();
    std::unique_ptr<Lua_GameLogic> session(runner->GenGameLogic());
    EXPECT_NE(dynamic_cast<Table_GameLogic*>(session.get()), nullptr);
}

std::string b64(const std::vector<uint8_t>& bytes) { return engine::base64Encode(bytes); }

TEST(ReplayRecordDataTest, HeadThenTheMessageFromOffsetSix) {
    // type 0xE5, follow 1, length 3 (LE), then the message.
    const ReplayRecordData r = ReplayRecordData::Decode(b64({0xE5, 0x01, 0x03, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(r.msgType, 0xE5);
    EXPECT_EQ(r.followMsg, 1);
    EXPECT_EQ(r.msgLen, 3);
    EXPECT_EQ(r.msgBytes.vec(), (std::vector<uint8_t>{0xAA, 0xBB, 0xCC}));

    const ReplayRecordData empty = ReplayRecordData::Decode(b64({7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(empty.msgLen, 0);
    EXPECT_TRUE(empty.msgBytes.empty());
}

TEST(ReplayRecordDataTest, BadRecordsFailTheDecode) {
    for (const std::string& text : {b64({1, 0, 4, 0, 0, 0, 9, 9, 9}),           // length past the data
                                    b64({1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 9}),     // negative length
                                    b64({1, 0, 0, 0, 0}),                       // under six bytes
                                    std::string(""), std::string("not base64!")}) {
        EXPECT_THROW(ReplayRecordData::Decode(text), std::invalid_argument) << text;
    }
}

TEST_F(TableGameTest, ScriptsDecodeReplaysAndSeeTheirErrors) {
    auto* lua = hallState();
    ASSERT_TRUE(lua->doString("local r = ReplayRecordData.Decode('" + b64({2, 0, 1, 0, 0, 0, 0x41}) + "')\n"
                              "decoded = r.msgType .. ',' .. r.msgLen .. ',' .. r.msgBytes[0]\n"
                              "ok, err = pcall(ReplayRecordData.Decode, 'AAAA')\n"
                              "failed = tostring(ok) .. ' ' .. tostring(err)"));
    EXPECT_EQ(lua->global("decoded").toString(), "2,1,65");
    EXPECT_NE(lua->global("failed").toString().find("false"), std::string::npos);
    EXPECT_NE(lua->global("failed").toString().find("fewer than the head"), std::string::npos);
}

}  // namespace
