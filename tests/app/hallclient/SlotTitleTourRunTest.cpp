// The jackpot (43, 45), wheel (44, 47), special board (46), collector (48),
// horse race (49), task strip (50), chest strip (51), bingo wheel (52),
// animal bonus (53), respin board (54) and three-reel (55, 58) slot titles played whole against the local operator:
// their reels, prize table, jackpot counters, wheels, free games, action
// queue, held cells, bonus round, collector, race, tasks, bingo rounds,
// animal bonus and sales.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "RunHelpers.h"
#include "support/TempDir.h"

namespace {

using runhelpers::finish;
using runhelpers::startClient;
namespace fs = std::filesystem;

const std::string kRun = "--clock stepped --duration 0.2 --play 0.2 --step-timeout 8 --log-level error ";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The title's own lines of a trace: what it sent, took and showed.
std::string titleLines(const std::string& trace, const std::string& game) {
    std::string out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" " + game + " ") != std::string::npos) out += line + "\n";
    return out;
}

const std::string kArgs = "--game 43 " + kRun;

// Two runs of one title side by side with one seed, each with its trace; the
// title's own trace lines of the first, which must be those of the second.
struct TwoRuns {
    runhelpers::Run a, b;
    std::string lines, secondLines;
};
TwoRuns runTwice(const std::string& game, const std::string& name) {
    testsupport::TempDir dir(name);
    const std::string first = (dir.path() / "first.txt").string(), second = (dir.path() / "second.txt").string();
    const std::string args = "--game " + game + " " + kRun + "--spins 8 --seed 11 --trace ";
    auto* a = startClient(args + first);
    auto* b = startClient(args + second);
    TwoRuns r{finish(a), finish(b), {}, {}};
    r.lines = titleLines(readFile(first), game);
    r.secondLines = titleLines(readFile(second), game);
    // Each title's loading screen has its own layout.
    for (const auto* run : {&r.a, &r.b}) EXPECT_EQ(run->out.find("loading.game.item.config." + game), std::string::npos) << run->out;
    return r;
}

// The three-reel title: every spin's lines are priced by the three-reel line
// mode and agree with the operator's; the reels spin their strips in order;
// after spin 1 the player reads the rules pages, which rise into place; spin 1 pays its middle row as any bars,
// spin 2 its cherry broken by a seven; a fast spin's win show is skipped; boards with wilds show them one by
// one; the trace repeats with the seed.
TEST(SlotTitleTourRunTest, TheThreeReelTitlePaysItsRunsBarsAndCherriesAsTheOperatorReadsThemAlikeTwice) {
    const TwoRuns runs = runTwice("55", "three_reel_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 55: ok \\(three-reel slot title: 8 spins \\(2 fast stops\\): 8 of 8 agree on the win and "
                       "balance, ([0-9]+) winning, paid ([0-9]+); lines paid ([0-9]+) three of a kind, ([0-9]+) with "
                       "wilds, ([0-9]+) three wilds, ([0-9]+) any bars, ([0-9]+) cherries, ([0-9]+) wilds alone; "
                       "balance ([0-9]+); second board ([0-9]+) spins, ([0-9]+) winning, paid ([0-9]+), ([0-9]+) "
                       "lines paid with a wild past the break, tall sevens on ([0-9]+) cells; reels drew ([0-9]+) "
                       "symbols from their strips; rules pages opened 1, 3 "
                       "pages turned; wilds shown ([0-9]+) times on ([0-9]+) cells, ([0-9]+) win shows skipped; 4 "
                       "rules buttons pressed\\)")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 2) << line[0];
        // Each reel draws several symbols of its strip a spin.
        EXPECT_GE(std::stol(line[15]), 3 * 8) << line[0];
        EXPECT_GE(std::stol(line[6]), 1) << line[0];
        EXPECT_GE(std::stol(line[7]), 1) << line[0];
        // Five lines a spin at 5 a line.
        EXPECT_EQ(std::stol(line[9]), 100000 - 8 * 25 + std::stol(line[2])) << line[0];
        // The even spins play the second board; spin 2's cherry line pays with the wild past its break.
        EXPECT_EQ(line[10], "4") << line[0];
        EXPECT_GE(std::stol(line[11]), 1) << line[0];
        EXPECT_LE(std::stol(line[12]), std::stol(line[2])) << line[0];
        EXPECT_GE(std::stol(line[13]), 1) << line[0];
        // Its sevens stand three cells tall: spin 2's middle row shows one.
        EXPECT_GE(std::stol(line[14]), 1) << line[0];
        // Boards with wilds show them one by one; the fast spins 4 and 8 skip their wins' shows.
        EXPECT_GE(std::stol(line[16]), 1) << line[0];
        EXPECT_GE(std::stol(line[17]), std::stol(line[16])) << line[0];
        EXPECT_EQ(line[18], "2") << line[0];
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    // A fast spin's win show is skipped to its last picture; wilds are shown after the win.
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin [48] fast: [^\n]* over line [0-4] skipped win shown")))
        << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex(" win shown wilds wilds shown[ \\]]"))) << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 1: grid [0-9],1,[0-9],[0-9],2,[0-9],[0-9],3,[0-9] [^\n]*line 0 bars pays ")))
        << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: grid [0-9],4,[0-9],[0-9],0,[0-9],[0-9],5,[0-9] [^\n]*line 0 "
                                                    "cherries pays [^\n]* on the second board")))
        << lines;
}

// The same title on the older reels, whose classic lines count every wild of a
// broken line; its plate reel and turntable stop on the operator's plates.
TEST(SlotTitleTourRunTest, TheOlderThreeReelTitlePaysItsLinesAsTheOperatorReadsThemAlikeTwice) {
    const TwoRuns runs = runTwice("58", "older_three_reel_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 58: ok \\(three-reel title on the older reels: 8 spins \\(2 fast stops\\): 8 of 8 agree "
                       "on the win and balance, ([0-9]+) winning, paid ([0-9]+); lines paid [0-9]+ three of a kind, "
                       "[0-9]+ with wilds, [0-9]+ three wilds, ([0-9]+) any bars, ([0-9]+) cherries, [0-9]+ wilds "
                       "alone; balance ([0-9]+); second board ([0-9]+) spins, ([0-9]+) winning, paid ([0-9]+), "
                       "([0-9]+) lines paid with a wild past the break, tall sevens on ([0-9]+) cells; plate reel "
                       "stopped 8 times on the plate drawn; turntables ([0-9]+) turned, ([0-9]+) stopped, paying "
                       "([0-9]+)\\)")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 2) << line[0];
        EXPECT_GE(std::stol(line[3]), 1) << line[0];
        EXPECT_GE(std::stol(line[4]), 1) << line[0];
        // The even spins play the second board, where spin 2's cherry line pays without the wild past its break.
        EXPECT_EQ(line[6], "4") << line[0];
        EXPECT_GE(std::stol(line[7]), 1) << line[0];
        EXPECT_LE(std::stol(line[8]), std::stol(line[2])) << line[0];
        EXPECT_GE(std::stol(line[9]), 1) << line[0];
        // Its sevens stand three cells tall: spin 2's middle row shows one.
        EXPECT_GE(std::stol(line[10]), 1) << line[0];
        // Spins 2, 5 and 8 turn the turntable, each plate paying twice the whole bet at least.
        EXPECT_EQ(line[11], "3") << line[0];
        EXPECT_EQ(line[12], "3") << line[0];
        EXPECT_GE(std::stol(line[13]), 3 * 50) << line[0];
        EXPECT_EQ(std::stol(line[5]), 100000 - 8 * 25 + std::stol(line[2]) + std::stol(line[13])) << line[0];
    }
    EXPECT_EQ(runs.lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(runs.lines, std::regex("show spin 1: grid [0-9],1,[0-9],[0-9],2,[0-9],[0-9],3,[0-9] ")))
        << runs.lines;
    // Spin 2's middle row, a cherry, a seven and a wild, pays its one cherry on the second board.
    EXPECT_TRUE(std::regex_search(runs.lines, std::regex("show spin 2: grid [0-9],4,[0-9],[0-9],0,[0-9],[0-9],5,[0-9] "
                                                         "[^\n]*line 0 0x4 pays 2[;,][^\n]* on the second board")))
        << runs.lines;
}

