#pragma once
// A table of one of the two smaller fishing games on loopback, the operator's
// side: it runs the stage from the demo timetables with its own reader, tells
// a joining client where the stage stands, echoes shots, settles nets with
// seeded kills, and on its own plays a short table life (heartbeats, a second
// player coming and going, one special fish, a boss, the next stage's notice).
// Each game speaks its own layouts; the tests and the main run serve from here.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "operator/FishTableLedger.h"
#include "operator/FishTableMessages.h"
#include "operator/LoopbackOperator.h"
#include "operator/StageTimetable.h"
#include "operator/TableServer.h"

namespace localop {

struct KilledFish {
    uint32_t mainId = 0, subId = 0, type = 0;
    // A prop its death drops for the seat (the first game's nets carry one); none when 0.
    uint16_t dropProp = 0;
    uint8_t dropNum = 0;
};

struct TablePlan {
    struct Special {
        int32_t at = 100;  // table frame
        uint32_t type = 20, mainId = 150001, track = 3, extraInfo = 0;
        // Frames after its telling the game brings it (its hold for a boss
        // stage's fish): the table names that frame as its creation.
        int32_t comesAfter = 0;
        // A planted fault of a tour fish: the table never kills a fish of its type.
        bool spared = false;
        // A god lamp's fish: the game brings it at once through its portal,
        // not as its stage makes fish, so the stage's trace leaves it out.
        // The table tells it soon after it granted a god lamp (skill 108),
        // or at its frame when that comes first.
        bool throughPortal = false;
    };
    // A stage notice (8) at a table frame: 0 all fish leave, 1 a new stage
    // (the stage's frames count from it again), 2 a boss stage.
    struct StageChange {
        int32_t at = 0;
        uint8_t effect = 1;
    };
    struct Boss {
        int32_t at = 200;
        uint8_t type = 30;
        int64_t leaveStamp = 1798761600000;  // ms; the stone boss's leaving time
    };
    struct Faults {
        bool refuseLogin = false;
        // A net result announces more fish than it holds: the answers to the
        // client's nets, and a net of the second seat 20 frames after it came.
        bool overcountNet = false;
        bool badMark = false;  // a frame whose flag byte is not 3 after the login answer
    };

