// The largest fishing table's drops of props at a kill: the table's rules
// that name them, the settlement that carries them, and whole runs (one
// client per test) whose drops are spoilt.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RunHelpers.h"
#include "operator/FishTableLedger.h"
#include "operator/FishTableStandIn.h"
#include "operator/PeerSocket.h"
#include "operator/TableLayouts.h"
#include "operator/Wait.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;
using localop::Bytes;
using localop::FishPropDrop;
using localop::FishTableStandIn;
using localop::hexBytes;

// A player of the table on loopback: writes its messages, reads them with their type.
class TablePlayer {
public:
    explicit TablePlayer(uint16_t port) : c_(localop::connectLoopback(port)) {}
    bool ok() const { return c_ != nullptr; }
    bool write(const Bytes& message) {
        Bytes frame{3, 1, uint8_t((message.size() + 4) >> 8), uint8_t(message.size() + 4)};
        frame.insert(frame.end(), message.begin(), message.end());
        return c_->write(frame);
    }
    // The next message of `type`, empty when none came in time.
    Bytes until(uint8_t type) {
        for (int i = 0; i < 200; ++i) {
            Bytes head, body;
            if (!c_->readExact(head, 4, localop::Ms(3000))) return {};
            const size_t total = size_t(head[2]) << 8 | head[3];
            if (total < 4 || !c_->readExact(body, total - 4, localop::Ms(3000))) return {};
            if (!body.empty() && body[0] == type) return body;
        }
        return {};
    }

private:
    std::unique_ptr<localop::Connection> c_;
};

}  // namespace

// "prop-drop TYPE PROP COUNT [PROP COUNT]": one or two props a kill of the
// type drops; ids and counts in their wire widths, a count from 1.
TEST(FishItemRunTest, PropDropRulesAreReadAndADamagedOneIsNamed) {
    testsupport::TempDir dir("fishitem_rules");
    struct Case {
        std::string text;
        std::map<uint32_t, FishPropDrop> drops;  // when read
        bool read = true;
    };
    const Case cases[] = {
        {"prop-drop 525 365 1 368 2\nprop-drop 40 368 1 # one prop\n", {{525, {365, 368, 1, 2}}, {40, {368, 0, 1, 0}}}},
        {"prop-drop 40 368 1\nprop-drop 40 365 255\n", {{40, {365, 0, 255, 0}}}},
        {"prop-drop 40 368 0\n", {}, false},
        {"prop-drop 40 368 256\n", {}, false},
        {"prop-drop 40 0 1\n", {}, false},
        {"prop-drop 40 65536 1\n", {}, false},
        {"prop-drop 40 368\n", {}, false},
        {"prop-drop 40 368 1 365\n", {}, false},
        {"prop-drop 40 368 1 365 0\n", {}, false},
        {"prop-drop 40 368 1 mine 1\n", {}, false},
        {"prop-drop 40 368 1 365 1 7\n", {}, false},
        {"prop-drop -40 368 1\n", {}, false},
        {"prop-drop 262144 368 1\n", {}, false},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "rules.txt";
        std::ofstream(file, std::ios::trunc) << c.text;
        std::string why;
        const auto rules = localop::readFishPayRules(file.string(), &why);
        if (c.read) {
            ASSERT_TRUE(rules) << why;
            EXPECT_EQ(rules->propDrops, c.drops) << c.text;
        } else {
            EXPECT_FALSE(rules) << c.text;
            std::string line = c.text.substr(0, c.text.find('\n'));
            EXPECT_EQ(why, file.string() + " line 1: \"" + line + "\" is not a pay rule") << c.text;
        }
    }
}

