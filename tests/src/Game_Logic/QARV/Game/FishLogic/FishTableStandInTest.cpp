// The table stand-in's own messages, from the wire tables by hand, and what
// it says and settles once a player logged in: heartbeats, a special fish, a
// toll-gate notice, a second seat's shots, echoed shots, seeded kills and the
// keep-alive's answer.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "operator/FishTableStandIn.h"
#include "operator/LocalCentre.h"
#include "operator/PeerSocket.h"
#include "operator/Wait.h"

namespace {

using localop::Bytes;
using localop::FishTableStandIn;
using localop::hexBytes;
using localop::readLe;

const std::string kTracePath = std::string(HALL_SOURCE_DIR) + "/content/fishspawn/trace_tg1_swatch1_lineup1.txt";

Bytes zeros(size_t n) { return Bytes(n, 0); }
Bytes cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FishTableStandInTest, ItsMessagesFollowTheirLayouts) {
    // 8: effect 1 | toll gate 3 << 2 = 0x0D; swatch 1, line-up 2; 40 bytes.
    EXPECT_EQ(FishTableStandIn::tollGateNotice(1, 3, 1, 2), cat(hexBytes("08 0D 0102"), zeros(36)));
    // 21: type 2 at 2, creation frame 300 at 4, track 7 and frame 5 at 8, main id 200001 at 12; 32 bytes.
    EXPECT_EQ(FishTableStandIn::specialFish(2, 300, 7, 5, 200001),
              cat(hexBytes("15 00 0200 2C01 0000 07000500 410D0300"), zeros(16)));
    // A boss arrival: bits 1 and 3 of the extra info at 20.
    EXPECT_EQ(FishTableStandIn::specialFish(1581, 300, 7, 0, 200001, FishTableStandIn::kBossArrival),
              cat(hexBytes("15 00 2D06 2C01 0000 07000000 410D0300 00000000 0A000000"), zeros(8)));
    // A god-lamp fish: the lamp bit 0x40 of the extra info at 20, the summoning seat 2 at 28.
    EXPECT_EQ(FishTableStandIn::lampFish(14, 300, 3, 200301, 2),
              hexBytes("15 00 0E00 2C01 0000 03000000 6D0E0300 00000000 40000000 00000000 02000000"));
    // 19: bet index 1 in bits 2-7 of byte 1, seat 0 at 4; at 8 the player's data: highest
    // bet index at 2, user id at 8, coins at 16; 168 bytes.
    Bytes enters = cat(hexBytes("13 04 0000 0000 0000 0000 0100 0000 0000 D2070000 00000000 50C3000000000000"),
                       zeros(168 - 32));
    EXPECT_EQ(FishTableStandIn::playerEnters(0, 1, 2002, 50000), enters);
    // 5: shot id 3, angle 90, bet 100 at 8, seat 1 at 19; 32 bytes.
    EXPECT_EQ(FishTableStandIn::seatShot(3, 90, 100, 1),
              cat(hexBytes("05 03 5A00 00000000 6400000000000000 0000 00 01"), zeros(12)));
}

// A client of the table on loopback: writes table messages, reads them with their type.
class TableClient {
public:
    explicit TableClient(uint16_t port) : c_(localop::connectLoopback(port)) {}
    bool ok() const { return c_ != nullptr; }
    bool write(const Bytes& message) {
        Bytes frame{3, 1, uint8_t((message.size() + 4) >> 8), uint8_t(message.size() + 4)};
        frame.insert(frame.end(), message.begin(), message.end());
        return c_->write(frame);
    }
    // The next message, empty after `waitMs` without one.
    Bytes read(int waitMs = 3000) {
        Bytes head, body;
        if (!c_->readExact(head, 4, localop::Ms(waitMs))) return {};
        const size_t total = size_t(head[2]) << 8 | head[3];
        if (total < 4 || !c_->readExact(body, total - 4, localop::Ms(waitMs))) return {};
        return body;
    }
    // Reads until a message of `type` comes; what came before is kept in `skipped`.
    Bytes until(uint8_t type, std::vector<Bytes>* skipped = nullptr) {
        for (int i = 0; i < 200; ++i) {
            Bytes m = read();
            if (m.empty()) return m;
            if (m[0] == type) return m;
            if (skipped) skipped->push_back(m);
        }
        return {};
    }

private:
    std::unique_ptr<localop::Connection> c_;
};

Bytes loginRequest(int32_t userId) {
    Bytes login(412, 0);
    login[0] = 1;
    for (int i = 0; i < 4; ++i) login[4 + size_t(i)] = uint8_t(userId >> (8 * i));
    return login;
}

// A login the table on a stepped clock has taken (and holds its answer to).
void loginOnSteppedClock(FishTableStandIn& table, TableClient& client) {
    ASSERT_TRUE(client.ok());
    ASSERT_TRUE(client.write(loginRequest(1001)));
    ASSERT_TRUE(localop::waitFor([&] { return table.logins() > 0; }, localop::Ms(3000)));
    ASSERT_EQ(table.logins(), 1u);
}

// The client's catch report: head (the seat, the request bit, n fish), then a 16-byte record per fish.
Bytes netReport(uint8_t shotId, const std::vector<uint64_t>& fish) {
    Bytes r(32, 0);
    r[0] = 6;
    r[1] = shotId;
    const uint16_t posAndNum = uint16_t(fish.size() << 4 | 4 | FishTableStandIn::kSeat);
    r[2] = uint8_t(posAndNum), r[3] = uint8_t(posAndNum >> 8);
    for (uint64_t f : fish) {
        Bytes one(16, 0);
        for (int i = 0; i < 8; ++i) one[size_t(i)] = uint8_t(f >> (8 * i));
        r.insert(r.end(), one.begin(), one.end());
    }
    return r;
}

std::optional<localop::FishSpawnTrace> demoTrace() { return localop::FishSpawnTrace::read(kTracePath); }

// A table of `plan` on a stepped clock: open() logs its player in at 5 s
// and reads the login's answers; seat() then has one shot of bet 500
// (id 7) echoed, which his nets name.
struct SteppedTable {
    SteppedTable(const localop::FishSpawnTrace& trace, const localop::FishTablePlan& plan)
        : table(trace, plan), client((table.useSteppedClock(), table.server().port())) {}
    explicit SteppedTable(const localop::FishTablePlan& plan) : SteppedTable(demoTrace().value(), plan) {}
    void open() {
        ASSERT_NO_FATAL_FAILURE(loginOnSteppedClock(table, client));
        between(5000);
        ASSERT_EQ(client.read()[0], 2);
        ASSERT_EQ(client.read(), FishTableStandIn::gameConfig());
    }
    void seat() {
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(client.write(FishTableStandIn::seatShot(7, 45, 500, FishTableStandIn::kSeat)));
        between(5000);
        client.until(5);
    }
    void between(int64_t clockMs) {
        clock = clockMs;
        table.betweenFrames(clockMs, {}, {}, std::chrono::milliseconds(1000));
    }
    // The fish his net kills, no frame passing.
    size_t kills(uint32_t mainId, uint32_t type) {
        EXPECT_TRUE(client.write(netReport(7, {localop::packedFish(mainId, 0, type)})));
        between(clock);
        return size_t(readLe(client.until(6), 2, 2) >> 4);
    }
    FishTableStandIn table;
    TableClient client;
    int64_t clock = 5000;
};

