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

#include "app/hallclient/RunReport.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    int exitCode = -1;
    std::string out;
};

// Starts the client program next to this test program, merging its streams.
std::FILE* startClient(const std::string& args) {
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "hallclient";
    return ::popen((exe.string() + " " + args + " 2>&1").c_str(), "r");
}

// Reads a started client to its end.
Run finish(std::FILE* p) {
    Run r;
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

Run runClient(const std::string& args) { return finish(startClient(args)); }

// The demo content without the test fixtures, in a folder of its own.
void copyContent(const fs::path& to) {
    const fs::path from = fs::path(HALL_SOURCE_DIR) / "content";
    for (const char* part : {"app", "bundles", "by", "fishspawn", "operator", "resources", "rizoda1"})
        fs::copy(from / part, to / part, fs::copy_options::recursive);
}

// Starts a client on `args`; when `missing` names a path, on a copy of the
// demo content without it, kept in `contents` until the run has been read.
std::FILE* startWithout(std::string args, const std::string& missing,
                        std::vector<std::unique_ptr<testsupport::TempDir>>& contents) {
    if (!missing.empty()) {
        auto& content = *contents.emplace_back(std::make_unique<testsupport::TempDir>("mainrun_content"));
        copyContent(content.path());
        EXPECT_GT(fs::remove_all(content / missing), 0u) << missing;
        args += " --content " + content.str();
    }
    return startClient(args);
}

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

// Whether every part is found in `out`, each after the one before; the first missing one otherwise.
std::string missingInOrder(const std::string& out, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const auto& part : parts) {
        const size_t found = out.find(part, at);
        if (found == std::string::npos) return part;
        at = found + part.size();
    }
    return {};
}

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
                           "app install: ok (http://127.0.0.1:", "/hall?d=)",
                           "login scene: ok (lobby/uiqv/uiqv@login_main_logic)", "language: ok",
                           "agent configuration: ok (agent 10001)", "advertising id: ok",
                           "packed resources: ok (res.zip extracted, lobby 0)",
                           "version check: ok (assets at http://127.0.0.1:", "/assets)", "hall Lua state: ok",
                           "local configuration: ok", "version file: ok (lobby version 1)",
                           "lobby update: ok (lobby 0 -> 1)", "login script: ok (login_main_logic.main)",
                           "lobby scene: ok", "lobby script: ok (lobby_main_logic.main)", "hall events: ok (",
                           "games: ok (20, 21, 31, 32, 33, 34, 41, 42, 56, 57, 550, 901)",
                           "game list: ok (games 901,21,31,32,33,34,41,42,57,550,56,20; 20 enters qelt_game)",
                           "resource update qelt: ok", "enter game: ok (main_20", "mahjong round: ok (result type 1",
                           "game 20: ok (mahjong table: ", "42 enters game_42)", "resource check game_42: ok",
                           "sit-down: ok", "table rounds: ok (2 spins, ", " rejected results, ", " frames, ",
                           "game 42: ok (older slot title: 2 spins, ", "56 enters rizoda1_game)",
                           "resource check rizoda1: ok", "enter game: ok (rizoda1_game)", "table login: ok (stage frame ",
                           "second fishing table: ok (", "game 56: ok (second fishing table: ", "57 enters torvekby1_game)",
                           "resource check torvekby1: ok", "enter game: ok (torvekby1_game)", "table runner: ok",
                           "centre server: ok", "sit-down: ok (table 125)", "table socket: ok (port ",
                           "table login: ok (toll gate 1, frame ", "fishing table: ok (login result 1, ",
                           "game 57: ok (fishing table: login result 1, ", "550 enters by_game)",
                           "resource check by: ok", "enter game: ok (by_game)", "table login: ok (stage frame 5, ",
                           "fishing table: ok (", "game 550: ok (fishing table: ",
                           "game list: ok (games 901,21,31,32,33,34,41,42,57,550,56,20; 901 enters game_901)",
                           "resource update game_901: ok",
                           "resource check game_901: ok", "room list: ok (1 room(s), room type 1)",
                           "enter game: ok (main_901, centre 127.0.0.1:", "centre server: ok (1 play server(s))",
                           "play server login: ok", "sit-down: ok (table 1)", "game messages: ok (",
                           "return to lobby: ok", "game 901: ok (demo table: ", "frames: ok", "exit: ok", "summary:",
                           "steps passed", "sent ", "received ", "frames ", "game 20        mahjong table: ",
                           "game 42        older slot title: 2 spins, ",
                           "game 56        second fishing table: ",
                           "game 57        fishing table: login result 1, ", "game 550       fishing table: ",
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
        {"--game 990 --step-timeout 8", "", "game list", "game 990: not in the game list (901,21,31,32,33,34,41,42,57,550,56,20)"},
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
        // A game folder that climbs out of the bundle root is never downloaded into.
        {"game folder outside",
         [&](const fs::path& b) {
             std::ofstream(b / gameList) << "ver:1\n#\t901\t../outside\t1\t0\t0\t0\tgame_901\t1\t1\t0\t1\t0\n";
         },
         "game list: ok", "resource update: FAILED: game 901: the game list names the folder \"../outside\""},
        // Without its random swatches the fishing table makes none of their fish: the trace tells.
        {"no random swatches", [](const fs::path& b) { fs::remove_all(b / "torvekby1/game/fish_script/rand_swatch"); },
         "table login: ok", "fishing table: FAILED: game 57: the spawning trace's fish ", "--game 57 --play 3"},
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
    const std::string named = "games: ok (901, 990)", all = "games: ok (20, 21, 31, 32, 33, 34, 41, 42, 56, 57, 550, 901, 990)";
    std::vector<std::pair<std::FILE*, std::string>> runs{{startClient(base + " --game 901,990"), named},
                                                         {startClient(base + " --game all --clock stepped"), all}};
    for (auto& [run, games] : runs) {
        auto r = finish(run);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        const std::string missing = missingInOrder(
            r.out, {games, "game list: ok (games 901,21,31,32,33,34,41,42,57,550,56,990,20; 901 enters game_901)",
                    "enter game: ok (main_901", "sit-down: ok", "game messages: ok", "return to lobby: ok",
                    "game 901: ok (demo table: ", "game list: ok (games 901,21,31,32,33,34,41,42,57,550,56,990,20; 990 enters game_990)",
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
        {"555", "no road for game 555 (roads: 20, 21, 31, 32, 33, 34, 41, 42, 56, 57, 550, 901, 990)"},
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
    }
    const std::string a = readFile(dir / "a.txt"), b = readFile(dir / "b.txt");
    // The login, a news push, the pings and pongs of one second at 30 frames a second.
    EXPECT_NE(a.find(" 901 recv 232 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 901 recv 52 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 901 other 53 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 901 send 50 70696e672031\n"), std::string::npos) << a;  // "ping 1"
    EXPECT_GE(std::count(a.begin(), a.end(), '\n'), 20) << a;
    EXPECT_EQ(a, b);
}

// Each game's lines of a trace ("<frame> <game> <way> ..."), by game.
std::map<std::string, std::string> traceByGame(const std::string& trace) {
    std::map<std::string, std::string> games;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string frame, game;
        fields >> frame >> game;
        games[game] += line + "\n";
    }
    return games;
}

