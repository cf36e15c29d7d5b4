#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "operator/CardTableOperators.h"
#include "operator/FishGameTable.h"
#include "operator/FishTableStandIn.h"
#include "operator/PayloadCipher.h"
#include "operator/PeerSocket.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

std::string source(const std::string& rel) { return std::string(HALL_SOURCE_DIR) + "/" + rel; }

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Bytes of `size` zeros with hand-written hex placed at offsets.
Bytes golden(size_t size, std::initializer_list<std::pair<size_t, std::string_view>> parts) {
    Bytes b(size, 0);
    for (const auto& [at, hex] : parts) {
        const Bytes part = hexBytes(hex);
        for (size_t i = 0; i < part.size(); ++i) b.at(at + i) = part[i];
    }
    return b;
}

StageTimetable demoStage(const StageSources& from) {
    std::string error;
    auto t = StageTimetable::read(from.lineup, from.swatch, from.lineupId, from.swatchId, from.lineupRuns, &error);
    EXPECT_TRUE(t) << error;
    return t ? *t : StageTimetable{};
}
StageTimetable byStage() { return demoStage(StageSources::byDemo(source("content"))); }
StageTimetable rizodaStage() { return demoStage(StageSources::rizodaDemo(source("content"))); }

// The client's end of the table socket: plain frames, bounded reads.
struct TableClient {
    std::unique_ptr<Connection> c;
    explicit TableClient(uint16_t port) : c(connectLoopback(port)) {}
    bool send(const Bytes& payload) { return c && c->write(outerFrame(payload)); }
    Bytes read() {
        Bytes head, payload;
        if (!c || !c->readExact(head, 4, Ms(2000)) || head[0] != 3) return {};
        if (!c->readExact(payload, be16(head.data() + 2) - 4u, Ms(2000))) return {};
        return payload;
    }
    bool silent() {
        Bytes b;
        return !c->readExact(b, 1, Ms(150));
    }
};

// A table login of user 1234 at table 125.
Bytes loginRequest() { return golden(404, {{0, "01 ff"}, {4, "d2040000"}, {40, "7c000000"}}); }
bool loggedIn(TableClient& client) { return client.send(loginRequest()) && !client.read().empty(); }
// Shot 7 at 45 degrees from barrel 1 of seat 0, bet 10.
Bytes shot() { return golden(24, {{0, "05 07 2d00 01 00"}, {8, "0a00000000000000"}}); }

// The first game's table of `plan` with its client seated at frame 0.
struct SeatedTable {
    FishGameTable table;
    TableClient client;
    explicit SeatedTable(TablePlan plan, const FishTableWire& wire = byTableWire(), StageTimetable stage = byStage())
        : table(wire, std::move(stage), std::move(plan)), client(table.port()) {
        table.fixFrame(0);
        EXPECT_TRUE(loggedIn(client));
    }
    // Says what became due up to `frame`.
    bool advanceTo(int32_t frame) {
        table.fixFrame(frame);
        return table.advanceTo(frame);
    }
};

TEST(StageTimetableTest, ReadsPhasesAndSwatchesAsTheStagePlaysThem) {
    struct Case {
        const char* name;
        const char* lineup;
        const char* swatch;
        bool lineupRuns;
        std::vector<StageSpawn> spawns;
    };
    const Case cases[] = {
        {"a phase closed by @ counts, one left open is dropped", "[3]{10-20}(5,1)(6,2)@{30-40}(7,0)", "", true,
         {{11, 50001, 100}, {12, 50002, 100}}},
        {"the next { closes a phase; ids count on within a line-up", "[1]{5-6}(1,0){8-9}(1,1)@", "", true,
         {{5, 50001, 100}, {9, 50002, 100}}},
        {"a single fish without a track takes no main id", "", "[1](3,40,0,0)(100,40,12,7)(4,41,2,0)", true,
         {{40, 1, 100}, {41, 2, 4}}},
        {"entries dated inside a phase are passed over, not made late", "[1]{5-6}(9,0)@",
         "[1](3,5,1,0)(4,5,1,0)(5,7,1,0)", true, {{5, 50001, 100}, {7, 3, 5}}},
        {"without line-ups the swatch runs through", "[1]{5-6}(9,0)@", "[1](3,5,1,0)(4,5,1,0)(5,7,1,0)", false,
         {{5, 1, 3}, {5, 2, 4}, {7, 3, 5}}},
        {"other ids are read past", "[2]{5-6}(9,0)@", "[2](3,5,1,0)[1](6,8,1,0)", true, {{8, 1, 6}}},
    };
    for (const Case& c : cases) {
        std::string error;
        const int32_t lineupId = std::string_view(c.lineup).substr(0, 3) == "[3]" ? 3 : 1;
        auto t = StageTimetable::parse(c.lineup, c.swatch, lineupId, 1, c.lineupRuns, &error);
        ASSERT_TRUE(t) << c.name << ": " << error;
        EXPECT_EQ(t->run(100), c.spawns) << c.name;
    }
}

TEST(StageTimetableTest, RefusesDamagedTextsAndMissingFiles) {
    const std::pair<const char*, const char*> damaged[] = {
        {"[1]{5-}(1,0)@", ""}, {"[1]{5-6}(1,", ""}, {"", "[1](3,5,1"}, {"", "[x](3,5,1,0)"},
        {"", "[1](3,5,1,9999999999)"}, {"[1]{5-6}(1,0)@[1]{7-8}(1,0)@", ""},
    };
    for (const auto& [lineup, swatch] : damaged) {
        std::string error;
        EXPECT_FALSE(StageTimetable::parse(lineup, swatch, 1, 1, true, &error)) << lineup << swatch;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(StageTimetable::read("/nonexistent/lineup.txt", "/nonexistent/swatch.txt", 1, 1, true, &error));
    EXPECT_EQ(error, "/nonexistent/lineup.txt: cannot be read");
}

TEST(StageTimetableTest, SaysWhereTwoTracesPart) {
    const std::vector<StageSpawn> made = {{2, 1, 8}, {10, 2, 100}};
    EXPECT_EQ(StageTimetable::firstDifference(made, made), std::nullopt);
    EXPECT_EQ(StageTimetable::firstDifference(made, {{2, 1, 8}, {11, 2, 100}}),
              "spawn 2: the operator made main id 2 of type 100 at frame 10, the client main id 2 of type 100 at "
              "frame 11");
    EXPECT_EQ(StageTimetable::firstDifference(made, {{2, 1, 8}}),
              "the client did not make main id 2 of type 100 at frame 10");
    EXPECT_EQ(StageTimetable::firstDifference({}, {{2, 1, 8}}),
              "the operator did not make main id 1 of type 8 at frame 2");
}

TEST(FishGameTableTest, TheDemoStagesMatchTheirCommittedTraces) {
    std::string why;
    const auto byTour = readFishTour(source("content/operator/fishtables/by_tour.txt"), &why);
    const auto rizodaTour = readFishTour(source("content/operator/fishtables/rizoda1_tour.txt"), &why);
    ASSERT_TRUE(byTour && rizodaTour) << why;
    TablePlan byPlan;
    byPlan.tour = retoldTour(*byTour);
    FishGameTable by(byTableWire(), byStage(), byPlan);
    EXPECT_EQ(StageTimetable::format(by.trace(1199)), slurp(source("content/operator/fishtables/by_trace.txt")));
    TablePlan rizodaPlan;
    rizodaPlan.tour = retoldTour(*rizodaTour);
    rizodaDemoPlan(rizodaPlan);
    FishGameTable rizoda(rizodaTableWire(), rizodaStage(), rizodaPlan);
    EXPECT_EQ(StageTimetable::format(rizoda.trace(1199)),
              slurp(source("content/operator/fishtables/rizoda1_trace.txt")));
    // Only what the stage has made by then.
    EXPECT_EQ(by.trace(40), (std::vector<StageSpawn>{
                                {2, 1, 8}, {8, 150002, 16}, {10, 2, 100}, {12, 150003, 91}, {16, 150004, 5},
                                {20, 150009, 27}, {26, 150010, 29}, {30, 150011, 42}, {36, 150006, 45},
                                {40, 50001, 100}}));
}

TEST(FishGameTableTest, LoginTellsTheStageAndItsLivingFish) {
    struct Case {
        const char* game;
        const FishTableWire& wire;
        StageTimetable stage;
        int32_t frame;
        const char* head;  // stage 1, swatch 1, line-up 1 at the frame
        std::array<const char*, 3> fish;  // main id, flags, frames swum
    };
    const Case cases[] = {
        {"first game, a line-up group among its fish", byTableWire(), byStage(), 45, "02 05 0101 2d00",
         {"01000000 00000000 2b000000", "02000000 00000000 23000000", "51c30000 00000000 05000000"}},
        {"second game, its swatch alone", rizodaTableWire(), rizodaStage(), 30, "02 05 0101 1e00",
         {"01000000 00000000 14000000", "02000000 00000000 14000000", "03000000 00000000 0a000000"}},
    };
    for (const Case& c : cases) {
        FishGameTable table(c.wire, c.stage);
        table.fixFrame(c.frame);
        TableClient client(table.port());
        ASSERT_TRUE(client.send(loginRequest()));
        // User 1234 with 100,000 gold named "player"; 268 bytes with three fish.
        EXPECT_EQ(client.read(), golden(268, {{0, c.head},
                                              {16, "d2040000"},
                                              {24, "a086010000000000"},
                                              {48, "706c61796572"},
                                              {156, "030c0100"},
                                              {232, c.fish[0]},
                                              {244, c.fish[1]},
                                              {256, c.fish[2]}}))
            << c.game;
        EXPECT_EQ(table.counts().logins, 1u);
    }
}

TEST(FishGameTableTest, EchoesShotsRefusesSomeAndTakesTheBets) {
    TablePlan plan;
    plan.failEvery = 3;
    plan.killPercent = 100;
    FishGameTable table(byTableWire(), byStage(), plan);
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(client.send(shot()));
        EXPECT_EQ(client.read(), shot());
    }
    ASSERT_TRUE(client.send(shot()));
    EXPECT_EQ(client.read(), hexBytes("04 00 01 00 01"));  // seat 0, refused, barrel 1
    ASSERT_TRUE(client.send(hexBytes("05 07 2d00")));  // cut short: dropped unanswered
    EXPECT_TRUE(client.silent());
    // The refused shot's bullet still flies on the client: its net, at the
    // bet of its shot, catches nothing however sure the kill.
    ASSERT_TRUE(client.send(golden(36, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "20400000"}})));
    EXPECT_EQ(client.read(), golden(32, {{0, "06 07 0000 82860100"}, {16, "0a00000000000000"}}));
    EXPECT_EQ(table.counts().kills, 0u);
    const auto counts = table.counts();
    EXPECT_EQ(counts.shots, 3u);
    EXPECT_EQ(counts.refusedShots, 1u);
    EXPECT_EQ(counts.badRequests, 1u);
    // The refused shot's coins stay taken, as both games' clients keep them.
    EXPECT_EQ(table.gold(), 100000 - 30);
    EXPECT_EQ(table.ledger().spent, 30);
    EXPECT_EQ(table.ledger().shots, 2);
    EXPECT_EQ(table.ledger().refused, 1);
}

