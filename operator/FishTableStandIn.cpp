#include "operator/FishTableStandIn.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "operator/CardTableOperators.h"
#include "operator/FishGameTable.h"
#include "operator/LocalCentre.h"
#include "operator/ProxyServers.h"
#include "operator/Wait.h"

namespace localop {

namespace {

// "... toll gate 1, swatch 1, line-up 1 ..." of the header comment.
bool headerValue(const std::string& line, const std::string& name, uint8_t& out) {
    const size_t at = line.find(name + " ");
    if (at == std::string::npos) return false;
    int v = -1;
    if (std::sscanf(line.c_str() + at + name.size() + 1, "%d", &v) != 1 || v < 0 || v > 255) return false;
    out = uint8_t(v);
    return true;
}

// A shot's skill types that charge more than its bet: the CG gun (2) its
// multiplier, the multi gun (3) its hits, the split gun (4) one bet more
// for each child it may spawn.
constexpr uint8_t kCgSkill = 2, kMultiSkill = 3, kSplitSkill = 4;
int64_t shotCharge(const ClientShot& shot) {
    switch (shot.skill) {
        case kCgSkill: return shot.bet * shot.betMultiply;
        case kMultiSkill: return shot.bet * shot.hitTimes;
        case kSplitSkill: return shot.bet * (int64_t(shot.splitCount) + 1);
        default: return shot.bet;
    }
}

// Table frames from another seat's perform fish's coming to that seat's kill of it.
constexpr int32_t kSpectatorShotFrames = 20;

// A split shot's child i takes the id i + 1 after it, over the shot ids 1 to 249.
constexpr int32_t kShotIds = 250;
uint8_t splitChildId(uint8_t splitId, uint8_t i) {
    const int32_t id = int32_t(splitId) + i + 1;
    return uint8_t(id < kShotIds ? id : id - (kShotIds - 1));
}

// The weapon a gun change (9) names at 2, counted when it is not the seat's
// `current` one; false (nothing counted) when the table refuses it.
bool countWeaponChange(const Bytes& change, uint16_t& current, std::map<uint16_t, size_t>& into,
                       const std::set<uint16_t>& refused) {
    if (change.size() < 4) return true;
    const auto weapon = uint16_t(readLe(change, 2, 2));
    if (refused.count(weapon)) return false;
    if (weapon == current) return true;
    current = weapon;
    ++into[weapon];
    return true;
}

}  // namespace

std::string FishSpawnTrace::demoPath(const std::string& contentRoot) {
    return contentRoot + "/fishspawn/trace_tg1_swatch1_lineup1.txt";
}

std::optional<FishSpawnTrace> FishSpawnTrace::read(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<FishSpawnTrace> {
        if (error) *error = path + ": " + why;
        return std::nullopt;
    };
    std::ifstream in(path);
    if (!in) return fail("cannot be read");
    FishSpawnTrace t;
    std::string line;
    if (!std::getline(in, line) || line.rfind("#", 0) != 0 || !headerValue(line, "toll gate", t.tollGate) ||
        !headerValue(line, "swatch", t.swatch) || !headerValue(line, "line-up", t.lineup))
        return fail("no header naming the toll gate, swatch and line-up");
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        std::istringstream fields(line);
        SpawnRecord r;
        std::string rest;
        if (!(fields >> r.frame >> r.kind >> r.type >> r.mainId >> r.subId >> r.track >> r.start) || (fields >> rest))
            return fail("line " + std::to_string(number) + " is not a record");
        if (!t.records.empty() && r.frame < t.records.back().frame)
            return fail("line " + std::to_string(number) + " goes back in time");
        t.records.push_back(r);
    }
    return t;
}

std::vector<std::pair<int32_t, int32_t>> FishSpawnTrace::livingAt(int32_t frame) const {
    std::vector<std::pair<int32_t, int32_t>> out;
    std::set<int32_t> seen;
    for (const SpawnRecord& r : records)
        if (r.frame <= frame && r.frame > frame - kLivingWindow && seen.insert(r.mainId).second)
            out.emplace_back(r.mainId, r.frame);
    return out;
}

TableLogin FishSpawnTrace::loginAt(int32_t frame, int32_t userId) const {
    TableLogin l;
    l.tollGate = tollGate;
    l.swatch = swatch;
    l.lineup = lineup;
    l.frame = uint16_t(frame);
    l.userId = userId;
    l.coins = 100000;
    for (const auto& [mainId, made] : livingAt(frame)) l.fish.push_back({mainId, 0, made});
    return l;
}

