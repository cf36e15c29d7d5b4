// Whole runs of the largest fishing table for its props that turn the gun
// into a special one: each case starts one client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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
// the fish dies and the table's pay reaches that seat.
TEST(FishWeaponRunTest, HisSpecialGunsAndTheLaserBesideHimPlayAndArePaid) {
    auto r = runClient(kShortPlay);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // A blast that hits a small-score kind pays its small score, and the fish lives on.
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: ok", ", special guns: 2 asked; sea mine made, thrown, ended; "
                                                            "nuclear bomb made, thrown, ended; 2 of 2 blasts, ",
                                     " kills paid ",
                                     ", the seat beside him: laser taken, beam drawn, fish died, paid 200 of 200, beam out, "
                                     "plain gun back"}),
              "")
        << r.out;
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

}  // namespace