TEST(FishGameTableTest, SettlesNetsInEachGamesLayout) {
    TablePlan plan;
    plan.killPercent = 100;
    plan.multiples = {{3, 5}};
    {
        FishGameTable table(byTableWire(), byStage(), plan);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        // Net of shot 7, seat 0, bet 10: fish 1 (type 8) and fish 50001 sub 2 (type 100).
        ASSERT_TRUE(client.send(golden(40, {{0, "06 07 2400"}, {16, "0a00000000000000"}, {32, "20400000 9045d430"}})));
        EXPECT_EQ(client.read(), golden(40, {{0, "06 07 2000 c8860100"}, {16, "0a00000000000000"},
                                             {32, "20400000 9045d430"}}));
        // Three fish named in the bytes of two: dropped unanswered.
        ASSERT_TRUE(client.send(golden(40, {{0, "06 08 3400"}, {32, "20400000 9045d430"}})));
        EXPECT_TRUE(client.silent());
        EXPECT_EQ(table.counts().kills, 2u);
        EXPECT_EQ(table.counts().coinsCredited, 40);
        EXPECT_EQ(table.counts().badRequests, 1u);
    }
    {
        FishGameTable table(rizodaTableWire(), rizodaStage(), plan);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        // Fish 1 of type 3 (pays 5) and fish 3 sub 1 of type 100, the type beside each.
        ASSERT_TRUE(client.send(golden(48, {{0, "06 07 2400"}, {16, "0a00000000000000"},
                                            {32, "00400000 03000000 00c20000 64000000"}})));
        EXPECT_EQ(client.read(), golden(48, {{0, "06 07 2000 e6860100"}, {16, "0a00000000000000"},
                                             {32, "00400000 03000000 00c20000 64000000"}}));
        EXPECT_EQ(table.counts().coinsCredited, 70);
    }
    {
        // The client's net carries no bet: the bet of its shot (7 of seat 0) pays.
        FishGameTable table(byTableWire(), byStage(), plan);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        ASSERT_TRUE(client.send(shot()));
        ASSERT_EQ(client.read(), shot());
        ASSERT_TRUE(client.send(golden(36, {{0, "06 07 1400"}, {32, "20400000"}})));
        // 100,000 - 10 + 2 x 10
        EXPECT_EQ(client.read(), golden(36, {{0, "06 07 1000 aa860100"}, {16, "0a00000000000000"}, {32, "20400000"}}));
    }
}

// The bomb's killer reports its blast's catch (39): every fish of it dies
// at the seat's last bet, answered as a net of no shot; the second game
// sends no such report and its table takes none.
TEST(FishGameTableTest, ABombsCatchDiesWholeAtTheSeatsLastBet) {
    TablePlan plan;
    plan.killPercent = 0;
    plan.multiples = {{3, 5}};
    // Seat 0, two fish: fish 1 (type 3) and fish 2 sub 1 (type 8); prop 321, shot 5, bomb type 1.
    const Bytes report = golden(24, {{0, "27 02 4101"}, {8, "05 01"}, {16, "0c400000 20820000"}});
    {
        FishGameTable table(byTableWire(), byStage(), plan);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        ASSERT_TRUE(client.send(shot()));
        ASSERT_EQ(client.read(), shot());
        ASSERT_TRUE(client.send(report));
        // 100,000 - 10 + 5 x 10 + 2 x 10
        EXPECT_EQ(client.read(), golden(40, {{0, "06 00 2000 dc860100"}, {16, "0a00000000000000"},
                                             {32, "0c400000 20820000"}}));
        // Three fish named in the bytes of two: dropped unanswered.
        ASSERT_TRUE(client.send(golden(24, {{0, "27 03 4101"}, {16, "0c400000 20820000"}})));
        EXPECT_TRUE(client.silent());
        EXPECT_EQ(table.counts().kills, 2u);
        EXPECT_EQ(table.counts().nets, 1u);
        EXPECT_EQ(table.counts().bombReports, 1u);
        EXPECT_EQ(table.counts().badRequests, 1u);
        EXPECT_EQ(table.ledger().gold, 100060);
    }
    {
        FishGameTable table(rizodaTableWire(), rizodaStage(), plan);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        ASSERT_TRUE(client.send(report));
        EXPECT_TRUE(client.silent());
        EXPECT_EQ(table.counts().kills, 0u);
    }
}

TEST(FishGameTableTest, KillsFollowTheSeed) {
    auto answer = [](uint64_t seed) {
        TablePlan plan;
        plan.seed = seed;
        plan.killPercent = 50;
        FishGameTable table(byTableWire(), byStage(), plan);
        TableClient client(table.port());
        client.send(loginRequest());
        client.read();
        Bytes net = golden(32, {{0, "06 01 8400"}});
        for (uint32_t main = 1; main <= 8; ++main)
            for (int i = 0; i < 4; ++i) net.push_back(uint8_t((main << 14) >> (8 * i)));
        client.send(net);
        return client.read();
    };
    const Bytes first = answer(5);
    ASSERT_GE(first.size(), 32u);
    EXPECT_EQ(answer(5), first);
    EXPECT_LE(first.size(), 32u + 8 * 4);
}

// Until its first plain kills are in, a table kills every fish a net names,
// whatever its draw; then the draw decides again (here: none dies).
TEST(FishGameTableTest, UntilItsFirstPlainKillsAreInEveryNamedFishDies) {
    TablePlan plan;
    plan.killPercent = 0;
    plan.firstPlainKills = 2;
    FishGameTable table(byTableWire(), byStage(), plan);
    TableClient client(table.port());
    client.send(loginRequest());
    client.read();
    // Three fish each: the count in the head's high bits, as in the seed's net.
    auto netOf = [](uint32_t from, uint32_t to) {
        Bytes net = golden(32, {{0, "06 01 3400"}});
        for (uint32_t main = from; main <= to; ++main)
            for (int i = 0; i < 4; ++i) net.push_back(uint8_t((main << 14) >> (8 * i)));
        return net;
    };
    // Three fish named, the first two die: one 32-bit word each after the head.
    client.send(netOf(1, 3));
    const Bytes first = client.read();
    ASSERT_EQ(first.size(), 32u + 2 * 4);
    EXPECT_EQ(Bytes(first.begin() + 32, first.end()), hexBytes("00400000 00800000"));
    client.send(netOf(3, 5));
    EXPECT_EQ(client.read().size(), 32u);
    EXPECT_EQ(table.counts().kills, 2u);
}

