#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RunHelpers.h"
#include "app/hallclient/ErrorReports.h"
#include "app/hallclient/RunReport.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using runhelpers::copyContent;
using runhelpers::finish;
using runhelpers::missingInOrder;
using runhelpers::Run;
using runhelpers::runClient;
using runhelpers::startClient;
using runhelpers::startWithout;

// A copy of the demo content with the test table (game 990) of the fixtures
// added: its bundle folder and its line in the lobby's game list.
void copyContentWithTestTable(const fs::path& to) {
    copyContent(to);
    const fs::path fixture = fs::path(HALL_SOURCE_DIR) / "tests/app/hallclient/content";
    fs::copy(fixture / "bundles", to / "bundles", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(to / "bundles/lobby/internal/config/game_list_release/game_list_release.txt", std::ios::app)
        << "#\t990\tgame_990\t1\t0\t0\t0\tgame_990\t1\t1\t0\t1\t0\n";
}

// How many times slower than the plain sanitizers' build the client runs:
// under ThreadSanitizer several times, and the tables that keep the wall's
// time (the fishing games) then need longer waits for the same play.
constexpr double kSlowdown =
#if defined(__SANITIZE_THREAD__)
    5.0;
#else
    1.0;
#endif

// "--step-timeout N" for a wait of `seconds` on the plain build.
std::string stepTimeout(double seconds) { return " --step-timeout " + std::to_string(int(seconds * kSlowdown)) + " "; }

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The count and bytes of one summary line ("sent           12 messages, 345 bytes").
std::pair<long, long> traffic(const std::string& out, const std::string& label) {
    const size_t at = out.find("  " + label + " ");
    if (at == std::string::npos) return {-1, -1};
    long messages = -1, bytes = -1;
    std::sscanf(out.c_str() + at + label.size() + 2, " %ld messages, %ld bytes", &messages, &bytes);
    return {messages, bytes};
}

// The runs that visit every game take the stepped clock: its frames do not
// wait for the wall, so the tables' rounds take as long as they compute.
TEST(MainRunTest, AShortRunAgainstTheLocalOperatorEndsWithItsSummary) {
    auto r = runClient("--clock stepped --duration 0.5 --play 0.5 --spins 2 --frame-rate 30 --log-level warning");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Every step of the road, in order.
    const char* steps[] = {"data folder: ok", "local operator: ok", "\"bundles\":", "\"centre\":", "engine: ok",
                           "app install: ok (https://127.0.0.1:", "/hall?d=)",
                           "login scene: ok (lobby/uiqv/uiqv@login_main_logic)", "language: ok",
                           "agent configuration: ok (agent 10001)", "advertising id: ok",
                           "packed resources: ok (res.zip extracted, lobby 0)",
                           "version check: ok (assets at http://127.0.0.1:", "/assets, hall clock ",
                           "update offer: ok (version offered with a +25k badge, its page opened, taken later)",
                           "hall Lua state: ok",
                           "local configuration: ok", "version file: ok (lobby version 1)",
                           // The lobby's pack is large enough to ask the player first, naming its size.
                           "lobby update: ok (lobby 0 -> 1, ", "K asked for first, progress shown up to 100%)",
                           "login script: ok (login_main_logic.main)",
                           "lobby scene: ok", "lobby script: ok (lobby_main_logic.main)", "hall events: ok (",
                           "install attribution: ok (campaign \"spring_tables\" reported once and confirmed)",
                           "games: ok (20, 21, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 550, 901)",
                           "game list: ok (games 901,21,31,32,33,34,35,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,58,57,550,56,20; 20 enters qelt_game)",
                           "resource update qelt: ok", "enter game: ok (main_20", "mahjong rounds: ok (rounds 10 of 10",
                           "game 20: ok (mahjong table: ", "42 enters game_42)", "resource check game_42: ok",
                           "sit-down: ok", "table rounds: ok (2 spins (", " of 2 rejected, ", " frames, ",
                           "game 42: ok (older slot title: 2 spins (", "43 enters game_43)",
                           "game 43: ok (jackpot slot title: 2 spins: 2 of 2 agree on the win, jackpot and balance, ",
                           "jackpots 1 entered, 1 finished, ", "counters showed 2 of 2 pool pushes)",
                           "44 enters game_44)", "game 44: ok (wheel slot title: 5 spins (3 free): 5 of 5 agree on the "
                           "win, wheel and balance, ", "wheels 1 turned, 1 stopped, ", "free games 1 entered, 1 finished; ",
                           "46 enters game_46)", "game 46: ok (special board slot title: 2 spins (0 respins): 2 of 2 "
                           "agree on the win, bonus round and balance, ", "hero shows 2 of 2 finished, 2 back to idle; ",
                           "counters showed 2 of 2 pool pushes, the second family 2)",
                           "47 enters game_47)", "game 47: ok (wheel title on the older reels: 2 spins (",
                           "2 of 2 agree on the line and scatter prizes, the wheel and the balance, ",
                           "48 enters game_48)", "game 48: ok (collector slot title: 2 spins (",
                           "2 of 2 agree on the line and scatter prizes, the collector and the balance, ",
                           "49 enters game_49)", "game 49: ok (horse race slot title: 2 spins (",
                           "2 of 2 agree on the line and scatter prizes, the race and the balance, ",
                           "50 enters game_50)", "game 50: ok (task strip slot title: 2 spins (",
                           "2 of 2 agree on the line and scatter prizes, the tasks and the balance, ",
                           "52 enters game_52)", "game 52: ok (bingo wheel slot title: 2 spins (",
                           "2 of 2 agree on the line and scatter prizes, the bingo rounds and the balance, ",
                           "54 enters game_54)", "game 54: ok (respin board slot title: 2 spins (0 respins): 2 of 2 "
                           "agree on the win, respins and balance, ",
                           "55 enters game_55)", "game 55: ok (three-reel slot title: 2 spins (0 fast stops): 2 of 2 "
                           "agree on the win and balance, ",
                           "56 enters rizoda1_lobby)",
                           "resource check rizoda1: ok", "enter game: ok (rizoda1_lobby)",
                           "room choice: ok (room type 1 touched; rizoda1_game)", "table login: ok (stage frame ",
                           "second fishing table: ok (", "game 56: ok (second fishing table: ", "57 enters torvekby1_lobby)",
                           "resource check torvekby1: ok", "enter game: ok (torvekby1_lobby)",
                           "room choice: ok (room type 1 touched; torvekby1_game)", "table runner: ok",
                           "centre server: ok", "sit-down: ok (table 125)", "table socket: ok (port ",
                           "table login: ok (toll gate 1, frame ", "fishing table: ok (fish ",
                           "game 57: ok (fishing table: fish ", "58 enters game_58)",
                           "game 58: ok (three-reel title on the older reels: 2 spins (0 fast stops): 2 of 2 agree "
                           "on the win and balance, ",
                           "550 enters by_lobby)",
                           "resource check by: ok", "enter game: ok (by_lobby)",
                           "room choice: ok (room type 1 touched; by_game)", "table login: ok (stage frame 5, ",
                           "fishing table: ok (", "game 550: ok (fishing table: ",
                           "game list: ok (games 901,21,31,32,33,34,35,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,58,57,550,56,20; 901 enters game_901)",
                           "resource update game_901: ok",
                           "resource check game_901: ok", "room list: ok (1 room(s), room type 1)",
                           "enter game: ok (main_901, centre 127.0.0.1:", "centre server: ok (1 play server(s))",
                           "play server login: ok", "sit-down: ok (table 1)", "game messages: ok (",
                           "return to lobby: ok", "game 901: ok (demo table: ", "frames: ok", "exit: ok", "summary:",
                           "steps passed", "sent ", "received ", "frames ", "game 20        mahjong table: ",
                           "game 42        older slot title: 2 spins (",
                           "game 43        jackpot slot title: 2 spins: ",
                           "game 44        wheel slot title: 5 spins (3 free): ",
                           "game 45        queued jackpot slot title: 2 spins: ",
                           "game 46        special board slot title: 2 spins (0 respins): ",
                           "game 47        wheel title on the older reels: 2 spins (",
                           "game 48        collector slot title: 2 spins (",
                           "game 49        horse race slot title: 2 spins (",
                           "game 50        task strip slot title: 2 spins (",
                           "game 52        bingo wheel slot title: 2 spins (",
                           "game 54        respin board slot title: 2 spins (0 respins): ",
                           "game 55        three-reel slot title: 2 spins (0 fast stops): ",
                           "game 56        second fishing table: ",
                           "game 57        fishing table: fish ",
                           "game 58        three-reel title on the older reels: 2 spins (0 fast stops): ",
                           "game 550       fishing table: ",
                           "game 901       demo table: ",
                           "to the lobby   ", "game and back  ", "wall time", "peak memory", "result         ok"};
    size_t at = 0;
    for (const char* part : steps) {
        const size_t found = r.out.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << r.out;
        at = found;
    }
    EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;
    // The play server spoke on its own on both connections: one news, one group notice.
    // (Whether a keep-alive went out depends on how long the games before took.)
    EXPECT_NE(r.out.find("pongs, 1 table news, 1 group notices, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"rooms\":{\"20\":{\"centre\":"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("},\"901\":{\"centre\":"), std::string::npos) << r.out;
    // The start-up's device events reached the hall.
    EXPECT_EQ(r.out.find("hall events: ok (0 device"), std::string::npos) << r.out;
    // Each line of the progress log carries its time.
    EXPECT_NE(r.out.find("] sit-down: ok"), std::string::npos) << r.out;
    for (const char* way : {"sent", "received"}) {
        auto [messages, bytes] = traffic(r.out, way);
        // Hall messages, downloads and the table's pings: far more than the lobby alone.
        EXPECT_GT(messages, 10) << way << "\n" << r.out;
        EXPECT_GT(bytes, 500) << way << "\n" << r.out;
    }
}

TEST(MainRunTest, AFailedStepEndsTheRunWithItsTextAndANonZeroCode) {
    struct Case {
        std::string args;
        std::string missing;  // a file taken out of a copy of the content
        std::string step;
        std::string text;
    };
    const Case cases[] = {
        {"--content /nonexistent/content", "", "local operator", "no content folder /nonexistent/content"},
        // Nothing listens on port 1: the version check is refused and its box
        // (retry or quit) ends the run instead of waiting for a player.
        {"--operator http://127.0.0.1:1", "", "version check",
         "no go-ahead (message box: Cannot reach the server. Try again?)"},
        // The operator has no hall configuration to give.
        {"", "operator/config103.lan", "local configuration", "not loaded (message box: Cannot load the hall configuration.)"},
        // Without its agent configuration the start task would wait for ever.
        // The time-outs leave the steps before the broken one room on a busy machine.
        {"--step-timeout 3", "app/streaming/agent.txt", "agent configuration", "agent.txt not read in 3 s"},
        // A lobby whose bundles cannot run the login script says so, with a retry.
        {"--step-timeout 8", "bundles/lobby/uiqv/uiqv/login_main_logic.lua", "login script",
         "login_main_logic.main did not run (message box: Updating the lobby failed. Try again?)"},
        {"--step-timeout 8", "bundles/lobby/uiqv/uiqv/lobby_main_logic.lua", "lobby script",
         "lobby_main_logic.main did not run in 8 s"},
        // A game with a road whose content the lobby does not list.
        {"--game 990 --step-timeout 8", "", "game list", "game 990: not in the game list (901,21,31,32,33,34,35,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,58,57,550,56,20)"},
    };
    // The runs mostly wait on sockets and time-outs: they run side by side.
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        runs.push_back(startWithout("--duration 0.2 --log-level error " + c.args, c.missing, contents));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: " + c.text), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("result         failed at " + c.step + ": " + c.text), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("frames: ok"), std::string::npos) << r.out;
    }
}

TEST(MainRunTest, AServerThatGetsAStepWrongEndsTheRunWithItsMessageBox) {
    struct Case {
        std::string fault;
        std::string step;
        std::string failure;
        std::string games = "all";
    };
    const Case cases[] = {
        // Every game's servers get it wrong: the first game (20) fails.
        // Nothing listens at the room's centre: the connect is refused, the proxied retry has no proxy.
        {"centre-refused", "centre server",
         "game 20: no server list (message box: Cannot connect to the centre server.)"},
        {"login-refused", "play server login", "game 20: not logged in (message box: The room is under maintenance.)"},
        {"sitdown-refused", "sit-down", "game 20: not seated (message box: No seat could be taken (0).)"},
        // The fishing table's own servers: its port refused, its login refused.
        {"table-port-refused", "table socket",
         "game 57: no table socket (message box: Cannot connect to the fishing table.)", "57"},
        {"table-login-refused", "table login", "game 57: the table refused the login (result 0)", "57"},
    };
    // The runs mostly wait on their sockets: side by side.
    std::vector<std::FILE*> runs;
    for (const auto& c : cases)
        runs.push_back(startClient("--duration 0.2 --play 0.2 --step-timeout 8 --log-level error --game " + c.games +
                                   " --operator-fault " + c.fault));
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: " + c.failure), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_EQ(r.out.find("game messages: ok"), std::string::npos) << r.out;
        // The exit code of a failed step, not of a crash on the way out.
        EXPECT_EQ(r.out.find("ERROR: AddressSanitizer"), std::string::npos) << r.out;
    }
}