// Stepped with one seed, each jackpot title (43, and 45 whose presentation is
// a queue of steps) plays the same spins frame for frame, and the run's
// jackpots (its second and seventh spins) are entered and finished; every
// spin's board, win, jackpot and balance agree with the operator's, each
// pool push shows on the counters and the tier reel stops on each spin's tier.
TEST(SlotTitleTourRunTest, TheJackpotTitlesRepeatWithTheirSeedAndEnterEveryJackpotOfTheirScenario) {
    struct Title {
        std::string game, kind;
    };
    const Title titles[] = {{"43", "jackpot slot title"}, {"45", "queued jackpot slot title"}};
    testsupport::TempDir dir("jackpot_slot_repeat");
    std::vector<std::FILE*> runs;
    for (const auto& t : titles)
        for (const char* copy : {"first", "second"})
            runs.push_back(startClient("--game " + t.game + " " + kRun + "--spins 7 --seed 11 --trace " +
                                       (dir.path() / (t.game + copy + ".txt")).string()));
    for (size_t i = 0; i < runs.size(); ++i) {
        const Title& t = titles[i / 2];
        SCOPED_TRACE(t.game);
        auto r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("game " + t.game + ": ok (" + t.kind +
                             ": 7 spins: 7 of 7 agree on the win, jackpot and balance, "),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("jackpots 2 entered, 2 finished, "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("counters showed 7 of 7 pool pushes"), std::string::npos) << r.out;
        // The tier reel is given a value for every view of its ring.
        EXPECT_EQ(r.out.find("single roller init"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("; tier reel stopped 7 times on the tier won; "), std::string::npos) << r.out;
        // 45's queue ran each spin's end and each jackpot as steps.
        if (t.game == "45") {
            EXPECT_NE(r.out.find("; 9 presentation steps queued and run;"), std::string::npos) << r.out;
        }
        // 43's linked ways count a wild beside a symbol by its multiple.
        if (t.game == "43") {
            EXPECT_TRUE(std::regex_search(r.out, std::regex(" winning \\([1-9][0-9]* by more than one way\\)")))
                << r.out;
        }
    }
    for (const auto& t : titles) {
        SCOPED_TRACE(t.game);
        const std::string lines = titleLines(readFile(dir.path() / (t.game + "first.txt")), t.game);
        EXPECT_EQ(lines, titleLines(readFile(dir.path() / (t.game + "second.txt")), t.game));
        // Spin 2 lands the scatter in at least three columns, spin 7 in at least four.
        EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: [^\n]*(mini|minor|major) jackpot [0-9]+")))
            << lines;
        EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 7: [^\n]*(minor|major) jackpot [0-9]+")))
            << lines;
        // Each spin asks for 5 a line on 20 lines.
        EXPECT_NE(lines.find(t.game + " send 110 070000000500000014000000\n"), std::string::npos) << lines;
        // Both titles pay by ways: the winning symbols are named with their runs and ways.
        EXPECT_TRUE(std::regex_search(lines, std::regex("show spin [0-9]: [^\n]* ways: [0-6] in [3-5] columns by [1-9][0-9]* "
                                                        "ways pays [1-9][0-9]*")))
            << lines;
    }
    // 45's spin 3 stops its first three reels on a wild, whose ways alone pay
    // only the wild; its scatters pay by their cells, two in a column at least once.
    const std::string lines45 = titleLines(readFile(dir.path() / "45first.txt"), "45");
    const std::string wildCell = "(6,[0-9],[0-9]|[0-9],6,[0-9]|[0-9],[0-9],6)";
    EXPECT_TRUE(std::regex_search(lines45, std::regex("show spin 3: grid " + wildCell + "," + wildCell + "," + wildCell +
                                                      ",[^\n]* ways: [^\n]*6 in [3-5] columns by [1-9][0-9]* ways")))
        << lines45;
    EXPECT_TRUE(std::regex_search(
        lines45, std::regex("show spin [0-9]: grid ([0-9],[0-9],[0-9],){0,4}(7,7,[0-9]|7,[0-9],7|[0-9],7,7)[, ][^\n]* "
                            "scatter x[1-9][0-9]*, ")))
        << lines45;
}

// The wheel title's run: spin 2 turns the wheel to free games, played after
// the paid spins, spin 7 to the grand pool, whose counter starts again; the
// free games counter rests on the games left after every spin; a second
// family of counters, the Olvo one, shows every pool push beside its own; the trace
// repeats with the seed.
TEST(SlotTitleTourRunTest, TheWheelTitleEntersItsWheelsAndFinishesItsFreeGamesAlikeTwice) {
    testsupport::TempDir dir("wheel_slot_repeat");
    const std::string first = (dir.path() / "first.txt").string(), second = (dir.path() / "second.txt").string();
    const std::string args = "--game 44 " + kRun + "--spins 7 --seed 11 --trace ";
    auto* a = startClient(args + first);
    auto* b = startClient(args + second);
    auto ra = finish(a), rb = finish(b);
    for (const auto* r : {&ra, &rb}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(r->out, line,
                                      std::regex("game 44: ok \\(wheel slot title: ([0-9]+) spins \\(([0-9]+) free\\): "
                                                 "([0-9]+) of ([0-9]+) agree on the win, wheel and balance, [^;]*; "
                                                 "wheels ([0-9]+) turned, ([0-9]+) stopped, paid [0-9]+; free games "
                                                 "([0-9]+) entered, ([0-9]+) finished; grand ([0-9]+); free "
                                                 "games counter stopped ([0-9]+) times on the games left;")))
            << r->out;
        EXPECT_EQ(std::stol(line[1]) - std::stol(line[2]), 7) << line[0];  // the paid spins
        EXPECT_GE(std::stol(line[2]), 3) << line[0];
        EXPECT_EQ(line[3], line[4]) << line[0];
        EXPECT_GE(std::stol(line[5]), 2) << line[0];
        EXPECT_EQ(line[5], line[6]) << line[0];
        EXPECT_GE(std::stol(line[7]), 1) << line[0];
        EXPECT_EQ(line[7], line[8]) << line[0];
        EXPECT_GE(std::stol(line[9]), 1) << line[0];
        EXPECT_EQ(line[10], line[1]) << line[0];  // every spin, free ones included
        // The Olvo counters beside the title's own show every pool push too.
        EXPECT_TRUE(std::regex_search(r->out, std::regex("game 44: ok [^\n]*; counters showed ([0-9]+) of \\1 pool "
                                                         "pushes, the second family \\1\\)")))
            << r->out;
    }
    const std::string lines = titleLines(readFile(first), "44");
    EXPECT_EQ(lines, titleLines(readFile(second), "44"));
    EXPECT_TRUE(std::regex_search(
        lines, std::regex("show spin 2: [^\n]*, wheel plate [0-9]+ free games pays 0 and [3-5] free games\n")))
        << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 3 free: "))) << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("wheel plate 8 grand pays [0-9]+\n"))) << lines;
}

// The special board title's run: spin 3 shows the bonus in three columns;
// its three respins hold every bonus cell and the last, with a bonus in every
// column, wins the pool, whose counter starts again; the mascot's skeleton
// shows the round in and out, each show to its end and its event, while the
// banner loops its own; the hero's skeleton cheers each winning spin and goes
// back to idle; two counter families show each pool push; the trace repeats with
// the seed.
TEST(SlotTitleTourRunTest, TheSpecialBoardTitleHoldsItsBonusRoundAndWinsThePoolAlikeTwice) {
    const TwoRuns runs = runTwice("46", "board_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 46: ok \\(special board slot title: ([0-9]+) spins \\(([0-9]+) respins\\): ([0-9]+) of "
                       "([0-9]+) agree on the win, bonus round and balance, 0 of [0-9]+ rejected, [^;]*; bonus rounds "
                       "([0-9]+) entered, ([0-9]+) finished, paid [0-9]+, ([0-9]+) cells held; pool won ([0-9]+); "
                       "([0-9]+) line shows; mascot shows ([0-9]+) of ([0-9]+) finished with ([0-9]+) events, "
                       "banner looped ([0-9]+) times; hero shows ([0-9]+) of ([0-9]+) finished, ([0-9]+) back to "
                       "idle; balance [0-9]+; counters showed ([0-9]+) of ([0-9]+) pool pushes, the second family "
                       "([0-9]+)\\)")))
            << r->out;
        EXPECT_EQ(std::stol(line[1]) - std::stol(line[2]), 8) << line[0];  // the paid spins
        EXPECT_EQ(std::stol(line[2]), 3 * std::stol(line[5])) << line[0];
        EXPECT_EQ(line[3], line[4]) << line[0];
        EXPECT_GE(std::stol(line[5]), 1) << line[0];
        EXPECT_EQ(line[5], line[6]) << line[0];
        EXPECT_GE(std::stol(line[7]), 3 + 4 + 5) << line[0];  // spin 3's round: at least 3, 4 and 5 held
        EXPECT_GE(std::stol(line[8]), 1) << line[0];
        EXPECT_GE(std::stol(line[9]), 1) << line[0];
        // The mascot shows each bonus round in and out, each show to its end and its event.
        EXPECT_EQ(std::stol(line[11]), 2 * std::stol(line[5])) << line[0];
        EXPECT_EQ(line[10], line[11]) << line[0];
        EXPECT_EQ(line[12], line[11]) << line[0];
        EXPECT_GE(std::stol(line[13]), 1) << line[0];
        // The hero cheers each winning spin and stands idle again.
        EXPECT_GE(std::stol(line[15]), 1) << line[0];
        EXPECT_EQ(line[14], line[15]) << line[0];
        EXPECT_EQ(line[16], line[15]) << line[0];
        // Both counter families showed every push.
        EXPECT_EQ(line[17], line[1]) << line[0];
        EXPECT_EQ(line[18], line[1]) << line[0];
        EXPECT_EQ(line[19], line[1]) << line[0];
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 3: [^\n]*, bonus in [3-5] columns: bonus round "))) << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 4 respin: [^\n]*, respin 1 of 3, [^\n]*\\[[3-9] held ")))
        << lines;
    EXPECT_TRUE(std::regex_search(
        lines, std::regex("show spin 6 respin: [^\n]*, respin 3 of 3, [0-9]+ bonus cells, bonus round pays ([0-9]+) "
                          "\\(the pool\\) \\(server: [^\n]* bonus \\1 ")))
        << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 3: [^\n]* lines shown bonus_in bonus_in done hero done\\]"))) << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 6 respin: [^\n]* bonus_win bonus_win done\\]"))) << lines;
    // Each spin, paid or not, asks for 5 a line on 3 lines.
    EXPECT_NE(lines.find("46 send 110 040000000500000003000000\n"), std::string::npos) << lines;
}