// A type the table kills first: the first fish of it a net names dies
// whatever the draw, and counts as the table's tour kill of that type; the
// next one of it is the draw's again (here: none dies).
TEST(FishGameTableTest, TheFirstFishOfATypeItKillsFirstDiesWhateverTheDraw) {
    TablePlan plan;
    plan.killPercent = 0;
    plan.firstKills = {{5, 1}};
    FishGameTable table(byTableWire(), byStage(), plan);
    TableClient client(table.port());
    client.send(loginRequest());
    client.read();
    // Three fish: main 1 of type 3, mains 2 and 3 of type 5 (main id << 14 | type << 2).
    const auto netOf = [](std::string_view head, std::string_view fish) {
        Bytes net = golden(32, {{0, head}});
        const Bytes words = hexBytes(fish);
        net.insert(net.end(), words.begin(), words.end());
        return net;
    };
    client.send(netOf("06 01 3400", "0c400000 14800000 14c00000"));
    const Bytes answer = client.read();
    ASSERT_EQ(answer.size(), 32u + 4);
    EXPECT_EQ(Bytes(answer.begin() + 32, answer.end()), hexBytes("14800000"));
    EXPECT_EQ(table.tourKills(), (std::map<uint32_t, size_t>{{5, 1}}));
    client.send(netOf("06 01 1400", "14000100"));
    EXPECT_EQ(client.read().size(), 32u);
    EXPECT_EQ(table.counts().kills, 1u);
}

TEST(FishGameTableTest, AnswersSkillsLocksAndTakesKeepAlivesAndGunHitsSilently) {
    FishGameTable table(byTableWire(), byStage());
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    ASSERT_TRUE(client.send(hexBytes("45 00")));
    EXPECT_TRUE(client.silent());
    ASSERT_TRUE(client.send(hexBytes("20 05 00")));  // a fish's bullet 5 hit the gun
    EXPECT_TRUE(client.silent());
    ASSERT_TRUE(client.send(hexBytes("20 07 02")));  // part 2 of bullet 7, then part 4
    EXPECT_TRUE(client.silent());
    ASSERT_TRUE(client.send(hexBytes("20 07 04")));
    EXPECT_TRUE(client.silent());
    ASSERT_TRUE(client.send(hexBytes("0c 80 03 02 00000000")));  // seat 2 asks skill 3, paid with its prop
    EXPECT_EQ(client.read(), hexBytes("0c 80 03 02 00000000"));
    ASSERT_TRUE(client.send(hexBytes("46 00 00 00 20400000")));
    EXPECT_EQ(client.read(), hexBytes("46 00 00 00 20400000"));
    ASSERT_TRUE(client.send(hexBytes("4d 00 03 00")));
    EXPECT_EQ(client.read(), hexBytes("4d 00 03 00"));
    const auto counts = table.counts();
    EXPECT_EQ(counts.keepAlives, 1u);
    EXPECT_EQ(counts.skills, 1u);
    EXPECT_EQ(counts.locks, 1u);
    EXPECT_EQ(counts.skillEnds, 1u);
    EXPECT_EQ(counts.gunHits, 3u);
    EXPECT_EQ(counts.gunHitParts, (std::map<uint8_t, std::set<uint8_t>>{{5, {0}}, {7, {2, 4}}}));
}

// A table planted to refuse a skill answers it with result 1 beside the
// seat; other skills are still granted.
TEST(FishGameTableTest, ARefusedSkillIsAnsweredWithItsResult) {
    TablePlan plan;
    plan.refusedSkills = {105};
    FishGameTable table(byTableWire(), byStage(), plan);
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    ASSERT_TRUE(client.send(hexBytes("0c 00 69 02 00000000")));  // seat 0 asks the triple shot (105)
    EXPECT_EQ(client.read(), hexBytes("0c 01 69 02 00000000"));
    ASSERT_TRUE(client.send(hexBytes("0c 40 68 02 00000000")));  // seat 1 asks the double shot (104)
    EXPECT_EQ(client.read(), hexBytes("0c 40 68 02 00000000"));
    EXPECT_EQ(table.counts().skills, 2u);
}

// A bet unlock is granted for the seat's next listed level only and pays
// that level's award into the seat's gold; any other is answered refused.
TEST(FishGameTableTest, UnlocksTheSeatsNextBetLevelAndPaysItsAward) {
    TablePlan plan;
    plan.unlockAwards = {{1, 100}, {2, 200}};
    FishGameTable table(rizodaTableWire(), rizodaStage(), plan);
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    const int64_t before = table.gold();
    ASSERT_TRUE(client.send(hexBytes("78 00 01 02")));  // level 2 before level 1
    EXPECT_EQ(client.read(), hexBytes("78 01 01 02"));
    ASSERT_TRUE(client.send(hexBytes("78 00 01 01")));
    EXPECT_EQ(client.read(), hexBytes("78 00 01 01"));
    ASSERT_TRUE(client.send(hexBytes("78 00 01 01")));  // once only
    EXPECT_EQ(client.read(), hexBytes("78 01 01 01"));
    ASSERT_TRUE(client.send(hexBytes("78 00 01 02")));
    EXPECT_EQ(client.read(), hexBytes("78 00 01 02"));
    ASSERT_TRUE(client.send(hexBytes("78 40 01 01")));  // another seat starts from its own first level
    EXPECT_EQ(client.read(), hexBytes("78 40 01 01"));
    ASSERT_TRUE(client.send(hexBytes("78 00 01 03")));  // not listed
    EXPECT_EQ(client.read(), hexBytes("78 01 01 03"));
    ASSERT_TRUE(client.send(hexBytes("78 00")));  // cut short: no answer
    EXPECT_TRUE(client.silent());
    EXPECT_EQ(table.gold() - before, 400);
    EXPECT_EQ(table.counts().unlocks, 3u);
    EXPECT_EQ(table.counts().badRequests, 1u);
    EXPECT_EQ(table.ledger().won, 400);

    // A table with no unlocks listed does not answer one.
    FishGameTable plain(rizodaTableWire(), rizodaStage());
    plain.fixFrame(0);
    TableClient other(plain.port());
    ASSERT_TRUE(loggedIn(other));
    ASSERT_TRUE(other.send(hexBytes("78 00 01 01")));
    EXPECT_TRUE(other.silent());
}

// Reads what the table says by itself up to its next stage, heartbeats apart
// (the first kept).
std::vector<Bytes> tableLife(FishGameTable& table, TableClient& client, Bytes& firstHeartbeat) {
    std::vector<Bytes> said;
    EXPECT_TRUE(table.advanceTo(1200));
    for (int i = 0; i < 64; ++i) {
        Bytes m = client.read();
        if (m.empty()) break;
        if (m[0] == 3) {
            if (firstHeartbeat.empty()) firstHeartbeat = m;
            continue;
        }
        said.push_back(m);
        if (m[0] == 8) break;
    }
    return said;
}

TEST(FishGameTableTest, FirstGameTableLife) {
    FishGameTable table(byTableWire(), byStage());
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    Bytes heartbeat;
    const std::vector<Bytes> said = tableLife(table, client, heartbeat);
    EXPECT_EQ(heartbeat, hexBytes("03 00 2800"));
    const std::vector<Bytes> expected = {
        // Guest 2002 sits at seat 1 with bet index 3, weapon 1 up to level 5, 50,000 gold, level 7.
        golden(160, {{0, "13 0c"}, {4, "0100"}, {9, "01 05"}, {16, "d2070000"}, {24, "50c3000000000000"},
                     {48, "6775657374"}, {136, "07000000"}}),
        // Fish 150001 of type 20 on track 3, made at frame 100.
        golden(24, {{0, "15 14 6400 03006400 f1490200"}}),
        hexBytes("40 1e 00 00"),
        hexBytes("0a 000000 d2070000"),
        // The next stage: toll gate 1, swatch 1, line-up 1; seat 0 keeps its 100,000.
        golden(40, {{0, "08 05 0101"}, {8, "a086010000000000"}}),
    };
    EXPECT_EQ(said, expected);
    EXPECT_FALSE(table.advanceTo(1200));  // all said once
}

TEST(FishGameTableTest, ATickingTableSpeaksWhileTheClientIsSilent) {
    FishGameTable table(byTableWire(), byStage());
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    table.tick(Ms(5));
    EXPECT_TRUE(client.silent());  // nothing due at frame 0
    table.fixFrame(40);
    EXPECT_EQ(client.read(), hexBytes("03 00 2800"));
}

// Once the last client has gone the ticker sleeps until a login: the next
// player's table speaks again while he stays silent.
TEST(FishGameTableTest, ATickingTableLeftByItsPlayerSpeaksAgainForTheNext) {
    FishGameTable table(byTableWire(), byStage());
    table.fixFrame(0);
    table.tick(Ms(5));
    {
        TableClient first(table.port());
        ASSERT_TRUE(loggedIn(first));
        table.fixFrame(40);
        EXPECT_EQ(first.read(), hexBytes("03 00 2800"));
    }
    ASSERT_TRUE(waitFor([&] { return table.server().openCount() == 0; }));
    table.fixFrame(80);
    TableClient second(table.port());
    ASSERT_TRUE(loggedIn(second));
    table.fixFrame(120);
    // Its stage's other words of those frames may come first.
    Bytes heard = second.read();
    for (int i = 0; i < 20 && !heard.empty() && heard[0] != 3; ++i) heard = second.read();
    EXPECT_EQ(heard, hexBytes("03 00 7800"));
}