    uint8_t tollGate = 1, seat = 0;
    int32_t stageFrames = 1200;  // a stage notice opens the next one after these
    int32_t heartbeatEvery = 40;
    int32_t livingWindow = 240;
    uint64_t seed = 5;
    int killPercent = 40;
    int32_t firstPlainKills = 0;  // until this many fish outside the tour died, a net kills each it names
    std::map<uint32_t, int32_t> firstKills;  // by fish type: the first this many of it a net names die
    int64_t payAdjust = 0;  // coins each kill pays beside its multiple
    int failEvery = 7;  // every n-th shot is refused; 0 never
    int64_t startGold = 100000;
    std::string nick = "player";
    std::map<uint32_t, int32_t> multiples;  // by fish type; otherMultiple when not listed
    int32_t otherMultiple = 2;
    int32_t arriveAt = 60, leaveAt = 400;
    // The table frame the first login comes at, whenever it comes (its clock
    // is set back or on then); < 0: frames count from the table's opening.
    int32_t firstLoginAt = -1;
    // The stand-in advances the table on its own this often (ms); 0 never.
    int32_t tickMs = 0;
    // The player's props (the game's own list) follow the login answer.
    bool tellProps = false;
    // Bet levels the seat may unlock (120), each with the coins its unlock
    // pays; the next level only, one at a time. Empty: unlocks go unanswered.
    std::map<uint8_t, int64_t> unlockAwards;
    fishwire::PlayerInfo second{1, 3, 1, 5, 2002, 7, 50000, 0, "guest"};
    Special special;
    // The tour: a fish of each kind the game is built for, each told as a
    // special fish at its table frame; the first net that names a fish of a
    // told tour fish's type kills it.
    std::vector<Special> tour;
    std::vector<StageChange> stageChanges;
    // A fish's special status, told at `at`, ended at `until` (table
    // frames): the first game's shell fish close up under a defence (3), its
    // giant attackers turn violent (4), its fish slow down under ice (1) and
    // stand still under a freeze (5). `effects`: the notice's bits below the
    // status: 24 holds the fish, 21-23 slow it, 18-20 speed it up.
    struct FishStatus {
        int32_t at = 0, until = 0;
        uint32_t mainId = 0;
        uint8_t subId = 0;
        uint8_t status = 3;
        uint32_t effects = 0;
    };
    std::vector<FishStatus> statuses;
    // Props a tour kind's death drops for the killer's seat, by fish type: prop id and count.
    std::map<uint32_t, std::pair<uint16_t, uint8_t>> tourDrops;
    // Skills the table refuses (a planted fault of the pay rules).
    std::set<int32_t> refusedSkills;
    // Table frames at which the first game's table fires a freeze shot from
    // the player's seat (84); the seat's gun reports what its blast covered (85).
    std::vector<int32_t> freezeShots;
    // The first game's attack orders (31): at its frame the table orders the
    // fish (when still alive) to fire at `target`; no net kills it before `until`.
    struct AttackOrder {
        int32_t at = 0, until = 0;
        uint32_t mainId = 0, type = 0;
        uint8_t target = 0;
        uint8_t shotType = 0;  // the fish bullet's kind the order names
    };
    std::vector<AttackOrder> attacks;
    // The first game's support weapons for the player's seat (40): taken up
    // in place of his gun at `at`, thrown at `thrownAt`.
    struct Support {
        int32_t at = 0, thrownAt = 0;
        uint16_t propId = 0;
    };
    std::vector<Support> supports;
    // The first game grants the player's seat a through shot at `at` (19,
    // special type 1); its next shot flies through, free, and is over
    // `lasts` frames after the table heard it (117).
    struct ThroughShot {
        int32_t at = -1, lasts = 0;
    };
    ThroughShot throughShot;
    // The first game's second seat fires `shots` shots (5), one every `every`
    // frames from `from` frames after it came; each one's net, naming no
    // fish, follows `netAfter` frames later (6); the last `killing` nets
    // each kill a fish. None while it is away.
    struct SecondFire {
        int32_t from = 0, every = 0, shots = 0, netAfter = 0, killing = 0;
    };
    SecondFire secondFire;
    Boss boss;
    Faults faults;
};

// Reads a tour: "frame main-id type track" a line, '#' starts a comment;
// main id 0 names the stage's own fish of the type from that frame on (none told);
// "spared" after the track plants a table that never kills the fish's type,
// "portal" marks a god lamp's fish (told once, with the lamp bit, by the second game);
// none (with why, naming the file and the line) for a file missing or damaged.
std::optional<std::vector<TablePlan::Special>> readFishTour(const std::string& path, std::string* why);

// The tour as the demo tables tell it: each told fish comes again every
// `every` frames, `times` in all (main id up by 1000 each time), so that a
// player who missed one as it swam by meets its kind again.
std::vector<TablePlan::Special> retoldTour(const std::vector<TablePlan::Special>& tour, int32_t every = 40,
                                           int times = 4);

// How one game lays out what differs between the two.
struct FishTableWire {
    const char* name;
    size_t netEntry;  // bytes a fish of the client's net request
    uint32_t (*netFishType)(const Bytes& request, size_t entryAt);
    Bytes (*login)(const TableLogin& login, const std::string& nick);
    Bytes (*net)(uint8_t shotId, uint8_t seat, int64_t bet, const std::vector<KilledFish>& fish, int announced);
    Bytes (*special)(const TablePlan::Special& fish, uint16_t stageFrame);
    Bytes (*boss)(const TablePlan::Boss& boss);
    // The player's props, told after the login answer; null: none told.
    Bytes (*props)();
    // Bytes a fish of a bomb's catch report (39); 0: the game reports none.
    size_t bombEntry;
    // The largest fish type the game's table messages carry: a told fish of
    // a larger type is left out (logged), never cut to its field.
    uint32_t maxFishType;
};
// The first fishing game (550) and the second (56).
const FishTableWire& byTableWire();
const FishTableWire& rizodaTableWire();

class FishGameTable {
public:
    struct Counts {
        size_t logins = 0, shots = 0, refusedShots = 0, nets = 0, kills = 0, keepAlives = 0, locks = 0,
               skills = 0, skillEnds = 0, badRequests = 0, bombReports = 0, unlocks = 0;
        // The freeze shots the table fired (84) and the freeze nets it heard of (85).
        size_t freezeShots = 0, freezeNets = 0;
        // The first game's attack orders sent (31), and of which fish types.
        size_t attackOrders = 0;
        std::map<uint32_t, size_t> attackOrdersByType;
        // The first game's support weapons taken up and thrown (40).
        size_t supportsTaken = 0, supportsThrown = 0;
        // The first game's through shots granted, fired (free) and ended (117).
        size_t throughGranted = 0, throughFired = 0, throughEnded = 0;
        // A fish's bullets that told the table they hit the player's gun (32),
        // and the parts of each bullet told, by its shot id.
        size_t gunHits = 0;
        // The fish the second seat's nets killed.
        size_t secondKills = 0;
        std::map<uint8_t, std::set<uint8_t>> gunHitParts;
        int64_t coinsCredited = 0, coinsSpent = 0;
        // Each attack order by its shot id: the fish type ordered and the shot type it names.
        std::map<uint8_t, std::pair<uint32_t, uint8_t>> attackShots;
    };

