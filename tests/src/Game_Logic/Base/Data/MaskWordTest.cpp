#include "DataFixture.h"

#include "Game_Logic/Base/Bs_MaskWord.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"

using namespace halldatatest;

namespace {

class Runner : public engine::Component {};

std::vector<std::string> patterns() {
    std::vector<std::string> out;
    for (const auto& re : Bs_MaskWord::regexs) out.push_back(re.pattern());
    return out;
}

}  // namespace

class MaskWordTest : public DataTest {
protected:
    MaskWordTest() {
        Bs_MaskWord::reset();
        engine::appPrefs().deleteAll();
    }
    ~MaskWordTest() override {
        Bs_MaskWord::reset();
        engine::appPrefs().deleteAll();
    }
    void use(const std::vector<std::string>& list) {
        Bs_MaskWord::regexs.clear();
        Bs_MaskWord::addPatterns(list);
    }
    void load() {
        auto* runner = engine::SceneObject::create("runner")->add<Runner>();
        engine::TaskHandle h = runner->startTask(Bs_MaskWord::ReadFileData());
        ASSERT_TRUE(localop::waitFor(
            [&] {
                host.step(0.02);
                return !runner->isTaskRunning(h);
            },
            localop::Ms(5000)));
    }
};

TEST_F(MaskWordTest, MatchesAreMaskedInListOrder) {
    struct Case {
        std::vector<std::string> list;
        std::string text;
        std::string masked;
        bool flagged;
    };
    const Case cases[] = {
        {{"bad", "worse"}, "bad and worse", "** and **", true},
        {{"ab", "\\*\\*c"}, "abc", "**", true},  // the second pattern sees what the first left
        {{"bad"}, "good", "good", false},
        {{"\\u574F"}, "好坏好", "好**好", true},  // \u escapes of the word lists
        {{"[0-9]{3,}"}, "call 12345 now", "call ** now", true},
        {{"Bad"}, "bad", "bad", false},  // case-sensitive
    };
    for (const Case& c : cases) {
        use(c.list);
        auto [masked, flag] = Bs_MaskWord::ReplaceMaskWord(c.text, false);
        EXPECT_EQ(masked, c.masked) << c.text;
        EXPECT_EQ(flag.has_value(), c.flagged) << c.text;
        if (flag) {
            EXPECT_EQ(*flag, "存在敏感字");
        }
    }
}

TEST_F(MaskWordTest, SpecialTextsFlagWithoutBeingReplaced) {
    use({"bad"});
    auto plain = Bs_MaskWord::ReplaceMaskWord("it's", false);
    EXPECT_EQ(plain.first, "it's");
    EXPECT_FALSE(plain.second);
    auto checked = Bs_MaskWord::ReplaceMaskWord("it's", true);
    EXPECT_EQ(checked.first, "it's");
    EXPECT_TRUE(checked.second);
    auto empty = Bs_MaskWord::ReplaceMaskWord("", true);
    EXPECT_EQ(empty.first, "");
    EXPECT_FALSE(empty.second);
}

TEST_F(MaskWordTest, CheckNamesTheFirstMatchingPattern) {
    use({"x", "b.", "bc", "c"});
    auto r = Bs_MaskWord::CheckMaskWord("abc");
    EXPECT_EQ(r.first, "abc");
    EXPECT_EQ(r.second, "b.");
    EXPECT_EQ(Bs_MaskWord::CheckMaskWord("zzz").second, "");
    EXPECT_FALSE(Bs_MaskWord::CheckMaskWord("").second);
}

TEST_F(MaskWordTest, RunawayPatternCountsAsNoMatch) {
    use({"(a+)+$", "ok"});
    engine::log::LogCapture logs;
    const std::string text = std::string(40, 'a') + "!ok";
    auto [masked, flag] = Bs_MaskWord::ReplaceMaskWord(text, false);
    EXPECT_EQ(masked, std::string(40, 'a') + "!**");
    EXPECT_TRUE(flag);
    EXPECT_TRUE(logs.contains("gave up"));
}

TEST_F(MaskWordTest, BadPatternStopsTheList) {
    engine::log::LogCapture logs;
    use({"a", "(b", "c"});
    EXPECT_EQ(patterns(), std::vector<std::string>{"a"});
    EXPECT_TRUE(logs.contains("Bs_MaskWord: bad pattern"));
}