FishTableStandIn::FishTableStandIn(FishSpawnTrace trace, FishTablePlan plan, uint32_t seed)
    : trace_(std::move(trace)), plan_(plan), kills_(seed) {
    // A player who only watches sends nothing but his keep-alive (every 30 s):
    // the table keeps him as long as the room's other servers do.
    server_.setIdleLimit(LocalCentre::kSessionIdleLimit);
    server_.on(1, [this](const ReceivedFrame& f) {
        // The user id stands at 4 of the table login.
        const int32_t userId = int32_t(readLe(f.payload, 4, 4));
        if (plan_.firstLoginAt >= 0 && logins() <= 1) {
            const auto back = std::chrono::milliseconds(int64_t(plan_.firstLoginAt) * 50);
            opened_ = (now() - back).time_since_epoch().count();
            heldSinceOpened_ = 0;
        }
        TableLogin login = trace_.loginAt(frameNow(), userId);
        {
            std::lock_guard lock(mutex_);
            loginFrame_ = login.frame;
            loggedIn_ = now();
            ++loginCount_;
            done_ = heldUntil_ = held_ = 0;
            killedAt_.clear();
            attacks_.clear();
            slows_.clear();
            tourOverAt_ = lastShotAt_ = gateEndsAt_ = 0;
            spectatorLiving_.clear();
            userId_ = userId;
            weapon_ = 0;
            splitChildren_.clear();
            atLogin_ = counts_;
            loginGold_ = login.coins;
        }
        wake_.notify_all();
        if (plan_.refuseLogin || !tokenAccepted(f.payload)) login.result = 0;
        return PeerActions{server_.tableMessage(tableLoginRes(login)), server_.tableMessage(gameConfig())};
    });
    // Every seat's shot comes back to the table, the shooter's own included.
    server_.on(5, [this](const ReceivedFrame& f) {
        const ClientShot shot = readClientShot(f.payload);
        std::lock_guard lock(mutex_);
        takeShot(shot);
        return PeerActions{server_.tableMessage(f.payload)};
    });
    // A net's catch is settled: each fish named dies with the plan's chance
    // and pays its bet times kKillMultiple; an empty list still gets its head.
    server_.on(6, [this](const ReceivedFrame& f) {
        const Bytes& p = f.payload;
        std::lock_guard lock(mutex_);
        ++counts_.nets;
        const uint8_t shotId = p.size() > 1 ? p[1] : 0;
        const uint32_t named = uint32_t(readLe(p, 2, 2)) >> 4;
        const std::optional<ClientShot> child = splitChildNet(shotId);
        const auto shot = shots_.find(shotId);
        const int64_t bet = child ? child->bet : shot != shots_.end() ? shot->second.bet : 0;
        std::vector<SettledFish> dead;
        std::vector<int32_t> bursts;  // of each dead fish; 0: a plain kill
        std::vector<int32_t> multipliers;  // of each dead fish's bursts
        std::vector<SettledFish> smallScores;  // paid without a kill, after the dead
        // Only the records that arrived whole are read.
        for (uint32_t i = 0; i < named && 32 + 16 * size_t(i + 1) <= p.size(); ++i) {
            const uint64_t fish = readLe(p, 32 + 16 * size_t(i), 8);
            if (fish == 0) continue;
            // A fish it killed is dead: a later net that still names it (a
            // shot that hit it before it died) kills nothing.
            const uint64_t who = fish >> 36;  // main and sub id
            if (const auto it = killedAt_.find(who);
                it != killedAt_.end() && done_ - it->second < FishSpawnTrace::kLivingWindow)
                continue;
            int32_t performed = 0, multiplier = 1;
            bool tourKilled = false;
            if (spared(uint32_t(fish >> 46))) continue;
            if (const auto told = tourLiving_.find(uint32_t(fish >> 46)); told != tourLiving_.end()) {
                ++counts_.tourKills[told->second];
                occupy(told->first, told->second, bet);
                if (const auto perform = plan_.performs.find(told->second); perform != plan_.performs.end()) {
                    performed = perform->second;
                    multiplier = performMultiplier(told->second);
                    ++counts_.performKills[told->second];
                }
                tourLiving_.erase(told);
                tourKilled = true;
            } else if (plan_.killPercent >= 0 ? kills_() % 100 >= uint32_t(plan_.killPercent)
                                              : (plan_.killOneIn == 0 || kills_() % plan_.killOneIn != 0)) {
                continue;
            }
            // A performance pays each of its bursts; a plain kill its type's multiple.
            const auto type = uint32_t((fish >> 18) & 0x3FFFF);
            if (const auto small = plan_.smallScores.find(type);
                small != plan_.smallScores.end() && performed == 0 && !tourKilled) {
                smallScores.push_back({fish & ~uint64_t(0x3FFFF), small->second});
                ++counts_.smallScores;
                counts_.smallScoreCoins += bet * small->second;
                counts_.coinsWon += bet * small->second;
                continue;
            }
            const auto listed = performed > 0 ? plan_.multiples.end() : plan_.multiples.find(type);
            const int64_t base =
                listed != plan_.multiples.end() ? listed->second : performed > 0 ? burstMultiple(type) : kKillMultiple;
            // The settlement's fish carries its multiple in 16 bits.
            const int64_t multiple = std::min<int64_t>(base * std::max(performed, 1) * multiplier, 0xFFFF);
            if (listed != plan_.multiples.end()) counts_.listedPays[type].insert(bet * multiple);
            dead.push_back({(fish & ~uint64_t(0x3FFFF)) | uint64_t(multiple)});
            if (performed > 0 && plan_.burstMultiples.count(type))
                counts_.burstMultipleKills[uint32_t(fish >> 46)] = int32_t(multiple);
            dropProps(type, dead.back());
            killedAt_[who] = done_;
            bursts.push_back(performed);
            multipliers.push_back(multiplier);
            counts_.coinsWon += bet * multiple + plan_.payAdjust;
        }
        counts_.kills += dead.size();
        if (child) counts_.splitChildKills += dead.size();
        // Each kill's detail goes first: the client starts the fish's death with it.
        PeerActions out;
        for (size_t i = 0; i < dead.size(); ++i) {
            const uint32_t mainId = uint32_t(int64_t(dead[i].fish >> 46) + plan_.killDetailShift);
            const auto subId = uint8_t((dead[i].fish >> 36) & 0x3FF);
            out.push_back(server_.tableMessage(
                bursts[i] > 0 ? performDetail(kSeat, mainId, subId, bet, bursts[i],
                                              burstMultiple(uint32_t((dead[i].fish >> 18) & 0x3FFFF)), multipliers[i])
                              : killDetail(kSeat, mainId, subId, bet, bet * int64_t(dead[i].fish & 0xFFFF))));
            ++counts_.killDetails;
        }
        dead.insert(dead.end(), smallScores.begin(), smallScores.end());
        out.push_back(server_.tableMessage(shotNetMessage(6, shotId, kSeat, bet, 1, dead)));
        settleBombBlasts(dead, bet, out);
        return out;
    });
    // A bet change is granted as asked, and so is a change of weapon (its id at 2).
    server_.on(9, [this](const ReceivedFrame& f) {
        std::lock_guard lock(mutex_);
        ++counts_.betChanges;
        if (!countWeaponChange(f.payload, weapon_, counts_.weaponChanges, plan_.refusedWeapons)) return PeerActions{};
        return PeerActions{server_.tableMessage(f.payload)};
    });
    // A skill is granted: the request comes back with result 0 (the seat's bits kept).
    server_.on(12, [this](const ReceivedFrame& f) {
        Bytes granted = f.payload;
        if (granted.size() > 1) granted[1] &= 0xC0;
        std::lock_guard lock(mutex_);
        ++counts_.skills;
        // The skill type at 2: a freeze holds the frames from the next one served.
        if (granted.size() > 2 && granted[2] == kFreezeSkill && loggedIn_ && plan_.freezeFrames > 0) {
            heldUntil_ = std::max(heldUntil_, done_) + plan_.freezeFrames;
            ++counts_.freezes;
        }
        if (granted.size() > 2 && granted[2] == kGodLampSkill && loggedIn_ && plan_.lampFishType > 0) ++lampsAsked_;
        return PeerActions{server_.tableMessage(granted)};
    });
    // A prop of his seat is granted: the request comes back as it was (the
    // seat at 1, the prop id at 2); only the special guns' props are his to use here.
    server_.on(24, [this](const ReceivedFrame& f) {
        const Bytes& p = f.payload;
        const auto prop = uint16_t(readLe(p, 2, 2));
        if (p.size() < 12 || p[1] != kSeat || (prop != kMineProp && prop != kNuclearProp)) return PeerActions{};
        std::lock_guard lock(mutex_);
        ++counts_.propsGranted[prop];
        return PeerActions{server_.tableMessage(p)};
    });
    server_.on(39, [this](const ReceivedFrame& f) {
        std::lock_guard lock(mutex_);
        return settleBlast(f.payload);
    });
    // A fish shot hit the player's gun (its id at 1): the table takes it, tells
    // nothing, and the fish that fired it may die again.
    server_.on(32, [this](const ReceivedFrame& f) {
        std::lock_guard lock(mutex_);
        ++counts_.gunHits;
        const uint8_t shotId = f.payload.size() > 1 ? f.payload[1] : 0;
        for (const Attack& a : attacks_)
            if (a.ordered && a.shotId == shotId) ++counts_.attackerHits[a.mainId];
        std::erase_if(attacks_, [shotId](const Attack& a) { return a.ordered && a.shotId == shotId; });
        return PeerActions{};
    });
    // His unlock of the next bet level is granted as asked:
    // [120][seat << 6 | result][unlock type][level], result 0.
    server_.on(120, [this](const ReceivedFrame& f) {
        Bytes p = f.payload;
        if (p.size() < 4 || (p[1] >> 6) != kSeat) return PeerActions{};
        std::lock_guard lock(mutex_);
        ++counts_.unlocks;
        counts_.unlockedLevel = p[3];
        p[1] = uint8_t((plan_.unlockNamesOtherSeat ? kOtherSeat : kSeat) << 6);
        return PeerActions{server_.tableMessage(p)};
    });
    // A seat's lock is told to the table.
    server_.on(70, [this](const ReceivedFrame& f) {
        std::lock_guard lock(mutex_);
        if (readLe(f.payload, 8, 8) != 0) ++counts_.locks;
        return PeerActions{server_.tableMessage(f.payload)};
    });
    // The keep-alive is answered with where the table stands.
    server_.on(69, [this](const ReceivedFrame&) {
        std::lock_guard lock(mutex_);
        ++counts_.keepAlives;
        return PeerActions{server_.tableMessage(heartBeat(uint16_t(frameNow())))};
    });
    pusher_ = std::thread([this] { run(); });
}