// Every game, twice with one seed and once with another, on the stepped clock.
TEST(MainRunTest, TwoSteppedRunsOfEveryGameWithOneSeedRepeatTheirTraceAndAnotherSeedDoesNot) {
    testsupport::TempDir dir("mainrun_trace_all");
    const std::string args = "--clock stepped --game all --duration 0.2 --play 1 --spins 3" + stepTimeout(20) +
                             "--log-level error --trace ";
    std::vector<std::FILE*> runs{startClient("--seed 7 " + args + (dir / "a.txt").string()),
                                 startClient("--seed 7 " + args + (dir / "b.txt").string()),
                                 startClient("--seed 8 " + args + (dir / "c.txt").string())};
    for (std::FILE* run : runs) {
        auto r = finish(run);
        EXPECT_EQ(r.exitCode, 0) << r.out;
    }
    const auto a = traceByGame(readFile(dir / "a.txt")), b = traceByGame(readFile(dir / "b.txt")),
               c = traceByGame(readFile(dir / "c.txt"));
    // The games whose whole play repeats from the seed; the jewel board (33),
    // the animal party (34: its second keep-alive falls on the frame its
    // connection happened to complete in), the slot title (41: a spin now and
    // then ends a frame later) and the fishing games (56, 57, 550: 57's trace
    // differs, the other two write none) join once theirs do.
    const std::vector<std::string> repeating{"20", "21", "31", "32", "42", "901"};
    for (const std::string& game : repeating) {
        ASSERT_TRUE(a.count(game)) << "game " << game << " wrote no trace";
        EXPECT_EQ(a.at(game), b.count(game) ? b.at(game) : "") << "game " << game;
    }
    bool differs = false;
    for (const std::string& game : repeating) differs = differs || !c.count(game) || c.at(game) != a.at(game);
    EXPECT_TRUE(differs) << "seed 8 played every game as seed 7 did";
}