TEST_F(MaskWordTest, StoredCopyIsUsedWhenNotOlder) {
    writeFile(Bs_MaskWord::storedPath(), "one\n  \ntwo\n");
    engine::appPrefs().setInt("MaskwordsVer", 3);
    Bs_MaskWord::g_iVersionNum = 3;
    load();
    EXPECT_EQ(patterns(), (std::vector<std::string>{"one", "two"}));
    // A second load gives the same list, not the patterns twice.
    load();
    EXPECT_EQ(patterns(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(MaskWordTest, StoredCopyLiesInsideTheStorageRoot) {
    const std::string root = PlatformAPI::GetSDCdRootPath();
    ASSERT_FALSE(root.empty());
    ASSERT_NE(root.back(), '/');  // as the platform side gives it
    EXPECT_EQ(Bs_MaskWord::storedPath(), root + "/maskword.lan");
}

TEST_F(MaskWordTest, BuiltInListOnlyWithoutAStoredCopy) {
    scripts["lobby/internal/config/maskword"] = "builtin\n";
    load();
    EXPECT_EQ(patterns(), std::vector<std::string>{"builtin"});
    Bs_MaskWord::regexs.clear();
    writeFile(Bs_MaskWord::storedPath(), "\n  \n");
    load();
    EXPECT_TRUE(patterns().empty());  // blank stored copy: no list, and not the built-in one
}

class MaskWordDownloadTest : public MaskWordTest {
protected:
    MaskWordDownloadTest() {
        scripts[Bs_MainConf::kResourcePath] = "[server_conf_release]\nmaskword_url=" + server.url("/mask") + "\n";
        scripts["lobby/internal/config/maskword"] = "builtin\n";
    }
    localop::HttpServer server;
};

TEST_F(MaskWordDownloadTest, NewerVersionIsDownloadedStoredAndUsed) {
    server.route("/mask", localop::HttpReply::text("net1\nnet2"));
    engine::appPrefs().setInt("MaskwordsVer", 2);
    writeFile(Bs_MaskWord::storedPath(), "old\n");
    Bs_MaskWord::g_iVersionNum = 3;
    load();
    EXPECT_EQ(patterns(), (std::vector<std::string>{"net1", "net2"}));
    EXPECT_EQ(engine::appPrefs().getInt("MaskwordsVer", 0), 3);
    EXPECT_EQ(readFile(Bs_MaskWord::storedPath()), "net1\nnet2\n");
    // The next start with the same version reads the stored copy.
    Bs_MaskWord::regexs.clear();
    load();
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(patterns(), (std::vector<std::string>{"net1", "net2"}));
}

TEST_F(MaskWordDownloadTest, FailedOrEmptyDownloadKeepsTheStoredCopyAndVersion) {
    const localop::HttpReply replies[] = {localop::HttpReply::withStatus(500, "oops"),
                                              localop::HttpReply::text("")};
    for (const auto& reply : replies) {
        localop::HttpServer failing;
        failing.route("/mask", reply);
        Bs_MainConf::getInst()->MaskWordUrl = failing.url("/mask");
        engine::appPrefs().setInt("MaskwordsVer", 2);
        writeFile(Bs_MaskWord::storedPath(), "old\n");
        Bs_MaskWord::regexs.clear();
        Bs_MaskWord::g_iVersionNum = 3;
        load();
        EXPECT_EQ(failing.requestCount(), 1u);
        EXPECT_EQ(patterns(), std::vector<std::string>{"old"});
        EXPECT_EQ(engine::appPrefs().getInt("MaskwordsVer", 0), 2);
        EXPECT_EQ(readFile(Bs_MaskWord::storedPath()), "old\n");
    }
}

TEST_F(MaskWordDownloadTest, FailedDownloadWithoutStoredCopyFallsBackToTheBuiltInList) {
    Bs_MainConf::getInst()->MaskWordUrl = "http://127.0.0.1:1/mask";
    Bs_MaskWord::g_iVersionNum = 1;
    load();
    EXPECT_EQ(patterns(), std::vector<std::string>{"builtin"});
    EXPECT_EQ(engine::appPrefs().getInt("MaskwordsVer", 0), 0);
}
