// The art kit on his seat marker at the largest table: whole runs (one client
// per test) whose marker template is spoilt fail the step naming the piece.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunHelpers.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

// Replaces one text of the marker's template with another.
void spoilMarker(const fs::path& content, const std::string& from, const std::string& to) {
    const fs::path tpl =
        content / "bundles/torvekby1/game/effect/gun/prefab/eff_guninfo_weizhi/eff_guninfo_weizhi.tpl.json";
    std::stringstream text;
    text << std::ifstream(tpl).rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
    std::ofstream(tpl, std::ios::trunc) << s;
}

// A halo without its delay shows at once: the step names the early showings.
TEST(FishArtKitRunTest, AHaloThatShowsBeforeItsDelayFailsTheStep) {
    expectFailedTour([](const fs::path& content) { spoilMarker(content, "\"delayTime\": 0.5", "\"delayTime\": 0"); },
                     {"the halo of his seat marker showed ", " after its delay of 0.5 s and ", " before it"});
}

// A binding that names no track of the glint leaves its speed track unbound
// and its controller at its own pace.
TEST(FishArtKitRunTest, AGlintWhoseSpeedTrackIsUnboundFailsTheStep) {
    expectFailedTour([](const fs::path& content) { spoilMarker(content, "\"speed\",", "\"no-speed\","); },
                     {"the glint of his seat marker ran at 1 and 0.5 of its speed, its tracks ask 2 and 0.5"});
}

}  // namespace
