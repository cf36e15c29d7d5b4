// Whole runs of the largest fishing table for its props that turn the gun
// into a special one: each case starts one client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

constexpr const char* kShortPlay =
    "--game 57 --clock stepped --seed 3 --duration 0.2 --play 12 --step-timeout 30 --log-level error";

// The screen asks for the sea mine and then the nuclear bomb; each stands on
// his seat in place of his gun, is thrown at a fish, and the table's blast
// kills it and pays him; then his plain gun is back. The seat beside him
// takes the laser, and its beam shows while it fires at the fish it locked;
// the fish dies and the table's pay reaches that seat. Then it takes the
// charge gun: its shot flies a charge after its message, at the fish it
// locked, which dies and is paid; a fish it kills that already left his
// board is paid to it at once. His own auto-fire runs a count of shots
// down and fires on by its win limits, and the next bet level he unlocks
// raises his bet to its bet.
TEST(FishWeaponRunTest, HisSpecialGunsAndTheLaserBesideHimPlayAndArePaid) {
    auto r = runClient(kShortPlay);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // A blast that hits a small-score kind pays its small score, and the fish lives on.
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: ok", ", special guns: 2 asked; sea mine made, thrown, ended; "
                                                            "nuclear bomb made, thrown, ended; 2 of 2 blasts, ",
                                     " kills paid ",
                                     ", the seat beside him: laser taken, beam drawn, fish died, paid 200 of 200, beam out, "
                                     "plain gun back",
                                     ", its charge gun: taken, fish locked, 1 of 1 shots charged at its fish, fish died, "
                                     "paid 200 of 200, plain gun back",
                                     ", auto-fire: count 5 ran down 4 3 2 1 0, fired on by its win limits, ",
                                     ", bet unlock: 1 asked, level 1 granted, his top level 1, his bet raised to 200",
                                     ", its kill off his board paid 200 of 200 at once"}),
              "")
        << r.out;
    // His coins were held to both coin limits on every change, and none was crossed.
    std::smatch checks;
    ASSERT_TRUE(std::regex_search(r.out, checks, std::regex("([0-9]+) and ([0-9]+) coin checks, 0 crossed"))) << r.out;
    EXPECT_GT(std::stoi(checks[1]), 0) << r.out;
    EXPECT_EQ(checks[1], checks[2]) << r.out;
}

// Planted: the game's script leaves the table's grant of a prop unanswered: no special gun comes of it.
TEST(FishWeaponRunTest, AGrantedPropThatMakesNoSpecialGunFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path lua = content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gamemsg.lua";
    ASSERT_TRUE(replaceInFile(lua, "torvekby1_gameui.OnUsePropRes(raw)", "false")) << lua;
    auto r = runClient(std::string(kShortPlay) + " --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: the table granted his sea mine (prop 365) and "
                                     "no special gun stood on his seat (",
                                     ", special guns: 2 asked; 0 of 0 blasts"}),
              "")
        << r.out;
}

// Planted: the table's charge-gun shot of the seat beside him names no
// locked fish, so the gun drops its lock and no bullet flies.
TEST(FishWeaponRunTest, AChargeGunShotBesideHimThatNamesNoFishFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path pay = content / "operator/fishtables/torvekby1_pay.txt";
    ASSERT_TRUE(replaceInFile(pay, "small-score 3 30", "small-score 3 30\nother-cg-unlocked")) << pay;
    auto r = runClient(std::string(kShortPlay) + " --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: the charge gun of the seat beside him fired 0 of 1 "
                                     "shots at the fish it locked (",
                                     ", its charge gun: taken, fish locked, 0 of 1 shots at its fish, "}),
              "")
        << r.out;
}

// Planted: the game's screen sets his auto-fire count without its win
// limits: it stops with the count, and the step names it.
TEST(FishWeaponRunTest, AnAutoFireThatStopsWithItsCountThoughItsLimitsWereSetFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path lua = content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua";
    ASSERT_TRUE(replaceInFile(lua, "node:SetAutoFireMaxWin(true, node.iMy * AUTO_MAX_TIMES)", "")) << lua;
    ASSERT_TRUE(replaceInFile(lua, "node:SetAutoFireMinWin(true, AUTO_MIN)", "")) << lua;
    ASSERT_TRUE(replaceInFile(lua, "node:SetAutoFireShotWin(true, AUTO_SHOT_TIMES)", "")) << lua;
    auto r = runClient(std::string(kShortPlay) + " --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: his auto-fire stopped when its count of 5 ran out, "
                                     "though none of his win limits was reached (",
                                     ", auto-fire: count 5 ran down 4 3 2 1 0, stopped with it, 0 and 0 coin checks"}),
              "")
        << r.out;
}

// Planted: the table's grant of his bet unlock names the seat beside him:
// his seat's top level stays where it was, and the step names it.
TEST(FishWeaponRunTest, ABetUnlockGrantedToAnotherSeatFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path pay = content / "operator/fishtables/torvekby1_pay.txt";
    ASSERT_TRUE(replaceInFile(pay, "small-score 3 30", "small-score 3 30\nunlock-other-seat")) << pay;
    auto r = runClient(std::string(kShortPlay) + " --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: the table granted his bet level 1 and his seat's "
                                     "top bet level stayed 0 (",
                                     ", bet unlock: 1 asked, level 1 granted, his top level 0, his bet not raised"}),
              "")
        << r.out;
}

// Planted: the table never sends its settlement of the kill of the seat
// beside him whose fish already left his board.
TEST(FishWeaponRunTest, AnOffBoardKillBesideHimThatNeverComesFailsTheStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    const fs::path pay = content / "operator/fishtables/torvekby1_pay.txt";
    ASSERT_TRUE(replaceInFile(pay, "small-score 3 30", "small-score 3 30\nskip-off-board-kill")) << pay;
    auto r = runClient(std::string(kShortPlay) + " --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: the kill of the seat beside him off his board never "
                                     "reached the client (",
                                     ", its kill off his board paid 0 of 200 at once"}),
              "")
        << r.out;
}

}  // namespace