TEST(FishTableStandInTest, AfterTheLoginTheTableSpeaksOnItsOwnInOrder) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    localop::FishTablePlan plan;
    plan.heartbeatEvery = 4;
    plan.specialAt = 6;
    plan.noticeAt = 9;
    plan.otherSeatShots = 2;
    plan.otherSeatEvery = 5;
    FishTableStandIn table(*trace, plan);
    TableClient client(table.server().port());
    ASSERT_TRUE(client.ok());
    ASSERT_TRUE(client.write(loginRequest(1001)));
    ASSERT_EQ(client.read()[0], 2);
    // The room's configuration comes right behind the login answer.
    EXPECT_EQ(client.read(), FishTableStandIn::gameConfig());
    // Frames 4 (3), 5 (19, 5), 6 (21), 8 (3), 9 (8: the end), 10 (5), 12 ... 28 (3), 29 (8: the start), 32 (3).
    std::vector<uint8_t> types;
    std::vector<Bytes> got;
    while (types.size() < 14) {
        Bytes m = client.read();
        ASSERT_FALSE(m.empty()) << types.size();
        types.push_back(m[0]);
        got.push_back(m);
    }
    EXPECT_EQ(types, (std::vector<uint8_t>{3, 19, 5, 21, 3, 8, 5, 3, 3, 3, 3, 3, 8, 3}));
    EXPECT_EQ(got[1], FishTableStandIn::playerEnters(0, 1, FishTableStandIn::kOtherUser, 50000));
    EXPECT_EQ(got[2], FishTableStandIn::seatShot(1, 30, FishTableStandIn::kOtherBet, 0));
    EXPECT_EQ(got[6], FishTableStandIn::seatShot(2, 60, FishTableStandIn::kOtherBet, 0));
    EXPECT_EQ(got[5], FishTableStandIn::tollGateNotice(0, trace->tollGate, trace->swatch, trace->lineup));
    EXPECT_EQ(got[12], FishTableStandIn::tollGateNotice(1, trace->tollGate, trace->swatch, trace->lineup));
    // The special fish names the frame the table stood at, and is kept as a creation record.
    const auto specials = table.specialsMade();
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(got[3], FishTableStandIn::specialFish(FishTableStandIn::kSpecialType, uint16_t(specials[0].frame),
                                                    FishTableStandIn::kSpecialTrack, 0, FishTableStandIn::kSpecialMain));
    EXPECT_EQ(specials[0].kind, 2);
    // After the second notice the toll gate stands near its frame 0 again.
    EXPECT_LT(readLe(got[13], 2, 2), 10u);
    const auto n = table.counts();
    EXPECT_EQ(n.specials, 1u);
    EXPECT_EQ(n.notices, 2u);
    EXPECT_EQ(n.otherShots, 2u);
    EXPECT_GE(n.heartbeats, 4u);
}

// The seat beside him leaves at its frame, but not before the kill it is to
// make was settled: the leave (10) names its user, laid out by hand; a
// planted user is named instead.
TEST(FishTableStandInTest, TheSecondSeatLeavesOnceItsKillWasSettled) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    struct Case {
        int32_t user;
        Bytes leave;
    };
    const Case cases[] = {{0, {10, 0, 0, 0, 0xD2, 0x07, 0, 0, 0, 0, 0, 0}},  // his own: 2002
                          {42, {10, 0, 0, 0, 42, 0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        localop::FishTablePlan plan = localop::FishTablePlan::quiet();
        plan.otherSeatShots = 1;
        plan.otherSeatEvery = 5;
        plan.otherSeatLeavesAt = 8;
        plan.otherSeatLeaveUser = c.user;
        plan.spectatorKills = {{6, 200201, 1506, 4, 6, 1}};
        FishTableStandIn table(*trace, plan);
        TableClient client(table.server().port());
        ASSERT_TRUE(client.ok());
        ASSERT_TRUE(client.write(loginRequest(1001)));
        ASSERT_EQ(client.read()[0], 2);
        ASSERT_EQ(client.read(), FishTableStandIn::gameConfig());
        // Frames 5 (19, 5), 6 (21), 12 (5, 67, 6 and then the leave).
        std::vector<uint8_t> types;
        Bytes last;
        while (types.size() < 7) {
            last = client.read();
            ASSERT_FALSE(last.empty()) << types.size();
            types.push_back(last[0]);
        }
        EXPECT_EQ(types, (std::vector<uint8_t>{19, 5, 21, 5, 67, 6, 10})) << c.user;
        EXPECT_EQ(last, c.leave) << c.user;
        EXPECT_EQ(FishTableStandIn::playerLeaves(c.user ? c.user : FishTableStandIn::kOtherUser, 0), c.leave);
        const int32_t named = c.user ? c.user : FishTableStandIn::kOtherUser;
        EXPECT_EQ(table.counts().seatsLeft, (std::map<uint8_t, int32_t>{{FishTableStandIn::kOtherSeat, named}}));
    }
}

// Once its player has gone the table sleeps until a login: the next player
// hears its heartbeats again while he says nothing.
TEST(FishTableStandInTest, ATableLeftByItsPlayerSpeaksAgainForTheNext) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.heartbeatEvery = 2;
    FishTableStandIn table(*trace, plan);
    {
        TableClient first(table.server().port());
        ASSERT_TRUE(first.ok());
        ASSERT_TRUE(first.write(loginRequest(1001)));
        ASSERT_FALSE(first.until(3).empty());
    }
    ASSERT_TRUE(localop::waitFor([&] { return table.server().openCount() == 0; }));
    const uint64_t before = table.counts().heartbeats;
    TableClient second(table.server().port());
    ASSERT_TRUE(second.ok());
    ASSERT_TRUE(second.write(loginRequest(1001)));
    ASSERT_FALSE(second.until(3).empty());
    EXPECT_GT(table.counts().heartbeats, before);
}

TEST(FishTableStandInTest, ShotsComeBackAndNetsAreSettledFromTheSeed) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    const auto quiet = localop::FishTablePlan::quiet();
    // The same seed kills the same fish of the same reports.
    auto settle = [&](uint32_t seed, int64_t* won) {
        FishTableStandIn table(*trace, quiet, seed);
        TableClient client(table.server().port());
        EXPECT_TRUE(client.ok());
        EXPECT_TRUE(client.write(loginRequest(1001)));
        EXPECT_GE(client.until(2).size(), 240u);
        Bytes shot = FishTableStandIn::seatShot(7, 45, 500, FishTableStandIn::kSeat);
        EXPECT_TRUE(client.write(shot));
        EXPECT_EQ(client.until(5), shot);
        std::vector<Bytes> settled;
        for (uint32_t main = 1; main <= 6; ++main) {
            EXPECT_TRUE(client.write(netReport(7, {localop::packedFish(main, 0, 3), localop::packedFish(main + 100, 2, 4)})));
            settled.push_back(client.until(6));
        }
        // An empty catch is still answered with the head alone.
        EXPECT_TRUE(client.write(netReport(7, {})));
        settled.push_back(client.until(6));
        *won = table.counts().coinsWon;
        EXPECT_EQ(table.counts().shotsEchoed, 1u);
        EXPECT_EQ(table.counts().nets, 7u);
        return settled;
    };
    int64_t wonA = 0, wonB = 0, wonC = 0;
    const auto a = settle(11, &wonA), b = settle(11, &wonB), c = settle(12, &wonC);
    EXPECT_EQ(a, b);
    EXPECT_EQ(wonA, wonB);
    EXPECT_NE(a, c);
    size_t kills = 0;
    for (const Bytes& m : a) {
        ASSERT_GE(m.size(), 32u);
        const size_t dead = size_t(readLe(m, 2, 2) >> 4);
        EXPECT_EQ(readLe(m, 2, 2) & 3, FishTableStandIn::kSeat);
        EXPECT_EQ(m[1], 7);
        EXPECT_EQ(readLe(m, 16, 8), 500u);  // the shot's bet
        EXPECT_EQ(m[29], 1);
        ASSERT_EQ(m.size(), 32 + 16 * dead);
        for (size_t i = 0; i < dead; ++i) {
            const uint64_t fish = readLe(m, 32 + 16 * i, 8);
            EXPECT_EQ(fish & 0xFFFF, FishTableStandIn::kKillMultiple);
            const uint64_t main = fish >> 46, sub = (fish >> 36) & 0x3FF, type = (fish >> 18) & 0x3FFFF;
            EXPECT_TRUE((sub == 0 && type == 3 && main <= 6) || (sub == 2 && type == 4 && main > 100)) << fish;
        }
        kills += dead;
    }
    EXPECT_EQ(a.back().size(), 32u);
    EXPECT_GT(kills, 0u);
    EXPECT_LT(kills, 12u);
    EXPECT_EQ(wonA, int64_t(kills) * 500 * FishTableStandIn::kKillMultiple);
}

