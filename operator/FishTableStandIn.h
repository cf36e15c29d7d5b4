#pragma once
// The largest fishing game's table on loopback, serving fish from the spawning
// trace kept in content/fishspawn/: the client rebuilds the same fish from the
// same data, so the server only tells where the table stands (toll gate,
// swatch, line-up, frame) and which fish are living. The tests' table peer and
// the main run's local operator both serve from here.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "operator/FishTableLedger.h"
#include "operator/LoopbackOperator.h"
#include "operator/TableLayouts.h"
#include "operator/TableServer.h"

namespace localop {

// One creation record: the toll gate's frame, spawn kind, fish type, main and
// sub id, track and start frame.
struct SpawnRecord {
    int32_t frame = 0, kind = 0, type = 0, mainId = 0, subId = 0, track = 0, start = 0;
};

class FishSpawnTrace {
public:
    // A fish of the demo data lives at most this many frames.
    static constexpr int32_t kLivingWindow = 240;

    // The header comment names the toll gate, swatch and line-up; then a
    // record a line. None (with the reason) for a missing or malformed file.
    static std::optional<FishSpawnTrace> read(const std::string& path, std::string* error = nullptr);
    // The demo trace below a content root ("<content>/fishspawn/...").
    static std::string demoPath(const std::string& contentRoot);

    uint8_t tollGate = 0, swatch = 0, lineup = 0;
    std::vector<SpawnRecord> records;

