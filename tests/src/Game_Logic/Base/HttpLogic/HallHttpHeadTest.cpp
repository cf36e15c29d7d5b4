#include <gtest/gtest.h>

#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpLowerPacker.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpMsgHead.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpUpperPacker.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Time.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A hall request: the head's room first, then one field of its own.
struct PlainReq {
    static constexpr const char* recordName = "PlainReq";
    Bs_HttpMsgHead head;
    int32_t iValue = 77;
    static constexpr auto fields() { return std::tuple{field("head", &PlainReq::head), field("iValue", &PlainReq::iValue)}; }
};
struct SignedReq {
    static constexpr const char* recordName = "SignedReq";
    Bs_HttpMsgSignatureHead head;
    int32_t iValue = 77;
    static constexpr auto fields() {
        return std::tuple{field("head", &SignedReq::head), field("iValue", &SignedReq::iValue)};
    }
};

Bytes le32(int32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)}; }
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class HallHttpHeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // UTC+8: the head's timestamp then equals Unix time.
        engine::WallClock::setEpochUnixMs(1700000000000);
        engine::WallClock::setZoneOffsetMinutes(480);
        LocalizationHelper::Language = 2;
        savedKey = Bs_HttpCryptor::SignKey();
        Bs_HttpCryptor::SetSignKey("test-hall-key-0018");
    }
    void TearDown() override {
        engine::WallClock::useSystem();
        LocalizationHelper::Language = 0;
        Bs_HttpCryptor::SetSignKey(savedKey);
    }
    engine::EngineHost host;
    std::string savedKey;
};

TEST_F(HallHttpHeadTest, TimestampCountsFromEightOClockOnTheLocalClock) {
    EXPECT_EQ(Bs_HttpUpperPacker::GetTimeStamp(), 1700000000);
    engine::WallClock::setZoneOffsetMinutes(0);
    EXPECT_EQ(Bs_HttpUpperPacker::GetTimeStamp(), 1700000000 - 8 * 3600);
}

TEST_F(HallHttpHeadTest, PlainAndSignedHeadsByteForByte) {
    struct Case {
        int32_t gameId;
        bool sign;
        int32_t extra;
    };
    for (const Case& c : {Case{0, false, 0}, Case{0, true, 1}, Case{12, false, 24}, Case{12, true, 25}}) {
        Bs_HttpUpperPacker upper(c.gameId);
        upper.SetIfSignature(c.sign);
        std::optional<NetBytes> out = c.sign ? upper.Pack(XRecordRef(SignedReq{}), 40963)
                                             : upper.Pack(XRecordRef(PlainReq{}), 40963);
        ASSERT_TRUE(out);
        const Bytes tail = cat({le32(40963), le32(1700000000), le32(2), le32(77)});
        const Bytes expected = c.sign ? cat({le32(c.extra), Bytes(32, 0), tail}) : cat({le32(c.extra), tail});
        EXPECT_EQ(*out, expected) << c.gameId << " " << c.sign;
    }
}

TEST_F(HallHttpHeadTest, RecordsWithoutRoomForTheHeadAreRefused) {
    Bs_HttpUpperPacker upper;
    EXPECT_FALSE(upper.PackBytes(Bytes(15, 0), 1));
    EXPECT_TRUE(upper.PackBytes(Bytes(16, 0), 1));
    upper.SetIfSignature(true);
    EXPECT_FALSE(upper.PackBytes(Bytes(47, 0), 1));
    EXPECT_FALSE(upper.Pack(XRecordRef(PlainReq{}), 1)) << "20 bytes cannot take the 48-byte head";
}

TEST_F(HallHttpHeadTest, SigningWritesOnlyTheSignatureField) {
    Bs_HttpUpperPacker upper(12);
    upper.SetIfSignature(true);
    const NetBytes packed = *upper.Pack(XRecordRef(SignedReq{}), 40963);
    Bs_HttpCryptor cryptor;
    EXPECT_FALSE(cryptor.IsCryptEnable());
    EXPECT_EQ(*cryptor.EnCrypt(packed), packed) << "off: untouched";
    cryptor.EnableCrypt(true);
    const NetBytes signedMsg = *cryptor.EnCrypt(packed);
    ASSERT_EQ(signedMsg.size(), packed.size());
    // MD5 of bytes 36.. (type, timestamp, language, body) and the key, worked out apart.
    const std::string sig = "178498eac0c1a72d0f84402d7384206f";
    NetBytes expected = packed;
    std::copy(sig.begin(), sig.end(), expected.begin() + 4);
    EXPECT_EQ(signedMsg, expected);
    EXPECT_FALSE(cryptor.EnCrypt(NetBytes(35, 0))) << "shorter than the signed head";
}

TEST_F(HallHttpHeadTest, HexTransportUpperCaseOut) {
    Bs_HttpLowerPacker lower;
    const NetBytes text = *lower.Pack(NetBytes{0xAB, 0x01, 0xF0}, 0);
    EXPECT_EQ(std::string(text.begin(), text.end()), "AB01F0");
    int32_t type = 1;
    const std::string reply = "ab01f";
    EXPECT_EQ(lower.UnPack(NetBytes(reply.begin(), reply.end()), 5, type), (NetBytes{0xAB, 0x01}));
    EXPECT_EQ(type, 0);
}

}  // namespace
