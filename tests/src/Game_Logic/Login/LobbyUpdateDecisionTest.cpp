/*
 * Puts the login controller Lb_LoginUi into chosen situations and checks whether it updates the
 * lobby, asks the player first or shows an error with a retry. Version files are written into the
 * bundle folder, then a decision method is called directly. The outcome is read from the recorded
 * start-up steps, the recorded message boxes and the list of updaters in BundleUtr. Retries are
 * driven by pressing the recorded box's button, and a loopback server shows whether a new request
 * followed. The controller, the global data and the hooks are set up anew for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_StartupServices.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "operator/HttpServer.h"
#include "src/Game_Logic/Base/HallFixture.h"

namespace {

namespace fs = std::filesystem;

// Creates the missing folders first, since opening a file does not. The stream is a temporary that
// closes at the end of the statement, so the text is on disk before the controller reads it; an
// existing file is replaced.
void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class LobbyUpdateDecisionTest : public halltest::HallTest {
protected:
    void SetUp() override {
        engine::registerUiBindings();
        // The scripted device side answers the platform calls. External storage is reported as the
        // test's own sandbox.
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        // The resource root is shared by the process, so the old value is kept for TearDown to
        // restore.
        saved = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        // Steps are collected in call order. The hook captures this fixture, so TearDown has to
        // clear it.
        Lb_StartupServices::recordStep = [this](int32_t step) { steps.push_back(step); };
        // A new object per test, because the tests change localFlag, sAssetsUrl and resCheckSize.
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        // The controller without its start task (no frame is stepped).
        auto* holder = engine::SceneObject::create("login");
        ui = holder->add<Lb_LoginUi>();
        bundles = AssetLoader::AssetBundlePath();
        // Removes version files that an earlier test may have left, in the bundle folder as well
        // as in the streaming folder.
        fs::remove_all(fs::path(bundles) / "lobby");
        fs::remove(fs::path(bundles) / "game_vers.txt");
        fs::remove_all(fs::path(AssetLoader::StreamingPath()) / "lobby");
    }
    void TearDown() override {
        engine::BuiltinResources::main().setRoot(saved);
        Lb_StartupServices::recordStep = nullptr;
        CPlatformAPI::sharedInst().ImpPlatformAPI(nullptr);  // the controller installed its own
    }
    Lb_LoginUi* ui = nullptr;
    std::string bundles, saved;
    std::vector<int32_t> steps;
};

TEST_F(LobbyUpdateDecisionTest, VersionFilesDecideWhetherTheLobbyIsBehind) {
    // The entry with game_id 0 is the one that counts for the lobby. Game 3 comes first with 999,
    // so a check that took the first or the highest entry would call a lobby at 1.0.1 outdated,
    // and the "lobby equal" case would fail.
    const std::string vers100 = R"([{"game_id":3,"game_ver_num":"999"},{"game_id":0,"game_ver_num":"1.0.1"}])";
    struct Case {
        const char* name;
        const char* gameVers;     // nullptr: no file
        const char* lobbyFile;    // nullptr: none
        const char* shippedFile;  // in the streaming folder; nullptr: none
        bool update;
    } cases[] = {
        {"no version file: no update", nullptr, "ver:1.0.0\n", nullptr, false},
        {"broken version file: no update (shown by the decision)", "[{", "ver:1.0.0\n", nullptr, false},
        {"lobby behind", vers100.c_str(), "ver:1.0.0\nx\t0\t1\n", nullptr, true},
        {"lobby equal", vers100.c_str(), "ver: 1.0.1 \n", nullptr, false},
        {"lobby ahead", vers100.c_str(), "ver:1.0.2\n", nullptr, false},
        {"no lobby version file: update", vers100.c_str(), nullptr, nullptr, true},
        {"shipped version file is copied in", vers100.c_str(), nullptr, "ver:1.0.1\n", false},
        {"first line without ver: counts as 0", vers100.c_str(), "1.0.9\n", nullptr, true},
    };
    // The cases run in one test on the same folders, so each starts by deleting the files of the
    // case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(bundles) / "lobby");
        fs::remove(fs::path(bundles) / "game_vers.txt");
        fs::remove_all(fs::path(AssetLoader::StreamingPath()) / "lobby");
        if (c.gameVers) writeText(fs::path(bundles) / "game_vers.txt", c.gameVers);
        if (c.lobbyFile) writeText(fs::path(bundles) / "lobby/version.txt", c.lobbyFile);
        if (c.shippedFile) writeText(fs::path(AssetLoader::StreamingPath()) / "lobby/version.txt", c.shippedFile);
        // Calls the decision alone. For an unreadable version file it answers false, the same as
        // for no file; lobbyUpdateDecision is what turns that into a visible error.
        EXPECT_EQ(ui->checkLobbyNeedUt(), c.update);
        if (c.shippedFile) {
            // The check has a side effect: without a lobby version file in the bundle folder it
            // copies the shipped one there and compares that. Here 1.0.1 meets 1.0.1, so no update
            // follows.
            EXPECT_TRUE(fs::exists(fs::path(bundles) / "lobby/version.txt"));
        }
    }
}

TEST_F(LobbyUpdateDecisionTest, LocalFlagBitTwoSkipsTheUpdateEvenWhenBehind) {
    writeText(fs::path(bundles) / "game_vers.txt", R"([{"game_id":0,"game_ver_num":"200"}])");
    writeText(fs::path(bundles) / "lobby/version.txt", "ver:100\n");
    // 2 | 1 sets bit two together with another bit, so the flag has to be tested as a bit and not
    // compared with 2. The published 200 is ahead of the local 100, so without the bit an update
    // would be due, as the second half shows.
    Bs_GlobalData::current()->localFlag = 2 | 1;
    ui->lobbyUpdateDecision();
    EXPECT_EQ(steps, std::vector<int32_t>{18});
    steps.clear();
    Bs_GlobalData::current()->localFlag = 1;
    // The address is on the loopback interface. The test waits for no download and looks just at
    // the updater that was created.
    Bs_GlobalData::current()->sAssetsUrl = "http://127.0.0.1:9/";
    ui->lobbyUpdateDecision();
    // Step 17 marks the start of the update, where the skipped one above recorded 18.
    EXPECT_EQ(steps, std::vector<int32_t>{17});
    EXPECT_EQ(ui->localVersion, "100");
    EXPECT_EQ(ui->rtVersion, "200");
    // An assertion that ends the test, because calling back() on an empty list is undefined.
    ASSERT_FALSE(BundleUtr::ddList.empty());
    EXPECT_EQ(BundleUtr::ddList.back()->rtBaseUrl, "http://127.0.0.1:9/lobby");
}

TEST_F(LobbyUpdateDecisionTest, ALargeUpdateAsksOnlyBelowAgent10003) {
    // The limit is exclusive: 1001 asks and 1000 does not. Agent 10003 and above are not asked
    // even at 5000. A size of 0 is confirmed at once as well, but leaves the show type at 0, since
    // there is nothing to show progress for.
    Bs_GlobalData::current()->resCheckSize = 1000;
    struct Case {
        int32_t agent;
        int64_t size;
        bool asks;
        int32_t showType;  // after the call
    } cases[] = {
        {10001, 5000, true, 0}, {10002, 1001, true, 0}, {10003, 5000, false, 1},
        {10004, 5000, false, 1}, {10001, 1000, false, 1}, {10001, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.agent) + " " + std::to_string(c.size));
        Bs_AgentConf::getInst()->m_iAgentID = c.agent;
        box.shown.clear();
        // Back to 0 before each case, so that a 1 afterwards comes from this call.
        ui->setShowType(0);
        BundleUtr* updater = BundleUtr::create();
        ui->onNeedDd(updater, c.size);
        EXPECT_EQ(!box.shown.empty(), c.asks);
        // 0 means the updater still waits for the player, 1 that it may go on. Without a question
        // it is confirmed within the call.
        EXPECT_EQ(updater->ddConfirmStatus, c.asks ? 0 : 1);
        EXPECT_EQ(ui->showType(), c.showType);
        if (c.asks) {
            EXPECT_EQ(ui->plovikFlag, 3);
            // Pressing OK does what the silent path did at once: it confirms the updater and
            // switches the show type to 1.
            box.pressOk();
            EXPECT_EQ(updater->ddConfirmStatus, 1);
            EXPECT_EQ(ui->showType(), 1);
        }
    }
}

TEST_F(LobbyUpdateDecisionTest, AVersionFileThatDoesNotReadIsShownAndRetryFetchesItAgain) {
    // Maps the message key to itself in both sections, so the recorded box can be compared with
    // the key instead of a translated text.
    LocalizationHelper::SetData("login_boxes", "[0]\nlobby.ut.res.failed=lobby.ut.res.failed\n[1]\nlobby.ut.res.failed=lobby.ut.res.failed\n");
    localop::HttpServer assets;
    assets.route("/game_vers.txt", localop::HttpReply::text(R"([{"game_id":0,"game_ver_num":"1"}])"));
    Bs_GlobalData::current()->sAssetsUrl = assets.url("/");
    // Three ways to fail: JSON cut off in the middle, bytes that are not JSON, and valid JSON
    // whose lobby entry has no version number.
    const char* cut[] = {R"([{"game_id":0,"game_ver_num":)", "\x89\x50garbage", R"([{"game_id":0}])"};
    for (const char* text : cut) {
        SCOPED_TRACE(text);
        writeText(fs::path(bundles) / "game_vers.txt", text);
        writeText(fs::path(bundles) / "lobby/version.txt", "ver:1\n");
        box.shown.clear();
        steps.clear();
        // The server lives through all the cases, so the requests are counted from here and not
        // from zero.
        const size_t asked = assets.requestCount();
        ui->lobbyUpdateDecision();
        // Not taken for "nothing to update": the box, with a retry.
        EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.ut.res.failed"});
        // Step 16 alone: neither 17 for an update nor 18 for going on without one was recorded.
        EXPECT_EQ(steps, std::vector<int32_t>{16});
        EXPECT_FALSE(ui->versFileError().empty());
        EXPECT_FALSE(ui->launched());
        box.pressOk();
        // The request is sent and served outside this thread, so the test waits for it before it
        // looks at the path.
        EXPECT_TRUE(assets.waitForRequests(asked + 1));
        // Searches within the path instead of comparing it whole, so anything around the file name
        // does not matter.
        EXPECT_NE(assets.requests().back().path.find("game_vers.txt"), std::string::npos);
    }
}

TEST_F(LobbyUpdateDecisionTest, AFailedLobbyUpdateShowsWhyAndRetryUpdatesAgain) {
    LocalizationHelper::SetData("login_boxes", "[0]\nlobby.ut.res.failed=lobby.ut.res.failed\n[1]\nlobby.ut.res.failed=lobby.ut.res.failed\n");
    Bs_GlobalData::current()->sAssetsUrl = "http://127.0.0.1:9/";
    struct Case {
        std::string reason;
        std::string shown;
    } cases[] = {
        {"the pack lobby.ab was refused: refused entry \"../escape\"",
         "lobby.ut.res.failed (the pack lobby.ab was refused: refused entry \"../escape\")"},
        {"", "lobby.ut.res.failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        box.shown.clear();
        steps.clear();
        BundleUtr* failed = BundleUtr::create();
        failed->failReason = c.reason;
        // The updater is handed over with its reason already set, as if its download had just
        // ended; 0 reports the failure.
        ui->onUtDone(0, failed);
        EXPECT_EQ(box.messages(), std::vector<std::string>{c.shown});
        EXPECT_EQ(steps, std::vector<int32_t>{20});
        failed->release();
        // Counted after the failed updater is released and before the button is pressed, so the
        // difference of one is the updater that the retry creates.
        const size_t before = BundleUtr::ddList.size();
        box.pressOk();
        ASSERT_EQ(BundleUtr::ddList.size(), before + 1);
        EXPECT_EQ(BundleUtr::ddList.back()->rtBaseUrl, "http://127.0.0.1:9/lobby");
        BundleUtr::ddList.back()->release();
    }
}

TEST_F(LobbyUpdateDecisionTest, ALoginScriptTheLobbyCannotRunIsShownAndRetryTakesTheWholeLobbyAgain) {
    LocalizationHelper::SetData("login_boxes", "[0]\nlobby.ut.res.failed=lobby.ut.res.failed\n[1]\nlobby.ut.res.failed=lobby.ut.res.failed\n");
    ui->setEnabled(false);  // no start task: the test drives the controller
    ASSERT_NE(hallState(), nullptr);
    ui->setEnabled(true);
    localop::HttpServer assets;
    assets.route("/game_vers.txt", localop::HttpReply::text(R"([{"game_id":0,"game_ver_num":"3"}])"));
    Bs_GlobalData::current()->sAssetsUrl = assets.url("/");
    writeText(fs::path(bundles) / "game_vers.txt", R"([{"game_id":0,"game_ver_num":"3"}])");
    writeText(fs::path(bundles) / "lobby/version.txt", "ver:3\n");
    // The lobby is at the published version: nothing to update, until a retry asks for its whole pack.
    EXPECT_FALSE(ui->checkLobbyNeedUt());
    struct Case {
        const char* name;
        std::string chunk;  // "" : none in the lobby's bundles
    } cases[] = {{"no login chunk", ""}, {"a chunk that fails", "error('corrupt bundle')"},
                 {"no login function", "local x = 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index makes the script name unique, so a chunk loaded for one case cannot
        // serve the next.
        ui->scriptName = std::string("lobby/uiqv/uiqv@login_test_") + std::to_string(&c - cases);
        ui->funcName = "login_test.main";
        // For the first case nothing is registered under the name, which plays a lobby whose
        // bundles lack the login script.
        if (!c.chunk.empty()) scripts[ui->scriptName] = c.chunk;
        box.shown.clear();
        steps.clear();
        ui->launchLua();
        // All three cases count as a failed launch, including the last one, whose chunk runs
        // without error but does not define login_test.main.
        EXPECT_FALSE(ui->launched());
        EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.ut.res.failed"});
        EXPECT_EQ(steps, std::vector<int32_t>{20});
        const size_t asked = assets.requestCount();
        box.pressOk();
        EXPECT_TRUE(assets.waitForRequests(asked + 1));
        // The version file still says 3, yet the check now wants an update: the retry makes the
        // local version count as 0, which is behind any published number, and so brings the whole
        // pack.
        EXPECT_TRUE(ui->checkLobbyNeedUt());
        EXPECT_EQ(ui->localVersion, "0");
        EXPECT_EQ(ui->rtVersion, "3");
    }
}

}  // namespace
