/*
 * Runs the scripted framed, datagram and chat servers over loopback and checks the bytes that pass
 * between them and a plain client. The layout helpers are first pinned to literal bytes, because
 * the later tests build most of their input and expected output with those same helpers. A test
 * scripts its server, connects, writes raw bytes, then compares the reply with what the server
 * recorded. Server state is read from another thread of control, so a check needs a wait or a
 * reply before it that proves the server got that far.
 */
#include <gtest/gtest.h>

#include "operator/ChatServer.h"
#include "operator/DatagramPeer.h"
#include "operator/FramedServer.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

// Reads one whole socket frame the way a client would, from the layout.
bool readFrame(Connection& c, bool& encrypted, Bytes& payload) {
    Bytes head;
    // The first byte of a frame must be 3. A timeout and a wrong first byte both return false,
    // leaving the outputs untouched.
    if (!c.readExact(head, 4, Ms(2000)) || head[0] != 3) return false;
    encrypted = head[1] == 0;
    // The big-endian length in bytes 2 and 3 counts the four head bytes too, so a frame marked
    // 0x0006 has 6 - 4 = 2 payload bytes left to read.
    return c.readExact(payload, be16(head.data() + 2) - 4u, Ms(2000));
}

TEST(FramedPeerTest, LayoutsMatchHandWrittenBytes) {
    EXPECT_EQ(outerFrame({0xAA, 0xBB}), (Bytes{3, 1, 0x00, 0x06, 0xAA, 0xBB}));
    // 116 payload bytes plus the 4-byte head make 120, which is the 0x78 in the length field. Byte
    // 1 is 0 for an encrypted frame and 1 for a plain one.
    Bytes encrypted = outerFrame(Bytes(116, 0), true);
    EXPECT_EQ(encrypted.size(), 120u);
    EXPECT_EQ(Bytes(encrypted.begin(), encrypted.begin() + 4), (Bytes{3, 0, 0x00, 0x78}));
    // The inner message has an 8-byte head: 3, the type, two zero bytes, then the body length in
    // little-endian order, the opposite of the outer frame's length.
    EXPECT_EQ(message(225, {9}), (Bytes{3, 225, 0, 0, 1, 0, 0, 0, 9}));
    // The chat length counts only what follows the 4-byte head: four bytes of big-endian type and
    // two of text give 6.
    EXPECT_EQ(chatFrame(chatPayload(0xE000, "hi")), (Bytes{0x4D, 0x4C, 0x00, 0x06, 0x00, 0x00, 0xE0, 0x00, 'h', 'i'}));
    EXPECT_EQ(base64(":"), "Og==");
    EXPECT_EQ(base64("user:pw"), "dXNlcjpwdw==");
}

TEST(FramedPeerTest, ReassemblesFramesSplitAtEveryByte) {
    FramedServer server;
    auto conn = connectLoopback(server.port());
    ASSERT_TRUE(conn);
    // Counted open, its unread bytes are seen.
    ASSERT_TRUE(waitFor([&] { return server.openCount() == 1; }));
    Bytes frame = outerFrame(message(7, {1, 2, 3, 4}));
    // The frame is 4 + 8 + 4 = 16 bytes long. Splits 0 and 16 are included, where one of the two
    // writes is empty and the frame arrives whole.
    for (size_t split = 0; split <= frame.size(); ++split) {
        ASSERT_TRUE(conn->write(frame.data(), split));
        // The server reads the first piece alone before the second is written.
        ASSERT_TRUE(waitFor([&] { return server.drained(); })) << split;
        ASSERT_TRUE(conn->write(frame.data() + split, frame.size() - split));
    }
    // Splits 0 to 16 send 17 frames, hence size + 1.
    ASSERT_TRUE(server.waitForFrames(frame.size() + 1));
    for (const auto& f : server.frames()) {
        EXPECT_EQ(f.type(), 7);
        EXPECT_EQ(f.body(), (Bytes{1, 2, 3, 4}));
        EXPECT_FALSE(f.encrypted);
    }
}

