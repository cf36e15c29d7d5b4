/*
 * Tests the table connection in both directions, once plain and once encrypted. A test connects
 * first, then works one side: it sends records through client and compares the payloads that
 * frames() hands back, or it has the server write bytes and pumps until the listener holds the
 * expected number of events. The listener keeps types and message bytes in parallel lists, and a
 * closed connection shows up among the types as a code of its own.
 */
#include <gtest/gtest.h>

#include "Game_Logic/By/Net/By_UdpMsgReader.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/By/Net/By_UdpSocketSetup.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "src/Game_Logic/FishShared/FishSocketFixture.h"
#include "operator/ByTableLayouts.h"
#include "support/LogCapture.h"

namespace {

using namespace testsupport;
using namespace localop;
using Id = By_UdpSocketMsgId;

constexpr int32_t kByPeer = fishtest::kPeerClosed;

class BySocketTest : public fishtest::FishSocketTest<By_UdpSocketSetup> {};

}  // namespace

// The test leaves cMsgType alone, yet the payload starts with 05, so Send puts the id there
// itself. The rest is little endian: the angle -30 is 0xFFE2 and goes out as E2 FF, the bet 250 as
// FA and seven zeros. The record takes 24 bytes and the frame head 4, which gives 28; the cipher
// adds 16.
TEST_P(BySocketTest, ShotGoesOutWithItsIdInByteZero) {
    connect();
    By_UdpShotReqDef shot;
    shot.cShotID = 21;
    shot.sAngleValue = -30;
    shot.cVirtualPos = 1;
    shot.cPos = 3;
    shot.usBetValue = 250;
    shot.cSpShotType = 1;
    EXPECT_EQ(client.Send(Id::UDP_SHOT_REQ_MSG, XRecordRef(shot)), encrypted() ? 4 + 24 + 16 : 28);
    const auto f = frames(1);
    EXPECT_EQ(f[0].payload, hexBytes("05 15 E2FF 01 03 0000 FA00000000000000 01 00000000000000"));
}

// The token has 40 characters and its field 32 bytes, from 8 to 39, so TAIL0123 is lost and the
// table id follows untouched at 40. The log is searched for the first 16 characters, so even a
// shortened token in it would fail the test.
TEST_P(BySocketTest, LoginTokenReachesTheTableCutTo32AndNeverTheLog) {
    LogCapture log;
    connect();
    By_UdpLoginReqDef login;
    login.cClientWeapon = 255;
    login.iUserID = 1234;
    login.szUserToken = "0123456789abcdef0123456789abcdefTAIL0123";
    login.iTableID = 4;
    EXPECT_GT(client.Send(Id::UDP_LOGIN_REQ_MSG, XRecordRef(login)), 0);
    const auto f = frames(1);
    ASSERT_EQ(f[0].payload.size(), 404u);
    EXPECT_EQ(f[0].type(), 1);
    EXPECT_EQ(std::string(f[0].payload.begin() + 8, f[0].payload.begin() + 40), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(readLe(f[0].payload, 40, 4), 4u);
    EXPECT_EQ(log.count("0123456789abcdef"), 0);
}

TEST_P(BySocketTest, ServerMessagesArriveByTheirFirstByte) {
    connect();
    by::Login login;
    login.tollGate = 3;
    login.fish = {{50001, 0, 5}, {7, 0, 9}};
    const Bytes loginRes = by::loginResult(login);
    const Bytes special = by::specialFish(42, 150010, 40, 17);
    ASSERT_TRUE(serverSend({server.tableMessage(loginRes), server.tableMessage(special),
                            server.tableMessage(Bytes{Id::UDP_KEEP_ALIVE_REQ})}));
    ASSERT_TRUE(pumpUntil(3));
    EXPECT_EQ(listener.types, (std::vector<int32_t>{2, 21, 69}));
    EXPECT_EQ(listener.data[0], loginRes);
    const auto msg = By_UdpMsgReader::ReadLoginRes(listener.data[0]);
    ASSERT_TRUE(msg.ok());
    // The length packed into the result has to cover the fish that follow the fixed part, here two
    // of them.
    EXPECT_EQ(By_UdpPacked::MessageLenOf(msg->res.iFishNumDataLen), listener.data[0].size());
    EXPECT_EQ(msg->fish.size(), 2u);
    EXPECT_EQ(listener.data[1], special);
    EXPECT_EQ(listener.data[2], Bytes{69});
}

TEST_P(BySocketTest, AFrameMarkedTheOtherWayIsDroppedAndTheNextDelivered) {
    LogCapture log;
    connect();
    // The frame is well formed but carries the opposite encryption mark. It costs one log line and
    // no event, which is why one pumped event is enough and must be the type 3 message.
    const Bytes wrong = outerFrame(Bytes(32, 8), !encrypted());
    ASSERT_TRUE(serverSend({PeerAction::write(wrong), server.tableMessage(Bytes{3, 0, 77, 0})}));
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types, std::vector<int32_t>{3});
    EXPECT_EQ(log.count("udp frame dropped: marked"), 1);
    EXPECT_TRUE(client.IsConnect());
}