    // Port 0: any free port.
    FishGameTable(const FishTableWire& wire, StageTimetable stage, TablePlan plan = {}, uint16_t port = 0);
    ~FishGameTable();
    FishGameTable(const FishGameTable&) = delete;
    FishGameTable& operator=(const FishGameTable&) = delete;

    // The table port a client computes from the room's table ports (33).
    static uint16_t tablePort(uint32_t mainPort, int32_t tablesPerPort, int32_t startTable, int32_t table);

    TableServer& server() { return server_; }
    uint16_t port() const { return server_.port(); }
    const TablePlan& plan() const { return plan_; }

    // Frames since the table opened (50 ms each); fixed when set.
    int32_t frameNow() const;
    // The table reads its time from `clock` from now on and opens at its
    // present reading, so that a test moves the table's time by hand.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void useClock(Clock clock);
    void fixFrame(std::optional<int32_t> frame);
    int32_t stageFrame(int32_t tableFrame) const { return tableFrame % plan_.stageFrames; }

    // Sends what the table says by itself up to `frame`; false when nothing
    // was due or no client is there.
    bool advanceTo(int32_t frame);
    // Advances to frameNow() every `period` on a thread of its own, so that a
    // client that says little still hears the table; until destroyed. With
    // nobody at the table it sleeps until the next login.
    void tick(std::chrono::milliseconds period);
    // For a client on a stepped clock: the table's time is the client's, as
    // stepTo() last set it (from `nowMs` on), it stops ticking on its own, and
    // what it writes waits for the server's release, so that every run meets
    // the same messages on the same frames.
    void followSteps(int64_t nowMs);
    bool followsSteps() const { return stepMs_ != nullptr; }
    // The client's clock reads `nowMs`: sends what became due (held). False
    // when the table does not follow steps.
    bool stepTo(int64_t nowMs);

    Counts counts() const;
    // The tour's fish the table killed, by fish type.
    std::map<uint32_t, size_t> tourKills() const;
    int64_t gold() const;
    // The player's seat as the table settled it, from its last login on.
    FishLedger ledger() const;
    // What the operator made up to stage frame `lastFrame` of the first stage:
    // the timetable's spawns and the announced special fish.
    std::vector<StageSpawn> trace(int32_t lastFrame) const;

private:
    PeerActions dueLocked(int32_t frame);
    PeerActions onLogin(const ReceivedFrame& f);
    PeerActions onShot(const ReceivedFrame& f);
    PeerActions onNet(const ReceivedFrame& f);
    PeerActions onSkill(const ReceivedFrame& f);
    PeerActions onBomb(const ReceivedFrame& f);
    PeerActions onUnlock(const ReceivedFrame& f);
    // The fish of a net or a bomb's catch that die, each paid into the seat's
    // gold: a tour fish dies at the first that names it, any other at the
    // draw, or always in a blast.
    std::vector<KilledFish> settleLocked(const Bytes& p, size_t at, size_t count, size_t entry, int64_t bet,
                                         bool blast);
    // The due messages, then the echo of the payload.
    PeerActions echoAfterDue(const ReceivedFrame& f, size_t Counts::*count);
    uint64_t nextRandom();
    // A type the plan's tour spares (a planted fault).
    bool spared(uint32_t type) const;
    // A god lamp's fish of the tour still passing its portal.
    bool inPortal(uint32_t mainId) const;
    // A fish the table ordered to attack, spared until its attack is over.
    bool attacking(uint32_t mainId) const;
    // A fish for the second seat's net to kill, marked dead; none when no fish fits.
    std::vector<KilledFish> secondCatchLocked(int32_t frame);

    const FishTableWire& wire_;
    StageTimetable stage_;
    TablePlan plan_;
    TableServer server_;
    std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
    Clock clock_;  // empty: the steady clock