TEST(MainRunTest, ALongEnoughPlaySendsTheKeepAlive) {
    auto r = runClient("--game 901 --duration 0.2 --play 31 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // One every 30 s of the run: a slow start may fit a second one in.
    const size_t at = r.out.find(" group notices, ");
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_GE(std::atoi(r.out.c_str() + at + 16), 1) << r.out;
    EXPECT_NE(r.out.find(" keep-alives)", at), std::string::npos) << r.out;
}

}  // namespace

// The mahjong table: one round against the operator, from the start
// information to the result panel closed, then back to the lobby.
TEST(MainRunTest, TheMahjongTablePlaysOneRoundAndReturnsToTheLobby) {
    testsupport::TempDir dir("mainrun_qelt");
    const std::string trace = (dir.path() / "trace.txt").string();
    auto r = runClient("--game 20 --clock stepped --duration 0.2 --play 0.2 --step-timeout 8 --log-level warning --trace " +
                       trace);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (20)", "20 enters qelt_game)", "resource update qelt: ok", "resource check qelt: ok",
                "room list: ok (1 room(s), room type 1)", "enter game: ok (main_20, room type 1, table open)",
                "centre server: ok (1 play server(s))", "play server login: ok", "sit-down: ok (table 1)",
                "mahjong round: ok (result type 1, requests 9 129 134, 9 messages)", "return to lobby: ok",
                "game 20: ok (mahjong table: result type 1, requests 9 129 134, 9 messages)", "frames: ok",
                "summary:", "  game 20        mahjong table: result type 1", "game and back", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;
    // What the table received, in order (the keep-alive that went out with the
    // login is answered before the seat), and what it asked for: user id 1001 (the
    // user the hall logged in), then the request's fields (the bet index 6 of the start
    // information, the change declined, the drawn tile 0x29 thrown, no ready hand).
    std::vector<std::string> received, sent;
    std::istringstream lines(readFile(trace));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string frame, game, way, type, hex;
        f >> frame >> game >> way >> type >> hex;
        if (way == "recv") received.push_back(type);
        if (way == "send") sent.push_back(type + " " + hex);
    }
    EXPECT_EQ(received, (std::vector<std::string>{"232", "224", "233", "105", "128", "130", "133", "135", "150"}));
    EXPECT_EQ(sent, (std::vector<std::string>{"9 e903000006000000", "129 e903000000000000", "134 e903000029000000"}));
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

// Roulette, blackjack, video poker, the jewel board and the animal party play their rounds
// against the operator's stand-ins; two runs with one seed give the golden
// rounds.
TEST(MainRunTest, TheTableGamesPlayTheirRoundsAgainstTheOperator) {
    testsupport::TempDir dir("mainrun_tables");
    const std::string trace = (dir.path() / "trace.txt").string();
    auto r = runClient("--game 21,31,32,33,34 --clock stepped --seed 5 --duration 0.2 --play 0.2 --step-timeout 8 "
                       "--log-level warning --trace " + trace);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (21, 31, 32, 33, 34)", "21 enters blackjack)", "sit-down: ok",
                "table rounds: ok (3 rounds, 3 results shown, 3 agree on hand and payout, 0 mismatches)",
                "return to lobby: ok", "game 21: ok (blackjack table: 3 rounds", "31 enters roulette)",
                "sit-down: ok", "table rounds: ok (3 rounds, 3 results shown, 3 agree on the pocket, 0 mismatches)",
                "game 31: ok (roulette table: 3 rounds", "32 enters videopoker)", "sit-down: ok",
                "table rounds: ok (3 rounds, 3 results shown, 3 agree on hand class and payout, 0 mismatches)",
                "game 32: ok (video poker: 3 rounds", "33 enters jewel)", "sit-down: ok",
                "table rounds: ok (3 rounds, 3 results shown, 3 agree on eliminations and wins, 0 mismatches)",
                "game 33: ok (jewel board: 3 rounds", "34 enters dmoq)", "sit-down: ok",
                "table rounds: ok (3 rounds, 3 results shown, 3 agree on the result and payout, 0 mismatches)",
                "game 34: ok (animal party: 3 rounds", "summary:", "  game 21        blackjack table: 3 rounds",
                "  game 31        roulette table: 3 rounds", "  game 32        video poker: 3 rounds",
                "  game 33        jewel board: 3 rounds", "  game 34        animal party: 3 rounds",
                "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string got = readFile(trace);
    for (const char* game : {"21", "31", "32", "33", "34"}) {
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
// and balance agree, every icon rests on the grid, and the spins are the golden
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
                "table rounds: ok (6 spins, 4 winning spins, paid 210, balance 99610, 0 mismatches)",
                "return to lobby: ok", "game 41: ok (slot title: 6 spins", "summary:",
                "  game 41        slot title: 6 spins, 4 winning spins, paid 210, balance 99610, 0 mismatches",
                "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string got = roundsOf(readFile(trace), "41");
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(got.find("41 send 110 0" + std::to_string(n) + "0000000500000014000000\n"), std::string::npos) << n;
    EXPECT_EQ(got, readFile(fs::path(HALL_SOURCE_DIR) / "tests/app/hallclient/golden/rounds_41.txt"));
}