// A tour fish is told at its frame as a special fish; the first net that
// names it kills it whatever the kill chance, a later one finds it dead.
// A spared one (a planted fault) never dies, however sure the kill chance.
TEST(FishGameTableTest, ATourFishDiesAtTheFirstNetThatNamesIt) {
    for (const bool spared : {false, true}) {
        SCOPED_TRACE(spared ? "spared" : "touring");
        TablePlan plan;
        plan.killPercent = spared ? 100 : 0;
        TablePlan::Special octopus;
        octopus.at = 2;
        octopus.mainId = 3;
        octopus.type = 16;
        octopus.spared = spared;
        plan.tour = {octopus};
        FishGameTable table(byTableWire(), byStage(), plan);
        table.fixFrame(0);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        table.fixFrame(2);
        ASSERT_TRUE(table.advanceTo(2));
        const Bytes told = client.read();
        ASSERT_EQ(told.size(), 24u);
        EXPECT_EQ(told[0], 21);
        EXPECT_EQ(told[1], 16);
        EXPECT_EQ(Bytes(told.begin() + 8, told.begin() + 12), hexBytes("03000000"));
        // Fish 3 of type 16: 100,000 + 2 x 10.
        const Bytes net = golden(36, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "40c00000"}});
        if (spared) {
            // Nothing paid: the gold stays 100,000.
            ASSERT_TRUE(client.send(net));
            EXPECT_EQ(client.read(), golden(32, {{0, "06 07 0000 a0860100"}, {16, "0a00000000000000"}}));
            EXPECT_EQ(table.tourKills(), (std::map<uint32_t, size_t>{}));
            EXPECT_EQ(table.counts().kills, 0u);
            EXPECT_EQ(table.ledger().fault, "tour-spared");
            continue;
        }
        ASSERT_TRUE(client.send(net));
        EXPECT_EQ(client.read(),
                  golden(36, {{0, "06 07 1000 b4860100"}, {16, "0a00000000000000"}, {32, "40c00000"}}));
        ASSERT_TRUE(client.send(net));
        EXPECT_EQ(client.read(), golden(32, {{0, "06 07 0000 b4860100"}, {16, "0a00000000000000"}}));
        EXPECT_EQ(table.tourKills(), (std::map<uint32_t, size_t>{{16, 1}}));
        EXPECT_EQ(table.counts().kills, 1u);
        EXPECT_EQ(table.ledger().fault, "");
    }
}

// A fish dies once: two nets in flight that name it (two barrels of a split
// gun, a net and a blast) pay it once; the later finds it dead. A new
// stage's fish may take a killed fish's ids: they die again.
TEST(FishGameTableTest, AFishTheTableKilledDiesNoMoreUntilTheNextStage) {
    TablePlan plan;
    plan.killPercent = 100;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.stageChanges = {{3, 1}};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    // Net of shot 7, seat 0, bet 10: fish 1 (type 8), paid 2 x 10.
    const Bytes net = golden(36, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "20400000"}});
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read(), golden(36, {{0, "06 07 1000 b4860100"}, {16, "0a00000000000000"}, {32, "20400000"}}));
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read(), golden(32, {{0, "06 07 0000 b4860100"}, {16, "0a00000000000000"}}));
    // A blast's catch naming it: nothing dies, at no bet (no shot taken).
    ASSERT_TRUE(client.send(golden(20, {{0, "27 01 4101"}, {8, "05 01"}, {16, "20400000"}})));
    EXPECT_EQ(client.read(), golden(32, {{0, "06 00 0000 b4860100"}}));
    EXPECT_EQ(seated.table.counts().kills, 1u);
    // The next stage opens at frame 3: its fish 1 dies again.
    ASSERT_TRUE(seated.advanceTo(3));
    EXPECT_EQ(client.read(), golden(40, {{0, "08 05 0101"}, {8, "b486010000000000"}}));
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read(), golden(36, {{0, "06 07 1000 c8860100"}, {16, "0a00000000000000"}, {32, "20400000"}}));
    EXPECT_EQ(seated.table.counts().kills, 2u);
    EXPECT_EQ(seated.table.ledger().gold, 100040);
}

// The first game's table fires a freeze shot from the seat at its frame
// (84: shot 250, seat 0, three steps); the seat's freeze net (85) naming
// the fish its blast covered is counted and not answered; one naming more
// fish than it holds is dropped.
TEST(FishGameTableTest, TheFirstGamesTableFiresAFreezeShotAndHearsItsNet) {
    TablePlan plan;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.freezeShots = {2};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(2));
    EXPECT_EQ(client.read(), hexBytes("54 fa 00 00 11010000"));
    // Fish 1 of type 8 and fish 2 of type 10.
    ASSERT_TRUE(client.send(hexBytes("55 fa 00 02 20400000 28800000")));
    EXPECT_TRUE(client.silent());
    ASSERT_TRUE(client.send(hexBytes("55 fa 00 03 20400000 28800000")));
    EXPECT_TRUE(client.silent());
    EXPECT_EQ(seated.table.counts().freezeShots, 1u);
    EXPECT_EQ(seated.table.counts().freezeNets, 1u);
    EXPECT_EQ(seated.table.counts().badRequests, 1u);
    EXPECT_EQ(seated.table.counts().kills, 0u);
}

// A god lamp's fish of the tour is told 12 frames after the table granted
// the god lamp (108), before its own frame, with the lamp bit; no net
// catches it while it passes its portal, its first 40 frames.
TEST(FishGameTableTest, AGodLampsFishComesAfterTheLampAndPassesItsPortalUncaught) {
    TablePlan plan;
    plan.killPercent = 100;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.tour = {{.at = 100, .type = 294, .mainId = 3, .track = 104, .throughPortal = true}};
    rizodaDemoPlan(plan);
    plan.stageChanges.clear();
    plan.boss.at = -1;
    plan.heartbeatEvery = 0;
    SeatedTable seated(plan, rizodaTableWire(), rizodaStage());
    TableClient& client = seated.client;
    // Skill 108 of seat 0, paid with its prop: granted.
    ASSERT_TRUE(client.send(hexBytes("0c 00 6c 02 00000000")));
    EXPECT_EQ(client.read(), hexBytes("0c 00 6c 02 00000000"));
    ASSERT_TRUE(seated.advanceTo(12));
    const Bytes told = client.read();
    ASSERT_EQ(told.size(), 28u);
    EXPECT_EQ(told[0], 21);
    EXPECT_EQ(Bytes(told.begin() + 20, told.begin() + 24), hexBytes("40000000"));  // the lamp bit
    // Fish 3 of type 294, named while it passes its portal, then once it is out.
    const Bytes net = golden(40, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "00c00000 26010000"}});
    seated.table.fixFrame(51);  // nothing else is due
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read().size(), 32u);
    seated.table.fixFrame(52);
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read().size(), 40u);
    EXPECT_EQ(seated.table.tourKills(), (std::map<uint32_t, size_t>{{294, 1}}));
}

// The first game's table orders a fish to attack at its frame (31: seat 0,
// the order's count as its shot id, shot type 0, main id, sub id); no net
// kills the fish before the order's end, and one after it does.
TEST(FishGameTableTest, TheFirstGamesTableOrdersAnAttackAndSparesTheFishUntilItsEnd) {
    TablePlan plan;
    plan.killPercent = 100;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.heartbeatEvery = 0;
    plan.attacks = {{.at = 2, .until = 4, .mainId = 1, .type = 8, .target = 0}};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    // Net of shot 7, seat 0, bet 10: fish 1 (type 8).
    const Bytes net = golden(36, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "20400000"}});
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read(), golden(32, {{0, "06 07 0000 a0860100"}, {16, "0a00000000000000"}}));
    ASSERT_TRUE(seated.advanceTo(2));
    EXPECT_EQ(client.read(), hexBytes("1f 00 01 00 01000000 00000000"));
    EXPECT_FALSE(seated.advanceTo(3));  // nothing more is due
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read(), golden(32, {{0, "06 07 0000 a0860100"}, {16, "0a00000000000000"}}));
    EXPECT_FALSE(seated.advanceTo(4));
    ASSERT_TRUE(client.send(net));
    EXPECT_EQ(client.read(), golden(36, {{0, "06 07 1000 b4860100"}, {16, "0a00000000000000"}, {32, "20400000"}}));
    EXPECT_TRUE(client.silent());
    EXPECT_EQ(seated.table.counts().attackOrders, 1u);
    EXPECT_EQ(seated.table.counts().kills, 1u);
}