// A net of his kills a fish of a type the table drops props for and one it
// does not: the first record of the settlement carries the drop flag (bit
// 16) and its 8-byte drop record, the second none.
TEST(FishItemRunTest, TheSettlementOfAKillThatDropsCarriesItsDropRecord) {
    auto trace = localop::FishSpawnTrace::read(std::string(HALL_SOURCE_DIR) +
                                               "/content/fishspawn/trace_tg1_swatch1_lineup1.txt");
    ASSERT_TRUE(trace);
    auto plan = localop::FishTablePlan::quiet();
    plan.killPercent = 100;
    plan.propDrops = {{3, {365, 368, 1, 2}}};
    FishTableStandIn table(*trace, plan, 1);
    TablePlayer player(table.server().port());
    ASSERT_TRUE(player.ok());
    Bytes login(412, 0);
    login[0] = 1;
    login[4] = 0xE9, login[5] = 0x03;  // user 1001
    ASSERT_TRUE(player.write(login));
    ASSERT_FALSE(player.until(2).empty());
    ASSERT_TRUE(player.write(FishTableStandIn::seatShot(7, 45, 500, FishTableStandIn::kSeat)));
    ASSERT_FALSE(player.until(5).empty());
    // His report: seat 2, the request bit, two fish (main 1, sub 0, type 3; main 1, sub 1, type 4).
    const Bytes report = hexBytes(
        "06 07 2600 00000000 00000000 00000000 0000000000000000 00000000 00000000"
        " 00000C0000400000 00000000 00000000"
        " 0000100010400000 00000000 00000000");
    ASSERT_TRUE(player.write(report));
    // Head: shot 7, two fish at seat 2, bet 500 at 16, the multiply 1 at 29; then
    // each fish with its multiple 2, the first with bit 16 and props 365 x1, 368 x2.
    const Bytes settled = hexBytes(
        "06 07 2200 00000000 00000000 00000000 F401000000000000 00000000 00 01 0000"
        " 02000D0000400000 00000000 00000000 6D01 7001 01 02 00 00"
        " 0200100010400000 00000000 00000000");
    EXPECT_EQ(player.until(6), settled);
    const auto n = table.counts();
    EXPECT_EQ(n.propDrops, (std::map<uint16_t, size_t>{{365, 1}, {368, 1}}));
    EXPECT_EQ(n.propsDropped, (std::map<uint16_t, size_t>{{365, 1}, {368, 2}}));
}

// 23 by hand: ten slots of six words from 4; a fish's creation frame and
// track frame in the high halves (a track frame below 0 as a signed half).
TEST(FishItemRunTest, TheFillFishNoticeFollowsItsLayout) {
    std::vector<FishTableStandIn::FillSlot> slots(10);
    slots[0] = {4, 300, 4, 0, 200501};
    slots[2] = {6, 300, 12, -2, 200502};
    Bytes expected = hexBytes("17000000"
                              " 04002C01 04000000 350F0300 00000000 00000000 00000000"
                              " 00000000 00000000 00000000 00000000 00000000 00000000"
                              " 06002C01 0C00FEFF 360F0300 00000000 00000000 00000000");
    expected.resize(244, 0);
    EXPECT_EQ(FishTableStandIn::fillFishNotice(slots), expected);
}

