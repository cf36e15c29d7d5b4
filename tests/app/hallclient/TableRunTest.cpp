// The slot titles and table games of the main run: the older slot title's
// stand-in draws from the title's own reel strips and prices them by its own
// reading, and a table's step fails when the client had to reject a result,
// lost one, or read a round otherwise than the operator.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "operator/CardTableOperators.h"
#include "operator/Layouts.h"
#include "operator/LocalCentre.h"
#include "operator/LoopbackOperator.h"
#include "operator/SlotTitleOperator.h"
#include "operator/Wait.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace localop;
using Board = std::array<uint8_t, 15>;

// Columns of three from the top, as the result lays them out.
Board cols(std::array<std::array<uint8_t, 3>, 5> c) {
    Board b{};
    for (size_t k = 0; k < 15; ++k) b[k] = c[k / 3][k % 3];
    return b;
}

constexpr uint8_t A = 0, B = 1, C = 2, W = 3, S = 4, X = 5;

TEST(TableRunTest, TheOlderSlotTitlesOwnReadingPaysLinesBothWaysMixesScattersAndPlates) {
    struct Case {
        const char* name;
        Board items;
        Board wilds;
        OldSlotPrize prize;
    };
    // Top C X C X C and bottom X C X C X pay nothing either way; the middle row decides.
    auto middle = [](std::array<uint8_t, 5> row) {
        const uint8_t top[5] = {C, X, C, X, C}, bottom[5] = {X, C, X, C, X};
        Board b{};
        for (size_t c = 0; c < 5; ++c) b[c * 3] = top[c], b[c * 3 + 1] = row[c], b[c * 3 + 2] = bottom[c];
        return b;
    };
    Board twoWilds{};
    twoWilds[1] = 2, twoWilds[4] = 3;
    Board plateWild{};
    plateWild[7] = 2;
    Board allA{};
    allA.fill(A);
    allA[7] = W;
    const Case cases[] = {
        {"nothing", middle({C, A, X, B, C}), {}, {0, 0, 0}},
        // A A B B: the mixed run of four (7) beats A's own two (2); from the right C stops it.
        {"mixed", middle({A, A, B, B, C}), {}, {7, 0, 0}},
        // Two A from each side: A pays both ways.
        {"both ways", middle({A, A, C, A, A}), {}, {4, 0, 0}},
        // Two leading wilds (x2, x3) take C's item: four C at 6, times 6.
        {"leading wilds", middle({W, W, C, C, A}), twoWilds, {36, 0, 0}},
        // Three scatters on the top line: five times the whole bet.
        {"scatters", cols({{{S, A, X}, {C, C, C}, {S, C, X}, {C, B, C}, {S, C, X}}}), {}, {0, 5, 0}},
        // A board of A with one wild x2: every line is five A (the middle one doubled), and the plate x2.
        {"plate", allA, plateWild, {200, 0, 1000}},
    };
    for (const auto& c : cases) EXPECT_EQ(oldSlotTitlePrize(c.items, c.wilds), c.prize) << c.name;
}

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

std::string reels(const std::vector<std::string>& strips) {
    std::string out = "[base]\ntype_count=1\ntype1_group_rate=100\n";
    for (size_t r = 0; r < strips.size(); ++r)
        out += "type1_group1_reel" + std::to_string(r + 1) + "_1=" + strips[r] + "\n";
    return out;
}

// One whole frame's payload from a raw client, or none within the wait.
std::optional<Bytes> readFrame(Connection& c, Ms wait) {
    uint8_t head[kFrameHeadSize];
    if (!c.readExact(head, kFrameHeadSize, wait)) return std::nullopt;
    Bytes payload;
    if (!c.readExact(payload, size_t(be16(head + 2)) - kFrameHeadSize, wait)) return std::nullopt;
    return payload;
}

// The older title's room on a content folder of the test's own; its answer to spin 1 (5 a line, 3 lines).
std::optional<Bytes> firstOldSpin(const testsupport::TempDir& content, Ms wait) {
    LoopbackOperator op(content.str());
    op.registerGame(42, oldSlotTitleOperator);
    tableRules() = {};
    tableRules().contentRoot = content.str();
    LocalCentre& room = op.openRoom({42, 1});
    tableRules() = {};
    auto client = connectLoopback(room.play().port());
    if (!client || !client->write(outerFrame({3, 110, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0})))
        return std::nullopt;
    return readFrame(*client, wait);
}