// The first game's table gives the seat a support weapon (40: seat 0, prop
// 365, phase 0 taken up) and has it thrown (phase 1) at their frames.
TEST(FishGameTableTest, TheFirstGamesTableGivesTheSeatASupportWeaponAndThrowsIt) {
    TablePlan plan;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.heartbeatEvery = 0;
    plan.supports = {{.at = 2, .thrownAt = 3, .propId = 365}};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(2));
    EXPECT_EQ(client.read(), hexBytes("28 00 6d01 00 00"));
    ASSERT_TRUE(seated.advanceTo(3));
    EXPECT_EQ(client.read(), hexBytes("28 00 6d01 01 00"));
    EXPECT_TRUE(client.silent());
    EXPECT_EQ(seated.table.counts().supportsTaken, 1u);
    EXPECT_EQ(seated.table.counts().supportsThrown, 1u);
}

// The first game's second seat fires while it is at the table: its shots (5,
// seat 1, ids from 200, the angles in turn) and, frames later, each one's net
// naming no fish (6); none once it left.
TEST(FishGameTableTest, TheFirstGamesSecondSeatFiresAndItsEmptyNetsFollow) {
    TablePlan plan;
    plan.special.at = plan.boss.at = -1;
    plan.heartbeatEvery = 0;
    plan.arriveAt = 1;
    plan.leaveAt = 8;
    plan.secondFire = {.from = 1, .every = 3, .shots = 5, .netAfter = 1};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(1));
    ASSERT_EQ(client.read().at(0), 19);  // it came
    ASSERT_TRUE(seated.advanceTo(2));
    EXPECT_EQ(client.read(), hexBytes("05 C8 E2FF 00 01 0000 0A00000000000000 00 00000000000000"));
    ASSERT_TRUE(seated.advanceTo(3));
    EXPECT_EQ(client.read(), hexBytes("06 C8 0100 000000000000000000000000 0A00000000000000 0000000000000000"));
    ASSERT_TRUE(seated.advanceTo(5));
    EXPECT_EQ(client.read(), hexBytes("05 C9 F6FF 00 01 0000 0A00000000000000 00 00000000000000"));
    ASSERT_TRUE(seated.advanceTo(6));
    EXPECT_EQ(client.read(), hexBytes("06 C9 0100 000000000000000000000000 0A00000000000000 0000000000000000"));
    // Its third shot would come at 8, as it leaves: the leave only.
    ASSERT_TRUE(seated.advanceTo(12));
    EXPECT_EQ(client.read().at(0), 10);
    EXPECT_TRUE(client.silent());
}

// The second seat's last net kills the newest lone fish of the stage seen for
// 20 frames (its word: main id << 14 | type << 2); its earlier nets name none.
TEST(FishGameTableTest, TheFirstGamesSecondSeatsLastNetKillsTheNewestLoneFishSeenAWhile) {
    constexpr int32_t kNetAt = 65;
    const std::vector<StageSpawn> living = byStage().livingAt(kNetAt, 240);
    const StageSpawn* newest = nullptr;
    for (const StageSpawn& s : living)
        if (s.type != StageTimetable::kGroupType && s.frame <= kNetAt - 20) newest = &s;
    ASSERT_NE(newest, nullptr);
    TablePlan plan;
    plan.special.at = plan.boss.at = -1;
    plan.heartbeatEvery = 0;
    plan.arriveAt = 1;
    plan.leaveAt = 200;
    plan.secondFire = {.from = 60, .every = 3, .shots = 2, .netAfter = 1, .killing = 1};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(1));
    ASSERT_EQ(client.read().at(0), 19);
    ASSERT_TRUE(seated.advanceTo(62));
    EXPECT_EQ(client.read().at(0), 5);
    EXPECT_EQ(client.read(), hexBytes("06 C8 0100 000000000000000000000000 0A00000000000000 0000000000000000"));
    ASSERT_TRUE(seated.advanceTo(kNetAt));
    EXPECT_EQ(client.read().at(0), 5);
    Bytes net = hexBytes("06 C9 1100 000000000000000000000000 0A00000000000000 0000000000000000 00000000");
    const uint32_t word = uint32_t(newest->mainId) << 14 | uint32_t(newest->type) << 2;
    for (size_t i = 0; i < 4; ++i) net[32 + i] = uint8_t(word >> (8 * i));
    EXPECT_EQ(client.read(), net) << newest->mainId << " " << newest->type;
    EXPECT_EQ(seated.table.counts().secondKills, 1u);
    EXPECT_EQ(seated.table.counts().kills, 0u);
}

// The first game's table grants the seat a through shot (19: seat 0, its
// gold, special type 1 at 152); the seat's next shot marked as one is echoed
// and costs nothing, a second marked shot is refused, and the shot is over
// (117) its frames after the table heard it.
TEST(FishGameTableTest, TheFirstGamesTableGrantsAThroughShotFreeOnceAndEndsIt) {
    TablePlan plan;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.heartbeatEvery = 0;
    plan.throughShot = {.at = 2, .lasts = 3};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(2));
    const Bytes grant = client.read();
    ASSERT_EQ(grant.size(), 160u);
    EXPECT_EQ(Bytes(grant.begin(), grant.begin() + 8), hexBytes("13 00 00 00 0000 0000"));
    EXPECT_EQ(Bytes(grant.begin() + 16, grant.begin() + 32), hexBytes("d2040000 00000000 a086010000000000"));
    EXPECT_EQ(grant[152], 1);
    const int64_t goldBefore = seated.table.gold();
    // [5][shot id 7][angle][virtual 0][seat 0][bet 10 LE64][through 1][multiply 0], padded to 24.
    Bytes shot = hexBytes("05 07 0000 00 00 0000 0a00000000000000 01 00 000000000000");
    ASSERT_TRUE(client.send(shot));
    EXPECT_EQ(client.read(), shot);
    EXPECT_EQ(seated.table.gold(), goldBefore);
    shot[1] = 8;
    ASSERT_TRUE(client.send(shot));
    EXPECT_EQ(client.read(), hexBytes("04 00 01 01 00"));  // seat 0 refused, a through shot, barrel 0
    EXPECT_EQ(seated.table.gold(), goldBefore);
    ASSERT_TRUE(seated.advanceTo(5));
    EXPECT_EQ(client.read(), hexBytes("75 00 07"));
    EXPECT_TRUE(client.silent());
    EXPECT_EQ(seated.table.counts().throughGranted, 1u);
    EXPECT_EQ(seated.table.counts().throughFired, 1u);
    EXPECT_EQ(seated.table.counts().throughEnded, 1u);
}

// A granted through shot that falls on the table's refusal count is still
// fired free: it took nothing, so a refusal would keep coins never paid.
TEST(FishGameTableTest, AGrantedThroughShotIsNotRefusedOnTheRefusalCount) {
    TablePlan plan;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.heartbeatEvery = 0;
    plan.failEvery = 1;
    plan.throughShot = {.at = 2, .lasts = 3};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(2));
    ASSERT_EQ(client.read().size(), 160u);
    const int64_t goldBefore = seated.table.gold();
    const Bytes shot = hexBytes("05 07 0000 00 00 0000 0a00000000000000 01 00 000000000000");
    ASSERT_TRUE(client.send(shot));
    EXPECT_EQ(client.read(), shot);
    EXPECT_EQ(seated.table.gold(), goldBefore);
    // A plain shot on the count is refused as before, and keeps its bet.
    ASSERT_TRUE(client.send(hexBytes("05 08 0000 00 00 0000 0a00000000000000 00 00 000000000000")));
    EXPECT_EQ(client.read(), hexBytes("04 00 01 00 00"));
    EXPECT_EQ(seated.table.gold(), goldBefore - 10);
    EXPECT_EQ(seated.table.counts().throughFired, 1u);
    EXPECT_EQ(seated.table.counts().refusedShots, 1u);
}

// A tour kind's drop rides on its death in the first game's net result: the
// fish word's drop bit, then prop 1 and 2 and their counts; no other death
// drops anything.
TEST(FishGameTableTest, ATourKindsDeathCarriesItsDropInTheNet) {
    TablePlan plan;
    plan.killPercent = 100;
    plan.tour = {{.at = 2, .type = 69, .mainId = 3}};
    plan.tourDrops[69] = {10300, 1};
    SeatedTable seated(plan);
    ASSERT_TRUE(seated.advanceTo(2));
    ASSERT_EQ(seated.client.read().size(), 24u);  // the goldfish told
    // Fish 3 of type 69 (its word 0xc114), then fish 4 of the type: a fish of the stage, no drop.
    const Bytes net = golden(36, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "14c10000"}});
    ASSERT_TRUE(seated.client.send(net));
    EXPECT_EQ(seated.client.read(), golden(44, {{0, "06 07 1000 b4860100"},
                                               {16, "0a00000000000000"},
                                               {32, "15c10000 3c28 0000 01 00 00 00"}}));
    ASSERT_TRUE(seated.client.send(golden(36, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "14010100"}})));
    EXPECT_EQ(seated.client.read(),
              golden(36, {{0, "06 07 1000 c8860100"}, {16, "0a00000000000000"}, {32, "14010100"}}));
}

