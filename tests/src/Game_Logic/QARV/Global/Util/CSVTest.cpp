/*
 * Feeds small in-memory tables to CSV and checks which lines become rows, how cells come back as
 * text, numbers or booleans, and what is logged when a read fails. The same cell text then goes
 * through StringList, KeyValueList and StringVariable, which split or convert a single string. The
 * last cases go the other way: they push a head and rows, save them and read the bytes back. The
 * fixture captures log lines, so a silent fallback can be told from a reported one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Game_Logic/QARV/Global/Util/CSV.h"
#include "PexaBase5/LogManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Logic::Common::Util::CSV;
using Logic::Common::Util::KeyValueList;
using Logic::Common::Util::StringList;
using Logic::Common::Util::StringVariable;

namespace {

class CsvTest : public ::testing::Test {
protected:
    // The log manager is one shared instance, so its rate state outlives a test; resetting it
    // keeps the log counts asserted below independent of test order.
    void SetUp() override { LogManager::getInst()->resetRates(); }
    testsupport::LogCapture log;
};

TEST_F(CsvTest, ShortAndLongLinesAreNotRows) {
    // Three headings, so "4,5" and "6,7,8,9" are dropped without a log line. Row indexes count
    // kept rows only: index 1 is "10,11,12", the fourth data line.
    CSV csv("t", "a,b,c\n1,2,3\n4,5\n6,7,8,9\n10,11,12\n", ',');
    ASSERT_EQ(csv.GetRowNum(), 2);
    EXPECT_EQ(csv.GetRowValue(0, "a"), "1");
    EXPECT_EQ(csv.GetRowValue(1, "c"), "12");
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(CsvTest, WindowsLineEndsComeOutClean) {
    CSV csv("t", " id \t name\t n\r\n1\t\"x\"\t7\r\n2\tline\\nnext\t\r\n", '\t');
    ASSERT_EQ(csv.mHeadNames, (std::vector<std::string>{"id", "name", "n"}));
    ASSERT_EQ(csv.GetRowNum(), 2);
    EXPECT_EQ(csv.GetRowValue(0, "n"), "7\r");  // raw keeps the "\r"
    std::string s;
    csv.GetRowValue(0, "n", s);
    EXPECT_EQ(s, "7");
    int32_t n = -1;
    csv.GetRowValue(0, "n", n, 5);
    EXPECT_EQ(n, 7);
    csv.GetRowValue(1, "n", n, 5);  // "\r" only: empty
    EXPECT_EQ(n, 5);
    csv.GetRowValue(0, "name", s);
    EXPECT_EQ(s, "x");
    // The table text holds a backslash followed by the letter n, not a line break; the text read
    // turns the pair into a real newline.
    csv.GetRowValue(1, "name", s);
    EXPECT_EQ(s, "line\nnext");
}

TEST_F(CsvTest, TypedFormsAndTheirDefaults) {
    // The default 5 is for an empty cell or a row that does not exist. A cell with text that fails
    // to parse gives 0 instead: "12abc" becomes 0, neither 12 nor 5. For the unsigned read "-1"
    // counts as such a failure.
    CSV csv("tbl", "i\tf\tu\tb\n12abc\t1.5\t4000000000\tTRUE\n\t\tx\tno\n7\tz\t-1\tyes-true\n", '\t');
    struct Case {
        int row;
        int32_t i;
        float f;
        uint32_t u;
        bool b;
    };
    for (const Case& c : {Case{0, 0, 1.5f, 4000000000u, true}, Case{1, 5, 0, 0, false}, Case{2, 7, 0, 0, true},
                          Case{9, 5, 0, 0, false}, Case{-1, 5, 0, 0, false}}) {
        SCOPED_TRACE(c.row);
        // The numbers start at values no case expects, so a read that left its output untouched
        // would show.
        int32_t i = -9;
        float f = -9;
        uint32_t u = 9;
        bool b = true;
        csv.GetRowValue(c.row, "i", i, 5);
        csv.GetRowValue(c.row, "f", f);
        csv.GetRowValue(c.row, "u", u);
        csv.GetRowValue(c.row, "b", b);
        EXPECT_EQ(i, c.i);
        EXPECT_EQ(f, c.f);
        EXPECT_EQ(u, c.u);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(CsvTest, BoolFormLooksForTrueOrOne) {
    for (auto [cell, want] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"10", true}, {"TRUE", true}, {"yes-true", true}, {"no", false}, {"0", false}, {"", false}}) {
        // The cell is searched, not compared whole: "10" is true for its "1" and "yes-true" for
        // its ending.
        CSV csv("t", "b\n" + cell + "\n", ',');
        bool b = !want;
        csv.GetRowValue(0, "b", b);
        EXPECT_EQ(b, want) << cell;
    }
}

TEST_F(CsvTest, MissingColumnLogsExceptForId) {
    CSV csv("fish.csv", "a\n1\n", ',');
    EXPECT_EQ(csv.GetRowValue(0, "id"), "");
    EXPECT_EQ(log.lines.size(), 0u);
    int32_t v = 3;
    csv.GetRowValue(0, "speed", v, 4);
    // The fallback 4 overwrites the 3 already held; a missing column does not keep the caller's
    // value.
    EXPECT_EQ(v, 4);
    EXPECT_EQ(log.count(engine::log::Level::Error, "fish.csv-GetRowValueFailed:speed"), 1);
    EXPECT_EQ(csv.GetNameIndex("a"), 0);
    EXPECT_EQ(csv.GetNameIndex("A"), -1);
}

TEST_F(CsvTest, ByColumnIndex) {
    CSV csv("t", "a,b\n\"q\",12\n", ',');
    std::string s = "x";
    csv.GetRowValue(0, 0, s);
    EXPECT_EQ(s, "q");
    // Column 2 is past the two columns; the output is emptied rather than left at "q".
    csv.GetRowValue(0, 2, s);
    EXPECT_EQ(s, "");
    uint32_t u = 0;
    EXPECT_TRUE(csv.GetRowValue(0, 1, u));
    EXPECT_EQ(u, 12u);
    // A missing row counts as success with 0, while text that is no number returns false and logs
    // an error.
    EXPECT_TRUE(csv.GetRowValue(3, 1, u));
    EXPECT_EQ(u, 0u);
    EXPECT_FALSE(csv.GetRowValue(0, 0, u));  // "\"q\"" is no number
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
}

TEST_F(CsvTest, StringListSplitsAtThreeSeparatorsAndAppends) {
    StringList list;
    // Splitting gives six pieces, and the empty one between the two bars is dropped, leaving five.
    list.Parse("a|b;c=d||e");
    ASSERT_EQ(list.variables.size(), 5u);
    std::string joined;
    for (auto& v : list.variables) joined += v.content;
    EXPECT_EQ(joined, "abcde");
    // Pieces are added to the earlier five, but initContent is replaced by the latest text.
    list.Parse("3,4", ',');
    EXPECT_EQ(list.variables.size(), 7u);
    EXPECT_EQ(list.initContent, "3,4");
    EXPECT_TRUE(list.IsExists(4));
    EXPECT_TRUE(list.IsExists("c"));
    EXPECT_FALSE(list.IsExists("3,4"));
    EXPECT_TRUE(list.IsExists(0));  // "a" does not parse: 0
}

TEST_F(CsvTest, KeyValueListKeepsTwoPartPieces) {
    KeyValueList kv;
    // A piece is kept when it splits into exactly two parts, so "bad" (one) and "a=b=c" (three)
    // are dropped. A repeated key takes the later value, hence two entries and 11 for "hp".
    kv.Parse("hp=10;atk-5|bad|a=b=c|hp=11");
    ASSERT_EQ(kv.values.size(), 2u);
    ASSERT_NE(kv.GetValue("hp"), nullptr);
    EXPECT_EQ(kv.GetValue("hp")->intValue(), 11);
    EXPECT_EQ(kv.GetValue("atk")->content, "5");
    EXPECT_EQ(kv.GetValue("bad"), nullptr);
    KeyValueList byNumber;
    byNumber.Parse("7=x");
    EXPECT_EQ(byNumber.GetValue(7)->content, "x");
}

TEST_F(CsvTest, StringVariableViews) {
    EXPECT_EQ(StringVariable("1.5").floatValue(), 1.5f);
    EXPECT_EQ(StringVariable("x").intValue(), 0);
    auto v = StringVariable("1,x,3").vectorValue();
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 3.0f);
    // A vector needs three parts; with two, even the readable 1 is not used.
    auto w = StringVariable("1,2").vectorValue();
    EXPECT_EQ(w.x, 0.0f);
}

TEST_F(CsvTest, PushAndSaveBytes) {
    testsupport::TempDir dir("csv_save");
    CSV::setSaveFolder(dir.path());
    CSV csv;
    csv.PushHead({"a", "b"});
    csv.PushData({"1", "2"});
    // One cell against two headings is refused with an error, so the saved file holds a single
    // data row.
    csv.PushData({"3"});
    EXPECT_EQ(log.count(engine::log::Level::Error, "CSV PushData not equal"), 1);
    ASSERT_TRUE(csv.Save("out/t.txt"));
    std::ifstream in(dir / "out/t.txt", std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "a\tb\n1\t2\n");
    EXPECT_EQ(csv.mRows[0].ToString(), "[line]1,2,");
    // The save folder belongs to the class, not to csv, and would carry over into later tests.
    CSV::setSaveFolder({});
}

TEST_F(CsvTest, SaveStaysInsideItsFolder) {
    testsupport::TempDir dir("csv_save");
    // The folder is one level down so that "../escape.txt" would land inside the temporary
    // directory, where the check below can see it.
    CSV::setSaveFolder(dir / "inner");
    CSV csv;
    csv.PushHead({"a"});
    EXPECT_FALSE(csv.Save("../escape.txt"));
    EXPECT_FALSE(csv.Save("/etc/escape.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.txt"));
    EXPECT_EQ(log.count(engine::log::Level::Error, "CSV Save failed"), 2);
    CSV::setSaveFolder({});
}

}  // namespace
