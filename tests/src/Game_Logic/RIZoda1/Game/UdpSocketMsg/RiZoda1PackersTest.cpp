/*
 * Checks the byte layer of the table connection: a cryptor that turns a message into a payload,
 * and a packer that puts a four-byte head before it and cuts the incoming stream back into
 * messages. The head is the byte 3, a flag that is 1 for plain and 0 for encrypted, and a
 * big-endian length that counts the head too. Encryption comes before framing, because the length
 * must describe the sealed payload. The packer keeps unfinished bytes between chunks, so they have
 * to be dropped between connections.
 */
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpDefCryptor.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpLowerPacker.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketSetup.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CTcpClient.h"
#include "src/Game_Logic/FishShared/FishPackerFixture.h"
#include "support/LogCapture.h"
#include "operator/PayloadCipher.h"
#include "operator/TableLayouts.h"

namespace {

using namespace testsupport;
using namespace localop;
using Lower = RiZoda1_CUdpLowerPacker;
using fishtest::frameOf;
using fishtest::payloadOf;

// The table's frame gives no type.
std::vector<Bytes> feed(Lower& packer, const std::vector<Bytes>& chunks) {
    return fishtest::feedFrames(packer, chunks, 0);
}

std::string unpackError(Lower& packer, const Bytes& chunk) { return fishtest::unpackErrorOf(packer, chunk, 0); }

const Bytes kShot = hexBytes("05 03 2D00 00 01 0000 6400000000000000 00 00 000000000000");

// Builds the other end's cipher from the same key and pad byte, so sealed bytes are checked
// against it and not just by letting the cryptor undo its own work.
PayloadCipher peer() { return PayloadCipher(AESCrypt::KEY(), AESCrypt::KeyPadByte()); }

}  // namespace

TEST(RiZoda1_CUdpLowerPackerTest, ShotFramedPlainAndEncrypted) {
    CTcpClient client;
    RiZoda1_UdpSocketSetup::Install(client, false);
    auto sealed = client.GetCryptor()->EnCrypt(kShot);
    auto frame = client.GetLowerPacker()->Pack(*sealed, 5);
    ASSERT_TRUE(frame);
    // 0x1C is 28: the 24 bytes of the shot plus the head.
    EXPECT_EQ(*frame, concat({hexBytes("03 01 00 1C"), kShot}));

    client.GetCryptor()->EnableCrypt(true);
    sealed = client.GetCryptor()->EnCrypt(kShot);
    ASSERT_TRUE(sealed);
    frame = client.GetLowerPacker()->Pack(*sealed, 5);
    ASSERT_TRUE(frame);
    // Sealing adds 16 bytes, so the frame is 4 + 24 + 16 = 44, or 0x2C.
    ASSERT_EQ(frame->size(), 44u);
    EXPECT_EQ(Bytes(frame->begin(), frame->begin() + 4), hexBytes("03 00 00 2C"));
    EXPECT_EQ(peer().decrypt(payloadOf(*frame)), kShot);

    Lower alone;
    EXPECT_EQ((*alone.Pack(NetBytes{5}, 0))[1], 1) << "no client: plain";
    // 32763 + 4 is 32767, the largest signed 16-bit value; one byte more cannot be framed.
    const auto longest = alone.Pack(NetBytes(32763), 0);
    ASSERT_TRUE(longest);
    EXPECT_EQ(Bytes(longest->begin(), longest->begin() + 4), hexBytes("03 01 7F FF"));
    EXPECT_FALSE(alone.Pack(NetBytes(32764), 0)) << "the signed length would overflow";
}

TEST(RiZoda1_CUdpLowerPackerTest, BrokenHeadsCloseTheStream) {
    struct Case {
        Bytes chunk;
        const char* error;
    } cases[] = {
        {{2}, "msg flag error."},
        {{0, 1, 0, 10, 5}, "msg flag error."},
        {{3, 1, 0, 4}, "msg length error: 4"},  // no type byte
        {{3, 1, 0, 3}, "msg length error: 3"},
        {{3, 1, 0x80, 0x05}, "msg length error: -32763"},  // top bit
        {{3, 1, 0xFF, 0xFF}, "msg length error: -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Lower packer;
        EXPECT_EQ(unpackError(packer, c.chunk), c.error);
    }
    Lower shortest;
    EXPECT_EQ(feed(shortest, {hexBytes("03 01 00 05 45")}), std::vector<Bytes>{Bytes{0x45}});
}

TEST(RiZoda1_CUdpDefCryptorTest, OffPassesBytesOnDeciphersWhateverTheFrameSays) {
    RiZoda1_CUdpDefCryptor c;
    EXPECT_FALSE(c.IsCryptEnable());
    const NetBytes m{5, 1, 2, 3};
    EXPECT_EQ(c.EnCrypt(m), m);
    EXPECT_EQ(c.DeCrypt(m, 4, 0), m) << "a frame marked encrypted is not deciphered";
    // The length argument decides how much is taken: 2 of the 4 bytes.
    EXPECT_EQ(c.DeCrypt(m, 2, 1), (NetBytes{5, 1}));
    EXPECT_EQ(c.DeCryptTaken(NetBytes(m), 0), m);
    c.SetKey("kept");
    EXPECT_EQ(c.GetKey(), "kept");

    c.EnableCrypt(true);
    auto sealed = c.EnCrypt(kShot);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), kShot.size() + 16);
    EXPECT_EQ(peer().decrypt(*sealed), kShot) << "the key text is not used";
    const Bytes fromPeer = peer().encrypt(kShot);
    EXPECT_EQ(c.DeCrypt(fromPeer, int32_t(fromPeer.size()), 0), kShot);
    EXPECT_EQ(c.DeCrypt(fromPeer, int32_t(fromPeer.size()), 1), kShot) << "marked plain: still deciphered";
    EXPECT_EQ(c.DeCryptTaken(NetBytes(fromPeer), 1), kShot);
    EXPECT_FALSE(c.DeCrypt(NetBytes{5, 1, 2}, 3, 0)) << "shorter than a block";
}

TEST(RiZoda1_CUdpLowerPackerTest, ResetDropsAHalfFrameSoTheNextConnectionStartsClean) {
    Lower packer;
    const Bytes f = frameOf(10, 1);
    // The frame is 14 bytes long, so 6 bytes are the head and two payload bytes. If they stayed,
    // the 7-byte frame fed below would bring the total to 13, still short of 14, and no message
    // would come out.
    feed(packer, {Bytes(f.begin(), f.begin() + 6)});
    EXPECT_EQ(packer.held(), 6);
    packer.Reset();
    EXPECT_EQ(packer.held(), 0);
    EXPECT_EQ(feed(packer, {frameOf(3, 9)}), (std::vector<Bytes>{Bytes{9, 10, 11}}));
}
