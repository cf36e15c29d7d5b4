/*
 * Exercises the section and key store from text to memory and back. Table rows feed LoadStr and
 * compare lookups along with the number of logged bad lines, while later tests set values directly
 * and check the exact text that comes out. Several tests load a reader's own output into a second
 * reader, so parser and writer have to agree on comments, the unnamed section and the scrambled
 * form. The last test writes a real file and checks its mode, its content and the failure path.
 */
#include <gtest/gtest.h>

#include "PexaBase5/ConfFileReader.h"
#include "engine/core/Log.h"

namespace {

struct Lookup {
    const char* section;
    const char* key;
    const char* expected;  // nullptr: missing (the default comes back)
};

struct ParseCase {
    const char* name;
    const char* text;
    std::vector<Lookup> lookups;
    // Counts log entries, not rejected lookups: "[]" is logged as bad, while "[ ]" quietly opens
    // the unnamed section.
    size_t badLines;
};

class ConfParse : public ::testing::TestWithParam<ParseCase> {};

// The capture has to exist before LoadStr runs, because bad lines are reported while the text is
// parsed. A bad line doesn't stop the parse, so entries after it are still looked up.
TEST_P(ConfParse, ReadsWhatTheTextSays) {
    const ParseCase& c = GetParam();
    engine::log::LogCapture capture;
    ConfFileReader reader;
    reader.LoadStr(c.text);
    for (const Lookup& l : c.lookups) {
        std::string got = reader.GetString(l.section, l.key, "<default>");
        EXPECT_EQ(got, l.expected ? l.expected : "<default>") << "[" << l.section << "] " << l.key;
    }
    EXPECT_EQ(capture.count("conf in bad format: "), c.badLines);
}

// A '#' marks a comment only in the first column, before trimming: "  # b = 2" is an ordinary
// entry whose key is "# b". A bad "[]" line leaves the current section as it was, so "b=2" after
// it still lands in the unnamed one. The name of each row becomes part of the test name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfParse,
    ::testing::Values(
        ParseCase{"comments", "#a=1\n  # b = 2\n[s]\n#c=3\nd=4", {{"", "a", nullptr}, {"", "# b", "2"}, {"s", "#c", nullptr}, {"s", "d", "4"}}, 0},
        ParseCase{"trimmed_section_and_entry", "[ sec ]\n  key  =  some value  \n", {{"sec", "key", "some value"}}, 0},
        ParseCase{"brackets_without_name", "a=1\n[]\nb=2", {{"", "a", "1"}, {"", "b", "2"}}, 1},
        ParseCase{"blank_inside_brackets_is_unnamed", "[x]\n[ ]\nk=v", {{"", "k", "v"}, {"x", "k", nullptr}}, 0},
        ParseCase{"second_equals_stays_in_value", "[s]\nurl=http://h/?a=1&b=2", {{"s", "url", "http://h/?a=1&b=2"}}, 0},
        ParseCase{"first_duplicate_wins", "[s]\nk=first\nk=second", {{"s", "k", "first"}}, 0},
        ParseCase{"repeated_section_continues", "[a]\nx=1\n[b]\ny=2\n[a]\nz=3\nx=9", {{"a", "x", "1"}, {"a", "z", "3"}, {"b", "y", "2"}}, 0},
        ParseCase{"crlf_cr_and_lf", "[s]\r\na=1\rb=2\nc=3\r\n", {{"s", "a", "1"}, {"s", "b", "2"}, {"s", "c", "3"}}, 0},
        ParseCase{"empty_key_and_value", "=v\nk=", {{"", "", "v"}, {"", "k", ""}}, 0},
        ParseCase{"line_without_equals", "[s]\njunk line\nk=v", {{"s", "k", "v"}}, 1},
        ParseCase{"names_are_case_sensitive", "[S]\nK=v", {{"s", "K", nullptr}, {"S", "k", nullptr}, {"S", "K", "v"}}, 0},
        ParseCase{"ideographic_space_trimmed", "[s]\n\xE3\x80\x80k=v\xE3\x80\x80", {{"s", "k", "v"}}, 0},
        ParseCase{"missing_section", "[a]\nk=v", {{"b", "k", nullptr}}, 0},
        ParseCase{"only_comments", "#x\n\n   \n#y=1", {{"", "y", nullptr}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfFileReader, NothingLoadedGivesDefaults) {
    ConfFileReader reader;
    EXPECT_FALSE(reader.HasContent());
    EXPECT_EQ(reader.GetString("s", "k", "d"), "d");
    EXPECT_EQ(reader.GetInt("s", "k", 7), 7);
    EXPECT_EQ(reader.GetFloat("s", "k", 1.5f), 1.5f);
    // Deleting from a reader that never loaded anything must be harmless, and the defaults must
    // still come back afterwards.
    reader.Delete("s", "k");
    reader.DeleteAll();
    EXPECT_EQ(reader.GetString("s", "k", "d"), "d");
}

TEST(ConfFileReader, TypedReads) {
    struct Case {
        const char* value;
        int32_t asInt;    // default -1
        float asFloat;    // default -1
    };
    // The whole value has to parse or the default is returned: "12abc" gives -1 and not 12.
    // "2147483648" is one past the int32 range, so GetInt falls back while GetFloat can still hold
    // it. A sign may also trail, which makes "1.5-" read as -1.5, but a thousands comma or an
    // exponent without digits is refused.
    const Case cases[] = {
        {"42", 42, 42.0f},       {"-17", -17, -17.0f},   {"+5", 5, 5.0f},          {"12abc", -1, -1.0f},
        {"2147483648", -1, 2147483648.0f}, {"1.5", -1, 1.5f}, {"1.5-", -1, -1.5f},  {"-2.5e1", -1, -25.0f},
        {".5", -1, 0.5f},        {"1,000", -1, -1.0f},   {"", -1, -1.0f},          {"1e", -1, -1.0f},
    };
    for (const Case& c : cases) {
        ConfFileReader reader;
        reader.SetString("s", "k", c.value);
        EXPECT_EQ(reader.GetInt("s", "k", -1), c.asInt) << c.value;
        EXPECT_EQ(reader.GetFloat("s", "k", -1.0f), c.asFloat) << c.value;
    }
}

TEST(ConfFileReader, FloatsAreWrittenWithThreeDecimals) {
    ConfFileReader reader;
    reader.SetFloat("s", "tenth", 0.1f);
    reader.SetFloat("s", "half", 1.5f);
    // A float passed to SetInt is not cut to an integer: it is stored with three decimals, just as
    // SetFloat does it.
    reader.SetInt("s", "f", 2.0f);
    reader.SetInt("s", "i", -3);
    // 0.0625 is exact in binary, so this is a true tie at the third decimal. Rounding halves to
    // even would give 0.062.
    reader.SetFloat("s", "tie", 0.0625f);  // halves round away from zero
    EXPECT_EQ(reader.GetString("s", "tie", ""), "0.063");
    EXPECT_EQ(reader.GetString("s", "tenth", ""), "0.100");
    EXPECT_EQ(reader.GetString("s", "half", ""), "1.500");
    EXPECT_EQ(reader.GetString("s", "f", ""), "2.000");
    EXPECT_EQ(reader.GetString("s", "i", ""), "-3");
}

TEST(ConfFileReader, WritesSectionsInOrderAndReadsThemBack) {
    ConfFileReader reader;
    reader.LoadStr("[b]\ny=2\nx=1\n[a]\nk=v");
    reader.SetString("a", "new", "n");
    reader.SetString("b", "y", "changed");
    // Each section is written after a blank line. Changing y keeps its place ahead of x, while the
    // new key goes to the end of its own section, even though [a] isn't the section edited last.
    EXPECT_EQ(reader.GetSerialString(), "\n[b]\ny=changed\nx=1\n\n[a]\nk=v\nnew=n\n");

    ConfFileReader again;
    again.LoadStr(reader.GetSerialString());
    // Writing what was just read must give the same text again, otherwise a file would drift with
    // each load and save.
    EXPECT_EQ(again.GetSerialString(), reader.GetSerialString());
    std::vector<uint8_t> bytes = reader.GetSerialBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), reader.GetSerialString());
}

TEST(ConfFileReader, UnnamedSectionSurvivesARoundTrip) {
    ConfFileReader reader;
    reader.SetString("s", "k", "1");
    // Set second but written first: entries without a heading belong to whatever section is open,
    // so after [s] this one would be read back as part of s.
    reader.SetString("", "top", "2");
    std::string text = reader.GetSerialString();
    EXPECT_EQ(text, "\ntop=2\n\n[s]\nk=1\n");
    ConfFileReader again;
    again.LoadStr(text);
    EXPECT_EQ(again.GetString("", "top", "missing"), "2");
    EXPECT_EQ(again.GetString("s", "top", "missing"), "missing");
}

TEST(ConfFileReader, PlainTextNeverStartsLikeAScrambledOne) {
    ConfFileReader reader;
    // LoadStr recognises scrambled text by its leading MIRROR. The newline written ahead of the
    // unnamed section keeps this key from standing at the very start and being taken for that
    // marker.
    reader.SetString("", "MIRRORkey", "1");
    ConfFileReader again;
    again.LoadStr(reader.GetSerialString());
    EXPECT_EQ(again.GetString("", "MIRRORkey", ""), "1");
}

TEST(ConfFileReader, KeyStartingWithHashSurvivesARoundTrip) {
    ConfFileReader reader;
    // The indent is what makes "#tag" a key here. If the writer put it bare in the first column,
    // the next load would drop it as a comment.
    reader.LoadStr("[s]\n  #tag=1");
    ASSERT_EQ(reader.GetString("s", "#tag", ""), "1");
    ConfFileReader again;
    again.LoadStr(reader.GetSerialString());
    EXPECT_EQ(again.GetString("s", "#tag", ""), "1");
}

TEST(ConfFileReader, DeleteAndReload) {
    ConfFileReader reader;
    reader.LoadStr("[s]\na=1\nb=2\nc=3");
    // Removing b and setting it again moves it behind c, since a deleted key doesn't keep its old
    // place. The two deletes that match nothing leave the content alone.
    reader.Delete("s", "b");
    reader.Delete("s", "missing");
    reader.Delete("nosection", "a");
    reader.SetString("s", "b", "again");
    EXPECT_EQ(reader.GetSerialString(), "\n[s]\na=1\nc=3\nb=again\n");
    // Loading replaces the content and doesn't merge into it, so a from the first text is gone.
    reader.LoadStr("[t]\nz=0");
    EXPECT_EQ(reader.GetString("s", "a", "gone"), "gone");
    reader.DeleteAll();
    EXPECT_EQ(reader.GetSerialString(), "");
}

// The scrambled form is the marker MIRROR followed by Base64 of the text with the two halves of
// each byte exchanged: 'a' is 0x61 and is stored as 0x16.
TEST(ConfFileReader, MirrorFormReadsAndWrites) {
    // 0x16 0x26 with their halves exchanged are "ab".
    EXPECT_EQ(ConfFileReader::Descramble("MIRRORFiY="), "ab");
    ConfFileReader reader;
    reader.LoadStr(ConfFileReader::Scramble("[info]\nkey=\xE4\xBD\xA0\xE5\xA5\xBD\n"));
    EXPECT_EQ(reader.GetString("info", "key", ""), "\xE4\xBD\xA0\xE5\xA5\xBD");

    // The flag governs writing only. The scrambled text above was loaded without it, because the
    // marker alone tells LoadStr which form it has.
    reader.bCrypt = true;
    std::string written = reader.GetSerialString();
    ASSERT_EQ(written.rfind("MIRROR", 0), 0u);
    EXPECT_EQ(ConfFileReader::Descramble(written), "\n[info]\nkey=\xE4\xBD\xA0\xE5\xA5\xBD\n");
    ConfFileReader crypt(true);
    crypt.SetString("", "k", "v");
    // "\nk=v\n" = 0A 6B 3D 76 0A, swapped A0 B6 D3 67 A0.
    EXPECT_EQ(crypt.GetSerialString(), "MIRRORoLbTZ6A=");
}

TEST(ConfFileReader, BadMirrorTextKeepsThePreviousContent) {
    ConfFileReader reader;
    reader.LoadStr("[s]\nk=v");
    // The samples cover characters outside Base64, a length that isn't a multiple of four, too
    // much padding and padding at the front. Decoding has to succeed before the old content is
    // dropped, which is why k still reads as v after each throw.
    for (const char* bad : {"MIRROR!!!!", "MIRRORabc", "MIRRORa===", "MIRROR=abc"}) {
        EXPECT_THROW(reader.LoadStr(bad), ConfFormatError) << bad;
        EXPECT_EQ(reader.GetString("s", "k", ""), "v") << bad;
    }
    reader.LoadStr("MIRROR");  // an empty scrambled text is an empty file
    EXPECT_EQ(reader.GetString("s", "k", "gone"), "gone");
}

TEST(ConfFileReader, LoadDropsTheByteOrderMark) {
    std::vector<uint8_t> bytes = {0xEF, 0xBB, 0xBF, '[', 's', ']', '\n', 'k', '=', 'v'};
    ConfFileReader reader;
    reader.Load(bytes);
    EXPECT_EQ(reader.GetString("s", "k", ""), "v");
    EXPECT_EQ(ConfFileReader::GetBytesWithoutUTF8Bom(bytes).size(), bytes.size() - 3);
    // An array holding nothing but the mark comes back unchanged; the mark is cut only when
    // something follows it.
    std::vector<uint8_t> onlyMark = {0xEF, 0xBB, 0xBF};
    EXPECT_EQ(ConfFileReader::GetBytesWithoutUTF8Bom(onlyMark), onlyMark);
}

}  // namespace

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The file starts out as 0644 with other content, so the check for 0600 proves that the write sets
// the mode itself and doesn't inherit it.
TEST(ConfFileReader, WritesKeyFilesOwnerOnlyAndWhole) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("conf_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "keys.txt").string();
    { std::ofstream(path) << "old"; }
    ::chmod(path.c_str(), 0644);

    ConfFileReader store(true);
    store.SetString("info", "token", "t0k");
    ASSERT_TRUE(store.WriteToFile(path));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), store.GetSerialString());
    ConfFileReader back;
    back.LoadStr(text.str());
    EXPECT_EQ(back.GetString("info", "token", ""), "t0k");
    // Exactly one directory entry means that keys.txt is the only file there once the write has
    // finished.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left

    engine::log::LogCapture capture;
    // Missing parent directories are not created: the write returns false and logs, and doesn't
    // throw.
    EXPECT_FALSE(store.WriteToFile((dir / "missing/dir/keys.txt").string()));
    EXPECT_TRUE(capture.contains("cannot write"));
    fs::remove_all(dir);
}

}  // namespace
