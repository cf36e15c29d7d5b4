// Whole runs of the largest fishing table that check what a perform fish's
// show drives through its timeline, one client per test.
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

const fs::path kShow161 = "bundles/torvekby1/game/fish/prefab/eff_dead_161_timeline";

// The table's whole tour on a copy of the content that `plant` changed:
// its step fails, showing `parts` in this order.
void expectFailedTour(const std::function<void(const fs::path&)>& plant, const std::vector<std::string>& parts) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    plant(content);
    const Run r = finish(startClient("--game 57 --clock stepped --seed 3 --duration 0.2 --step-timeout 30 "
                                     "--log-level error --content " + content.string()));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    std::vector<std::string> inOrder{"] fishing table: FAILED: game 57: "};
    inOrder.insert(inOrder.end(), parts.begin(), parts.end());
    EXPECT_EQ(missingInOrder(r.out, inOrder), "") << r.out;
}

}  // namespace

// The hero 161's show counts one step per gold burst on its counter by
// its timeline's animation events. Without the events that start each
// step's count the counter stays at 0, and the step names the show.
TEST(FishShowRunTest, AShowWhoseCounterNeverCountsFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            replaceFirstInFile(content / kShow161 / "show_controls.asset.json", "\"method\": \"StartInc\"",
                               "\"method\": \"StartIncrease\"");
        },
        {"the burst counter of fish 200127 (type 161) counted 0, the table told ",
         "clip controls of 1 shows: burst counters 0 as told, banners 1 in and out, glows 1 opened and closed"});
}

// The show's result clip follows the table's multiplier: a result whose
// two clips trade places plays the wrong one.
TEST(FishShowRunTest, AResultClipAgainstTheMultiplierFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            replaceFirstInFile(content / kShow161 / "eff_dead_161_timeline.tpl.json",
                               "\"successClip\": \"multi_success\",\n       \"failedClip\": \"multi_failed\"",
                               "\"successClip\": \"multi_failed\",\n       \"failedClip\": \"multi_success\"");
        },
        {"the result clip of fish 200127 (type 161) played \"multi_", "result clips 0 as the multiplier"});
}