    int32_t lastFrame() const { return records.empty() ? 0 : records.back().frame; }
    // Fish made in the window up to `frame`: each main id once, with the
    // frame it was first made.
    std::vector<std::pair<int32_t, int32_t>> livingAt(int32_t frame) const;
    // The table login answer (2) of a client joining at `frame`.
    TableLogin loginAt(int32_t frame, int32_t userId) const;
};

// What the table does once a player logged in, counted in its frames of
// 50 ms from the login: heartbeats, one special fish, one change of toll
// gate (two notices) and the shots of a second player. Zero turns a step off.
struct FishTablePlan {
    int32_t heartbeatEvery = 20;      // 3: the frame the table stands at
    int32_t specialAt = 40;           // 21: a special fish enters at this frame
    int32_t noticeAt = 0;             // 8: the toll gate ends (its fish leave) ...
    int32_t noticeGap = 20;           // ... and begins again at its frame 0 this many frames later
    int32_t otherSeatShots = 3;       // 19 then 5: the second seat fires this many
    int32_t otherSeatEvery = 10;      // frames between its shots, the first one then
    // 10: the second seat's player leaves at this frame, once no kill of
    // his is still to come; 0: he stays. The leave names this user (0: his own).
    int32_t otherSeatLeavesAt = 0;
    int32_t otherSeatLeaveUser = 0;
    uint32_t killOneIn = 2;           // 6: a caught fish dies with this chance ...
    int killPercent = -1;             // ... or, when 0 to 100, this one
    int64_t payAdjust = 0;            // coins each kill pays beside its multiple
    int32_t killDetailShift = 0;      // 67 names the fish this many main ids off the one that died
    bool refuseLogin = false;         // 2 with result 0
    bool refusePort = false;          // 33 leads to a port nothing listens on
    std::string token;                // the login's user token must be this one; empty: any
    // The frame the first login comes at, whenever it comes (the table's
    // clock is set back or on then); < 0: frames count from the opening.
    int32_t firstLoginAt = -1;
    // The tour: fish announced as special fish at their frames from the
    // login; the first net that names one kills it, whatever the chance.
    struct TourFish {
        int32_t at = 0;
        uint32_t mainId = 0;
        uint16_t type = 0, track = 0;
    };
    std::vector<TourFish> tour;
    // A plain kill's multiple by fish type (kKillMultiple when not listed).
    std::map<uint32_t, int32_t> multiples;
    // Fish types the table pays as a death performance, with its gold
    // bursts: the kill detail tells the bursts before the settlement.
    std::map<uint32_t, int32_t> performs;
    // The multiplier a perform kind's bursts are paid with (none: 1).
    std::map<uint32_t, int32_t> performMultipliers;
    // What each burst of a perform kind pays (none: kKillMultiple).
    std::map<uint32_t, int32_t> burstMultiples;
    // A stage fish of these types the table's chance kills pays a small
    // score instead (this multiple of the bet, in the settlement) and lives on.
    std::map<uint32_t, int32_t> smallScores;
    // A granted freeze (skill 101) holds the table this many frames, as
    // the client holds its toll gate: its frame stays, no fish enters,
    // nothing the plan times happens. 0: a freeze holds nothing.
    int32_t freezeFrames = 200;
    // The tour's fish of these types are ordered (31) to attack the player's
    // seat this many frames after they came (attackAfterOf: of a type, in
    // place of attackAfter), and no net kills them until
    // their shot hit his gun (32 naming the order's shot) or attackSpared
    // frames after the order.
    std::vector<uint16_t> attackers;
    int32_t attackAfter = 40;
    std::map<uint16_t, int32_t> attackAfterOf;
    int32_t attackSpared = 120;
    // Each order is sent again, as it was, this many frames after it (0:
    // once). A fish flashing under a hit drops an order, and one already
    // attacking drops the second; keep it below the shortest attack.
    int32_t attackRepeatAfter = 0;
    // The tour's fish of these types are slowed by this many steps (55, the
    // ice status) slowAfter frames after they came, and freed of it (54)
    // slowFrames later.
    std::map<uint16_t, uint8_t> slowed;
    int32_t slowAfter = 20;
    int32_t slowFrames = 60;
    // Once the last fish of the whole tour died and the player fired no shot
    // for this many frames the toll gate ends and, noticeGap frames later,
    // begins again (as noticeAt does); 0: the tour's end changes nothing.
    int32_t tollGateAfterTour = 0;
    // The tour's fish of these types are announced as a boss arrival.
    std::set<uint16_t> arrivals;
    // Perform fish another seat kills: each is announced as a special fish
    // at its frame and killed `killAfter` frames later by the second seat's
    // bet, with a performance of `bursts` bursts; the player's nets never
    // kill one. The second seat takes its place with its first shot.
    struct SpectatorKill {
        int32_t at = 0;
        uint32_t mainId = 0;
        uint16_t type = 0, track = 0;
        int32_t killAfter = 40;
        int32_t bursts = 2;
    };
    std::vector<SpectatorKill> spectatorKills;
    // A granted god lamp (skill 108) summons a fish of this type for the
    // seat that asked, at the table's next frame: a special fish with the
    // lamp bit and that seat as its source, which the first net that names
    // it kills. 0: the lamp summons nothing.
    uint16_t lampFishType = 0;
    uint16_t lampFishTrack = 1;
    // The tour's fish of these types are pagodas he takes: the net of his
    // that kills one takes the level named here, told on the room's play
    // server (73: the board's update, then his occupation).
    std::map<uint16_t, int32_t> occupiable;  // fish type to the level he takes
    std::string occupantNick = "demo-nick";  // his nick, as the room's login names him
    // Weapons whose change the table never answers (a planted fault).
    std::set<uint16_t> refusedWeapons;
    // What a kill of these fish types by his nets drops to his seat: the
    // settlement's fish carries the drop record (its bit 16 set).
    std::map<uint32_t, FishPropDrop> propDrops;
    // The fish (type and track) the table fills in at the frame fillFishAt
    // since the login, in one message (23) of ten slots, each on its track's
    // start; its slots 1, 3 and those after the fish are left empty.
    std::vector<std::pair<uint16_t, uint16_t>> fillFish;
    int32_t fillFishAt = 0;
    int32_t fillFishLost = 0;  // a planted fault: the n-th is counted as told, its slot left empty
    // A planted fault: the shot of the charge gun beside him names no locked fish.
    bool otherCgUnlocked = false;
    // A planted fault: the grant of his bet unlock names the seat beside him.
    bool unlockNamesOtherSeat = false;
    // A planted fault: the table counts the off-board kill of the seat beside him and never sends its settlement.
    bool skipOffBoardKill = false;
    // A bomb of these types his net kills blasts the board: behind the
    // kill's settlement the table settles the blast (68), naming the
    // living fish of the trace it took (kBombBlastFish at most, each paying
    // kKillMultiple) and a virtual fish paying the value given here.
    std::map<uint16_t, int32_t> blastSettles;
    // A planted fault: the table counts each blast settlement as told and never sends it.
    bool skipBlastSettle = false;
    // A planted fault: the table never tells the kill details of these spectator kills.
    std::set<uint32_t> spectatorDetailLost;