// A plain kill of a type the plan lists pays that type's multiple: its kill
// detail's gold, the settlement's fish and what the table counts his; a type
// not listed pays the table's own. What a listed type paid him is kept.
TEST(FishTableStandInTest, AKillOfAListedTypePaysItsMultiple) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 100;
    plan.multiples = {{32, 60}};
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    for (const auto& [type, multiple] : {std::pair{32u, 60}, std::pair{31u, int(FishTableStandIn::kKillMultiple)}}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(t.client.write(netReport(7, {localop::packedFish(300 + type, 0, type)})));
        t.between(t.clock);
        const Bytes detail = t.client.until(67);
        EXPECT_EQ(readLe(detail, 112, 8), uint64_t(500 * multiple));  // the fish's gold
        const Bytes settled = t.client.until(6);
        ASSERT_EQ(settled.size(), 48u);
        EXPECT_EQ(readLe(settled, 32, 8) & 0xFFFF, uint64_t(multiple));
    }
    const auto n = t.table.counts();
    EXPECT_EQ(n.coinsWon, 500 * (60 + FishTableStandIn::kKillMultiple));
    EXPECT_EQ(n.listedPays, (std::map<uint32_t, std::set<int64_t>>{{32, {30000}}}));
}

// A fish of a small-score type the table's chance takes is not killed: the
// settlement carries it after the dead, its multiple bits cleared and the
// small score in the record's second word; no kill detail tells it, it pays
// the bet times the score, and a later net naming it scores again.
TEST(FishTableStandInTest, ASmallScoreTypePaysWithoutAKill) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 100;
    plan.smallScores = {{3, 30}};
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    ASSERT_TRUE(t.client.write(netReport(7, {localop::packedFish(303, 0, 3), localop::packedFish(331, 1, 31)})));
    t.between(t.clock);
    const Bytes detail = t.client.until(67);
    EXPECT_EQ(readLe(detail, 8, 4), 331u);  // the kill's alone
    Bytes want = zeros(64);
    want[0] = 6;
    want[1] = 7;
    want[2] = 0x20 | FishTableStandIn::kSeat;  // two fish
    want[16] = 0xF4;  // bet 500
    want[17] = 0x01;
    want[29] = 1;
    // Fish 331 sub 1 type 31 with the table's multiple; then fish 303 type 3 and its score 30.
    const uint64_t killed = (uint64_t(331) << 46) | (uint64_t(1) << 36) | (uint64_t(31) << 18) | FishTableStandIn::kKillMultiple;
    const uint64_t scored = (uint64_t(303) << 46) | (uint64_t(3) << 18);
    for (int i = 0; i < 8; ++i) {
        want[size_t(32 + i)] = uint8_t(killed >> (8 * i));
        want[size_t(48 + i)] = uint8_t(scored >> (8 * i));
    }
    want[56] = 30;
    const Bytes settled = t.client.until(6);
    EXPECT_EQ(settled, want);
    // It lives on and scores again.
    EXPECT_EQ(t.kills(303, 3), 1u);
    const auto n = t.table.counts();
    EXPECT_EQ(n.kills, 1u);
    EXPECT_EQ(n.killDetails, 1u);
    EXPECT_EQ(n.smallScores, 2u);
    EXPECT_EQ(n.smallScoreCoins, 2 * 500 * 30);
    EXPECT_EQ(n.coinsWon, 500 * FishTableStandIn::kKillMultiple + 2 * 500 * 30);
}

// A fish the table killed stays dead: a later net naming it (a shot that hit
// it before it died) settles no kill and pays nothing.
TEST(FishTableStandInTest, AFishItKilledIsNotKilledAgain) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    auto plan = localop::FishTablePlan::quiet();
    plan.killPercent = 100;
    FishTableStandIn table(*trace, plan, 1);
    TableClient client(table.server().port());
    ASSERT_TRUE(client.ok());
    EXPECT_TRUE(client.write(loginRequest(1001)));
    EXPECT_GE(client.until(2).size(), 240u);
    EXPECT_TRUE(client.write(FishTableStandIn::seatShot(7, 45, 500, FishTableStandIn::kSeat)));
    client.until(5);
    const auto kills = [&](const std::vector<uint64_t>& fish) {
        EXPECT_TRUE(client.write(netReport(7, fish)));
        return size_t(readLe(client.until(6), 2, 2) >> 4);
    };
    EXPECT_EQ(kills({localop::packedFish(1, 0, 3)}), 1u);
    EXPECT_EQ(kills({localop::packedFish(1, 0, 3), localop::packedFish(1, 1, 3)}), 1u);  // another sub id dies
    EXPECT_EQ(kills({localop::packedFish(1, 0, 3)}), 0u);
    EXPECT_EQ(table.counts().kills, 2u);
    EXPECT_EQ(table.counts().coinsWon, 2 * 500 * FishTableStandIn::kKillMultiple);
}

TEST(FishTableStandInTest, TheKeepAliveIsAnsweredWithTheTablesFrame) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    FishTableStandIn table(*trace, localop::FishTablePlan::quiet());
    table.fixFrame(321);
    TableClient client(table.server().port());
    ASSERT_TRUE(client.ok());
    ASSERT_TRUE(client.write(hexBytes("45 00")));
    EXPECT_EQ(client.until(3), localop::heartBeat(321));
    EXPECT_EQ(table.counts().keepAlives, 1u);
}

// A player who only watches the table sends nothing but his keep-alive, every
// 30 s: the table must not drop him in between (it did after 10 s of silence).
TEST(FishTableStandInTest, APlayerWhoOnlyKeepsAliveKeepsHisSeat) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    FishTableStandIn table(*trace, localop::FishTablePlan::quiet());
    constexpr std::chrono::seconds kKeepAlive(30);
    EXPECT_GT(table.server().idleLimitSetting(), 2 * kKeepAlive);
    EXPECT_EQ(table.server().idleLimitSetting(), localop::LocalCentre::kSessionIdleLimit);
}

