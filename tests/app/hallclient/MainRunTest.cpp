#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    for (const char* part : {"app", "bundles", "operator", "resources"})
        fs::copy(from / part, to / part, fs::copy_options::recursive);
}

// The count and bytes of one summary line ("sent           12 messages, 345 bytes").
std::pair<long, long> traffic(const std::string& out, const std::string& label) {
    const size_t at = out.find("  " + label + " ");
    if (at == std::string::npos) return {-1, -1};
    long messages = -1, bytes = -1;
    std::sscanf(out.c_str() + at + label.size() + 2, " %ld messages, %ld bytes", &messages, &bytes);
    return {messages, bytes};
}

TEST(MainRunTest, AShortRunAgainstTheLocalOperatorEndsWithItsSummary) {
    auto r = runClient("--duration 0.5 --play 0.5 --frame-rate 30 --log-level warning");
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
                           "game list: ok (games 901; 901 enters game_901)", "resource update game_901: ok",
                           "resource check game_901: ok", "room list: ok (1 room(s), room type 1)",
                           "enter game: ok (main_901, centre 127.0.0.1:", "centre server: ok (1 play server(s))",
                           "play server login: ok", "sit-down: ok (table 1)", "game messages: ok (",
                           "return to lobby: ok", "frames: ok", "exit: ok", "summary:", "steps passed", "sent ",
                           "received ", "frames ", "to the lobby   ", "game and back  ", "wall time", "peak memory",
                           "result         ok"};
    size_t at = 0;
    for (const char* part : steps) {
        const size_t found = r.out.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << r.out;
        at = found;
    }
    EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;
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
        // The operator lists a room for it, the lobby's game list does not.
        {"--game 902 --step-timeout 8", "", "game list", "game 902 is not in the game list (901)"},
    };
    // The runs mostly wait on sockets and time-outs: they run side by side.
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        std::string args = "--duration 0.2 --log-level error " + c.args;
        if (!c.missing.empty()) {
            auto& content = *contents.emplace_back(std::make_unique<testsupport::TempDir>("mainrun_content"));
            copyContent(content.path());
            ASSERT_TRUE(fs::remove(content / c.missing)) << c.missing;
            args += " --content " + content.str();
        }
        runs.push_back(startClient(args));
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
    };
    const Case cases[] = {
        // Nothing listens at the room's centre: the connect is refused, the proxied retry has no proxy.
        {"centre-refused", "centre server", "no server list (message box: Cannot connect to the centre server.)"},
        {"login-refused", "play server login", "not logged in (message box: The room is under maintenance.)"},
        {"sitdown-refused", "sit-down", "not seated (message box: No seat could be taken (0).)"},
    };
    // The runs mostly wait on their sockets: side by side.
    std::vector<std::FILE*> runs;
    for (const auto& c : cases)
        runs.push_back(startClient("--duration 0.2 --play 0.2 --step-timeout 8 --log-level error --operator-fault " + c.fault));
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: " + c.failure), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_EQ(r.out.find("game messages: ok"), std::string::npos) << r.out;
    }
}

TEST(MainRunTest, ABrokenContentFolderFailsTheStepThatReadsIt) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& bundles)> breakIt;
        std::string passed;  // the last step before
        std::string failure;
    };
    const fs::path gameList = "lobby/internal/config/game_list_release/game_list_release.txt";
    const Case cases[] = {
        {"no game script", [](const fs::path& b) { fs::remove(b / "game_901/uiqv/uiqv/script_901.lua"); },
         "room list: ok", "enter game: FAILED: main_901 did not run in 8 s"},
        // A game folder that climbs out of the bundle root is never downloaded into.
        {"game folder outside",
         [&](const fs::path& b) {
             std::ofstream(b / gameList) << "ver:1\n#\t901\t../outside\t1\t0\t0\t0\tgame_901\t1\t1\t0\t1\t0\n";
         },
         "game list: ok", "resource update: FAILED: game 901 names the folder \"../outside\""},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        contents.push_back(std::make_unique<testsupport::TempDir>("mainrun_content"));
        const fs::path root = contents.back()->path();
        fs::copy(std::string(HALL_SOURCE_DIR) + "/content", root, fs::copy_options::recursive);
        c.breakIt(root / "bundles");
        runs.push_back(startClient("--duration 0.2 --play 0.2 --step-timeout 8 --log-level error --content " + root.string()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << cases[i].name << "\n" << r.out;
        EXPECT_NE(r.out.find(cases[i].passed), std::string::npos) << cases[i].name << "\n" << r.out;
        EXPECT_NE(r.out.find(cases[i].failure), std::string::npos) << cases[i].name << "\n" << r.out;
    }
}

TEST(MainRunTest, ALobbyOnlyRunEndsInTheLobby) {
    auto r = runClient("--lobby-only --duration 0.2 --log-level error");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    for (const char* part : {"lobby script: ok", "frames: ok", "to the lobby   ", "result         ok"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    EXPECT_EQ(r.out.find("game list"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("game and back"), std::string::npos) << r.out;
}

TEST(MainRunTest, HelpNamesEveryOption) {
    auto r = runClient("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--duration", "--seed", "--data", "--operator", "--log-level", "--frame-rate", "--step-timeout",
                            "--play", "--game", "--operator-fault", "--lobby-only"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

}  // namespace
