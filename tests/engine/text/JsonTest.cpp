/*
 * Puts JSON text through parseJson, whose result holds either a value or an error string, and
 * checks that value with the typed getters or by turning it back into text with dumpJson. The
 * cases share no state, so their order does not matter.
 */
#include "engine/text/Json.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Json, KeepsIntegersAndRealsApartAndKeyOrder) {
    auto r = parseJson(R"({"z":1,"a":1.0,"m":-5,"big":18446744073709551615,"e":1e2})");
    ASSERT_TRUE(r.ok()) << r.error();
    const Json& j = *r;
    // The spelling decides the kind: 1 is an integer, 1.0 and 1e2 are reals, and 2^64 - 1 still
    // counts as an integer.
    EXPECT_TRUE(jsonIsInteger(j["z"]));
    EXPECT_TRUE(jsonIsReal(j["a"]));
    EXPECT_TRUE(jsonIsReal(j["e"]));
    EXPECT_TRUE(jsonIsInteger(j["big"]));
    // A real stays recognisable as a real but loses its spelling: 1e2 comes back as 100.0.
    EXPECT_EQ(dumpJson(j), R"({"z":1,"a":1.0,"m":-5,"big":18446744073709551615,"e":100.0})");
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "big", "e"}));
}

TEST(Json, TypedGetsFallBackOnMissingKeysAndOtherKinds) {
    Json j = *parseJson(R"({"i":7,"r":2.5,"s":"x","b":true,"n":null,"u":18446744073709551615})");
    EXPECT_EQ(jsonGetInt(j, "i", -1), 7);
    EXPECT_EQ(jsonGetInt(j, "r", -1), -1);   // a real is not an integer
    EXPECT_EQ(jsonGetInt(j, "s", -1), -1);
    EXPECT_EQ(jsonGetInt(j, "u", -1), -1);   // does not fit int64
    EXPECT_EQ(jsonGetInt(j, "missing", -1), -1);
    EXPECT_DOUBLE_EQ(jsonGetDouble(j, "i", -1), 7.0);
    EXPECT_DOUBLE_EQ(jsonGetDouble(j, "r", -1), 2.5);
    EXPECT_DOUBLE_EQ(jsonGetDouble(j, "b", -1), -1);
    EXPECT_EQ(jsonGetString(j, "s", "d"), "x");
    EXPECT_EQ(jsonGetString(j, "i", "d"), "d");
    EXPECT_TRUE(jsonGetBool(j, "b", false));
    EXPECT_TRUE(jsonGetBool(j, "i", true));
    EXPECT_TRUE(jsonGet(j, "n").is_null());
    EXPECT_EQ(jsonGetInt(Json::array({1, 2}), "i", 3), 3);  // not an object
}

TEST(Json, MalformedTextGivesAnErrorWithPosition) {
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1}x", "\"\\ud800\"", "01", "[\"\xff\"]"}) {
        auto r = parseJson(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_NE(r.error().find("json:"), std::string::npos);
    }
    auto r = parseJson("[1, 2, @]");
    ASSERT_FALSE(r.ok());
    // Bytes are counted from 1, so the @ after "[1, 2, " is byte 8.
    EXPECT_NE(r.error().find("byte 8"), std::string::npos) << r.error();
}

TEST(Json, NestingDepthIsBounded) {
    std::string deep(100000, '[');
    // The brackets balance, so depth is the only reason to reject this text.
    auto r = parseJson(deep + std::string(100000, ']'));
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("nesting deeper than 512"), std::string::npos);
    EXPECT_TRUE(parseJson(std::string(10, '[') + std::string(10, ']')).ok());
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    Json j = {{"t", std::string("a\xff")}};
    // The stray byte FF becomes EF BF BD, which is U+FFFD in UTF-8.
    EXPECT_EQ(dumpJson(j), "{\"t\":\"a\xEF\xBF\xBD\"}");
}