// On a client's stepped clock the table keeps that clock: what it writes
// waits for the gate between two frames, and its frames move only as far as
// the clock moved, however long the wall took.
TEST(FishTableStandInTest, OnASteppedClockTheTableSpeaksOnlyBetweenFramesAndByThatClock) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.heartbeatEvery = 4;
    plan.firstLoginAt = 100;
    FishTableStandIn table(*trace, plan);
    table.useSteppedClock();
    TableClient client(table.server().port());
    ASSERT_NO_FATAL_FAILURE(loginOnSteppedClock(table, client));
    const auto between = [&](int64_t clockMs) { table.betweenFrames(clockMs, {}, {}, std::chrono::milliseconds(1000)); };
    // The answer is held until the first gate; 300 ms of the wall move nothing.
    EXPECT_TRUE(client.read(300).empty());
    between(5000);
    const Bytes login = client.read();
    ASSERT_FALSE(login.empty());
    EXPECT_EQ(login[0], 2);
    EXPECT_EQ(readLe(login, 4, 2), 100u);  // the frame the login came at, from the clock
    EXPECT_EQ(client.read(), FishTableStandIn::gameConfig());
    between(5000);
    EXPECT_TRUE(client.read(300).empty());
    // 200 ms of the clock: four of the table's frames, its heartbeat at the fourth.
    between(5200);
    EXPECT_EQ(client.read(), localop::heartBeat(104));
    between(5250);
    EXPECT_TRUE(client.read(300).empty());
    EXPECT_EQ(table.counts().heartbeats, 1u);
}

// A granted freeze holds the table as long as the client holds its toll
// gate: its heartbeats and keep-alive tell the held frame, a tour fish due
// in the hold enters only after it, as many frames on as it was due; a lock
// skill holds nothing.
TEST(FishTableStandInTest, AFreezeHoldsTheTablesFrameAndItsFish) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.heartbeatEvery = 2;
    plan.firstLoginAt = 100;
    plan.freezeFrames = 10;
    plan.tour = {{4, 200500, 60, 1}};
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.open());
    FishTableStandIn& table = t.table;
    TableClient& client = t.client;
    const auto between = [&](int64_t clockMs) { t.between(clockMs); };
    // The lock skill is granted and holds nothing.
    ASSERT_TRUE(client.write(hexBytes("0C 80 66 02 00000000 00000000")));
    between(5000);
    EXPECT_EQ(client.read(), hexBytes("0C 80 66 02 00000000 00000000"));
    // 12: seat 2, the freeze 101 paid with its prop.
    ASSERT_TRUE(client.write(hexBytes("0C 80 65 02 00000000 00000000")));
    between(5000);
    EXPECT_EQ(client.read(), hexBytes("0C 80 65 02 00000000 00000000"));
    // Ten frames of the clock, all held: five heartbeats at the login's frame and nothing else.
    between(5500);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(client.read(), localop::heartBeat(100)) << i;
    EXPECT_TRUE(client.read(300).empty());
    // Then the table moves on: frames 101 to 104, the tour fish at the fourth.
    between(5700);
    EXPECT_EQ(client.read(), localop::heartBeat(102));
    EXPECT_EQ(client.read(), localop::heartBeat(104));
    EXPECT_EQ(client.read(), FishTableStandIn::specialFish(60, 104, 1, 0, 200500));
    // The keep-alive's frame lags the table's time by the frames held.
    ASSERT_TRUE(client.write(hexBytes("45 00")));
    between(5700);
    EXPECT_EQ(client.until(3), localop::heartBeat(104));
    const auto n = table.counts();
    EXPECT_EQ(n.skills, 2u);
    EXPECT_EQ(n.freezes, 1u);
    EXPECT_EQ(n.frozenFrames, 10u);
    ASSERT_EQ(table.tourMade().size(), 1u);
    EXPECT_EQ(table.tourMade()[0].frame, 104);
}

// A granted god lamp (108) summons a fish for the seat that asked at the
// table's next frame, which the first net that names it kills; a lamp of a
// table without a lamp fish summons nothing.
TEST(FishTableStandInTest, AGrantedGodLampSummonsAFishForHisSeatThatHisNetKills) {
    for (const uint16_t lampType : {uint16_t(14), uint16_t(0)}) {
        SCOPED_TRACE(lampType);
        localop::FishTablePlan plan = localop::FishTablePlan::quiet();
        plan.firstLoginAt = 100;
        plan.killPercent = 0;  // only a summoned fish dies
        plan.lampFishType = lampType;
        plan.lampFishTrack = 3;
        SteppedTable t(plan);
        ASSERT_NO_FATAL_FAILURE(t.seat());
        // 12: seat 2, the god lamp 108 paid with its prop; granted as asked.
        ASSERT_TRUE(t.client.write(hexBytes("0C 80 6C 02 00000000 00000000")));
        t.between(5000);
        EXPECT_EQ(t.client.read(), hexBytes("0C 80 6C 02 00000000 00000000"));
        t.between(5050);
        const auto summoned = t.table.counts().lampsSummoned;
        if (lampType == 0) {
            EXPECT_TRUE(t.client.read(300).empty());
            EXPECT_TRUE(summoned.empty());
            continue;
        }
        EXPECT_EQ(t.client.read(),
                  FishTableStandIn::lampFish(14, 101, 3, FishTableStandIn::kLampMain, FishTableStandIn::kSeat));
        EXPECT_EQ(summoned, (std::map<uint32_t, uint16_t>{{FishTableStandIn::kLampMain, 14}}));
        // No special fish of the table's own: the lamp's fish is not one.
        EXPECT_TRUE(t.table.specialsMade().empty());
        EXPECT_EQ(t.kills(FishTableStandIn::kLampMain, 14), 1u);
        EXPECT_EQ(t.kills(FishTableStandIn::kLampMain + 1, 14), 0u);
    }
}

// A tour fish of an attacking type is ordered to attack the player's seat
// its frames after it came, and no net kills it until the order's shot hit
// his gun; the hit is taken and counted.
TEST(FishTableStandInTest, ATourAttackerIsOrderedAtHisSeatAndSparedUntilItsAttackIsOver) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 0;
    plan.tour = {{2, 200600, 103, 1}, {3, 200601, 60, 1}};
    plan.attackers = {103};
    plan.attackAfter = 4;
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    t.between(5150);  // frames 1 to 3: the attacker at 2, a fish that does not attack at 3
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(103, 102, 1, 0, 200600));
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(60, 103, 1, 0, 200601));
    EXPECT_EQ(t.kills(200600, 103), 0u);  // not before its order
    t.between(5300);  // frames 4 to 6: the order at 6
    // 31: seat 2 at 1, the fish shot 1 at 2, skill 0, main id 200600 at 4, type 103 at 8; 12 bytes.
    EXPECT_EQ(t.client.read(), hexBytes("1F 02 01 00 980F0300 6700 0000"));
    EXPECT_EQ(t.kills(200600, 103), 0u);  // nor while it attacks
    EXPECT_EQ(t.kills(200601, 60), 1u);   // the other dies at the first net
    t.between(5500);  // frames 7 to 10: its shot is still in the air
    EXPECT_EQ(t.kills(200600, 103), 0u);
    // 32: the order's shot 1 hit the player's gun; nothing comes back, and the fish may die.
    ASSERT_TRUE(t.client.write(hexBytes("20 01 00 00")));
    t.between(5500);
    EXPECT_TRUE(t.client.read(300).empty());
    EXPECT_EQ(t.kills(200600, 103), 1u);
    const auto n = t.table.counts();
    EXPECT_EQ(n.attackOrders, 1u);
    EXPECT_EQ(n.gunHits, 1u);
    EXPECT_EQ(n.attackersOrdered, (std::map<uint32_t, uint16_t>{{200600, 103}}));
    EXPECT_EQ(n.attackerHits, (std::map<uint32_t, size_t>{{200600, 1}}));
}