// The respin board title on the newer framework's special board: spin 3
// shows the scatter in three columns; its three respins hold every scatter
// cell while the others spin again, and the round's scatters are lit on their
// own cells as it starts, and the host's skeleton shows it in and out, back
// to its idle loop each time; its last respin turns the turntable to the
// operator's plate, only that plate lit; every winning board is shown entry by entry, each
// entry lighting its cells over the greyed board; the spinning cells draw
// their columns' strips in order; the trace repeats with the seed.
TEST(SlotTitleTourRunTest, TheRespinBoardTitleHoldsItsScattersAndShowsItsWinsCellByCellAlikeTwice) {
    const TwoRuns runs = runTwice("54", "respin_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 54: ok \\(respin board slot title: ([0-9]+) spins \\(([0-9]+) respins\\): ([0-9]+) of "
                       "([0-9]+) agree on the win, respins and balance, 0 of [0-9]+ rejected, ([0-9]+) winning, paid "
                       "[0-9]+; respin rounds ([0-9]+) entered, ([0-9]+) finished, ([0-9]+) cells held; wins shown "
                       "cell by cell ([0-9]+) times over ([0-9]+) entries, ([0-9]+) cells lit; scatter effects "
                       "([0-9]+) played, ([0-9]+) stopped; turntables ([0-9]+) turned, ([0-9]+) stopped, paid "
                       "([0-9]+); host shows ([0-9]+) of ([0-9]+) finished, ([0-9]+) back to idle; cells drew "
                       "([0-9]+) symbols from their strips; balance [0-9]+\\)")))
            << r->out;
        EXPECT_EQ(std::stol(line[1]) - std::stol(line[2]), 8) << line[0];  // the paid spins
        // Every cell that spins draws from its column's strip, several symbols a spin.
        EXPECT_GE(std::stol(line[20]), 15 * std::stol(line[1])) << line[0];
        EXPECT_EQ(std::stol(line[2]), 3 * std::stol(line[6])) << line[0];
        EXPECT_EQ(line[3], line[4]) << line[0];
        EXPECT_GE(std::stol(line[6]), 1) << line[0];
        EXPECT_EQ(line[6], line[7]) << line[0];
        EXPECT_GE(std::stol(line[8]), 3 * 3) << line[0];  // spin 3's round holds its three scatters on each respin
        EXPECT_GE(std::stol(line[9]), 1) << line[0];
        EXPECT_LE(std::stol(line[9]), std::stol(line[5])) << line[0];
        EXPECT_GT(std::stol(line[10]), std::stol(line[9])) << line[0];  // a line and the final display at least
        EXPECT_GE(std::stol(line[11]), std::stol(line[10])) << line[0];
        EXPECT_GE(std::stol(line[12]), 3) << line[0];
        EXPECT_EQ(line[12], line[13]) << line[0];
        // Each round's end turns the turntable, paying at least twice the whole bet.
        EXPECT_EQ(line[14], line[6]) << line[0];
        EXPECT_EQ(line[15], line[14]) << line[0];
        EXPECT_GE(std::stol(line[16]), 200 * std::stol(line[14])) << line[0];
        // The host shows each round in and out, each show back to its idle loop.
        EXPECT_EQ(std::stol(line[18]), 2 * std::stol(line[6])) << line[0];
        EXPECT_EQ(line[17], line[18]) << line[0];
        EXPECT_EQ(line[19], line[18]) << line[0];
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(
        lines, std::regex("show spin 3: [^\n]*, scatter in [3-5] columns: respin round [^\n]* [3-9] scatters lit round_in round_in done\\]")))
        << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 4 respin: [^\n]*, respin 1 of 3, [^\n]*\\[[3-9] held "))) << lines;
    EXPECT_TRUE(std::regex_search(
        lines, std::regex("show spin 6 respin: [^\n]*, respin 3 of 3, [0-9]+ scatter cells, round over, turntable plate ([1-8]) [^\n]* turn turned \\1 round_out round_out done\\]")))
        << lines;
    // A winning board's entries, each with the cells it lit, then the final display.
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin [0-9]+: [^\n]* over (entry -?[0-9]+ [1-9][0-9]* )+win shown"))) << lines;
    // Each spin, paid or not, asks for 5 a line on 20 lines.
    EXPECT_NE(lines.find("54 send 110 040000000500000014000000\n"), std::string::npos) << lines;
}

// The wheel title on the older reels: from spin 2 on, its wheels turn under
// their glow and stop on the operator's slot, paying by the title's table, and
// the maid cheers and bows after each; the trace repeats with the seed.
TEST(SlotTitleTourRunTest, TheOlderReelsWheelTitleStopsItsWheelsOnTheOperatorsSlotsAlikeTwice) {
    const TwoRuns runs = runTwice("47", "zupp_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 47: ok \\(wheel title on the older reels: 8 spins \\([0-9]+ fast stops\\): 8 of 8 agree "
                       "on the line and scatter prizes, the wheel and the balance, 0 of 8 rejected, [^;]*; wheels "
                       "([0-9]+) turned, ([0-9]+) stopped, paid ([0-9]+); glow lit ([0-9]+) times, maid cheered "
                       "([0-9]+) times, prize icon shown ([0-9]+) times; scatters lit ([0-9]+) times on ([0-9]+) "
                       "cells, wilds shown ([0-9]+) times on ([0-9]+) cells, ([0-9]+) win shows skipped;")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 1) << line[0];
        EXPECT_EQ(line[1], line[2]) << line[0];
        EXPECT_GE(std::stol(line[3]), 15 * 2) << line[0];  // the least a slot pays
        EXPECT_EQ(line[4], line[1]) << line[0];
        EXPECT_EQ(line[5], line[1]) << line[0];
        EXPECT_EQ(line[6], line[1]) << line[0];
        // Each wheel's scatters, three columns of them at least, light as it starts.
        EXPECT_EQ(line[7], line[1]) << line[0];
        EXPECT_GE(std::stol(line[8]), 3 * std::stol(line[1])) << line[0];
        EXPECT_GE(std::stol(line[9]), 1) << line[0];
        EXPECT_GE(std::stol(line[10]), std::stol(line[9])) << line[0];
        EXPECT_GE(std::stol(line[11]), 1) << line[0];  // spin 6's line win
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: [^\n]*, wheel slot [0-9] pays [0-9]+ \\[[^\n]* scatters "
                                                    "lit wheel wheel stopped icon maid maid bowed\\]\n")))
        << lines;
    // A board with wilds shows them before the wheel; a fast spin's win show is skipped to its end.
    EXPECT_TRUE(std::regex_search(lines, std::regex("\\[[^\n]* over (line [0-9-]+ )*(win shown )?wilds wilds shown"))) << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin [0-9]+ fast: [^\n]* over line [0-9] skipped win shown")))
        << lines;
}