TEST_P(BySocketTest, ABrokenFrameMarkClosesTheConnection) {
    LogCapture log;
    connect();
    ASSERT_TRUE(serverSend({PeerAction::write(Bytes{4, 1, 0, 5, 3})}));
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types, std::vector<int32_t>{kByPeer});
    EXPECT_EQ(log.count("CNetClient: msg flag error."), 1);
}

TEST_P(BySocketTest, NetRequestSentRawKeepsTheHeadTheSenderFilled) {
    LogCapture log;
    connect();
    By_UdpShotNetReqDef head;
    head.cMsgType = uint8_t(Id::UDP_SHOT_NET_REQ_MSG);
    // SendRecords leaves the head as it is, so the id has to be filled in here, unlike with
    // client.Send.
    head.cShotID = 8;
    head.iPosAndFishNum = By_UdpPacked::PosAndFishNum(2, 2);
    std::vector<By_UdpShotDeadFishInfoDef> fish(2);
    std::vector<XRecordRef> records{XRecordRef(head)};
    for (size_t i = 0; i < fish.size(); ++i) {
        fish[i].iFishInfo = *By_UdpPacked::PackFish(uint32_t(10 + i), 1, 40);
        records.emplace_back(fish[i]);
    }
    EXPECT_GT(By_UdpSocketSetup::SendRecords(client, Id::UDP_SHOT_NET_REQ_MSG, records), 0);
    const auto f = frames(1);
    ASSERT_EQ(f[0].payload.size(), 32u + 2 * 4);
    EXPECT_EQ(Bytes(f[0].payload.begin(), f[0].payload.begin() + 4), hexBytes("06 08 2600"));
    // The two words differ by 0x4000 because the fish id starts at bit 14: 10 << 14 is 0x28000 and
    // 11 << 14 is 0x2C000, each with the same low bits 0x2A0.
    EXPECT_EQ(Bytes(f[0].payload.begin() + 32, f[0].payload.end()), hexBytes("A0 82 02 00 A0 C2 02 00"));

    if (encrypted()) return;  // the limit counts the bytes framed, cipher block included
    const By_UdpThroughShotOverNotice over;
    const By_FishShotHitGunDef hit;
    // 10,921 records of three bytes make 32,763, and the 4-byte head brings the frame to 32,767,
    // the largest signed 16-bit value. One more record passes it.
    std::vector<XRecordRef> many(32763 / 3, XRecordRef(over));  // 32,763 bytes
    EXPECT_EQ(By_UdpSocketSetup::SendRecords(client, 117, many), 4 + 32763);
    many.emplace_back(hit);  // 32,766: too long
    EXPECT_EQ(By_UdpSocketSetup::SendRecords(client, 117, many), -2);
    EXPECT_EQ(log.count("too long for one frame"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cipher, BySocketTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });
