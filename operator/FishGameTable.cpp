#include "operator/FishGameTable.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "operator/ByTableLayouts.h"
#include "operator/CardTableOperators.h"
#include "operator/FishTableStandIn.h"
#include "operator/LocalCentre.h"
#include "operator/RizodaTableLayouts.h"

namespace localop {

namespace {

constexpr size_t kNetHead = 32, kShotSize = 24;
constexpr int32_t kFrameMs = 50;
constexpr int32_t kOvercountAfterArrival = 20;
// The second seat's shots: their ids (apart from the player's), bet and angles.
constexpr uint8_t kSecondShotIds = 200;
constexpr int64_t kSecondBet = 10;
constexpr std::array<int32_t, 4> kSecondAngles{-30, -10, 10, 30};
// The second game's boss stage: its table frame, the special-fish flags of
// a stone boss (0x02 | 0x08) and of a summoned spirit (0x40), and the
// frames the game holds either before it brings it. The stage opens after
// the first stage's special fish have each been told four times.
constexpr int32_t kBossStageAt = 184;
constexpr uint32_t kBossFlags = 0x0A, kSummonedSpirit = 0x40;
constexpr int32_t kBossStageHold = 50;
// The first game's defence status (3), the helmet's type (42) and how long
// after its telling it closes up, and for how long; the violence (4) its
// giant attackers (the puffer king 5, the octopus 16) turn to as long after.
constexpr uint8_t kDefenceStatus = 3, kViolentStatus = 4;
constexpr uint32_t kHelmet = 42, kPufferKing = 5, kOctopus = 16, kGoldfish = 69;
// The summon prop a goldfish of the first game's tour drops, as does a
// go-turtle of the second game's.
constexpr uint16_t kSummonProp = 10300;
constexpr int32_t kDefenceAfter = 6, kDefenceFrames = 40;
// The jellyfish (45) swims at half speed under ice (1, one slow step); the
// sea horse (63) stands still under a freeze (5, the hold bit), as long.
constexpr uint8_t kIceStatus = 1, kFreezeStatus = 5;
constexpr uint32_t kJellyfish = 45, kSeaHorse = 63;
constexpr uint32_t kHoldBit = 1u << 24, kOneSlowStep = 1u << 21;
// The second game's turtle (295) and hippo (293), iced and frozen as the first game's.
constexpr uint32_t kTurtle = 295, kHippo = 293, kGoTurtle = 298;
// A god lamp's fish (a tour line marked "portal") is told with the lamp
// bit (0x40): the game brings it at once through its portal.
constexpr uint32_t kGodLampBit = 0x40;
// The god lamp skill (108): once granted, the table tells the next god
// lamp's fish of the tour this many frames later, unless its frame comes first.
constexpr uint8_t kGodLampSkill = 108;
constexpr int32_t kLampFishAfter = 12;
// The frames it takes the fish to pass its portal (the game shows it after 1.5 s).
constexpr int32_t kPortalFrames = 40;
// The first game's demo stage ends once its tour's fish have died: all fish
// leave under the wave, and the next stage opens once the wave has passed.
constexpr int32_t kByStageEndsAt = 240, kByWaveFrames = 160;
// The first game's freeze shot: an id no shot of the seat's takes (those
// cycle 1 to 249), three steps of its blast; fired before the stage ends.
constexpr uint8_t kFreezeShotId = 250;
constexpr uint32_t kFreezeShotSteps = 0x111;
constexpr int32_t kByFreezeShotAt = 200;
// The first game's giant attackers are ordered to attack once their violence
// is over (its notice of the end comes at 46), and are spared from the start
// until their bullets have flown; an octopus aims at an attack point before the seat's gun.
constexpr int32_t kAttackAfter = 50, kAttackSpared = 50;
// The first game's support weapons: the sea mine, then the nuclear bomb, each
// thrown 15 frames after it took the gun's place; the game gives the gun back
// 1.5 s after the throw, before the freeze shot.
constexpr uint16_t kSeaMine = 365, kNuclearBomb = 368;
constexpr int32_t kMineAt = 95, kBombAt = 150, kThrownAfter = 15;
// The first game's through shot: granted in the empty sea between the
// stage's end and the next wave, once the last catch's coins have landed (a
// pay in flight would be counted twice once the grant sets the seat's gold);
// over a second after its bullet was fired, before the next wave comes.
constexpr int32_t kThroughAt = kByStageEndsAt + 80, kThroughLasts = 20;
constexpr int32_t kSecondFireFrom = 30, kSecondFireEvery = 20, kSecondFireShots = 6, kSecondNetAfter = 10;
// The last nets of the second seat each kill a fish the client has seen for this many frames.
constexpr int32_t kSecondKilling = 3, kSecondCatchSeen = 20;

// splitmix64: the same draws for a seed on every machine.
uint64_t splitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t byNetFishType(const Bytes& request, size_t at) { return uint32_t(readLe(request, at, 4) >> 2) & 0x7F; }
uint32_t rizodaNetFishType(const Bytes& request, size_t at) { return uint32_t(readLe(request, at + 4, 4)); }

// The two games' login answers take the same fields.
template <class Login>
Login loginOf(const TableLogin& l, const std::string& nick) {
    Login out;
    out.result = l.result;
    out.tollGate = l.tollGate;
    out.swatch = l.swatch;
    out.lineup = l.lineup;
    out.frame = l.frame;
    out.userId = l.userId;
    out.gold = l.coins;
    out.nick = nick.c_str();
    out.fish = l.fish;
    return out;
}

Bytes byLogin(const TableLogin& l, const std::string& nick) { return by::loginResult(loginOf<by::Login>(l, nick)); }
Bytes rizodaLogin(const TableLogin& l, const std::string& nick) {
    return rizoda::loginResult(loginOf<rizoda::Login>(l, nick));
}

Bytes byNet(uint8_t shotId, uint8_t seat, int64_t bet, const std::vector<KilledFish>& fish, int announced) {
    std::vector<by::NetFish> out;
    for (const KilledFish& k : fish)
        out.push_back({.mainId = k.mainId, .subId = k.subId, .type = k.type, .drops = k.dropNum != 0,
                       .prop1 = k.dropProp, .num1 = k.dropNum});
    return by::netResult(6, shotId, seat, bet, out, announced);
}

Bytes rizodaNet(uint8_t shotId, uint8_t seat, int64_t bet, const std::vector<KilledFish>& fish, int announced) {
    std::vector<rizoda::NetFish> out;
    for (const KilledFish& k : fish)
        out.push_back({.mainId = k.mainId, .subId = k.subId, .killedType = int32_t(k.type), .drops = k.dropNum != 0,
                       .prop1 = k.dropProp, .num1 = k.dropNum});
    return rizoda::netResult(6, shotId, seat, bet, out, announced);
}

Bytes bySpecial(const TablePlan::Special& s, uint16_t frame) {
    return by::specialFish(uint8_t(s.type), s.mainId, frame, (uint32_t(frame) << 16) | (s.track & 0xFFFF),
                           s.extraInfo);
}

// A god lamp's fish starts its track where it comes out of the portal: at its first point.
Bytes rizodaSpecial(const TablePlan::Special& s, uint16_t frame) {
    const uint32_t swum = s.throughPortal ? 0 : frame;
    Bytes b = rizoda::specialFish(s.type, s.mainId, uint16_t(frame + s.comesAfter),
                                  (swum << 16) | (s.track & 0xFFFF));
    for (int i = 0; i < 4; ++i) b[20 + size_t(i)] = uint8_t(s.extraInfo >> (8 * i));
    return b;
}

Bytes byBoss(const TablePlan::Boss& b) { return by::bossAppear(b.type); }
// One charge of each prop whose skill the first game's seat uses: the rage
// (10305), the double and the triple shot (10307, 10308); two of the lock
// (10302): the tour's and the one the guide's lock tip asks for. The new
// player holds a freeze prop (10301) too, which the lock tip waits for.
Bytes byProps() {
    return by::propList(
        {{10301, 1, 0, 0}, {10302, 2, 0, 0}, {10305, 1, 0, 0}, {10307, 1, 0, 0}, {10308, 1, 0, 0}});
}
Bytes rizodaBoss(const TablePlan::Boss& b) { return rizoda::stoneBossAppear(b.type, b.leaveStamp); }
// The second game lays its prop list out as the first: one charge of each
// prop whose skill its seat uses: the lock (10301), the god lamp (10302),
// the rage (10305), the double and the triple shot (10307, 10308).
Bytes rizodaProps() {
    return by::propList({{10301, 1, 0, 0}, {10302, 1, 0, 0}, {10305, 1, 0, 0}, {10307, 1, 0, 0}, {10308, 1, 0, 0}});
}

}  // namespace

// The first game's fish word names a fish type in 7 bits (2 to 8), in a
// net and its result alike; the second game's kill names type + 1000 x multiple.
const FishTableWire& byTableWire() {
    static const FishTableWire wire{"first fishing table", 4, byNetFishType, byLogin, byNet, bySpecial, byBoss,
                                    byProps, 4, 0x7F};
    return wire;
}

const FishTableWire& rizodaTableWire() {
    static const FishTableWire wire{"second fishing table", 8,          rizodaNetFishType, rizodaLogin,
                                    rizodaNet,              rizodaSpecial, rizodaBoss,       rizodaProps,
                                    0,                      999};
    return wire;
}

FishGameTable::FishGameTable(const FishTableWire& wire, StageTimetable stage, TablePlan plan, uint16_t port)
    : wire_(wire),
      stage_(std::move(stage)),
      plan_(std::move(plan)),
      server_(port),
      random_(plan_.seed),
      gold_(plan_.startGold),
      firstKills_(plan_.firstKills) {
    if (plan_.stageFrames < 1) plan_.stageFrames = 1;
    const auto tooLarge = [this](const TablePlan::Special& fish) {
        if (fish.type <= wire_.maxFishType) return false;
        std::fprintf(stderr, "%s: fish type %u (main id %u) does not fit the table's fish type field (at most %u): "
                             "not told\n",
                     wire_.name, fish.type, fish.mainId, wire_.maxFishType);
        return true;
    };
    std::erase_if(plan_.tour, tooLarge);
    if (tooLarge(plan_.special)) plan_.special.at = INT_MAX;
    server_.on(1, [this](const ReceivedFrame& f) { return onLogin(f); });
    server_.on(5, [this](const ReceivedFrame& f) { return onShot(f); });
    server_.on(6, [this](const ReceivedFrame& f) { return onNet(f); });
    server_.on(12, [this](const ReceivedFrame& f) { return onSkill(f); });
    if (wire_.bombEntry > 0) server_.on(39, [this](const ReceivedFrame& f) { return onBomb(f); });
    if (!plan_.unlockAwards.empty()) server_.on(120, [this](const ReceivedFrame& f) { return onUnlock(f); });
    server_.on(69, [this](const ReceivedFrame&) {
        const int32_t now = frameNow();
        std::lock_guard lock(mutex_);
        ++counts_.keepAlives;
        return dueLocked(now);
    });
    server_.on(32, [this](const ReceivedFrame& f) {
        const int32_t now = frameNow();
        std::lock_guard lock(mutex_);
        ++counts_.gunHits;
        // [32][shot id][part]: a short report counts, its parts are not guessed.
        if (f.payload.size() >= 3) counts_.gunHitParts[f.payload[1]].insert(f.payload[2]);
        return dueLocked(now);
    });
    // A freeze net names the fish its blast covered: counted, answered with nothing.
    if (!plan_.freezeShots.empty())
        server_.on(85, [this](const ReceivedFrame& f) {
            const int32_t now = frameNow();
            std::lock_guard lock(mutex_);
            if (f.payload.size() < 4 || f.payload.size() < 4 + 4 * size_t(f.payload[3])) ++counts_.badRequests;
            else ++counts_.freezeNets;
            return dueLocked(now);
        });
    server_.on(70, [this](const ReceivedFrame& f) { return echoAfterDue(f, &Counts::locks); });
    server_.on(77, [this](const ReceivedFrame& f) { return echoAfterDue(f, &Counts::skillEnds); });
}

FishGameTable::~FishGameTable() {
    {
        std::lock_guard lock(tickMutex_);
        stopTicking_ = true;
    }
    tickWake_.notify_all();
    if (ticker_.joinable()) ticker_.join();
}

void FishGameTable::tick(std::chrono::milliseconds period) {
    if (ticker_.joinable() || period.count() <= 0) return;
    ticker_ = std::thread([this, period] {
        std::unique_lock lock(tickMutex_);
        // Nothing is due before a login, nor once the last connection went:
        // the ticker then sleeps until a login wakes it.
        uint64_t seen = 0;
        bool seated = false;
        while (!stopTicking_) {
            if (!seated) {
                tickWake_.wait(lock, [&] { return stopTicking_ || tickLogins_ != seen; });
                seen = tickLogins_;
                seated = true;
                continue;
            }
            if (tickWake_.wait_for(lock, period, [this] { return stopTicking_; })) break;
            const uint64_t before = tickLogins_;
            lock.unlock();
            advanceTo(frameNow());
            const bool anyone = server_.openCount() > 0;
            lock.lock();
            // A login meanwhile keeps it ticking.
            if (!anyone && tickLogins_ == before) seated = false;
            seen = before;
        }
    });
}

void FishGameTable::followSteps(int64_t nowMs) {
    {
        std::lock_guard lock(tickMutex_);
        stopTicking_ = true;
    }
    tickWake_.notify_all();
    if (ticker_.joinable()) ticker_.join();
    server_.holdWrites(true);
    auto ms = std::make_shared<std::atomic<int64_t>>(nowMs);
    stepMs_ = ms;
    useClock([ms] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms->load())); });
}

bool FishGameTable::stepTo(int64_t nowMs) {
    if (!stepMs_) return false;
    stepMs_->store(nowMs);
    advanceTo(frameNow());
    return true;
}

uint16_t FishGameTable::tablePort(uint32_t mainPort, int32_t tablesPerPort, int32_t startTable, int32_t table) {
    if (tablesPerPort < 1 || table < startTable) return uint16_t(mainPort + 2);
    return uint16_t(mainPort + uint32_t((table - startTable) / tablesPerPort) + 2);
}

int32_t FishGameTable::frameNow() const {
    std::chrono::steady_clock::time_point opened;
    Clock clock;
    {
        std::lock_guard lock(mutex_);
        if (fixed_) return *fixed_;
        opened = opened_;
        clock = clock_;
    }
    const auto now = clock ? clock() : std::chrono::steady_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - opened).count();
    return int32_t(std::min<int64_t>(ms / kFrameMs, INT32_MAX));
}

void FishGameTable::fixFrame(std::optional<int32_t> frame) {
    std::lock_guard lock(mutex_);
    fixed_ = frame;
}

void FishGameTable::useClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
    opened_ = clock_ ? clock_() : std::chrono::steady_clock::now();
}

uint64_t FishGameTable::nextRandom() { return splitMix(random_); }

PeerActions FishGameTable::dueLocked(int32_t frame) {
    PeerActions out;
    if (!sentUpTo_ || frame <= *sentUpTo_) return out;
    auto say = [&](const Bytes& b) { out.push_back(server_.tableMessage(b)); };
    for (int32_t t = *sentUpTo_ + 1; t <= frame; ++t) {
        const auto stageAt = uint16_t(stageFrame(t - stageOpened_));
        if (stageAt == 0) {
            dead_.clear();
            std::array<int64_t, 4> seats{};
            seats[plan_.seat & 3] = gold_;
            say(fishwire::stageNotice(1, plan_.tollGate, uint8_t(stage_.swatchId()), uint8_t(stage_.lineupId()),
                                      seats));
        }
        if (plan_.heartbeatEvery > 0 && t % plan_.heartbeatEvery == 0) say(heartBeat(stageAt));
        for (const TablePlan::StageChange& change : plan_.stageChanges)
            if (t == change.at) {
                std::array<int64_t, 4> seats{};
                seats[plan_.seat & 3] = gold_;
                say(fishwire::stageNotice(change.effect, plan_.tollGate, uint8_t(stage_.swatchId()),
                                          uint8_t(stage_.lineupId()), seats));
                if (change.effect == 1) stageOpened_ = t;
                // A new stage's fish may take the ids of the last one's.
                if (change.effect != 0) dead_.clear();
            }
        if (t == plan_.arriveAt) say(fishwire::playerArrives(plan_.second));
        if (t == plan_.special.at) say(wire_.special(plan_.special, stageAt));
        for (const TablePlan::Special& fish : plan_.tour)
            if (t == fish.at) {
                ++tourAlive_[fish.type];
                if (fish.mainId != 0) say(wire_.special(fish, stageAt));
            }
        for (const TablePlan::FishStatus& d : plan_.statuses) {
            if (t == d.at) say(by::fishStatusAppear(uint8_t(std::clamp((d.until - d.at) / 20, 1, 0x7F)), d.subId,
                                                    d.mainId, uint32_t(d.status) << 25 | (d.effects & 0x1FFFFFFu)));
            if (t == d.until) say(by::fishStatusDisappear(d.status, d.subId, d.mainId));
        }
        for (const TablePlan::AttackOrder& a : plan_.attacks)
            if (t == a.at && !dead_.count(uint64_t(a.mainId) << 8)) {
                ++counts_.attackOrders;
                ++counts_.attackOrdersByType[a.type];
                counts_.attackShots[uint8_t(counts_.attackOrders)] = {a.type, a.shotType};
                say(by::fishAttack(a.target, uint8_t(counts_.attackOrders), a.shotType, a.mainId, 0));
            }
        for (const TablePlan::Support& w : plan_.supports) {
            if (t == w.at) {
                ++counts_.supportsTaken;
                say(by::support(plan_.seat, w.propId, 0));
            }
            if (t == w.thrownAt) {
                ++counts_.supportsThrown;
                say(by::support(plan_.seat, w.propId, 1));
            }
        }
        if (t == plan_.throughShot.at) {
            ++counts_.throughGranted;
            throughGranted_ = true;
            // The seat's state as the table keeps it: the levels it unlocked stay unlocked.
            say(by::playerExtraInfo(plan_.seat, 0, unlocked_[plan_.seat & 3], seatUser_, gold_, plan_.nick.c_str(), 1));
        }
        if (t == throughEndsAt_) {
            ++counts_.throughEnded;
            throughEndsAt_ = -1;
            say(by::throughShotOver(plan_.seat, throughShotId_));
        }
        for (const int32_t at : plan_.freezeShots)
            if (t == at) {
                ++counts_.freezeShots;
                say(by::freezeShot(kFreezeShotId, plan_.seat, kFreezeShotSteps));
            }
        if (t == plan_.boss.at) say(wire_.boss(plan_.boss));
        if (t == plan_.leaveAt) say(fishwire::playerLeave(plan_.second.userId));
        // The second seat's net, settled for every client at the table, names more fish than it holds.
        if (plan_.faults.overcountNet && t == plan_.arriveAt + kOvercountAfterArrival)
            say(wire_.net(1, plan_.second.seat, 10, {{1, 0, 8}}, 4));
        if (const TablePlan::SecondFire& s = plan_.secondFire; s.shots > 0 && s.every > 0 && t < plan_.leaveAt) {
            const int32_t since = t - plan_.arriveAt - s.from;
            if (since >= 0 && since % s.every == 0 && since / s.every < s.shots) {
                const int32_t k = since / s.every;
                say(by::shot(uint8_t(kSecondShotIds + k), int16_t(kSecondAngles[size_t(k) % kSecondAngles.size()]),
                             plan_.second.seat, kSecondBet));
            }
            const int32_t netted = since - s.netAfter;
            if (netted >= 0 && netted % s.every == 0 && netted / s.every < s.shots) {
                const int32_t k = netted / s.every;
                say(wire_.net(uint8_t(kSecondShotIds + k), plan_.second.seat, kSecondBet,
                              k >= s.shots - s.killing ? secondCatchLocked(t) : std::vector<KilledFish>{}, -1));
            }
        }
    }
    sentUpTo_ = frame;
    return out;
}

bool FishGameTable::advanceTo(int32_t frame) {
    PeerActions due;
    {
        std::lock_guard lock(mutex_);
        due = dueLocked(frame);
    }
    return !due.empty() && server_.send(due);
}

PeerActions FishGameTable::onLogin(const ReceivedFrame& f) {
    {
        std::lock_guard lock(tickMutex_);
        ++tickLogins_;
    }
    tickWake_.notify_all();
    if (plan_.firstLoginAt >= 0) {
        std::lock_guard lock(mutex_);
        if (counts_.logins == 0)
            opened_ = (clock_ ? clock_() : std::chrono::steady_clock::now()) -
                      std::chrono::milliseconds(int64_t(plan_.firstLoginAt) * kFrameMs);
    }
    const int32_t now = frameNow();
    std::lock_guard lock(mutex_);
    ++counts_.logins;
    TableLogin l;
    l.result = plan_.faults.refuseLogin ? 0 : 1;
    l.tollGate = plan_.tollGate;
    l.swatch = uint8_t(stage_.swatchId());
    l.lineup = uint8_t(stage_.lineupId());
    l.frame = uint16_t(stageFrame(now - std::min(now, stageOpened_)));
    l.userId = f.payload.size() >= 8 ? int32_t(readLe(f.payload, 4, 4)) : 0;
    seatUser_ = l.userId;
    l.coins = gold_;
    loginGold_ = gold_;
    atLogin_ = counts_;
    for (const StageSpawn& s : stage_.livingAt(l.frame, plan_.livingWindow))
        l.fish.push_back({s.mainId, 0, int32_t(l.frame) - s.frame});
    PeerActions out{server_.tableMessage(wire_.login(l, plan_.nick))};
    if (plan_.tellProps && wire_.props && !plan_.faults.refuseLogin) out.push_back(server_.tableMessage(wire_.props()));
    if (plan_.faults.badMark) out.push_back(PeerAction::write({4, 1, 0, 8, 3, 0, 0, 0}));
    if (!plan_.faults.refuseLogin) sentUpTo_ = now;
    return out;
}

PeerActions FishGameTable::onShot(const ReceivedFrame& f) {
    const int32_t now = frameNow();
    std::lock_guard lock(mutex_);
    PeerActions out = dueLocked(now);
    if (f.payload.size() < kShotSize) {
        ++counts_.badRequests;
        std::fprintf(stderr, "%s: a shot of %zu bytes dropped\n", wire_.name, f.payload.size());
        return out;
    }
    ++counts_.shots;
    // A shot marked as a through shot when the seat holds none (another
    // barrel's, fired before the first one's echo) is refused: the client took
    // nothing for it, nor does the table.
    if (f.payload[16] == 1 && !throughGranted_) {
        ++counts_.refusedShots;
        out.push_back(server_.tableMessage(fishwire::shotFailed(f.payload[5], 1, f.payload[16], f.payload[4])));
        return out;
    }
    // The granted through shot took nothing when fired: its turn on the
    // refusal count passes, or the table would keep coins the seat never paid.
    if (plan_.failEvery > 0 && counts_.shots % size_t(plan_.failEvery) == 0 && f.payload[16] != 1) {
        ++counts_.refusedShots;
        // Both games keep the coins a refused shot took when it was fired: so does the table.
        const auto taken = int64_t(readLe(f.payload, 8, 8));
        gold_ -= taken;
        counts_.coinsSpent += taken;
        refusedShots_.insert(uint16_t((f.payload[5] & 3) << 8 | f.payload[1]));
        out.push_back(server_.tableMessage(fishwire::shotFailed(f.payload[5], 1, f.payload[16], f.payload[4])));
        return out;
    }
    // The shot costs its bet once more for each step of the fire buff; the
    // granted through shot costs nothing.
    const auto bet = int64_t(readLe(f.payload, 8, 8));
    const bool through = f.payload[16] == 1;
    const int64_t cost = through ? 0 : bet * (int64_t(f.payload[17]) + 1);
    if (through) {
        throughGranted_ = false;
        ++counts_.throughFired;
        throughShotId_ = f.payload[1];
        throughEndsAt_ = sentUpTo_.value_or(0) + plan_.throughShot.lasts;
    }
    gold_ -= cost;
    counts_.coinsSpent += cost;
    shotBets_[uint16_t((f.payload[5] & 3) << 8 | f.payload[1])] = bet;
    refusedShots_.erase(uint16_t((f.payload[5] & 3) << 8 | f.payload[1]));
    lastBets_[f.payload[5] & 3] = bet;
    out.push_back(server_.tableMessage(f.payload));
    return out;
}

PeerActions FishGameTable::onNet(const ReceivedFrame& f) {
    const int32_t now = frameNow();
    std::lock_guard lock(mutex_);
    PeerActions out = dueLocked(now);
    const Bytes& p = f.payload;
    const size_t count = p.size() >= kNetHead ? size_t(readLe(p, 2, 2) >> 4) : 0;
    if (p.size() < kNetHead || (p.size() - kNetHead) / wire_.netEntry < count) {
        ++counts_.badRequests;
        std::fprintf(stderr, "%s: a net of %zu bytes naming %zu fish dropped\n", wire_.name, p.size(), count);
        return out;
    }
    ++counts_.nets;
    const auto seat = uint8_t(readLe(p, 2, 2) & 3);
    // The clients leave the net's bet out: it is the bet of its shot.
    const auto shotBet = shotBets_.find(uint16_t(seat << 8 | p[1]));
    const int64_t bet = shotBet != shotBets_.end() ? shotBet->second : int64_t(readLe(p, 16, 8));
    // The client's bullet of a refused shot flies on; its net catches nothing.
    const bool refused = refusedShots_.count(uint16_t(seat << 8 | p[1])) > 0;
    const std::vector<KilledFish> killed =
        refused ? std::vector<KilledFish>{} : settleLocked(p, kNetHead, count, wire_.netEntry, bet, false);
    const int announced = plan_.faults.overcountNet ? int(killed.size()) + 3 : -1;
    Bytes result = wire_.net(p[1], seat, bet, killed, announced);
    // Both games keep the seat's gold after the net at 4.
    for (int i = 0; i < 4; ++i) result[4 + size_t(i)] = uint8_t(uint64_t(gold_) >> (8 * i));
    out.push_back(server_.tableMessage(result));
    return out;
}

// The newest lone fish of the stage the client has seen a while, of no
// type the tour tells of; the seat's own kills stay with the seat's ledger.
std::vector<KilledFish> FishGameTable::secondCatchLocked(int32_t frame) {
    const std::vector<StageSpawn> living = stage_.livingAt(frame, plan_.livingWindow);
    for (auto s = living.rbegin(); s != living.rend(); ++s) {
        const auto type = uint32_t(s->type);
        const auto mainId = uint32_t(s->mainId);
        if (s->type == StageTimetable::kGroupType || s->frame > frame - kSecondCatchSeen || spared(type) ||
            dead_.count(uint64_t(mainId) << 8) || inPortal(mainId) || attacking(mainId) || tourAlive_.count(type))
            continue;
        dead_.insert(uint64_t(mainId) << 8);
        ++counts_.secondKills;
        return {KilledFish{mainId, 0, type}};
    }
    return {};
}

std::vector<KilledFish> FishGameTable::settleLocked(const Bytes& p, size_t at, size_t count, size_t entry,
                                                    int64_t bet, bool blast) {
    std::vector<KilledFish> killed;
    for (size_t i = 0; i < count; ++i, at += entry) {
        const auto info = uint32_t(readLe(p, at, 4));
        const bool drawnDead = blast || nextRandom() % 100 < uint64_t(plan_.killPercent);
        KilledFish k{info >> 14, (info >> 9) & 0x1F, wire_.netFishType(p, at)};
        if (spared(k.type) || dead_.count(uint64_t(k.mainId) << 8 | k.subId) || inPortal(k.mainId) ||
            attacking(k.mainId))
            continue;
        if (auto touring = tourAlive_.find(k.type); touring != tourAlive_.end() && touring->second > 0) {
            --touring->second;
            ++tourKills_[k.type];
            if (auto drop = plan_.tourDrops.find(k.type); drop != plan_.tourDrops.end())
                std::tie(k.dropProp, k.dropNum) = drop->second;
        } else if (auto first = firstKills_.find(k.type); first != firstKills_.end() && first->second > 0) {
            --first->second;
            ++tourKills_[k.type];
        } else if (!drawnDead && plainKills_ >= plan_.firstPlainKills) {
            continue;
        } else {
            ++plainKills_;
        }
        auto m = plan_.multiples.find(k.type);
        const int64_t won = bet * (m == plan_.multiples.end() ? plan_.otherMultiple : m->second) + plan_.payAdjust;
        gold_ += won;
        counts_.coinsCredited += won;
        dead_.insert(uint64_t(k.mainId) << 8 | k.subId);
        killed.push_back(k);
    }
    counts_.kills += killed.size();
    return killed;
}

// A bomb's killer reports what its blast caught: every fish of it dies at
// the bet of the seat's last shot, settled as a net of no shot of its own.
PeerActions FishGameTable::onBomb(const ReceivedFrame& f) {
    constexpr size_t kBombHead = 16;
    const int32_t now = frameNow();
    std::lock_guard lock(mutex_);
    PeerActions out = dueLocked(now);
    const Bytes& p = f.payload;
    const size_t count = p.size() >= kBombHead ? size_t(p[1] & 0x1F) : 0;
    if (p.size() < kBombHead || (p.size() - kBombHead) / wire_.bombEntry < count) {
        ++counts_.badRequests;
        std::fprintf(stderr, "%s: a bomb report of %zu bytes naming %zu fish dropped\n", wire_.name, p.size(), count);
        return out;
    }
    ++counts_.nets;
    ++counts_.bombReports;
    const auto seat = uint8_t((p[1] >> 5) & 3);
    const int64_t bet = lastBets_[seat];
    const std::vector<KilledFish> killed = settleLocked(p, kBombHead, count, wire_.bombEntry, bet, true);
    Bytes result = wire_.net(0, seat, bet, killed, -1);
    for (int i = 0; i < 4; ++i) result[4 + size_t(i)] = uint8_t(uint64_t(gold_) >> (8 * i));
    out.push_back(server_.tableMessage(result));
    return out;
}

PeerActions FishGameTable::onSkill(const ReceivedFrame& f) {
    const int32_t now = frameNow();
    std::lock_guard lock(mutex_);
    PeerActions out = dueLocked(now);
    if (f.payload.size() < 4) {
        ++counts_.badRequests;
        return out;
    }
    ++counts_.skills;
    const uint8_t result = plan_.refusedSkills.count(f.payload[2]) ? 1 : 0;
    if (result == 0 && f.payload[2] == kGodLampSkill)
        for (TablePlan::Special& fish : plan_.tour)
            if (fish.throughPortal && fish.at > now) {
                fish.at = std::min(fish.at, now + kLampFishAfter);
                break;
            }
    out.push_back(
        server_.tableMessage(fishwire::useSkill(uint8_t(f.payload[1] >> 6), result, f.payload[2], f.payload[3])));
    return out;
}

// [120][seat 6-7][type][level] unlocks the seat's next bet level and pays its
// award; the answer repeats it with the result in bits 0-5 (0 unlocked).
PeerActions FishGameTable::onUnlock(const ReceivedFrame& f) {
    const int32_t now = frameNow();
    std::lock_guard lock(mutex_);
    PeerActions out = dueLocked(now);
    const Bytes& p = f.payload;
    if (p.size() < 4) {
        ++counts_.badRequests;
        return out;
    }
    const auto seat = uint8_t(p[1] >> 6);
    const uint8_t level = p[3];
    const auto award = plan_.unlockAwards.find(level);
    const bool next = award != plan_.unlockAwards.end() && level == unlocked_[seat] + 1;
    if (next) {
        unlocked_[seat] = level;
        ++counts_.unlocks;
        gold_ += award->second;
        counts_.coinsCredited += award->second;
    }
    out.push_back(server_.tableMessage({120, uint8_t((seat << 6) | (next ? 0 : 1)), p[2], level}));
    return out;
}

PeerActions FishGameTable::echoAfterDue(const ReceivedFrame& f, size_t Counts::*count) {
    const int32_t now = frameNow();
    std::lock_guard lock(mutex_);
    PeerActions out = dueLocked(now);
    ++(counts_.*count);
    out.push_back(server_.tableMessage(f.payload));
    return out;
}

FishLedger FishGameTable::ledger() const {
    std::lock_guard lock(mutex_);
    FishLedger l;
    l.startGold = loginGold_;
    l.spent = counts_.coinsSpent - atLogin_.coinsSpent;
    l.won = counts_.coinsCredited - atLogin_.coinsCredited;
    l.gold = gold_;
    l.shots = int64_t(counts_.shots - counts_.refusedShots) - int64_t(atLogin_.shots - atLogin_.refusedShots);
    l.refused = int64_t(counts_.refusedShots - atLogin_.refusedShots);
    l.nets = int64_t(counts_.nets - atLogin_.nets);
    l.kills = int64_t(counts_.kills - atLogin_.kills);
    if (plan_.faults.overcountNet) l.fault = "net-overcount";
    else if (std::any_of(plan_.tour.begin(), plan_.tour.end(), [](const TablePlan::Special& f) { return f.spared; }))
        l.fault = "tour-spared";
    else if (plan_.faults.badMark) l.fault = "bad-frame-mark";
    else if (plan_.faults.refuseLogin) l.fault = "table-login-refused";
    return l;
}

// A god lamp's fish passes its portal in the frames after its telling: no net catches it there.
bool FishGameTable::inPortal(uint32_t mainId) const {
    const int32_t now = sentUpTo_.value_or(0);
    return std::any_of(plan_.tour.begin(), plan_.tour.end(), [&](const TablePlan::Special& f) {
        return f.throughPortal && f.mainId == mainId && now >= f.at && now < f.at + kPortalFrames;
    });
}

bool FishGameTable::attacking(uint32_t mainId) const {
    const int32_t now = sentUpTo_.value_or(0);
    return std::any_of(plan_.attacks.begin(), plan_.attacks.end(), [&](const TablePlan::AttackOrder& a) {
        return a.mainId == mainId && now < a.until;
    });
}

bool FishGameTable::spared(uint32_t type) const {
    return std::any_of(plan_.tour.begin(), plan_.tour.end(),
                       [type](const TablePlan::Special& f) { return f.spared && f.type == type; });
}

std::map<uint32_t, size_t> FishGameTable::tourKills() const {
    std::lock_guard lock(mutex_);
    return tourKills_;
}

std::optional<std::vector<TablePlan::Special>> readFishTour(const std::string& path, std::string* why) {
    std::ifstream in(path);
    if (!in) {
        *why = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<TablePlan::Special> tour;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string text = line.substr(0, line.find('#'));
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(text);
        int64_t at = -1, mainId = -1, type = -1, track = -1;
        bool read = bool(fields >> at >> mainId >> type >> track);
        // Then each mark at most once, in any order.
        std::set<std::string> marks;
        for (std::string mark; read && fields >> mark;)
            read = (mark == "spared" || mark == "portal") && marks.insert(mark).second;
        if (!read || at < 0 || at > INT32_MAX ||
            mainId < 0 || mainId >= (int64_t(1) << 18) || type <= 0 || type > 0xFFFF || track < 0 || track > 0xFFFF) {
            *why = path + " line " + std::to_string(n) + ": \"" + line + "\" is not \"frame main-id type track\"";
            return std::nullopt;
        }
        TablePlan::Special fish;
        fish.at = int32_t(at);
        fish.mainId = uint32_t(mainId);
        fish.type = uint32_t(type);
        fish.track = uint32_t(track);
        fish.spared = marks.count("spared") > 0;
        fish.throughPortal = marks.count("portal") > 0;
        tour.push_back(fish);
    }
    return tour;
}

std::vector<TablePlan::Special> retoldTour(const std::vector<TablePlan::Special>& tour, int32_t every, int times) {
    std::vector<TablePlan::Special> out;
    for (const TablePlan::Special& fish : tour)
        // A god lamp's fish comes once, when the lamp is lit.
        for (int k = 0; k < (fish.mainId != 0 && !fish.throughPortal ? times : 1); ++k) {
            TablePlan::Special again = fish;
            again.at = fish.at + k * every;
            again.mainId = fish.mainId + uint32_t(k) * 1000u;
            // A main id past the 18 bits the games carry is not told again.
            if (again.mainId >= (uint32_t(1) << 18) || again.at < fish.at) break;
            out.push_back(again);
        }
    return out;
}