// Takes the one `what` out of the file.
void eraseFrom(const fs::path& file, const std::string& what) {
    std::string text = readFile(file);
    const size_t at = text.find(what);
    ASSERT_NE(at, std::string::npos) << what;
    text.erase(at, what.size());
    std::ofstream(file) << text;
}

TEST(MainRunTest, ABrokenContentFolderFailsTheStepThatReadsIt) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& bundles)> breakIt;
        std::string passed;  // the last step before
        std::string failure;
        std::string args = "--game 901 --play 0.2";  // the game the case breaks
    };
    const fs::path gameList = "lobby/internal/config/game_list_release/game_list_release.txt";
    const Case cases[] = {
        {"no game script", [](const fs::path& b) { fs::remove(b / "game_901/uiqv/uiqv/script_901.lua"); },
         "room list: ok", "enter game: FAILED: game 901: main_901 did not run in 8 s"},
        // An update dialog without its later button: the optional update can only be taken.
        {"update dialog without its later button",
         [](const fs::path& b) {
             const fs::path dialog = b.parent_path() / "resources/lobby/ui/ut_ui.tpl.json";
             std::string text = readFile(dialog);
             const std::string later = "\"name\": \"later\"";
             const size_t at = text.find(later);
             ASSERT_NE(at, std::string::npos);
             text.replace(at, later.size(), "\"name\": \"gone\"");
             std::ofstream(dialog) << text;
         },
         "version check: ok", "update offer: FAILED: the update dialog has no later button: the app must be updated first"},
        // The question before a large lobby update does not say how large it is.
        {"lobby update question without its size",
         [](const fs::path& b) {
             const fs::path texts = b.parent_path() / "resources/lobby/internal/config/language.txt";
             std::string text = readFile(texts);
             const std::string size = "an update of (0).";
             ASSERT_NE(text.find(size), std::string::npos);
             for (size_t at; (at = text.find(size)) != std::string::npos;) text.replace(at, size.size(), "an update.");
             std::ofstream(texts) << text;
         },
         "version file: ok",
         "lobby update: FAILED: the update asked \"The lobby needs an update. Download now?\", which does not name "
         "its size "},
        // A table that does not come back when the server drops it ends with the drop's box.
        {"demo table that does not come back",
         [](const fs::path& b) {
             const fs::path script = b / "game_901/uiqv/uiqv/script_901.lua";
             std::string text = readFile(script);
             const std::string restore = "restore = true,";
             const size_t at = text.find(restore);
             ASSERT_NE(at, std::string::npos);
             text.erase(at, restore.size());
             std::ofstream(script) << text;
         },
         "sit-down: ok", "game messages: FAILED: game 901: the table ended early"},
        // The table sessions leave the loading screen up over the table, or never name its winners.
        {"loading screen left up over the table",
         [](const fs::path& b) { eraseFrom(b / "lobby/uiqv/games/table_session.lua", "            Bs_LoadUi.Hide()\n"); },
         "sit-down: ok", "game messages: FAILED: game 901: the loading screen stayed up over the table"},
        // The demo table ships no progress bar of its own: its loading screen keeps the hall's.
        {"demo table without its own loading bar",
         [](const fs::path& b) { fs::remove_all(b / "game_901/loading_icon/loading_progress"); },
         "sit-down: ok", "game messages: FAILED: game 901: the loading screen never showed the game's loading_progress"},
        {"loading screen without its winners",
         [](const fs::path& b) { eraseFrom(b / "lobby/uiqv/games/table_session.lua", "    winners:show()\n"); },
         "sit-down: ok", "game messages: FAILED: game 901: the loading screen named no winners"},
        // A slot title whose scene lacks a part its script mounts says so on entry.
        {"slot title scene without its race bar",
         [](const fs::path& b) {
             const fs::path scene = b / "game_49/scenes/game_49.scene.json";
             std::string text = readFile(scene);
             const std::string bar = "\"AnProgressEff\"";
             const size_t at = text.find(bar);
             ASSERT_NE(at, std::string::npos);
             text.replace(at, bar.size(), "\"Image\"");
             std::ofstream(scene) << text;
         },
         "room list: ok", "enter game: FAILED: game 49: main_49: no slot machine or race in the scene",
         "--game 49 --play 0.2"},
        // A mahjong UI script that fails in its Awake is a logged error and ends the entry.
        {"mahjong UI script that fails",
         [](const fs::path& b) {
             const fs::path script = b / "qelt/uiqv/game/uiqv/qelt_game_ui.lua";
             std::string text = readFile(script);
             const std::string awake = "function qelt_game_ui.Awake(root)\n";
             const size_t at = text.find(awake);
             ASSERT_NE(at, std::string::npos);
             text.insert(at + awake.size(), "    error('no table pieces here')\n");
             std::ofstream(script) << text;
         },
         "qelt script qelt_game_ui:Awake failed: ",
         "enter game: FAILED: game 20: the table UI script set none of the table's pieces",
         "--game 20 --play 0.2"},
        // The special board title's mascot skeleton without its shows: the hero who shares it
        // cheers the first win, the spin waits on that show and fails naming it.
        {"slot title mascot without its shows",
         [](const fs::path& b) {
             std::ofstream(b / "game_46/scenes/yorp_show.asset.json")
                 << R"({"type": "SkeletonData", "animations": [{"name": "idle", "duration": 0.6}]})";
         },
         "sit-down: ok", "table rounds: FAILED: game 46: spin 1: it did not end in 8 s: the hero's show did not finish",
         "--game 46 --spins 3 --play 0.2"},
        // A drum whose bands lie further apart than the bingo title turns it by: the
        // snapped items miss the middle line and the first spin fails naming the column.
        {"slot title drum with other bands",
         [](const fs::path& b) {
             const fs::path scene = b / "game_52/scenes/game_52.scene.json";
             std::string text;
             {
                 std::ifstream in(scene);
                 text.assign(std::istreambuf_iterator<char>(in), {});
             }
             const std::string band = "\"m_iconDistance\": 70";
             const size_t at = text.find(band);
             ASSERT_NE(at, std::string::npos);
             text.replace(at, band.size(), "\"m_iconDistance\": 80");
             std::ofstream(scene) << text;
         },
         "sit-down: ok", "table rounds: FAILED: game 52: spin 1: drum column 0 item ", "--game 52 --spins 2 --play 0.2"},
        // The chest strip title without its strip's atlas: its entry names the chests it cannot draw.
        {"slot title without its chest atlas", [](const fs::path& b) { fs::remove_all(b / "ruvo2/atlas"); }, "room list: ok",
         "enter game: FAILED: game 51: main_51: the chest strip has no sprites for chest variant 0",
         "--game 51 --play 0.2"},
        // An animal bonus board whose door reports none of its states: the bonus of spin 2 never
        // ends, and the spin fails naming it.
        {"slot title bonus door without its relay",
         [](const fs::path& b) {
             const fs::path door = b / "game_53/scenes/door_ctrl.asset.json";
             std::string text = readFile(door);
             const std::string relay = ", \"behaviours\": [ { \"type\": \"Vokt_Effect_State\" } ]";
             ASSERT_NE(text.find(relay), std::string::npos);
             for (size_t at; (at = text.find(relay)) != std::string::npos;) text.erase(at, relay.size());
             std::ofstream(door) << text;
         },
         "sit-down: ok", "table rounds: FAILED: game 53: spin 2: it did not end in 10 s: its animal bonus did not end",
         "--game 53 --spins 3 --play 0.2"},
        // A game folder that climbs out of the bundle root is never downloaded into.
        {"game folder outside",
         [&](const fs::path& b) {
             std::ofstream(b / gameList) << "ver:1\n#\t901\t../outside\t1\t0\t0\t0\tgame_901\t1\t1\t0\t1\t0\n";
         },
         "game list: ok", "resource update: FAILED: game 901: the game list names the folder \"../outside\""},
        // Without its random swatches the fishing table could make none of their fish: the step names the file.
        {"no random swatches", [](const fs::path& b) { fs::remove_all(b / "torvekby1/game/fish_script/rand_swatch"); },
         "table runner: ok",
         "table login: FAILED: game 57: the game's content is missing or broken: [ignore_report]spawn data "
         "torvekby1/game/fish_script/rand_swatch: ",
         "--game 57 --play 3"},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        contents.push_back(std::make_unique<testsupport::TempDir>("mainrun_content"));
        const fs::path root = contents.back()->path();
        fs::copy(std::string(HALL_SOURCE_DIR) + "/content", root, fs::copy_options::recursive);
        c.breakIt(root / "bundles");
        runs.push_back(startClient("--duration 0.2 --step-timeout 8 --log-level error " + c.args + " --content " +
                                   root.string()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << cases[i].name << "\n" << r.out;
        EXPECT_NE(r.out.find(cases[i].passed), std::string::npos) << cases[i].name << "\n" << r.out;
        EXPECT_NE(r.out.find(cases[i].failure), std::string::npos) << cases[i].name << "\n" << r.out;
        EXPECT_EQ(r.out.find("ERROR: AddressSanitizer"), std::string::npos) << cases[i].name << "\n" << r.out;
    }
}

// The lobby and the script-driven games are entered from their scene files
// alone (content/resources/scenes, each game's bundle "scenes"): unchanged they
// seat; a missing file, an unknown component type or a bad field ends the step
// that loads the scene with the file's name and the path at fault.
TEST(MainRunTest, ScenesComeFromTheirFilesAndABrokenOneFailsItsStepNamingIt) {
    struct Case {
        std::string name;
        std::string args;
        std::function<void(const fs::path& content)> change;
        std::vector<std::string> expected;  // in order; a run that passes ends with "result         ok"
    };
    auto write = [](const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; };
    auto replace = [&](const fs::path& file, const std::string& from, const std::string& into) {
        std::string text = readFile(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        write(file, text.replace(at, from.size(), into));
    };
    const Case cases[] = {
        {"as shipped", "--game 901", [](const fs::path&) {},
         {"game list: ok", "901 enters game_901", "enter game: ok", "sit-down: ok", "return to lobby: ok",
          "result         ok"}},
        {"no scene file", "--game 901",
         [](const fs::path& c) { fs::remove(c / "bundles/game_901/scenes/game_901.scene.json"); },
         {"room list: ok", "enter game: FAILED: game 901: scene 'game_901' not found (no scene file "
                           "game_901/scenes/game_901.scene.json nor scenes/game_901.scene.json)"}},
        {"unknown component", "--game 21",
         [&](const fs::path& c) {
             write(c / "bundles/blackjack/scenes/blackjack.scene.json",
                   R"({"roots": [{"name": "runner", "components": [{"type": "BJ_Runner"}]}]})");
         },
         {"room list: ok", "enter game: FAILED: game 21: scene 'blackjack' did not build: "
                           "blackjack/scenes/blackjack.scene.json: roots[0].components[0]: unknown component "
                           "type 'BJ_Runner'"}},
        {"bad field", "--game 32",
         [&](const fs::path& c) {
             write(c / "bundles/videopoker/scenes/videopoker.scene.json",
                   R"({"roots": [{"name": "runner", "components": [{"type": "Lua_LogicRunner", "iPort": "many"}]}]})");
         },
         {"room list: ok", "enter game: FAILED: game 32: scene 'videopoker' did not build: "
                           "videopoker/scenes/videopoker.scene.json: roots[0].components[0].iPort: "}},
        {"fishing table: unknown runner", "--game 57",
         [&](const fs::path& c) {
             replace(c / "bundles/torvekby1/scenes/torvekby1_game.scene.json", "\"QARV_GameLogicRunner\"",
                     "\"QARV_GameRunner\"");
         },
         {"room list: ok", "enter game: ok (torvekby1_lobby)",
          "room choice: FAILED: game 57: scene 'torvekby1_game' did not build: "
                           "torvekby1/scenes/torvekby1_game.scene.json: roots[6].components[0]: unknown component "
                           "type 'QARV_GameRunner'"}},
        {"fishing table: bad eye", "--game 57",
         [&](const fs::path& c) {
             replace(c / "bundles/torvekby1/scenes/torvekby1_game.scene.json", "\"orthographicSize\": 360",
                     "\"orthographicSize\": \"wide\"");
         },
         {"room list: ok", "enter game: ok (torvekby1_lobby)",
          "room choice: FAILED: game 57: scene 'torvekby1_game' did not build: "
                           "torvekby1/scenes/torvekby1_game.scene.json: roots[0].children[0].components[0]."
                           "orthographicSize: "}},
        {"first fishing table: no scene file", "--game 550",
         [](const fs::path& c) { fs::remove(c / "bundles/by/scenes/by_game.scene.json"); },
         {"room list: ok", "enter game: ok (by_lobby)",
          "room choice: FAILED: game 550: scene 'by_game' not found (no scene file "
                           "by/scenes/by_game.scene.json nor scenes/by_game.scene.json)"}},
        {"first fishing game: no lobby script", "--game 550",
         [](const fs::path& c) { fs::remove(c / "bundles/by/uiqv/lobby/uiqv/by_lobby_logic.lua"); },
         {"room list: ok", "enter game: FAILED: game 550: the lobby script by/uiqv/lobby/uiqv@by_lobby_logic "
                           "did not start"}},
        {"fishing lobbies: no shared room list", "--game 57",
         [](const fs::path& c) { fs::remove(c / "bundles/lobby/uiqv/games/fish_lobby.lua"); },
         {"room list: ok",
          "script module fish_lobby not found (torvekby1/uiqv/lobby/uiqv@fish_lobby, lobby/uiqv/games@fish_lobby)",
          "enter game: FAILED: game 57: the lobby script torvekby1/uiqv/lobby/uiqv@torvekby1_lobby_logic "
          "did not start"}},
        {"second fishing game: no lobby scene file", "--game 56",
         [](const fs::path& c) { fs::remove(c / "bundles/rizoda1/scenes/rizoda1_lobby.scene.json"); },
         {"room list: ok", "enter game: FAILED: game 56: scene 'rizoda1_lobby' not found (no scene file "
                           "rizoda1/scenes/rizoda1_lobby.scene.json nor scenes/rizoda1_lobby.scene.json)"}},
        {"second fishing game: no lobby script", "--game 56",
         [](const fs::path& c) { fs::remove(c / "bundles/rizoda1/uiqv/lobby/uiqv/by_lobby_logic.lua"); },
         {"room list: ok", "enter game: FAILED: game 56: the lobby script rizoda1/uiqv/lobby/uiqv@by_lobby_logic "
                           "did not start"}},
        {"largest fishing game: no lobby scene file", "--game 57",
         [](const fs::path& c) { fs::remove(c / "bundles/torvekby1/scenes/torvekby1_lobby.scene.json"); },
         {"room list: ok", "enter game: FAILED: game 57: scene 'torvekby1_lobby' not found (no scene file "
                           "torvekby1/scenes/torvekby1_lobby.scene.json nor scenes/torvekby1_lobby.scene.json)"}},
        {"second fishing game: unknown room logic", "--game 56",
         [&](const fs::path& c) {
             replace(c / "bundles/rizoda1/scenes/rizoda1_lobby.scene.json", "\"RiZoda1_RoomLogic\"",
                     "\"RiZoda1_Rooms\"");
         },
         {"room list: ok", "enter game: FAILED: game 56: scene 'rizoda1_lobby' did not build: "
                           "rizoda1/scenes/rizoda1_lobby.scene.json: roots[1].components[0]: unknown component "
                           "type 'RiZoda1_Rooms'"}},
        {"second fishing table: unknown runner", "--game 56",
         [&](const fs::path& c) {
             replace(c / "bundles/rizoda1/scenes/rizoda1_game.scene.json", "\"RiZoda1_GameLogicRunner\"",
                     "\"RiZoda1_Runner\"");
         },
         {"room list: ok", "enter game: ok (rizoda1_lobby)",
          "room choice: FAILED: game 56: scene 'rizoda1_game' did not build: "
                           "rizoda1/scenes/rizoda1_game.scene.json: roots[2].components[0]: unknown component "
                           "type 'RiZoda1_Runner'"}},
        {"no lobby scene", "--lobby-only", [](const fs::path& c) { fs::remove(c / "resources/scenes/lobby.scene.json"); },
         {"login script: ok", "lobby scene: FAILED: scene 'lobby' not found (no scene file scenes/lobby.scene.json)"}},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        contents.push_back(std::make_unique<testsupport::TempDir>("mainrun_content"));
        copyContent(contents.back()->path());
        c.change(contents.back()->path());
        runs.push_back(startClient("--clock stepped --duration 0.2 --play 0.2 --step-timeout 8 --log-level error " +
                                   c.args + " --content " + contents.back()->str()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto r = finish(runs[i]);
        const bool passes = cases[i].expected.back() == "result         ok";
        EXPECT_EQ(r.exitCode, passes ? 0 : 1) << r.out;
        EXPECT_EQ(missingInOrder(r.out, cases[i].expected), "") << r.out;
        EXPECT_EQ(r.out.find("ERROR: AddressSanitizer"), std::string::npos) << r.out;
    }
}

TEST(MainRunTest, ALobbyOnlyRunEndsInTheLobby) {
    auto r = runClient("--lobby-only --duration 0.2 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    for (const char* part : {"lobby script: ok", "frames: ok", "to the lobby   ", "result         ok"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    EXPECT_EQ(r.out.find("game list"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("game and back"), std::string::npos) << r.out;
    // The client's CPU is told apart from the embedded operator's, which
    // packed the bundles and answered every request.
    const size_t at = r.out.find("  to the lobby   ");
    ASSERT_NE(at, std::string::npos) << r.out;
    double wall = -1, client = -1, server = -1, ended = -1;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, " to the lobby %lf s (cpu %lf s client, %lf s embedded operator, %lf s ended threads)",
                          &wall, &client, &server, &ended),
              4)
        << r.out;
    EXPECT_GT(client, 0) << r.out;
    EXPECT_GT(server, 0) << r.out;
    EXPECT_GE(ended, 0) << r.out;
}

TEST(MainRunTest, AnIdleTableReportsTheCpuItsFramesTook) {
    auto r = runClient("--game 901 --clock stepped --play 0.2 --idle 1 --duration 0.1 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("idle table: ok ("), std::string::npos) << r.out;
    const size_t at = r.out.find("  game 901 idle ");
    ASSERT_NE(at, std::string::npos) << r.out;
    double frames = 0, wall = 0, cpu = -1, share = 0, perFrame = 0, client = -1, server = -1, ended = -1, user = -1,
           system = -1;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at,
                          "  game 901 idle %lf frames in %lf s: cpu %lf s (%lf %% of wall, %lf ms a frame; client %lf s, "
                          "operator %lf s, ended threads %lf s; user %lf s, system %lf s)",
                          &frames, &wall, &cpu, &share, &perFrame, &client, &server, &ended, &user, &system),
              10)
        << r.out;
    // One second of the stepped clock at 30 frames a second, no input.
    EXPECT_GE(frames, 30) << r.out;
    EXPECT_LE(frames, 31) << r.out;
    EXPECT_GT(client, 0) << r.out;  // the frames ran on the client's main thread
    EXPECT_NEAR(cpu, client + server + ended, 0.002) << r.out;
    EXPECT_NEAR(cpu, user + system, 0.002) << r.out;
    // The whole run's CPU, side by side.
    for (const char* line : {"  client cpu     ", "  operator cpu   ", "  ended threads  "}) {
        const size_t l = r.out.find(line);
        ASSERT_NE(l, std::string::npos) << line << "\n" << r.out;
        double total = -1, u = -1, sys = -1;
        unsigned long long switches = 0;
        ASSERT_EQ(std::sscanf(r.out.c_str() + l + std::string(line).size(),
                              "%lf s (user %lf s, system %lf s), %llu context switches", &total, &u, &sys, &switches),
                  4)
            << line << "\n" << r.out;
        EXPECT_NEAR(total, u + sys, 0.002) << line;
        // The operator's threads are read while they run, not after it stopped
        // (then their CPU went to the ended threads, and its line showed none).
        if (std::string(line) == "  operator cpu   ") {
            EXPECT_GT(switches, 0u) << r.out;
        }
    }
}

TEST(MainRunTest, HelpNamesEveryOptionAndItsExampleRuns) {
    auto r = runClient("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--duration", "--seed", "--data", "--operator", "--log-level", "--frame-rate", "--step-timeout",
                            "--play", "--idle", "--spins", "--game", "--operator-fault", "--lobby-only", "--clock", "--trace", "--fault-game",
                            "901,57", "all", "stepped"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
    // The example names games the demo content has: it plays them, shortened.
    const std::string example = "  hallclient --game 901,57 --clock stepped --seed 7 --trace run.txt\n";
    ASSERT_NE(r.out.find(example), std::string::npos) << r.out;
    testsupport::TempDir dir("mainrun_example");
    auto run = runClient("--game 901,57 --clock stepped --seed 7 --duration 0.2 --play 0.5 --step-timeout 20 "
                         "--log-level error --trace " + (dir / "run.txt").string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(missingInOrder(run.out, {"game 901: ok", "game 57: ok", "result         ok"}), "") << run.out;
}

// The hall's error reports are the collector's user events (type 234); one
// that carries the ordinary error logging's marker is a fault, named by its
// first lines. Other events and bodies that are no JSON are not reports.
TEST(MainRunTest, AnErrorReportOfALineMarkedNotToBeReportedFailsTheRun) {
    const auto event = [](int type, const std::string& detail) {
        return localop::HallMessage{40977, "", nlohmann::json{{"user_id", 1001}, {"event_pos", 0}, {"event_type", type},
                                                              {"event_detail", detail}}.dump()};
    };
    std::vector<localop::HallMessage> hall{event(234, "Host traceback\n[Error] Reconnect success!!!"),
                                           event(7, "[ignore_report]a device event"),
                                           {40977, "", "not json"},
                                           {40963, "", "{\"event_type\": 234}"}};
    EXPECT_EQ(road::errorReports(hall), (std::vector<std::string>{"Host traceback\n[Error] Reconnect success!!!"}));
    EXPECT_EQ(road::errorReportsFailure(hall), std::nullopt);
    EXPECT_EQ(road::errorReportsLine(hall), "1 error lines reported to the hall, none marked not to be reported");
    hall.push_back(event(234, "Host traceback\n[Error] [ignore_report]total dd time = 33\nat somewhere"));
    EXPECT_EQ(road::errorReportsFailure(hall), "the hall got a report of a line marked not to be reported: "
                                               "Host traceback\n[Error] [ignore_report]total dd time = 33");
}

// A road's counts read the same in every game's line, and a check with a
// case that did not match, or one never met, is its failure.
TEST(MainRunTest, TheCountsOfAGamesLineGiveTheirTotals) {
    CheckCounts none;
    EXPECT_EQ(none.line(), "nothing counted");
    EXPECT_EQ(none.failure({"kills"}), "no kills");

    CheckCounts c;
    c.count("fish", 12);
    c.count("shots");
    c.check("nets", true);
    c.check("nets", false);
    c.check("nets", 5, 7);
    c.check("coins", 3, 3);
    c.count("shots", 10);
    EXPECT_EQ(c.line(), "12 fish, 11 shots, 6 of 9 nets matched, 3 of 3 coins matched");
    EXPECT_EQ(c.failure(), "3 of 9 nets did not match");
    EXPECT_EQ(c.countOf("nets"), 9);
    EXPECT_EQ(c.matchedOf("nets"), 6);
    EXPECT_EQ(c.countOf("kills"), 0);

    CheckCounts all;
    all.check("results", 4, 4);
    EXPECT_EQ(all.failure({"results"}), std::nullopt);
    EXPECT_EQ(all.failure({"results", "kills"}), "no kills");
    // More matched than cases, or a negative count of cases, cannot pass for a match.
    all.check("results", 9, 2);
    all.check("results", 1, -3);
    EXPECT_EQ(all.line(), "6 of 6 results matched");
    all.check("results", -1, 1);
    EXPECT_EQ(all.failure(), "1 of 7 results did not match");
}

TEST(MainRunTest, TwoGamesAreEnteredAndLeftInOrderWithOneSummaryLineEach) {
    testsupport::TempDir content("mainrun_content");
    copyContentWithTestTable(content.path());
    const std::string base =
        "--duration 0.2 --play 0.5 --spins 2" + stepTimeout(8) + "--log-level warning --content " + content.str();
    // Named one by one, and as every game with content (the mahjong table first).
    const std::string named = "games: ok (901, 990)", all = "games: ok (20, 21, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 550, 901, 990)";
    std::vector<std::pair<std::FILE*, std::string>> runs{{startClient(base + " --game 901,990"), named},
                                                         {startClient(base + " --game all --clock stepped"), all}};
    for (auto& [run, games] : runs) {
        auto r = finish(run);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        const std::string missing = missingInOrder(
            r.out, {games, "game list: ok (games 901,21,31,32,33,34,35,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,58,57,550,56,990,20; 901 enters game_901)",
                    "enter game: ok (main_901", "sit-down: ok", "game messages: ok", "return to lobby: ok",
                    "game 901: ok (demo table: ", "game list: ok (games 901,21,31,32,33,34,35,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,58,57,550,56,990,20; 990 enters game_990)",
                    "resource update game_990: ok", "room list: ok (1 room(s)", "enter game: ok (main_990, centre ",
                    "centre server: ok", "play server login: ok", "sit-down: ok", "game messages: ok (",
                    "return to lobby: ok", "game 990: ok (test table: ", "frames: ok", "summary:",
                    "  game 901       demo table: ", "  game 990       test table: ", "game and back",
                    "result         ok"});
        EXPECT_EQ(missing, "") << r.out;
        // The test table heard the play server's own pushes and the group channel's answer.
        EXPECT_EQ(r.out.find("test table: 0 pushes"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find(", 0 group answers"), std::string::npos) << r.out;
    }
}

TEST(MainRunTest, AGameWithoutARoadIsRefusedBeforeTheRunStarts) {
    struct Case {
        std::string games;
        std::string text;
    };
    const Case cases[] = {
        {"555", "no road for game 555 (roads: 20, 21, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 550, 901, 990)"},
        {"901,555", "no road for game 555"},
        {"901,,990", "neither \"all\" nor game ids separated by commas"},
        {"demo", "neither \"all\" nor game ids separated by commas"},
    };
    for (const auto& c : cases) {
        auto r = runClient("--game " + c.games);
        EXPECT_NE(r.exitCode, 0) << c.games << "\n" << r.out;
        EXPECT_NE(r.out.find(c.text), std::string::npos) << c.games << "\n" << r.out;
        EXPECT_EQ(r.out.find("data folder"), std::string::npos) << r.out;
    }
    auto r = runClient("--clock stepped --frame-rate 0");
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("stepped needs a --frame-rate above 0"), std::string::npos) << r.out;
}

TEST(MainRunTest, AnOperatorFaultInTheSecondGameFailsTheRunWithThatGamesName) {
    testsupport::TempDir content("mainrun_content");
    copyContentWithTestTable(content.path());
    auto r = runClient("--duration 0.2 --play 0.3 --step-timeout 8 --log-level error --game 901,990 "
                       "--operator-fault sitdown-refused --fault-game 990 --content " + content.str());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    const std::string failure = "game 990: not seated (message box: No seat could be taken (0).)";
    EXPECT_EQ(missingInOrder(r.out, {"game 901: ok (demo table: ", "enter game: ok (main_990",
                                     "sit-down: FAILED: " + failure, "  game 901       demo table: ",
                                     "result         failed at sit-down: " + failure}),
              "")
        << r.out;
    EXPECT_EQ(r.out.find("game 990: ok"), std::string::npos) << r.out;
}

TEST(MainRunTest, ARefusedRunCountsNothingThatDidNotGo) {
    auto r = runClient("--operator http://127.0.0.1:1 --duration 0.2 --log-level error");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    for (const char* way : {"sent", "received"}) {
        auto [messages, bytes] = traffic(r.out, way);
        EXPECT_EQ(messages, 0) << way << "\n" << r.out;
        EXPECT_EQ(bytes, 0) << way << "\n" << r.out;
    }
}

TEST(MainRunTest, TwoSteppedRunsWithOneSeedGiveTheSameTrace) {
    testsupport::TempDir dir("mainrun_trace");
    const std::string args = "--clock stepped --seed 7 --game 901 --duration 0.2 --play 1 --step-timeout 20 "
                             "--log-level error --trace ";
    std::vector<std::FILE*> runs{startClient(args + (dir / "a.txt").string()),
                                 startClient(args + (dir / "b.txt").string())};
    for (std::FILE* run : runs) {
        auto r = finish(run);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("engine: ok (seed 7, stepped clock)"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" keep-alives; 2 neighbours seated, 1 left, 1 dropped and back, 2 props kept, "
                             "server version 901; 1 drop(s), 1 seat(s) restored)"),
                  std::string::npos)
            << r.out;
        // The way back logs two error lines to be reported; the hall gets both.
        EXPECT_NE(r.out.find("error reports: ok (2 error lines reported to the hall, none marked not to be reported)"),
                  std::string::npos)
            << r.out;
    }
    const std::string a = readFile(dir / "a.txt"), b = readFile(dir / "b.txt");
    // The login, a news push, the pings and pongs of one second at 30 frames a second.
    EXPECT_NE(a.find(" 901 recv 232 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 901 recv 52 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 901 other 53 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 901 send 50 70696e672031\n"), std::string::npos) << a;  // "ping 1"
    // The neighbours and props behind the seat; the seat brought back after the server's drop.
    for (const char* type : {" 901 recv 127 ", " 901 recv 208 ", " 901 recv 158 ", " 901 recv 177 ",
                             " 901 recv 211 ", " 901 recv 227 ", " 901 recv 209 ", " 901 recv 210 "})
        EXPECT_NE(a.find(type), std::string::npos) << type << "\n" << a;
    EXPECT_LT(a.find(" 901 recv 227 "), a.find(" 901 recv 209 ")) << a;
    EXPECT_GE(std::count(a.begin(), a.end(), '\n'), 20) << a;
    // The drop and the way back to the seat, the keep-alives and the group
    // channel included: every message on its frame.
    EXPECT_NE(a.find(" 901 recv 224 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 901 other 224 "), std::string::npos) << a;
    EXPECT_EQ(a, b);
}

// Every game, twice with one seed and once with another, on the stepped clock.
TEST(MainRunTest, TwoSteppedRunsOfEveryGameWithOneSeedRepeatTheirTraceAndAnotherSeedDoesNot) {
    testsupport::TempDir dir("mainrun_trace_all");
    const std::string args = "--clock stepped --game all --duration 0.2 --play 1 --spins 3" + stepTimeout(20) +
                             "--log-level error --trace ";
    const auto traces = runhelpers::seededTraces(args, dir.path());
    const auto &a = traces[0], &b = traces[1], &c = traces[2];
    // Every game of the run: the whole play of each repeats from the seed.
    const std::vector<std::string> repeating{"20", "21", "31", "32", "33", "34", "35", "41", "42", "43", "44", "45", "46",
                                             "47", "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "550", "901"};
    for (const std::string& game : repeating) {
        ASSERT_TRUE(a.count(game)) << "game " << game << " wrote no trace";
        const std::string again = b.count(game) ? b.at(game) : "";
        EXPECT_EQ(a.at(game), again) << "game " << game << ", first at " << runhelpers::firstDifference(a.at(game), again);
    }
    // And the whole of it: the hall's own lines (lobby, top-up, chat) as well.
    EXPECT_EQ(a, b);
    // Each game that draws from the seed (the demo table draws nothing) plays seed 8 its own way.
    for (const std::string& game : repeating) {
        if (game == "901") continue;
        EXPECT_NE(a.at(game), c.count(game) ? c.at(game) : "") << "game " << game << " ignored the seed";
    }
}

TEST(MainRunTest, ALongEnoughPlaySendsTheKeepAlive) {
    auto r = runClient("--game 901 --duration 0.2 --play 31 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // One every 30 s of the run: a slow start may fit a second one in.
    const size_t at = r.out.find(" group notices, ");
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_GE(std::atoi(r.out.c_str() + at + 16), 1) << r.out;
    EXPECT_NE(r.out.find(" keep-alives; ", at), std::string::npos) << r.out;
}

}  // namespace

// The mahjong table: its rounds against the operator, from the start
// information to the last result panel closed, then back to the lobby.
TEST(MainRunTest, TheMahjongTablePlaysItsRoundsAndReturnsToTheLobby) {
    testsupport::TempDir dir("mainrun_qelt");
    const std::string trace = (dir.path() / "trace.txt").string();
    auto r = runClient("--game 20 --clock stepped --duration 0.2 --play 0.2 --step-timeout 8 --log-level warning --trace " +
                       trace);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (20)", "20 enters qelt_game)", "resource update qelt: ok", "resource check qelt: ok",
                "room list: ok (1 room(s), room type 1)", "enter game: ok (main_20, room type 1, table open)",
                "centre server: ok (1 play server(s))", "play server login: ok", "sit-down: ok (table 1)",
                "mahjong rounds: ok (rounds 10 of 10, ", "10 of 10 results read as the operator's",
                "return to lobby: ok",
                "game 20: ok (mahjong table: rounds 10 of 10, ", "frames: ok",
                "summary:", "  game 20        mahjong table: rounds 10 of 10, ", "game and back", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;
    // What the table received first, in order (the keep-alive that went out with
    // the login is answered before the seat; the turn's offer comes before the
    // turn), and what it asked for first: user id 1001 (the user the hall logged
    // in), then the request's fields (the bet index 6 of the start information,
    // the change declined, the drawn honour 0x33 thrown, no ready hand).
    std::vector<std::string> received, sent;
    std::istringstream lines(readFile(trace));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string frame, game, way, type, hex;
        f >> frame >> game >> way >> type >> hex;
        if (way == "recv") received.push_back(type);
        if (way == "send") sent.push_back(type + " " + hex);
    }
    received.resize(std::min<size_t>(received.size(), 8));
    sent.resize(std::min<size_t>(sent.size(), 3));
    EXPECT_EQ(received, (std::vector<std::string>{"232", "224", "233", "105", "128", "130", "147", "133"}));
    EXPECT_EQ(sent, (std::vector<std::string>{"9 e903000006000000", "129 e903000000000000", "134 e903000033000000"}));
}

namespace {

// A game's rounds in a trace: what its script sent, what the play server
// answered beyond the session's own messages, and what it showed; no frames.
std::string roundsOf(const std::string& trace, const std::string& game) {
    std::string out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string frame, id, way, type;
        f >> frame >> id >> way >> type;
        if (id != game) continue;
        if (way != "show" && std::atoi(type.c_str()) >= 200) continue;
        out += line.substr(frame.size() + 1) + "\n";
    }
    return out;
}

}  // namespace

// Roulette, blackjack, video poker, the jewel board, the animal party and the guess map play their rounds
// against the operator's stand-ins; two runs with one seed give the golden
// rounds.
TEST(MainRunTest, TheTableGamesPlayTheirRoundsAgainstTheOperator) {
    testsupport::TempDir dir("mainrun_tables");
    const std::string trace = (dir.path() / "trace.txt").string();
    auto r = runClient("--game 21,31,32,33,34,35 --clock stepped --seed 5 --duration 0.2 --play 0.2 --step-timeout 8 "
                       "--log-level warning --trace " + trace);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (21, 31, 32, 33, 34, 35)", "21 enters blackjack)", "sit-down: ok",
                "table rounds: ok (3 rounds: 3 of 3 shown, 3 of 3 agree on hand and payout",
                "return to lobby: ok", "game 21: ok (blackjack table: 3 rounds", "31 enters roulette)",
                "sit-down: ok", "table rounds: ok (3 rounds: 3 of 3 shown, 3 of 3 agree on the pocket",
                "history 3 cells, 1 hidden before the drag, 1 after it, 1 after the bar's; 1 of 1 wins shook the banner",
                "1 faded its coin rain as a picture; 1 of 1 chips flown to the purse",
                "game 31: ok (roulette table: 3 rounds", "32 enters videopoker)", "sit-down: ok",
                "table rounds: ok (12 rounds: 12 of 12 shown, 12 of 12 agree on hand class and payout",
                "12 of 12 draws sent the holds the player made; 8 of 8 paying hands kept at their class or better",
                "game 32: ok (video poker: 12 rounds", "33 enters jewel)", "sit-down: ok",
                "table rounds: ok (3 rounds: 3 of 3 shown, 3 of 3 agree on eliminations and wins",
                "game 33: ok (jewel board: 3 rounds", "34 enters dmoq)", "sit-down: ok",
                "table rounds: ok (4 rounds: 4 of 4 shown, 4 of 4 agree on the result and payout; specials 3 of 3",
                "game 34: ok (animal party: 4 rounds", "35 enters guessmap)", "sit-down: ok",
                "table rounds: ok (", " agree on the card, the pass and the next level; 5 cards pressed; map 4 of 4 levels shown",
                "game 35: ok (guess map: ", "summary:", "  game 21        blackjack table: 3 rounds",
                "  game 31        roulette table: 3 rounds", "  game 32        video poker: 12 rounds",
                "  game 33        jewel board: 3 rounds", "  game 34        animal party: 4 rounds",
                "  game 35        guess map: ", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string got = readFile(trace);
    for (const char* game : {"21", "31", "32", "33", "34", "35"}) {
        const fs::path golden = fs::path(HALL_SOURCE_DIR) / "tests/app/hallclient/golden" / (std::string("rounds_") + game + ".txt");
        EXPECT_EQ(roundsOf(got, game), readFile(golden)) << game;
    }
}

// A reply naming a pocket, a card, a board cell or a slot that does not exist ends
// the round and fails the game's step with what was wrong.
TEST(MainRunTest, ATableReplyOutsideItsRangeFailsThatGamesRounds) {
    struct Case {
        std::string game;
        std::string failure;
    };
    const Case cases[] = {
        {"31", "game 31: round 1: pocket 38 is outside 0-37"},
        {"21", "game 21: round 1: card code 14 is no card"},
        {"32", "game 32: round 1: card code 78 at place 3 is no card"},
        {"33", "game 33: round 1: the board turned the round down: cell (0, 9) of elimination 1 is outside the 13 x 4 "
               "board"},
        {"34", "game 34: round 1: pointer slot 24 is outside 0-23"},
        {"35", "game 35: round 1: card 3 is outside 0-2"},
        {"41", "game 41: spin 1: symbol 9 at cell 0 is no symbol"},
    };
    std::vector<std::FILE*> runs;
    for (const auto& c : cases)
        runs.push_back(startClient("--game " + c.game + " --clock stepped --duration 0.2 --play 0.2 --step-timeout 8 "
                                   "--log-level error --operator-fault bad-result"));
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find("table rounds: FAILED: " + cases[i].failure), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("result         failed at table rounds: " + cases[i].failure), std::string::npos) << r.out;
    }
}

