#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "operator/FishTableLedger.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

}  // namespace

// The weapon the seat beside the player holds is a pay rule of the table; a
// weapon past its byte or none named is a damaged line.
TEST(ByRunTest, TheSecondSeatsWeaponIsReadFromThePayRules) {
    testsupport::TempDir dir("byrun_rules");
    const fs::path file = dir / "rules.txt";
    std::string why;
    std::ofstream(file, std::ios::trunc) << "kill-percent 40\nsecond-weapon 0\nsecond-weapon 255\n";
    const auto read = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(read) << why;
    ASSERT_TRUE(read->secondWeapon);
    EXPECT_EQ(*read->secondWeapon, 255);
    std::ofstream(file, std::ios::trunc) << "kill-percent 40\n";
    const auto none = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(none) << why;
    EXPECT_FALSE(none->secondWeapon);
    for (const char* bad : {"second-weapon 256", "second-weapon -1", "second-weapon"}) {
        std::ofstream(file, std::ios::trunc) << bad << "\n";
        EXPECT_FALSE(localop::readFishPayRules(file.string(), &why)) << bad;
        EXPECT_NE(why.find(std::string("line 1: \"") + bad + "\" is not a pay rule"), std::string::npos) << why;
    }
}

// The seat beside the player fires while it is at the first fishing table: a
// weapon whose bullet the game's bundle lacks flies none of its shots, and the
// step fails naming its counts.
TEST(ByRunTest, ASecondSeatWhoseBulletHasNoBodyFailsTheFirstTablesStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    std::ofstream(content / "operator/fishtables/by_pay.txt", std::ios::app) << "second-weapon 1\n";
    ASSERT_FALSE(fs::exists(content / "bundles/by/game/shot/prefab/shot_1"));
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 "
                       "--log-level error --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("fishing table: FAILED: game 550: the second seat's shots: "
                                                    "([1-9][0-9]*) shots told, 0 bullets flew, \\1 nets, "
                                                    "[0-9]+ fish killed \\([0-9]+ of [0-9]+ gone\\) \\(")))
        << r.out;
}

// After the first catch the game's screen asks the guide to tell the new
// player of the bet unlock: a tip whose button cannot be touched unlocks
// nothing, and the step fails naming the tip.
TEST(ByRunTest, AnUnlockTipWhoseButtonAsksForNothingFailsTheFirstTablesStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    ASSERT_TRUE(replaceInFile(
        content / "bundles/by/game/ui/by_guideui/by_guideui.tpl.json",
        R"("name": "btn_unlock", "rect": { "sizeDelta": [200, 80] }, "components": [ { "type": "Image" }, { "type": "Button" } ])",
        R"("name": "btn_unlock", "rect": { "sizeDelta": [200, 80] }, "components": [ { "type": "Image" } ])"));
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 "
                       "--log-level error --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"fishing table: FAILED: game 550: the guide told of the bet unlock, but its "
                                     "button unlocked no bet level (",
                                     "result         failed at fishing table: game 550: the guide told of the bet "
                                     "unlock"}),
              "")
        << r.out;
}

// The seat's lock marks the fish its guns lock: an effect script that takes
// the marks over and shows none fails the step naming the locks granted.
TEST(ByRunTest, LocksThatMarkNoFishFailTheFirstTablesStep) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    std::ofstream(content / "bundles/by/uiqv/game/uiqv/by_effectui.lua", std::ios::app)
        << "function by_effectui.InitLocker() return true end\n"
           "function by_effectui.ShowLock() return true end\n";
    auto r = runClient("--game 550 --clock stepped --seed 5 --duration 0.2 --play 7 --step-timeout 12 "
                       "--log-level error --content " + content.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("fishing table: FAILED: game 550: the table granted the seat "
                                                    "[1-9][0-9]* locks, but no lock mark showed over a fish it "
                                                    "locked \\(")))
        << r.out;
}
