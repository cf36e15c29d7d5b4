/*
 * Drives a table client against a scripted local server and checks both directions: the bytes the
 * client's sends put on the wire, and the ids and payloads its listener gets once the client is
 * pumped. The cases run with and without the cipher, so wire sizes depend on encrypted() while the
 * expected payloads stay the same. Incoming messages collect in listener.types and listener.data
 * under matching indexes, and types also records connection events such as kByPeer.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpDefCryptor.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketSetup.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "src/Game_Logic/FishShared/FishSocketFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace testsupport;
using namespace localop;
using Id = QARV_UdpSocketMsgId;

constexpr const char* kPhrase = "tbl0pass9key";
constexpr int32_t kByPeer = fishtest::kPeerClosed;

// The game's own table key.
struct TableKey {
    // phrase() and set() read the same constant, so the key given to the static cryptor and the
    // one handed out here cannot drift apart.
    static std::string phrase() { return kPhrase; }
    static void set() { QARV_CUdpDefCryptor::SetPassPhrase(kPhrase); }
    static void clear() { QARV_CUdpDefCryptor::SetPassPhrase(""); }
};

class TableSocketTest : public fishtest::FishSocketTest<QARV_UdpSocketSetup, TableKey> {};

}  // namespace

TEST_P(TableSocketTest, ShotGoesOutWithItsIdInByteZero) {
    connect();
    QARV_UdpShotReqDef shot;
    shot.cShotID = 21;
    shot.sAngleValue = 90;
    shot.usBetValue = 250;
    shot.cVirtualPos = 1;
    shot.cPos = 3;
    shot.cShotSkillType = 2;
    const int32_t sent = client.Send(Id::UDP_SHOT_REQ_MSG, XRecordRef(shot));
    // A frame is a 4-byte header plus the payload, and the cipher adds 16 bytes: 4 + 25 = 29
    // plain, 45 encrypted. Send returns this full wire size, not the payload size.
    EXPECT_EQ(sent, encrypted() ? 4 + 25 + 16 : 29);
    const auto f = frames(1);
    ASSERT_EQ(f[0].payload.size(), 25u);
    EXPECT_EQ(f[0].type(), 5);
    const auto s = readClientShot(f[0].payload);
    EXPECT_EQ(s.shotId, 21);
    EXPECT_EQ(s.angle, 90);
    EXPECT_EQ(s.bet, 250);
    EXPECT_EQ(s.virtualPos, 1);
    EXPECT_EQ(s.seat, 3);
    EXPECT_EQ(s.skill, 2);
}

TEST_P(TableSocketTest, LoginGoesOutWithoutItsTokenReachingTheLog) {
    // The capture starts before connect(), so lines logged while connecting are searched as well.
    LogCapture log;
    connect();
    QARV_UdpLoginReqDef login;
    login.cClientWeapon = 255;
    login.iUserID = 1234;
    login.szUserToken = "0123456789abcdef0123456789abcdef";
    login.iTableID = 4;
    EXPECT_GT(client.Send(Id::UDP_LOGIN_REQ_MSG, XRecordRef(login)), 0);
    const auto f = frames(1);
    ASSERT_EQ(f[0].payload.size(), 412u);
    EXPECT_EQ(f[0].payload[0], 1);
    EXPECT_EQ(readLe(f[0].payload, 4, 4), 1234u);
    // The 32 token characters fill bytes 8 to 39 without a length prefix, and the table id follows
    // directly at byte 40.
    EXPECT_EQ(std::string(f[0].payload.begin() + 8, f[0].payload.begin() + 40), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(readLe(f[0].payload, 40, 4), 4u);
    // Searching for the first 16 characters also catches a log line that holds a shortened token.
    EXPECT_EQ(log.count("0123456789abcdef"), 0);
}

TEST_P(TableSocketTest, ServerMessagesArriveByTheirFirstByte) {
    connect();
    TableLogin login;
    login.tollGate = 2;
    login.fish = {{100001, 0, 5}, {7, 0, 9}};
    const Bytes loginRes = tableLoginRes(login);
    const Bytes clearForbid{uint8_t(Id::UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE)};
    // An empty frame carries no id: it is dropped and the frames behind it come.
    ASSERT_TRUE(server.send({server.tableMessage(loginRes), PeerAction::write(outerFrame({}, encrypted())),
                             server.tableMessage(heartBeat(1200)), server.tableMessage(clearForbid)}));
    // Four frames were sent but three messages are awaited, because the empty one produces none.
    ASSERT_TRUE(pumpUntil(3));
    EXPECT_EQ(listener.types, (std::vector<int32_t>{2, 3, 103}));
    EXPECT_EQ(listener.data[0], loginRes);
    EXPECT_EQ(listener.data[2], clearForbid) << "the type byte alone is a message";
    const auto msg = QARV_UdpMsgReader::ReadLoginRes(listener.data[0]);
    // The length packed into iFishNumDataLen must give back the size of the whole message, not
    // just of the fish part.
    EXPECT_EQ(QARV_UdpPacked::MessageLenOf(msg.res.iFishNumDataLen), listener.data[0].size());
    EXPECT_EQ(msg.fish.size(), 2u);
    EXPECT_EQ(XConvert::ToObject<QARV_UdpHeartBeatNoticeDef>(listener.data[1])->iFrameInServer, 1200);
}

TEST_P(TableSocketTest, RecordsSentRawKeepTheHeadTheSenderFilled) {
    LogCapture log;
    connect();
    QARV_UdpShotNetReqDef head;
    head.cMsgType = uint8_t(Id::UDP_SHOT_NET_REQ_MSG);
    head.cShotID = 8;
    head.iPosAndFishNum = QARV_UdpPacked::PosAndFishNum(2, 3);
    std::vector<QARV_UdpShotDeadFishInfoDef> fish(3);
    // The records are sent back to back in list order, so the head has to come first. Unlike Send
    // with a single record, this path relies on cMsgType having been set by the caller.
    std::vector<XRecordRef> records{XRecordRef(head)};
    for (size_t i = 0; i < fish.size(); ++i) {
        fish[i].iFishInfo = QARV_UdpPacked::PackFish(uint32_t(10 + i), 0, 40);
        records.emplace_back(fish[i]);
    }
    EXPECT_GT(QARV_UdpSocketSetup::SendRecords(client, Id::UDP_SHOT_NET_REQ_MSG, records), 0);
    const auto f = frames(1);
    // The head takes 32 bytes and a fish record 16, so three fish give 32 + 3 * 16 = 80.
    ASSERT_EQ(f[0].payload.size(), 80u);
    EXPECT_EQ(Bytes(f[0].payload.begin(), f[0].payload.begin() + 4), (Bytes{6, 8, 54, 0}));
    // The third record starts at 32 + 2 * 16 = 64 and carries fish 10 + 2 = 12.
    EXPECT_EQ(readLe(f[0].payload, 32 + 32, 8), packedFish(12, 0, 40));

    // One frame holds 32,763 payload bytes: 58 configs fit, 59 do not.
    QARV_UdpGameConfSer conf;
    std::vector<XRecordRef> many(58, XRecordRef(conf));
    EXPECT_GT(QARV_UdpSocketSetup::SendRecords(client, 107, many), 0);
    many.emplace_back(conf);
    // An oversized list is refused as a whole with -2 and one log line; it is not split over
    // several frames.
    EXPECT_EQ(QARV_UdpSocketSetup::SendRecords(client, 107, many), -2);
    EXPECT_EQ(log.count("too long for one frame"), 1);
    // The cipher's 16 bytes count against the limit, so the largest raw payload is 32763 plain or
    // 32747 encrypted. Either way the frame is 32763 + 4 = 32767 bytes long, and one more byte is
    // refused.
    EXPECT_EQ(client.SendRaw(0, NetBytes(encrypted() ? 32763 - 16 : 32763, 1)), 32767);
    EXPECT_EQ(client.SendRaw(0, NetBytes(encrypted() ? 32764 - 16 : 32764, 1)), -2);
    // Three sends were accepted: the shot, the 58 configs and the largest raw payload.
    ASSERT_TRUE(server.waitForFrames(3));
}

TEST_P(TableSocketTest, ReconnectAfterHalfAFrameStartsOnAnEmptyRing) {
    connect();
    const Bytes heartbeatFrame = outerFrame(heartBeat(5));
    // The six bytes after the heartbeat begin a frame that is not completed before the close. If
    // they stayed in the ring, the first bytes of the next connection would be taken for the rest
    // of that frame.
    ASSERT_TRUE(server.send({server.tableMessage(heartBeat(1)), PeerAction::write(Bytes{3, 1, 0, 40, 3, 0}),
                             PeerAction::wait(Ms(50)), PeerAction::close()}));
    ASSERT_TRUE(pumpUntil(2));
    EXPECT_EQ(listener.types, (std::vector<int32_t>{3, kByPeer}));
    listener.types.clear();
    listener.data.clear();
    client.Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(client.IsConnect());
    // The server may not have taken up the new connection yet when Connect returns, so the send is
    // retried until it succeeds.
    ASSERT_TRUE(waitFor([&] { return server.send({server.tableMessage(heartBeat(77))}); }));
    ASSERT_TRUE(pumpUntil(2));
    ASSERT_GE(listener.types.size(), 2u);
    // The heartbeat is expected as the second entry after the reconnect, with its payload at the
    // same index in data.
    EXPECT_EQ(listener.types[1], 3);
    EXPECT_EQ(XConvert::ToObject<QARV_UdpHeartBeatNoticeDef>(listener.data[1])->iFrameInServer, 77);
}

TEST_P(TableSocketTest, ABrokenFrameClosesTheConnection) {
    LogCapture log;
    connect();
    // A single byte is enough: the flag is checked without waiting for a complete header.
    ASSERT_TRUE(server.send({PeerAction::write(Bytes{2})}));
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types, std::vector<int32_t>{kByPeer});
    EXPECT_EQ(log.count("CNetClient: msg flag error."), 1);
}

INSTANTIATE_TEST_SUITE_P(Cipher, TableSocketTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });
