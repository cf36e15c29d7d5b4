#include <gtest/gtest.h>

#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/CNewHttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/CNewHttpLowerPacker.h"
#include "Game_Logic/Base/HttpLogic/CNewHttpUpperPacker.h"
#include "Game_Logic/Base/HttpLogic/MsgNewHead.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Time.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct NewReq {
    static constexpr const char* recordName = "NewReq";
    MsgNewHead head;
    int32_t iValue = 77;
    static constexpr auto fields() { return std::tuple{field("head", &NewReq::head), field("iValue", &NewReq::iValue)}; }
};

Bytes le32(int32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)}; }

class NewHttpPackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::setEpochUnixMs(1700000000000);
        engine::WallClock::setZoneOffsetMinutes(480);
        saved = Bs_HttpCryptor::SignKey();
        Bs_HttpCryptor::SetSignKey("test-hall-key-0018");
    }
    void TearDown() override {
        engine::WallClock::useSystem();
        Bs_HttpCryptor::SetSignKey(saved);
    }
    engine::EngineHost host;
    std::string saved;
};

TEST_F(NewHttpPackerTest, FortyByteHeadThenSignatureOverTheRest) {
    CNewHttpUpperPacker upper;
    const NetBytes packed = *upper.Pack(XRecordRef(NewReq{}), 40963);
    Bytes expected(32, 0);
    for (const Bytes& part : {le32(40963), le32(1700000000), le32(77)}) expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(packed, expected);
    EXPECT_FALSE(upper.Pack(Bytes(39, 0), 1));

    // Digests of bytes 32.. (+ key) worked out apart: with the hall key, and with no key at all.
    struct Case {
        const char* key;
        const char* digest;
    };
    for (const Case& c : {Case{nullptr, "ef66e149405a4157f1871af248c5a3d2"}, Case{"", "0c2d22677803b1e1366ac21b12c67422"}}) {
        CNewHttpCryptor cryptor;
        if (c.key) cryptor.setMd5Key(c.key);
        EXPECT_EQ(*cryptor.EnCrypt(packed), packed) << "off: untouched";
        cryptor.EnableCrypt(true);
        NetBytes want = packed;
        std::copy(c.digest, c.digest + 32, want.begin());
        EXPECT_EQ(*cryptor.EnCrypt(packed), want);
        EXPECT_FALSE(cryptor.EnCrypt(Bytes(31, 0)));
    }
}

TEST(MsgNewTailTest, OnlyACapitalSIsSuccess) {
    EXPECT_TRUE(MsgNewTail::isOk('S'));
    for (int8_t c : {int8_t('s'), int8_t(0), int8_t('F'), int8_t(-83)}) EXPECT_FALSE(MsgNewTail::isOk(c)) << int(c);
}

TEST(MsgNewTailTest, ErrorTextIsTheStatedLengthAfterTheHead) {
    struct Case {
        Bytes reply;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {{'F', 3, 0, 0, 0, 'b', 'a', 'd', 'x'}, "bad"},
        {{'F', 0, 0, 0, 0}, ""},
        {{'F', 4, 0, 0, 0, 'b', 'a', 'd'}, std::nullopt},
        {{'F', 0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt},
        {{'F', 0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.text) {
            EXPECT_EQ(MsgNewTail::getErrorString(c.reply), *c.text);
        } else {
            EXPECT_THROW(MsgNewTail::getErrorString(c.reply), std::out_of_range);
        }
    }
}

TEST(NewHttpLowerPackerTest, HexBothWays) {
    CNewHttpLowerPacker lower;
    const NetBytes text = *lower.Pack(NetBytes{0x53, 0x00}, 0);
    EXPECT_EQ(std::string(text.begin(), text.end()), "5300");
    int32_t type = 3;
    const std::string reply = "5300zz";
    EXPECT_EQ(lower.UnPack(NetBytes(reply.begin(), reply.begin() + 4), 4, type), (NetBytes{0x53, 0x00}));
    EXPECT_FALSE(lower.UnPack(NetBytes(reply.begin(), reply.end()), 6, type));
}

}  // namespace
