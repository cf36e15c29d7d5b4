/*
 * Connects the game's client to a test server and checks the message bytes in both directions.
 * After connect(), either the client sends a record and frames() gives what the server got, or
 * serverSend() queues bytes and pumpUntil() runs the client until the listener has enough
 * messages. A closed connection reaches the listener as a type of its own. Each test runs plain
 * and encrypted, so some expected lengths and counts depend on encrypted().
 */
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketMsgId.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketSetup.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "src/Game_Logic/FishShared/FishSocketFixture.h"
#include "support/LogCapture.h"
#include "operator/RizodaTableLayouts.h"

namespace {

using namespace testsupport;
using namespace localop;
namespace riz = localop::rizoda;
using Id = RiZoda1_UdpSocketMsgId;

constexpr int32_t kByPeer = fishtest::kPeerClosed;

class RiZoda1SocketTest : public fishtest::FishSocketTest<RiZoda1_UdpSocketSetup> {};

}  // namespace

TEST_P(RiZoda1SocketTest, ShotGoesOutWithItsIdInByteZero) {
    connect();
    RiZoda1_UdpShotReqDef shot;
    shot.cShotID = 21;
    shot.sAngleValue = -30;
    shot.cVirtualPos = 1;
    shot.cPos = 3;
    shot.usBetValue = 250;
    shot.cBetMultiply = 2;
    // The 24-byte payload goes behind a 4-byte head, which makes 28; with the cipher on, 16 more
    // bytes make 44. Send returns this whole length, not the payload's.
    EXPECT_EQ(client.Send(Id::UDP_SHOT_REQ_MSG, XRecordRef(shot)), encrypted() ? 4 + 24 + 16 : 28);
    const auto f = frames(1);
    // Numbers are little-endian: shot 21 is 15, the angle -30 is E2FF, and the bet 250 is FA with
    // seven zero bytes, since that field is eight bytes wide.
    EXPECT_EQ(f[0].payload, hexBytes("05 15 E2FF 01 03 0000 FA00000000000000 00 02 000000000000"));
}

TEST_P(RiZoda1SocketTest, LoginTokenReachesTheTableWholeAndNeverTheLog) {
    LogCapture log;
    connect();
    RiZoda1_UdpLoginReqDef login;
    login.cClientWeapon = 255;
    login.iUserID = 1234;
    login.szUserToken = "0123456789abcdef0123456789abcdef";
    login.iTableID = 4;
    EXPECT_GT(client.Send(Id::UDP_LOGIN_REQ_MSG, XRecordRef(login)), 0);
    const auto f = frames(1);
    ASSERT_EQ(f[0].payload.size(), 404u);
    EXPECT_EQ(f[0].type(), 1);
    EXPECT_EQ(readLe(f[0].payload, 4, 4), 1234u);
    EXPECT_EQ(std::string(f[0].payload.begin() + 8, f[0].payload.begin() + 40), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(readLe(f[0].payload, 40, 4), 4u);
    // Looks for just the first half of the token, so a shortened copy in the log would fail the
    // test as well.
    EXPECT_EQ(log.count("0123456789abcdef"), 0);
}

TEST_P(RiZoda1SocketTest, ServerMessagesArriveByTheirFirstByte) {
    connect();
    riz::Login login;
    login.tollGate = 3;
    login.fish = {{50001, 0, 5}, {7, 0, 9}};
    const Bytes loginRes = riz::loginResult(login);
    const Bytes special = riz::specialFish(100, 50010, 40, 17);
    ASSERT_TRUE(serverSend({server.tableMessage(loginRes), server.tableMessage(riz::heartBeat(1200)),
                             server.tableMessage(special)}));
    ASSERT_TRUE(pumpUntil(3));
    EXPECT_EQ(listener.types, (std::vector<int32_t>{2, 3, 21}));
    EXPECT_EQ(listener.data[0], loginRes);
    const auto msg = RiZoda1_UdpMsgReader::ReadLoginRes(listener.data[0]);
    ASSERT_TRUE(msg.ok());
    EXPECT_EQ(RiZoda1_UdpPacked::MessageLenOf(msg->res.iFishNumDataLen), listener.data[0].size());
    EXPECT_EQ(msg->fish.size(), 2u);
    EXPECT_EQ(XConvert::ToObject<RiZoda1_UdpHeartBeatNoticeDef>(listener.data[1])->iFrameInServer, 1200);
    EXPECT_EQ(listener.data[2], special);
}

TEST_P(RiZoda1SocketTest, ATypeZeroMessageIsTheServerHangingUp) {
    connect();
    ASSERT_TRUE(serverSend({server.tableMessage(Bytes{0, 1, 2})}));
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types, std::vector<int32_t>{kByPeer});
}