// [39][seat | fish count << 4][prop id u16][gold u32][shot id][bomb kind][bet u16][first main id u32], then
// the fish named, 8 bytes each as a net packs them. The blast is settled as a
// net of his seat without a shot (id 0), each kill's detail first; the pay
// rules' kill chance and small scores hold for it as for a net.
PeerActions FishTableStandIn::settleBlast(const Bytes& p) {
    constexpr size_t kHead = 16, kFish = 8;
    if (p.size() < kHead || (p[1] & 0xF) != kSeat) return PeerActions{};
    const auto prop = uint16_t(readLe(p, 2, 2));
    if (!counts_.propsGranted.count(prop)) return PeerActions{};
    const int64_t bet = int64_t(readLe(p, 10, 2));
    const uint32_t named = std::min<uint32_t>(p[1] >> 4, kMostBlastFish);
    ++counts_.blasts;
    ++counts_.nets;  // its settlement is a net of his seat
    std::vector<SettledFish> dead, smallScores;
    for (uint32_t i = 0; i < named && kHead + kFish * size_t(i + 1) <= p.size(); ++i) {
        const uint64_t fish = readLe(p, kHead + kFish * size_t(i), 8);
        const uint64_t who = fish >> 36;
        const auto mainId = uint32_t(fish >> 46);
        if (fish == 0 || spared(mainId) || tourLiving_.count(mainId)) continue;
        if (const auto it = killedAt_.find(who); it != killedAt_.end() && done_ - it->second < FishSpawnTrace::kLivingWindow)
            continue;
        // Each fish it names dies with the pay rules' chance, as from a net.
        if (plan_.killPercent >= 0 ? kills_() % 100 >= uint32_t(plan_.killPercent)
                                   : (plan_.killOneIn == 0 || kills_() % plan_.killOneIn != 0))
            continue;
        // A small-score kind takes its small score, as from a net, and lives on.
        if (const auto small = plan_.smallScores.find(uint32_t((fish >> 18) & 0x3FFFF)); small != plan_.smallScores.end()) {
            smallScores.push_back({fish & ~uint64_t(0x3FFFF), small->second});
            ++counts_.smallScores;
            counts_.smallScoreCoins += bet * small->second;
            counts_.coinsWon += bet * small->second;
            counts_.blastCoins += bet * small->second;
            continue;
        }
        killedAt_[who] = done_;
        dead.push_back({(fish & ~uint64_t(0x3FFFF)) | kKillMultiple});
        counts_.coinsWon += bet * kKillMultiple + plan_.payAdjust;
        counts_.blastCoins += bet * kKillMultiple;
    }
    counts_.kills += dead.size();
    counts_.blastKills += dead.size();
    PeerActions out;
    for (const SettledFish& d : dead) {
        out.push_back(server_.tableMessage(killDetail(kSeat, uint32_t(d.fish >> 46), uint8_t((d.fish >> 36) & 0x3FF), bet,
                                                      bet * kKillMultiple)));
        ++counts_.killDetails;
    }
    dead.insert(dead.end(), smallScores.begin(), smallScores.end());
    out.push_back(server_.tableMessage(shotNetMessage(6, 0, kSeat, bet, 1, dead)));
    return out;
}

void FishTableStandIn::takeShot(const ClientShot& shot) {
    shots_[shot.shotId] = shot;
    splitChildren_.erase(shot.shotId);
    ++counts_.shotsEchoed;
    if (shot.lockedMain != 0) ++counts_.lockedShots;
    if (shot.seat != kSeat) return;
    counts_.coinsSpent += shotCharge(shot);
    lastShotAt_ = done_ - held_;  // counted as the table's moving frames
    if (shot.skill != kSplitSkill) return;
    ++counts_.splitShots;
    for (uint8_t i = 0; i < shot.splitCount; ++i) splitChildren_[splitChildId(shot.shotId, i)] = shot;
}

std::optional<ClientShot> FishTableStandIn::splitChildNet(uint8_t shotId) {
    const auto it = splitChildren_.find(shotId);
    if (it == splitChildren_.end()) return std::nullopt;
    const ClientShot split = it->second;
    splitChildren_.erase(it);
    ++counts_.splitChildNets;
    return split;
}

// The user token of the login (32 bytes from 8, up to the first NUL); never logged.
bool FishTableStandIn::tokenAccepted(const Bytes& login) const {
    if (plan_.token.empty()) return true;
    constexpr size_t kAt = 8, kSize = 32;
    std::string got;
    for (size_t i = kAt; i < kAt + kSize && i < login.size() && login[i] != 0; ++i) got.push_back(char(login[i]));
    return got == plan_.token;
}

FishTableStandIn::~FishTableStandIn() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (pusher_.joinable()) pusher_.join();
    // Its connections' scripts use this table's state: they end first.
    server_.stop();
    if (deadFd_ >= 0) ::close(deadFd_);
}

int32_t FishTableStandIn::frameNow() const {
    if (fixed_) return *fixed_;
    using Clock = std::chrono::steady_clock;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        now() - Clock::time_point(Clock::duration(opened_.load())))
                        .count();
    const int64_t span = int64_t(trace_.lastFrame()) + 1;
    return int32_t(std::max<int64_t>(ms / 50 - heldSinceOpened_.load(), 0) % span);
}

std::chrono::steady_clock::time_point FishTableStandIn::now() const {
    const int64_t stepped = steppedMs_.load();
    if (stepped < 0) return std::chrono::steady_clock::now();
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(stepped));
}

void FishTableStandIn::useSteppedClock() {
    if (steppedMs_.load() >= 0) return;
    std::lock_guard lock(mutex_);
    server_.holdWrites(true);
    // The stepped clock goes on from the wall's now: what was counted so far stays.
    steppedMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
    wake_.notify_all();
}

bool FishTableStandIn::caughtUp(const ClientWrites& w) const {
    if (!w.socket) return true;
    const uint64_t base = w.socket == countedSocket_ ? readBase_ : lastRead_;
    return int64_t(server_.bytesRead() - base) >= w.bytes;
}

void FishTableStandIn::countedUpTo(const ClientWrites& w) {
    const uint64_t read = server_.bytesRead();
    if (w.socket != countedSocket_) {
        countedSocket_ = w.socket;
        readBase_ = lastRead_;
    }
    // Bytes the table never reads (written into a connection it closed) must
    // not hold every later frame to the bound.
    if (w.socket && int64_t(read - readBase_) < w.bytes) readBase_ = read - uint64_t(w.bytes);
    lastRead_ = read;
}

void FishTableStandIn::betweenFrames(int64_t clockMs, const std::function<size_t()>& received,
                                     const std::function<bool()>& settled, std::chrono::milliseconds bound,
                                     const std::function<ClientWrites()>& written) {
    // What the client wrote is read and answered (held) first. A reader
    // that just took bytes off its socket counts them a moment later: the
    // quiet must hold twice.
    const auto quiet = [&] {
        return (!settled || settled()) && server_.idle() && (!written || caughtUp(written()));
    };
    waitFor([&] {
        if (!quiet()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        return quiet();
    }, bound);
    if (written) countedUpTo(written());
    useSteppedClock();
    // The table's time moves as far as the client's clock moved since the last frame.
    if (lastClockMs_ >= 0 && clockMs > lastClockMs_) steppedMs_ += clockMs - lastClockMs_;
    lastClockMs_ = clockMs;
    PeerActions out;
    {
        std::lock_guard lock(mutex_);
        out = tick();
    }
    if (!out.empty()) server_.send(std::move(out));
    const size_t before = received ? received() : 0;
    size_t released = 0;
    while (server_.releaseOne()) ++released;
    if (received && released > 0) waitFor([&] { return received() >= before + released; }, bound);
}

int32_t FishTableStandIn::sinceLogin() const {
    if (!loggedIn_) return -1;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now() - *loggedIn_).count();
    return int32_t(ms / 50);
}

FishTableStandIn::Counts FishTableStandIn::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