// The collector title: every bonus cell's piece flies to the collector and is
// counted in; by spin 3 the collection fills and wins the pool, the swan's
// golden egg flying to the bar, whose win mark shines; the bar shows each
// push; the trace repeats
// with the seed.
TEST(SlotTitleTourRunTest, TheCollectorTitleFillsItsCollectorAndShowsThePoolAlikeTwice) {
    const TwoRuns runs = runTwice("48", "collector_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 48: ok \\(collector slot title: 8 spins \\([0-9]+ fast stops\\): 8 of 8 agree on the line "
                       "and scatter prizes, the collector and the balance, 0 of 8 rejected, [^;]*; pieces ([0-9]+) "
                       "flown, ([0-9]+) arrived, ([0-9]+) eggs laid; collector ([0-9]+) filled, paid ([0-9]+); jackpot "
                       "bar showed 8 of 8 pool pushes; golden eggs ([0-9]+) flown, ([0-9]+) landed, the bar's win "
                       "shone ([0-9]+) times; ([0-9]+) collections told the bar's notifier;")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 6) << line[0];
        EXPECT_EQ(line[1], line[2]) << line[0];
        EXPECT_GE(std::stol(line[3]), 6) << line[0];
        EXPECT_GE(std::stol(line[4]), 1) << line[0];
        EXPECT_GE(std::stol(line[5]), 20'000) << line[0];
        // A golden egg for every full collector, each reaching the bar.
        EXPECT_EQ(line[6], line[4]) << line[0];
        EXPECT_EQ(line[7], line[4]) << line[0];
        EXPECT_EQ(line[8], line[4]) << line[0];  // the bar's mark shines each time it shows
        EXPECT_GE(std::stol(line[9]), std::max(1L, std::stol(line[4]))) << line[0];  // a spin's pieces tell the bar
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin [23][^\n]*, [0-9] pieces, collector 6/6, the pool pays "
                                                    "([0-9]+), the golden egg reached the bar [^\n]* pieces in egg "
                                                    "flies egg landed bar told\\]\n")))
        << lines;
}

// The horse race title: from spin 2 on, its races are run, every horse paced
// to its run, and the horse ahead at the end is the operator's winner, paying
// by the title's table once its last stride is shown; its wins show line by
// line (a fast spin's lines all at once), each single win lit before the spin
// goes on; its scatters pay along each line both ways; the trace repeats with
// the seed.
TEST(SlotTitleTourRunTest, TheHorseRaceTitleRunsItsRacesToTheOperatorsWinnerAlikeTwice) {
    const TwoRuns runs = runTwice("49", "race_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 49: ok \\(horse race slot title: 8 spins \\([0-9]+ fast stops\\): 8 of 8 agree on the "
                       "line and scatter prizes, the race and the balance, 0 of 8 rejected, [^;]*; races ([0-9]+) run, "
                       "([0-9]+) finished, paid ([0-9]+); ([0-9]+) race steps, ([0-9]+) horse cycles; wins shown "
                       "line by line ([0-9]+) times, ([0-9]+) single wins lit;")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 2) << line[0];  // spins 2 and 5
        EXPECT_EQ(line[1], line[2]) << line[0];
        EXPECT_GE(std::stol(line[3]), 3 * 15 * std::stol(line[1])) << line[0];  // the least a horse pays
        // Each race runs its 1.6 s in steps of 0.04 s, its horses striding all the way.
        EXPECT_GE(std::stol(line[4]), 39 * std::stol(line[1])) << line[0];
        EXPECT_GE(std::stol(line[5]), 5 * std::stol(line[1])) << line[0];
        EXPECT_GE(std::stol(line[6]), 1) << line[0];
        EXPECT_GE(std::stol(line[7]), std::stol(line[6])) << line[0];
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: [^\n]*, race won by horse [0-4] pays [0-9]+ \\(order "
                                                    "[0-4](,[0-4]){4}\\) \\[[^\n]* race race over race finished\\]\n")))
        << lines;
    // Spin 2's middle row shows two scatters, read from either end: twice 2.
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: grid [0-9],4,[0-9],[0-9],4,[0-9][^\n]*; scatter x4, ")))
        << lines;
    // A paying line is drawn with the others, then lit alone.
    EXPECT_TRUE(std::regex_search(lines, std::regex("\\[[^\n]* over all lines [1-3]( line [0-2])+[^\n]* win shown")))
        << lines;
    // A fast spin's lines come all at once, then are lit alone as well.
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin [0-9]+ fast: [^\n]* over skipped all lines [1-3]( line "
                                                    "[0-2])+[^\n]* win shown")))
        << lines;
}

// The task strip title: every spin finishes a task, the strip turning its
// page past the first; its chests (tasks 2, 4 and 7) fly to the balance and
// pay by the title's table, each prize rising over the balance as the chest
// opens; the trace repeats with the seed.
TEST(SlotTitleTourRunTest, TheTaskStripTitleFinishesItsTasksAndLandsItsChestsAlikeTwice) {
    const TwoRuns runs = runTwice("50", "task_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 50: ok \\(task strip slot title: 8 spins \\([0-9]+ fast stops\\): 8 of 8 agree on the "
                       "line and scatter prizes, the tasks and the balance, 0 of 8 rejected, [^;]*; tasks 8 finished, "
                       "([0-9]+) pages turned; chests 3 opened, 3 landed, paid ([0-9]+), 3 shown in the icons' "
                       "layout, 3 prizes risen over the balance;")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 1) << line[0];
        EXPECT_EQ(std::stol(line[2]), 15 * (10 + 20 + 40)) << line[0];
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: [^\n]*, task 2 level 6 on page [0-9]+, chest 0 pays 150 "
                                                    "\\[[^\n]* task done chest flies chest landed prize risen\\]\n")))
        << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 7: [^\n]*, task 7 level 8 on page [0-9]+, chest 2 pays 600 ")))
        << lines;
}

// The chest strip title: the task strip title's play on the Ruvo2 strip, each
// task finished through its timed stages; its chests fly as the older box
// flight's box, drawn with their variant's sprite from the strip's own atlas;
// the trace repeats with the seed.
TEST(SlotTitleTourRunTest, TheChestStripTitleFlysItsChestsWithTheirAtlasSpritesAlikeTwice) {
    const TwoRuns runs = runTwice("51", "chest_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        EXPECT_NE(r->out.find("resource check ruvo2: ok"), std::string::npos) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 51: ok \\(chest strip slot title: 8 spins \\([0-9]+ fast stops\\): 8 of 8 agree on the "
                       "line and scatter prizes, the tasks and the balance, 0 of 8 rejected, [^;]*; tasks 8 finished, "
                       "([0-9]+) pages turned; chests 3 opened, 3 landed, paid ([0-9]+), 3 shown in the icons' "
                       "layout, 3 prizes risen over the balance; balance [0-9]+; ([0-9]+) completion stages")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 1) << line[0];
        EXPECT_EQ(std::stol(line[2]), 15 * (10 + 20 + 40)) << line[0];
        // Each task starts its completion and its done effect; most show the next node's.
        EXPECT_GE(std::stol(line[3]), 3 * 8) << line[0];
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    for (const char* chest : {"chest 0 pays 150, drawn as ruvo_task_baoxiang2 ", "chest 1 pays 300, drawn as ruvo_task_baoxiang3 ",
                              "chest 2 pays 600, drawn as ruvo_task_baoxiang4 "})
        EXPECT_NE(lines.find(chest), std::string::npos) << chest << "\n" << lines;
    // Its chests fly as the older box flight's box.
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: [^\n]* task done box flies box landed prize risen\\]")))
        << lines;
}

// The bingo wheel title: from spin 2 on, its shooter fires the operator's
// balls as the wheel turns them apart, each drops into the hole the operator
// drew (a ball for the centre crossing the special area) and pays by the
// title's table; each spin its drum's columns, snapped onto their bands, show
// on the middle line the stops of the first three reels; the trace repeats
// with the seed.
TEST(SlotTitleTourRunTest, TheBingoWheelTitleShootsItsBallsIntoTheOperatorsHolesAlikeTwice) {
    const TwoRuns runs = runTwice("52", "bingo_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 52: ok \\(bingo wheel slot title: 8 spins \\([0-9]+ fast stops\\): 8 of 8 agree on the "
                       "line and scatter prizes, the bingo rounds and the balance, 0 of 8 rejected, [^;]*; bingo rounds "
                       "([0-9]+) started, ([0-9]+) finished, paid ([0-9]+); balls ([0-9]+) shot, ([0-9]+) holed, "
                       "([0-9]+) across the special area; drum dropped in 1, its bands showed ([0-9]+) of "
                       "([0-9]+) stops;")))
            << r->out;
        // Every spin's drum shows the stops of its first three reels.
        EXPECT_EQ(line[7], "24") << line[0];
        EXPECT_EQ(line[7], line[8]) << line[0];
        EXPECT_GE(std::stol(line[1]), 2) << line[0];  // spins 2 and 5
        EXPECT_EQ(line[1], line[2]) << line[0];
        EXPECT_GE(std::stol(line[4]), 3 * std::stol(line[1])) << line[0];
        EXPECT_EQ(line[4], line[5]) << line[0];
        EXPECT_GE(std::stol(line[3]), 15 * std::stol(line[4])) << line[0];  // the least a hole pays
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: [^\n]*, bingo of [3-5] balls into holes [0-8](,[0-8]){2,4} "
                                                    "pays [0-9]+ \\[[^\n]* bingo bingo over\\]\n")))
        << lines;
}