// The older-framework slot title plays its spins against the operator: every
// spin's line and scatter prizes agree with the settled ones, every third spin
// stops fast, and the spins are the golden ones. With bad results the first
// two spins are rejected (an item 60, a short array), nothing else changes.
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
    const std::string line = "6 spins, 2 fast stops, 4 winning spins, paid 315, 0 prize mismatches, 0 rejected results";
    const std::string missing = missingInOrder(
        r.out, {"games: ok (42)", "42 enters game_42)", "resource update game_42: ok", "resource check game_42: ok",
                "enter game: ok (main_42", "sit-down: ok", "table rounds: ok (" + line + ", ", "return to lobby: ok",
                "game 42: ok (older slot title: 6 spins", "summary:", "  game 42        older slot title: " + line + ", ",
                "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    // The line ends with the frames the spins took and their wall time (on the
    // stepped clock as long as the frames took to compute, so it can read 0.0).
    std::smatch played;
    if (std::regex_search(r.out, played, std::regex("rejected results, ([0-9]+) frames, ([0-9]+\\.[0-9]) s\\)"))) {
        EXPECT_GT(std::stol(played[1]), 6 * 30) << r.out;  // each spin's base time is a second at 30 frames/s
    } else {
        ADD_FAILURE() << "no frames and wall time: " << r.out;
    }
    const std::string got = roundsOf(readFile(trace), "42");
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(got.find("42 send 110 0" + std::to_string(n) + "0000000500000003000000\n"), std::string::npos) << n;
    EXPECT_EQ(got, readFile(fs::path(HALL_SOURCE_DIR) / "tests/app/hallclient/golden/rounds_42.txt"));

    EXPECT_EQ(f.exitCode, 0) << f.out;
    EXPECT_NE(f.out.find("6 spins, 2 fast stops, 3 winning spins, paid 260, 0 prize mismatches, 2 rejected results"),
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

namespace {

// A count in a report line: the number before `what` (", 12 fish made").
long countBefore(const std::string& out, const std::string& what) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex("([0-9]+) " + what))) return -1;
    return std::stol(m[1]);
}

}  // namespace

