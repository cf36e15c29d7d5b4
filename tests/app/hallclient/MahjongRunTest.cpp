// The mahjong table of the main run: the operator's rules judge its rounds,
// the road plays the player through the table's own pieces, and a result
// panel that shows a round otherwise than the operator decided it fails the
// step.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "operator/MahjongOperator.h"
#include "support/TempDir.h"

namespace {

using localop::mahjongLeastUseful;
using localop::mahjongWaits;
using localop::mahjongWins;

constexpr int m(int r) { return r - 1; }
constexpr int s(int r) { return 9 + r - 1; }
constexpr int p(int r) { return 18 + r - 1; }
constexpr int z(int r) { return 27 + r - 1; }

TEST(MahjongRules, TileBytesAndTheirNumbers) {
    struct Case {
        int tile;
        uint8_t byte;
    };
    for (const Case c : {Case{0, 0x01}, {8, 0x09}, {9, 0x11}, {26, 0x29}, {27, 0x31}, {33, 0x37}, {-1, 0xFF}}) {
        EXPECT_EQ(localop::mahjongByte(c.tile), c.byte) << c.tile;
        EXPECT_EQ(localop::mahjongTile(c.byte), c.tile) << int(c.byte);
    }
    // Bytes that name no tile: rank 0, a ninth honour, a fifth suit.
    for (uint8_t b : {uint8_t(0x00), uint8_t(0x0A), uint8_t(0x38), uint8_t(0x3A), uint8_t(0x41)})
        EXPECT_EQ(localop::mahjongTile(b), -1) << int(b);
}

TEST(MahjongRules, WinsReadyHandsAndTheIsolatedTile) {
    // Four sets and a pair; a sequence does not run across suits or through the honours.
    EXPECT_TRUE(mahjongWins({m(1), m(2), m(3), s(4), s(5), s(6), p(7), p(8), p(9), z(1), z(1), z(1), m(9), m(9)}));
    EXPECT_FALSE(mahjongWins({m(8), m(9), s(1), s(4), s(5), s(6), p(7), p(8), p(9), z(1), z(1), z(1), m(9), m(9)}));
    EXPECT_FALSE(mahjongWins({z(1), z(2), z(3), s(4), s(5), s(6), p(7), p(8), p(9), m(1), m(1), m(1), m(9), m(9)}));
    // A hand that splits only one way: the pair hides in a run of triplets.
    EXPECT_TRUE(mahjongWins({m(1), m(1), m(1), m(2), m(2), m(2), m(3), m(3), m(3), m(4), m(4)}));
    EXPECT_FALSE(mahjongWins({m(1), m(2)}));
    EXPECT_FALSE(mahjongWins({m(1), m(1), m(1)}));  // not 3k + 2 tiles
    EXPECT_EQ(mahjongWaits({m(1), m(2), m(3), s(4), s(5), s(6), p(7), p(8), m(9), m(9)}), (std::vector<int>{p(6), p(9)}));
    EXPECT_EQ(mahjongWaits({z(7)}), std::vector<int>{z(7)});
    // Four of the tile held: no fifth to wait for.
    EXPECT_TRUE(mahjongWaits({m(5), m(5), m(5), m(5)}).empty());
    // The honour with nothing beside it, then the highest of equals.
    EXPECT_EQ(mahjongLeastUseful({m(1), m(2), z(1), p(5), p(5)}), 2);
    EXPECT_EQ(mahjongLeastUseful({z(1), z(2), z(3)}), 2);
    EXPECT_EQ(mahjongLeastUseful({m(3), m(7), m(8), m(9)}), 0);
}

const std::string kStepped = " --clock stepped --duration 0.2 --play 0.2 --step-timeout 8 --log-level error";

// A whole session: every claim the table offers (a throw by a swipe up on the hand), every round end, each panel
// as the operator's ledger has it, and a round whose connection the operator
// drops restored from its snapshot and played to its end; the computer's quad
// is offered for robbing (147: the robbing win alone, its entry 5) and the
// player's prompt takes it (145: user 1001, win kind 1); the computer's
// ready hand shows the tiles it waits on; a discard taken for a sequence in
// three ways, and two quads at once, show each way and make the one the
// player touches. The same run
// with the operator's first result naming a tile that does not exist fails
// that round, one whose table has no place for the computer's ready tiles
// fails the rounds, and so do ones whose sequence or quad choice lacks a way.
TEST(MahjongRunTest, TheRoundsPlayEveryClaimAndEndAndAWrongResultFailsTheStep) {
    testsupport::TempDir dir("mahjong_run_session"), content("mahjong_run_ready"), ways("mahjong_run_ways");
    runhelpers::copyContentWith(ways.path(), "resources/qelt/game/ui/qelt_game_ui.tpl.json", "\"name\": \"chi2\"",
                                "\"name\": \"chi9\"");
    testsupport::TempDir quads("mahjong_run_quads");
    runhelpers::copyContentWith(quads.path(), "resources/qelt/game/ui/qelt_game_ui.tpl.json", "\"name\": \"gun1\"",
                                "\"name\": \"gun9\"");
    runhelpers::copyContentWith(content.path(), "bundles/qelt/uiqv/game/uiqv/qelt_game_ui.lua",
                                "\"game/comp_listen\", \"QELT_CompListenCd\"", "\"game/comp_listen\", \"QELT_NoListenCd\"");
    const std::string trace = (dir.path() / "trace.txt").string();
    std::FILE* good = runhelpers::startClient("--game 20 --seed 3 --trace " + trace + kStepped);
    std::FILE* bad = runhelpers::startClient("--game 20 --seed 3 --operator-fault bad-result" + kStepped);
    std::FILE* unshown = runhelpers::startClient("--game 20 --seed 3 --content " + content.str() + kStepped);
    std::FILE* twoWays = runhelpers::startClient("--game 20 --seed 3 --content " + ways.str() + kStepped);
    std::FILE* oneQuad = runhelpers::startClient("--game 20 --seed 3 --content " + quads.str() + kStepped);
    const runhelpers::Run g = runhelpers::finish(good), b = runhelpers::finish(bad), u = runhelpers::finish(unshown),
                          w = runhelpers::finish(twoWays), q = runhelpers::finish(oneQuad);
    EXPECT_EQ(g.exitCode, 0) << g.out;
    for (const char* part :
         {"mahjong rounds: ok (rounds 10 of 10, discards 20 (5 of 5 swipes threw), ",
          "claims: hai di 2, quad 3, ready hand 6, robbing win 1, sequence 2, tile choice 1, triplet 1, win 2;",
          "round ends: computer self-drawn 1, computer won on a discard 1, drawn game 3, hai di lost 1, hai di win 1, "
          "player robbed a quad 1, player self-drawn 1, player won on a discard 1;",
          "10 of 10 results read as the operator's, 1 of 1 restored tables as the server sent them, 1 of 1 computer's "
          "ready hands shown with its waits, 1 of 1 sequences made as chosen among several ways, 1 of 1 quads made as "
          "chosen among several"})
        EXPECT_NE(g.out.find(part), std::string::npos) << part << "\n" << g.out;
    // The computer's quad of the west wind (144: seat 0, 0x33, added to its own tiles), the offer, the answer.
    std::ifstream in(trace);
    const std::string t{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t quad = t.find(" 20 recv 144 0390000004000000003301ff\n");
    const size_t offer = t.find(" 20 recv 147 039300000c000000140000000100000000000100\n", quad);
    const size_t rob = t.find(" 20 send 145 e903000001000000\n", offer);
    EXPECT_NE(quad, std::string::npos) << t;
    EXPECT_NE(offer, std::string::npos) << t;
    EXPECT_NE(rob, std::string::npos) << t;
    // The computer's waits (154: seat 0, the four and seven of the suit the seed put the characters in, 0x14 and
    // 0x17), then its discard of the north wind that declares them (135: seat 0, 0x31, ready).
    const size_t waits = t.find(" 20 recv 154 039a000011000000000000001417ffffffffffffffffffffff\n");
    EXPECT_NE(waits, std::string::npos) << t;
    EXPECT_NE(t.find(" 20 recv 135 038700000400000000310100\n", waits), std::string::npos) << t;
    // The three ways (147's sequence entry: the discard 0x13, 3 ways, own tiles 0x11 0x12, 0x12 0x14, 0x14 0x15
    // with the characters in suit 1), the last one touched (139: its lowest tile 0x13), the sequence made (140).
    const size_t threeWays = t.find(" 20 recv 147 03930000180000001400000001010000000000000c0000001303111212141415\n", waits);
    EXPECT_NE(threeWays, std::string::npos) << t;
    const size_t touched = t.find(" 20 send 139 e903000013000000\n", threeWays);
    EXPECT_NE(touched, std::string::npos) << t;
    EXPECT_NE(t.find(" 20 recv 140 038c0000080000000113131415000000\n", touched), std::string::npos) << t;
    // The two quads (147's quad entry: 2 of them, the east and the south wind, both of the own tiles), the last one
    // touched (143: 0x32), made (144: seat 1, 0x32, of the own tiles), then the other one offered alone.
    const size_t twoQuads =
        t.find(" 20 recv 147 03930000180000001400000001000001000000000c000000023132ff0101ff00\n", touched);
    EXPECT_NE(twoQuads, std::string::npos) << t;
    const size_t south = t.find(" 20 send 143 e903000032000000\n", twoQuads);
    EXPECT_NE(south, std::string::npos) << t;
    EXPECT_NE(t.find(" 20 recv 144 0390000004000000013201ff\n", south), std::string::npos) << t;
    EXPECT_NE(t.find(" 20 recv 147 03930000180000001400000001000001000000000c0000000131ffff01ffff00\n", south),
              std::string::npos)
        << t;
    EXPECT_EQ(w.exitCode, 1) << w.out;
    EXPECT_NE(w.out.find("mahjong rounds: FAILED: game 20: round 9: the sequence choice shows 2 ways for an offer of 3"),
              std::string::npos)
        << w.out;
    EXPECT_EQ(q.exitCode, 1) << q.out;
    EXPECT_NE(q.out.find("mahjong rounds: FAILED: game 20: round 10: the quad choice shows 1 quads for an offer of 2"),
              std::string::npos)
        << q.out;
    EXPECT_EQ(u.exitCode, 1) << u.out;
    EXPECT_NE(u.out.find("mahjong rounds: FAILED: game 20: the rounds missed: the computer's ready tiles shown 0 of 1"),
              std::string::npos)
        << u.out;
    EXPECT_EQ(b.exitCode, 1) << b.out;
    EXPECT_NE(b.out.find("mahjong rounds: FAILED: game 20: round 1: the panel shows the winning tile 3a, the operator's round"),
              std::string::npos)
        << b.out;
    EXPECT_NE(b.out.find("[operator fault bad-result:"), std::string::npos) << b.out;
}

// The table's scene comes from its bundle's scene file; a broken one fails
// the entry naming the file and the place at fault.
TEST(MahjongRunTest, TheTableEntersFromItsSceneFileAndABrokenOneFailsNamingIt) {
    testsupport::TempDir content("mahjong_run_scene");
    runhelpers::copyContentWith(content.path(), "bundles/qelt/scenes/qelt_game.scene.json", "\"Qelt_LogicRunner\"",
                                "\"Qelt_LogicRunnr\"");
    const runhelpers::Run r = runhelpers::runClient("--game 20 --seed 3 --content " + content.str() + kStepped);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("scene 'qelt_game' did not build: qelt/scenes/qelt_game.scene.json: roots[0].components[0]: "
                         "unknown component type 'Qelt_LogicRunnr'"),
              std::string::npos)
        << r.out;
}

// The hand's touch area tracks presses for the table's script: a swipe up
// from the selected tile throws it. A script that asks for a rise the swipe
// never makes leaves the tile in the hand and fails the step, which names
// the swipes that threw nothing.
TEST(MahjongRunTest, ASwipeUpOnTheHandThrowsTheSelectedTile) {
    testsupport::TempDir content("mahjong_run_swipe");
    runhelpers::copyContentWith(content.path(), "bundles/qelt/uiqv/game/uiqv/qelt_game_ui.lua",
                                "SWIPE_RISE, SWIPE_SECONDS = 60,", "SWIPE_RISE, SWIPE_SECONDS = 6000,");
    std::FILE* high = runhelpers::startClient("--game 20 --seed 3 --content " + content.str() + kStepped);
    const runhelpers::Run h = runhelpers::finish(high);
    EXPECT_EQ(h.exitCode, 1) << h.out;
    EXPECT_NE(h.out.find("mahjong rounds: FAILED: game 20: the rounds missed: 0 of 5 swipes on the hand threw the "
                         "selected tile"),
              std::string::npos)
        << h.out;
}

}  // namespace