// The second game's net result carries a tour kind's drop the same way:
// the fish word's drop bit, its kill type, then the 8 bytes of drops.
TEST(FishGameTableTest, ASecondGameTourKindsDeathCarriesItsDropInTheNet) {
    TablePlan plan;
    plan.killPercent = 100;
    plan.tour = {{.at = 2, .type = 298, .mainId = 3, .track = 1}};
    plan.tourDrops[298] = {10300, 1};
    SeatedTable seated(plan, rizodaTableWire(), rizodaStage());
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(2));
    ASSERT_FALSE(client.read().empty());  // the go-turtle told
    // Fish 3 of type 298 (its word 0xc000, the type beside it), then fish 4 of the type: a fish of the stage, no drop.
    const Bytes net = golden(40, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "00c00000 2a010000"}});
    ASSERT_TRUE(client.send(net));
    const Bytes first = client.read();
    ASSERT_EQ(first.size(), 48u);
    EXPECT_EQ(Bytes(first.begin() + 32, first.end()), hexBytes("01c00000 2a010000 3c28 0000 01 00 00 00"));
    ASSERT_TRUE(client.send(golden(40, {{0, "06 07 1400"}, {16, "0a00000000000000"}, {32, "00000100 2a010000"}})));
    const Bytes again = client.read();
    ASSERT_EQ(again.size(), 40u);
    EXPECT_EQ(Bytes(again.begin() + 32, again.end()), hexBytes("00000100 2a010000"));
}

// A told fish whose type its game's table messages cannot carry (the first
// game's fish word names 7 bits of type, the second's kill type + 1000 x
// multiple) is left out with an error naming it, never cut to another type.
TEST(FishGameTableTest, AToldFishOfATypeTheTableCannotCarryIsLeftOut) {
    struct Case {
        const FishTableWire& wire;
        StageTimetable (*stage)();
        uint32_t fits, tooLarge;
        std::string error;
    };
    const Case cases[] = {
        {byTableWire(), byStage, 127, 1000,
         "first fishing table: fish type 1000 (main id 3) does not fit the table's fish type field (at most 127): "
         "not told\n"},
        {byTableWire(), byStage, 42, 128,
         "first fishing table: fish type 128 (main id 3) does not fit the table's fish type field (at most 127): "
         "not told\n"},
        {rizodaTableWire(), rizodaStage, 124, 1001,
         "second fishing table: fish type 1001 (main id 3) does not fit the table's fish type field (at most 999): "
         "not told\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        TablePlan plan;
        plan.tour = {{.at = 2, .type = c.tooLarge, .mainId = 3, .track = 1}, {.at = 2, .type = c.fits, .mainId = 4, .track = 1}};
        plan.special.type = c.tooLarge;
        testing::internal::CaptureStderr();
        FishGameTable table(c.wire, c.stage(), plan);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, c.error + std::string(c.error).replace(c.error.find("main id 3"), 9, "main id 150001"));
        const std::vector<StageSpawn> trace = table.trace(1199);
        EXPECT_NE(std::find(trace.begin(), trace.end(), StageSpawn{2, 4, int32_t(c.fits)}), trace.end());
        for (const StageSpawn& s : trace) EXPECT_NE(s.type, int32_t(c.tooLarge)) << s.frame << " " << s.mainId;
        table.fixFrame(0);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        table.fixFrame(2);
        ASSERT_TRUE(table.advanceTo(2));
        // Only the fish that fits is told: main id 4 (bytes 8 to 11 of the first game's record, 12 to 15 of the second's).
        const Bytes told = client.read();
        ASSERT_GE(told.size(), 16u);
        EXPECT_EQ(told[0], 21);
        const size_t mainAt = &c.wire == &byTableWire() ? 8 : 12;
        EXPECT_EQ(Bytes(told.begin() + long(mainAt), told.begin() + long(mainAt) + 4), hexBytes("04000000"));
    }
}

// A boss stage as the second game's table plays it: its stage notice (8,
// effect 2) at its frame, then the stone boss told with the frame the game
// brings it as its creation, where the trace has it too.
TEST(FishGameTableTest, ABossStageIsToldAndItsFishComeWhenTheGameBringsThem) {
    TablePlan plan;
    plan.stageChanges = {{2, 2}};
    plan.tour = {{.at = 2, .type = 124, .mainId = 3, .track = 101, .extraInfo = 0x0A, .comesAfter = 50}};
    FishGameTable table(rizodaTableWire(), rizodaStage(), plan);
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    table.fixFrame(2);
    ASSERT_TRUE(table.advanceTo(2));
    // Toll gate 1, boss stage; line-up 1, swatch 1; the seat's 100,000.
    EXPECT_EQ(client.read(), golden(40, {{0, "08 06 0101"}, {8, "a086010000000000"}}));
    // Created at 52, told at 2 on track 101, main id 3, the stone boss's flags.
    EXPECT_EQ(client.read(), golden(28, {{0, "15 00 3400 7c000000 65000200 03000000"}, {20, "0a000000"}}));
    const std::vector<StageSpawn> trace = table.trace(1199);
    EXPECT_NE(std::find(trace.begin(), trace.end(), StageSpawn{52, 3, 124}), trace.end());
}

// The first game's demo: a helmet of the tour closes up under a defence (3),
// a puffer king and an octopus turn violent (4), a jellyfish slows down
// under ice (1, one slow step in bits 21-23) and a sea horse stands still
// under a freeze (5, the hold bit 24), each 6 frames after its telling and
// for 40 frames; a fish of another kind is told no status. The puffer king
// and the octopus are then ordered to attack the seat (31), 50 frames after
// their telling: the octopus at its attack point 1, before seat 0's gun.
TEST(FishGameTableTest, TheFirstGamesDemoToldItsFishTheirStatuses) {
    TablePlan plan;
    plan.special.at = -1;
    plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.heartbeatEvery = 0;
    plan.tour = {{.at = 2, .type = 42, .mainId = 7},       {.at = 3, .type = 5, .mainId = 8},
                 {.at = 4, .type = 16, .mainId = 0x10203}, {.at = 5, .type = 45, .mainId = 9},
                 {.at = 6, .type = 63, .mainId = 10},      {.at = 7, .type = 27, .mainId = 11}};
    byDemoPlan(plan);
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(60));
    std::vector<Bytes> statuses, attacks;
    for (int i = 0; i < 30 && statuses.size() + attacks.size() < 12; ++i) {
        Bytes m = client.read();
        if (m.empty()) break;
        if (m[0] == 54 || m[0] == 55) statuses.push_back(m);
        if (m[0] == 31) attacks.push_back(m);
    }
    EXPECT_TRUE(client.silent());
    // [55][2 units of 20 frames][sub id][0][main id][extra: the status in bits 25-31, its effects below];
    // [54][status][sub id][0][main id].
    const std::vector<Bytes> expected = {
        hexBytes("37 02 00 00 07000000 00000006"), hexBytes("37 02 00 00 08000000 00000008"),
        hexBytes("37 02 00 00 03020100 00000008"), hexBytes("37 02 00 00 09000000 00002002"),
        hexBytes("37 02 00 00 0a000000 0000000b"), hexBytes("36 03 00 00 07000000"),
        hexBytes("36 04 00 00 08000000"),          hexBytes("36 04 00 00 03020100"),
        hexBytes("36 01 00 00 09000000"),          hexBytes("36 05 00 00 0a000000"),
    };
    EXPECT_EQ(statuses, expected);
    // [31][target][shot id][shot type][main id][sub id].
    EXPECT_EQ(attacks, (std::vector<Bytes>{hexBytes("1f 00 01 00 08000000 00000000"),
                                           hexBytes("1f 01 02 00 03020100 00000000")}));
    EXPECT_EQ(seated.table.counts().attackOrders, 2u);
}

// The first game's demo orders its jellyfish, ranged attackers, to fire at
// the seat's gun 10 frames after their telling: not the first two (the game
// drops a ranged attack on a player who came less than 5 s before), the
// third a plain bullet (shot type 0), the fourth a salvo (9); no more.
TEST(FishGameTableTest, TheFirstGamesDemoOrdersItsLaterJellyfishToFireAtTheSeat) {
    TablePlan plan;
    plan.special.at = -1;
    plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.heartbeatEvery = 0;
    plan.seat = 2;
    plan.tour = {{.at = 2, .type = 45, .mainId = 9},       {.at = 3, .type = 45, .mainId = 10},
                 {.at = 4, .type = 45, .mainId = 11},      {.at = 5, .type = 45, .mainId = 0x10203},
                 {.at = 6, .type = 20, .mainId = 12},      {.at = 7, .type = 45, .mainId = 13}};
    byDemoPlan(plan);
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(60));
    std::vector<Bytes> attacks;
    for (int i = 0; i < 30; ++i) {
        Bytes m = client.read();
        if (m.empty()) break;
        if (m[0] == 31) attacks.push_back(m);
    }
    // [31][target: seat 2][shot id][shot type][main id][sub id].
    EXPECT_EQ(attacks, (std::vector<Bytes>{hexBytes("1f 02 01 00 0b000000 00000000"),
                                           hexBytes("1f 02 02 09 03020100 00000000")}));
    using Order = std::pair<uint32_t, uint8_t>;
    EXPECT_EQ(seated.table.counts().attackShots, (std::map<uint8_t, Order>{{1, {45, 0}}, {2, {45, 9}}}));
}