// A tour fish of a slowed type is slowed by its steps (55, the ice status)
// after the plan's frames, freed of it (54) later, and spared meanwhile.
TEST(FishTableStandInTest, ATourFishOfASlowedTypeIsSlowedFreedAndSparedMeanwhile) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 0;
    plan.tour = {{2, 200600, 8, 1}, {3, 200601, 60, 1}};
    plan.slowed = {{8, 2}};
    plan.slowAfter = 2;
    plan.slowFrames = 45;
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    t.between(5200);  // frames 1 to 4: the fish at 2 and 3, the slow at 4
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(8, 102, 1, 0, 200600));
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(60, 103, 1, 0, 200601));
    // 55: 2 counts of 20 frames at 1, sub id 0, main id 200600 at 4; at 8 the ice
    // status 1 << 25 and 2 slow steps << 21; 12 bytes.
    EXPECT_EQ(t.client.read(), hexBytes("37 02 00 00 980F0300 00004002"));
    EXPECT_EQ(t.kills(200600, 8), 0u);  // spared while slowed
    EXPECT_EQ(t.kills(200601, 60), 1u);
    t.between(7400);  // frames 5 to 48: freed at 49
    EXPECT_EQ(t.kills(200600, 8), 0u);
    t.between(7450);
    // 54: the ice status 1 at 1, sub id 0, main id 200600 at 4; 8 bytes.
    EXPECT_EQ(t.client.read(), hexBytes("36 01 00 00 980F0300"));
    EXPECT_EQ(t.kills(200600, 8), 1u);
    const auto n = t.table.counts();
    EXPECT_EQ(n.slowedFish, (std::map<uint32_t, uint8_t>{{200600, 2}}));
    EXPECT_EQ(n.slowEnded, (std::set<uint32_t>{200600}));
}

// Each order goes out again, as it was, the plan's frames later (a fish
// flashing under a hit drops the first); not once its shot hit his gun.
// A type with frames of its own is ordered after those.
TEST(FishTableStandInTest, AnAttackOrderIsSentAgainAsItWasUnlessItsShotHitFirst) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 0;
    plan.tour = {{2, 200600, 103, 1}, {3, 200601, 17, 3}};
    plan.attackers = {103, 17};
    plan.attackAfter = 4;
    plan.attackAfterOf = {{17, 2}};
    plan.attackRepeatAfter = 3;
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    t.between(5300);  // frames 1 to 6: the fish at 2 and 3, the octopus's order at 5, the other's at 6
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(103, 102, 1, 0, 200600));
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(17, 103, 3, 0, 200601));
    // 31: seat 2, shot 1, skill 0, main id 200601, type 17.
    EXPECT_EQ(t.client.read(), hexBytes("1F 02 01 00 990F0300 1100 0000"));
    const Bytes other = hexBytes("1F 02 02 00 980F0300 6700 0000");
    EXPECT_EQ(t.client.read(), other);
    // 32: the octopus's shot hit his gun before its order went again at 8.
    ASSERT_TRUE(t.client.write(hexBytes("20 01 00 00")));
    t.between(5450);  // frames 7 to 9: the other order again at 9
    EXPECT_EQ(t.client.read(), other);
    t.between(5700);  // frames 10 to 14: nothing more
    EXPECT_TRUE(t.client.read(300).empty());
    const auto n = t.table.counts();
    EXPECT_EQ(n.attackOrders, 2u);
    EXPECT_EQ(n.attackOrdersRepeated, 1u);
    EXPECT_EQ(n.attackerHits, (std::map<uint32_t, size_t>{{200601, 1}}));
}

// An attacker whose shot never hits his gun (the melee one swims up to it)
// is spared for the plan's frames after its order, then dies at a net.
TEST(FishTableStandInTest, AnAttackerWithoutAShotIsSparedForItsFramesAfterTheOrder) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 0;
    plan.tour = {{2, 200600, 101, 1}};
    plan.attackers = {101};
    plan.attackAfter = 4;
    plan.attackSpared = 6;
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    t.between(5300);  // frames 1 to 6: the fish at 2, its order at 6
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(101, 102, 1, 0, 200600));
    EXPECT_EQ(t.client.read(), FishTableStandIn::fishAttack(2, 1, 200600, 101));
    t.between(5550);  // frames 7 to 11
    EXPECT_EQ(t.kills(200600, 101), 0u);
    t.between(5600);  // frame 12: six frames after the order
    EXPECT_EQ(t.kills(200600, 101), 1u);
}

// Once the last fish of the whole tour died and the player held his fire
// for its frames the toll gate ends, and begins again after the notices'
// gap; not while a tour fish lives or shots fly. Frames a freeze held do
// not count.
TEST(FishTableStandInTest, TheTollGateEndsAndBeginsAgainOnceTheTourIsOver) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 0;
    plan.freezeFrames = 5;
    plan.tour = {{2, 200700, 60, 1}};
    plan.tollGateAfterTour = 3;
    plan.noticeGap = 2;
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.open());
    FishTableStandIn& table = t.table;
    TableClient& client = t.client;
    const auto between = [&](int64_t clockMs) { t.between(clockMs); };
    const localop::FishSpawnTrace* trace = &table.trace();
    ASSERT_TRUE(client.write(hexBytes("0C 80 65 02 00000000 00000000")));  // the freeze: frames 1 to 5 held
    ASSERT_TRUE(client.write(FishTableStandIn::seatShot(7, 45, 500, FishTableStandIn::kSeat)));
    between(5000);
    client.until(5);
    between(5350);  // frames 1 to 7: the tour's fish at the second moving one
    EXPECT_EQ(client.read(), FishTableStandIn::specialFish(60, 102, 1, 0, 200700));
    between(5550);  // it lives, the toll gate stays
    EXPECT_TRUE(client.read(300).empty());
    ASSERT_TRUE(client.write(netReport(7, {localop::packedFish(200700, 0, 60)})));
    between(5550);
    EXPECT_EQ(readLe(client.until(6), 2, 2) >> 4, 1u);
    between(5700);  // moving frames 7 to 9: the tour is over at 7, the end is due at 10 ...
    EXPECT_TRUE(client.read(300).empty());
    ASSERT_TRUE(client.write(FishTableStandIn::seatShot(8, 45, 500, FishTableStandIn::kSeat)));
    between(5700);
    client.until(5);
    between(5800);  // ... but a shot at 9 puts it off to 12
    EXPECT_TRUE(client.read(300).empty());
    between(5850);
    EXPECT_EQ(client.read(), FishTableStandIn::tollGateNotice(0, trace->tollGate, trace->swatch, trace->lineup));
    between(5900);
    EXPECT_TRUE(client.read(300).empty());
    between(5950);
    EXPECT_EQ(client.read(), FishTableStandIn::tollGateNotice(1, trace->tollGate, trace->swatch, trace->lineup));
    between(6300);
    EXPECT_TRUE(client.read(300).empty());
    EXPECT_EQ(table.counts().notices, 2u);
    EXPECT_EQ(table.counts().frozenFrames, 5u);
}

