/*
 * Feeds short inline texts and byte arrays to the config reader and compares lookups, typed
 * getters, setters and serialised output with literal expectations. Readers are built inside the
 * tests, so nothing parsed in one test reaches another. An empty section name addresses the keys
 * that stand before any header, both in lookups and in the output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/QARV_ConfFileReader.h"
#include "support/LogCapture.h"

using Common::Util::QARV_ConfFileReader;

namespace {

// One text and one lookup in it. The text holds real line ends, since "\n" and "\r" are escapes of
// the C++ literal.
struct GrammarCase {
    const char* text;
    const char* section;
    const char* key;
    const char* want;  // nullptr: absent
};

TEST(QARV_ConfFileReaderTest, GrammarTable) {
    const GrammarCase cases[] = {
        {"a=1\na=2", "", "a", "1"},                              // first occurrence wins
        {"  #x=1", "", "#x", "1"},                               // "#" after spaces is no comment
        {"#x=1", "", "#x", nullptr},
        {"k = [[x]] and [[y]]", "", "k", "[x] and [y]"},         // escaped brackets, never a header
        {"k = [[x", "", "k", "[[x"},
        {"path = a]b[c", "", "path", "a]b[c"},                   // "]" first: a key line
        {"key = [x]\ny=2", "x", "y", "2"},                       // a header wherever it stands
        {"key = [x]\ny=2", "", "key", nullptr},
        {"[ s ] tail\r\n v = a=b \r\n", "s", "v", "a=b"},        // trimmed, split at the first "="
        {"[s]\rv=1\r\n\nw=2", "s", "w", "2"},
        {"x=1\n[s]\ny=2", "", "x", "1"},
        {" = empty key", "", "", "empty key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QARV_ConfFileReader r;
        r.LoadStr(c.text);
        std::string v;
        // The return value tells an absent key from one that is present, so it is checked apart
        // from the text.
        EXPECT_EQ(r.TryGetString(c.section, c.key, v), c.want != nullptr);
        if (c.want) {
            EXPECT_EQ(v, c.want);
        }
    }
}

TEST(QARV_ConfFileReaderTest, SilentOnBadLinesAndSerialises) {
    testsupport::LogCapture log;
    QARV_ConfFileReader r;
    r.LoadStr("x=1\n  # word\n[s]\ny=2\n[empty]\n");
    EXPECT_EQ(log.lines.size(), 0u);
    // Keys without a header come out under "[]", while the comment line and the section without
    // keys leave no trace.
    EXPECT_EQ(r.GetSerialString(), "[]\nx=1\n[s]\ny=2\n");
    r.LoadStr("z=3");  // replaces everything
    EXPECT_FALSE(r.Contains("", "x"));
    EXPECT_EQ(r.GetSerialBytes(), (std::vector<uint8_t>{'[', ']', '\n', 'z', '=', '3', '\n'}));
}

TEST(QARV_ConfFileReaderTest, ByteOrderMark) {
    QARV_ConfFileReader r;
    r.Load({0xEF, 0xBB, 0xBF, 'a', '=', '1'});
    EXPECT_EQ(r.GetInt("", "a", 0), 1);
    const std::vector<uint8_t> onlyBom{0xEF, 0xBB, 0xBF};
    // A buffer holding nothing but the mark comes back unchanged here, yet loading it still gives
    // no lines.
    EXPECT_EQ(QARV_ConfFileReader::GetBytesWithoutUTF8Bom(onlyBom), onlyBom);
    r.Load(onlyBom);
    EXPECT_TRUE(r.m_mapLines().empty());
}

TEST(QARV_ConfFileReaderTest, TypedGetters) {
    QARV_ConfFileReader r;
    r.LoadStr("[n]\ni= -12 \nbad=12x\nf=1e3\ng=1,000\nt=5-\nl=9000000000\nlist=1,,x,3\nfl=1.5;2,000;y\n"
              "sec=1||3\nsecbad=1|x|2\n");
    EXPECT_EQ(r.GetInt("n", "i", 0), -12);
    // Text that is not wholly a number yields the caller's fallback, as a missing key or section
    // does: "12x" gives 7, not 12.
    EXPECT_EQ(r.GetInt("n", "bad", 7), 7);
    EXPECT_EQ(r.GetInt("n", "none", 8), 8);
    EXPECT_EQ(r.GetInt("none", "i", 9), 9);
    EXPECT_EQ(r.GetFloat("n", "f", 0), 1000.0f);
    EXPECT_EQ(r.GetFloat("n", "g", -1), -1.0f);
    EXPECT_EQ(r.GetFloat("n", "t", 0), -5.0f);
    EXPECT_EQ(r.GetLong("n", "l", 0), 9000000000LL);
    EXPECT_EQ(r.GetLong("n", "bad", 4), 4);
    // List getters drop pieces they can't read and keep the rest: "1,,x,3" gives 1 and 3.
    EXPECT_EQ(r.GetIntList("n", "list", ','), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(r.GetIntList("n", "none", ',').empty());
    EXPECT_EQ(r.GetFloatList("n", "fl", ';'), (std::vector<float>{1.5f, 2000.0f}));
    std::vector<int32_t> sec{0};
    // Results are appended, so the 0 already in the list stays. An empty piece is skipped and a
    // missing key counts as success, but a piece such as "x" makes the call return false.
    EXPECT_TRUE(r.ParesSection(sec, "n", "sec"));
    EXPECT_EQ(sec, (std::vector<int32_t>{0, 1, 3}));
    EXPECT_FALSE(r.ParesSection(sec, "n", "secbad"));
    EXPECT_TRUE(r.ParesSection(sec, "n", "none"));
    int32_t v = 5;
    EXPECT_FALSE(r.TryGetInt("n", "bad", v));
    // A failed read overwrites the output with 0, so the 5 put there beforehand is lost.
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(r.TryGetInt("n", "i", v));
    EXPECT_EQ(v, -12);
    QARV_ConfFileReader never;
    std::string s;
    // A reader that has loaded nothing answers false.
    EXPECT_FALSE(never.TryGetString("a", "b", s));
    EXPECT_FALSE(never.HasField("a", "b"));
}

TEST(QARV_ConfFileReaderTest, SettersMakeSectionsAndOverwrite) {
    QARV_ConfFileReader r;
    r.SetInt("s", "a", 3);
    // A float argument is written with three decimals, so 2.0f becomes "2.000".
    r.SetInt("s", "f", 2.0f);
    r.SetString("s", "a", "x");
    r.SetString("t", "b", "y");
    EXPECT_EQ(r.GetSerialString(), "[s]\na=x\nf=2.000\n[t]\nb=y\n");
}

}  // namespace