FishLedger FishTableStandIn::ledger() const {
    std::lock_guard lock(mutex_);
    FishLedger l;
    l.startGold = loginGold_;
    l.spent = counts_.coinsSpent - atLogin_.coinsSpent;
    l.won = counts_.coinsWon - atLogin_.coinsWon;
    l.gold = l.startGold - l.spent + l.won;
    l.shots = int64_t(counts_.shotsEchoed - atLogin_.shotsEchoed);
    l.nets = int64_t(counts_.nets - atLogin_.nets);
    l.kills = int64_t(counts_.kills - atLogin_.kills);
    if (plan_.refuseLogin) l.fault = "table-login-refused";
    else if (plan_.refusePort) l.fault = "table-port-refused";
    return l;
}

std::vector<SpawnRecord> FishTableStandIn::specialsMade() const {
    std::lock_guard lock(mutex_);
    return specials_;
}

std::vector<SpawnRecord> FishTableStandIn::tourMade() const {
    std::lock_guard lock(mutex_);
    return tourMade_;
}

void FishTableStandIn::run() {
    std::unique_lock lock(mutex_);
    // Once the player has gone nothing the table says is heard: it waits for
    // a login after the one it was serving.
    bool away = false;
    uint64_t awayAfter = 0;
    while (!stopping_) {
        // Sleeps until the login, then until the next 50 ms frame is due.
        // On the stepped clock the client's frames serve the table's.
        if (!loggedIn_ || steppedMs_.load() >= 0 || (away && awayAfter == loginCount_))
            wake_.wait(lock);
        else
            wake_.wait_until(lock, *loggedIn_ + std::chrono::milliseconds(50) * (int64_t(done_) + 1));
        if (stopping_) break;
        PeerActions out = tick();
        const uint64_t login = loginCount_;
        // Written without the lock: the server's scripts take it too.
        lock.unlock();
        if (!out.empty()) server_.send(std::move(out));
        const bool anyone = server_.openCount() > 0;
        lock.lock();
        away = !anyone && login == loginCount_;
        awayAfter = login;
    }
}

// Serves, in order, every frame since the login not served yet.
PeerActions FishTableStandIn::tick() {
    PeerActions out;
    const int32_t now = sinceLogin();
    for (; loggedIn_ && done_ < now;) {
        const int32_t k = ++done_;
        // A freeze's frames tell the frame it holds and bring nothing else.
        const bool holding = k <= heldUntil_;
        if (holding) {
            ++held_;
            ++heldSinceOpened_;
            ++counts_.frozenFrames;
        }
        // The frames the table moved since the login; its own messages tell
        // the frames counted from the login's.
        const int32_t e = k - held_;
        const auto at = uint16_t((int64_t(loginFrame_) + e) % (int64_t(trace_.lastFrame()) + 1));
        if (plan_.heartbeatEvery > 0 && k % plan_.heartbeatEvery == 0) {
            out.push_back(server_.tableMessage(heartBeat(at)));
            ++counts_.heartbeats;
        }
        if (holding) continue;
        if (e == plan_.specialAt) {
            out.push_back(server_.tableMessage(specialFish(kSpecialType, uint16_t(at), kSpecialTrack, 0, kSpecialMain)));
            specials_.push_back({at, 2, kSpecialType, int32_t(kSpecialMain), 0, kSpecialTrack, 0});
            ++counts_.specials;
        }
        for (const FishTablePlan::TourFish& fish : plan_.tour) {
            if (fish.at != e) continue;
            const bool arrival = plan_.arrivals.count(fish.type) > 0;
            out.push_back(server_.tableMessage(
                specialFish(fish.type, at, fish.track, 0, fish.mainId, arrival ? kBossArrival : 0)));
            if (arrival) counts_.arrivalsAnnounced[fish.mainId] = fish.type;
            const SpawnRecord made{at, 2, fish.type, int32_t(fish.mainId), 0, fish.track, 0};
            specials_.push_back(made);
            tourMade_.push_back(made);
            tourLiving_[fish.mainId] = fish.type;
            ++counts_.specials;
            if (std::find(plan_.attackers.begin(), plan_.attackers.end(), fish.type) != plan_.attackers.end()) {
                const auto after = plan_.attackAfterOf.find(fish.type);
                attacks_.push_back(
                    {e + (after != plan_.attackAfterOf.end() ? after->second : plan_.attackAfter), fish.mainId, fish.type});
            }
            if (auto slow = plan_.slowed.find(fish.type); slow != plan_.slowed.end())
                slows_.push_back({e + plan_.slowAfter, fish.mainId, slow->second});
        }
        orderAttacks(e, out);
        slowFish(e, out);
        spectatorKills(e, at, out);
        summonLamps(at, out);
        otherSeatLaser(e, at, out);
        fillFish(e, at, out);
        otherSeatCg(e, at, out);
        otherSeatOffBoardKill(e, out);
        const int32_t noticeAt = plan_.noticeAt > 0 ? plan_.noticeAt : tollGateEndsAt(e);
        if (noticeAt > 0 && e == noticeAt) {
            out.push_back(server_.tableMessage(tollGateNotice(0, trace_.tollGate, trace_.swatch, trace_.lineup)));
            ++counts_.notices;
        }
        if (noticeAt > 0 && e == noticeAt + plan_.noticeGap) {
            out.push_back(server_.tableMessage(tollGateNotice(1, trace_.tollGate, trace_.swatch, trace_.lineup)));
            // The toll gate begins again at its frame 0.
            opened_ = this->now().time_since_epoch().count();
            heldSinceOpened_ = 0;
            loginFrame_ = -e;
            ++counts_.notices;
        }
        if (plan_.otherSeatShots > 0 && plan_.otherSeatEvery > 0 && e % plan_.otherSeatEvery == 0) {
            const int32_t n = e / plan_.otherSeatEvery;
            if (n == 1) out.push_back(server_.tableMessage(playerEnters(kOtherSeat, 1, kOtherUser, 50000)));
            if (n <= plan_.otherSeatShots) {
                out.push_back(server_.tableMessage(seatShot(uint8_t(n), int16_t(30 * n), kOtherBet, kOtherSeat)));
                ++counts_.otherShots;
            }
        }
        // He leaves once he sat down and his kills were settled.
        if (plan_.otherSeatLeavesAt > 0 && e >= plan_.otherSeatLeavesAt && counts_.otherShots > 0 &&
            spectatorLiving_.empty() && !counts_.seatsLeft.count(kOtherSeat)) {
            const int32_t user = plan_.otherSeatLeaveUser != 0 ? plan_.otherSeatLeaveUser : kOtherUser;
            out.push_back(server_.tableMessage(playerLeaves(user, 0)));
            counts_.seatsLeft[kOtherSeat] = user;
        }
    }
    return out;
}

// The attacks due at this frame; an attacker is spared until its attack is over.
void FishTableStandIn::orderAttacks(int32_t e, PeerActions& out) {
    for (auto it = attacks_.begin(); it != attacks_.end();) {
        if (!it->ordered && it->at == e) {
            it->ordered = true;
            ++counts_.attackOrders;
            it->shotId = uint8_t(counts_.attackOrders);
            counts_.attackersOrdered[it->mainId] = it->type;
            out.push_back(server_.tableMessage(fishAttack(kSeat, it->shotId, it->mainId, it->type)));
        }
        if (it->ordered && !it->repeated && plan_.attackRepeatAfter > 0 && e == it->at + plan_.attackRepeatAfter) {
            it->repeated = true;
            ++counts_.attackOrdersRepeated;
            out.push_back(server_.tableMessage(fishAttack(kSeat, it->shotId, it->mainId, it->type)));
        }
        if (it->ordered && e >= it->at + plan_.attackSpared)
            it = attacks_.erase(it);
        else
            ++it;
    }
}

int32_t FishTableStandIn::tollGateEndsAt(int32_t e) {
    if (plan_.tollGateAfterTour <= 0 || plan_.tour.empty()) return 0;
    if (tourOverAt_ == 0 && tourMade_.size() >= plan_.tour.size() && tourLiving_.empty()) tourOverAt_ = e;
    // The player's shots still in the air would land on fish that are leaving.
    if (gateEndsAt_ == 0 && tourOverAt_ > 0 && e >= tourOverAt_ + plan_.tollGateAfterTour &&
        e >= lastShotAt_ + plan_.tollGateAfterTour)
        gateEndsAt_ = e;
    return gateEndsAt_;
}