// The animal bonus title: its middle row brings the animals the operator
// counts; from spin 2 on, the bonus board lights each cell the operator fed
// over its icon, the feed queue gives the kinds back in order, the feeds pay
// by the title's table and the door closes over them; the sell menu renews
// its offers every spin and the player presses an affordable one, which the
// operator trades for the menu's price; the trace repeats with the seed.
TEST(SlotTitleTourRunTest, TheAnimalBonusTitleFeedsTheOperatorsCellsAndSellsItsAnimalsAlikeTwice) {
    const TwoRuns runs = runTwice("53", "animal_slot_repeat");
    for (const auto* r : {&runs.a, &runs.b}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        std::smatch line;
        ASSERT_TRUE(std::regex_search(
            r->out, line,
            std::regex("game 53: ok \\(animal bonus slot title: 8 spins \\([0-9]+ fast stops\\): 8 of 8 agree on the "
                       "line and scatter prizes, the animals, the bonus, the trades and the balance, 0 of 8 rejected, "
                       "[^;]*; animal bonuses ([0-9]+) started, ([0-9]+) finished behind the door, paid ([0-9]+), "
                       "([0-9]+) replayed on the second board; ([0-9]+) cells fed, [0-9]+ wilds turned, ([0-9]+) door "
                       "rainbows; offers renewed ([0-9]+) "
                       "times, ([0-9]+) sales paid ([0-9]+) \\(([0-9]+) on the second menu\\), ([0-9]+) coins flown "
                       "to the balance; balance [0-9]+; ([0-9]+) sell offers pressed")))
            << r->out;
        EXPECT_GE(std::stol(line[1]), 2) << line[0];  // spins 2 and 5
        EXPECT_EQ(line[1], line[2]) << line[0];
        EXPECT_EQ(line[4], line[2]) << line[0];  // every bonus replayed on the second board
        EXPECT_GE(std::stol(line[5]), std::stol(line[1])) << line[0];
        EXPECT_GE(std::stol(line[3]), 2 * 15 * std::stol(line[5])) << line[0];  // the least a feed pays
        EXPECT_EQ(line[6], line[2]) << line[0];  // the door shines each time it closes
        EXPECT_EQ(line[7], "8") << line[0];
        EXPECT_GE(std::stol(line[8]), 1) << line[0];
        EXPECT_GE(std::stol(line[9]), 10 * std::stol(line[8])) << line[0];  // the least one animal sells for
        // The two menus take turns, one spin each.
        EXPECT_GE(std::stol(line[10]), 1) << line[0];
        EXPECT_LT(std::stol(line[10]), std::stol(line[8])) << line[0];
        EXPECT_EQ(line[11], line[8]) << line[0];
        EXPECT_EQ(line[12], line[8]) << line[0];
    }
    const std::string& lines = runs.lines;
    EXPECT_EQ(lines, runs.secondLines);
    EXPECT_TRUE(std::regex_search(lines, std::regex("show spin 2: [^\n]*, animal bonus feeds [0-9]+(,[0-9]+){0,2} with "
                                                    "[0-3](,[0-3]){0,2} pays [0-9]+[^\n]* bonus feeds over door closed second bonus second feeds "
                                                    "over second door closed")))
        << lines;
    EXPECT_TRUE(std::regex_search(lines, std::regex(", sold [0-4],[0-4],[0-4],[0-4] for [0-9]+ [^\n]*offer [0-3] "
                                                    "pressed [0-3] sold coin landed\\]")))
        << lines;
    // A sale asks the operator for the animals of the offer pressed.
    EXPECT_TRUE(std::regex_search(lines, std::regex("53 send 127 0[0-8]000000(0[0-4]){4}\n"))) << lines;
}

// Each case: the content file changed, the text replaced and its
// replacement, and the step's failure it must give.
struct ScenePiece {
    const char* name;
    const char* game;
    std::string file, from, into;
    std::string failed;
};

// Every case's title played on its changed content, side by side: each run
// fails its step as the case says.
void expectScenePiecesFail(const std::vector<ScenePiece>& cases) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::string> args;
    for (const auto& c : cases) {
        const auto& dir = *contents.emplace_back(std::make_unique<testsupport::TempDir>("slot_scene_piece"));
        runhelpers::copyContentWith(dir.path(), c.file, c.from, c.into);
        args.push_back("--game " + std::string(c.game) + " " + kRun + "--spins 5 --seed 3 --content " + dir.path().string());
    }
    const auto runs = runhelpers::runSideBySide(args);
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto& r = runs[i];
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(cases[i].failed), std::string::npos) << r.out;
    }
}

// A scene piece that does not do its part fails the title's step: a hero
// whose show goes back to another loop than its idle, a counter family the
// scene lacks, a prize icon that keeps no layout of its own, a jackpot bar
// with no notifier, a second sell menu of the first menu's family, a second
// bonus board whose door relays to the first board's family, a rules page
// whose return button cannot be pressed, a rules paytable missing a symbol,
// a line-by-line win whose scene lacks a pay line's drawing, a tier reel
// that is only a picture, a turntable plate without its mark, a plate reel
// that is only a picture, a balance that cannot count up to the win, a
// three-reel paytable without its cherries, an older title's lamp ring of the
// newer framework's kind.
TEST(SlotTitleTourRunTest, AScenePieceThatDoesNotDoItsPartFailsTheStep) {
    const std::string scene46 = "bundles/game_46/scenes/game_46.scene.json";
    expectScenePiecesFail({
        {"hero back to another loop", "46", scene46, "\"mixValue\": 0.05", "\"mixValue\": 0.05, \"idleAnimationName\": \"bonus_in\"",
         "table rounds: FAILED: game 46: spin 8: the hero did not go back to idle after "},
        {"no second counter", "46", scene46, "\"name\": \"second_jackpot\"", "\"name\": \"other_jackpot\"",
         "enter game: FAILED: game 46: main_46: no second counter in the scene"},
        {"a plain prize icon", "47", "bundles/game_47/scenes/game_47.scene.json", "\"type\": \"Zupp_Icon\"",
         "\"type\": \"Zupp_AniHelper\"", "enter game: FAILED: game 47: main_47: no prize icon on the wheel"},
        {"a bar without its notifier", "48", "bundles/game_48/scenes/game_48.scene.json",
         "\"type\": \"Crimb_AnimationNotify\"", "\"type\": \"Image\"",
         "enter game: FAILED: game 48: main_48: the jackpot bar has no sequencer or notifier"},
        {"two menus of one family", "53", "bundles/game_53/scenes/game_53.scene.json", "\"type\": \"Crimb_Sell_Menu\"",
         "\"type\": \"Vokt_Sell_Menu\"", "enter game: FAILED: game 53: main_53: no sell menu crimb_menu in the scene"},
        {"a door of the other family", "53", "bundles/game_53/scenes/game_53.scene.json",
         "\"game_53/scenes@crimb_door_ctrl\"", "\"game_53/scenes@door_ctrl\"",
         "table rounds: FAILED: game 53: spin 2: it did not end in 10 s: its animal bonus did not end"},
        {"a rules return button that is a picture", "41", "bundles/game_41/scenes/game_41.scene.json",
         "\"type\": \"Button\"", "\"type\": \"Label\"",
         "table rounds: FAILED: game 41: ask 4: the title asked for the button rules/root/btn/return, which is not "
         "shown or not enabled"},
        {"a rules paytable without the wild", "42", "bundles/game_42/scenes/game_42.scene.json", "\"name\": \"item3\"",
         "\"name\": \"item9\"",
         "table rounds: FAILED: game 42: spin 1: the rules paytable item3 reads 'nil', the title pays '5:X500 / 4:X90 / 3:X60'"},
        {"a pay line without its drawing", "49", "bundles/game_49/scenes/game_49.scene.json", "\"name\": \"line_2\"",
         "\"name\": \"line_x\"", "table rounds: FAILED: game 49: spin 3: the win drew line 1 not, which pays"},
        {"a tier reel that is a picture", "43", "bundles/game_43/scenes/game_43.scene.json",
         "\"type\": \"Slot_SingleRoller\"", "\"type\": \"Image\"",
         "enter game: FAILED: game 43: main_43: no tier reel in the scene"},
        {"a turntable plate without its mark", "58", "bundles/game_58/scenes/game_58.scene.json", "\"name\": \"mark\"",
         "\"name\": \"lamp\"", "enter game: FAILED: game 58: main_58: turntable plate 0 has no mark"},
        {"a plate reel that is a picture", "58", "bundles/game_58/scenes/game_58.scene.json",
         "\"type\": \"Slot_SingleRoller_Old\"", "\"type\": \"Image\"",
         "enter game: FAILED: game 58: main_58: no plate reel in the scene"},
        {"a balance that does not count", "41", "bundles/game_41/scenes/game_41.scene.json", "\"type\": \"UINumberChange\"",
         "\"type\": \"Slot_GetBoxUi\"", "enter game: FAILED: game 41: main_41: no flying win or counting balance in the scene"},
    });
}