TEST(FramedPeerTest, AnswersByTypeAndSplitsItsWrites) {
    FramedServer server;
    server.reply(225, {FramedServer::message(226, {0x2A}), FramedServer::frame({9, 9}, true)});
    server.setWritePieces(1);
    auto conn = connectLoopback(server.port());
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->write(outerFrame(message(225))));
    ASSERT_TRUE(conn->write(outerFrame({0x55, 0x66}, true)));  // unscripted: recorded, unanswered
    // Starts as the opposite of what the first frame should give, so the check below can't pass on
    // a value that was never set.
    bool encrypted = true;
    Bytes payload;
    ASSERT_TRUE(readFrame(*conn, encrypted, payload));
    EXPECT_FALSE(encrypted);
    EXPECT_EQ(payload, message(226, {0x2A}));
    ASSERT_TRUE(readFrame(*conn, encrypted, payload));
    EXPECT_TRUE(encrypted);
    EXPECT_EQ(payload, (Bytes{9, 9}));
    // The second frame gets no answer, so the replies read above don't show that it has arrived.
    // This wait does, and makes frames[1] valid.
    ASSERT_TRUE(server.waitForFrames(2));
    auto frames = server.frames();
    EXPECT_TRUE(frames[1].encrypted);
    // The type sits in the payload, so an encrypted frame reports none.
    EXPECT_FALSE(frames[1].type().has_value());
}

TEST(FramedPeerTest, PushesGarbageResetsAndDrops) {
    FramedServer server;
    // The script runs for both connections made in this test, which is why the second one also has
    // to read a message(1) frame first.
    server.onConnect({PeerAction::wait(Ms(10)), FramedServer::message(1)});
    auto conn = connectLoopback(server.port());
    ASSERT_TRUE(conn);
    bool enc;
    Bytes payload;
    ASSERT_TRUE(readFrame(*conn, enc, payload));
    EXPECT_EQ(payload, message(1));

    ASSERT_TRUE(server.push({PeerAction::garbage(4)}));
    Bytes junk;
    ASSERT_TRUE(conn->readExact(junk, 4, Ms(2000)));
    EXPECT_EQ(junk[0], 0xFF);

    ASSERT_TRUE(server.push({PeerAction::reset()}));
    char buf[8];
    // readSome gives 0 once the connection has ended, here after the scripted reset.
    EXPECT_EQ(conn->readSome(buf, sizeof buf, Ms(2000)), 0);

    // A frame head that breaks the layout ends the connection on the peer's side.
    auto second = connectLoopback(server.port());
    ASSERT_TRUE(second);
    ASSERT_TRUE(readFrame(*second, enc, payload));
    // The length of 8 is plausible. The leading 4 in place of 3 is what breaks the head.
    ASSERT_TRUE(second->write(Bytes{4, 1, 0, 8}));
    EXPECT_EQ(second->readSome(buf, sizeof buf, Ms(2000)), 0);
    EXPECT_EQ(server.badFrames(), 1u);
    EXPECT_FALSE(server.push({FramedServer::message(2)}, 5));
}

// A gate waits until a holding server has read as many bytes as its client
// wrote: every whole frame counts, from every connection, a broken head its four.
TEST(FramedPeerTest, AHoldingServerCountsTheBytesOfEveryFrameItRead) {
    FramedServer server;
    server.holdWrites(true);
    // The handler covers type 7 only, so the type 9 frame sent later is counted as read but leaves
    // no held answer.
    server.on(7, [](const ReceivedFrame&) { return PeerActions{FramedServer::message(8)}; });
    auto first = connectLoopback(server.port());
    ASSERT_TRUE(first);
    // Two frames in one write and one after it, none answered while held.
    const Bytes twoFrames{3, 1, 0, 13, 3, 7, 0, 0, 1, 0, 0, 0, 0xAB,
                          3, 1, 0, 14, 3, 7, 0, 0, 2, 0, 0, 0, 0xAB, 0xCD};
    ASSERT_TRUE(first->write(twoFrames));
    ASSERT_TRUE(first->write(outerFrame(message(9, {1, 2, 3}))));
    // The first write holds frames of 13 and 14 bytes, 27 together. The next is 4 + 8 + 3 = 15.
    // The wait must come before the held count is checked, as the server reads on its own time.
    EXPECT_TRUE(waitFor([&] { return server.bytesRead() == 27u + 15u; })) << server.bytesRead();
    EXPECT_EQ(server.heldCount(), 2u);
    auto second = connectLoopback(server.port());
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->write(Bytes{4, 1, 0, 8}));
    char buf[8];
    // Waiting for the end of the connection first lets the byte count below be checked without
    // another wait.
    EXPECT_EQ(second->readSome(buf, sizeof buf, Ms(2000)), 0);
    EXPECT_EQ(server.bytesRead(), 27u + 15u + 4u);
    // Held answers don't stop the server from being idle: two are still waiting here.
    EXPECT_TRUE(server.idle());
}

