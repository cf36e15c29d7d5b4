// The largest fishing table's small-boss arrival notices, its bomb steps
// split into shares, and the leave that closes its effect layer: the pay
// rule they need, and whole runs (one client per test) where one is spoilt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "operator/FishTableLedger.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

const fs::path kPay = "operator/fishtables/torvekby1_pay.txt";

}  // namespace

// "burst-multiple TYPE M": each burst of that perform kind pays M (1 to 100).
TEST(FishArrivalRunTest, BurstMultipleRulesAreReadAndADamagedOneIsNamed) {
    testsupport::TempDir dir("fishrun_burst_rules");
    const fs::path file = dir / "rules.txt";
    std::ofstream(file) << "burst-multiple 29 40\nburst-multiple 1595 1\nburst-multiple 262143 100\n";
    std::string why;
    auto rules = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(rules) << why;
    EXPECT_EQ(rules->burstMultiples, (std::map<uint32_t, int32_t>{{29, 40}, {1595, 1}, {262143, 100}}));
    std::ofstream(file, std::ios::trunc) << "perform 29 1\n";
    rules = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(rules) << why;
    EXPECT_TRUE(rules->burstMultiples.empty());
    for (const std::string bad : {"burst-multiple", "burst-multiple 29", "burst-multiple 29 0", "burst-multiple 29 101",
                                  "burst-multiple -1 5", "burst-multiple 262144 5", "burst-multiple 29 5 5"}) {
        std::ofstream(file, std::ios::trunc) << bad << "\n";
        EXPECT_FALSE(localop::readFishPayRules(file.string(), &why)) << bad;
        EXPECT_EQ(why, file.string() + " line 1: \"" + bad + "\" is not a pay rule");
    }
}

// The crabs arrive as small bosses: a notice whose template lost its clip
// shows their icon and name and plays nothing, and the step names the clip.
TEST(FishArrivalRunTest, ASmallBossNoticeWithoutItsClipFailsTheStep) {
    expectFailedStep(
        [](const fs::path& content) {
            const fs::path tpl = content / "bundles/torvekby1/newby/game/ui/fishgame_noticecome/fishgame_noticecome.tpl.json";
            ASSERT_TRUE(replaceInFile(tpl,
                                      ",\n      \"clips\": [\n       {\n        \"asset\": "
                                      "\"torvekby1/newby/game/ui/fishgame_noticecome_clips@eff_ani_fishgame_noticecome_xs\"\n"
                                      "       }\n      ]",
                                      ""))
                << tpl;
        },
        "fishing table",
        {"the small-boss notice of fish 200116 (type 1595) never played its clip eff_ani_fishgame_noticecome_xs (",
         "small-boss notices 0 of 3 shown with icon, name and clip"});
}

// A table whose bomb steps all stay below 15 never has one split into
// shares: the step says so.
TEST(FishArrivalRunTest, ATourWithoutABigBombStepFailsTheStep) {
    expectFailedStep([](const fs::path& content) { ASSERT_TRUE(replaceInFile(content / kPay, "burst-multiple 29 40\n", "")); },
                     "fishing table",
                     {"no bomb of the whole tour was paid a step of 15 or more, so none was split into shares (",
                      "bomb shares of 0 of 0 big bombs shown"});
}

// A back button that leaves the table without closing its effect layer:
// the return to the lobby names what stayed.
TEST(FishArrivalRunTest, ALeaveThatKeepsTheEffectLayerFailsTheReturnToTheLobby) {
    expectFailedStep(
        [](const fs::path& content) {
            const fs::path script = content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua";
            ASSERT_TRUE(replaceInFile(script, "    QARV_EffectManager.Close()\n", "")) << script;
        },
        "return to lobby",
        {"he left the table by the screen's back button and its effect layer stayed: its effect manager, ",
         "its UI mediator"});
}