// The same for the newer pieces: rules pages whose turning button is hidden
// (newer and older carousel), a second counter family the scene lacks, a
// special board whose win show is a second board, whose turntable plate has
// no lamp and whose host is of another family, a line-by-line win show that
// is the classic one.
TEST(SlotTitleTourRunTest, ANewerScenePieceThatDoesNotDoItsPartFailsTheStep) {
    expectScenePiecesFail({
        {"a rules page that cannot turn", "41", "bundles/game_41/scenes/game_41.scene.json", "\"name\": \"right\",",
         "\"name\": \"right\", \"active\": false,", "table rounds: FAILED: game 41: ask 1: the title asked for the button "
         "rules/root/btn/right, which is not shown or not enabled"},
        {"an older rules page that cannot turn", "42", "bundles/game_42/scenes/game_42.scene.json", "\"name\": \"right\",",
         "\"name\": \"right\", \"active\": false,", "table rounds: FAILED: game 42: ask 1: the title asked for the button "
         "rules/root/btn/right, which is not shown or not enabled"},
        {"a win show that is a second board", "54", "bundles/game_54/scenes/game_54.scene.json",
         "\"type\": \"Slot_SpEffectMain\"", "\"type\": \"Slot_SpMain\"",
         "enter game: FAILED: game 54: main_54: no special board, prize table or win show in the scene"},
        {"no second counter family", "44", "bundles/game_44/scenes/game_44.scene.json", "\"name\": \"second_jackpot\"",
         "\"name\": \"other_jackpot\"", "enter game: FAILED: game 44: main_44: no second counter family in the scene"},
        {"a turntable plate without its lamp", "54", "bundles/game_54/scenes/game_54.scene.json", "\"name\": \"mark\"",
         "\"name\": \"lamp\"", "table rounds: FAILED: game 54: spin 6: turntable plate 1 has no lamp"},
        {"a host of another family", "54", "bundles/game_54/scenes/game_54.scene.json", "\"type\": \"QZ_Animation\"",
         "\"type\": \"TROM_Animation\"", "enter game: FAILED: game 54: main_54: no host in the scene"},
        {"a line-by-line show that is the classic one", "41", "bundles/game_41/scenes/game_41.scene.json",
         "\"type\": \"Slot_EffectMainNew\"", "\"type\": \"Slot_EffectMain\"",
         "enter game: FAILED: game 41: main_41: no line-by-line win show in the scene"},
        {"a three-reel rules paytable without its cherries", "55", "bundles/game_55/scenes/game_55.scene.json",
         "\"name\": \"item4\"", "\"name\": \"item_4\"",
         "table rounds: FAILED: game 55: spin 1: the rules paytable item4 reads 'nil', the title pays '3:  50 / 2:  25'"},
        {"an older lamp ring of the newer kind", "42", "bundles/game_42/scenes/game_42.scene.json",
         "\"type\": \"BonusTurn_Old\"", "\"type\": \"BonusTurn\"",
         "enter game: FAILED: game 42: main_42: no lamp ring in the scene"},
    });
}

// A title whose script feeds a piece wrongly fails the step where the piece
// shows it: a reel slid the other way shows other symbols than the ones that
// entered, a lamp wheel or the older lamp ring sent one lamp on rests beside the operator's lamp, a
// turntable or plate reel sent one plate on rests beside the operator's plate,
// a chest prize sent short of its rise stops below the balance's, reels
// never given their strips draw out of the strips' order, a
// line show never put out keeps the shared pool's effects in use, a free
// games counter that does not count the free games shows none left on the
// first free spin, and one never told to stop leaves the spin waiting for it.
TEST(SlotTitleTourRunTest, APieceFedWronglyByItsScriptFailsTheStep) {
    const std::string script41 = "bundles/game_41/uiqv/uiqv/script_41.lua";
    const std::string script44 = "bundles/game_44/uiqv/uiqv/script_44.lua";
    expectScenePiecesFail({
        {"a reel slid down", "41", script41, "roller:setSlideData(1, 2,", "roller:setSlideData(0, 2,",
         "table rounds: FAILED: game 41: spin 2: the slid reel shows "},
        {"a turntable sent one plate on", "58", "bundles/game_58/uiqv/uiqv/script_58.lua",
         "m.table:setResultByIndex(r.plate)", "m.table:setResultByIndex((r.plate + 1) % PLATES)",
         "table rounds: FAILED: game 58: spin 2: the turntable stopped on plate "},
        {"a plate reel sent one plate on", "58", "bundles/game_58/uiqv/uiqv/script_58.lua",
         "m.plateReel:stopRoll({ plate })", "m.plateReel:stopRoll({ (plate + 1) % (NONE + 1) })",
         "table rounds: FAILED: game 58: spin 1: the plate reel stopped on "},
        {"a lamp wheel sent one lamp on", "41", script41, "m.lamps:Enter_Turn(target, 0,",
         "m.lamps:Enter_Turn(target + 1, 0,",
         "table rounds: FAILED: game 41: spin 2: the lamp wheel stopped on lamp "},
        {"an older lamp ring sent one lamp on", "42", "bundles/game_42/uiqv/uiqv/script_42.lua",
         "m.lamps:Enter_Turn(r.lamp, 0,", "m.lamps:Enter_Turn(r.lamp + 1, 0,",
         "table rounds: FAILED: game 42: spin 2: the lamp ring stopped on lamp "},
        {"reels left spinning their symbol pool", "41", "bundles/lobby/uiqv/games/slot_title.lua",
         "    slot:setReelConfigs(strips)\n", "",
         "table rounds: FAILED: game 41: the client and the operator disagree (5 spins: 0 of 5 agree on the win and "
         "balance, "},
        {"older reels left spinning their symbol pool", "42", "bundles/lobby/uiqv/games/slot_title.lua",
         "        slot:setLoopRollGroups(groups)\n", "", "table rounds: FAILED: game 42: spin 1: reel "},
        {"a chest prize sent short of its rise", "50", "bundles/lobby/uiqv/games/slot_title.lua",
         "m.mover:playVecticalMoveAnimation(rt, m.prizeY, top,", "m.mover:playVecticalMoveAnimation(rt, m.prizeY, top - 20,",
         "table rounds: FAILED: game 50: spin 2: the chest prize rose to "},
        {"a show never put out", "41", script41, "            m.lineFx:stopEffect()\n            poolBack()",
         "            poolBack()",
         "table rounds: FAILED: game 41: spin 3: 6 effects of the shared pool stay in use after the show"},
        {"a counter that stays at none", "44", script44, "m.counter:stopRoll(m.freeLeft + 1, 0)",
         "m.counter:stopRoll(1, 0)", "table rounds: FAILED: game 44: spin 2: the free games counter shows 0, 3 are left"},
        {"a counter never told to stop", "44", script44, "m.counter:stopRoll(m.freeLeft + 1, 0)", "",
         "table rounds: FAILED: game 44: spin 1: it did not end in 16 s: its free games counter did not stop"},
    });
}

// A script error inside a presentation step ends the title's play at its
// spin, naming the script and the error, on the newer and the older reels:
// the lamp wheel's step and the older lamp ring's step index a number.
TEST(SlotTitleTourRunTest, AScriptErrorInAPresentationStepFailsTheStepNamingTheScript) {
    expectScenePiecesFail({
        {"a failing lamp wheel step", "41", "bundles/game_41/uiqv/uiqv/script_41.lua",
         "m.lamps:Enter_Turn(target, 0,", "m.lamps:Enter_Turn(target.lamp, 0,",
         "table rounds: FAILED: game 41: spin 2: script_41: a presentation step failed: "},
        {"a failing older lamp ring step", "42", "bundles/game_42/uiqv/uiqv/script_42.lua",
         "m.lamps:Enter_Turn(r.lamp, 0,", "m.lamps:Enter_Turn(r.lamp.at, 0,",
         "table rounds: FAILED: game 42: spin 2: script_42: a presentation step failed: "},
    });
}