FishGameTable::Counts FishGameTable::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

int64_t FishGameTable::gold() const {
    std::lock_guard lock(mutex_);
    return gold_;
}

std::vector<StageSpawn> FishGameTable::trace(int32_t lastFrame) const {
    std::vector<StageSpawn> out = stage_.run(lastFrame);
    const int32_t at = stageFrame(plan_.special.at);
    if (plan_.special.at < plan_.stageFrames && at <= lastFrame)
        out.push_back({at, int32_t(plan_.special.mainId), int32_t(plan_.special.type)});
    for (const TablePlan::Special& fish : plan_.tour)
        if (fish.mainId != 0 && !fish.throughPortal && fish.at < plan_.stageFrames &&
            stageFrame(fish.at) <= lastFrame)
            out.push_back({stageFrame(fish.at) + fish.comesAfter, int32_t(fish.mainId), int32_t(fish.type)});
    std::stable_sort(out.begin(), out.end(),
                     [](const StageSpawn& a, const StageSpawn& b) { return a.frame < b.frame; });
    return out;
}

void rizodaDemoPlan(TablePlan& plan) {
    plan.special.type = 16;
    // The room's bet levels above the first and the coins each unlock pays,
    // as the game's bet profiles list them.
    plan.unlockAwards = {{1, 100}, {2, 200}, {3, 500}, {4, 1000}, {5, 2000}};
    // After the stage's announced fish the table plays a boss stage: all
    // fish leave, the boss stage opens, the stone boss arrives and its
    // spirits come to it. The game holds a stone boss 50 frames and a
    // summoned spirit as long before it brings them.
    plan.stageChanges = {{kBossStageAt, 0}, {kBossStageAt + 2, 2}};
    plan.boss.at = kBossStageAt + 6;
    plan.boss.type = 124;
    std::vector<TablePlan::Special> tour;
    std::set<uint32_t> told;
    for (TablePlan::Special fish : plan.tour) {
        const bool boss = fish.type >= 124 && fish.type <= 127, spirit = fish.type >= 8 && fish.type <= 11;
        // Any other fish told in the boss stage would wait for the boss's death.
        if (fish.mainId != 0 && !boss && !spirit && fish.at >= kBossStageAt) continue;
        if (fish.mainId != 0 && (boss || spirit)) {
            // One of each: a boss stage's fish told again after its boss died would never come.
            if (!told.insert(fish.type).second) continue;
            fish.extraInfo = boss ? kBossFlags : kSummonedSpirit;
            fish.comesAfter = kBossStageHold;
        }
        if (fish.throughPortal) fish.extraInfo = kGodLampBit;
        tour.push_back(fish);
        // The first stage's turtles swim slowed under ice, its hippos stand frozen a while.
        if (fish.mainId != 0 && fish.at < kBossStageAt && (fish.type == kTurtle || fish.type == kHippo)) {
            const int32_t at = fish.at + kDefenceAfter;
            const bool ice = fish.type == kTurtle;
            plan.statuses.push_back({at, at + kDefenceFrames, fish.mainId, 0, ice ? kIceStatus : kFreezeStatus,
                                     ice ? kOneSlowStep : kHoldBit});
        }
    }
    plan.tour = std::move(tour);
    plan.tourDrops[kGoTurtle] = {kSummonProp, 1};
}

namespace {

// The first game's jellyfish (ranged attackers) are ordered to fire at the
// seat's gun soon after their telling, and spared only until their attack
// has begun (their bullets fly on without them): the third the tour tells one
// plain bullet (shot type 0), the fourth a salvo of nine in pairs (9). The
// game drops a ranged attack on a seat whose player came less than 5 s
// before: the first two are told too early.
constexpr std::array<uint8_t, 2> kRangedShotTypes{0, 9};
constexpr size_t kFirstRanged = 2;
constexpr int32_t kRangedAfter = 10, kRangedSpared = 10;

void byRangedAttack(TablePlan& plan) {
    size_t told = 0;
    for (const TablePlan::Special& fish : plan.tour) {
        if (fish.mainId == 0 || fish.type != kJellyfish) continue;
        const size_t k = told++;
        if (k < kFirstRanged || k >= kFirstRanged + kRangedShotTypes.size()) continue;
        const int32_t order = fish.at + kRangedAfter;
        plan.attacks.push_back(
            {order, order + kRangedSpared, fish.mainId, fish.type, plan.seat, kRangedShotTypes[k - kFirstRanged]});
    }
}

}  // namespace

void byDemoPlan(TablePlan& plan) {
    std::set<uint32_t> attackers;
    for (const TablePlan::Special& fish : plan.tour) {
        if (fish.mainId == 0) continue;
        const int32_t at = fish.at + kDefenceAfter;
        if (fish.type == kHelmet) plan.statuses.push_back({at, at + kDefenceFrames, fish.mainId, 0, kDefenceStatus});
        if (fish.type == kPufferKing || fish.type == kOctopus) {
            plan.statuses.push_back({at, at + kDefenceFrames, fish.mainId, 0, kViolentStatus});
            // The first of each kind only: the later ones die as the tour has them.
            const int32_t order = fish.at + kAttackAfter;
            const auto target = uint8_t(fish.type == kOctopus ? 4 * plan.seat + 1 : plan.seat);
            if (attackers.insert(fish.type).second)
                plan.attacks.push_back({order, order + kAttackSpared, fish.mainId, fish.type, target});
        }
        if (fish.type == kJellyfish)
            plan.statuses.push_back({at, at + kDefenceFrames, fish.mainId, 0, kIceStatus, kOneSlowStep});
        if (fish.type == kSeaHorse)
            plan.statuses.push_back({at, at + kDefenceFrames, fish.mainId, 0, kFreezeStatus, kHoldBit});
    }
    plan.tourDrops[kGoldfish] = {kSummonProp, 1};
    plan.stageChanges = {{kByStageEndsAt, 0}, {kByStageEndsAt + kByWaveFrames, 1}};
    plan.freezeShots = {kByFreezeShotAt};
    plan.supports = {{kMineAt, kMineAt + kThrownAfter, kSeaMine}, {kBombAt, kBombAt + kThrownAfter, kNuclearBomb}};
    plan.throughShot = {kThroughAt, kThroughLasts};
    // The seat beside him fires a few shots once it came, its nets empty.
    plan.secondFire = {kSecondFireFrom, kSecondFireEvery, kSecondFireShots, kSecondNetAfter, kSecondKilling};
    // The bet levels above the first and the coins each unlock pays, as the game's bet profiles list them.
    plan.unlockAwards = {{1, 50}, {2, 100}, {3, 500}, {4, 0}, {5, 2000}};
    byRangedAttack(plan);
}

