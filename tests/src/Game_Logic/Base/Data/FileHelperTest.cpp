/*
 * Runs the file helper against real files in the fixture's sandbox folder, and the extension
 * functions against values in memory. Most file tests write or create something under one folder,
 * call the helper, and then look at the disk or at the returned text. Failures surface in three
 * ways that callers must tell apart: an exception, an empty result, or an empty result with a log
 * entry. The tests at the end need no files and cover sums, text joining, lazy filtering and
 * shuffling.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/Bs_ExtensionFunc.h"
#include "Game_Logic/Base/Bs_FileHelper.h"
#include "engine/assets/Asset.h"
#include "engine/core/Random.h"

using namespace halldatatest;

class FileHelperTest : public DataTest {
protected:
    // Only builds the path and creates nothing, so tests whose helper call needs the folder must
    // make it first. An empty name gives the folder itself.
    std::string at(const std::string& rel) const { return (sandbox.path() / "files" / rel).string(); }
};

TEST_F(FileHelperTest, MirroredConfigurationIsDecoded) {
    // "MIRROR" + Base64 of 0x16 0x26: the nibbles swapped give "ab".
    writeFile(at("m.txt"), "MIRRORFiY=");
    EXPECT_EQ(Bs_FileHelper::LoadConfig(at("m.txt")), "ab");
    // A text without the MIRROR prefix passes through undecoded, and only the three bytes of the
    // UTF-8 byte order mark are dropped.
    writeFile(at("p.txt"), "\xEF\xBB\xBFplain=1");
    EXPECT_EQ(Bs_FileHelper::LoadConfig(at("p.txt")), "plain=1");
    EXPECT_THROW(Bs_FileHelper::LoadConfig(at("missing.txt")), std::runtime_error);
}

// The two overloads treat blank lines differently. Reading a file drops lines that are empty or
// hold only spaces, while splitting a text keeps them. Both remove the line ends, "\r\n" included,
// and both keep the spaces around "b".
TEST_F(FileHelperTest, LinesOfFilesAndTexts) {
    writeFile(at("l.txt"), "a\n   \n b \r\n\nc");
    auto lines = Bs_FileHelper::LoadFile(at(""), "l.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"a", " b ", "c"}));
    EXPECT_EQ(Bs_FileHelper::LoadFile("a\n   \n b \r\n\nc"), (std::vector<std::string>{"a", "   ", " b ", "", "c"}));
    engine::log::LogCapture logs;
    EXPECT_FALSE(Bs_FileHelper::LoadFile(at(""), "none.txt"));
    EXPECT_TRUE(logs.contains("none.txt"));
}

// A dot anywhere in the relative path makes the last part count as a file name, so only its parent
// is created: "f.d/g" has its dot in the folder name, yet g is not made. "d/e" has no dot and is
// created whole.
TEST_F(FileHelperTest, FoldersFromPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c.txt", "a/b"}, {"d/e", "d/e"}, {"f.d/g", "f.d"}};
    for (const auto& [path, made] : cases) {
        Bs_FileHelper::CreateFolder(at(path));
        EXPECT_TRUE(fs::is_directory(at(made))) << path;
    }
    EXPECT_FALSE(fs::exists(at("a/b/c.txt")));
    EXPECT_FALSE(fs::exists(at("f.d/g")));
    Bs_FileHelper::DeleteFolder(at("d/e"));
    EXPECT_FALSE(fs::exists(at("d/e")));
    EXPECT_THROW(Bs_FileHelper::DeleteFolder(at("a")), std::runtime_error);  // not empty
    // Deleting a folder that does not exist passes without an exception, unlike deleting one that
    // still has content.
    Bs_FileHelper::DeleteFolder(at("never"));
}

TEST_F(FileHelperTest, WritingAndReadingTexts) {
    // SaveFile does not create missing folders, as the throw at the end of this test shows, so the
    // folder has to exist before the first write.
    fs::create_directories(at(""));
    Bs_FileHelper::SaveFile(at("s.txt"), "one");
    // Each write ends its text with a newline. With true the text goes after the old content, with
    // false it replaces it.
    Bs_FileHelper::WriteFile(at("s.txt"), "two", true);
    EXPECT_EQ(*Bs_FileHelper::ReadFile(at("s.txt")), "one\ntwo\n");
    Bs_FileHelper::WriteFile(at("s.txt"), "three", false);
    EXPECT_EQ(*Bs_FileHelper::ReadFile(at("s.txt")), "three\n");
    Bs_FileHelper::WriteFile(at("new.txt"), "x", true);
    EXPECT_EQ(*Bs_FileHelper::ReadFile(at("new.txt")), "x\n");
    Bs_FileHelper::CreateFile(at(""), "c.txt", "info");
    EXPECT_EQ(readFile(at("c.txt")), "info\n");
    Bs_FileHelper::DeleteFile(at("c.txt"));
    EXPECT_FALSE(Bs_FileHelper::ReadFile(at("c.txt")));
    EXPECT_THROW(Bs_FileHelper::SaveFile(at("no/such/dir/f.txt"), "x"), std::runtime_error);
}

// The last argument caps the bytes written: 3 of "abcdef" gives "abc", and 10 of "ab" gives just
// the two there are. An existing file is left untouched, and the missing folder "b" is created on
// the way.
TEST_F(FileHelperTest, BytesFileIsCreatedOnce) {
    Bs_FileHelper::CreateFile(at("b/bytes.bin"), engine::Bytes::fromString("abcdef"), 3);
    EXPECT_EQ(readFile(at("b/bytes.bin")), "abc");
    Bs_FileHelper::CreateFile(at("b/bytes.bin"), engine::Bytes::fromString("zzz"), 3);
    EXPECT_EQ(readFile(at("b/bytes.bin")), "abc");
    Bs_FileHelper::CreateFile(at("b/short.bin"), engine::Bytes::fromString("ab"), 10);
    EXPECT_EQ(readFile(at("b/short.bin")), "ab");
}

// Only the size is compared after the round trip, because JPEG is lossy and pixel values may
// shift.
TEST_F(FileHelperTest, PicturesRoundTripAsJpeg) {
    auto tex = engine::Texture::placeholder("p", 4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) tex->setPixel(x, y, 0x808080FF);
    fs::create_directories(at(""));
    Bs_FileHelper::SavePicture(at("p.jpg"), tex);
    auto back = Bs_FileHelper::LoadPicture(at("p.jpg"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->height(), 2);
    engine::log::LogCapture logs;
    EXPECT_EQ(Bs_FileHelper::LoadPicture(at("none.jpg")), nullptr);
    writeFile(at("bad.jpg"), "not a picture");
    auto bad = Bs_FileHelper::LoadPicture(at("bad.jpg"));
    ASSERT_NE(bad, nullptr);  // the 1 x 1 texture made before the load failed
    EXPECT_EQ(bad->width(), 1);
    EXPECT_TRUE(logs.contains("load picture"));
    EXPECT_EQ(Bs_FileHelper::GetFileName("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(Bs_FileHelper::GetDirectoryName("/a/b/c.txt"), "/a/b");
}

TEST(ExtensionFuncTest, SumsTextsAndFilters) {
    EXPECT_EQ(Bs_ExtensionFunc::sum(engine::Array<int64_t>{1, 2, 3}), 6);
    // sumEnd leaves out the last element: 1 + 2 = 3, and a single element leaves nothing to add.
    EXPECT_EQ(Bs_ExtensionFunc::sumEnd(engine::Array<int64_t>{1, 2, 3}), 3);
    EXPECT_EQ(Bs_ExtensionFunc::sumEnd(engine::Array<int64_t>{5}), 0);
    EXPECT_EQ(Bs_ExtensionFunc::sum(engine::Array<int64_t>{INT64_MAX, 1}), INT64_MIN);  // wraps
    EXPECT_EQ(Bs_ExtensionFunc::Convert2String(std::vector<int>{1, 2}), " 1 2");
    EXPECT_EQ(Bs_ExtensionFunc::Convert2String(std::vector<int>{}), "");
    std::vector<int> src{1, 2, 3, 4};
    // The key is whether the number is even, and the first element of each key wins: 1 for odd, 2
    // for even. 3, 4 and the later 6 repeat a key already seen.
    auto distinct = Bs_ExtensionFunc::DistinctBy(src, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(distinct.toVector(), (std::vector<int>{1, 2}));
    src.push_back(6);
    EXPECT_EQ(distinct.toVector(), (std::vector<int>{1, 2}));  // each walk starts afresh, lazily
    int a = 1, b = 2;
    Bs_ExtensionFunc::sp(a, b);
    EXPECT_EQ(a, 2);
    engine::Random::initState(7);
    std::vector<int> values{1, 2, 3, 4, 5, 6};
    // Compared after sorting, so the test proves that no value is lost or doubled without
    // depending on the shuffled order.
    Bs_ExtensionFunc::RandArray(values);
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