    // A table that only answers.
    static FishTablePlan quiet() {
        FishTablePlan p;
        p.heartbeatEvery = p.specialAt = p.otherSeatShots = 0;
        return p;
    }
};

class FishTableStandIn {
public:
    static constexpr int32_t kStartTable = 100, kTablesPerPort = 10, kTable = 125;
    static constexpr uint8_t kSeat = 2, kOtherSeat = 0;
    static constexpr int32_t kOtherUser = 2002;
    static constexpr int64_t kOtherBet = 100;
    // The special fish: its main id (above 199999), type and track.
    static constexpr uint32_t kSpecialMain = 200001;
    static constexpr uint16_t kSpecialType = 2;
    static constexpr uint16_t kSpecialTrack = 2;
    // The multiple a killed fish pays its bet; each burst of a performance pays this too.
    static constexpr uint16_t kKillMultiple = 2;
    static constexpr uint8_t kFreezeSkill = 101;
    static constexpr uint8_t kGodLampSkill = 108;
    // The main id of the first fish a god lamp summons; each next one is one up.
    static constexpr uint32_t kLampMain = 200301;
    // The props that turn a gun into a special one: the sea mine and the nuclear bomb.
    static constexpr uint16_t kMineProp = 365, kNuclearProp = 368;
    // A blast settles at most this many of the fish it names.
    static constexpr uint32_t kMostBlastFish = 8;
    // The second seat's laser turn, in frames since the login, a step every
    // kLaserStep: it takes the laser (weapon 1) and a fish of its own comes
    // (kLaserMain); the seat locks it and fires; the fish dies (paid kOtherBet
    // times kKillMultiple); the seat lets the lock go and takes its plain gun back.
    static constexpr int32_t kLaserAt = 60, kLaserStep = 10;
    static constexpr uint32_t kLaserMain = 200451;
    static constexpr uint16_t kLaserWeapon = 1;
    static constexpr uint8_t kLaserShot = 150;
    // Its charge-gun turn after that, at these frames since the login: it
    // takes the charge gun (weapon 2) and a fish of its own comes (kCgMain);
    // the seat locks it, then fires one shot at it (its bet times
    // kCgMultiply); the fish dies (paid kOtherBet times kKillMultiple); the
    // seat lets the lock go and takes its plain gun back.
    static constexpr std::array<int32_t, 5> kCgSteps{150, 160, 165, 195, 205};
    static constexpr uint32_t kCgMain = 200471;
    static constexpr uint16_t kCgWeapon = 2;
    static constexpr uint8_t kCgShot = 160, kCgMultiply = 5;
    // After it, at kOffBoardAt, the seat kills a fish that has already left
    // the player's board (kOffBoardMain, never on his screen): the
    // settlement is all his client gets of it.
    static constexpr int32_t kOffBoardAt = 250;
    static constexpr uint32_t kOffBoardMain = 200481;
    static constexpr uint8_t kOffBoardShot = 161;

    // Kills are drawn from `seed`: the same seed, the same kills.
    explicit FishTableStandIn(FishSpawnTrace trace, FishTablePlan plan = {}, uint32_t seed = 0);
    ~FishTableStandIn();
    FishTableStandIn(const FishTableStandIn&) = delete;
    FishTableStandIn& operator=(const FishTableStandIn&) = delete;

    TableServer& server() { return server_; }
    const FishSpawnTrace& trace() const { return trace_; }