bool FishTableStandIn::spared(uint32_t mainId) const {
    return spectatorLiving_.count(mainId) || (cgLiving_ && mainId == kCgMain) ||
           std::any_of(attacks_.begin(), attacks_.end(), [mainId](const Attack& a) { return a.mainId == mainId; }) ||
           std::any_of(slows_.begin(), slows_.end(), [mainId](const Slow& w) { return w.mainId == mainId; });
}

// The second seat's perform kills: the fish comes at its frame, and later
// that seat's shot, the kill's detail and its settlement.
void FishTableStandIn::spectatorKills(int32_t e, uint16_t at, PeerActions& out) {
    for (const FishTablePlan::SpectatorKill& kill : plan_.spectatorKills) {
        if (kill.at != e) continue;
        out.push_back(server_.tableMessage(specialFish(kill.type, at, kill.track, 0, kill.mainId)));
        specials_.push_back({at, 2, kill.type, int32_t(kill.mainId), 0, kill.track, 0});
        ++counts_.specials;
        spectatorLiving_[kill.mainId] = kill;
    }
    for (auto it = spectatorLiving_.begin(); it != spectatorLiving_.end();) {
        const FishTablePlan::SpectatorKill& kill = it->second;
        if (e != kill.at + kill.killAfter) {
            ++it;
            continue;
        }
        const auto shotId = uint8_t(100 + counts_.spectatorPaid.size() % 100);
        const int32_t bursts = std::max(kill.bursts, 1);
        const auto multiple = uint16_t(kKillMultiple * bursts);
        out.push_back(server_.tableMessage(seatShot(shotId, 0, kOtherBet, kOtherSeat)));
        if (!plan_.spectatorDetailLost.count(kill.mainId))
            out.push_back(server_.tableMessage(performDetail(kOtherSeat, kill.mainId, 0, kOtherBet, bursts, kKillMultiple)));
        out.push_back(server_.tableMessage(shotNetMessage(
            6, shotId, kOtherSeat, kOtherBet, 1, {{packedFish(kill.mainId, 0, kill.type, multiple)}})));
        counts_.spectatorPaid[kill.mainId] = kOtherBet * multiple;
        killedAt_[uint64_t(kill.mainId) << 10] = done_;
        it = spectatorLiving_.erase(it);
    }
}

void FishTableStandIn::otherSeatLaser(int32_t e, uint16_t at, PeerActions& out) {
    // Only where the second seat sits and fires.
    if (plan_.otherSeatShots <= 0 || plan_.otherSeatEvery <= 0 || counts_.seatsLeft.count(kOtherSeat)) return;
    const int32_t step = e - kLaserAt;
    if (step < 0 || step % kLaserStep != 0 || step / kLaserStep > 3) return;
    // [9][bet index | seat << 6][weapon][max level][unused]
    const auto change = [](uint16_t weapon) {
        return LeRecord(8).u8(0, 9).u8(1, uint8_t(1 | kOtherSeat << 6)).u16(2, weapon).u16(4, 5).b;
    };
    // [70][seat][gun slot][unused][reserved][packed fish]; 0 lets the lock go.
    const auto lock = [](uint64_t fish) { return LeRecord(16).u8(0, 70).u8(1, kOtherSeat).u64(8, fish).b; };
    const uint64_t fish = packedFish(kLaserMain, 0, kSpecialType);
    switch (step / kLaserStep) {
    case 0:
        out.push_back(server_.tableMessage(change(kLaserWeapon)));
        out.push_back(server_.tableMessage(specialFish(kSpecialType, at, kSpecialTrack, 0, kLaserMain)));
        specials_.push_back({at, 2, kSpecialType, int32_t(kLaserMain), 0, kSpecialTrack, 0});
        ++counts_.specials;
        break;
    case 1: {
        // Its beam shows while it fires at the fish it locked.
        out.push_back(server_.tableMessage(lock(fish)));
        LeRecord shot(32);
        shot.b = seatShot(kLaserShot, 0, kOtherBet, kOtherSeat);
        shot.u32(4, kLaserMain).u8(21, uint8_t(kLaserWeapon));
        out.push_back(server_.tableMessage(shot.b));
        break;
    }
    case 2: {
        out.push_back(server_.tableMessage(killDetail(kOtherSeat, kLaserMain, 0, kOtherBet, kOtherBet * kKillMultiple)));
        out.push_back(server_.tableMessage(shotNetMessage(
            6, kLaserShot, kOtherSeat, kOtherBet, 1, {{packedFish(kLaserMain, 0, kSpecialType, kKillMultiple)}})));
        counts_.laserPaid = kOtherBet * kKillMultiple;
        killedAt_[uint64_t(kLaserMain) << 10] = done_;
        break;
    }
    case 3:
        out.push_back(server_.tableMessage(lock(0)));
        out.push_back(server_.tableMessage(change(0)));
        break;
    }
    ++counts_.laserSteps;
}

void FishTableStandIn::otherSeatCg(int32_t e, uint16_t at, PeerActions& out) {
    if (plan_.otherSeatShots <= 0 || plan_.otherSeatEvery <= 0 || counts_.seatsLeft.count(kOtherSeat)) return;
    const auto step = size_t(std::find(kCgSteps.begin(), kCgSteps.end(), e) - kCgSteps.begin());
    if (step >= kCgSteps.size()) return;
    // [9][bet index | seat << 6][weapon][max level][unused]
    const auto change = [](uint16_t weapon) {
        return LeRecord(8).u8(0, 9).u8(1, uint8_t(1 | kOtherSeat << 6)).u16(2, weapon).u16(4, 5).b;
    };
    // [70][seat][gun slot][unused][reserved][packed fish]; 0 lets the lock go.
    const auto lock = [](uint64_t fish) { return LeRecord(16).u8(0, 70).u8(1, kOtherSeat).u64(8, fish).b; };
    switch (step) {
    case 0:
        out.push_back(server_.tableMessage(change(kCgWeapon)));
        out.push_back(server_.tableMessage(specialFish(kSpecialType, at, kSpecialTrack, 0, kCgMain)));
        specials_.push_back({at, 2, kSpecialType, int32_t(kCgMain), 0, kSpecialTrack, 0});
        ++counts_.specials;
        cgLiving_ = true;
        break;
    case 1:
        out.push_back(server_.tableMessage(lock(packedFish(kCgMain, 0, kSpecialType))));
        break;
    case 2: {
        // [5][id][angle][locked main][bet] .. [seat at 19][skill at 21][bet multiply at 22]
        LeRecord shot(32);
        shot.b = seatShot(kCgShot, 0, kOtherBet, kOtherSeat);
        shot.u32(4, plan_.otherCgUnlocked ? 0 : kCgMain).u8(21, uint8_t(kCgWeapon)).u8(22, kCgMultiply);
        out.push_back(server_.tableMessage(shot.b));
        break;
    }
    case 3:
        out.push_back(server_.tableMessage(killDetail(kOtherSeat, kCgMain, 0, kOtherBet, kOtherBet * kKillMultiple)));
        out.push_back(server_.tableMessage(shotNetMessage(
            6, kCgShot, kOtherSeat, kOtherBet, 1, {{packedFish(kCgMain, 0, kSpecialType, kKillMultiple)}})));
        counts_.cgPaid = kOtherBet * kKillMultiple;
        killedAt_[uint64_t(kCgMain) << 10] = done_;
        cgLiving_ = false;
        break;
    case 4:
        out.push_back(server_.tableMessage(lock(0)));
        out.push_back(server_.tableMessage(change(0)));
        break;
    }
    ++counts_.cgSteps;
}