TEST(TableRunTest, TheOlderSlotTitleSpinsOverTheStripsOfItsReelFile) {
    testsupport::TempDir content("table_run_strips");
    // Every reel all C: each line five C (30), three lines, and the plate of C (300).
    writeFile(content / "bundles/game_42/config/config/game_42_reel_0.txt",
              reels({"2,2,2,2", "2,2,2", "2,2,2", "2,2,2", "2,2,2,2,2"}));
    auto answer = firstOldSpin(content, Ms(2000));
    ASSERT_TRUE(answer);
    Bytes expected{3, 113, 0, 0, 67, 0, 0, 0, 1, 0, 0, 0, 15};
    expected.insert(expected.end(), 15, C);
    expected.insert(expected.end(), 15, 0);
    // Line prize 90, scatter 0, win 5 x 390 = 1950; the first spin turns no lamp (-1) and the lamp pays
    // nothing; it lands the seed's box, a gold one (2) on cell 8, paying 5 x the whole bet of 15: balance
    // 100000 - 15 + 1950 + 75 = 102010.
    const Bytes tail{90, 0, 0, 0, 0, 0, 0, 0, 0x9e, 0x07, 0, 0, 0x7a, 0x8e, 0x01, 0, 0, 0, 0, 0,
                     0xff, 2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(*answer, expected);
}

TEST(TableRunTest, AReelFileTheStandInCannotReadNamesItselfAndNoSpinIsAnswered) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* why;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot read the reel strips "},
        {"no item", "type1_group1_reel1_1=0,1,9\n", ": reel 1 names \"9\", no item"},
        {"not a number", "type1_group1_reel2_1=0,a,1\n", ": reel 2 names \"a\", no item"},
        {"too few", "type1_group1_reel1_1=0,1,2\ntype1_group1_reel2_1=0,1\n", ": reel 2 has fewer than 3 items"},
        {"sixth reel", "type1_group1_reel6_1=0,1,2\n", ": reel 6 of 5"},
    };
    for (const auto& c : cases) {
        testsupport::TempDir content("table_run_bad_strips");
        const fs::path file = content / "bundles/game_42/config/config/game_42_reel_0.txt";
        if (c.text) writeFile(file, c.text);
        std::string why;
        EXPECT_FALSE(readReelStrips(file.string(), 5, 6, &why)) << c.name;
        EXPECT_NE(why.find(file.string()), std::string::npos) << c.name << ": " << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        EXPECT_FALSE(firstOldSpin(content, Ms(300))) << c.name;
    }
}

using ClientRun = runhelpers::Run;
using runhelpers::finish;
using runhelpers::startClient;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using runhelpers::copyContentWith;

const std::string kStepped = " --clock stepped --seed 5 --duration 0.2 --play 0.2 --step-timeout 8 --log-level error";

// Faults the client must not let pass: a result it has to reject, a result
// that never comes, a client whose own reading of a round is wrong (its
// prize table or its payout rule changed in a copy of the content), and a
// table that does not show or play what its round gave it.
TEST(TableRunTest, ATableStepFailsWhenTheClientRejectsLosesOrMisreadsAResult) {
    struct Case {
        std::string args;
        std::string failure;
        // A file of a copy of the content, changed: `from` becomes `into`.
        std::string file = {}, from = {}, into = {};
    };
    const std::string bj = "bundles/blackjack/uiqv/uiqv/script_21.lua";
    const Case cases[] = {
        {"--game 42 --spins 4 --operator-fault bad-result", "game 42: the client had to reject a result (4 spins"},
        {"--game 41 --spins 3 --operator-fault lost-result",
         "game 41: spin 2: it did not end in 8 s: no result from the play server"},
        {"--game 42 --spins 6", "game 42: spin 1: the line prize differs, the win differs",
         "bundles/game_42/config/config/game_42.txt", "ITEM_PRIZES_0=0,2,", "ITEM_PRIZES_0=0,3,"},
        {"--game 21", "game 21: the client and the operator disagree (3 rounds", bj, "outcome, pay = 2, STAKE * 2",
         "outcome, pay = 2, STAKE * 3"},
        // The table sounds the deal where the outcome's sound belongs.
        {"--game 21", "game 21: round 1: the table never asked for the bjack/sounds/", bj, "PlaySound(SOUNDS[outcome])",
         "PlaySound('deal')"},
        // The table's closing box keeps the narrow buttons.
        {"--game 21", "game 21: round 3: the box's OK button is 178 x 79, not the wide 220 x 79 (3 rounds", bj,
         "BJ_MsgBox.uiState = 1", "BJ_MsgBox.uiState = 0"},
        // The table draws each neighbour one seat to the left of where the session puts him.
        {"--game 21", "game 21: round 0: seat 0 (server seat 1) reads \"\", not \"Ines\"", bj,
         "local label = m.seats[seat + 1]", "local label = m.seats[(seat + 1) % SEATS + 1]"},
        // The balance shown is one coin off the server's.
        {"--game 21", "game 21: round 1: the balance reads \"5016\", not the server's 5015", bj,
         "text = tostring(balance)", "text = tostring(balance + 1)"},
        // The closing tune never comes: the table's own plays on.
        {"--game 21", "game 21: the music stopped at \"the table's tune at full\"", bj, "PlayBGM('bgm_end', true)",
         "PlayBGM('bgm', true)"},
        // The jewel board clears its level at once, without the level's clean show.
        {"--game 33", "game 33: a cleared level played no clean show before the next round",
         "bundles/jewel/uiqv/uiqv/script_33.lua", "slot:PlayLevelCleanAni()", "slot:LevelCleanInstant() onCleanShowOver()"},
        // The roulette table shows its news and still passes it on to the session.
        {"--game 31", "game 31: the table's news reached the session's own handler", "bundles/roulette/uiqv/uiqv/script_31.lua",
         "ticker.text = bytes:tostring():sub(HEAD + 1)\n                return true",
         "ticker.text = bytes:tostring():sub(HEAD + 1)\n                return false"},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> runs;
    for (const auto& c : cases) {
        std::string args = c.args;
        if (!c.file.empty()) {
            const auto& dir = *contents.emplace_back(std::make_unique<testsupport::TempDir>("table_run_changed"));
            copyContentWith(dir.path(), c.file, c.from, c.into);
            args += " --content " + dir.str();
        }
        runs.push_back(startClient(args + kStepped));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const ClientRun r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 1) << cases[i].args << "\n" << r.out;
        EXPECT_NE(r.out.find("table rounds: FAILED: " + cases[i].failure), std::string::npos)
            << cases[i].args << "\n" << r.out;
    }
}

