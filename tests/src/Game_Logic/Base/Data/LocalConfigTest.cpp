/*
 * Loads the hall's configuration document and checks where each part of it ends up: global data,
 * shot intervals and the tables for levels, VIP, spirits, popups and tags. Most tests take the
 * fixture document, change one key, store it where the download would and call the loader. The
 * download tests run the full task against a local HTTP server, from request to stored file to
 * applied values. Much of the result is static, so cases that load repeatedly reset it between
 * loads.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/HallDataHooks.h"
#include "Game_Logic/Base/HallJson.h"
#include "PexaBase5/HallServices.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "engine/core/SceneObject.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"

using namespace halldatatest;

namespace {

// Reads the file anew on each call, so a test can erase or change keys without affecting another.
// If parsing fails, the test is marked as failed and an empty document is returned.
engine::Json fixtureDoc() {
    std::string text = readFile(std::string(HALL_SOURCE_DIR) + "/content/fixtures/halldata/config103.lan");
    auto json = engine::parseJson(text);
    EXPECT_TRUE(json) << json.error();
    return json ? *json : engine::Json();
}

}  // namespace

class LocalConfigTest : public DataTest {
protected:
    // Stores the document where the download puts it and loads it.
    bool load(const engine::Json& doc) {
        // Replaces whatever an earlier call stored, so a test can load several variants in a row.
        writeFile(Bs_LocalConfig::filePath(), engine::dumpJson(doc));
        return Bs_LocalConfig::loadConfig();
    }
};

// A leading slash does not make the path absolute: "/a/b.txt" is joined below the root.
TEST_F(LocalConfigTest, StoredFileLivesUnderTheRoot) {
    EXPECT_EQ(fs::path(Bs_LocalConfig::filePath()), root() / "syscon" / "config103.lan");
    EXPECT_EQ(Bs_LocalConfig::GetConfigPath(), "/config103.lan");
    EXPECT_EQ(fs::path(Bs_LocalConfig::fileConfigPath("/a/b.txt")), root() / "a" / "b.txt");
}

TEST_F(LocalConfigTest, FullDocumentIsApplied) {
    ASSERT_TRUE(load(fixtureDoc()));
    EXPECT_TRUE(Bs_LocalConfig::g_bLoadOk);
    const Bs_GlobalData& g = *Bs_GlobalData::current();
    EXPECT_EQ(g.CustomUrl, "https://custom.example/");
    EXPECT_EQ(g.webSocketUrl, "wss://ws.example/");
    EXPECT_EQ(g.gameRankOpen, 1);
    EXPECT_EQ(g.errorSendClose, 2);
    EXPECT_EQ(g.AgreementUrl, "https://agree.example/");
    EXPECT_EQ(g.refuzhiNeedCount, 3);
    EXPECT_EQ(g.refuzhiWheelMultiple, "1,2,5");
    EXPECT_EQ(g.telephoneCodes, "1,2");
    EXPECT_TRUE(g.bOpenTestEventTrack);
    EXPECT_EQ(g.logFlag, 0);
    EXPECT_EQ(Bs_LocalConfig::loopCount, 5);
    ASSERT_EQ(g.byGameId.size(), 2u);
    EXPECT_EQ(g.byGameId[1], "56");
    EXPECT_EQ(QARV_FishParam::m_iCgInterval, 200);
    // This value changes together with the interval above; the document has no separate check for
    // it here.
    EXPECT_FLOAT_EQ(QARV_FishParam::m_fCgInterval2, 0.19f);
    EXPECT_EQ(QARV_FishParam::m_iMultiInterval, 100);
    EXPECT_EQ(QARV_FishParam::m_iSplitInterval, 10000);
    // Handed on to the tables.
    EXPECT_EQ(Bs_LevelConfig::maxLevel(), 20);
    EXPECT_EQ(Bs_VipConfig::getInst()->getVipName(2), "V2");
    ASSERT_NE(Bs_SpiritConfig::getInst()->getSpiritConfigItem(1), nullptr);  // "proConfig" wins over "yap"
    EXPECT_EQ(Bs_PopupConfig::s_iLoginMaxPop, 4);
    ASSERT_NE(Bs_GameTag::GetInst()->GetGameTagItem(9), nullptr);
    EXPECT_EQ(Bs_GameTag::GetInst()->GetGameTagItem(9)->g_arrTagValues[4], 5);
    // Keys other parts read by name.
    EXPECT_EQ(Bs_LocalConfig::getJsonData("n101", "string"), engine::Value("Game 101"));
    EXPECT_EQ(Bs_LocalConfig::getJsonData("chat_large_bull_my", "INT"), engine::Value(5000));
    // The hall's text of a key: a whole number as its digits, a text as it stands, a list not at all.
    installHallDataHooks();
    EXPECT_EQ(HallServices::localConfigText("chat_large_bull_my"), "5000");
    EXPECT_EQ(HallServices::localConfigText("n101"), "Game 101");
    // A list and an unknown key both give an empty text, so the caller cannot tell them apart.
    EXPECT_EQ(HallServices::localConfigText("exp"), "");
    EXPECT_EQ(HallServices::localConfigText("no_such_key"), "");
}

// Removes one key at a time. Without a required key the load returns false and g_bLoadOk stays
// false, while the absence of an optional key changes neither. A newly added key belongs in this
// table with its kind.
TEST_F(LocalConfigTest, RequiredKeysFailTheLoadOptionalOnesDoNot) {
    struct Case {
        const char* key;
        bool required;
    };
    const Case cases[] = {
        {"vip2", true},           {"exp", true},           {"agreement_url", true}, {"rules_url", true},
        {"pact_url", true},       {"rg_count", true},      {"rg_my_multiple", true}, {"rg_wheel_multiple", true},
        {"tel", true},            {"popupConfig", false},  {"custom_url", false},   {"share_url", false},
        {"ws_url", false},        {"game_rank_open", false}, {"gt_rule_url", false}, {"fan_url", false},
        {"pc_fuzhi_url", false},  {"by_loopcount", false}, {"gameTags", false},     {"cg_interval", false},
    };
    for (const Case& c : cases) {
        // Without the reset, the flag and the values of the previous case would still be in place
        // and could hide a failure.
        resetStatics();
        engine::Json doc = fixtureDoc();
        doc.erase(c.key);
        EXPECT_EQ(load(doc), !c.required) << c.key;
        EXPECT_EQ(Bs_LocalConfig::g_bLoadOk, !c.required) << c.key;
    }
}

// "proConfig" is used if present, otherwise "yap". Either one is enough for the load to succeed,
// even if it holds no items, and only the absence of both fails it.
TEST_F(LocalConfigTest, SpiritTableNeedsOneOfItsTwoKeys) {
    engine::Json doc = fixtureDoc();
    doc.erase("proConfig");
    ASSERT_TRUE(load(doc));
    EXPECT_EQ(Bs_SpiritConfig::getInst()->getSpiritConfigItem(1), nullptr);  // "yap" has no items
    doc.erase("yap");
    EXPECT_FALSE(load(doc));
}

// An optional key may be absent, but if it is there it must have the right kind: custom_url as
// true fails the load although leaving it out would not. Texts are not converted to numbers, nor
// numbers to texts.
TEST_F(LocalConfigTest, WrongKindsFailTheLoad) {
    const std::pair<const char*, engine::Json> cases[] = {
        {"agreement_url", 5},          {"rg_count", "3"},          {"exp", "0,1"},
        {"tel", engine::Json::array()}, {"custom_url", true},       {"game_rank_open", 1.5},
        {"by_game_id", 550},           {"popupConfig", "x"},
    };
    for (const auto& [key, value] : cases) {
        resetStatics();
        engine::Json doc = fixtureDoc();
        doc[key] = value;
        EXPECT_FALSE(load(doc)) << key;
    }
    resetStatics();
    engine::Json doc = fixtureDoc();
    // Here "tel" has the right kind but lacks an inner key that is also required.
    doc["tel"].erase("country_codes");
    EXPECT_FALSE(load(doc));
}

// For these keys absence is not the same as "leave as it is": each one gets its default.
TEST_F(LocalConfigTest, DefaultsOfAbsentKeys) {
    engine::Json doc = fixtureDoc();
    for (const char* key : {"by_game_id", "test_event_track", "log_flag", "error_send_close", "by_loopcount"})
        doc.erase(key);
    // Starts at -1 so that a callback that never ran can be told from one that was handed 0.
    int32_t handed = -1;
    Bs_LocalConfig::onErrorSendClose = [&](int32_t v) { handed = v; };
    // A value left from before, which shows that the missing key writes 0 over it.
    Bs_GlobalData::current()->errorSendClose = 9;
    ASSERT_TRUE(load(doc));
    // The callback is static and refers to a local variable of this test, so it must be removed
    // before the test ends.
    Bs_LocalConfig::onErrorSendClose = nullptr;
    const Bs_GlobalData& g = *Bs_GlobalData::current();
    ASSERT_EQ(g.byGameId.size(), 1u);
    EXPECT_EQ(g.byGameId[0], "550");
    EXPECT_FALSE(g.bOpenTestEventTrack);
    EXPECT_EQ(g.logFlag, 1);
    EXPECT_EQ(g.errorSendClose, 0);
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(Bs_LocalConfig::loopCount, 3);
}

// The text is split at every comma and nothing is dropped: "550,,56" gives three pieces. An empty
// text gives one empty piece, not an empty list, and so does not bring back the default "550".
TEST_F(LocalConfigTest, GameIdListKeepsEmptyPieces) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"550", {"550"}}, {"550,56", {"550", "56"}}, {"550,,56", {"550", "", "56"}}, {"", {""}}};
    for (const auto& [text, expected] : cases) {
        engine::Json doc = fixtureDoc();
        doc["by_game_id"] = text;
        ASSERT_TRUE(load(doc)) << text;
        EXPECT_EQ(Bs_GlobalData::current()->byGameId.vec(), expected) << text;
    }
}

// The limits themselves are accepted: 200 and 10000 for cg_interval, 100 as the lowest
// multi_interval, 10000 as the highest split_interval. A value outside is logged and ignored, and
// the load still succeeds.
TEST_F(LocalConfigTest, ShotIntervalsOutOfRangeKeepTheirValue) {
    struct Case {
        const char* key;
        int32_t value;
        bool accepted;
    };
    const Case cases[] = {{"cg_interval", 199, false},     {"cg_interval", 200, true},
                          {"cg_interval", 10000, true},    {"cg_interval", 10001, false},
                          {"multi_interval", 99, false},   {"multi_interval", 100, true},
                          {"split_interval", 10000, true}, {"split_interval", 10001, false}};
    for (const Case& c : cases) {
        resetStatics();
        engine::Json doc = fixtureDoc();
        // All three keys are removed first, so that only the one under test can change an interval
        // or write a log entry.
        for (const char* k : {"cg_interval", "multi_interval", "split_interval"}) doc.erase(k);
        doc[c.key] = c.value;
        engine::log::LogCapture logs;
        ASSERT_TRUE(load(doc)) << c.key << " " << c.value;
        int32_t got = std::string(c.key) == "cg_interval"      ? QARV_FishParam::m_iCgInterval
                      : std::string(c.key) == "multi_interval" ? QARV_FishParam::m_iMultiInterval
                                                                : QARV_FishParam::m_iSplitInterval;
        // The values before any document is applied: 1005 for cg_interval and 500 for the other
        // two.
        int32_t initial = std::string(c.key) == "cg_interval" ? 1005 : 500;
        EXPECT_EQ(got, c.accepted ? c.value : initial) << c.key << " " << c.value;
        EXPECT_EQ(logs.contains(std::string("Bs_LocalConfig: ") + c.key + " out of range"), !c.accepted);
    }
    EXPECT_FLOAT_EQ(QARV_FishParam::m_fCgInterval2, 1.0f);  // untouched by the rejected 10001
}

// A text that does not parse is refused before anything is applied, so the addresses from the
// first load remain.
TEST_F(LocalConfigTest, InvalidStoredTextFailsAndKeepsEarlierValues) {
    ASSERT_TRUE(load(fixtureDoc()));
    writeFile(Bs_LocalConfig::filePath(), "{ not json");
    // The first load left the flag true. It is cleared by hand to show that the failed load does
    // not set it.
    Bs_LocalConfig::g_bLoadOk = false;
    EXPECT_FALSE(Bs_LocalConfig::loadConfig());
    EXPECT_FALSE(Bs_LocalConfig::g_bLoadOk);
    EXPECT_EQ(Bs_GlobalData::current()->RulesUrl, "https://rules.example/");
}

// The conversions follow the server reply's rules except for wide integers: 2^40 read as "int"
// throws here, where the reply would give its low 32 bits. "float" again takes whole numbers only,
// and an unknown type name gives the boxed node.
TEST_F(LocalConfigTest, JsonDataTypesOfTheDocument) {
    engine::Json doc = fixtureDoc();
    doc["big"] = int64_t(1) << 40;
    doc["real"] = 1.5;
    doc["two"] = 2;
    ASSERT_TRUE(load(doc));
    EXPECT_EQ(Bs_LocalConfig::getJsonData("two", "float"), engine::Value(2.0));
    EXPECT_THROW(Bs_LocalConfig::getJsonData("real", "float"), JsonKindError);
    EXPECT_EQ(Bs_LocalConfig::getJsonData("real", "double"), engine::Value(1.5));
    EXPECT_THROW(Bs_LocalConfig::getJsonData("big", "int"), JsonKindError);  // does not fit 32 bits here
    EXPECT_EQ(Bs_LocalConfig::getJsonData("big", "long"), engine::Value(int64_t(1) << 40));
    EXPECT_NE(Bs_LocalConfig::getJsonData("tel", "whatever").boxedAs<HallJson>(), nullptr);
    EXPECT_TRUE(Bs_LocalConfig::getJsonData("absent", "int").isNil());
}

// Asking for the path also creates the folder of the current user, so a caller can write to the
// file directly. The user id must therefore be set before the call.
TEST_F(LocalConfigTest, ChatPathOfAUserName) {
    Bs_GlobalData::current()->userInfo->iUserId = 1234;
    fs::path p = Bs_LocalConfig::fileChatPath("ann");
    EXPECT_EQ(p, root() / "syscon" / "chatrecord" / "1234" / "ann.txt");
    EXPECT_TRUE(fs::is_directory(root() / "syscon" / "chatrecord" / "1234"));
    // Other names are hashed; names that could leave the folder are refused.
    fs::path hashed = Bs_LocalConfig::fileChatPath("张三");
    EXPECT_EQ(hashed.parent_path(), root() / "syscon" / "chatrecord" / "1234");
    // 32 characters of hash and the four of ".txt", so the length does not depend on the name.
    EXPECT_EQ(hashed.filename().string().size(), 36u);
    // The last name is built with its length, 3, because a plain literal would end at the zero
    // byte and arrive as the harmless "a". Refused names give an empty path, which callers have to
    // check before using it.
    for (const std::string& bad : {std::string("../x"), std::string("a/b"), std::string("a\\b"), std::string("..")
                                   , std::string("a\0b", 3)})
        EXPECT_EQ(Bs_LocalConfig::fileChatPath(bad), "") << bad;
}

// Adds nothing of its own; it exists because a task is started on a component.
class Runner : public engine::Component {};

// Repeats the load through the real task and a local server instead of a file written by the test.
class LocalConfigDownloadTest : public LocalConfigTest {
protected:
    // The asset address is three folders deep, so that going up three levels ends at the server's
    // root, where "/config" is served. The server member is already constructed when this body
    // runs.
    LocalConfigDownloadTest() { Bs_GlobalData::current()->sAssetsUrl = server.url("/res/a/b/"); }
    // Runs the whole load with frames of 0.05 s until it ends (bounded).
    void run() {
        auto* runner = engine::SceneObject::create("runner")->add<Runner>();
        engine::TaskHandle h = runner->startTask(Bs_LocalConfig::ReadFileData());
        // The task only moves on when frames are stepped, so the wait condition itself drives
        // them. It gives up after 8 seconds, and the assertion then leaves only this helper, while
        // the test goes on to its own checks.
        ASSERT_TRUE(localop::waitFor(
            [&] {
                host.step(0.05);
                return !runner->isTaskRunning(h);
            },
            localop::Ms(8000)));
    }
    localop::HttpServer server;
};

TEST_F(LocalConfigDownloadTest, DownloadedDocumentIsStoredAndApplied) {
    server.route("/config/config103.lan", localop::HttpReply::text(engine::dumpJson(fixtureDoc())));
    run();
    EXPECT_TRUE(Bs_LocalConfig::s_bDdOk);
    EXPECT_TRUE(Bs_LocalConfig::g_bLoadOk);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(fs::exists(Bs_LocalConfig::filePath()));
    // Asserted, not just expected, because the first request is read below and must exist.
    ASSERT_EQ(server.requestCount(), 1u);
    // "../../../config" from the asset address, with the cache-buster of the
    // local clock in steps of 10 s.
    const auto req = server.requests()[0];
    EXPECT_EQ(req.path, "/config/config103.lan");
    EXPECT_EQ(req.query, "ticks=" + std::to_string(engine::WallClock::localTicks() / 100000000));
}

// An error status counts as a failed try. The reply's body never reaches the stored file, so the
// old one survives six failed requests, and the user sees a single box and not one per pass.
TEST_F(LocalConfigDownloadTest, FailedDownloadShowsTheBoxOnceAndKeepsTheStoredFile) {
    writeFile(Bs_LocalConfig::filePath(), "old");
    server.route("/config/config103.lan", localop::HttpReply::withStatus(500, "no"));
    run();
    EXPECT_FALSE(Bs_LocalConfig::g_bLoadOk);
    EXPECT_EQ(server.requestCount(), 6u);  // two passes of three tries
    EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.msgbox.config.dd.error"});
    EXPECT_EQ(readFile(Bs_LocalConfig::filePath()), "old");
}

// Download and use are reported separately: s_bDdOk is true because the file arrived, g_bLoadOk is
// false because a required key is missing. The file is removed so that a later start does not load
// the same bad document, and the box shown is the same as for a failed download.
TEST_F(LocalConfigDownloadTest, DocumentThatDoesNotApplyIsDeleted) {
    engine::Json doc = fixtureDoc();
    doc.erase("rg_count");
    server.route("/config/config103.lan", localop::HttpReply::text(engine::dumpJson(doc)));
    run();
    EXPECT_TRUE(Bs_LocalConfig::s_bDdOk);
    EXPECT_FALSE(Bs_LocalConfig::g_bLoadOk);
    EXPECT_FALSE(fs::exists(Bs_LocalConfig::filePath()));
    EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.msgbox.config.dd.error"});
}
