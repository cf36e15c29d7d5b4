// The main run against its embedded operator with a session fault: each ends
// the run at its step with the session's box instead of waiting, naming the
// fault; --help explains every fault, and one for a game without its step is
// refused before anything runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "operator/LocalCentre.h"
#include "operator/SessionFaults.h"

namespace {

namespace fs = std::filesystem;

using runhelpers::finish;
using runhelpers::Run;
using runhelpers::startClient;

// A short run of every game with one operator fault.
std::FILE* startFaultRun(const std::string& fault) {
    return startClient("--duration 0.2 --play 0.2 --step-timeout 8 --log-level error --operator-fault " + fault);
}

TEST(SessionFaultRunTest, EachSessionFaultEndsItsStepWithTheSessionsBox) {
    struct Case {
        std::string fault;
        std::string step;  // "" when it depends on how far the client got
        std::string box;
    };
    const std::string centreOff = "The connection to the centre server was lost.";
    const std::string playOff = "The connection to the game server was lost.";
    const Case cases[] = {
        {"silent-centre", "centre server", centreOff},
        {"short-server-list", "centre server", centreOff},
        {"play-protocol-error", "play server login", playOff},
        {"silent-play", "play server login", playOff},
        {"short-login", "play server login", playOff},
        {"short-sitdown", "sit-down", playOff},
        {"sitdown-bad-seat", "sit-down", playOff},
        {"play-flood", "", playOff},
    };
    // The runs mostly wait on their sockets: side by side.
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) runs.push_back(startFaultRun(c.fault));
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find(c.step + ": FAILED: "), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find("result         failed at " + c.step), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find("(message box: " + c.box + ")"), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_EQ(r.out.find("game messages: ok"), std::string::npos) << c.fault << "\n" << r.out;
        // Boxes that read alike say which fault it was, on the failed step and in the result.
        const std::string named = "[operator fault " + c.fault + ": " + localop::operatorFaultNamed(c.fault)->what + "]";
        const size_t failedAt = r.out.find(": FAILED: ");
        ASSERT_NE(failedAt, std::string::npos) << r.out;
        EXPECT_NE(r.out.substr(failedAt, r.out.find('\n', failedAt) - failedAt).find(named), std::string::npos)
            << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find("result         failed at "), std::string::npos);
        EXPECT_NE(r.out.find(named + "\n", r.out.find("result         failed at ")), std::string::npos)
            << c.fault << "\n" << r.out;
        EXPECT_NE(r.out.find("  operator fault " + c.fault + ": "), std::string::npos) << c.fault << "\n" << r.out;
    }
}

// A lobby update that downloads what its version file does not describe ends
// the update step, naming what was wrong, and the login goes no further.
TEST(SessionFaultRunTest, ADamagedLobbyDownloadFailsTheUpdateNamingIt) {
    struct Case {
        std::string fault;
        std::string failure;  // on the failed step's line
    };
    const Case cases[] = {
        {"cut-lobby-pack", "(the pack lobby.ab was refused: "},
        {"damaged-lobby-bundle", " is installed with MD5 "},
    };
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) runs.push_back(startFaultRun(c.fault));
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << c.fault << "\n" << r.out;
        const size_t at = r.out.find("lobby update: FAILED: ");
        ASSERT_NE(at, std::string::npos) << c.fault << "\n" << r.out;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_NE(line.find(c.failure), std::string::npos) << c.fault << "\n" << line;
        EXPECT_NE(line.find("[operator fault " + c.fault + ": "), std::string::npos) << line;
        EXPECT_NE(r.out.find("result         failed at lobby update"), std::string::npos) << c.fault << "\n" << r.out;
        EXPECT_EQ(r.out.find("login script: ok"), std::string::npos) << c.fault << "\n" << r.out;
    }
}

TEST(SessionFaultRunTest, HelpExplainsEveryFaultWithTheGamesItAppliesTo) {
    // Every fault the operator can inject is in the list the client explains.
    std::vector<std::string> injectable = localop::LocalCentre::faultNames();
    for (const auto& name : localop::sessionFaultNames()) injectable.push_back(name);
    for (const auto& name : localop::bundleFaultNames()) injectable.push_back(name);
    for (const auto& name : injectable) EXPECT_NE(localop::operatorFaultNamed(name), nullptr) << name;

    auto r = finish(startClient("--help"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    for (const auto& fault : localop::operatorFaults()) {
        std::string games = fault.games.empty() ? "every game" : fault.games.size() == 1 ? "game " : "games ";
        for (size_t i = 0; i < fault.games.size(); ++i)
            games += (i ? ", " : "") + std::to_string(fault.games[i]);
        const size_t at = r.out.find("  " + fault.name + " ");
        ASSERT_NE(at, std::string::npos) << fault.name << "\n" << r.out;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_NE(line.find(games + ": " + fault.what), std::string::npos) << line;
    }
    // The games a fault applies to are its stand-ins': each names one.
    EXPECT_TRUE(localop::operatorFaultNamed("lost-result")->appliesTo(41));
    EXPECT_TRUE(localop::operatorFaultNamed("lost-result")->appliesTo(42));
    EXPECT_FALSE(localop::operatorFaultNamed("lost-result")->appliesTo(21));
    EXPECT_TRUE(localop::operatorFaultNamed("room-full")->appliesTo(57));
}

TEST(SessionFaultRunTest, AFaultThatTheGamesPlayedCannotMeetIsRefusedBeforeTheRun) {
    struct Case {
        std::string args;
        std::string text;
    };
    const Case cases[] = {
        {"--game 901 --operator-fault net-overcount",
         "--operator-fault net-overcount applies to games 56, 550 only, not to game 901"},
        {"--game 21 --operator-fault lost-result", "--operator-fault lost-result applies to games 41, 42, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 58 only, not to game 21"},
        {"--game 901,57 --fault-game 57 --operator-fault bad-result",
         "--operator-fault bad-result applies to games 20, 21, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 58 only, not to game 57"},
        {"--game 20,901 --operator-fault table-port-refused",
         "--operator-fault table-port-refused applies to game 57 only, not to games 20, 901"},
        {"--game 901 --fault-game 20 --operator-fault room-full", "--fault-game 20 is not among the games played (901)"},
        {"--game 901 --fault-game 901", "--fault-game needs an --operator-fault"},
        {"--operator http://127.0.0.1:1 --operator-fault room-full", "--operator-fault needs the embedded operator"},
        {"--operator-fault no-such-fault", "no operator fault \"no-such-fault\" (faults: centre-refused, "},
    };
    for (const auto& c : cases) {
        auto r = finish(startClient(c.args));
        EXPECT_NE(r.exitCode, 0) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.text), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find("data folder"), std::string::npos) << c.args << "\n" << r.out;
    }
}

}  // namespace