// The demo slot title plays its spins against the operator: every spin's win
// and balance agree, every icon rests on the grid, the reels draw their
// strips' symbols in order as they spin, the middle reel slides at
// rest on spins 2 and 5 with the chosen symbols entering, the lamp wheel
// stops on the operator's lamp on spins 2 and 5, paying its multiple of the
// whole bet, the operator's boxes of spins 1 and 5 land on their cells and
// pay their multiples of the whole bet, spin 2's line-by-line show
// takes its effects from the shared pool and gives them back, and the spins are the golden
// ones (each spin's request as its layout gives it by hand: spin n, 5 a line,
// 20 lines).
TEST(MainRunTest, TheSlotTitleSpinsAgainstTheOperator) {
    testsupport::TempDir dir("mainrun_slot");
    const std::string trace = (dir.path() / "trace.txt").string();
    auto r = runClient("--game 41 --spins 6 --clock stepped --seed 5 --duration 0.2 --play 0.2 --step-timeout 8 "
                       "--log-level warning --trace " + trace);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (41)", "41 enters game_41)", "resource update game_41: ok", "resource check game_41: ok",
                "enter game: ok (main_41", "sit-down: ok",
                "table rounds: ok (6 spins: 6 of 6 agree on the win and balance, 4 winning, paid 145, balance 100845; "
                "4 wins flown to the balance; 2 boxes landed on their cells, paying 700; 2 wins shown line by line, "
                "2 single lines lit, 2 wilds lit, 2 winning pictures; 2 reel slides; lamp wheel turned 2 times, 2 "
                "stopped on the operator's lamp, paying 600; 1 wins shown from the shared effect pool, 1 given back whole; reels drew 1207 symbols from their strips; rules pages opened 1, 3 "
                "pages turned; 4 rules buttons pressed)",
                "return to lobby: ok", "game 41: ok (slot title: 6 spins", "summary:",
                "  game 41        slot title: 6 spins: 6 of 6 agree on the win and balance, 4 winning, paid 145, balance 100845; "
                "4 wins flown to the balance; 2 boxes landed on their cells, paying 700; 2 wins shown line by line, "
                "2 single lines lit, 2 wilds lit, 2 winning pictures; 2 reel slides; lamp wheel turned 2 times, 2 "
                "stopped on the operator's lamp, paying 600; 1 wins shown from the shared effect pool, 1 given back whole; reels drew 1207 symbols from their strips; rules pages opened 1, 3 "
                "pages turned; 4 rules buttons pressed",
                "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string got = roundsOf(readFile(trace), "41");
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(got.find("41 send 110 0" + std::to_string(n) + "0000000500000014000000\n"), std::string::npos) << n;
    EXPECT_EQ(got, readFile(fs::path(HALL_SOURCE_DIR) / "tests/app/hallclient/golden/rounds_41.txt"));
}