    mutable std::mutex mutex_;
    std::optional<int32_t> fixed_;
    std::optional<int32_t> sentUpTo_;  // from the login on
    uint64_t random_;
    int64_t gold_;
    int64_t loginGold_ = 0;
    Counts atLogin_;  // the counts when the seat last logged in
    std::map<uint16_t, int64_t> shotBets_;  // by seat and shot id
    std::set<uint16_t> refusedShots_;       // by seat and shot id, until the id is shot again
    std::array<int64_t, 4> lastBets_{};     // each seat's last shot's bet
    int32_t seatUser_ = 0;                  // the user id of the seat's last login
    int32_t throughEndsAt_ = -1;            // the frame the seat's through shot is over
    uint8_t throughShotId_ = 0;
    bool throughGranted_ = false;           // the seat holds a through shot not yet fired
    std::array<uint8_t, 4> unlocked_{};    // each seat's highest unlocked bet level
    std::map<uint32_t, size_t> tourAlive_;  // the tour's fish told and not yet killed, by type
    // The fish of the stage playing that the table killed, by main and sub id:
    // a fish dies once, however many nets in flight name it.
    std::set<uint64_t> dead_;
    std::map<uint32_t, size_t> tourKills_;
    int32_t plainKills_ = 0;  // the seats' kills of fish outside the tour
    std::map<uint32_t, int32_t> firstKills_;  // the "first-kills" still to come, by type
    Counts counts_;
    int32_t stageOpened_ = 0;  // the table frame the stage playing opened at

    std::shared_ptr<std::atomic<int64_t>> stepMs_;  // the client's clock when following its steps

    std::mutex tickMutex_;
    std::condition_variable tickWake_;
    bool stopTicking_ = false;
    uint64_t tickLogins_ = 0;  // guarded by tickMutex_
    std::thread ticker_;
};

// The table a game's stand-in opened last, while it lives; null when none.
std::shared_ptr<FishGameTable> openFishTable(int32_t gameId);

// Where a game's demo stage comes from.
struct StageSources {
    std::string lineup, swatch;
    int32_t lineupId = 1, swatchId = 1;
    bool lineupRuns = true;

    // The first game's plain timetables and the second game's, below a content root.
    static StageSources byDemo(const std::string& contentRoot);
    static StageSources rizodaDemo(const std::string& contentRoot);
};

// The stand-in of game 550 or 56 for LoopbackOperator::registerGame: each room
// opened gets its own table, which the room's table ports (33) lead to; the
// user's extra info (79, child 15) asks for the sit-down, which seats the user
// at table 125. A stage that cannot be read is logged and no table is made.
LoopbackOperator::StandIn fishGameTableStandIn(const FishTableWire& wire, StageSources sources, TablePlan plan = {});

// The stand-in the main run registers: at each room's opening the game's
// demo stage below fishContentRoot(), the seed of tableRules() and the run's
// faults: the room's (net-overcount, bad-frame-mark) and a refused table login.
// The second game's demo table: its special fish a bonus fish the game
// knows (16), its stone boss after it, since while the boss lives every
// other announced fish is held back; its first stage's turtles are iced
// and its hippos frozen a while, as the first game's fish.
void rizodaDemoPlan(TablePlan& plan);
// The first game's demo: each helmet of the tour closes up under a defence
// soon after its telling and opens again; each puffer king and octopus
// turns violent, and the first of each then fires at the player's gun when
// ordered to (31); each jellyfish swims at half speed under ice and each sea
// horse stands still under a freeze a while; each goldfish drops a summon
// prop; the table fires a freeze shot from the player's seat, and gives his
// seat a sea mine, then a nuclear bomb, to throw (40); after the tour all
// fish leave, the seat is granted a through shot (19) in the empty sea, and
// the next stage opens.
void byDemoPlan(TablePlan& plan);

// `adjust` (when given) changes the plan last: a game's own timing. The pay
// rules and the tour (when named) come from `payRules` and `tour` below
// fishContentRoot(): a missing or damaged file is logged and no table is
// made. The table's ledger is published (fishLedger()) while it lives.
LoopbackOperator::StandIn localFishGameTable(const FishTableWire& wire,
                                             StageSources (*demo)(const std::string& contentRoot),
                                             void (*adjust)(TablePlan& plan) = nullptr,
                                             const char* payRules = nullptr, const char* tour = nullptr);

}  // namespace localop