// Titles 41's and 42's boxes (the newer and the older framework): the
// operator lands one on spins 1 and 5; a box effect played on the cell below
// the server's shows away from its cell or on no cell of its reel, and a
// title pricing its boxes by another table than the operator's disagrees
// with the balance. The older title's landed box flies to the balance: one
// flown back to its cell, one that does not shrink on its way, and a scene
// whose flight is of the newer framework's kind fail the step.
TEST(SlotTitleTourRunTest, ABoxLandedOrPricedOtherwiseThanTheOperatorFailsTheStep) {
    const std::string script41 = "bundles/game_41/uiqv/uiqv/script_41.lua";
    const std::string script42 = "bundles/game_42/uiqv/uiqv/script_42.lua";
    expectScenePiecesFail({
        {"a box on the next cell", "41", script41, "m.fx:playBoxEffect(col, r.box, r.boxCell)",
         "m.fx:playBoxEffect(col, r.box, r.boxCell + 1)",
         "table rounds: FAILED: game 41: spin 1: the gold_box of cell 1 shows as gold_box at 0,0, its cell at 0,100"},
        {"boxes priced otherwise", "41", script41, "BOX_TIMES, BOX_NAMES = { [0] = 0, 2, 5 }",
         "BOX_TIMES, BOX_NAMES = { [0] = 0, 3, 6 }",
         "table rounds: FAILED: game 41: the client and the operator disagree (5 spins: 4 of 5 agree on the win and balance"},
        {"an older box on the next cell", "42", script42, "m.fx:playBoxEffect(col, r.box, r.boxCell)",
         "m.fx:playBoxEffect(col, r.box, r.boxCell + 1)",
         "table rounds: FAILED: game 42: spin 1: the gold_box of cell 13 shows as gold_box at 600,0, its cell at 600,100"},
        {"older boxes priced otherwise", "42", script42, "BOX_TIMES, BOX_NAMES = { [0] = 0, 2, 5 }",
         "BOX_TIMES, BOX_NAMES = { [0] = 0, 3, 6 }", "table rounds: FAILED: game 42: spin 5: the balance differs"},
        {"an older box flown back to its cell", "42", script42,
         "flight:SetPos(from, Vector3(0, -BOX_HANDLE.y, 0), BOX_HANDLE, to)",
         "flight:SetPos(from, Vector3(0, -BOX_HANDLE.y, 0), BOX_HANDLE, from)",
         "table rounds: FAILED: game 42: spin 1: the box landed at "},
        {"an older box that does not shrink", "42", script42,
         "m.flight.scaleStartValue, m.flight.scaleEndValue = BOX_SCALES[1], BOX_SCALES[2]",
         "m.flight.scaleStartValue, m.flight.scaleEndValue = BOX_SCALES[1], BOX_SCALES[1]",
         "table rounds: FAILED: game 42: spin 1: the box landed scaled 1.000, not 0.525"},
        {"an older box flight of the newer kind", "42", "bundles/game_42/scenes/game_42.scene.json",
         "\"type\": \"Slot_GetBoxUi_Old\"", "\"type\": \"Slot_GetBoxUi\"",
         "enter game: FAILED: game 42: main_42: no box flight or balance in the scene"},
    });
}

// Title 41 with seed 7: spin 14 wins by its scatters alone on a spin whose
// win shows from the app's shared effect pool; with no line prize nothing is
// shown line by line, and the winning cells' picture takes its effects from
// the shared pool and gives them back.
TEST(SlotTitleTourRunTest, AScatterWinOnASharedPoolSpinShowsItsPictureFromThePool) {
    const auto r = runhelpers::runClient("--game 41 " + kRun + "--spins 14 --seed 7");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("game 41: ok (slot title: 14 spins: 14 of 14 agree on the win and balance, "), std::string::npos)
        << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("; ([1-9]) wins shown from the shared effect pool, \\1 given back whole;")))
        << r.out;
}

// The win shows' pieces fed wrongly: on the wheel title, scatters lit on
// their first column only leave the others dark, a fast spin's win show that
// is not skipped runs on, and a wild show placed among the win's own effects
// does not show its first wild alone; on the newer three-reel title, the
// same wild show among the win's effects, and a show whose remind effect is
// looked for outside the bundle's effects lights no cell when skipped; on the
// chest strip title, a box flight that keeps its scale, or flies back to its
// task, lands wrong.
TEST(SlotTitleTourRunTest, AWinShowOrBoxFlightFedWronglyByItsScriptFailsTheStep) {
    const std::string library = "bundles/lobby/uiqv/games/slot_title.lua";
    expectScenePiecesFail({
        {"scatters lit on one column", "47", library, "if res.iScatterColFlags[c] == 1 then",
         "if res.iScatterColFlags[c] == 1 and c == 0 then",
         "table rounds: FAILED: game 47: spin 2: 1 scatter effects lit over 3 scatter cells"},
        {"a win show never skipped", "47", library, "\n    fx:quickShowResult()\n", "\n",
         "table rounds: FAILED: game 47: spin 3: the skipped win show did not end at once"},
        {"wilds shown among the win's effects", "47", "bundles/game_47/uiqv/uiqv/script_47.lua",
         "t.showWilds(m.wildNode,", "t.showWilds(m.fx.goRemindEffect,",
         "table rounds: FAILED: game 47: spin 3: the wild show holds 4 effects at its first wild"},
        {"wilds shown among the newer win's effects", "55", "bundles/game_55/uiqv/uiqv/script_55.lua",
         "m.wildNode, 'wilds', fail)", "m.fx.goRemindEffect, 'wilds', fail)",
         "table rounds: FAILED: game 55: spin 1: the wild show holds "},
        {"a box flight that keeps its scale", "51", library,
         "m.box.scaleStartValue, m.box.scaleEndValue = BOX_SCALES[1], BOX_SCALES[2]",
         "m.box.scaleStartValue, m.box.scaleEndValue = BOX_SCALES[1], BOX_SCALES[1]",
         "table rounds: FAILED: game 51: spin 2: the chest landed scaled 1.000, not 0.525"},
        {"a box flown back to its task", "51", library, "box:SetPos(node.rt.position, Vector3(0, -BOX_HANDLE.y, 0), BOX_HANDLE, to)",
         "box:SetPos(node.rt.position, Vector3(0, -BOX_HANDLE.y, 0), BOX_HANDLE, node.rt.position)",
         "table rounds: FAILED: game 51: spin 2: the chest landed away from the balance"},
        {"a remind effect outside the bundle's effects", "55", library, "def.path .. '/effects@remind'",
         "def.path .. '/effects/remind'", "table rounds: FAILED: game 55: spin 4: the skipped win lights cells none, "
         "its winning cells are "},
    });
}

// A title that reads its board otherwise than the operator pays it fails the
// step at the first spin where the readings part: scatters counted by their
// columns where the operator pays their cells (spin 2 shows two in a
// column), scatters read from the left only where the operator reads each
// line from both ends (spin 5's middle row shows three).
TEST(SlotTitleTourRunTest, ATitleReadingItsScattersOtherwiseThanTheOperatorFailsTheStep) {
    expectScenePiecesFail({
        {"scatters by columns", "45", "bundles/game_45/config/config/game_45.txt", "SCATTER_MODE=4", "SCATTER_MODE=3",
         "table rounds: FAILED: game 45: spin 2: the board pays "},
        {"scatters from the left", "49", "bundles/game_49/config/config/game_49.txt", "SCATTER_MODE=2",
         "SCATTER_MODE=1", "table rounds: FAILED: game 49: spin 5: the scatter prize differs"},
    });
}

// A three-reel title that does not play its second board as the operator
// does fails the step: one that spins its first board on every spin fails at
// spin 2 (the operator played its second), one whose second board reads its
// lines in the first board's line mode is refused before it plays, and one
// whose sevens do not stand tall there shows none.
TEST(SlotTitleTourRunTest, AThreeReelTitleThatMissesItsSecondBoardFailsTheStep) {
    const std::string board = "local b = m.round % 2 == 0 and 1 or 0";
    expectScenePiecesFail({
        {"the first board on every spin", "55", "bundles/game_55/uiqv/uiqv/script_55.lua", board, "local b = 0",
         "table rounds: FAILED: game 55: spin 2: the server played board 1, the reels board 0"},
        {"the first board on every spin, on the older reels", "58", "bundles/game_58/uiqv/uiqv/script_58.lua", board,
         "local b = 0", "table rounds: FAILED: game 58: spin 2: the line prize differs"},
        {"a second board of line mode 5", "55", "bundles/game_55/config/config/game_55_second.txt", "LINE_MODE=6",
         "LINE_MODE=5", "enter game: FAILED: game 55: main_55: the second board is not of three reels in line mode 6"},
        {"a second board of line mode 6 on the older reels", "58", "bundles/game_58/config/config/game_58_second.txt",
         "LINE_MODE=5", "LINE_MODE=6",
         "enter game: FAILED: game 58: main_58: the second board is not of three reels in line mode 5"},
        {"no tall sevens", "55", "bundles/game_55/uiqv/uiqv/script_55.lua", "if b == 1 then m.slot:addLargeItem(",
         "if false then m.slot:addLargeItem(", "table rounds: FAILED: game 55: no tall seven was played ("},
        {"no tall sevens on the older reels", "58", "bundles/game_58/uiqv/uiqv/script_58.lua",
         "if b == 1 then m.slot:addFullItem(", "if false then m.slot:addFullItem(",
         "table rounds: FAILED: game 58: no tall seven was played ("},
    });
}