// The older-framework slot title plays its spins against the operator: every
// spin's line and scatter prizes agree with the settled ones, every third spin
// stops fast, every third from the second turns the lamp ring to the
// operator's lamp, the operator's boxes of spins 1 and 5 land on their cells
// and pay their multiples of the whole bet, the reels draw their strips' symbols in order as they
// roll, and the spins are the golden ones. With bad results the first
// two spins are rejected (an item 60, a short array) and the step fails; the spins play on alike.
// A spin whose result never comes ends the play within the script's bound.
TEST(MainRunTest, TheOlderSlotTitleSpinsAgainstTheOperator) {
    testsupport::TempDir dir("mainrun_old_slot");
    const std::string args = "--game 42 --spins 6 --clock stepped --seed 5 --duration 0.2 --play 0.2 --step-timeout 8 "
                             "--log-level error --trace ";
    const std::string trace = (dir.path() / "trace.txt").string(), bad = (dir.path() / "bad.txt").string();
    auto* good = startClient(args + trace);
    auto* faulty = startClient(args + bad + " --operator-fault bad-result");
    auto* silent = startClient("--game 42 --spins 3 --clock stepped --seed 5 --duration 0.2 --play 0.2 "
                               "--step-timeout 8 --log-level error --operator-fault lost-result");
    auto r = finish(good), f = finish(faulty), s = finish(silent);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string line = "6 spins (2 fast stops): 6 of 6 agree on the line and scatter prizes, 0 of 6 rejected, 2 winning, paid 100; "
                             "lamp ring turned 2 times, 2 stopped on the operator's lamp, paying 60; "
                             "2 boxes landed on their cells, 2 flown to the balance, paying 150; reels drew 660 symbols from their strips; rules pages opened 1, 3 pages turned; 4 rules "
                             "buttons pressed";
    const std::string missing = missingInOrder(
        r.out, {"games: ok (42)", "42 enters game_42)", "resource update game_42: ok", "resource check game_42: ok",
                "enter game: ok (main_42", "sit-down: ok", "table rounds: ok (" + line + ", ", "return to lobby: ok",
                "game 42: ok (older slot title: 6 spins", "summary:", "  game 42        older slot title: " + line + ", ",
                "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    // The line ends with the frames the spins took and their wall time (on the
    // stepped clock as long as the frames took to compute, so it can read 0.0).
    std::smatch played;
    if (std::regex_search(r.out, played, std::regex("pressed, ([0-9]+) frames, ([0-9]+\\.[0-9]) s\\)"))) {
        EXPECT_GT(std::stol(played[1]), 6 * 30) << r.out;  // each spin's base time is a second at 30 frames/s
    } else {
        ADD_FAILURE() << "no frames and wall time: " << r.out;
    }
    const std::string got = roundsOf(readFile(trace), "42");
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(got.find("42 send 110 0" + std::to_string(n) + "0000000500000003000000\n"), std::string::npos) << n;
    EXPECT_EQ(got, readFile(fs::path(HALL_SOURCE_DIR) / "tests/app/hallclient/golden/rounds_42.txt"));

    EXPECT_EQ(f.exitCode, 1) << f.out;
    EXPECT_NE(f.out.find("table rounds: FAILED: game 42: the client had to reject a result (6 spins (2 fast stops): "
                         "4 of 6 agree on the line and scatter prizes, 2 of 6 rejected, 0 winning, paid 0; lamp ring "
                         "turned 1 times, 1 stopped on the operator's lamp, paying 30; 1 boxes landed on their "
                         "cells, 1 flown to the balance, paying 75; reels drew 660 symbols from their strips"),
              std::string::npos)
        << f.out;
    EXPECT_NE(f.out.find("older slot title: spin 1 rejected: item 60 at cell 0 is no item"), std::string::npos) << f.out;
    EXPECT_NE(f.out.find("older slot title: spin 2 rejected: a result of 14 cells"), std::string::npos) << f.out;
    const std::string rest = roundsOf(readFile(bad), "42");
    EXPECT_NE(rest.find("show spin 1: rejected (item 60 at cell 0 is no item)"), std::string::npos) << rest;
    EXPECT_NE(rest.find("show spin 2: rejected (a result of 14 cells)"), std::string::npos) << rest;
    // After the second spin's line the two traces are the same.
    auto afterSecond = [](const std::string& t) {
        const size_t at = t.find("show spin 2");
        return at == std::string::npos ? std::string() : t.substr(t.find('\n', at) + 1);
    };
    EXPECT_NE(afterSecond(got), "");
    EXPECT_EQ(afterSecond(rest), afterSecond(got));

    EXPECT_EQ(s.exitCode, 1) << s.out;
    const std::string stuck = "game 42: spin 2: it did not end in 8 s: no result from the play server";
    EXPECT_EQ(missingInOrder(s.out, {"table rounds: FAILED: " + stuck, "result         failed at table rounds: " + stuck}),
              "")
        << s.out;
}