// A tour fish of an arrival type is announced with the boss-arrival bits
// and counted; the others of the tour come plain.
TEST(FishTableStandInTest, ATourBossOfAnArrivalTypeIsAnnouncedAsArriving) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.tour = {{2, 200700, 1581, 1}, {3, 200701, 60, 1}};
    plan.arrivals = {1581};
    SteppedTable stepped(*trace, plan);
    ASSERT_NO_FATAL_FAILURE(stepped.open());
    stepped.between(5150);
    EXPECT_EQ(stepped.client.read(),
              FishTableStandIn::specialFish(1581, 102, 1, 0, 200700, FishTableStandIn::kBossArrival));
    EXPECT_EQ(stepped.client.read(), FishTableStandIn::specialFish(60, 103, 1, 0, 200701));
    EXPECT_EQ(stepped.table.counts().arrivalsAnnounced, (std::map<uint32_t, uint16_t>{{200700, 1581}}));
}

// The pagoda notice (73) behind the play server's head, from its layout by hand.
TEST(FishTableStandInTest, ThePagodaNoticeFollowsItsLayout) {
    // Kind 2 at 0, user 1001 at 4, level 2 at 28, type 192 at 32, bet 500 at
    // 40, the second level's tax 10000 at 56, the nick at 93; 296 bytes.
    Bytes want = cat(hexBytes("02000000 E9030000"), zeros(20));
    want = cat(want, hexBytes("02000000 C0000000 00000000 F401000000000000 0000000000000000 1027000000000000"));
    want = cat(want, zeros(93 - 64));
    want = cat(want, hexBytes("64656D6F2D6E69636B"));  // "demo-nick"
    want = cat(want, zeros(296 - 102));
    EXPECT_EQ(FishTableStandIn::ldFishNotice(FishTableStandIn::kLdOccupy, 1001, 2, 192, 500, 10000, "demo-nick"), want);
    // A level outside the five taxes puts no tax anywhere.
    const Bytes odd = FishTableStandIn::ldFishNotice(FishTableStandIn::kLdUpdate, 0, 6, 192, 500, 10000, "");
    ASSERT_EQ(odd.size(), 296u);
    for (size_t at = 48; at < 88; ++at) EXPECT_EQ(odd[at], 0) << at;
}

// His net that kills a pagoda of the tour takes its level: the play server
// is told the board's update and his occupation (with his user id, bet and
// nick). A table with nowhere to tell it only kills the pagoda.
TEST(FishTableStandInTest, HisKillOfATourPagodaTakesItsLevel) {
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told);
        localop::FishTablePlan plan = localop::FishTablePlan::quiet();
        plan.firstLoginAt = 100;
        plan.killPercent = 0;
        plan.tour = {{2, 200800, 192, 3}, {2, 200801, 60, 1}};
        plan.occupiable = {{192, 2}};
        SteppedTable t(plan);
        std::vector<std::pair<uint8_t, Bytes>> sent;
        if (told)
            t.table.tellOnPlayServer([&sent](uint8_t type, const Bytes& body) {
                sent.emplace_back(type, body);
                return true;
            });
        ASSERT_NO_FATAL_FAILURE(t.seat());
        t.between(5100);  // frames 1 and 2: the pagoda and another tour fish come at 2
        EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(192, 102, 3, 0, 200800));
        EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(60, 102, 1, 0, 200801));
        EXPECT_EQ(t.kills(200801, 60), 1u);  // not a pagoda: nothing told
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(t.kills(200800, 192), 1u);
        EXPECT_EQ(t.table.counts().tourKills, (std::map<uint32_t, size_t>{{60, 1}, {192, 1}}));
        if (!told) {
            EXPECT_TRUE(t.table.counts().occupations.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], std::make_pair(uint8_t(73), FishTableStandIn::ldFishNotice(FishTableStandIn::kLdUpdate, 0, 2,
                                                                                       192, 500, 500, "")));
        EXPECT_EQ(sent[1], std::make_pair(uint8_t(73), FishTableStandIn::ldFishNotice(FishTableStandIn::kLdOccupy, 1001,
                                                                                       2, 192, 500, 10000, "demo-nick")));
        const FishTableStandIn::Counts::Occupation taken{192, 2, 10000, "demo-nick"};
        EXPECT_EQ(t.table.counts().occupations, (std::map<uint32_t, FishTableStandIn::Counts::Occupation>{{200800, taken}}));
        EXPECT_EQ(t.kills(200800, 192), 0u);  // dead: a later net takes nothing
        EXPECT_EQ(sent.size(), 2u);
    }
}

// The player's own asks: a bet change comes back as asked, a skill comes
// back granted (result 0, the seat kept), a lock is told to the table; a
// shot at a locked fish is counted as such.
TEST(FishTableStandInTest, TheTableGrantsBetChangesSkillsAndLocks) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    FishTableStandIn table(*trace, localop::FishTablePlan::quiet());
    TableClient client(table.server().port());
    ASSERT_TRUE(client.ok());
    // 9: seat 1 in the top bits, bet index 2; weapon 0, highest index 5.
    const Bytes bet = hexBytes("09 42 0000 0500 0000");
    ASSERT_TRUE(client.write(bet));
    EXPECT_EQ(client.until(9), bet);
    // 12: seat 1 with a result of 3 asked, the lock skill 102 paid with its prop (2).
    ASSERT_TRUE(client.write(hexBytes("0C 43 66 02 00000000 00000000")));
    EXPECT_EQ(client.until(12), hexBytes("0C 40 66 02 00000000 00000000"));
    // 70: seat 1, gun 0, the packed fish at 8.
    const Bytes lock = cat(hexBytes("46 01 00 00 00000000"), hexBytes("0300000000004000"));
    ASSERT_TRUE(client.write(lock));
    EXPECT_EQ(client.until(70), lock);
    // A release (no fish) is passed on but is no lock.
    ASSERT_TRUE(client.write(cat(hexBytes("46 01 00 00 00000000"), zeros(8))));
    EXPECT_EQ(client.until(70).size(), 16u);
    // 5 at the locked fish: its main id at 4.
    ASSERT_TRUE(client.write(hexBytes("05 01 0000 03000000 6400000000000000 0000 00 01 00 00 000000")));
    EXPECT_EQ(client.until(5)[0], 5);
    const auto n = table.counts();
    EXPECT_EQ(n.betChanges, 1u);
    EXPECT_EQ(n.skills, 1u);
    EXPECT_EQ(n.locks, 1u);
    EXPECT_EQ(n.lockedShots, 1u);
}

// A table that expects a user token answers a login carrying another (or
// none, or a longer one) with result 0, and the right one with result 1.
TEST(FishTableStandInTest, ALoginWithAnotherTokenIsRefused) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    auto plan = localop::FishTablePlan::quiet();
    plan.token = "secret-7";
    const auto answer = [&](const std::string& token) {
        FishTableStandIn table(*trace, plan);
        TableClient client(table.server().port());
        EXPECT_TRUE(client.ok());
        Bytes login = loginRequest(1001);
        for (size_t i = 0; i < token.size() && i < 32; ++i) login[8 + i] = uint8_t(token[i]);
        EXPECT_TRUE(client.write(login));
        const Bytes res = client.until(2);
        return res.size() > 1 ? res[1] & 3 : -1;
    };
    EXPECT_EQ(answer("secret-7"), 1);
    EXPECT_EQ(answer("secret-8"), 0);
    EXPECT_EQ(answer(""), 0);
    EXPECT_EQ(answer("secret-77"), 0);
}

