// Whole runs of the largest fishing table that check one fish kind each,
// one client per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

}  // namespace

// The octopus (17) the table orders at his gun turns to its point by his
// seat and fires a fish shot there. Without its attack clip its attack ends
// before the shot's frame: the step names the octopus that never fired.
TEST(FishKindRunTest, AnOctopusWhoseAttackEndsBeforeItsShotFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            replaceFirstInFile(content / "bundles/torvekby1/game/fish/prefab/17/17.tpl.json",
                               ", { \"asset\": \"torvekby1/game/fish/prefab/17@attack0\" }", "");
        },
        {"the giant attacker 200129 (type 17) attacked his gun and fired no shot",
         "1 giant attackers, 0 fired, 0 shots burst, 0 hit his gun"});
}

// The table slows a small fish (8) of the tour and frees it again. A message
// script that leaves the status's start to no one: the fish swims on at its
// own speed, and the step names the fish the table slowed.
TEST(FishKindRunTest, AFishTheTableSlowedThatNeverSwamSlowerFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            replaceFirstInFile(content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gamemsg.lua",
                               "if id == FISH_STATUS_APPEAR then", "if id == -FISH_STATUS_APPEAR then");
        },
        {"the table slowed fish 200119 by 1 steps, and it never swam slower",
         "1 fish slowed, 1 freed (200119: 1.00 of its speed for 0 logic frames"});
}

// Small fish of two types say their lines as they come, when hit and when
// they die. A dead line of the tour's slowed type (8) that lost its text is
// dropped as the game reads its fish configs, and its step names it.
TEST(FishKindRunTest, ASpeechLineWithoutItsTextFailsTheStepNamingIt) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    replaceFirstInFile(content / "bundles/torvekby1/game/profiles/qarv_fishconfig/qarv_fishconfig.data.json",
                       "{\"speakContent\": \"You got me\", \"speakRate\": 100}", "{\"speakRate\": 100}");
    const auto r = finish(startClient("--game 57 --clock stepped --seed 3 --duration 0.2 --step-timeout 30 "
                                     "--log-level error --content " + content.string()));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"FAILED: game 57: the game's content is missing or broken: ",
                                     "torvekby1/game/profiles/QARV_FishConfig: fish config[7].deadSpeakInfo[0] has no "
                                     "speakContent; the line is dropped"}),
              "")
        << r.out;
}

// A stand-by fish (1005) breaks its swim now and then with its stand-by
// clip. One whose stand-by clip lasts no time turns to stand-by while its
// body plays nothing: the step names the fish.
TEST(FishKindRunTest, AStandbyFishWhoseBodyNeverPlaysItsStandbyClipFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            replaceFirstInFile(content / "bundles/torvekby1/game/fish/prefab/1005/standby0.asset.json", "\"length\": 0.4",
                               "\"length\": 0");
        },
        {"the stand-by fish 200113 (type 1005) turned to stand-by ", " times, and its body played a stand-by clip 0 times",
         "stand-by: 4 fish, "});
}
