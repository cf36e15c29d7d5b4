/*
 * Keeps a process-wide registry that maps a game id to a callback producing that game's seat
 * ledger, and parses the text file holding a table's pay rules. A publisher stores its callback
 * under a lock; a reader copies it out under the same lock and calls it after letting go. The
 * parser works line by line: the first word picks a rule, the following fields are range-checked,
 * and one bad line rejects the whole file. The two halves share no state.
 */
#include "operator/FishTableLedger.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace localop {

namespace {

// Built on first use, so a caller running during another file's static initialisation still finds
// a live mutex.
std::mutex& ledgerMutex() {
    static std::mutex m;
    return m;
}
// Touch this map only while holding ledgerMutex(). Entries are replaced but never erased, so a
// source may outlive what it reports on and has to return none by itself then.
std::map<int32_t, std::function<std::optional<FishLedger>()>>& ledgerSources() {
    static std::map<int32_t, std::function<std::optional<FishLedger>()>> sources;
    return sources;
}

}  // namespace

void publishFishLedger(int32_t gameId, std::function<std::optional<FishLedger>()> source) {
    std::lock_guard lock(ledgerMutex());
    // The source replaced here is destroyed while the lock is held, and the mutex is not
    // recursive: nothing a source captures may call back into this registry from its destructor.
    ledgerSources()[gameId] = std::move(source);
}

std::optional<FishLedger> fishLedger(int32_t gameId) {
    std::function<std::optional<FishLedger>()> source;
    {
        std::lock_guard lock(ledgerMutex());
        // Uses find rather than operator[], so asking about an unknown game adds no empty entry.
        // The copy stays callable even if another thread publishes a replacement meanwhile.
        if (auto it = ledgerSources().find(gameId); it != ledgerSources().end()) source = it->second;
    }
    // Asked without the registry's lock: the table takes its own.
    return source ? source() : std::nullopt;
}

namespace {

// "TYPE PROP COUNT [PROP COUNT]": ids and counts in their wire widths, counts from 1.
bool readPropDrop(std::istringstream& fields, std::map<uint32_t, FishPropDrop>& drops) {
    int64_t t = -1, prop = -1, num = -1;
    if (!(fields >> t >> prop >> num) || t < 0 || t > 0x3FFFF || prop < 1 || prop > 0xFFFF || num < 1 || num > 0xFF)
        return false;
    // The members run prop1, prop2, num1, num2, so the zero in the middle is the absent second
    // prop: "30 501 2" gives prop1 501, num1 2 and no second drop.
    FishPropDrop d{uint16_t(prop), 0, uint8_t(num), 0};
    if (fields >> prop) {
        if (!(fields >> num) || prop < 1 || prop > 0xFFFF || num < 1 || num > 0xFF) return false;
        d.prop2 = uint16_t(prop);
        d.num2 = uint8_t(num);
    } else if (fields.eof()) {
        // Drops the failbit of the attempt to read a second prop but keeps eofbit, so the caller's
        // check for leftover words finds none.
        fields.clear(std::ios::eofbit);
    } else {
        return false;  // a second prop that is no number
    }
    // Stored only once both drops have passed their checks. A later line for the same type
    // replaces the whole entry, its second prop included.
    drops[uint32_t(t)] = d;
    return true;
}

}  // namespace