// The main run's stand-in reads the demo trace below the content root it is given.
TEST(FishTableStandInTest, TheRunsStandInReadsBelowItsContentRoot) {
    const std::string before = localop::fishContentRoot();
    localop::setFishContentRoot(std::string(HALL_SOURCE_DIR) + "/content");
    EXPECT_EQ(localop::FishSpawnTrace::demoPath(localop::fishContentRoot()), kTracePath);
    localop::setFishContentRoot(before);
}

}  // namespace

// A perform fish the seat beside the player kills: it comes as a special
// fish at its frame, the player's nets never kill it, and at its kill that
// seat's shot, the perform detail and the settlement name it at that seat,
// paid to that seat and not to the player.
TEST(FishTableStandInTest, ASpectatorsPerformKillIsToldAtItsSeatAndSparedFromThePlayersNets) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 100;
    plan.killPercent = 100;  // any other fish a net names dies
    plan.spectatorKills = {{2, 200700, 1506, 4, 3, 2}};
    SteppedTable t(*trace, plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    t.between(5100);  // frames 1 and 2: the fish comes at 2
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(1506, 102, 4, 0, 200700));
    EXPECT_EQ(t.kills(200700, 1506), 0u);
    EXPECT_EQ(t.kills(12, 3), 1u);  // another fish dies at the first net
    t.between(5250);  // frames 3 to 5: the kill at 5
    // 5 of seat 0: shot 100, angle 0, bet 100 at 8, seat 0 at 19.
    EXPECT_EQ(t.client.read(), cat(hexBytes("05 64 0000 00000000 6400000000000000 0000 00 00"), zeros(12)));
    EXPECT_EQ(t.client.read(), FishTableStandIn::performDetail(FishTableStandIn::kOtherSeat, 200700, 0, 100, 2,
                                                             FishTableStandIn::kKillMultiple));
    const Bytes settled = t.client.read();
    ASSERT_EQ(settled.size(), 48u);
    EXPECT_EQ(settled[0], 6);
    EXPECT_EQ(settled[1], 100);  // that seat's shot
    EXPECT_EQ(readLe(settled, 2, 2) >> 4, 1u);  // one fish ...
    EXPECT_EQ(readLe(settled, 2, 2) & 3, FishTableStandIn::kOtherSeat);  // ... of seat 0
    EXPECT_EQ(readLe(settled, 16, 8), 100u);  // its bet
    // Main id 200700, sub 0, type 1506, the multiple of two bursts of 2.
    EXPECT_EQ(readLe(settled, 32, 8), uint64_t(200700) << 46 | uint64_t(1506) << 18 | 4u);
    EXPECT_EQ(t.kills(200700, 1506), 0u);  // dead, it dies no more
    const auto n = t.table.counts();
    EXPECT_EQ(n.spectatorPaid, (std::map<uint32_t, int64_t>{{200700, 400}}));
    EXPECT_EQ(n.kills, 1u);
    EXPECT_EQ(n.coinsWon, 500 * FishTableStandIn::kKillMultiple);
    EXPECT_EQ(t.table.specialsMade().back().mainId, 200700);
}

// His shot is charged as its gun charges it: a CG shot its multiplier, a
// multi shot its hits, a split shot one bet more for each child it may
// spawn. The split's children take the ids after it (past 249 from 1
// again); their nets are paid with the split's bet and counted as its
// children's, once each. His gun's changes are counted by the weapon they
// take him to.
TEST(FishTableStandInTest, ASplitShotIsChargedForItsChildrenAndPaysTheirNets) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    auto plan = localop::FishTablePlan::quiet();
    plan.killPercent = 100;
    plan.refusedWeapons = {3};
    FishTableStandIn table(*trace, plan, 1);
    TableClient client(table.server().port());
    ASSERT_TRUE(client.ok());
    EXPECT_TRUE(client.write(loginRequest(1001)));
    EXPECT_GE(client.until(2).size(), 240u);
    // 5: id at 1, bet 500 at 8, seat 2 at 19, skill at 21, multiplier, hits and split count at 22-24.
    struct Charge {
        const char* shot;
        int64_t spent;
    };
    int64_t spent = 0;
    for (const Charge& c : {Charge{"05 0A 2D00 00000000 F401000000000000 0000 00 02 00 02 03 01 00", 1500},
                            Charge{"05 0B 2D00 00000000 F401000000000000 0000 00 02 00 03 01 02 00", 1000},
                            Charge{"05 0C 2D00 00000000 F401000000000000 0000 00 02 00 00 01 01 00", 500},
                            Charge{"05 F8 2D00 00000000 F401000000000000 0000 00 02 00 04 01 01 04", 2500}}) {
        SCOPED_TRACE(c.shot);
        ASSERT_TRUE(client.write(hexBytes(c.shot)));
        EXPECT_EQ(client.until(5), hexBytes(c.shot));
        spent += c.spent;
        EXPECT_EQ(table.counts().coinsSpent, spent);
    }
    const auto settle = [&](uint8_t shotId, const std::vector<uint64_t>& fish) {
        EXPECT_TRUE(client.write(netReport(shotId, fish)));
        return client.until(6);
    };
    // Child 2 of the split (id 1) kills with the split's bet.
    const Bytes child = settle(1, {localop::packedFish(1, 0, 3)});
    EXPECT_EQ(readLe(child, 16, 8), 500u);
    EXPECT_EQ(readLe(child, 2, 2) >> 4, 1u);
    EXPECT_EQ(readLe(settle(249, {}), 16, 8), 500u);  // child 1, no fish
    EXPECT_EQ(readLe(settle(1, {}), 16, 8), 0u);      // netted already: no shot of his has that id
    settle(0xF8, {localop::packedFish(2, 0, 3)});     // the split's own net
    auto n = table.counts();
    EXPECT_EQ(n.splitShots, 1u);
    EXPECT_EQ(n.splitChildNets, 2u);
    EXPECT_EQ(n.splitChildKills, 1u);
    EXPECT_EQ(n.coinsWon, 2 * 500 * FishTableStandIn::kKillMultiple);
    // A plain shot that takes a child's id ends that child.
    ASSERT_TRUE(client.write(hexBytes("05 02 2D00 00000000 6400000000000000 0000 00 02 00 00 01 01 00")));
    client.until(5);
    EXPECT_EQ(readLe(settle(2, {}), 16, 8), 100u);
    EXPECT_EQ(table.counts().splitChildNets, 2u);
    // 9: seat 2 in the top bits, bet index 2, the weapon at 2; a refused
    // weapon's change is never answered: the next answer is the next change's.
    for (const char* change : {"09 82 0400 0500 0000", "09 82 0400 0500 0000", "09 82 0000 0500 0000"}) {
        if (std::string(change) == "09 82 0000 0500 0000") {
            ASSERT_TRUE(client.write(hexBytes("09 82 0300 0500 0000")));
        }
        ASSERT_TRUE(client.write(hexBytes(change)));
        EXPECT_EQ(client.until(9), hexBytes(change));
    }
    EXPECT_EQ(table.counts().weaponChanges, (std::map<uint16_t, size_t>{{0, 1}, {4, 1}}));
}