// A payout the operator got wrong, or a symbol that does not exist, ends the
// play at that spin, naming it; nothing after it is played.
TEST(SlotTitleTourRunTest, AWrongPayoutOrABadSymbolFailsTheStepAtItsSpin) {
    struct Case {
        const char* game;
        const char* fault;
        std::string failed;  // the step's failure, up to what varies with the board
        std::regex paid;     // what the client reads and what the operator paid
        const char* after;   // the first spin never played
        bool byOne = true;   // the operator paid one more, or (false) more
    };
    const Case cases[] = {
        {"43", "wrong-payout", "table rounds: FAILED: game 43: spin 3: the board pays ",
         std::regex("spin 3: the board pays ([0-9]+), the server paid ([0-9]+)"), "spin 4"},
        {"43", "bad-result", "table rounds: FAILED: game 43: spin 1: symbol 9 at cell 0 is no symbol", std::regex(),
         "spin 4"},
        // Spin 3's leading wilds: the operator pays their ways alone for every symbol.
        {"45", "wrong-payout", "table rounds: FAILED: game 45: spin 3: the board pays ",
         std::regex("spin 3: the board pays ([0-9]+), the server paid ([0-9]+)"), "spin 4", false},
        // The bonus round's end: the first spin of the round is 3, its last respin 6.
        {"46", "wrong-payout", "table rounds: FAILED: game 46: spin 6: the bonus pays ",
         std::regex("spin 6: the bonus pays ([0-9]+), the server ([0-9]+)"), "spin 7"},
        // The collection fills by spin 3.
        {"48", "wrong-payout", "table rounds: FAILED: game 48: spin ",
         std::regex("spin [23]: the pool pays ([0-9]+), the server paid ([0-9]+)"), "spin 4"},
        // Spin 2 turns the wheel at the latest.
        {"47", "wrong-payout", "table rounds: FAILED: game 47: spin ",
         std::regex("spin [12]: the wheel pays ([0-9]+), the server paid ([0-9]+)"), "spin 3"},
        // Spin 2 runs the race at the latest.
        {"49", "wrong-payout", "table rounds: FAILED: game 49: spin ",
         std::regex("spin [12]: the race pays ([0-9]+), the server paid ([0-9]+)"), "spin 3"},
        // The second task is the first chest.
        {"50", "wrong-payout", "table rounds: FAILED: game 50: spin 2: the chest pays ",
         std::regex("spin 2: the chest pays ([0-9]+), the server paid ([0-9]+)"), "spin 3"},
        // Spin 2 starts the bingo round at the latest.
        {"52", "wrong-payout", "table rounds: FAILED: game 52: spin ",
         std::regex("spin [12]: the round pays ([0-9]+), the server paid ([0-9]+)"), "spin 3"},
        // The respin round's last respin turns the turntable: the round starts on spin 3.
        {"54", "wrong-payout", "table rounds: FAILED: game 54: spin 6: the turntable pays ",
         std::regex("spin 6: the turntable pays ([0-9]+), the server paid ([0-9]+)"), "spin 7"},
        // Spin 2 starts the animal bonus at the latest.
        {"53", "wrong-payout", "table rounds: FAILED: game 53: spin ",
         std::regex("spin [12]: the bonus pays ([0-9]+), the server paid ([0-9]+)"), "spin 3"},
        // Spin 2 turns the lamp wheel.
        {"41", "wrong-payout", "table rounds: FAILED: game 41: spin 2: lamp ",
         std::regex("spin 2: lamp [0-9]+ pays ([0-9]+), the server paid ([0-9]+)"), "spin 3"},
        // Spin 2 turns the older lamp ring.
        {"42", "wrong-payout", "table rounds: FAILED: game 42: spin 2: lamp ",
         std::regex("spin 2: lamp [0-9]+ pays ([0-9]+), the server paid ([0-9]+)"), "spin 3"},
        // Spin 4 plays the second board.
        {"55", "wrong-payout", "table rounds: FAILED: game 55: spin 4: the lines pay ",
         std::regex("spin 4: the lines pay ([0-9]+), the server paid ([0-9]+)"), "spin 5"},
        {"55", "bad-result", "table rounds: FAILED: game 55: spin 1: item 9 at cell 0 is no item", std::regex(),
         "spin 2"},
        {"58", "wrong-payout", "table rounds: FAILED: game 58: spin 4: the win differs (the board pays ",
         std::regex("spin 4: the win differs \\(the board pays ([0-9]+), the server paid ([0-9]+)\\)"), "spin 5"},
        // The older reels reject the result and play on.
        {"58", "bad-result", "table rounds: FAILED: game 58: the client had to reject a result (5 spins", std::regex(),
         "spin 6"},
    };
    std::vector<std::string> args;
    for (const auto& c : cases)
        args.push_back("--game " + std::string(c.game) + " " + kRun + "--spins 5 --seed 3 --operator-fault " +
                       std::string(c.fault));
    const auto runs = runhelpers::runSideBySide(args);
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].game) + " " + cases[i].fault);
        const auto& r = runs[i];
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(cases[i].failed), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find(cases[i].after), std::string::npos) << r.out;
        if (std::string(cases[i].fault) != "wrong-payout") continue;
        // The wrong payout is one more than the client's own reading, or more.
        std::smatch paid;
        ASSERT_TRUE(std::regex_search(r.out, paid, cases[i].paid)) << r.out;
        if (cases[i].byOne)
            EXPECT_EQ(std::stol(paid[2]), std::stol(paid[1]) + 1);
        else
            EXPECT_GT(std::stol(paid[2]), std::stol(paid[1]));
    }
}

// An operator that stops none of the scenario's spins on its feature leaves
// the title's run without it (the seed's free draws bring none in three
// spins): the step fails at the last spin, naming the feature that never came.
TEST(SlotTitleTourRunTest, AScenarioFeatureTheOperatorNeverDealsFailsTheStep) {
    struct Case {
        const char* game;
        const char* missing;
    };
    const Case cases[] = {
        {"43", "no jackpot was entered"},     {"45", "no jackpot was entered"},
        {"44", "the wheel was never turned"}, {"47", "the wheel was never turned"},
        {"46", "no bonus round was entered"}, {"48", "the collector never filled"},
        {"49", "no race was run"},            {"52", "no bingo round was played"},
        {"53", "no animal bonus was played"}, {"54", "no respin round was entered"},
    };
    std::vector<std::string> args;
    for (const auto& c : cases)
        args.push_back("--game " + std::string(c.game) + " " + kRun + "--spins 3 --seed 3 --operator-fault withheld-feature");
    const auto runs = runhelpers::runSideBySide(args);
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].game);
        const auto& r = runs[i];
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find("table rounds: FAILED: game " + std::string(cases[i].game) + ": spin 3: " +
                             cases[i].missing),
                  std::string::npos)
            << r.out;
    }
}

}  // namespace

// The board stops on the server's result whatever comes first: a board
// whose cells are still starting when its base time is up (it drops a stop
// asked then) stops once its last cell started, and a result that comes
// after the base time is the one it stops on, not the board shown before.
TEST(SlotTitleTourRunTest, TheSpecialBoardStopsOnTheResultWhenItStartsPastItsBaseTimeOrTheResultComesAfterIt) {
    const std::string title = "bundles/lobby/uiqv/games/slot_title.lua";
    const struct {
        const char* name;
        const char* from;
        const char* into;
    } cases[] = {
        {"starts past its base time", "board.rollStartInterval = 0.05", "board.rollStartInterval = 0.3"},
        {"result after its base time", "board.rollBaseTime = 0.5", "board.rollBaseTime = 0.01"},
    };
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    std::vector<std::string> args;
    for (const auto& c : cases) {
        const auto& dir = *contents.emplace_back(std::make_unique<testsupport::TempDir>("slot_board_stop"));
        runhelpers::copyContentWith(dir.path(), title, c.from, c.into);
        args.push_back("--game 46 " + kRun + "--spins 3 --seed 3 --content " + dir.path().string());
    }
    const auto runs = runhelpers::runSideBySide(args);
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(runs[i].exitCode, 0) << runs[i].out;
        EXPECT_TRUE(std::regex_search(runs[i].out, std::regex("game 46: ok \\(special board slot title: ([0-9]+) spins[^:]*: "
                                                              "\\1 of \\1 agree")))
            << runs[i].out;
    }
}