// The fishing table: its room flow to the seated player, the table socket on
// the port rule, the table login where the table stands, then fish made as
// the spawning trace has them, the player's own shots, a second seat's shots
// and the table's special fish; back to the lobby.
TEST(MainRunTest, TheFishingTablePlaysAgainstTheTableStandIn) {
    // Long enough for the player's shots to reach the fish of the demo tracks.
    auto r = runClient("--game 57 --clock stepped --seed 5 --duration 0.2 --play 8 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (57)", "57 enters torvekby1_game)", "resource update torvekby1: ok",
                "resource check torvekby1: ok", "room list: ok (1 room(s), room type 1)",
                "enter game: ok (torvekby1_game)", "table runner: ok (room type 1, 22 fish kinds configured)",
                "centre server: ok (1 play server(s))", "play server login: ok", "sit-down: ok (table 125)",
                "table socket: ok (port ", " for table 125)", "table login: ok (toll gate 1, frame ", "hooks: ok (",
                "fishing table: ok (login result 1, ", "return to lobby: ok", "game 57: ok (fishing table: ",
                "summary:", "  game 57        fishing table: login result 1, ", "  at fish table ", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const size_t at = r.out.find("fishing table: ok (");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
    EXPECT_GT(countBefore(line, "logic frames"), 100) << line;  // 8 s of 50 ms frames, less the start
    EXPECT_GT(countBefore(line, "fish made"), 0) << line;
    EXPECT_GT(countBefore(line, "of the trace matched"), 0) << line;
    EXPECT_EQ(countBefore(line, "special"), 1) << line;
    EXPECT_GT(countBefore(line, "shots,"), 0) << line;           // auto fire
    // The shots hit: their nets caught fish the table settled, some dead.
    EXPECT_GT(countBefore(line, "nets,"), 0) << line;
    EXPECT_GT(countBefore(line, "kills,"), 0) << line;
    std::smatch coins;
    ASSERT_TRUE(std::regex_search(line, coins, std::regex("coins won ([0-9]+) spent ([0-9]+)"))) << line;
    EXPECT_GT(std::stol(coins[1]), 0) << line;
    EXPECT_GT(std::stol(coins[2]), 0) << line;
    // The lock skill is granted and the gun's later shots go for the locked fish; the bet is changed.
    EXPECT_GT(countBefore(line, "locked shots"), 0) << line;
    EXPECT_GE(countBefore(line, "bet changes"), 1) << line;
    EXPECT_EQ(countBefore(line, "shots of another seat"), 3) << line;
    // The hall's login made the player the user the play server seats: the
    // gun at his seat is his own, and his lock is told to the table.
    std::smatch user;
    ASSERT_TRUE(std::regex_search(line, user, std::regex("user ([0-9]+) at seat ([0-9]+), his own gun at seat (-?[0-9]+)")))
        << line;
    EXPECT_EQ(user[1], "1001") << line;
    EXPECT_EQ(user[3], user[2]) << line;
    // He sits on the far side: his screen is turned.
    EXPECT_EQ(user[2], "2") << line;
    EXPECT_NE(line.find("the gun camera turned"), std::string::npos) << line;
    EXPECT_GE(countBefore(line, "lock notices"), 1) << line;
    // The demo bundle carries no gun table (missing, it is logged and read as
    // empty); every other configuration file is read.
    const std::string otherErrors =
        std::regex_replace(r.out, std::regex("Config Error => specialGunInfo not found!"), "");
    EXPECT_EQ(otherErrors.find("Config Error"), std::string::npos) << r.out;
}

// Without its fish table (and, as the demo bundle has it, without its gun
// table) the fishing game logs the missing assets and plays on the defaults:
// no step fails.
TEST(MainRunTest, WithoutItsFishTableTheFishingGamePlaysOnDefaults) {
    testsupport::TempDir content("mainrun_content");
    fs::copy(std::string(HALL_SOURCE_DIR) + "/content", content.path(), fs::copy_options::recursive);
    fs::remove_all(content.path() / "bundles/torvekby1/game/profiles/qarv_fishconfig");
    auto r = runClient("--game 57 --duration 0.2 --play 1 --step-timeout 8 --log-level error --content " +
                       content.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("Config Error => specialGunInfo not found!"), std::string::npos) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"fish profiles: torvekby1/game/profiles/QARV_FishConfig: ",
                                     "table runner: ok (room type 1, 0 fish kinds configured)",
                                     "fishing table: ok (login result 1, ", "result         ok"}),
              "")
        << r.out;
}

