// Whole runs of the largest fishing table that check one fish kind each,
// one client per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

// A short whole tour of the table, on a copy of the content that `plant` changed.
Run plantedTour(const std::string& tour, const std::function<void(const fs::path&)>& plant) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    std::ofstream(content / "operator/fishtables/torvekby1_tour.txt", std::ios::trunc) << "# planted\n" << tour;
    plant(content);
    return finish(startClient("--game 57 --clock stepped --seed 3 --duration 0.2 --step-timeout 30 --log-level error "
                              "--content " + content.string()));
}

}  // namespace

// The octopus (17) the table orders at his gun turns to its point by his
// seat and fires a fish shot there. Without its attack clip its attack ends
// before the shot's frame: the step names the octopus that never fired.
TEST(FishKindRunTest, AnOctopusWhoseAttackEndsBeforeItsShotFailsTheStep) {
    auto r = plantedTour("10 200129 17 3\n", [](const fs::path& content) {
        replaceFirstInFile(content / "bundles/torvekby1/game/fish/prefab/17/17.tpl.json",
                           ", { \"asset\": \"torvekby1/game/fish/prefab/17@attack0\" }", "");
    });
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, {"] fishing table: FAILED: game 57: ",
                                     "the giant attacker 200129 (type 17) attacked his gun and fired no shot",
                                     "1 giant attackers, 0 fired, 0 shots burst, 0 hit his gun"}),
              "")
        << r.out;
}
