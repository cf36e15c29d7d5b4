/*
 * Checks how UDP table messages become framed stream bytes and come back, plain or encrypted. A
 * message goes through the client's cryptor first and then the lower packer, which puts a 4-byte
 * head in front: 03, the plain flag, and the total length with its high byte first. On the way in
 * the packer hands on the payload with its flag, and the cryptor takes it only when that flag
 * agrees with its own switch. PayloadCipher plays the other end of the connection.
 */
#include <gtest/gtest.h>

#include "Game_Logic/By/Net/By_CUdpDefCryptor.h"
#include "Game_Logic/By/Net/By_CUdpLowerPacker.h"
#include "Game_Logic/By/Net/By_UdpNetMsgConvert.h"
#include "Game_Logic/By/Net/By_UdpSocketSetup.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CTcpClient.h"
#include "src/Game_Logic/FishShared/FishPackerFixture.h"
#include "support/LogCapture.h"
#include "operator/PayloadCipher.h"
#include "operator/TableLayouts.h"

namespace {

using namespace testsupport;
using namespace localop;
using Lower = By_CUdpLowerPacker;
using fishtest::cut;
using fishtest::frameOf;
using fishtest::payloadOf;

// The out type is the frame's plain flag.
std::vector<Bytes> feed(Lower& packer, const std::vector<Bytes>& chunks, int32_t flag = 1) {
    return fishtest::feedFrames(packer, chunks, flag);
}

std::string unpackError(Lower& packer, const Bytes& chunk) { return fishtest::unpackErrorOf(packer, chunk, 1); }

const Bytes kShot = hexBytes("05 03 2D00 00 01 0000 6400000000000000 00 00000000000000");

PayloadCipher peer() { return PayloadCipher(AESCrypt::KEY(), AESCrypt::KeyPadByte()); }

}  // namespace

TEST(By_CUdpLowerPackerTest, FramesArePlainOrEncryptedByTheClientsCryptor) {
    CTcpClient client;
    // With false the cryptor stays off, so EnCrypt returns the bytes unchanged and the head reads
    // 28 = 4 + 24 with flag 1.
    By_UdpSocketSetup::Install(client, false);
    auto sealed = client.GetCryptor()->EnCrypt(kShot);
    auto frame = client.GetLowerPacker()->Pack(*sealed, 5);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, concat({hexBytes("03 01 00 1C"), kShot}));

    // Switching the cryptor alone turns the frame's flag to 0: Pack is not told, so the installed
    // packer has to follow the client's cryptor. Encryption adds one 16-byte block, giving 4 + 16
    // + 24 = 44 = 0x2C.
    client.GetCryptor()->EnableCrypt(true);
    sealed = client.GetCryptor()->EnCrypt(kShot);
    ASSERT_TRUE(sealed);
    frame = client.GetLowerPacker()->Pack(*sealed, 5);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->size(), 4u + 24 + 16);
    EXPECT_EQ(Bytes(frame->begin(), frame->begin() + 4), hexBytes("03 00 00 2C"));
    EXPECT_EQ(peer().decrypt(payloadOf(*frame)), kShot);

    Lower alone;
    EXPECT_EQ(*alone.Pack(NetBytes{0x45}, 0), hexBytes("03 01 00 05 45")) << "type only: 5 bytes";
    // The length is a signed 16-bit number that counts its own head, so the largest payload is
    // 32767 - 4 = 32763.
    const auto longest = alone.Pack(NetBytes(32763), 0);
    ASSERT_TRUE(longest);
    EXPECT_EQ(Bytes(longest->begin(), longest->begin() + 4), hexBytes("03 01 7F FF"));
    EXPECT_FALSE(alone.Pack(NetBytes(32764), 0)) << "the signed length would overflow";
}

TEST(By_CUdpLowerPackerTest, AnEncryptedFrameHandsOnFlagZero) {
    Lower encrypted;
    EXPECT_EQ(feed(encrypted, {outerFrame(Bytes(16, 9), true)}, 0).size(), 1u) << "flag 0 handed on";
}