    // The frame the table stands at: 50 ms a frame since it opened (or since
    // its toll gate began again), over the trace's frames again and again;
    // fixed when set.
    int32_t frameNow() const;
    void fixFrame(std::optional<int32_t> frame) { fixed_ = frame; }

    // On a client's stepped clock the table keeps its time, not the wall's:
    // it holds what it writes, and between two of the client's frames
    // betweenFrames() serves the frames due by `clockMs` and lets everything
    // out. `received` counts the messages the client's socket has taken in;
    // `settled` holds once every byte the client wrote has reached the table.
    // `written` names the client's table socket and the bytes it wrote since
    // it was made: the frame waits until the table has read as many, since a
    // quiet socket may still hold a small write in the client's kernel.
    struct ClientWrites {
        const void* socket = nullptr;  // none: no socket to wait for
        int64_t bytes = 0;
    };
    void useSteppedClock();
    void betweenFrames(int64_t clockMs, const std::function<size_t()>& received,
                       const std::function<bool()>& settled, std::chrono::milliseconds bound,
                       const std::function<ClientWrites()>& written = {});
    // The table logins answered so far.
    size_t logins() const { return server_.framesOfType(1).size(); }

    // What the table said on its own and settled, for the run's checks.
    struct Counts {
        size_t heartbeats = 0, shotsEchoed = 0, nets = 0, kills = 0, killDetails = 0, notices = 0, specials = 0, otherShots = 0,
               keepAlives = 0;
        // The player's own asks: bet changes (9), skills (12), locks on a fish (70), shots at a locked fish.
        size_t betChanges = 0, skills = 0, locks = 0, lockedShots = 0;
        // The freezes granted, and the frames the table held for them.
        size_t freezes = 0, frozenFrames = 0;
        // The attack orders sent, and the fish shots that hit the player's gun.
        size_t attackOrders = 0, gunHits = 0;
        size_t attackOrdersRepeated = 0;
        std::map<uint32_t, uint16_t> attackersOrdered;  // the fish ordered: main id to type
        std::map<uint32_t, size_t> attackerHits;  // the hits on his gun of each ordered fish's shot, by main id
        // The fish slowed (55) by main id with the steps told, and those freed of it again (54).
        std::map<uint32_t, uint8_t> slowedFish;
        std::set<uint32_t> slowEnded;
        std::map<uint32_t, uint16_t> arrivalsAnnounced;  // the fish announced as a boss arrival: main id to type
        int64_t coinsWon = 0;    // by the logged-in player's kills
        int64_t coinsSpent = 0;  // by his shots
        std::map<uint32_t, size_t> tourKills;  // the tour's fish killed, by fish type
        std::map<uint32_t, size_t> performKills;  // those paid as a performance, by fish type
        // The second seat's perform kills: main id to what they paid it.
        std::map<uint32_t, int64_t> spectatorPaid;
        // The fish his god lamps summoned: main id to type.
        std::map<uint32_t, uint16_t> lampsSummoned;
        // The pagodas he occupied: main id to the occupation told.
        struct Occupation {
            uint16_t type = 0;
            int32_t level = 0;
            int64_t tax = 0;
            std::string nick;
            bool operator==(const Occupation&) const = default;
        };
        std::map<uint32_t, Occupation> occupations;
        // What his plain kills of the types the plan lists a multiple for paid him, by type.
        std::map<uint32_t, std::set<int64_t>> listedPays;
        // The small scores his nets paid (the fish lived on), and their coins.
        size_t smallScores = 0;
        // The leaves told (10): the seat emptied, and the user the message named.
        std::map<uint8_t, int32_t> seatsLeft;
        int64_t smallScoreCoins = 0;
        // The weapons his gun changes took him to: weapon id to changes.
        std::map<uint16_t, size_t> weaponChanges;
        // His split shots, and the nets and kills of the children they spawned.
        size_t splitShots = 0, splitChildNets = 0, splitChildKills = 0;
        // His props granted (24), by prop id; the blasts of his special guns
        // (39), the fish they killed and what they paid.
        std::map<uint16_t, size_t> propsGranted;
        size_t blasts = 0, blastKills = 0;
        int64_t blastCoins = 0;
        // The second seat's laser turn: its steps told (change, fish, lock, shot and kill, release) and what the kill paid it.
        size_t laserSteps = 0;
        int64_t laserPaid = 0;
        // The props his kills dropped to his seat: prop id to the drops told (one icon each) and to the props.
        std::map<uint16_t, size_t> propDrops, propsDropped;
        std::map<uint32_t, uint16_t> fishFilled;  // the fish filled in: main id to type
        // Its charge-gun turn: the steps told (kCgSteps) and what the kill paid it.
        size_t cgSteps = 0;
        int64_t cgPaid = 0;
        int64_t offBoardPaid = 0;  // what its kill of a fish off his board paid it
        // His unlocks of the next bet level (120) granted, and the last level granted.
        size_t unlocks = 0;
        int32_t unlockedLevel = 0;
        // The blasts of his bombs settled (68): the bomb's main id to the
        // blast's total multiple, its bet and the fish of the trace it named.
        struct BlastSettled {
            int32_t total = 0;
            int64_t bet = 0;
            size_t fish = 0;
            bool operator==(const BlastSettled&) const = default;
        };
        std::map<uint32_t, BlastSettled> blastsSettled;
        // His perform kills of a kind with a burst multiple of its own: main id to the total multiple told.
        std::map<uint32_t, int32_t> burstMultipleKills;
    };
    Counts counts() const;
    // The player's seat as the table settled it, from his last login on.
    FishLedger ledger() const;
    // The special fish announced: a creation record in the trace's terms
    // (frame, kind 2, type, main, sub 0, track, start frame).
    std::vector<SpawnRecord> specialsMade() const;
    // The tour's fish of those, and how many its plan holds.
    std::vector<SpawnRecord> tourMade() const;
    size_t tourPlanned() const { return plan_.tour.size(); }
    bool tollGateChangesAfterTour() const { return plan_.tollGateAfterTour > 0 && !plan_.tour.empty(); }
    bool paysSmallScores() const { return !plan_.smallScores.empty(); }

