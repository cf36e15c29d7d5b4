#pragma once
// What a fishing table's operator settled for the player's seat, and the
// table's own pay rules as its content holds them. The main run holds the
// client's own seat gold against the ledger of the table it sat at.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>
#include <string>
#include <utility>

namespace localop {

struct FishLedger {
    int64_t startGold = 0;  // what the table login told the seat
    int64_t spent = 0;      // the seat's shots the table took, those it refused too
    int64_t won = 0;        // what its kills paid
    int64_t gold = 0;       // the seat's gold now
    int64_t shots = 0, refused = 0, nets = 0, kills = 0;
    std::string fault;  // the operator fault the table plays ("net-overcount"); empty: none
};

// The main run's last fishing table opened for a game tells its ledger
// through `source` while it lives (none once it is gone); a later table of
// the same game replaces it.
void publishFishLedger(int32_t gameId, std::function<std::optional<FishLedger>()> source);
std::optional<FishLedger> fishLedger(int32_t gameId);

// A table's pay rules: "kill-percent N" (the chance a fish named in a net
// dies), "pay-adjust N" (coins each kill pays beside its multiple), then
// "fish-type multiple" lines; '#' starts a comment. "kill-detail-shift N"
// makes a table's kill details name the fish N main ids off the one that
// died (a table that names the wrong fish: tests plant it). "perform TYPE
// N" pays a fish of that type as a death performance of N gold bursts;
// "perform-multiplier TYPE M" multiplies what they pay by M, which the
// performance's multiplier wheel shows.
// "freeze-frames N" holds the table N frames for a granted freeze.
// "arrival TYPE" announces a fish of that type as a boss arrival, which the
// client shows a notice for before the fish swims in.
// "lamp-fish TYPE TRACK": a granted god lamp summons a fish of that type on
// that track for the seat that asked.
// "prop-drop TYPE PROP COUNT [PROP COUNT]": a kill of that type drops these
// props (one or two) to the seat whose net killed it.
// "burst-multiple TYPE M": each gold burst of a perform kind pays M times
// the bet (unlisted: the table's kill multiple).
struct FishPropDrop {
    uint16_t prop1 = 0, prop2 = 0;
    uint8_t num1 = 0, num2 = 0;  // 0: no second drop
    bool operator==(const FishPropDrop&) const = default;
};
struct FishPayRules {
    int killPercent = 40;
    // "first-plain-kills N": until N fish outside the tour died, every one a net names dies.
    int32_t firstPlainKills = 0;
    // "first-kills TYPE N": the first N fish of TYPE that nets name die (a stage fish the table tells of no other way).
    std::map<uint32_t, int32_t> firstKills;
    int64_t payAdjust = 0;
    int32_t killDetailShift = 0;
    std::map<uint32_t, int32_t> multiples;
    std::map<uint32_t, int32_t> performs;  // fish type to its bursts
    std::map<uint32_t, int32_t> performMultipliers;  // fish type to the multiplier of its bursts
    // Fish types whose kill pays a small score instead: the fish lives on
    // and its seat is paid this multiple of the bet.
    std::map<uint32_t, int32_t> smallScores;
    // A planted fault: skills the table refuses whenever the seat asks (result 1).
    std::set<int32_t> refusedSkills;
    std::set<int32_t> refusedWeapons;  // "refuse-weapon N": the table never answers a change to weapon N
    std::optional<int32_t> freezeFrames;  // unset: the table's own
    std::optional<uint8_t> secondWeapon;  // "second-weapon N": the seat beside him holds weapon N
    // A planted fault: the leave of the seat beside him names this user.
    std::optional<int32_t> leaveUser;
    // A planted fault ("other-cg-unlocked"): the charge-gun shot of the seat beside him names no locked fish.
    bool otherCgUnlocked = false;
    // A planted fault ("unlock-other-seat"): the grant of his bet unlock names the seat beside him.
    bool unlockNamesOtherSeat = false;
    // A planted fault ("skip-off-board-kill"): the off-board kill of the seat beside him is never settled.
    bool skipOffBoardKill = false;
    std::set<uint32_t> arrivals;          // fish types announced as a boss arrival
    std::optional<std::pair<uint16_t, uint16_t>> lampFish;  // type and track; unset: a lamp summons nothing
    // The most bursts a performance's kill detail carries: the worth of
    // each stands in its first value list, the second keeps the multiplier.
    static constexpr int32_t kMaxBursts = 8;
    static constexpr int32_t kMaxMultiplier = 5;  // the largest the multiplier wheel holds
    static constexpr int32_t kMaxSmallScore = 100;  // above it the client's drop bursts and shakes the screen
    std::map<uint32_t, FishPropDrop> propDrops;  // fish type to what its kill drops
    // "fill-fish TYPE TRACK": the table fills in a fish of that type on that
    // track, all told in one message of ten slots, two of them left empty;
    // type and track in order.
    std::vector<std::pair<uint16_t, uint16_t>> fillFish;
    static constexpr size_t kMostFillFish = 8;
    std::optional<int32_t> fillFishAt;  // "fill-fish-at N": the frame since the login they come at; unset: the table's own
    // A planted fault, "fill-fish-lost N": the table counts its N-th fill fish as told and leaves its slot empty.
    int32_t fillFishLost = 0;
    // "blast-settle TYPE N": his kill of a tour bomb of that type is followed
    // by its blast's settlement, a virtual fish in it paying N (0: none).
    std::map<uint16_t, int32_t> blastSettles;
    static constexpr int32_t kMaxVirtualWin = 1000;
    // A planted fault ("skip-blast-settle"): the table counts a blast's settlement as told and never sends it.
    bool skipBlastSettle = false;
    // A planted fault, "spectator-detail-lost MAIN": the table never tells
    // the kill detail of that fish, which the seat beside him kills.
    std::set<uint32_t> spectatorDetailLost;
    std::map<uint32_t, int32_t> burstMultiples;  // fish type to what each of its bursts pays
    static constexpr int32_t kMaxBurstMultiple = 100;
};
// None (with why, naming the file and line) for a file missing or damaged.
std::optional<FishPayRules> readFishPayRules(const std::string& path, std::string* why);

}  // namespace localop