void FishTableStandIn::otherSeatOffBoardKill(int32_t e, PeerActions& out) {
    if (e != kOffBoardAt || plan_.otherSeatShots <= 0 || plan_.otherSeatEvery <= 0 || counts_.seatsLeft.count(kOtherSeat))
        return;
    counts_.offBoardPaid = kOtherBet * kKillMultiple;
    if (plan_.skipOffBoardKill) return;
    out.push_back(server_.tableMessage(shotNetMessage(
        6, kOffBoardShot, kOtherSeat, kOtherBet, 1, {{packedFish(kOffBoardMain, 0, kSpecialType, kKillMultiple)}})));
}

// The ice status (1) slows a fish by its steps and lasts until it is removed.
void FishTableStandIn::slowFish(int32_t e, PeerActions& out) {
    constexpr uint8_t kIceStatus = 1;
    for (auto it = slows_.begin(); it != slows_.end();) {
        if (it->at != e) {
            ++it;
            continue;
        }
        if (!it->begun) {
            const uint32_t extra = uint32_t(kIceStatus) << 25 | uint32_t(it->steps & 7) << 21;
            const auto seconds = uint8_t(std::clamp(plan_.slowFrames / 20, 1, 0x7F));
            out.push_back(server_.tableMessage(fishStatusAppear(seconds, 0, it->mainId, extra)));
            counts_.slowedFish[it->mainId] = it->steps;
            it->begun = true;
            it->at = e + std::max(plan_.slowFrames, 1);
            ++it;
            continue;
        }
        out.push_back(server_.tableMessage(fishStatusDisappear(kIceStatus, 0, it->mainId)));
        counts_.slowEnded.insert(it->mainId);
        it = slows_.erase(it);
    }
}

Bytes FishTableStandIn::fishStatusAppear(uint8_t continued, uint8_t subId, uint32_t mainId, uint32_t extra) {
    return LeRecord(12).u8(0, 55).u8(1, continued).u8(2, subId).u32(4, mainId).u32(8, extra).b;
}

Bytes FishTableStandIn::fishStatusDisappear(uint8_t status, uint8_t subId, uint32_t mainId) {
    return LeRecord(8).u8(0, 54).u8(1, status).u8(2, subId).u32(4, mainId).b;
}

Bytes FishTableStandIn::fishAttack(uint8_t seat, uint8_t shotId, uint32_t mainId, uint16_t type) {
    return LeRecord(12).u8(0, 31).u8(1, seat).u8(2, shotId).u8(3, 0).u32(4, mainId).u16(8, type).b;
}

Bytes FishTableStandIn::gameConfig() {
    LeRecord r(560);
    r.u8(0, 107).u8(1, 0).u8(2, uint8_t(kBets.size() - 1)).u8(9, 1).u8(10, 1).u8(11, 1);
    for (size_t i = 0; i < kBets.size(); ++i) r.u64(48 + 8 * i, uint64_t(kBets[i]));
    return r.b;
}

Bytes FishTableStandIn::tollGateNotice(uint8_t effect, uint8_t tollGate, uint8_t swatch, uint8_t lineup) {
    return LeRecord(40).u8(0, 8).u8(1, uint8_t((effect & 3) | tollGate << 2)).u16(2, uint16_t(swatch | lineup << 8)).b;
}

Bytes FishTableStandIn::specialFish(uint16_t type, uint16_t createFrame, uint16_t track, uint16_t trackFrame,
                                    uint32_t mainId, uint32_t extraInfo) {
    return LeRecord(32)
        .u8(0, 21)
        .u16(2, type)
        .u16(4, createFrame)
        .u32(8, uint32_t(track) | uint32_t(trackFrame) << 16)
        .u32(12, mainId)
        .u32(20, extraInfo)
        .b;
}

Bytes FishTableStandIn::lampFish(uint16_t type, uint16_t createFrame, uint16_t track, uint32_t mainId, uint8_t seat) {
    Bytes b = specialFish(type, createFrame, track, 0, mainId, 0x40);
    b[28] = seat;
    return b;
}

// The fish of the god lamps granted since the last frame, each for the player's seat.
void FishTableStandIn::summonLamps(uint16_t at, PeerActions& out) {
    for (; lampsAsked_ > 0; --lampsAsked_) {
        const uint32_t mainId = kLampMain + uint32_t(counts_.lampsSummoned.size());
        out.push_back(server_.tableMessage(lampFish(plan_.lampFishType, at, plan_.lampFishTrack, mainId, kSeat)));
        counts_.lampsSummoned[mainId] = plan_.lampFishType;
        tourLiving_[mainId] = plan_.lampFishType;
    }
}

void FishTableStandIn::tellOnPlayServer(PlayServerSend send) {
    std::lock_guard lock(mutex_);
    playServer_ = std::move(send);
}

// His kill of a pagoda of the tour takes its level: the board is told the
// level's state first, then his occupation, with what he bet.
void FishTableStandIn::occupy(uint32_t mainId, uint16_t type, int64_t bet) {
    const auto level = plan_.occupiable.find(type);
    if (level == plan_.occupiable.end() || !playServer_) return;
    const int64_t tax = bet * kKillMultiple * 10;
    playServer_(73, ldFishNotice(kLdUpdate, 0, level->second, type, bet, bet, ""));
    playServer_(73, ldFishNotice(kLdOccupy, userId_, level->second, type, bet, tax, plan_.occupantNick));
    counts_.occupations[mainId] = {type, level->second, tax, plan_.occupantNick};
}

Bytes FishTableStandIn::ldFishNotice(int32_t kind, int32_t userId, int32_t level, uint16_t fishType, int64_t bet,
                                     int64_t tax, const std::string& nick) {
    LeRecord r(296);
    r.u32(0, uint32_t(kind)).u32(4, uint32_t(userId)).u32(28, uint32_t(level)).u32(32, fishType).u64(40, uint64_t(bet));
    if (level >= 1 && level <= 5) r.u64(48 + 8 * size_t(level - 1), uint64_t(tax));
    return r.text(93, nick.substr(0, 199)).b;
}

Bytes FishTableStandIn::playerEnters(uint8_t seat, uint8_t betIndex, int32_t userId, int64_t coins) {
    return LeRecord(168)
        .u8(0, 19)
        .u8(1, uint8_t(betIndex << 2))
        .u16(4, seat)
        .u8(8 + 2, betIndex)  // highest unlocked bet index
        .u32(8 + 8, uint32_t(userId))
        .u64(8 + 16, uint64_t(coins))
        .b;
}

Bytes FishTableStandIn::playerLeaves(int32_t userId, uint8_t keepTable) {
    return LeRecord(12).u8(0, 10).u32(4, uint32_t(userId)).u8(8, keepTable).b;
}

Bytes FishTableStandIn::killDetail(uint8_t seat, uint32_t mainId, uint8_t subId, int64_t bet, int64_t gold) {
    return LeRecord(136)
        .u8(0, 67)
        .u8(2, seat)
        .u8(3, subId)
        .u32(4, uint32_t(bet))
        .u32(8, mainId)
        .u32(12, 1)
        .u64(112, uint64_t(gold))
        .u64(120, uint64_t(bet))
        .b;
}

Bytes FishTableStandIn::performDetail(uint8_t seat, uint32_t mainId, uint8_t subId, int64_t bet, int32_t bursts,
                                      int32_t burstMultiple, int32_t multiplier) {
    bursts = std::clamp(bursts, 1, FishPayRules::kMaxBursts);
    multiplier = std::clamp(multiplier, 1, FishPayRules::kMaxMultiplier);
    const int64_t total = int64_t(bursts) * burstMultiple * multiplier;
    LeRecord r(136);
    r.u8(0, 67).u8(2, seat).u8(3, subId).u32(4, uint32_t(total)).u32(8, mainId).u32(12, 5).u32(16, uint32_t(bursts));
    for (int32_t i = 0; i < bursts; ++i) r.u32(48 + 4 * size_t(i), uint32_t(burstMultiple));
    return r.u32(92, uint32_t(multiplier)).u64(112, uint64_t(bet * total)).u64(120, uint64_t(bet)).b;
}