    // The room's play server leads to this table: the table ports (33) put it
    // on this server's port, the user's extra info (79) asks for the sit-down,
    // and the sit-down seats the user at table 125.
    void announceIn(LocalCentre& room, int32_t userId);
    // What the table tells on the room's play server (a pagoda's notices);
    // unset: nothing is told there and no pagoda is occupied.
    using PlayServerSend = std::function<bool(uint8_t type, const Bytes& body)>;
    void tellOnPlayServer(PlayServerSend send);

    // The room's bets by bet index.
    static constexpr std::array<int64_t, 6> kBets{100, 200, 500, 1000, 2000, 5000};

    // Message bodies as the table writes them, from the wire tables.
    // 107, behind the login answer: bet indexes 0 to 5 at 1 and 2, the three
    // multipliers 1 at 9-11, the bets from 48.
    static Bytes gameConfig();
    // 8: the effect (0 the toll gate ends, 1 it begins now) with the toll gate in bits 2-7, swatch and line-up.
    static Bytes tollGateNotice(uint8_t effect, uint8_t tollGate, uint8_t swatch, uint8_t lineup);
    // 21: type at 2, creation frame at 4, track | frame << 16 at 8, main id at 12,
    // the extra info at 20 (kBossArrival: bits 1 and 3).
    static constexpr uint32_t kBossArrival = 0xA;
    static Bytes specialFish(uint16_t type, uint16_t createFrame, uint16_t track, uint16_t trackFrame,
                             uint32_t mainId, uint32_t extraInfo = 0);
    // 21 of a god-lamp fish: the lamp bit (0x40) in the extra info at 20,
    // the summoning seat at 28.
    static Bytes lampFish(uint16_t type, uint16_t createFrame, uint16_t track, uint32_t mainId, uint8_t seat);
    // 19: the bet index in bits 2-7 of byte 1, the seat at 4, the player's data from 8.
    static Bytes playerEnters(uint8_t seat, uint8_t betIndex, int32_t userId, int64_t coins);
    static Bytes playerLeaves(int32_t userId, uint8_t keepTable);
    // 67, before the settlement of a kill: the seat at 2, sub id at 3, the
    // bet at 4, main id at 8, the notice kind at 12 (1: a plain kill), the
    // fish's gold at 112 and the shot's bet at 120; 136 bytes.
    static Bytes killDetail(uint8_t seat, uint32_t mainId, uint8_t subId, int64_t bet, int64_t gold);
    // 67 of a perform kill (notice kind 5): the total multiple at 4, the
    // bursts at 16, the worth of each (`burstMultiple`) from 48, the
    // multiplier at 92, the fish's gold (bet times the total: the bursts'
    // worth times the multiplier) at 112.
    static Bytes performDetail(uint8_t seat, uint32_t mainId, uint8_t subId, int64_t bet, int32_t bursts,
                               int32_t burstMultiple, int32_t multiplier = 1);
    // 31: the seat attacked at 1, the fish shot's id at 2, the skill at 3,
    // the fish's main id at 4 and its type at 8.
    static Bytes fishAttack(uint8_t seat, uint8_t shotId, uint32_t mainId, uint16_t type);
    // 55: the time at 1 (bits 0-6 a count of 20 frames, bit 7 of minutes),
    // the sub id at 2, the main id at 4, at 8 the status's bits: status from
    // bit 25, stop at 24, slow steps at 21-23, fast steps at 18-20.
    static Bytes fishStatusAppear(uint8_t continued, uint8_t subId, uint32_t mainId, uint32_t extra);
    // 54: the status removed at 1, the sub id at 2, the main id at 4.
    static Bytes fishStatusDisappear(uint8_t status, uint8_t subId, uint32_t mainId);
    // 5 of another seat: shot id, angle, bet at 8, seat at 19.
    static Bytes seatShot(uint8_t shotId, int16_t angle, int64_t bet, uint8_t seat);
    // The body of the pagoda notice (73) behind the play server's head: the
    // kind at 0 (1 the board's update, 2 an occupation), the occupant's user
    // id at 4 (the first of five), the level at 28, the fish type at 32, the
    // bet at 40, the level's tax at 48 + 8 x (level - 1) (five), the nick at
    // 93 (200 bytes); 296 bytes.
    static constexpr int32_t kLdUpdate = 1, kLdOccupy = 2;
    // 23: ten slots of 24 bytes from 4, each: type | creation frame << 16,
    // track | track frame << 16, main id, multi-fish flags, extra info, the
    // summoning seat; a slot of type 0 is empty. 244 bytes.
    struct FillSlot {
        uint16_t type = 0, createFrame = 0, track = 0;
        int16_t trackFrame = 0;
        uint32_t mainId = 0;
    };
    static constexpr uint32_t kFirstFillMain = 200501;
    static Bytes fillFishNotice(const std::vector<FillSlot>& slots);
    static Bytes ldFishNotice(int32_t kind, int32_t userId, int32_t level, uint16_t fishType, int64_t bet, int64_t tax,
                              const std::string& nick);
    // 68, a bomb's blast settled: the seat and the fish count at 2, the
    // blast's total multiple at 4, the bomb's main id at 8 and its type at
    // 12, the bet at 16, the award fish it adds at 28; then the fish as in 6.
    static constexpr uint16_t kVirtualFish = 8888;  // a virtual fish's main id is its win multiple
    static constexpr size_t kBombBlastFish = 3;
    // A bomb's blast takes fish that lived on the board this many frames at least.
    static constexpr int32_t kBlastFishAge = 40;
    static Bytes blastSettlement(uint8_t seat, uint32_t bombMain, uint16_t bombType, int64_t bet, uint32_t total,
                                 uint8_t awardFish, const std::vector<SettledFish>& fish);

private:
    bool tokenAccepted(const Bytes& login) const;
    int32_t performMultiplier(uint32_t type) const {
        const auto it = plan_.performMultipliers.find(type);
        return it == plan_.performMultipliers.end() ? 1 : it->second;
    }
    int32_t burstMultiple(uint32_t type) const {
        const auto it = plan_.burstMultiples.find(type);
        return it == plan_.burstMultiples.end() ? kKillMultiple : it->second;
    }
    PeerActions tick();
    void run();
    int32_t sinceLogin() const;
    // The table's clock: the wall's, or the client's stepped one.
    std::chrono::steady_clock::time_point now() const;

