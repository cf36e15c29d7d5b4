/*
 * Checks the Bs_Tools helpers that turn values into other values (number texts, lists, bytes,
 * hashes, the text cipher, curves and resolutions), together with the open-name list and the
 * stopwatch. Most cases compare a result with a known answer, and the rest pin down how bad input
 * is reported: by an exception, an empty result, a zero or a log line. The cipher key, the screen
 * size, the random seed and the name list are shared state, so the tests set them before use.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/Bs_NameConf.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "PexaBase5/GZipTextHelper.h"
#include "PexaBase5/StringUtils.h"
#include "engine/core/Random.h"
#include "engine/text/Codec.h"

using namespace halldatatest;

class ToolsTest : public DataTest {};

TEST_F(ToolsTest, NumberTexts) {
    // Below 1024 the size is printed as whole bytes; from there on it is divided by the largest
    // fitting unit and given two decimals, so 1536 / 1024 reads 1.50K.
    const std::pair<int64_t, const char*> sizes[] = {
        {0, "0B"}, {1023, "1023B"}, {1024, "1.00K"}, {1536, "1.50K"}, {1048576, "1.00M"},
        {int64_t(1) << 30, "1.00G"}, {int64_t(1) << 40, "1.00T"}, {int64_t(5) << 40, "5.00T"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(Bs_Tools::GetFileSize(bytes), text) << bytes;
    // The upper cap is 2,100,000,000, a little below the int32 maximum of 2,147,483,647, while the
    // lower end stops at the int32 minimum itself.
    EXPECT_EQ(Bs_Tools::GetMaxIntNum(2'100'000'001), 2'100'000'000);
    EXPECT_EQ(Bs_Tools::GetMaxIntNum(2'100'000'000), 2'100'000'000);
    EXPECT_EQ(Bs_Tools::GetMaxIntNum(-5), -5);
    EXPECT_EQ(Bs_Tools::GetMaxIntNum(INT64_MIN), INT32_MIN);
    // Gives the index of the last bound that is not above the value: 15 lies between 10 and 20, so
    // 1. Values below the first bound still give 0, and those beyond the last give the last index.
    const std::pair<int32_t, int32_t> bands[] = {{15, 1}, {20, 2}, {-5, 0}, {0, 0}, {99, 2}};
    for (const auto& [v, band] : bands) EXPECT_EQ(Bs_Tools::getArrayIndex({0, 10, 20}, v), band) << v;
    // The emoji takes a surrogate pair, so the sum is 1 + 2 + 1.
    EXPECT_EQ(Bs_Tools::GetStringLength("a😀中"), 4);  // UTF-16 code units
    EXPECT_EQ(Bs_Tools::GetStringLength(""), 0);
    EXPECT_EQ(Bs_Tools::getLongByJsonData(engine::Json("123")), 123);
    EXPECT_EQ(Bs_Tools::getLongByJsonData(engine::Json(int64_t(1) << 40)), int64_t(1) << 40);
    // Text that is no number and a fractional number both give 0 instead of throwing.
    EXPECT_EQ(Bs_Tools::getLongByJsonData(engine::Json("x")), 0);
    EXPECT_EQ(Bs_Tools::getLongByJsonData(engine::Json(1.5)), 0);
}

TEST_F(ToolsTest, IntegerLists) {
    // Blanks around an item are ignored.
    EXPECT_EQ(Bs_Tools::parseIntAry(" 1, 2 ,3", ','), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Bs_Tools::parseLongAry("-1|1099511627776", '|'), (std::vector<int64_t>{-1, int64_t(1) << 40}));
    // An empty item and a non-number throw invalid_argument, while a number too large for int32
    // throws out_of_range, so callers can tell the two apart.
    EXPECT_THROW(Bs_Tools::parseIntAry("1,,2", ','), std::invalid_argument);
    EXPECT_THROW(Bs_Tools::parseIntAry("1,x", ','), std::invalid_argument);
    EXPECT_THROW(Bs_Tools::parseIntAry("3000000000", ','), std::out_of_range);
}

TEST_F(ToolsTest, BytesAndTexts) {
    const std::vector<uint8_t> bytes{1, 2, 3, 4, 5};
    EXPECT_EQ(Bs_Tools::byteSub(bytes, 1, 2), (std::vector<uint8_t>{2, 3}));
    // A length past the end is cut to what is left, here two bytes. A start at the end or below
    // zero gives an empty result.
    EXPECT_EQ(Bs_Tools::byteSub(bytes, 3, 9), (std::vector<uint8_t>{4, 5}));
    EXPECT_TRUE(Bs_Tools::byteSub(bytes, 5, 1).empty());
    EXPECT_TRUE(Bs_Tools::byteSub(bytes, -1, 2).empty());
    // Hex is written in upper case, but lower case is accepted when reading.
    EXPECT_EQ(Bs_Tools::getHexString("Az"), "417A");
    EXPECT_EQ(Bs_Tools::getBytesFromHex("417a"), (std::vector<uint8_t>{0x41, 0x7A}));
    EXPECT_EQ(Bs_Tools::decodeBase64("YWI="), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_THROW(Bs_Tools::decodeBase64("@@"), std::invalid_argument);
    // gzip bytes written by hand: header, stored deflate block of "hi", CRC-32, size.
    const std::vector<uint8_t> gz{0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x00,
                                  0xfd, 0xff, 'h', 'i', 0xac, 0x2a, 0x93, 0xd8, 0x02, 0x00, 0x00, 0x00};
    const std::string b64 = engine::base64Encode(gz);
    // Both parsers undo base64 first and gzip second; one returns bytes, the other text.
    EXPECT_EQ(Bs_Tools::parseTableList(b64), (std::vector<uint8_t>{'h', 'i'}));
    EXPECT_EQ(Bs_Tools::parseReplayData(b64), "hi");
    // Valid base64 around bytes that are not gzip, so the failure comes from the second stage.
    EXPECT_THROW(Bs_Tools::parseReplayData(engine::base64Encode(std::vector<uint8_t>{1, 2, 3})), std::invalid_argument);
}

TEST_F(ToolsTest, HashesOfFilesAndTexts) {
    const fs::path file = sandbox.path() / "h.txt";
    writeFile(file, "abc");
    EXPECT_EQ(Bs_Tools::GetFileMD5(file.string()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Bs_Tools::GetFileSHA1(file.string()), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // A missing file gives an empty string, not an exception.
    EXPECT_EQ(Bs_Tools::GetFileMD5((sandbox.path() / "none").string()), "");
    EXPECT_EQ(Bs_Tools::GetFileSHA1((sandbox.path() / "none").string()), "");
    EXPECT_EQ(Bs_Tools::GetStringMD5("abc"), StringUtils::StrToMD5("abc"));
}

TEST_F(ToolsTest, TextCipherIsEcbWithPkcs7UnderTheKeySetting) {
    // The key is a process-wide setting, so the old one is kept and put back at the end.
    const std::string saved = Bs_Tools::TextCipherKey();
    Bs_Tools::SetTextCipherKey("0123456789abcdef");
    // FIPS-197-style check written from the layout: one block of 16 bytes of
    // padding for an empty text, so the cipher text is one block.
    const std::string empty = Bs_Tools::AesEncrypt("");
    auto raw = engine::base64Decode(empty);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->size(), 16u);
    for (const std::string& text : {std::string("hello"), std::string(16, 'x'), std::string("中文 text")}) {
        const std::string enc = Bs_Tools::AesEncrypt(text);
        auto bytes = engine::base64Decode(enc);
        ASSERT_TRUE(bytes);
        // PKCS7 adds between 1 and 16 bytes: the 5 bytes of "hello" fill one block, while 16 bytes
        // need a second block for padding alone.
        EXPECT_EQ(bytes->size(), (text.size() / 16 + 1) * 16) << text;
        EXPECT_EQ(Bs_Tools::AesDecrypt(enc), text);
    }
    // ECB: equal plain blocks give equal cipher blocks.
    auto twice = *engine::base64Decode(Bs_Tools::AesEncrypt(std::string(32, 'q')));
    EXPECT_TRUE(std::equal(twice.begin(), twice.begin() + 16, twice.begin() + 16));
    engine::log::LogCapture logs;
    EXPECT_EQ(Bs_Tools::AesDecrypt("not base64 !"), "");
    // A whole block in length, so it gets as far as decryption, but the result has no valid
    // padding.
    EXPECT_EQ(Bs_Tools::AesDecrypt(engine::base64Encode(std::vector<uint8_t>(16, 7))), "");
    EXPECT_EQ(logs.count("decrypt error!!!"), 2u);
    // Five bytes are no AES key length, so encryption logs the error and returns an empty text.
    Bs_Tools::SetTextCipherKey("short");
    EXPECT_EQ(Bs_Tools::AesEncrypt("x"), "");
    EXPECT_TRUE(logs.contains("encrypt error!!!"));
    Bs_Tools::SetTextCipherKey(saved);
    EXPECT_EQ(Bs_Tools::TextCipherKey().size() % 8, 0u);  // the default key has a valid length
}

TEST_F(ToolsTest, BezierPointsAndResolutions) {
    engine::Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0}, p3{3, 3, 3};
    // The weights at 0.5 are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 =
    // 1.
    engine::Vector3 q = Bs_Tools::CalcBezierPoint3(0.5f, p0, p1, p2);
    EXPECT_FLOAT_EQ(q.x, 1.0f);
    EXPECT_FLOAT_EQ(q.y, 1.0f);
    // At 1 the curve has reached its last control point, p3.
    engine::Vector3 c = Bs_Tools::CalcBezierPoint4(1.0f, p0, p1, p2, p3);
    EXPECT_FLOAT_EQ(c.z, 3.0f);
    EXPECT_FLOAT_EQ(Bs_Tools::GetResolution(true).x, 1424.0f);
    // Height 900 is the last that gets the smaller size; 901 already gets the 840 high one.
    engine::Platform::current().screen.setSize(1000, 900);
    EXPECT_FLOAT_EQ(Bs_Tools::GetResolution(false).x, 976.0f);
    engine::Platform::current().screen.setSize(1000, 901);
    EXPECT_FLOAT_EQ(Bs_Tools::GetResolution(false).y, 840.0f);
}

TEST_F(ToolsTest, OpenNamesAndRandomPicks) {
    // Only lines with exactly two tab-separated fields count, so "bad line" and the line with
    // three fields are skipped.
    scripts["lobby/internal/config/open_name"] = "1\tann\n2\tbob\r\nbad line\n3\tc\td\n";
    // Drops the shared instance, so that getInst builds a new one from the text above.
    Bs_NameConf::s_pNameConf.reset();
    Bs_NameConf& names = *Bs_NameConf::getInst();
    ASSERT_EQ(names.m_listOpenNames.size(), 2u);
    EXPECT_EQ(names.m_listOpenNames[1]->name, "bob\r");  // a CR stays part of the name
    // A fixed seed makes the counts below repeatable.
    engine::Random::initState(3);
    int empty = 0;
    for (int i = 0; i < 400; ++i) {
        std::string n = names.getRandName(1);
        EXPECT_TRUE(n.empty() || n == "bob\r");
        if (n.empty()) ++empty;
    }
    // With two names, a draw hits the caller's own half of the time and is then repeated once, so
    // about 400 / 4 = 100 results are empty.
    EXPECT_GT(empty, 60);  // both draws hit the caller a quarter of the time
    EXPECT_LT(empty, 140);
    Bs_NameConf only;
    only.readOpenNames("5\tme\n");
    // The only name belongs to the caller, so there is nothing to give.
    EXPECT_EQ(only.getRandName(5), "");
    Bs_NameConf stopped;
    // An id that is no number ends the reading, so the good line after it is not taken either.
    stopped.readOpenNames("1\ta\nx\tb\n2\tc\n");
    EXPECT_EQ(stopped.m_listOpenNames.size(), 1u);
    Bs_NameConf::s_pNameConf.reset();
}

TEST_F(ToolsTest, StopwatchCountsRealTime) {
    Bs_TimeChecker::reset();
    host.step(0.25);
    // The interval is in milliseconds: a step of 0.25 s gives about 250.
    EXPECT_NEAR(static_cast<double>(Bs_TimeChecker::interval()), 250.0, 1.0);
    engine::log::LogCapture logs;
    Bs_TimeChecker::log("boot");
    // Only the first digit is compared, which leaves room for 249 as well as 250.
    EXPECT_TRUE(logs.contains("boot: 2"));
}