// `why` must not be null; it is written only on failure. An empty file is valid and yields the
// default rules.
std::optional<FishPayRules> readFishPayRules(const std::string& path, std::string* why) {
    std::ifstream in(path);
    if (!in) {
        *why = "cannot read " + path;
        return std::nullopt;
    }
    FishPayRules rules;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Cut before the first word is read, so a line holding only a comment counts as blank.
        // Skipped lines still advance n, which keeps the reported line number right.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first)) continue;
        std::string rest;
        bool ok = false;
        if (first == "kill-percent") {
            // Reads straight into the rules; an out-of-range value left there does no harm,
            // because a failed line discards the whole object.
            ok = bool(fields >> rules.killPercent) && rules.killPercent >= 0 && rules.killPercent <= 100;
        } else if (first == "first-plain-kills") {
            ok = bool(fields >> rules.firstPlainKills) && rules.firstPlainKills >= 0 && rules.firstPlainKills <= 1000;
        } else if (first == "first-kills") {
            // This n is the kill count and hides the line counter inside this branch only; the
            // error message below still uses the counter.
            int64_t t = -1, n = 0;
            ok = bool(fields >> t >> n) && t >= 0 && t <= 0x3FFFF && n >= 1 && n <= 1000;
            if (ok) rules.firstKills[uint32_t(t)] = int32_t(n);
        } else if (first == "kill-detail-shift") {
            ok = bool(fields >> rules.killDetailShift) && rules.killDetailShift > -1000000 && rules.killDetailShift < 1000000;
        } else if (first == "pay-adjust") {
            ok = bool(fields >> rules.payAdjust) && rules.payAdjust > -1000000 && rules.payAdjust < 1000000;
        } else if (first == "freeze-frames") {
            int32_t frames = -1;
            ok = bool(fields >> frames) && frames >= 0 && frames <= 100000;
            if (ok) rules.freezeFrames = frames;
        } else if (first == "refuse-skill") {
            int32_t skill = -1;
            ok = bool(fields >> skill) && skill >= 0 && skill <= 0xFF;
            if (ok) rules.refusedSkills.insert(skill);
        } else if (first == "second-weapon") {
            // Read as an int32_t because >> into a uint8_t would take a single character: "7"
            // would become 55.
            int32_t weapon = -1;
            ok = bool(fields >> weapon) && weapon >= 0 && weapon <= 0xFF;
            if (ok) rules.secondWeapon = uint8_t(weapon);
        } else if (first == "refuse-weapon") {
            int32_t weapon = -1;
            ok = bool(fields >> weapon) && weapon >= 0 && weapon <= 0xFFFF;
            if (ok) rules.refusedWeapons.insert(weapon);
        } else if (first == "perform") {
            int64_t t = -1, bursts = 0;
            ok = bool(fields >> t >> bursts) && t >= 0 && t <= 0x3FFFF && bursts >= 1 &&
                 bursts <= FishPayRules::kMaxBursts;
            if (ok) rules.performs[uint32_t(t)] = int32_t(bursts);
        } else if (first == "arrival") {
            int64_t t = -1;
            ok = bool(fields >> t) && t >= 0 && t <= 0xFFFF;
            if (ok) rules.arrivals.insert(uint32_t(t));
        } else if (first == "other-cg-unlocked") {
            // A rule without a value; a word after it is caught by the leftover check below.
            rules.otherCgUnlocked = ok = true;
        } else if (first == "unlock-other-seat") {
            rules.unlockNamesOtherSeat = ok = true;
        } else if (first == "skip-off-board-kill") {
            rules.skipOffBoardKill = ok = true;
        } else if (first == "leave-user") {
            int64_t u = 0;
            ok = bool(fields >> u) && u >= 1 && u <= 0x7FFFFFFF;
            if (ok) rules.leaveUser = int32_t(u);
        } else if (first == "lamp-fish") {
            int64_t t = -1, track = -1;
            ok = bool(fields >> t >> track) && t >= 1 && t <= 0xFFFF && track >= 0 && track <= 0xFFFF;
            if (ok) rules.lampFish = std::pair{uint16_t(t), uint16_t(track)};
        } else if (first == "burst-multiple") {
            int64_t t = -1, m = 0;
            ok = bool(fields >> t >> m) && t >= 0 && t <= 0x3FFFF && m >= 1 && m <= FishPayRules::kMaxBurstMultiple;
            if (ok) rules.burstMultiples[uint32_t(t)] = int32_t(m);
        } else if (first == "perform-multiplier") {
            int64_t t = -1, m = 0;
            ok = bool(fields >> t >> m) && t >= 0 && t <= 0x3FFFF && m >= 1 && m <= FishPayRules::kMaxMultiplier;
            if (ok) rules.performMultipliers[uint32_t(t)] = int32_t(m);
        } else if (first == "small-score") {
            int64_t t = -1, m = 0;
            ok = bool(fields >> t >> m) && t >= 0 && t <= 0x3FFFF && m >= 1 && m <= FishPayRules::kMaxSmallScore;
            if (ok) rules.smallScores[uint32_t(t)] = int32_t(m);
        } else if (first == "prop-drop") {
            ok = readPropDrop(fields, rules.propDrops);
        } else if (first == "fill-fish-lost") {
            int64_t n = 0;
            ok = bool(fields >> n) && n >= 1 && n <= int64_t(FishPayRules::kMostFillFish);
            if (ok) rules.fillFishLost = int32_t(n);
        } else if (first == "fill-fish-at") {
            int64_t frame = -1;
            ok = bool(fields >> frame) && frame >= 1 && frame <= 100000;
            if (ok) rules.fillFishAt = int32_t(frame);
        } else if (first == "spectator-detail-lost") {
            int64_t m = -1;
            ok = bool(fields >> m) && m >= 1 && m <= 0xFFFFFFFF;
            if (ok) rules.spectatorDetailLost.insert(uint32_t(m));
        } else if (first == "fill-fish") {
            int64_t t = -1, track = -1;
            // Checked before the append, so with a limit of 8 the eighth line passes and a ninth
            // rejects the file. Repeated lines are kept as separate fish, in file order.
            ok = bool(fields >> t >> track) && t >= 1 && t <= 0xFFFF && track >= 0 && track <= 0xFFFF &&
                 rules.fillFish.size() < FishPayRules::kMostFillFish;
            if (ok) rules.fillFish.emplace_back(uint16_t(t), uint16_t(track));
        } else if (first == "blast-settle") {
            int64_t t = -1, win = -1;
            ok = bool(fields >> t >> win) && t >= 1 && t <= 0xFFFF && win >= 0 && win <= FishPayRules::kMaxVirtualWin;
            if (ok) rules.blastSettles[uint16_t(t)] = int32_t(win);
        } else if (first == "skip-blast-settle") {
            rules.skipBlastSettle = ok = true;
        } else {
            // Read wide, so that a sign or an overflow is seen rather than wrapped.
            std::istringstream type(first);
            int64_t t = -1, multiple = -1;
            // eof() demands that the whole word was a number: "20" passes, "20x" stops at the x
            // and fails. A misspelt keyword ends up here too and is refused the same way.
            ok = bool(type >> t) && type.eof() && t >= 0 && t <= 0x3FFFF && bool(fields >> multiple) &&
                 multiple >= 0 && multiple <= 100000;
            if (ok) rules.multiples[uint32_t(t)] = int32_t(multiple);
        }
        // Leftover text fails the line as well: "kill-percent 40.5" reads 40, then finds ".5"
        // remaining.
        if (!ok || (fields >> rest)) {
            *why = path + " line " + std::to_string(n) + ": \"" + line + "\" is not a pay rule";
            return std::nullopt;
        }
    }
    return rules;
}

}  // namespace localop