    FishSpawnTrace trace_;
    FishTablePlan plan_;
    TableServer server_;
    // When the toll gate began (steady clock ticks).
    std::atomic<std::chrono::steady_clock::rep> opened_{std::chrono::steady_clock::now().time_since_epoch().count()};
    std::optional<int32_t> fixed_;
    std::atomic<int64_t> steppedMs_{-1};  // the stepped clock's time; < 0: the wall's
    int64_t lastClockMs_ = -1;            // the client's clock at the last betweenFrames

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::mt19937 kills_;
    std::map<uint8_t, ClientShot> shots_;  // the player's shots by id, for the settlement's bet
    // A split shot keeps the ids after its own for its children, whose nets
    // it pays with its bet: child id to the split's shot.
    std::map<uint8_t, ClientShot> splitChildren_;
    uint16_t weapon_ = 0;  // his seat's weapon, as its last change named it
    void takeShot(const ClientShot& shot);
    // A special gun's blast (39): each living fish it names dies with the pay rules' chance and pays
    // its bet times kKillMultiple (a small-score kind its small score).
    PeerActions settleBlast(const Bytes& p);
    // The split child a net of `shotId` comes from, counted; none: a shot's own net.
    std::optional<ClientShot> splitChildNet(uint8_t shotId);
    std::optional<std::chrono::steady_clock::time_point> loggedIn_;
    int32_t done_ = 0;  // frames since the login already served
    uint64_t loginCount_ = 0;  // logins answered; each wakes the frame thread
    int32_t heldUntil_ = 0;  // the last frame since the login a freeze holds
    int32_t held_ = 0;       // frames since the login a freeze held
    // Frames held since the toll gate began: its frame lags its time by as many.
    std::atomic<int32_t> heldSinceOpened_{0};
    // The frame the last login was answered at, less the frames since it
    // at which the toll gate began again.
    int32_t loginFrame_ = 0;
    Counts counts_;
    Counts atLogin_;  // the counts at the last login
    int64_t loginGold_ = 0;
    std::vector<SpawnRecord> specials_;
    std::vector<SpawnRecord> tourMade_;
    std::map<uint32_t, uint16_t> tourLiving_;  // the tour's fish announced and not killed: main id to type
    std::map<uint64_t, int32_t> killedAt_;     // the fish killed (main and sub id) and the frame since the login it died at
    struct Attack {
        int32_t at = 0;  // the table frame since the login it is ordered at
        uint32_t mainId = 0;
        uint16_t type = 0;
        bool ordered = false, repeated = false;
        uint8_t shotId = 0;  // the fish shot it was ordered to fire
    };
    std::vector<Attack> attacks_;  // the attackers, until their order and the attack after it are over
    void orderAttacks(int32_t e, PeerActions& out);
    struct Slow {
        int32_t at = 0;  // the frame it begins, then the one it ends
        uint32_t mainId = 0;
        uint8_t steps = 0;
        bool begun = false;
    };
    std::vector<Slow> slows_;  // the tour's fish to slow, until they are freed
    void slowFish(int32_t e, PeerActions& out);
    // The frame since the login the toll gate ends at (0: none due yet).
    int32_t tollGateEndsAt(int32_t e);
    int32_t tourOverAt_ = 0;  // the frame since the login the tour's last fish died at
    int32_t lastShotAt_ = 0;  // the frames the table moved since the login at the player's last shot
    int32_t gateEndsAt_ = 0;
    void spectatorKills(int32_t e, uint16_t at, PeerActions& out);
    std::map<uint32_t, FishTablePlan::SpectatorKill> spectatorLiving_;  // announced, not killed yet
    bool spared(uint32_t mainId) const;
    int32_t lampsAsked_ = 0;  // god lamps granted whose fish the table has not summoned yet
    PlayServerSend playServer_;
    int32_t userId_ = 0;  // the last login's
    // His kill of the tour fish `mainId` of `type` takes its level when it is a pagoda.
    void occupy(uint32_t mainId, uint16_t type, int64_t bet);
    void summonLamps(uint16_t at, PeerActions& out);
    void otherSeatLaser(int32_t e, uint16_t at, PeerActions& out);
    void otherSeatCg(int32_t e, uint16_t at, PeerActions& out);
    void otherSeatOffBoardKill(int32_t e, PeerActions& out);
    bool cgLiving_ = false;  // the charge gun's fish came and its kill did not yet: his nets spare it
    // What the table read of the client counted so far (betweenFrames): a
    // client counts from its making on; what the table read before was another's.
    const void* countedSocket_ = nullptr;
    uint64_t readBase_ = 0, lastRead_ = 0;
    bool caughtUp(const ClientWrites& w) const;
    void countedUpTo(const ClientWrites& w);
    // A kill of a type the plan drops props for carries its drop record, counted.
    void dropProps(uint32_t type, SettledFish& dead);
    void fillFish(int32_t e, uint16_t at, PeerActions& out);
    // Behind a net's settlement: the blast of each bomb of a blast type it killed.
    void settleBombBlasts(const std::vector<SettledFish>& dead, int64_t bet, PeerActions& out);
    int deadFd_ = -1;  // the refused port's socket while refusePort holds
    bool stopping_ = false;
    std::thread pusher_;
};

// The special fish the table of the room opened last announced so far (none
// without one): the run compares them with the fish its client made.
std::vector<SpawnRecord> fishSpecialsAnnounced();
// The tour's fish of those, and how many the table's tour holds.
std::vector<SpawnRecord> fishTourAnnounced();
size_t fishTourPlanned();
// Whether that table ends and begins its toll gate again after its tour.
bool fishTollGateChangesAfterTour();
// Whether its pay rules name a small-score type.
bool fishTablePaysSmallScores();
// What the last table opened counted so far; zeros when none is open.
FishTableStandIn::Counts fishTableCounts();
// The last table opened, on the client's stepped clock, between two of its
// frames (see FishTableStandIn::betweenFrames; its proxy's tunnel settles
// too); false when none is open.
bool fishTableBetweenFrames(int64_t clockMs, const std::function<size_t()>& received,
                            std::chrono::milliseconds bound,
                            const std::function<FishTableStandIn::ClientWrites()>& written = {});

// The user's token the main run's tables of game 57 expect at their login
// (empty: any), and that its hall hands the user.
void setFishUserToken(std::string token);
std::string fishUserToken();

// The content root the main run's stand-in of game 57 reads its trace below
// (the run's --content); the source tree's content unless set.
void setFishContentRoot(std::string root);
std::string fishContentRoot();

// The stand-in of game 57 for LoopbackOperator::registerGame: each room opened
// gets its own table serving the trace at `tracePath` (logged and left out
// when it cannot be read), its kills drawn from the table rules' seed; the
// rules' table faults refuse its port or its login.
// With `proxy`, the sessions come through the room's proxy (the hall's, LocalCentre::proxy()):
// between frames the table also waits for it to pass on what it holds.
LoopbackOperator::StandIn fishTableStandIn(std::string tracePath, FishTablePlan plan = {}, bool proxy = false);
// The same over the demo trace below fishContentRoot() at the time a room
// opens, with the proxy, the pay rules of operator/fishtables/torvekby1_pay.txt
// and the tour of torvekby1_tour.txt there (a missing or damaged file is
// logged and no table is made); the
// table's ledger is published (fishLedger()) while it lives.
LoopbackOperator::StandIn fishTableStandIn();

}  // namespace localop