TEST(DatagramPeerTest, RecordsSendersAndAnswersThem) {
    DatagramPeer server, client;
    // One incoming datagram yields two outgoing ones, a copy of the input and a lone 0xEE, so the
    // client waits for two.
    server.onDatagram([](const Datagram& d) { return std::vector<Bytes>{d.data, {0xEE}}; });
    ASSERT_TRUE(client.sendTo(server.port(), {1, 2, 3}));
    ASSERT_TRUE(client.waitForDatagrams(2));
    auto got = client.received();
    EXPECT_EQ(got[0].data, (Bytes{1, 2, 3}));
    EXPECT_EQ(got[1].data, (Bytes{0xEE}));
    EXPECT_EQ(got[0].fromPort, server.port());
    EXPECT_EQ(server.received().at(0).fromPort, client.port());
}

TEST(ChatPeerTest, ReadsTypedPayloadsAndSendsTextFrames) {
    ChatServer server;
    // An empty action list keeps heartbeats unanswered, so the first bytes the client reads back
    // are the echo of the second message.
    server.on(0xE000, [](const ChatMessage&) { return PeerActions{}; });
    server.echo();
    auto conn = connectLoopback(server.port());
    ASSERT_TRUE(conn);
    // Heartbeat split inside its head, then a message whose frame comes in two writes.
    Bytes beat = chatFrame(chatPayload(0xE000, "{\"type\":57344,\"msg\":\"I'm heart beat!\"}"));
    ASSERT_TRUE(conn->writeInPieces(beat, 3));
    // The character between the quotes takes three bytes in UTF-8, so lengths must be counted in
    // bytes: 11 of text, 15 of payload, 19 for the frame.
    Bytes hello = chatFrame(chatPayload(12, "{\"a\":\"\xE4\xBD\xA0\"}"));
    ASSERT_TRUE(conn->writeInPieces(hello, 7));
    ASSERT_TRUE(server.waitForMessages(2));
    auto msgs = server.messages();
    EXPECT_EQ(msgs[0].type, 0xE000u);
    EXPECT_EQ(msgs[0].text, "{\"type\":57344,\"msg\":\"I'm heart beat!\"}");
    EXPECT_EQ(msgs[1].type, 12u);
    Bytes echoed;
    // The recorded text leaves out the four type bytes, and the echo carries none either: its
    // frame is 4 + 11 bytes.
    ASSERT_TRUE(conn->readExact(echoed, 4 + msgs[1].text.size(), Ms(2000)));
    EXPECT_EQ(echoed, chatFrame(bytesOf(msgs[1].text)));

    ASSERT_TRUE(server.push({ChatServer::text(""), ChatServer::text("x")}));
    Bytes two;
    // An empty text still makes a frame, a bare head with length 0. Together with the one-byte
    // text that is 4 + 5 = 9 bytes.
    ASSERT_TRUE(conn->readExact(two, 9, Ms(2000)));
    EXPECT_EQ(two, (Bytes{'M', 'L', 0, 0, 'M', 'L', 0, 1, 'x'}));

    ASSERT_TRUE(conn->write(Bytes{'X', 'L', 0, 0}));
    char buf[4];
    EXPECT_EQ(conn->readSome(buf, sizeof buf, Ms(2000)), 0);
    EXPECT_EQ(server.badFrames(), 1u);
}

}  // namespace