LoopbackOperator::StandIn localFishGameTable(const FishTableWire& wire,
                                             StageSources (*demo)(const std::string& contentRoot),
                                             void (*adjust)(TablePlan& plan), const char* payRules,
                                             const char* tour) {
    return [&wire, demo, adjust, payRules, tour](LocalCentre& room) {
        TablePlan plan;
        plan.seed = tableRules().seed * 1000u + uint32_t(room.room().gameId);
        plan.faults.refuseLogin = tableRules().tableLoginRefused;
        plan.faults.overcountNet = room.fault() == LocalCentre::Fault::NetOvercount;
        plan.faults.badMark = room.fault() == LocalCentre::Fault::BadFrameMark;
        // However long the road to the table took, the client joins the first
        // stage early, so the kept trace covers what it plays.
        plan.firstLoginAt = 5;
        plan.boss.at = 90;
        plan.tellProps = true;
        plan.tickMs = 50;
        // The second player comes when he comes: the seed says in which
        // frame of a second, so that another seed meets another table even
        // where every net of the player kills a tour fish.
        uint64_t draw = plan.seed;
        const auto later = int32_t(splitMix(draw) % 20);
        plan.arriveAt += later;
        plan.leaveAt += later;
        if (payRules) {
            std::string why;
            const std::optional<FishPayRules> rules = readFishPayRules(fishContentRoot() + payRules, &why);
            if (!rules) {
                std::fprintf(stderr, "%s stand-in: %s\n", wire.name, why.c_str());
                return;
            }
            // A fish the pay rules do not name pays nothing, as the game's own profiles have it.
            plan.killPercent = rules->killPercent;
            plan.firstPlainKills = rules->firstPlainKills;
            plan.firstKills = rules->firstKills;
            plan.payAdjust = rules->payAdjust;
            plan.multiples = rules->multiples;
            plan.otherMultiple = 0;
            plan.refusedSkills = rules->refusedSkills;
            if (rules->secondWeapon) plan.second.weapon = *rules->secondWeapon;
        }
        if (tour) {
            std::string why;
            std::optional<std::vector<TablePlan::Special>> fish = readFishTour(fishContentRoot() + tour, &why);
            if (!fish) {
                std::fprintf(stderr, "%s stand-in: %s\n", wire.name, why.c_str());
                return;
            }
            plan.tour = retoldTour(*fish);
        }
        if (adjust) adjust(plan);
        fishGameTableStandIn(wire, demo(fishContentRoot()), plan)(room);
    };
}

StageSources StageSources::byDemo(const std::string& contentRoot) {
    return {contentRoot + "/by/fish_script_plain/lineup.txt", contentRoot + "/by/fish_script_plain/rand_swatch.txt"};
}

StageSources StageSources::rizodaDemo(const std::string& contentRoot) {
    return {contentRoot + "/rizoda1/spawn_plain/lineup.txt", contentRoot + "/rizoda1/spawn_plain/rand_swatch.txt", 1,
            1, false};
}

namespace {

std::mutex g_openTablesMutex;
std::map<int32_t, std::weak_ptr<FishGameTable>> g_openTables;

}  // namespace

std::shared_ptr<FishGameTable> openFishTable(int32_t gameId) {
    std::lock_guard lock(g_openTablesMutex);
    auto it = g_openTables.find(gameId);
    return it == g_openTables.end() ? nullptr : it->second.lock();
}

LoopbackOperator::StandIn fishGameTableStandIn(const FishTableWire& wire, StageSources sources, TablePlan plan) {
    return [&wire, sources = std::move(sources), plan = std::move(plan)](LocalCentre& room) {
        std::string error;
        std::optional<StageTimetable> stage = StageTimetable::read(sources.lineup, sources.swatch, sources.lineupId,
                                                                   sources.swatchId, sources.lineupRuns, &error);
        if (!stage) {
            std::fprintf(stderr, "%s stand-in: %s\n", wire.name, error.c_str());
            return;
        }
        constexpr int32_t kStartTable = 100, kTablesPerPort = 10, kTable = 125;
        auto table = std::make_shared<FishGameTable>(wire, std::move(*stage), plan);
        // The table speaks the payload cipher of the room's servers.
        table->server().useCipher(room.play().cipher());
        table->server().setIdleLimit(LocalCentre::kSessionIdleLimit);
        if (plan.tickMs > 0) table->tick(std::chrono::milliseconds(plan.tickMs));
        // Table 125 sits two ports up from the first table port, itself two above the main one.
        const uint32_t mainPort =
            uint32_t(table->port()) - (FishGameTable::tablePort(0, kTablesPerPort, kStartTable, kTable));
        room.afterLogin(33, LeRecord(12).u32(0, mainPort).u32(4, kTablesPerPort).u32(8, kStartTable).b);
        room.afterLogin(79, LeRecord(12).u8(8, 15).b);
        room.seatAs(plan.seat, kTable);
        // A second seat that fires is at the table when the player sits down: the room's player list names it.
        if (plan.secondFire.shots > 0) {
            const Bytes list = LocalCentre::playerList(
                {{plan.second.userId, std::string(plan.second.nick), plan.second.gold, plan.second.seat, kTable}});
            room.afterSitDown(208, Bytes(list.begin() + kInnerHeadSize, list.end()));
        }
        publishFishLedger(room.room().gameId, [weak = std::weak_ptr<FishGameTable>(table)]() -> std::optional<FishLedger> {
            if (auto t = weak.lock()) return t->ledger();
            return std::nullopt;
        });
        {
            std::lock_guard lock(g_openTablesMutex);
            g_openTables[room.room().gameId] = table;
        }
        room.keep(table);
    };
}

}  // namespace localop