Bytes FishTableStandIn::seatShot(uint8_t shotId, int16_t angle, int64_t bet, uint8_t seat) {
    return LeRecord(32).u8(0, 5).u8(1, shotId).u16(2, uint16_t(angle)).u64(8, uint64_t(bet)).u8(19, seat).b;
}

void FishTableStandIn::announceIn(LocalCentre& room, int32_t userId) {
    // Tables from 100 are served 10 a port from the main port, two ports up:
    // table 125 sits on the main port + 2 + 2.
    uint16_t port = server_.port();
    if (plan_.refusePort && deadFd_ < 0) deadFd_ = refusingSocket(&port);
    const uint32_t mainPort = uint32_t(port) - 4;
    room.afterLogin(33, LeRecord(12).u32(0, mainPort).u32(4, kTablesPerPort).u32(8, kStartTable).b);
    room.afterLogin(79, LeRecord(12).u32(4, uint32_t(userId)).u8(8, 15).b);
    room.seatAs(kSeat, kTable);
}

namespace {

std::mutex& rootMutex() {
    static std::mutex m;
    return m;
}
std::string& root() {
    static std::string r;
    return r;
}
// The table the main run's last room opened.
std::mutex& lastTableMutex() {
    static std::mutex m;
    return m;
}
std::weak_ptr<FishTableStandIn>& lastTable() {
    static std::weak_ptr<FishTableStandIn> t;
    return t;
}
std::weak_ptr<ConnectProxy>& lastProxy() {
    static std::weak_ptr<ConnectProxy> p;
    return p;
}

}  // namespace

static std::string& userToken() {
    static std::string t;
    return t;
}

void setFishUserToken(std::string token) {
    std::lock_guard lock(rootMutex());
    userToken() = std::move(token);
}

std::string fishUserToken() {
    std::lock_guard lock(rootMutex());
    return userToken();
}

void setFishContentRoot(std::string contentRoot) {
    std::lock_guard lock(rootMutex());
    root() = std::move(contentRoot);
}

std::string fishContentRoot() {
    std::lock_guard lock(rootMutex());
    return root();
}

static std::shared_ptr<FishTableStandIn> lastOpenTable() {
    std::lock_guard lock(lastTableMutex());
    return lastTable().lock();
}

std::vector<SpawnRecord> fishSpecialsAnnounced() {
    const auto table = lastOpenTable();
    return table ? table->specialsMade() : std::vector<SpawnRecord>{};
}

std::vector<SpawnRecord> fishTourAnnounced() {
    const auto table = lastOpenTable();
    return table ? table->tourMade() : std::vector<SpawnRecord>{};
}

size_t fishTourPlanned() {
    const auto table = lastOpenTable();
    return table ? table->tourPlanned() : 0;
}

bool fishTollGateChangesAfterTour() {
    const auto table = lastOpenTable();
    return table && table->tollGateChangesAfterTour();
}

bool fishTablePaysSmallScores() {
    const auto table = lastOpenTable();
    return table && table->paysSmallScores();
}

FishTableStandIn::Counts fishTableCounts() {
    const auto table = lastOpenTable();
    return table ? table->counts() : FishTableStandIn::Counts{};
}

bool fishTableBetweenFrames(int64_t clockMs, const std::function<size_t()>& received,
                            std::chrono::milliseconds bound,
                            const std::function<FishTableStandIn::ClientWrites()>& written) {
    const auto table = lastOpenTable();
    if (!table) return false;
    std::shared_ptr<ConnectProxy> proxy;
    {
        std::lock_guard lock(lastTableMutex());
        proxy = lastProxy().lock();
    }
    table->betweenFrames(clockMs, received, [proxy] { return !proxy || proxy->idle(); }, bound, written);
    return true;
}

LoopbackOperator::StandIn fishTableStandIn(std::string tracePath, FishTablePlan plan, bool proxy) {
    return [tracePath, plan, proxy](LocalCentre& room) mutable {
        plan.refusePort = plan.refusePort || tableRules().tablePortRefused;
        plan.refuseLogin = plan.refuseLogin || tableRules().tableLoginRefused;
        if (plan.token.empty()) plan.token = fishUserToken();
        if (proxy) {
            std::lock_guard lock(lastTableMutex());
            lastProxy() = room.proxy();
        }
        std::string error;
        std::optional<FishSpawnTrace> trace = FishSpawnTrace::read(tracePath, &error);
        if (!trace) {
            std::fprintf(stderr, "fish table stand-in: %s\n", error.c_str());
            return;
        }
        auto table = std::make_shared<FishTableStandIn>(std::move(*trace), plan,
                                                        tableRules().seed * 1000u + uint32_t(room.room().gameId));
        table->announceIn(room, 0);
        // The room outlives the table it keeps.
        table->tellOnPlayServer([&room](uint8_t type, const Bytes& body) { return room.push(type, body); });
        {
            std::lock_guard lock(lastTableMutex());
            lastTable() = table;
        }
        publishFishLedger(room.room().gameId, [weak = std::weak_ptr<FishTableStandIn>(table)]() -> std::optional<FishLedger> {
            if (auto t = weak.lock()) return t->ledger();
            return std::nullopt;
        });
        room.keep(table);
    };
}

LoopbackOperator::StandIn fishTableStandIn() {
    return [](LocalCentre& room) {
        const std::string path = fishContentRoot() + "/operator/fishtables/torvekby1_pay.txt";
        std::string why;
        const std::optional<FishPayRules> rules = readFishPayRules(path, &why);
        if (!rules) {
            std::fprintf(stderr, "fish table stand-in: %s\n", why.c_str());
            return;
        }
        const std::string tourPath = fishContentRoot() + "/operator/fishtables/torvekby1_tour.txt";
        const std::optional<std::vector<TablePlan::Special>> tour = readFishTour(tourPath, &why);
        if (!tour) {
            std::fprintf(stderr, "fish table stand-in: %s\n", why.c_str());
            return;
        }
        FishTablePlan plan;
        for (const TablePlan::Special& fish : *tour)
            plan.tour.push_back({fish.at, fish.mainId, uint16_t(fish.type), uint16_t(fish.track)});
        // However long the road to the table took, the client joins where
        // a few fish of the trace live, and the login tells the same frame.
        plan.firstLoginAt = 200;
        plan.killPercent = rules->killPercent;
        plan.payAdjust = rules->payAdjust;
        plan.killDetailShift = rules->killDetailShift;
        plan.multiples = rules->multiples;
        plan.performs = rules->performs;
        plan.performMultipliers = rules->performMultipliers;
        plan.burstMultiples = rules->burstMultiples;
        plan.smallScores = rules->smallScores;
        if (rules->freezeFrames) plan.freezeFrames = *rules->freezeFrames;
        for (const int32_t weapon : rules->refusedWeapons) plan.refusedWeapons.insert(uint16_t(weapon));
        // The kind table's attacking fish of the tour, the melee, the remote one and the octopus, go for his gun.
        plan.attackers = {101, 103, 17};
        // The octopus is spared until its shot hits his gun, and swims off
        // soon after. Ordered 60 frames after it came, not 40, its shot flies
        // some 35 frames less, which leaves it some 85 frames to die in.
        plan.attackAfterOf = {{17, 60}};
        // The melee one swims the whole way to his gun before a net may take
        // it, and its strike tells the table nothing: from where it swims when
        // ordered that is up to some 150 units at 0.22 a frame, about 680 frames.
        plan.attackSpared = 750;
        // His net or the other seat's may flash a fish just as its order
        // comes; the octopus attacks for 20 logic frames, the remote one 40.
        plan.attackRepeatAfter = 10;
        // A small fish of the tour is slowed a while, and spared until it is freed.
        plan.slowed = {{8, 1}};
        // Once the tour is over and he held his fire, the toll gate ends and begins again.
        plan.tollGateAfterTour = 20;
        for (const uint32_t type : rules->arrivals) plan.arrivals.insert(uint16_t(type));
        // Early in the tour, before any perform fish of his, the seat beside
        // him kills a nine-ring blade: its show is the player's to skip.
        plan.spectatorKills = {{20, 200201, 1506, 4, 60, 2}};
        // Later it kills a hero boss as it comes in, whose show is a
        // timeline of its own: he skips that one too, and the seat leaves
        // before the skip's delayed dial is due. A client makes a special
        // fish at its next logic frame after the notice, and a net naming a
        // fish it has not made kills nothing; on a busy real clock both may
        // come in one drawn frame. The seat's shot reaches the fish a second
        // after it came (the lag past which a client catches up at once).
        plan.spectatorKills.push_back({290, 200202, 174, 5, kSpectatorShotFrames, 2});
        // Between the two it kills a gold dragon as it comes in: his setting
        // to skip other seats' shows is on by then, and skips it for him.
        plan.spectatorKills.push_back({130, 200203, 186, 3, kSpectatorShotFrames, 3});
        plan.spectatorDetailLost = rules->spectatorDetailLost;
        // Well after that show and his wheel, the seat beside him leaves.
        plan.otherSeatLeavesAt = 400;
        if (rules->leaveUser) plan.otherSeatLeaveUser = *rules->leaveUser;
        plan.otherCgUnlocked = rules->otherCgUnlocked;
        plan.unlockNamesOtherSeat = rules->unlockNamesOtherSeat;
        plan.skipOffBoardKill = rules->skipOffBoardKill;
        if (rules->lampFish) std::tie(plan.lampFishType, plan.lampFishTrack) = *rules->lampFish;
        // His kill of the tour's pagoda takes its second level.
        plan.occupiable = {{192, 2}};
        plan.propDrops = rules->propDrops;
        // Just after the login, before the tour's first fish.
        plan.fillFish = rules->fillFish;
        plan.fillFishAt = rules->fillFishAt.value_or(5);
        plan.fillFishLost = rules->fillFishLost;
        plan.blastSettles = rules->blastSettles;
        plan.skipBlastSettle = rules->skipBlastSettle;
        fishTableStandIn(FishSpawnTrace::demoPath(fishContentRoot()), plan, true)(room);
    };
}