// The fill fish of a table's rules ("fill-fish TYPE TRACK", at most eight)
// come in one message at the frame they name ("fill-fish-at N"), slots 1 and 3 empty,
// main ids from 200501, each also among the special fish it announced.
TEST(FishItemRunTest, TheTableFillsInItsFishInOneMessage) {
    testsupport::TempDir dir("fishitem_fill");
    const fs::path file = dir / "rules.txt";
    std::ofstream(file) << "fill-fish 4 4\nfill-fish 6 12\nfill-fish-at 3\nfill-fish 3 11\n";
    std::string why;
    const auto rules = localop::readFishPayRules(file.string(), &why);
    ASSERT_TRUE(rules) << why;
    EXPECT_EQ(rules->fillFish, (std::vector<std::pair<uint16_t, uint16_t>>{{4, 4}, {6, 12}, {3, 11}}));
    ASSERT_EQ(rules->fillFishAt, 3);
    for (const std::string bad : {"fill-fish 0 4", "fill-fish 65536 4", "fill-fish 4", "fill-fish 4 -1", "fill-fish 4 4 4",
                                  "fill-fish-at 0", "fill-fish-at", "fill-fish-at 3 4", "fill-fish-lost 0",
                                  "fill-fish-lost 9"}) {
        std::ofstream(file, std::ios::trunc) << bad << "\n";
        EXPECT_FALSE(localop::readFishPayRules(file.string(), &why)) << bad;
        EXPECT_EQ(why, file.string() + " line 1: \"" + bad + "\" is not a pay rule");
    }
    {
        std::ofstream nine(file, std::ios::trunc);
        for (int i = 0; i < 9; ++i) nine << "fill-fish 4 4\n";
    }
    EXPECT_FALSE(localop::readFishPayRules(file.string(), &why));
    EXPECT_EQ(why, file.string() + " line 9: \"fill-fish 4 4\" is not a pay rule");

    auto trace = localop::FishSpawnTrace::read(std::string(HALL_SOURCE_DIR) +
                                               "/content/fishspawn/trace_tg1_swatch1_lineup1.txt");
    ASSERT_TRUE(trace);
    auto plan = localop::FishTablePlan::quiet();
    plan.fillFish = rules->fillFish;
    plan.fillFishAt = *rules->fillFishAt;
    FishTableStandIn table(*trace, plan, 1);
    TablePlayer player(table.server().port());
    ASSERT_TRUE(player.ok());
    Bytes login(412, 0);
    login[0] = 1;
    login[4] = 0xE9, login[5] = 0x03;
    ASSERT_TRUE(player.write(login));
    ASSERT_FALSE(player.until(2).empty());
    const Bytes fill = player.until(23);
    ASSERT_EQ(fill.size(), 244u);
    const auto word = [&](size_t slot, size_t w) { return uint32_t(localop::readLe(fill, 4 + 24 * slot + 4 * w, 4)); };
    const auto made = table.specialsMade();
    ASSERT_EQ(made.size(), 3u);
    const uint32_t at = uint32_t(made[0].frame);
    const std::vector<std::array<uint32_t, 3>> want{{0, 4, 4}, {2, 6, 12}, {4, 3, 11}};  // slot, type, track
    for (size_t i = 0; i < want.size(); ++i) {
        const auto [slot, type, track] = want[i];
        EXPECT_EQ(word(slot, 0), type | at << 16) << slot;
        EXPECT_EQ(word(slot, 1), track) << slot;
        EXPECT_EQ(word(slot, 2), FishTableStandIn::kFirstFillMain + i) << slot;
        EXPECT_EQ(made[i].type, int32_t(type));
        EXPECT_EQ(made[i].mainId, int32_t(FishTableStandIn::kFirstFillMain + i));
        EXPECT_EQ(made[i].track, int32_t(track));
    }
    for (const size_t empty : {1, 3, 5, 6, 7, 8, 9})
        for (size_t w = 0; w < 6; ++w) EXPECT_EQ(word(empty, w), 0u) << empty;
    EXPECT_EQ(table.counts().fishFilled,
              (std::map<uint32_t, uint16_t>{{200501, 4}, {200502, 6}, {200503, 3}}));
}

// The tour's first and third fish drop props to his seat when his nets kill
// them. A screen that never takes a prop's arrival: the icons fly to his
// gun, and the step names the props that never reached his screen.
TEST(FishItemRunTest, DroppedPropsThatNeverReachHisScreenFailTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            replaceFirstInFile(content / "bundles/torvekby1/uiqv/game/uiqv/torvekby1_gameui.lua",
                               "function ui.UtPropNumDrop(propId)", "function ui.UtPropNumDropUnused(propId)");
        },
        {"the table dropped 3 props at his kills (365 x1, 368 x2), 3 flew to his gun and 0 reached his screen",
         "props dropped 3 (365 x1, 368 x2; 4 props), 3 flew, 0 reached his screen"});
}

namespace {

// The table's rules fill in three fish of the stage in one message; a
// planted case adds its rule to them.
void fillThreeFish(const fs::path& content, const std::string& more) {
    const fs::path rules = content / "operator/fishtables/torvekby1_pay.txt";
    std::stringstream text;
    text << std::ifstream(rules).rdbuf();
    ASSERT_NE(text.str().find("fill-fish 4 4\nfill-fish 6 12\nfill-fish 5 11\n"), std::string::npos);
    std::ofstream(rules, std::ios::app) << more;
}

}  // namespace

// The table fills in three fish of the stage in one message. A table that
// counts its second as told and leaves its slot empty: the client makes the
// third where the table told the second, and the step names both.
TEST(FishItemRunTest, AFillFishTheTableLeftOutOfItsMessageFailsTheStep) {
    expectFailedTour([](const fs::path& content) { fillThreeFish(content, "fill-fish-lost 2\n"); },
        {"special fish ", " 2 5 200503 0 11 0 differs from the table's ", " 2 6 200502 0 12 0"});
}

// A fill fish of a type the game has no model for: the step names its missing file.
TEST(FishItemRunTest, AFillFishOfATypeTheGameHasNoModelForFailsTheStepNamingIt) {
    expectFailedTour(
        [](const fs::path& content) { fillThreeFish(content, "fill-fish 9999 12\n"); },
        {"the game's content is missing or broken: ", "load asset failed: torvekby1/game/fish/prefab/9999"});
}