// His net's kill of a tour bomb of a blast type is followed by the blast's
// settlement (68): the latest fish of the trace that lived on the board a
// while, none the table killed already nor of a kind its pay rules name,
// each paying the table's multiple, and a virtual fish (type 8888) whose
// main id is the rest it pays; the blast adds one award fish. A fish it
// took is dead for later nets. A table that loses the settlement still
// counts it, but pays nothing for it.
TEST(FishTableStandInTest, ABombsKillIsFollowedByItsBlastsSettlement) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost);
        localop::FishTablePlan plan = localop::FishTablePlan::quiet();
        plan.firstLoginAt = 200;
        plan.killPercent = 100;
        plan.tour = {{2, 200126, 29, 5}};
        plan.performs = {{29, 1}};
        plan.smallScores = {{5, 30}};
        plan.blastSettles = {{29, 5}};
        plan.skipBlastSettle = lost;
        SteppedTable t(plan);
        ASSERT_NO_FATAL_FAILURE(t.seat());
        t.between(5100);  // frame 202: the bomb comes
        EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(29, 202, 5, 0, 200126));
        EXPECT_EQ(t.kills(3, 4), 1u);  // fish 3 (made at 84) dies in a net first
        ASSERT_TRUE(t.client.write(netReport(7, {localop::packedFish(200126, 0, 29)})));
        t.between(t.clock);
        EXPECT_EQ(t.client.until(67)[12], 5);  // the bomb's performance
        EXPECT_EQ(readLe(t.client.until(6), 2, 2) >> 4, 1u);
        // Made at 158, 121 (a small-score kind), 84 (dead), 47 and 10: fish 5, 2 and 1.
        // Head: 68, seat 2 and four fish, total 11, bomb 200126 of type 29, bet 500, one award fish.
        Bytes want = hexBytes("44 00 4200 0B000000 BE0D0300 1D00 0000 F401000000000000 0000 0000 01 00 0000");
        const auto fish = [&want](uint64_t main, uint64_t type, uint64_t multiple) {
            const uint64_t f = main << 46 | type << 18 | multiple;
            for (int i = 0; i < 8; ++i) want.push_back(uint8_t(f >> (8 * i)));
            want.insert(want.end(), 8, 0);
        };
        fish(5, 6, 2), fish(2, 3, 2), fish(1, 2, 2), fish(5, 8888, 0);
        if (!lost) {
            EXPECT_EQ(t.client.read(), want);
        }
        const auto n = t.table.counts();
        EXPECT_EQ(n.blastsSettled,
                  (std::map<uint32_t, FishTableStandIn::Counts::BlastSettled>{{200126, {3 * 2 + 5, 500, 3}}}));
        const int64_t kills = 500 * 2 + 500 * 2;  // fish 3 and the bomb's one burst
        EXPECT_EQ(n.coinsWon, kills + (lost ? 0 : 500 * 11));
        EXPECT_EQ(t.kills(5, 6), 0u);  // the blast took it
        EXPECT_EQ(t.kills(4, 5), 1u);  // the blast left it: it scores
        EXPECT_EQ(t.table.counts().smallScores, 1u);
    }
}

// A planted fault: the table never tells the kill detail of a spectator
// kill it names; the seat's shot and net still come, and the seat leaves.
TEST(FishTableStandInTest, ASpectatorKillWhoseDetailIsLostComesWithoutIt) {
    auto trace = demoTrace();
    ASSERT_TRUE(trace);
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.otherSeatShots = 1;
    plan.otherSeatEvery = 5;
    plan.otherSeatLeavesAt = 8;
    plan.spectatorKills = {{6, 200202, 174, 5, 6, 2}};
    plan.spectatorDetailLost = {200202};
    FishTableStandIn table(*trace, plan);
    TableClient client(table.server().port());
    ASSERT_TRUE(client.ok());
    ASSERT_TRUE(client.write(loginRequest(1001)));
    ASSERT_EQ(client.read()[0], 2);
    ASSERT_EQ(client.read(), FishTableStandIn::gameConfig());
    // Frames 5 (19, 5), 6 (21), 12 (5, 6 and then the leave): no 67 between the shot and the net.
    std::vector<uint8_t> types;
    while (types.size() < 6) {
        const Bytes b = client.read();
        ASSERT_FALSE(b.empty()) << types.size();
        types.push_back(b[0]);
    }
    EXPECT_EQ(types, (std::vector<uint8_t>{19, 5, 21, 5, 6, 10}));
    EXPECT_EQ(table.counts().spectatorPaid,
              (std::map<uint32_t, int64_t>{{200202, FishTableStandIn::kOtherBet * FishTableStandIn::kKillMultiple * 2}}));
}

// A perform kind with a burst multiple of its own pays each burst that many
// times the bet: the kill detail tells the total, the one burst's worth and
// the fish's gold, the settlement the total; a perform kind without one
// pays kKillMultiple a burst.
TEST(FishTableStandInTest, APerformKindsBurstMultiplePaysEachOfItsBursts) {
    localop::FishTablePlan plan = localop::FishTablePlan::quiet();
    plan.firstLoginAt = 200;
    plan.killPercent = 100;
    plan.tour = {{2, 200126, 29, 5}, {2, 200116, 1595, 1}};
    plan.performs = {{29, 1}, {1595, 3}};
    plan.burstMultiples = {{29, 40}};
    SteppedTable t(plan);
    ASSERT_NO_FATAL_FAILURE(t.seat());
    t.between(5100);  // frame 202: both come
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(29, 202, 5, 0, 200126));
    EXPECT_EQ(t.client.read(), FishTableStandIn::specialFish(1595, 202, 1, 0, 200116));
    struct Case {
        uint32_t mainId, type, total, bursts, each;
    };
    for (const Case c : {Case{200126, 29, 40, 1, 40}, Case{200116, 1595, 6, 3, FishTableStandIn::kKillMultiple}}) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(t.client.write(netReport(7, {localop::packedFish(c.mainId, 0, c.type)})));
        t.between(t.clock);
        const Bytes detail = t.client.until(67);
        ASSERT_EQ(detail.size(), 136u);
        EXPECT_EQ(readLe(detail, 4, 4), c.total);
        EXPECT_EQ(readLe(detail, 8, 4), c.mainId);
        EXPECT_EQ(readLe(detail, 12, 4), 5u);  // a performance
        EXPECT_EQ(readLe(detail, 16, 4), c.bursts);
        for (uint32_t i = 0; i < c.bursts; ++i) EXPECT_EQ(readLe(detail, 48 + 4 * i, 4), c.each) << i;
        EXPECT_EQ(readLe(detail, 112, 8), 500u * c.total);  // its gold
        EXPECT_EQ(readLe(detail, 120, 8), 500u);             // the shot's bet
        const Bytes settled = t.client.until(6);
        ASSERT_EQ(settled.size(), 48u);
        EXPECT_EQ(readLe(settled, 32, 8), uint64_t(c.mainId) << 46 | uint64_t(c.type) << 18 | c.total);
    }
    const auto n = t.table.counts();
    EXPECT_EQ(n.burstMultipleKills, (std::map<uint32_t, int32_t>{{200126, 40}}));
    EXPECT_EQ(n.coinsWon, 500 * (40 + 6));
}
