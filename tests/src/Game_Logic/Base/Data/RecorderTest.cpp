#include "DataFixture.h"

#include "Game_Logic/Base/Bs_GameRecorder.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgRecords.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "engine/prefs/Prefs.h"
#include "src/PexaBase5/GameRecorders/FakeRecorderSender.h"
#include "operator/Layouts.h"

using namespace halldatatest;

namespace {

using recordertest::FakeSender;
using localop::Bytes;
using localop::putLe32;

Lb_TraceGameStateRes answer(int32_t rt, int32_t first) {
    Lb_TraceGameStateRes r;
    r.iRt = rt;
    r.iNowState[0] = first;
    return r;
}

}  // namespace

class RecorderTest : public DataTest {
protected:
    RecorderTest() {
        engine::appPrefs().deleteAll();
        rec.setGameId(57);
        rec.setAgentId(1121);
        rec.setVersion(3.01f);
        rec.setMac("AA:BB");
    }
    ~RecorderTest() override { engine::appPrefs().deleteAll(); }
    FakeSender sender;
    Bs_GameRecorder rec;
};

TEST_F(RecorderTest, WithoutSenderNothingIsSent) {
    engine::log::LogCapture logs;
    EXPECT_TRUE(rec.recordByMac(0, 5));
    EXPECT_TRUE(logs.contains("GameRecorder_360._sendToServer..............."));
    EXPECT_TRUE(logs.contains("_sendToServer failed: call setHttpSender first!"));
}

TEST_F(RecorderTest, DeviceRiseSendsTheDeviceRecord) {
    engine::log::LogCapture logs;
    rec.setHttpSender(&sender);
    EXPECT_TRUE(logs.contains("setHttpSender...................."));
    ASSERT_TRUE(sender.handlers.count(41104) && sender.handlers.count(41105));
    ASSERT_TRUE(rec.recordByMac(2, 9));
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].first, 41104);
    // Head (16 zero bytes until the packer fills it), game, agent, version,
    // the eight steps, then the 40-byte device id.
    Bytes expected(16, 0);
    putLe32(expected, 57);
    putLe32(expected, 1121);
    putLe32(expected, 301);
    for (int i = 0; i < 8; ++i) putLe32(expected, i == 2 ? 9 : 0);
    const std::string mac = "AA:BB";
    expected.insert(expected.end(), mac.begin(), mac.end());
    expected.resize(expected.size() + 40 - mac.size(), 0);
    EXPECT_EQ(sender.sent[0].second, expected);
}

TEST_F(RecorderTest, RejectedDeviceAnswerDropsOnlyTheDeviceCache) {
    rec.setHttpSender(&sender);
    rec.recordByMac(0, 5);
    rec.recordByUserId(0, 6);
    sender.reply(41105, answer(0, 6));
    EXPECT_EQ(engine::appPrefs().getInt(rec.userKey(0), 0), 6);
    sender.reply(41104, answer(1, 99));
    EXPECT_FALSE(rec.m_iTmpMacState);
    ASSERT_TRUE(rec.m_iTmpUidState);
    EXPECT_EQ((*rec.m_iTmpUidState)[0], 6);
    EXPECT_EQ(rec.getRecordOfMac(0), 0);  // reloaded from the stored settings
    sender.reply(41104, std::nullopt);
    EXPECT_FALSE(rec.m_iTmpMacState);
    // A confirmed answer stores the server's values.
    rec.recordByMac(1, 4);
    sender.reply(41104, answer(0, 12));
    EXPECT_EQ(engine::appPrefs().getInt(rec.macKey(0), 0), 12);
    EXPECT_EQ(rec.getRecordOfMac(0), 12);
}

namespace {
// Sends by type, as the base recorder does on a rise.
struct TypedRecorder : Bs_GameRecorder {
    using Bs_GameRecorder::_sendToSever;
};
}  // namespace

TEST_F(RecorderTest, TheTypeOfASendPicksItsRecord) {
    TypedRecorder typed;
    typed.setGameId(57);
    typed.setAgentId(1121);
    typed.setVersion(3.01f);
    typed.setMac("AA:BB");
    typed.setUserName("ann");
    typed.setHttpSender(&sender);
    Utilities::StateArray states{};
    states[0] = 3;
    Bytes device(16, 0);
    putLe32(device, 57);
    putLe32(device, 1121);
    putLe32(device, 301);
    for (int i = 0; i < 8; ++i) putLe32(device, i == 0 ? 3 : 0);
    device.insert(device.end(), {'A', 'A', ':', 'B', 'B'});
    device.resize(device.size() + 35, 0);
    for (int32_t type : {41104, 7}) {
        sender.sent.clear();
        typed._sendToSever(type, states);
        ASSERT_EQ(sender.sent.size(), 1u) << type;
        EXPECT_EQ(sender.sent[0].first, type);
        EXPECT_EQ(sender.sent[0].second, device) << type;
    }
    sender.sent.clear();
    typed._sendToSever(41105, states);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_NE(sender.sent[0].second, device);
    // The user record: head, game, user, agent, version, then the steps.
    ASSERT_GE(sender.sent[0].second.size(), 36u + 32u);
    EXPECT_EQ(sender.sent[0].second[32], 3);
    const std::string text(sender.sent[0].second.begin(), sender.sent[0].second.end());
    EXPECT_NE(text.find("ann"), std::string::npos);
}

TEST_F(RecorderTest, ReplyBytesAreTheAnswerRecordWhateverTheType) {
    Bytes bytes;
    putLe32(bytes, 0);
    for (int i = 0; i < 8; ++i) putLe32(bytes, i + 1);
    NetBytes net(bytes.begin(), bytes.end());
    for (int32_t type : {41104, 41105, 7}) {
        auto res = rec.getObjectByMsgType(type, &net);
        ASSERT_TRUE(res) << type;
        EXPECT_EQ(res->iNowState[7], 8);
    }
    EXPECT_FALSE(rec.getObjectByMsgType(41104, nullptr));
}