void FishTableStandIn::dropProps(uint32_t type, SettledFish& dead) {
    const auto drop = plan_.propDrops.find(type);
    if (drop == plan_.propDrops.end()) return;
    const FishPropDrop& d = drop->second;
    dead.fish |= uint64_t(1) << 16;
    dead.extra = true;
    dead.prop1 = d.prop1;
    dead.num1 = d.num1;
    dead.prop2 = d.prop2;
    dead.num2 = d.num2;
    for (const auto& [prop, num] : {std::pair{d.prop1, d.num1}, std::pair{d.prop2, d.num2}}) {
        if (num == 0) continue;
        ++counts_.propDrops[prop];
        counts_.propsDropped[prop] += num;
    }
}

Bytes FishTableStandIn::fillFishNotice(const std::vector<FillSlot>& slots) {
    LeRecord r(244);
    r.u8(0, 23);
    for (size_t i = 0; i < slots.size() && i < 10; ++i) {
        const FillSlot& f = slots[i];
        const size_t at = 4 + 24 * i;
        r.u32(at, uint32_t(f.type) | uint32_t(f.createFrame) << 16)
            .u32(at + 4, uint32_t(f.track) | uint32_t(uint16_t(f.trackFrame)) << 16)
            .u32(at + 8, f.mainId);
    }
    return r.b;
}

void FishTableStandIn::fillFish(int32_t e, uint16_t at, PeerActions& out) {
    if (plan_.fillFish.empty() || e != plan_.fillFishAt) return;
    std::vector<FillSlot> slots(10);
    // Slots 1 and 3 stay empty: a fish may stand after an empty slot.
    size_t slot = 0;
    uint32_t mainId = kFirstFillMain;
    for (const auto& [type, track] : plan_.fillFish) {
        if (slot == 1 || slot == 3) ++slot;
        if (slot >= slots.size()) break;
        if (int32_t(mainId - kFirstFillMain) + 1 != plan_.fillFishLost) slots[slot] = {type, at, track, 0, mainId};
        ++slot;
        specials_.push_back({at, 2, type, int32_t(mainId), 0, track, 0});
        counts_.fishFilled[mainId] = type;
        ++mainId;
    }
    out.push_back(server_.tableMessage(fillFishNotice(slots)));
}

Bytes FishTableStandIn::blastSettlement(uint8_t seat, uint32_t bombMain, uint16_t bombType, int64_t bet, uint32_t total,
                                        uint8_t awardFish, const std::vector<SettledFish>& fish) {
    // In 68 the shot id and the bet multiplier are reserved: the bet is the bet.
    Bytes out = shotNetMessage(68, 0, seat, bet, 0, fish);
    LeRecord head(32);
    head.b.assign(out.begin(), out.begin() + 32);
    head.u32(4, total).u32(8, bombMain).u16(12, bombType).u8(28, awardFish);
    std::copy(head.b.begin(), head.b.end(), out.begin());
    return out;
}

// The blast takes the fish of the trace that lived on the board a while,
// the latest first, none the table killed already nor one of the pay
// rules' own kinds (whose kills tell more than a settlement).
void FishTableStandIn::settleBombBlasts(const std::vector<SettledFish>& dead, int64_t bet, PeerActions& out) {
    for (const SettledFish& d : dead) {
        if (d.smallScore > 0) continue;
        const auto bombMain = uint32_t(d.fish >> 46);
        const auto bombType = uint16_t((d.fish >> 18) & 0x3FFFF);
        const auto rule = plan_.blastSettles.find(bombType);
        const bool tour = std::any_of(plan_.tour.begin(), plan_.tour.end(),
                                      [&](const FishTablePlan::TourFish& f) { return f.mainId == bombMain; });
        if (rule == plan_.blastSettles.end() || !tour || counts_.blastsSettled.count(bombMain)) continue;
        const int32_t frame = frameNow();
        std::vector<SettledFish> fish;
        std::set<uint64_t> named;
        int32_t total = 0;
        for (auto r = trace_.records.rbegin(); r != trace_.records.rend() && fish.size() < kBombBlastFish; ++r) {
            if (r->frame > frame - kBlastFishAge || r->frame <= frame - FishSpawnTrace::kLivingWindow) continue;
            const auto type = uint32_t(r->type);
            if (plan_.multiples.count(type) || plan_.smallScores.count(type) || plan_.performs.count(type) ||
                plan_.propDrops.count(type))
                continue;
            const uint64_t who = uint64_t(uint32_t(r->mainId)) << 10 | uint32_t(r->subId);
            if (const auto it = killedAt_.find(who);
                (it != killedAt_.end() && done_ - it->second < FishSpawnTrace::kLivingWindow) || !named.insert(who).second)
                continue;
            fish.push_back({packedFish(uint32_t(r->mainId), uint32_t(r->subId), type, kKillMultiple)});
            killedAt_[who] = done_;
            total += kKillMultiple;
        }
        const size_t real = fish.size();
        if (rule->second > 0) {
            fish.push_back({packedFish(uint32_t(rule->second), 0, kVirtualFish)});
            total += rule->second;
        }
        counts_.blastsSettled[bombMain] = {total, bet, real};
        if (plan_.skipBlastSettle) continue;
        counts_.coinsWon += bet * total;
        // The blast counts one award fish.
        out.push_back(server_.tableMessage(blastSettlement(kSeat, bombMain, bombType, bet, uint32_t(total), 1, fish)));
    }
}

}  // namespace localop