TEST(By_CUdpLowerPackerTest, BrokenHeadsCloseTheStreamAndShortOnesWait) {
    // A wrong first byte is refused at once, even before a length has arrived. A length below the
    // head's own 4 bytes, or one whose top bit makes it negative, is refused as soon as the head
    // is complete.
    struct Case {
        Bytes chunk;
        const char* error;
    } cases[] = {
        {{2}, "msg flag error."},
        {{0, 1, 0, 10, 5}, "msg flag error."},
        {{3, 1, 0, 3}, "msg length error: 3"},
        {{3, 1, 0x80, 0x00}, "msg length error: -32768"},
        {{3, 1, 0xFF, 0xFF}, "msg length error: -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A fresh packer for each case, so nothing held from one broken head can affect the next.
        Lower packer;
        EXPECT_EQ(unpackError(packer, c.chunk), c.error);
    }
    Lower waiting;
    EXPECT_TRUE(feed(waiting, {Bytes{3, 1, 0}}).empty()) << "three bytes: wait for the length";
    EXPECT_EQ(waiting.held(), 3);
    Lower empty;
    EXPECT_EQ(feed(empty, {Bytes{3, 1, 0, 4}}), std::vector<Bytes>{Bytes{}}) << "total 4 frames nothing";
    Lower longest;
    const Bytes big = frameOf(32763, 0);
    EXPECT_EQ(feed(longest, cut(big, {100, 20000})), std::vector<Bytes>{payloadOf(big)});
}

TEST(By_CUdpDefCryptorTest, TakesOnlyFramesWhoseFlagMatchesItsSwitch) {
    LogCapture log;
    By_CUdpDefCryptor c;
    EXPECT_FALSE(c.IsCryptEnable());
    const NetBytes m{5, 1, 2, 3};
    EXPECT_EQ(c.EnCrypt(m), m);
    EXPECT_EQ(c.DeCrypt(m, 4, 1), m);
    // The length argument bounds what is taken: two of the four bytes come back.
    EXPECT_EQ(c.DeCrypt(m, 2, 1), (NetBytes{5, 1}));
    EXPECT_FALSE(c.DeCrypt(m, 4, 0)) << "marked encrypted while off";
    // The socket client's path hands the payload over: same answers, no copy while off.
    EXPECT_EQ(c.DeCryptTaken(NetBytes(m), 1), m);
    EXPECT_FALSE(c.DeCryptTaken(NetBytes(m), 0)) << "marked encrypted while off";
    c.SetKey("kept");
    EXPECT_EQ(c.GetKey(), "kept");

    c.EnableCrypt(true);
    auto sealed = c.EnCrypt(kShot);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), kShot.size() + 16);
    EXPECT_EQ(peer().decrypt(*sealed), kShot) << "the key text is not used";
    // A peer's ciphertext under a fixed first block.
    PayloadCipher::Block v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint8_t(0xA0 + i);
    // Sizes around the 16-byte block, whole and partial; 33 is the 24-byte shot plus nine bytes of
    // 0x77.
    for (size_t n : {size_t(1), size_t(15), size_t(16), size_t(24), size_t(33)}) {
        SCOPED_TRACE(n);
        const Bytes plain(kShot.begin(), kShot.begin() + std::ptrdiff_t(std::min(n, kShot.size())));
        const Bytes msg = n > kShot.size() ? concat({kShot, Bytes(n - kShot.size(), 0x77)}) : plain;
        const Bytes fromPeer = peer().encrypt(msg, v);
        EXPECT_EQ(c.DeCrypt(fromPeer, int32_t(fromPeer.size()), 0), msg);
    }
    EXPECT_FALSE(c.DeCrypt(kShot, int32_t(kShot.size()), 1)) << "marked plain while on";
    EXPECT_FALSE(c.DeCrypt(NetBytes{5, 1, 2}, 3, 0)) << "shorter than a block";
    EXPECT_EQ(c.DeCryptTaken(peer().encrypt(kShot), 0), kShot);
    EXPECT_FALSE(c.DeCryptTaken(NetBytes(kShot), 1)) << "marked plain while on";
    // Two refusals while off and three while on, through DeCrypt and DeCryptTaken alike, leave one
    // line each.
    EXPECT_EQ(log.count("udp frame dropped"), 5);
    EXPECT_EQ(log.count("kept"), 0);
}

TEST(By_UdpNetMsgConvertTest, DoesNothing) {
    By_UdpNetMsgConvert c;
    c.onStart();
    c.onUpdate();
    SUCCEED();
}