namespace {

// The first fishing table's line in the progress log.
std::string firstFishLine(const std::string& out) {
    const size_t at = out.find("fishing table: ok (");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

}  // namespace

// The first fishing game (550): the room flow to the seated player, the table
// socket, the table's loading and login, then the stage's fish as the
// operator's kept trace has them, the player's touches firing, the script
// taking the boss's notice; back to the lobby with the table's figures.
TEST(MainRunTest, TheFirstFishingTablePlaysItsStageAsTheOperatorsTraceHasIt) {
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (550)", "550 enters by_game)", "resource update by: ok", "resource check by: ok",
                "room list: ok (1 room(s), room type 1)", "enter game: ok (by_game)", "table runner: ok (room type 1)",
                "centre server: ok (1 play server(s))", "play server login: ok", "sit-down: ok (table 125)",
                "table socket: ok (port ", "table login: ok (stage frame 5, 1 fish living, loading at 100% in ", "hooks: ok (",
                "fishing table: ok (", "return to lobby: ok", "game 550: ok (fishing table: ", "summary:",
                "  game 550       fishing table: ", "  at the first fishing table ", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const std::string line = firstFishLine(r.out);
    ASSERT_NE(line, "") << r.out;
    EXPECT_GT(countBefore(line, "logic frames"), 100) << line;  // 7 s of 50 ms frames, less the start
    EXPECT_GE(countBefore(line, "fish spawned"), 5) << line;    // frames 10 to 100 of the demo stage
    EXPECT_GT(countBefore(line, "shots,"), 0) << line;
    EXPECT_GT(countBefore(line, "touches"), 0) << line;
    // Shots burst on fish into nets the table settles; what they caught is credited.
    EXPECT_GT(countBefore(line, "nets,"), 0) << line;
    EXPECT_EQ(countBefore(line, "coins credited") > 0, countBefore(line, "catches") > 0) << line;
    EXPECT_NE(line.find(", lock asked, skill 102 asked, answered, "), std::string::npos) << line;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("trace match ([0-9]+) of ([0-9]+) \\(frames 6 to ([0-9]+)\\)")))
        << line;
    EXPECT_EQ(m[1], m[2]) << line;
    EXPECT_GE(std::stol(m[1]), 5) << line;  // the special fish at 100 among them
    EXPECT_GT(std::stol(m[3]), 100) << line;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("sent ([0-9]+) messages ([0-9]+) bytes, received ([0-9]+) "
                                                      "messages ([0-9]+) bytes")))
        << line;
    // At least each shot out and its echo back; a table message is never empty.
    EXPECT_GE(std::stol(m[1]), countBefore(line, "shots,")) << line;
    EXPECT_GE(std::stol(m[3]), countBefore(line, "shots,")) << line;
    EXPECT_GT(std::stol(m[2]), std::stol(m[1])) << line;
    EXPECT_GT(std::stol(m[4]), std::stol(m[3])) << line;
    EXPECT_TRUE(std::regex_search(line, std::regex("logic frame mean [0-9]+\\.[0-9]{2}% worst [0-9]+\\.[0-9]{2}% of "
                                                   "50 ms, peak RSS [0-9]+\\.[0-9] MB")))
        << line;
    EXPECT_NE(line.find("login result 1, "), std::string::npos) << line;
    EXPECT_EQ(countBefore(line, "table messages,"), 1) << line;  // the boss's notice, taken by the script
    EXPECT_GT(countBefore(line, "game UI calls"), 0) << line;
    EXPECT_GT(countBefore(line, "effect hook calls"), 0) << line;
    EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

// The client's fish are held against the kept trace: a trace that parts from
// the stage fails the run where it parts; one that cannot be read fails the login.
TEST(MainRunTest, TheFirstFishingTableFailsWhereItsFishPartFromTheTrace) {
    struct Case {
        std::string trace;  // the kept trace's text; empty: none
        std::string step, why;
    };
    const Case cases[] = {
        {"2 1 8\n10 2 100\n40 50009 100\n50 50002 100\n100 4 10\n100 150001 20\n", "fishing table",
         "the client's fish part from the operator's trace: spawn 2: the operator made main id 50009 of type 100 at "
         "frame 40, the client main id 50001 of type 100 at frame 40"},
        {"2 1 8\n10 2 100\n30 7 8\n", "fishing table",
         "the client's fish part from the operator's trace: the client did not make main id 7 of type 8 at frame 30"},
        {"", "table login", "no kept trace: cannot read "},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        auto& content = *contents.emplace_back(std::make_unique<testsupport::TempDir>("mainrun_content"));
        copyContent(content.path());
        const fs::path trace = content / "operator/fishtables/by_trace.txt";
        if (c.trace.empty()) fs::remove(trace);
        else std::ofstream(trace, std::ios::trunc) << c.trace;
        runs.push_back(startClient("--game 550 --clock stepped --duration 0.2 --play 6 --step-timeout 8 "
                                   "--log-level error --content " + content.str()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        const std::string failed = cases[i].step + ": FAILED: game 550: " + cases[i].why;
        EXPECT_EQ(missingInOrder(r.out, {failed, "result         failed at " + cases[i].step + ": game 550: "}), "")
            << r.out;
    }
}

// The first fishing table's bad input: a net result naming more fish than it
// holds is logged and dropped, the table plays on and its line says so; a
// frame with a bad mark closes the table with the box; a refused table login
// and a data table missing from the bundle end the run with their box.
TEST(MainRunTest, TheFirstFishingTableMeetsTheOperatorsFaults) {
    struct Case {
        std::string args;
        std::string missingBundle;  // a bundle folder taken out of a copy of the content
        int exitCode;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"--operator-fault net-overcount", "", 0,
         {"fishing table: ok (", "trace match ", " table messages dropped, login result 1", "result         ok"}},
        {"--operator-fault bad-frame-mark", "", 1,
         {"table login: ok (", "fishing table: FAILED: game 550: the table ended early (message box: The connection "
                               "to the game server was lost.)",
          "result         failed at fishing table: game 550: the table ended early"}},
        {"--operator-fault table-login-refused", "", 1,
         {"table socket: ok (", "table login: FAILED: game 550: the table refused the login (result 0) (message box: "
                                "Cannot connect to the fishing table.)",
          "result         failed at table login: game 550: the table refused the login"}},
        {"", "bundles/by/game/fish_script/track", 1,
         {"table socket: ok (", "table login: FAILED: game 550: ",
          "(message box: The fishing table could not be loaded.)",
          "result         failed at table login: game 550: "}},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        runs.push_back(startWithout(
            "--game 550 --clock stepped --duration 0.2 --play 4 --step-timeout 8 --log-level error " + c.args,
            c.missingBundle, contents));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, cases[i].exitCode) << cases[i].args << "\n" << r.out;
        EXPECT_EQ(missingInOrder(r.out, cases[i].parts), "") << cases[i].args << "\n" << r.out;
    }
    // The names are the switch's own.
    auto help = runClient("--help");
    for (const char* name : {"net-overcount", "bad-frame-mark"}) EXPECT_NE(help.out.find(name), std::string::npos) << name;
}