// The jewel board's view and the slot titles' machines come from their
// bundles' scene files; a broken one fails the entry naming the file and the
// place at fault.
TEST(TableRunTest, TablesEnterFromTheirSceneFilesAndABrokenOneFailsNamingIt) {
    struct Case {
        std::string game, file, from, into, failure;
        std::string played = "table rounds: ok (";
    };
    const Case cases[] = {
        {"33", "bundles/jewel/scenes/jewel.scene.json", "\"Jewel_Slot\"", "\"Jewel_Slab\"",
         "game 33: scene 'jewel' did not build: jewel/scenes/jewel.scene.json: roots[1].components[0]: unknown "
         "component type 'Jewel_Slab'"},
        {"42", "bundles/game_42/scenes/game_42.scene.json", "\"Slot_Main_Old\"", "\"Slot_Main_Older\"",
         "game 42: scene 'game_42' did not build: game_42/scenes/game_42.scene.json: roots[1].components[0]: unknown "
         "component type 'Slot_Main_Older'"},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::FILE*> good, bad;
    for (const auto& c : cases) {
        auto& content = *contents.emplace_back(std::make_unique<testsupport::TempDir>("table_run_scene"));
        copyContentWith(content.path(), c.file, c.from, c.into);
        good.push_back(startClient("--game " + c.game + " --spins 2" + kStepped));
        bad.push_back(startClient("--game " + c.game + " --spins 2 --content " + content.str() + kStepped));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ClientRun g = finish(good[i]), b = finish(bad[i]);
        EXPECT_EQ(g.exitCode, 0) << g.out;
        EXPECT_NE(g.out.find(cases[i].played), std::string::npos) << g.out;
        EXPECT_EQ(b.exitCode, 1) << b.out;
        EXPECT_NE(b.out.find("enter game: FAILED: " + cases[i].failure), std::string::npos) << b.out;
    }
}

std::string linesOf(const std::string& trace, const std::string& game) {
    const auto games = runhelpers::traceByGame(trace);
    const auto it = games.find(game);
    return it == games.end() ? std::string() : it->second;
}

// On the stepped clock a seed gives one trace of the tables' rounds, message
// for message and frame for frame, and another seed another one: the deal,
// the cards, the boards, the jewel board's drills and boxes come from the
// seed, and a spin's timers end on the same frame however long the run went
// before it.
TEST(TableRunTest, TheSameSeedPlaysTheSameTablesAndAnotherSeedOthers) {
    testsupport::TempDir dir("table_run_traces");
    const std::string args = "--game 20,21,32,33,41,42 --spins 4 --clock stepped --duration 0.2 --play 0.2 --step-timeout 8 "
                             "--log-level error --trace ";
    const std::string first = (dir / "first.txt").string(), again = (dir / "again.txt").string(),
                      other = (dir / "other.txt").string();
    std::vector<std::FILE*> runs{startClient(args + first + " --seed 7"), startClient(args + again + " --seed 7"),
                                 startClient(args + other + " --seed 8")};
    for (std::FILE* run : runs) {
        const ClientRun r = finish(run);
        EXPECT_EQ(r.exitCode, 0) << r.out;
    }
    const std::string a = readFile(first), b = readFile(again), c = readFile(other);
    for (const char* game : {"20", "21", "32", "33", "41", "42"}) {
        EXPECT_NE(linesOf(a, game), "") << game;
        EXPECT_EQ(linesOf(a, game), linesOf(b, game)) << game;
        EXPECT_NE(linesOf(a, game), linesOf(c, game)) << game;
    }
}

}  // namespace