// A new stage's notice (8, effect 1) starts the stage's frames again: the
// heartbeats and a later login count from it; the notices that all fish
// leave (effect 0) and of a boss stage (2) do not.
TEST(FishGameTableTest, ANewStageCountsItsFramesFromItsNotice) {
    TablePlan plan;
    plan.special.at = plan.boss.at = -1;
    plan.arriveAt = plan.leaveAt = -1;
    plan.stageChanges = {{3, 0}, {5, 1}, {7, 2}};
    SeatedTable seated(plan);
    TableClient& client = seated.client;
    ASSERT_TRUE(seated.advanceTo(40));
    // All fish leave, the next stage (toll gate 1, line-up 1, swatch 1), a boss stage; each with the seat's 100,000.
    for (const char* effect : {"08 04 0101", "08 05 0101", "08 06 0101"})
        EXPECT_EQ(client.read(), golden(40, {{0, effect}, {8, "a086010000000000"}})) << effect;
    EXPECT_EQ(client.read(), hexBytes("03 00 2300"));  // frame 40 is the next stage's 35th
    TableClient again(seated.table.port());
    ASSERT_TRUE(again.send(loginRequest()));
    const Bytes login = again.read();
    ASSERT_GE(login.size(), 6u);
    EXPECT_EQ(login[4] | login[5] << 8, 35);
}

TEST(FishGameTableTest, ReadsATourAndNamesADamagedLine) {
    const std::string path = testing::TempDir() + "/fishtable_tour.txt";
    struct Case {
        std::string text, why;  // why empty: read
    };
    const Case cases[] = {
        {"# kinds\n60 150002 16 3 # octopus\n\n70 150003 91 0 spared\n80 150004 294 1 portal spared\n", ""},
        {"60 150002 16\n", "line 1: \"60 150002 16\" is not \"frame main-id type track\""},
        {"60 150002 16 3\n-1 4 8 3\n", "line 2: \"-1 4 8 3\" is not \"frame main-id type track\""},
        {"60 262144 16 3\n", "line 1: \"60 262144 16 3\" is not \"frame main-id type track\""},
        {"60 5 16 3 9\n", "line 1: \"60 5 16 3 9\" is not \"frame main-id type track\""},
        {"60 5 16 3 spared 1\n", "line 1: \"60 5 16 3 spared 1\" is not \"frame main-id type track\""},
        {"60 5 16 3 portal portal\n", "line 1: \"60 5 16 3 portal portal\" is not \"frame main-id type track\""},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::trunc) << c.text;
        std::string why;
        const auto tour = readFishTour(path, &why);
        if (c.why.empty()) {
            ASSERT_TRUE(tour) << why;
            ASSERT_EQ(tour->size(), 3u);
            EXPECT_EQ((*tour)[0].at, 60);
            EXPECT_EQ((*tour)[0].mainId, 150002u);
            EXPECT_EQ((*tour)[0].type, 16u);
            EXPECT_EQ((*tour)[0].track, 3u);
            EXPECT_EQ((*tour)[1].type, 91u);
            EXPECT_FALSE((*tour)[0].spared);
            EXPECT_TRUE((*tour)[1].spared);
            EXPECT_FALSE((*tour)[1].throughPortal);
            EXPECT_TRUE((*tour)[2].spared && (*tour)[2].throughPortal);
            // A god lamp's fish is told once, however often the others are.
            const auto told = retoldTour(*tour);
            EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const auto& f) { return f.type == 294; }), 1);
            EXPECT_EQ(told.size(), 9u);
        } else {
            EXPECT_FALSE(tour) << c.text;
            EXPECT_EQ(why, path + " " + c.why);
        }
    }
    std::string why;
    EXPECT_FALSE(readFishTour(path + ".none", &why));
    EXPECT_EQ(why, "cannot read " + path + ".none");
}

// A table that follows a client's stepped clock takes its time from the
// client and holds what it writes until the server releases it.
TEST(FishGameTableTest, AFollowingTableTakesTheClientsTimeAndHoldsItsWords) {
    FishGameTable table(byTableWire(), byStage());
    table.tick(Ms(5));
    table.followSteps(1000);
    EXPECT_TRUE(table.followsSteps());
    TableClient client(table.port());
    ASSERT_TRUE(client.send(loginRequest()));
    ASSERT_TRUE(localop::waitFor([&] { return table.server().releaseOne(); }, Ms(3000)));
    EXPECT_EQ(client.read()[0], 2);  // the login answer, at frame 0 of the client's time
    EXPECT_EQ(table.frameNow(), 0);
    ASSERT_TRUE(table.stepTo(1000 + 40 * 50));
    EXPECT_EQ(table.frameNow(), 40);
    EXPECT_TRUE(client.silent());  // the heartbeat of frame 40 is held
    ASSERT_TRUE(table.server().releaseOne());
    EXPECT_EQ(client.read(), hexBytes("03 00 2800"));
    EXPECT_FALSE(table.server().releaseOne());
}

TEST(FishGameTableTest, SecondGameTableLife) {
    TablePlan plan;
    plan.boss.leaveStamp = 0x0102030405;
    FishGameTable table(rizodaTableWire(), rizodaStage(), plan);
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    Bytes heartbeat;
    const std::vector<Bytes> said = tableLife(table, client, heartbeat);
    ASSERT_EQ(said.size(), 5u);
    EXPECT_EQ(said[1], golden(28, {{0, "15 00 6400 14000000 03006400 f1490200"}}));
    EXPECT_EQ(said[2], golden(32, {{0, "40 1e"}, {8, "0504030201000000"}}));
    EXPECT_EQ(said[3], hexBytes("0a 000000 d2070000"));
}

TEST(FishGameTableTest, FaultsForTheClientsBadInputPaths) {
    {
        TablePlan plan;
        plan.faults.refuseLogin = true;
        FishGameTable table(byTableWire(), byStage(), plan);
        table.fixFrame(0);
        TableClient client(table.port());
        ASSERT_TRUE(client.send(loginRequest()));
        const Bytes answer = client.read();
        ASSERT_EQ(answer.size(), 232u);
        EXPECT_EQ(answer[1], 0x04);  // stage 1, result 0
        EXPECT_FALSE(table.advanceTo(100));  // a refused client hears nothing more
    }
    {
        TablePlan plan;
        plan.faults.badMark = true;
        FishGameTable table(rizodaTableWire(), rizodaStage(), plan);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        Bytes head;
        ASSERT_TRUE(client.c->readExact(head, 4, Ms(2000)));
        EXPECT_EQ(head, hexBytes("04 01 0008"));
    }
    {
        TablePlan plan;
        plan.killPercent = 100;
        plan.faults.overcountNet = true;
        FishGameTable table(byTableWire(), byStage(), plan);
        TableClient client(table.port());
        ASSERT_TRUE(loggedIn(client));
        ASSERT_TRUE(client.send(golden(36, {{0, "06 07 1400"}, {32, "20400000"}})));
        // One fish held, four announced.
        EXPECT_EQ(client.read(), golden(36, {{0, "06 07 4000 a0860100"}, {32, "20400000"}}));
    }
}

TEST(FishGameTableTest, ListensOnTheComputedTablePort) {
    EXPECT_EQ(FishGameTable::tablePort(9000, 10, 100, 125), 9004);
    EXPECT_EQ(FishGameTable::tablePort(9000, 10, 100, 100), 9002);
    EXPECT_EQ(FishGameTable::tablePort(9000, 0, 100, 125), 9002);  // a damaged room record
    uint16_t free = 0;
    {
        TableServer probe;
        free = probe.port();
    }
    FishGameTable table(byTableWire(), byStage(), {}, free);
    table.fixFrame(0);
    EXPECT_EQ(table.port(), free);
    TableClient client(free);
    ASSERT_TRUE(client.send(loginRequest()));
    EXPECT_EQ(client.read().size(), 232u);  // at frame 0 no fish lives yet
}

}  // namespace