TEST_P(RiZoda1SocketTest, AnUndecryptableFrameIsDroppedAndTheNextDelivered) {
    LogCapture log;
    connect();
    // Under a block: no cipher opens it; with the cipher off it is a message.
    const Bytes shortFrame = outerFrame(Bytes{3, 0, 9, 0}, encrypted());
    ASSERT_TRUE(serverSend({PeerAction::write(shortFrame), server.tableMessage(riz::heartBeat(77))}));
    // With the cipher on, the heartbeat is the sole message. With it off, the bytes 3 0 9 0 come
    // first as a type 3 message, which makes two.
    ASSERT_TRUE(pumpUntil(encrypted() ? 1 : 2));
    const auto& last = listener.data.back();
    EXPECT_EQ(listener.types.back(), 3);
    EXPECT_EQ(XConvert::ToObject<RiZoda1_UdpHeartBeatNoticeDef>(last)->iFrameInServer, 77);
    EXPECT_EQ(listener.types.size(), encrypted() ? 1u : 2u);
    EXPECT_TRUE(client.IsConnect());
}

TEST_P(RiZoda1SocketTest, AFrameWithoutATypeByteClosesTheConnection) {
    LogCapture log;
    connect();
    // Four bytes are no more than the frame head, so no payload byte remains to give a type. The
    // listener gets the close, not the heartbeat queued behind.
    ASSERT_TRUE(serverSend({PeerAction::write(Bytes{3, 1, 0, 4}), server.tableMessage(riz::heartBeat(5))}));
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types, std::vector<int32_t>{kByPeer});
    EXPECT_EQ(log.count("CNetClient: msg length error: 4"), 1);
}

TEST_P(RiZoda1SocketTest, NetRequestSentRawKeepsTheHeadTheSenderFilled) {
    LogCapture log;
    connect();
    RiZoda1_UdpShotNetReqDef head;
    head.cMsgType = uint8_t(Id::UDP_SHOT_NET_REQ_MSG);
    head.cShotID = 8;
    head.iPosAndFishNum = RiZoda1_UdpPacked::PosAndFishNum(2, 2);
    head.cUnused0 = 3;
    std::vector<RiZoda1_UdpShotDeadFishInfoDef> fish(2);
    std::vector<XRecordRef> records{XRecordRef(head)};
    for (size_t i = 0; i < fish.size(); ++i) {
        // PackFish(10, 1) is 0x28200: 10 shifted left by 14 is 0x28000, and 1 shifted left by 9
        // adds 0x200. The second fish, 11, gives 0x2C200, sent as 00 C2 02 00.
        fish[i].iFishInfo = RiZoda1_UdpPacked::PackFish(uint32_t(10 + i), 1);
        fish[i].iFishType = 40;
        records.emplace_back(fish[i]);
    }
    EXPECT_GT(RiZoda1_UdpSocketSetup::SendRecords(client, Id::UDP_SHOT_NET_REQ_MSG, records), 0);
    const auto f = frames(1);
    // The head takes 32 bytes and each fish 8, so 32 + 2 x 8 = 48.
    ASSERT_EQ(f[0].payload.size(), 48u);
    EXPECT_EQ(Bytes(f[0].payload.begin(), f[0].payload.begin() + 4), hexBytes("06 08 2600"));
    EXPECT_EQ(f[0].payload[29], 3);
    EXPECT_EQ(Bytes(f[0].payload.begin() + 32, f[0].payload.end()),
              hexBytes("00 82 02 00 28000000 00 C2 02 00 28000000"));

    RiZoda1_UdpGameConfSer conf;
    std::vector<XRecordRef> many(682, XRecordRef(conf));  // 682 x 48 = 32,736
    EXPECT_GT(RiZoda1_UdpSocketSetup::SendRecords(client, 107, many), 0);
    // One more record makes 683 x 48 = 32,784 bytes; the call then returns -2 and logs once
    // instead of splitting the records over two frames.
    many.emplace_back(conf);
    EXPECT_EQ(RiZoda1_UdpSocketSetup::SendRecords(client, 107, many), -2);
    EXPECT_EQ(log.count("too long for one frame"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cipher, RiZoda1SocketTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });
