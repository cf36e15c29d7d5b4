/*
 * Compiles patterns and runs them over UTF-8 subjects, checking matches, groups and replacements.
 * A bad pattern shows up as an error from compile, whereas a search that runs out of its limit
 * reports no match and logs a warning.
 */
#include "engine/text/Regex.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(Regex, SearchesUtf8TextWithGroupsAndOffsets) {
    auto re = Regex::compile("(\\d+)-(\\w+)?");
    ASSERT_TRUE(re.ok()) << re.error();
    auto m = re->search("id: 42-abc 7-");
    ASSERT_TRUE(m);
    // The offset points past the four bytes of "id: ".
    EXPECT_EQ(m->offset, 4u);
    EXPECT_EQ(m->groups, (std::vector<std::string>{"42-abc", "42", "abc"}));
    auto all = re->searchAll("id: 42-abc 7-");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].groups[2], "");  // unset group
    EXPECT_TRUE(re->fullMatch("1-x"));
    EXPECT_FALSE(re->fullMatch("1-x "));
}

TEST(Regex, UnicodeEscapesAndCaselessMatching) {
    // The two backslashes are read as a pair, so the u0041 after them stays plain text.
    EXPECT_EQ(translateUnicodeEscapes("\\u4e2d\\\\u0041\\d"), "\\x{4e2d}\\\\u0041\\d");
    auto re = Regex::compile("\\u4e2d\\u6587");
    ASSERT_TRUE(re.ok()) << re.error();
    EXPECT_TRUE(re->contains("abc中文def"));
    EXPECT_EQ(re->replaceAll("中文和中文", "**"), "**和**");
    RegexOptions caseless;
    caseless.caseless = true;
    auto word = Regex::compile("привет|ÄBC", caseless);
    ASSERT_TRUE(word.ok());
    EXPECT_TRUE(word->contains("ПРИВЕТ"));
    EXPECT_TRUE(word->contains("äbc"));
    // One character is one match, not one byte.
    auto dot = Regex::compile(".");
    EXPECT_EQ(dot->searchAll("中a").size(), 2u);
}

TEST(Regex, EmptyMatchesAdvanceAndReplaceAllTerminates) {
    auto re = Regex::compile("x*");
    ASSERT_TRUE(re.ok());
    // After x is replaced, the empty match before c counts too, which gives the two dashes between
    // b and c.
    EXPECT_EQ(re->replaceAll("abxc", "-"), "-a-b--c-");
    // The two-byte é has empty matches before and after it, but none between its bytes.
    EXPECT_EQ(re->searchAll("é").size(), 2u);
}

TEST(Regex, BadPatternsAreErrors) {
    for (const char* bad : {"(", "[a-", "a{2,1}", "\\"}) {
        auto r = Regex::compile(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_NE(r.error().find("regex:"), std::string::npos);
    }
}

TEST(Regex, HittingTheMatchLimitIsNoMatchAndOneLogLine) {
    RegexOptions tight;
    tight.matchLimit = 1000;
    // The nested repeats can split thirty letters in a huge number of ways before the final b
    // rules them all out, so the limit of 1000 is reached.
    auto re = Regex::compile("(a+)+$", tight);
    ASSERT_TRUE(re.ok());
    log::LogCapture logs;
    EXPECT_FALSE(re->contains(std::string(30, 'a') + "b"));
    EXPECT_EQ(logs.count(log::Level::Warning, "regex:"), 1u);
}

TEST(Regex, InvalidUtf8SubjectIsMatchedNotRejected) {
    auto re = Regex::compile("abc");
    ASSERT_TRUE(re.ok());
    log::LogCapture logs;
    // The literal is split because a, b and c are hex digits and would otherwise extend the \xfe
    // escape.
    EXPECT_TRUE(re->contains("\xff\xfe" "abc"));
    EXPECT_FALSE(re->contains("\xff\xfe"));
    EXPECT_EQ(logs.count(log::Level::Warning), 0u);
}
