#include <gtest/gtest.h>

#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CHttpClient.h"
#include "PexaBase5/CHttpDefCryptor.h"
#include "PexaBase5/CHttpLowerPacker.h"
#include "PexaBase5/CHttpUpperPacker.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

struct KeyFixture : ::testing::Test {
    void SetUp() override {
        saved = CHttpDefCryptor::SignKey();
        CHttpDefCryptor::SetSignKey("testsigningkeyab");
    }
    void TearDown() override { CHttpDefCryptor::SetSignKey(saved); }
    std::string saved;
};

using HttpSigningTest = KeyFixture;

// MD5 digests below were computed apart from this code base.
TEST_F(HttpSigningTest, GameIdGoesIntoBytesTwoAndThreeBeforeTheDigest) {
    struct Case {
        int32_t gameId;
        Bytes message;
        Bytes signedPart;
        const char* digest;
    };
    const Case cases[] = {
        {291, {0x27, 0, 0, 0, 5, 0, 0, 0}, {0x27, 0, 0x23, 0x01, 5, 0, 0, 0}, "956BDF5184AF018B2F0640961EDFE631"},
        // Bytes 2-3 already set: kept, and signed all the same.
        {291, {0x27, 0, 0x07, 0, 5, 0, 0, 0}, {0x27, 0, 0x07, 0, 5, 0, 0, 0}, "24A81A6AF17AF3525897C99AC5B2DF61"},
        // No game id: the bytes stay as they are.
        {0, {0x27, 0, 0x07, 0, 5, 0, 0, 0}, {0x27, 0, 0x07, 0, 5, 0, 0, 0}, "24A81A6AF17AF3525897C99AC5B2DF61"},
    };
    for (const auto& c : cases) {
        CHttpDefCryptor cryptor;
        cryptor.EnableCrypt(true);
        cryptor.SetGameID(c.gameId);
        auto out = cryptor.EnCrypt(c.message);
        ASSERT_TRUE(out);
        Bytes expected = c.signedPart;
        const std::string digest = c.digest;
        expected.insert(expected.end(), digest.begin(), digest.end());
        EXPECT_EQ(*out, expected) << c.gameId;
    }
}

TEST_F(HttpSigningTest, SigningOffPassesAndShortMessagesFail) {
    CHttpDefCryptor cryptor;
    EXPECT_FALSE(cryptor.IsCryptEnable());
    const Bytes m{1, 2, 3};
    EXPECT_EQ(cryptor.EnCrypt(m), m);
    cryptor.EnableCrypt(true);
    EXPECT_FALSE(cryptor.EnCrypt(m));
    EXPECT_EQ(cryptor.DeCrypt(m, 3, 0), m);
}

TEST(HttpLowerPackerTest, HexOutIsUpperCaseAndRepliesDecodeLeniently) {
    CHttpLowerPacker lower;
    int32_t type = 7;
    EXPECT_EQ(text(*lower.Pack(Bytes{0x00, 0x0A, 0xFF, 0x3c}, 0)), "000AFF3C");
    struct Case {
        std::string reply;
        std::optional<Bytes> bytes;
    };
    const Case cases[] = {
        {"", Bytes{}},          {"A", Bytes{}},           {"0aFf", Bytes{0x0A, 0xFF}},
        {"0aF", Bytes{0x0A}},   {"0G", std::nullopt},     {" 1", std::nullopt},
        {"1234zz", std::nullopt},
    };
    for (const auto& c : cases) {
        Bytes in(c.reply.begin(), c.reply.end());
        EXPECT_EQ(lower.UnPack(in, int32_t(in.size()), type), c.bytes) << c.reply;
        EXPECT_EQ(type, 0);
    }
}

TEST(HttpUpperPackerTest, TypeOverwritesTheRecordsLeadingField) {
    CHttpBaseMsg::RoomInfoMsgDef rec;
    rec.iMsgType = 1;
    CHttpUpperPacker upper;
    auto out = upper.Pack(XRecordRef(rec), 39);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), size_t(XConvert::GetObjectSize<CHttpBaseMsg::RoomInfoMsgDef>()));
    EXPECT_EQ((Bytes(out->begin(), out->begin() + 4)), (Bytes{39, 0, 0, 0}));
    EXPECT_FALSE(upper.Pack(Bytes{1, 2}, 39));
    EXPECT_FALSE(upper.Pack(std::monostate{}, 39));
    int32_t type = 5;
    EXPECT_EQ(upper.UnPack(Bytes{1, 2, 3}, 3, type), (Bytes{1, 2, 3}));
    EXPECT_EQ(type, 0);
}

TEST_F(HttpSigningTest, DefaultClientQueuesHexOfMessageAndSignatureCharacters) {
    CHttpClient client;
    client.SetMainHost("http://main/x?d=");
    client.DefCryptor()->EnableCrypt(true);
    client.DefCryptor()->SetGameID(291);
    // The message bytes 27 00 00 00 05 00 00 00 as a raw send.
    const int32_t len = client.SendRaw(39, Bytes{0x27, 0, 0, 0, 5, 0, 0, 0});
    ASSERT_EQ(client.QueuedCount(), 1u);
    const auto& req = *client.Requests().front().request;
    std::string expected = "2700230105000000";
    for (char c : std::string("956BDF5184AF018B2F0640961EDFE631")) {
        const char* digits = "0123456789ABCDEF";
        expected += digits[uint8_t(c) >> 4];
        expected += digits[uint8_t(c) & 15];
    }
    EXPECT_EQ(req.GetMsgContent(), expected);
    EXPECT_EQ(req.m_strReqMsg, "http://main/x?d=" + expected);
    EXPECT_EQ(len, int32_t(expected.size()));
}

}  // namespace
