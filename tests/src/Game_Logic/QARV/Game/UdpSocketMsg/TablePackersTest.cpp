/*
 * Checks how table messages are packed, framed and enciphered on the way out, and how a byte
 * stream is cut back into payloads on the way in. A frame is a four-byte head and a payload: flag
 * 3, a mark that is 1 for plain and 0 for encrypted, then the whole frame's length, high byte
 * first. The lower packer gathers received chunks in a ring of 40,960 bytes and hands out one
 * payload per call, so the helpers keep calling it with no bytes until it has nothing left. The
 * cryptor tests compare against a separate peer cipher and share one static pass phrase, which has
 * to be reset between them.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpDefCryptor.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpLowerPacker.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpUpperPacker.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketSetup.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CTcpClient.h"
#include "support/LogCapture.h"
#include "operator/PayloadCipher.h"
#include "operator/TableLayouts.h"

namespace {

using namespace testsupport;
using namespace localop;

// A plain frame whose payload bytes count up from `seed`.
Bytes frameOf(size_t payloadSize, uint8_t seed) {
    // Counting bytes make a lost, doubled or shifted byte show up in the comparison. The cast
    // wraps past 255: 200 bytes from seed 196 run to 255 and go on from 0.
    Bytes payload(payloadSize);
    for (size_t i = 0; i < payloadSize; ++i) payload[i] = uint8_t(seed + i);
    return outerFrame(payload);
}

// Drops the four head bytes. The frame must have at least those, and a bare head gives an empty
// payload.
Bytes payloadOf(const Bytes& frame) { return Bytes(frame.begin() + 4, frame.end()); }

// Feeds chunks as the socket client does: each chunk once, then no bytes
// until nothing comes; every type the packer gives is kept.
struct Fed {
    // The two lists run in parallel: types[i] was given with payloads[i].
    std::vector<Bytes> payloads;
    std::vector<int32_t> types;
};
Fed feed(QARV_CUdpLowerPacker& packer, const std::vector<Bytes>& chunks) {
    Fed out;
    for (const auto& chunk : chunks) {
        // Starts at -1, so a 0 recorded for the first frame was really written by UnPack.
        int32_t type = -1;
        auto p = packer.UnPack(chunk, int32_t(chunk.size()), type);
        // Tests whether a payload is present, not whether it has bytes, so an empty frame is still
        // recorded and the loop goes on.
        while (p) {
            out.payloads.push_back(*p);
            out.types.push_back(type);
            p = packer.UnPack({}, 0, type);
        }
    }
    return out;
}

// Makes a single UnPack call and turns its NetPackError into text. An empty result means nothing
// was thrown, whether or not a frame came out.
std::string unpackError(QARV_CUdpLowerPacker& packer, const Bytes& chunk) {
    int32_t type = 0;
    try {
        packer.UnPack(chunk, int32_t(chunk.size()), type);
    } catch (const NetPackError& e) {
        return e.what();
    }
    return "";
}

QARV_UdpShotReqDef shot() {
    QARV_UdpShotReqDef s;
    s.cShotID = 3;
    s.usBetValue = 100;
    s.cPos = 1;
    return s;
}

}  // namespace

TEST(QARV_CUdpUpperPackerTest, NothingToSendIsLoggedByItsNameAndRefused) {
    LogCapture log;
    QARV_CUdpUpperPacker packer;
    EXPECT_FALSE(packer.Pack(NetBytes{}, 5));
    // An input holding nothing at all is logged under the name bytes too, which makes the two log
    // lines counted below. The login record is packed to show that its token stays out of the log.
    EXPECT_FALSE(packer.Pack(PackInput{}, 5));
    QARV_UdpLoginReqDef login;
    login.szUserToken = "secret-token";
    QARV_UdpUseSkillMsgDef fine;
    EXPECT_TRUE(packer.Pack(XRecordRef(fine), 12));
    EXPECT_TRUE(packer.Pack(XRecordRef(login), 1));
    EXPECT_EQ(log.count("item =bytes error throw."), 2);
    EXPECT_EQ(log.count("secret-token"), 0);
}

TEST(QARV_CUdpLowerPackerTest, ShotOf25BytesBecomesA29ByteFrame) {
    CTcpClient client;
    QARV_UdpSocketSetup::Install(client);
    auto lower = client.GetLowerPacker();
    const NetBytes payload = *XConvert::ToByte(shot());
    auto frame = lower->Pack(payload, 5);
    ASSERT_TRUE(frame);
    // 29 is the 25 payload bytes plus the head of 4, so the length counts the head as well.
    EXPECT_EQ(Bytes(frame->begin(), frame->begin() + 4), (Bytes{3, 1, 0, 29}));
    EXPECT_EQ(payloadOf(*frame), payload);
    // The same packer object is used after the switch: the mark follows the cryptor's state at the
    // time of each Pack, not at Install.
    client.GetCryptor()->EnableCrypt(true);
    EXPECT_EQ((*lower->Pack(payload, 5))[1], 0) << "marked encrypted";

    QARV_CUdpLowerPacker alone;
    EXPECT_EQ((*alone.Pack(payload, 5))[1], 1) << "no client: plain";
    // 32,763 + 4 is 32,767, the largest signed 16-bit value; one byte more makes 32,768.
    EXPECT_TRUE(alone.Pack(NetBytes(32763), 0));
    EXPECT_FALSE(alone.Pack(NetBytes(32764), 0)) << "the signed length would overflow";
}

TEST(QARV_CUdpLowerPackerTest, FrameSplitAtEveryByteComesOutOnceWhole) {
    const Bytes f = frameOf(20, 1);
    // The frame has 24 bytes, so k runs from 1 to 23: splits 1 to 3 fall inside the head, 4 falls
    // between head and payload, and the rest cut the payload.
    for (size_t k = 1; k < f.size(); ++k) {
        SCOPED_TRACE(k);
        QARV_CUdpLowerPacker packer;
        EXPECT_TRUE(feed(packer, {Bytes(f.begin(), f.begin() + std::ptrdiff_t(k))}).payloads.empty());
        const auto out = feed(packer, {Bytes(f.begin() + std::ptrdiff_t(k), f.end())});
        ASSERT_EQ(out.payloads.size(), 1u);
        EXPECT_EQ(out.payloads[0], payloadOf(f));
        EXPECT_EQ(out.types[0], 0) << "the table's frame gives no type";
        EXPECT_EQ(packer.held(), 0);
    }
}

TEST(QARV_CUdpLowerPackerTest, TwoFramesInOneChunkComeOneCallEach) {
    const Bytes a = frameOf(5, 1), b = frameOf(9, 50);
    QARV_CUdpLowerPacker packer;
    const Bytes chunk = concat({a, b});
    int32_t type = -1;
    // The first call takes in the whole chunk but returns only frame a. Frame b stays in the ring
    // until a call without new bytes asks for it.
    EXPECT_EQ(packer.UnPack(chunk, int32_t(chunk.size()), type), payloadOf(a));
    EXPECT_EQ(packer.UnPack({}, 0, type), payloadOf(b));
    EXPECT_FALSE(packer.UnPack({}, 0, type));
}

TEST(QARV_CUdpLowerPackerTest, FramesWhoseLengthOrPayloadCrossTheRingsEnd) {
    struct Case {
        int32_t start;
        size_t payload;
    } cases[] = {
        {40957, 10},   // length bytes at 40,959 and 0
        {40958, 10},   // length at 0-1
        {40959, 10},   // length at 1-2
        {40956, 10},   // head whole, payload from 0
        {40900, 200},  // payload wraps
        {40960 - 204, 200},  // ends exactly at the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        QARV_CUdpLowerPacker packer;
        // Moves the empty ring's start so that the frame lies across the end. From 40,957 the flag
        // and mark fill 40,957 and 40,958, and the two length bytes are parted.
        packer.setOffsetForTest(c.start);
        const Bytes f = frameOf(c.payload, uint8_t(c.start));
        // Cutting after three bytes leaves the length half received, so the packer must wait there
        // without reading a stale second byte.
        const auto out = feed(packer, {Bytes(f.begin(), f.begin() + 3), Bytes(f.begin() + 3, f.end())});
        ASSERT_EQ(out.payloads.size(), 1u);
        EXPECT_EQ(out.payloads[0], payloadOf(f));
        // The offset moves by the whole frame and wraps: 40,957 + 14 gives 11, and the last case
        // lands on 0.
        EXPECT_EQ(packer.offset(), (c.start + int32_t(f.size())) % 40960);
    }
}

TEST(QARV_CUdpLowerPackerTest, HoldsExactlyTheRingAndNotAByteMore) {
    // 2,560 frames of 16 bytes fill the ring exactly, wherever it starts.
    Bytes full;
    for (int i = 0; i < 2560; ++i) {
        const Bytes f = frameOf(12, uint8_t(i));
        full.insert(full.end(), f.begin(), f.end());
    }
    ASSERT_EQ(full.size(), 40960u);
    QARV_CUdpLowerPacker ok;
    ok.setOffsetForTest(1000);
    EXPECT_EQ(feed(ok, {full}).payloads.size(), 2560u);

    QARV_CUdpLowerPacker over;
    over.setOffsetForTest(1000);
    // 40,961 bytes are refused as a whole: none of the complete frames in the chunk is kept.
    const Bytes oneMore = concat({full, Bytes{3}});
    EXPECT_EQ(unpackError(over, oneMore), "recv buffer overflow.");
    EXPECT_EQ(over.held(), 0);

    QARV_CUdpLowerPacker holding;
    const Bytes half = frameOf(30, 1);
    feed(holding, {Bytes(half.begin(), half.begin() + 10)});
    // 10 held + 40,951 new is 40,961, one over. The refusal must not disturb the half frame, which
    // the next chunk still completes.
    EXPECT_EQ(unpackError(holding, Bytes(40951, 3)), "recv buffer overflow.");
    EXPECT_EQ(holding.held(), 10) << "what was held stays";
    const auto rest = feed(holding, {Bytes(half.begin() + 10, half.end())});
    ASSERT_EQ(rest.payloads.size(), 1u);
    EXPECT_EQ(rest.payloads[0], payloadOf(half));
}

TEST(QARV_CUdpLowerPackerTest, BrokenHeadsAndTheEmptyFrame) {
    QARV_CUdpLowerPacker one;
    EXPECT_EQ(unpackError(one, Bytes{2}), "msg flag error.") << "checked on the first byte";
    QARV_CUdpLowerPacker shortLength;
    // A length of 3 is less than the head itself, and 0x8000 below is negative as a signed 16-bit
    // number. Length 4 is the smallest valid one and gives an empty payload.
    EXPECT_NE(unpackError(shortLength, Bytes{3, 1, 0, 3}), "");
    QARV_CUdpLowerPacker negative;
    EXPECT_NE(unpackError(negative, Bytes{3, 1, 0x80, 0x00}), "");

    QARV_CUdpLowerPacker empty;
    const auto out = feed(empty, {Bytes{3, 1, 0, 4}});
    ASSERT_EQ(out.payloads.size(), 1u);
    EXPECT_TRUE(out.payloads[0].empty());
}

TEST(QARV_CUdpLowerPackerTest, ResetStartsAnEmptyRingAtZero) {
    QARV_CUdpLowerPacker packer;
    const Bytes f = frameOf(10, 1);
    feed(packer, {Bytes(f.begin(), f.begin() + 6)});
    EXPECT_EQ(packer.held(), 6);
    // Without dropping the 6 held bytes, the next frame would be taken as the rest of the
    // half-received one.
    packer.Reset();
    EXPECT_EQ(packer.held(), 0);
    EXPECT_EQ(packer.offset(), 0);
    const auto out = feed(packer, {frameOf(3, 9)});
    ASSERT_EQ(out.payloads.size(), 1u);
    EXPECT_EQ(out.payloads[0], (Bytes{9, 10, 11}));
}

class QARV_CUdpDefCryptorTest : public ::testing::Test {
protected:
    // The pass phrase is static and outlives each cryptor, so one test's phrase would otherwise
    // stay in force for the next.
    void TearDown() override { QARV_CUdpDefCryptor::SetPassPhrase(""); }
    PayloadCipher peer(std::string_view phrase) const { return PayloadCipher(phrase, AESCrypt::KeyPadByte()); }
};

TEST_F(QARV_CUdpDefCryptorTest, OffPassesBytesWhateverTheFrameSays) {
    QARV_CUdpDefCryptor c;
    EXPECT_FALSE(c.IsCryptEnable());
    const NetBytes m{5, 1, 2, 3};
    EXPECT_EQ(c.EnCrypt(m), m);
    EXPECT_EQ(c.DeCrypt(m, 4, 0), m) << "a frame marked encrypted is not deciphered";
    // The second argument limits how much is read: 2 of the 4 bytes come back.
    EXPECT_EQ(c.DeCrypt(m, 2, 1), (NetBytes{5, 1}));
}

TEST_F(QARV_CUdpDefCryptorTest, OnUsesTheTablePassPhraseAndIgnoresTheFrameFlag) {
    QARV_CUdpDefCryptor::SetPassPhrase("abcdefgh1234");
    QARV_CUdpDefCryptor c;
    c.EnableCrypt(true);
    const NetBytes m = *XConvert::ToByte(shot());
    auto sealed = c.EnCrypt(m);
    ASSERT_TRUE(sealed);
    // The 25-byte shot becomes 41 bytes.
    EXPECT_EQ(sealed->size(), m.size() + 16);
    // Opened by the peer's cipher rather than by c itself, so a mistake made alike in both
    // directions would not cancel out. The default key must fail to open it.
    EXPECT_EQ(peer("abcdefgh1234").decrypt(*sealed), m);
    EXPECT_NE(peer(AESCrypt::KEY()).decrypt(*sealed), m);

    const Bytes fromPeer = peer("abcdefgh1234").encrypt(m);
    EXPECT_EQ(c.DeCrypt(fromPeer, int32_t(fromPeer.size()), 0), m);
    EXPECT_EQ(c.DeCrypt(fromPeer, int32_t(fromPeer.size()), 1), m) << "marked plain: still deciphered";
    // Too little data gives no value instead of an exception.
    EXPECT_FALSE(c.DeCrypt(NetBytes{5, 1, 2}, 3, 0)) << "shorter than a block";
    EXPECT_EQ(QARV_CUdpDefCryptor::PassPhrase(), "abcdefgh1234");
    QARV_CUdpDefCryptor::SetPassPhrase("");
    EXPECT_EQ(QARV_CUdpDefCryptor::PassPhrase(), AESCrypt::KEY()) << "with no table setting";
}
