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