namespace {

// The figures of the second fishing table's report line; none when it does not read so.
struct RizodaLine {
    long logicFrames, spawned, shots, nets, catches, coins, sentMessages, sentBytes, receivedMessages,
        receivedBytes, matched, ofTrace, fromFrame, toFrame, touches, claimed, offered, playServer, bulletins;
    double mean, worst, rss;
    std::string lock, skill;
};

std::optional<RizodaLine> rizodaLine(const std::string& out) {
    static const std::regex line(
        "second fishing table: ok \\(([0-9]+) logic frames, ([0-9]+) fish spawned, ([0-9]+) shots, ([0-9]+) nets, "
        "([0-9]+) catches, ([0-9]+) coins credited, sent ([0-9]+) messages ([0-9]+) bytes, received ([0-9]+) "
        "messages ([0-9]+) bytes, trace match ([0-9]+) of ([0-9]+) \\(frames ([0-9]+) to ([0-9]+)\\), logic frame "
        "mean ([0-9.]+)% worst ([0-9.]+)% of 50 ms, peak RSS ([0-9.]+) MB, login result 1, ([0-9]+) touches, "
        "lock (asked|not asked), skill ([^,]+), the script took ([0-9]+) of ([0-9]+) table messages and ([0-9]+) of "
        "the play server's, ([0-9]+) bulletin\\)");
    std::smatch m;
    if (!std::regex_search(out, m, line)) return std::nullopt;
    auto n = [&](int i) { return std::stol(m[size_t(i)]); };
    return RizodaLine{n(1),  n(2),  n(3),  n(4),  n(5),  n(6),  n(7),  n(8),  n(9),  n(10),
                      n(11), n(12), n(13), n(14), n(18), n(21), n(22), n(23), n(24),
                      std::stod(m[15]), std::stod(m[16]), std::stod(m[17]), m[19], m[20]};
}

}  // namespace

