/*
 * Checks how texts are found by key across several registered files, each split into sections
 * named by language number. SetData registers or replaces a file, and GetTip searches the files in
 * the order they were registered. GetFormatTip then fills in parameters. Language and the list of
 * files are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/core/Log.h"

namespace {

class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationHelper::Clear("");
        LocalizationHelper::Language = 0;
    }
    // Cleaning up afterwards as well keeps registered files and the language from leaking into
    // tests outside this fixture.
    void TearDown() override { SetUp(); }
};

TEST_F(Localization, NothingRegisteredGivesEmptyAndLogs) {
    engine::log::LogCapture capture;
    EXPECT_EQ(LocalizationHelper::GetTip("base.msgbox.x"), "");
    EXPECT_EQ(capture.count(engine::log::Level::Error, "tips key=base.msgbox.x not found."), 1u);
}

TEST_F(Localization, LanguagePicksTheSectionWithoutFallBack) {
    // A key found only in section 0 is not borrowed for language 2, so only0 gives an empty text
    // there. Language 7 has neither a section nor a suffix.
    LocalizationHelper::SetData("lobby", "[0]\nhello=ni hao\nonly0=zero\n[1]\nhello=tw\n[2]\nhello=hi\nempty=");
    const struct {
        int32_t language;
        const char* key;
        const char* expected;
        const char* suffix;
    } cases[] = {
        {0, "hello", "ni hao", "cn"}, {1, "hello", "tw", "tw"}, {2, "hello", "hi", "en"},
        {2, "only0", "", "en"},       {2, "empty", "", "en"},   {7, "hello", "", ""},
    };
    for (const auto& c : cases) {
        LocalizationHelper::Language = c.language;
        EXPECT_EQ(LocalizationHelper::GetTip(c.key), c.expected) << c.language << " " << c.key;
        EXPECT_EQ(LocalizationHelper::LanSuffix(), c.suffix);
    }
}

TEST_F(Localization, FirstRegisteredFileWinsAndReloadKeepsItsPlace) {
    LocalizationHelper::SetData("lobby", "[0]\nk=lobby\nblank=");
    LocalizationHelper::SetData("game", "[0]\nk=game\nblank=from game\ng=only game");
    EXPECT_EQ(LocalizationHelper::GetTip("k"), "lobby");
    EXPECT_EQ(LocalizationHelper::GetTip("blank"), "from game");  // empty counts as missing
    // Replacing a file keeps its position. Were lobby moved to the end, k would now come from
    // game.
    LocalizationHelper::SetData("lobby", "[0]\nk=lobby again");
    EXPECT_EQ(LocalizationHelper::GetTip("k"), "lobby again");
    ASSERT_EQ(LocalizationHelper::Readers().size(), 2u);
    EXPECT_EQ(LocalizationHelper::Readers()[0].first, "lobby");

    LocalizationHelper::Clear("lobby");
    EXPECT_EQ(LocalizationHelper::GetTip("k"), "game");
    LocalizationHelper::Clear("not registered");
    LocalizationHelper::Clear("");
    EXPECT_TRUE(LocalizationHelper::Readers().empty());
}

TEST_F(Localization, LineBreaksAndParameters) {
    // The doubled backslash puts a backslash and an n into the file, and GetTip turns that pair
    // into a real line break. A placeholder without a matching parameter, like (2), stays in the
    // text.
    LocalizationHelper::SetData("f", ConfFileReader::Scramble("[0]\nbreak=one\\ntwo\nfmt=(0) and (1), (0) again (2)\nchain=(0)|(1)"));
    EXPECT_EQ(LocalizationHelper::GetTip("break"), "one\ntwo");
    EXPECT_EQ(LocalizationHelper::GetFormatTip("fmt", {"5", "10"}), "5 and 10, 5 again (2)");
    // Replacements run in turn on the growing text.
    EXPECT_EQ(LocalizationHelper::GetFormatTip("chain", {"(1)", "x"}), "x|x");
    engine::log::LogCapture capture;
    EXPECT_EQ(LocalizationHelper::GetFormatTip("missing", {"1"}), "");
    EXPECT_TRUE(capture.contains("tips key=missing not found."));
}

TEST_F(Localization, BadFileIsNotRegistered) {
    // The text is parsed before the file enters the list, so a throw leaves no half-registered
    // entry behind.
    EXPECT_THROW(LocalizationHelper::SetData("bad", "MIRROR***"), ConfFormatError);
    EXPECT_TRUE(LocalizationHelper::Readers().empty());
}

}  // namespace
