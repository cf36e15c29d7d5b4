/*
 * Checks the stages a message passes through between a record and the wire. The upper packer turns
 * a record into bytes with a message head, the cryptor may seal them, and the lower packer puts a
 * 4-byte frame head in front; receiving runs the other way. The lower packer keeps unread bytes in
 * a ring between calls, so its tests vary where chunks are cut and where in the ring a frame
 * starts. The frame's flag byte, 1 for plain and 0 for encrypted, links the packer to the cryptor.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/CTcpDefCryptor.h"
#include "PexaBase5/CTcpLowerPacker.h"
#include "PexaBase5/CTcpUpperPacker.h"
#include "PexaBase5/MsgHeadDef.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Packs to 12 bytes, an 8-byte head followed by a 4-byte value, in the order that fields() lists
// them.
struct PingReqDef {
    static constexpr const char* recordName = "PingReqDef";
    MsgHeadDef head;
    int32_t iValue = 0;
    static constexpr auto fields() {
        return std::tuple{field("head", &PingReqDef::head), field("iValue", &PingReqDef::iValue)};
    }
};

// A plain frame of `payloadSize` bytes whose payload bytes count up from `seed`.
Bytes frameOf(size_t payloadSize, uint8_t seed, uint8_t flag = 1) {
    // The length counts the 4 head bytes too and goes out high byte first: a 9-byte payload gives
    // 13, written as 0x00 0x0D.
    const auto total = uint16_t(payloadSize + 4);
    Bytes f{3, flag, uint8_t(total >> 8), uint8_t(total)};
    for (size_t i = 0; i < payloadSize; ++i) f.push_back(uint8_t(seed + i));
    return f;
}

Bytes payloadOf(const Bytes& frame) { return Bytes(frame.begin() + 4, frame.end()); }

// Feeds chunks and drains the packer as the client does: once with each chunk,
// then with no bytes until nothing comes.
std::vector<Bytes> feed(CTcpLowerPacker& packer, const std::vector<Bytes>& chunks) {
    std::vector<Bytes> out;
    for (const auto& chunk : chunks) {
        int32_t type = -1;
        auto p = packer.UnPack(chunk, int32_t(chunk.size()), type);
        // Tests whether a frame came, not whether it has bytes. A frame with an empty payload is
        // still a result, and stopping there would strand the frames behind it.
        while (p) {
            out.push_back(*p);
            p = packer.UnPack({}, 0, type);
        }
    }
    return out;
}

TEST(CTcpLowerPackerTest, FramesPayloadWithTheEncryptionFlagOfItsClient) {
    CTcpClient client;
    auto packer = std::static_pointer_cast<CTcpLowerPacker>(client.GetLowerPacker());
    const Bytes payload{0x03, 0xE1, 0, 0, 0x10, 0, 0, 0};
    // 8 payload bytes plus the 4-byte head make the 0x0C in the length. The flag follows the
    // cryptor of the client that owns the packer, so it changes below without touching the packer.
    EXPECT_EQ(*packer->Pack(payload, 0), (Bytes{0x03, 0x01, 0x00, 0x0C, 0x03, 0xE1, 0, 0, 0x10, 0, 0, 0}));
    client.GetCryptor()->EnableCrypt(true);
    EXPECT_EQ((*packer->Pack(payload, 0))[1], 0x00);
}

TEST(CTcpLowerPackerTest, EncryptedHundredByteRecordTravelsAsA120ByteFrame) {
    CTcpClient client;
    client.GetCryptor()->EnableCrypt(true);
    const Bytes record(100, 0x5A);
    // Sealing adds 16 bytes and framing 4, so 100 becomes 116 and then 120, which is the 0x78
    // checked in the last head byte.
    auto sealed = client.GetCryptor()->EnCrypt(record);
    ASSERT_TRUE(sealed);
    auto frame = client.GetLowerPacker()->Pack(*sealed, 0);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->size(), 120u);
    EXPECT_EQ((*frame)[0], 0x03);
    EXPECT_EQ((*frame)[1], 0x00);
    EXPECT_EQ((*frame)[2], 0x00);
    EXPECT_EQ((*frame)[3], 0x78);
}

TEST(CTcpLowerPackerTest, LongestPayloadFitsAndOneMoreDoesNot) {
    CTcpLowerPacker packer;
    // 32763 + 4 = 32767 (0x7FFF), the largest length a signed 16-bit field holds. One byte more
    // would give 0x8000, which the receiving side reads as negative and refuses.
    auto frame = packer.Pack(Bytes(32763, 1), 0);
    ASSERT_TRUE(frame);
    EXPECT_EQ((*frame)[2], 0x7F);
    EXPECT_EQ((*frame)[3], 0xFF);
    EXPECT_FALSE(packer.Pack(Bytes(32764, 1), 0));
    EXPECT_FALSE(packer.Pack(PackInput{}, 0));
}

TEST(CTcpLowerPackerTest, FrameSplitAtEveryByteComesOutOnceWhole) {
    const Bytes a = frameOf(9, 10), b = frameOf(0, 0), c = frameOf(30, 50);
    Bytes stream = a;
    stream.insert(stream.end(), b.begin(), b.end());
    stream.insert(stream.end(), c.begin(), c.end());
    // The frames take 13, 4 and 34 bytes, 51 in all. Cuts at 0 and 51 are included, so an empty
    // chunk before or after the data must do no harm either.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        CTcpLowerPacker packer;
        auto out = feed(packer, {Bytes(stream.begin(), stream.begin() + long(cut)), Bytes(stream.begin() + long(cut), stream.end())});
        ASSERT_EQ(out.size(), 3u) << "cut at " << cut;
        EXPECT_EQ(out[0], payloadOf(a));
        EXPECT_TRUE(out[1].empty());
        EXPECT_EQ(out[2], payloadOf(c));
        EXPECT_EQ(packer.held(), 0);
    }
}

TEST(CTcpLowerPackerTest, TwoFramesAndTheStartOfAThirdInOneReceive) {
    const Bytes a = frameOf(5, 1), b = frameOf(6, 2), c = frameOf(7, 3);
    Bytes chunk = a;
    chunk.insert(chunk.end(), b.begin(), b.end());
    // Three of the four head bytes: the low length byte is still missing, so the packer can't know
    // the frame's size yet and must hold all three.
    chunk.insert(chunk.end(), c.begin(), c.begin() + 3);
    CTcpLowerPacker packer;
    auto out = feed(packer, {chunk});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], payloadOf(b));
    EXPECT_EQ(packer.held(), 3);
    out = feed(packer, {Bytes(c.begin() + 3, c.end())});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], payloadOf(c));
}

TEST(CTcpLowerPackerTest, ReadsFramesWhoseHeadOrPayloadWrapsTheRing) {
    // The ring has 40960 slots. The first three starts leave 3, 2 or 1 head bytes before its end;
    // from 40900 the head fits and the payload splits after 56 bytes. Starting at 40957, the
    // 204-byte frame ends at offset 201.
    for (int32_t start : {40957, 40958, 40959, 40900}) {
        CTcpLowerPacker packer;
        packer.setOffsetForTest(start);
        const Bytes f = frameOf(200, uint8_t(start));
        int32_t type = -1;
        auto out = packer.UnPack(f, int32_t(f.size()), type);
        ASSERT_TRUE(out) << "start " << start;
        EXPECT_EQ(*out, payloadOf(f)) << "start " << start;
        EXPECT_EQ(type, 1);
        EXPECT_EQ(packer.offset(), (start + 204) % 40960);
    }
}

TEST(CTcpLowerPackerTest, HoldsAtMostTheRingAndRefusesBrokenHeads) {
    // 2,560 frames of 16 bytes fill the ring exactly.
    Bytes full;
    for (int i = 0; i < 2560; ++i) {
        const Bytes f = frameOf(12, uint8_t(i));
        full.insert(full.end(), f.begin(), f.end());
    }
    ASSERT_EQ(full.size(), 40960u);
    CTcpLowerPacker ok;
    EXPECT_EQ(feed(ok, {full}).size(), 2560u);

    Bytes over = full;
    // A single byte beyond capacity must throw, not overwrite frames that nobody has read yet. The
    // exact fill above shows that a full ring isn't mistaken for an empty one.
    over.push_back(3);
    CTcpLowerPacker overflowing;
    int32_t type = 0;
    try {
        overflowing.UnPack(over, int32_t(over.size()), type);
        FAIL() << "no overflow";
    } catch (const NetPackError& e) {
        EXPECT_STREQ(e.what(), "recv buffer overflow.");
    }

    struct Case {
        Bytes bytes;
        const char* why;
    };
    // A frame must start with 3, and its length must be at least 4, the size of the head. 0x8000
    // read as a signed 16-bit number is -32768.
    for (const Case& c : {Case{{4, 1, 0, 8, 0, 0, 0, 0}, "msg flag error."},
                          Case{{3, 1, 0, 3}, "length below the head"},
                          Case{{3, 1, 0x80, 0x00}, "negative length"}}) {
        CTcpLowerPacker packer;
        EXPECT_THROW(packer.UnPack(c.bytes, int32_t(c.bytes.size()), type), NetPackError) << c.why;
    }
}

TEST(CTcpUpperPackerTest, StampsVersionAndTypeAndKeepsTheBodyLength) {
    CTcpUpperPacker packer;
    PingReqDef rec;
    // Deliberately not the real body length of 4: Pack must leave the caller's value alone. It
    // comes out low byte first, unlike the length in the outer frame.
    rec.head.iMsgBodyLen = 0x11223344;
    rec.iValue = 7;
    auto bytes = packer.Pack(XRecordRef(rec), 225);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (Bytes{0x03, 0xE1, 0x00, 0x00, 0x44, 0x33, 0x22, 0x11, 0x07, 0, 0, 0}));
    int32_t type = 0;
    // UnPack only reads the type here; the head stays in the returned bytes, so all 12 come back.
    auto same = packer.UnPack(*bytes, int32_t(bytes->size()), type);
    EXPECT_EQ(type, 225);
    EXPECT_EQ(*same, *bytes);
    EXPECT_FALSE(packer.Pack(Bytes{1, 2, 3}, 5)) << "shorter than a head";
}

TEST(CTcpDefCryptorTest, PlainFramesWhileEncryptionIsOnAreDroppedUnlessAllowed) {
    CTcpDefCryptor cryptor;
    const Bytes plain{3, 9, 0, 0, 1, 2, 3, 4};
    // The last argument is the frame's flag, so 1 marks these bytes as plain whatever the
    // cryptor's own setting is.
    EXPECT_EQ(*cryptor.DeCrypt(plain, 8, 1), plain) << "encryption off: plain passes";
    cryptor.EnableCrypt(true);
    EXPECT_FALSE(cryptor.DeCrypt(plain, 8, 1));
    EXPECT_FALSE(cryptor.DeCryptTaken(Bytes(plain), 1)) << "the socket client's path drops it too";
    cryptor.SetAcceptPlainFrames(true);
    EXPECT_EQ(*cryptor.DeCrypt(plain, 8, 1), plain);
    EXPECT_EQ(*cryptor.DeCryptTaken(Bytes(plain), 1), plain);

    auto sealed = cryptor.EnCrypt(plain);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), plain.size() + 16);
    EXPECT_EQ(*cryptor.DeCrypt(*sealed, int32_t(sealed->size()), 0), plain);
    EXPECT_EQ(*cryptor.DeCryptTaken(Bytes(*sealed), 0), plain);
    for (size_t i = 0; i < sealed->size(); ++i) {
        Bytes flipped = *sealed;
        flipped[i] ^= 0x40;
        (void)cryptor.DeCrypt(flipped, int32_t(flipped.size()), 0);  // never crashes
    }
}

}  // namespace