// The second fishing table: through the operator's proxy to the seated
// player, the game socket on the port rule, the table's loading and login
// early in the stage; then touches at the fish, one lock, one skill asked,
// the client's fish held against the kept trace, the table script taking its
// one message and the play server's, the group channel's bulletin; back to
// the lobby with the table's figures.
TEST(MainRunTest, TheSecondFishingTablePlaysAShortTableAndReportsIt) {
    auto r = runClient("--game 56 --clock stepped --duration 0.2 --play 2 --step-timeout 8 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string missing = missingInOrder(
        r.out, {"games: ok (56)", "56 enters rizoda1_game)", "resource update rizoda1: ok", "resource check rizoda1: ok",
                "room list: ok (1 room(s), room type 1)", "enter game: ok (rizoda1_game)",
                "table runner: ok (room type 1)", "centre server: ok (1 play server(s))", "play server login: ok",
                "sit-down: ok (table 125)", "table socket: ok (port ", " for table 125)",
                "table login: ok (stage frame 5, 0 fish living, loading at 100% in ", "hooks: ok (",
                "second fishing table: ok (",
                "return to lobby: ok", "game 56: ok (second fishing table: ", "summary:",
                "  game 56        second fishing table: ", "  at the second fishing table ", "result         ok"});
    EXPECT_EQ(missing, "") << r.out;
    const auto line = rizodaLine(r.out);
    ASSERT_TRUE(line) << r.out;
    // Two seconds of 50 ms frames at least, and the stage's fish of them, each as the trace has it.
    EXPECT_GE(line->logicFrames, 20) << r.out;
    EXPECT_GE(line->spawned, 3) << r.out;
    EXPECT_GE(line->matched, 3) << r.out;
    EXPECT_EQ(line->matched, line->ofTrace) << r.out;
    EXPECT_EQ(line->fromFrame, 6) << r.out;
    EXPECT_GE(line->toFrame, 20) << r.out;
    // Touches fire shots, none without one; a shot meets a fish and bursts
    // into a net the table settles, its catch paying the fish's gold.
    EXPECT_GE(line->shots, 1) << r.out;
    EXPECT_LE(line->shots, line->touches) << r.out;
    EXPECT_GE(line->nets, 1) << r.out;
    EXPECT_LE(line->nets, line->shots) << r.out;
    EXPECT_GE(line->catches, 1) << r.out;
    EXPECT_GT(line->coins, 0) << r.out;
    // Each shot went out and was echoed, with the table's own messages beside.
    EXPECT_GE(line->sentMessages, line->shots) << r.out;
    EXPECT_GE(line->receivedMessages, line->shots) << r.out;
    EXPECT_GT(line->sentBytes, 0) << r.out;
    EXPECT_GT(line->receivedBytes, 0) << r.out;
    EXPECT_GT(line->mean, 0) << r.out;
    EXPECT_GE(line->worst, line->mean) << r.out;
    EXPECT_GT(line->rss, 0) << r.out;
    EXPECT_EQ(line->lock, "asked") << r.out;
    EXPECT_EQ(line->skill, "108 asked") << r.out;  // the god lamp: the profile has it, the table told its prop
    // The script saw every table message first and kept only refused shots;
    // it took the one play-server message no handler has, beside the answers
    // to the session's keep-alives (one at the connection); one bulletin came.
    EXPECT_GE(line->offered, line->shots + 1) << r.out;
    EXPECT_LE(line->claimed, line->shots) << r.out;
    EXPECT_GE(line->playServer, 2) << r.out;
    EXPECT_EQ(line->bulletins, 1) << r.out;
    EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;
}

// The second fishing table's bad input: a refused table login, a frame with
// a bad mark, spawn data missing from its bundle: each ends the run with its
// box and a non-zero code, never a wait. A net result whose fish run past its
// bytes is logged and dropped, and the table plays on; its line says so.
TEST(MainRunTest, TheSecondFishingTablesFaultsEndTheRunWithTheirBoxes) {
    auto* overcount = startClient("--game 56 --clock stepped --duration 0.2 --play 5 --step-timeout 8 --log-level error "
                                  "--operator-fault net-overcount");
    struct Case {
        std::string name, args, missing, step, failure;
    };
    const Case cases[] = {
        {"refused login", "--operator-fault table-login-refused", "", "table login",
         "game 56: the table refused the login (result 0) (message box: Cannot connect to the fishing table.)"},
        {"bad mark", "--operator-fault bad-frame-mark", "", "second fishing table",
         "game 56: the table ended early (message box: The connection to the game server was lost.)"},
        {"no tracks", "", "bundles/rizoda1/game/fish_script3d/track", "table login",
         "game 56: the table login was not answered (message box: The fishing table's data "
         "rizoda1/game/fish_script3d/track could not be loaded)"},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        runs.push_back(startWithout(
            "--game 56 --clock stepped --duration 0.2 --play 2 --step-timeout 8 --log-level error " + c.args,
            c.missing, contents));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: " + c.failure), std::string::npos) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find("result         failed at " + c.step + ": " + c.failure), std::string::npos)
            << c.name << "\n" << r.out;
        EXPECT_EQ(r.out.find("ERROR: AddressSanitizer"), std::string::npos) << c.name << "\n" << r.out;
    }
    auto r = finish(overcount);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"second fishing table: ok (", " of 50 ms, peak RSS ", " table messages dropped, ",
                                     "game 56: ok (second fishing table: ", "  game 56        second fishing table: ",
                                     " table messages dropped", "result         ok"}),
              "")
        << r.out;
    // Every net result overcounts its fish: each is dropped, none counted.
    static const std::regex dropped(
        "second fishing table: ok \\([0-9]+ logic frames, [0-9]+ fish spawned, [1-9][0-9]* shots, 0 nets, 0 catches, "
        "0 coins credited, [^)]*\\), logic frame [^,]*, peak RSS [0-9.]+ MB, [1-9][0-9]* table messages dropped, ");
    EXPECT_TRUE(std::regex_search(r.out, dropped)) << r.out;
}