namespace {


TEST(FishGameTableTest, TheLocalOperatorLeadsEachRoomToItsTable) {
    const std::string content = std::string(HALL_SOURCE_DIR) + "/content";
    LoopbackOperator op(content);
    op.registerGame(550, fishGameTableStandIn(byTableWire(), StageSources::byDemo(content)));
    LocalCentre& room = op.openRoom({550, 1});
    TableClient play(room.play().port());
    ASSERT_TRUE(play.send(message(225)));
    ASSERT_EQ(play.read().at(1), 232);
    // Table ports: main port, 10 tables a port, from table 100; then child 15 of the user's extra info.
    const Bytes ports = play.read();
    ASSERT_EQ(ports.size(), 20u);
    EXPECT_EQ(ports[1], 33);
    EXPECT_EQ(Bytes(ports.begin() + 12, ports.end()), hexBytes("0a000000 64000000"));
    const Bytes extra = play.read();
    ASSERT_EQ(extra.size(), 20u);
    EXPECT_EQ(extra[1], 79);
    EXPECT_EQ(extra[16], 15);
    // Table 125 is on the port the client computes.
    const uint16_t tablePort = FishGameTable::tablePort(uint32_t(readLe(ports, 8, 4)), 10, 100, 125);
    TableClient table(tablePort);
    ASSERT_TRUE(table.send(loginRequest()));
    const Bytes login = table.read();
    ASSERT_GE(login.size(), 232u);
    EXPECT_EQ(login[1], 0x05);

    // A stage that cannot be read leaves the table out (said on stderr): the login is all.
    op.registerGame(56, fishGameTableStandIn(rizodaTableWire(), {content + "/none.txt", content + "/none.txt"}));
    LocalCentre& bare = op.openRoom({56, 1});
    TableClient plain(bare.play().port());
    ASSERT_TRUE(plain.send(message(225)));
    ASSERT_EQ(plain.read().at(1), 232);
    EXPECT_TRUE(plain.silent());
}

// The stage a table tells a login: from the table's opening, or from the
// frame set for its first login however late that comes (a player who comes
// late still meets the stage early); later logins find it running on.
TEST(FishGameTableTest, AFirstLoginSetInTheStageMeetsItThere) {
    TablePlan early;
    early.firstLoginAt = 5;
    // Both tables read one hand-moved clock; the table's thread reads it too.
    const auto start = std::chrono::steady_clock::now();
    std::atomic<int64_t> elapsedMs{0};
    const FishGameTable::Clock clock = [&] { return start + std::chrono::milliseconds(elapsedMs.load()); };
    FishGameTable opened(rizodaTableWire(), rizodaStage());
    FishGameTable waiting(rizodaTableWire(), rizodaStage(), early);
    opened.useClock(clock);
    waiting.useClock(clock);
    elapsedMs += 600;
    auto loginFrame = [](FishGameTable& table) {
        TableClient client(table.port());
        if (!client.send(loginRequest())) return -1;
        const Bytes login = client.read();
        return login.size() >= 6 ? int(readLe(login, 4, 2)) : -1;
    };
    EXPECT_EQ(loginFrame(opened), 12);
    const int first = loginFrame(waiting);
    EXPECT_EQ(first, 5);
    elapsedMs += 300;
    EXPECT_EQ(loginFrame(waiting), first + 6);
}

// The tables' clients seal their messages: a room's table opens them with
// the room's cipher and seals its answers.
TEST(FishGameTableTest, EachRoomsTableSpeaksTheRoomsCipher) {
    const std::string content = std::string(HALL_SOURCE_DIR) + "/content";
    auto cipher = std::make_shared<PayloadCipher>("0123456789ab", 0x5c);
    LoopbackOperator op(content);
    op.useSessionCipher(cipher);
    op.registerGame(56, fishGameTableStandIn(rizodaTableWire(), StageSources::rizodaDemo(content)));
    op.registerGame(550, fishGameTableStandIn(byTableWire(), StageSources::byDemo(content)));
    for (const int32_t game : {56, 550}) {
        LocalCentre& room = op.openRoom({game, 1});
        Connection* table = nullptr;
        std::unique_ptr<Connection> tableConnection;
        {
            auto play = connectLoopback(room.play().port());
            ASSERT_TRUE(play && play->write(outerFrame(cipher->encrypt(message(225)), true)));
            Bytes head, payload;
            // The login answer, then the table ports (33).
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(play->readExact(head, 4, Ms(2000)));
                ASSERT_TRUE(play->readExact(payload, be16(head.data() + 2) - 4u, Ms(2000)));
            }
            auto ports = cipher->decrypt(payload);
            ASSERT_TRUE(ports && ports->size() == 20u && (*ports)[1] == 33) << game;
            tableConnection = connectLoopback(FishGameTable::tablePort(uint32_t(readLe(*ports, 8, 4)), 10, 100, 125));
            table = tableConnection.get();
        }
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->write(outerFrame(cipher->encrypt(loginRequest()), true)));
        Bytes head, payload;
        ASSERT_TRUE(table->readExact(head, 4, Ms(2000))) << game;
        ASSERT_TRUE(table->readExact(payload, be16(head.data() + 2) - 4u, Ms(2000))) << game;
        EXPECT_EQ(head[1], 0) << game;
        const Bytes login = cipher->decrypt(payload).value_or(Bytes{});
        ASSERT_GE(login.size(), 232u) << game;
        EXPECT_EQ(login[0], 2) << game;
    }
}

}  // namespace

namespace {


// With an overcounting net the second seat's own net, settled for every
// client 20 frames after it came, announces four fish and holds one.
TEST(FishGameTableTest, AnOvercountingTableAlsoSettlesTheSecondSeatsNetShort) {
    TablePlan plan;
    plan.faults.overcountNet = true;
    FishGameTable table(byTableWire(), byStage(), plan);
    table.fixFrame(0);
    TableClient client(table.port());
    ASSERT_TRUE(loggedIn(client));
    ASSERT_TRUE(table.advanceTo(80));
    std::vector<Bytes> said;
    for (Bytes m = client.read(); !m.empty() && said.size() < 8; m = client.read()) {
        if (m[0] != 3) said.push_back(m);
        if (m[0] == 6) break;
    }
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0][0], 19);  // the guest came at 60
    // Shot 1 of seat 1, bet 10, four fish announced; main id 1 of type 8 held.
    EXPECT_EQ(said[1], golden(36, {{0, "06 01 4100"}, {16, "0a00000000000000"}, {32, "20400000"}}));
}

// The table the main run registers: the first login lands at stage frame 5
// however long the client took to come, and the room's faults reach it.
TEST(FishGameTableTest, TheRunsTableTakesItsFirstLoginEarlyAndTheRoomsFaults) {
    const std::string content = source("content");
    setFishContentRoot(content);
    struct Case {
        LocalCentre::Fault fault;
        bool refuseLogin;
        uint8_t flags;  // stage 1 and the login's result
    };
    for (const Case& c : {Case{LocalCentre::Fault::None, false, 0x05}, Case{LocalCentre::Fault::BadFrameMark, false, 0x05},
                          Case{LocalCentre::Fault::None, true, 0x04}}) {
        LoopbackOperator op(content);
        op.registerGame(550, localFishGameTable(byTableWire(), &StageSources::byDemo));
        tableRules() = {};
        tableRules().tableLoginRefused = c.refuseLogin;
        LocalCentre& room = op.openRoom({550, 1}, c.fault);
        tableRules() = {};
        TableClient play(room.play().port());
        ASSERT_TRUE(play.send(message(225)));
        ASSERT_EQ(play.read().at(1), 232);
        const Bytes ports = play.read();
        ASSERT_EQ(ports.size(), 20u);
        // The road to the table takes its time: 400 ms on the table's clock.
        const std::shared_ptr<FishGameTable> opened = openFishTable(550);
        ASSERT_TRUE(opened);
        auto clockMs = std::make_shared<std::atomic<int64_t>>(0);
        opened->useClock([clockMs] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(clockMs->load()));
        });
        clockMs->store(400);
        TableClient table(FishGameTable::tablePort(uint32_t(readLe(ports, 8, 4)), 10, 100, 125));
        ASSERT_TRUE(table.send(loginRequest()));
        const Bytes login = table.read();
        ASSERT_GE(login.size(), 232u);
        EXPECT_EQ(login[1], c.flags);
        if (c.refuseLogin) continue;
        EXPECT_EQ(readLe(login, 4, 2), 5u);
        // A freeze prop (10301), which the guide's lock tip waits for; two of
        // the lock (10302), the tour's and the tip's; one charge of the rage
        // (10305), the double and the triple shot (10307, 10308).
        EXPECT_EQ(table.read(), golden(84, {{0, "74 00 0500"},
                                            {4, "3d280000 01000000"},
                                            {20, "3e280000 02000000"},
                                            {36, "41280000 01000000"},
                                            {52, "43280000 01000000"},
                                            {68, "44280000 01000000"}}));
        if (c.fault == LocalCentre::Fault::BadFrameMark) {
            Bytes head;
            ASSERT_TRUE(table.c->readExact(head, 4, Ms(2000)));
            EXPECT_EQ(head, hexBytes("04 01 0008"));
        }
    }
    EXPECT_EQ(LocalCentre::faultNamed("net-overcount"), LocalCentre::Fault::NetOvercount);
    EXPECT_EQ(LocalCentre::faultNamed("bad-frame-mark"), LocalCentre::Fault::BadFrameMark);
}

}  // namespace
