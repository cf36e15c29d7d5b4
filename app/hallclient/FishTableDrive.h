#pragma once
// What the main run's two smaller fishing tables share on the client side,
// whatever the game: the record of the fish the client's stage made and its
// comparison with the operator's kept trace of the same stage; a driver that
// plays by injected touches, asks for one lock and one skill; the tally and
// the line a table adds to the report (fish, shots, nets, kills and coins
// against the operator's, frames, the traffic each way, the trace's match, the logic frame's time,
// peak memory); the steps to a seated table; and the bad input both meet:
// a watch on the client's log for what it dropped. The game's road fills in what only it knows
// through hooks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FishLobbyDrive.h"
#include "GameRoads.h"
#include "Trace.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Traffic.h"
#include "operator/FishTableLedger.h"
#include "operator/StageTimetable.h"

class CTcpBaseClient;
class GameLogicBase;

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace localop {
class FishGameTable;
class TableServer;
}  // namespace localop

namespace road {

// The steps a fishing table takes from the loader's scene switch to the
// seated player: the game's lobby and the room the player touches there
// (FishLobbyDrive.h; the table scene then is active and `runnerMade`),
// "table runner" (`gameStarted`, in room type `roomType`), then the
// session's steps with the play server (logged in at game status 1).
std::vector<RoadStep> fishTableEnterSteps(const FishLobby& lobby, std::function<bool()> runnerMade,
                                          std::function<bool()> gameStarted, std::function<int32_t()> roomType,
                                          std::function<GameLogicBase*()> session);

// The fish the client's stage made against the operator's trace of the
// same stage ("stage frame, main id, type" records, type 100 a group).
//
// The client joins at some stage frame and is told then of the fish alive:
// those are no spawns of its own. From the join on, every fish the client
// made up to a frame must be the trace's of those frames and no other; the
// last few frames reached stay open, since a fish the table announces may
// still be on its way.
class FishSpawnRecord {
public:
    using Spawn = localop::StageSpawn;
    static constexpr int32_t kOpenFrames = 10;

    // Reads a kept trace: "frame main-id type" a line; none (with why) for a
    // file missing or damaged.
    static std::optional<std::vector<Spawn>> readTrace(const std::string& path, std::string* why);

    explicit FishSpawnRecord(std::vector<Spawn> trace) : trace_(std::move(trace)) {}

    // The client's join: the stage frame the table named and the main ids it
    // said were alive.
    void joined(int32_t stageFrame, std::set<int32_t> living);
    bool hasJoined() const { return joined_; }
    int32_t joinFrame() const { return joinFrame_; }
    // One fish (or group) the client made at a stage frame.
    void made(const Spawn& spawn);
    // The stage frame the client has reached.
    void reached(int32_t stageFrame) {
        if (!ended_) reached_ = stageFrame;
    }
    // The table ended the stage of the trace (all fish leave): what the
    // client makes from then on is another stage's, counted apart.
    void stageEnded() { ended_ = true; }
    bool stageHasEnded() const { return ended_; }
    size_t madeAfterEnd() const { return afterEnd_; }
    int32_t reachedFrame() const { return reached_; }

    size_t spawned() const { return made_.size(); }
    const std::vector<Spawn>& spawns() const { return made_; }
    // Where the client first parted from the trace over the frames closed;
    // none while they agree. `whole` (at the end of the play): the frames
    // closed must also hold at least one fish of the trace.
    std::optional<std::string> difference(bool whole = false) const;
    // The trace's fish of the frames compared.
    size_t compared(bool whole = false) const;
    // "fish 5 of 5 matched (frames 12 to 160)" or "fish differ from the trace: ...".
    std::string matchText(bool whole = false) const;

private:
    int32_t lastClosed() const { return reached_ - kOpenFrames; }
    std::vector<Spawn> within(const std::vector<Spawn>& all, int32_t last) const;

    std::vector<Spawn> trace_;
    std::vector<Spawn> made_;
    std::set<int32_t> living_;
    bool joined_ = false, ended_ = false;
    int32_t joinFrame_ = 0, reached_ = 0;
    size_t afterEnd_ = 0;
};

// Plays a table by touches injected into the engine's input (with the
// primary button, as a device reports a touch), one frame down, the next
// up, every `everyFrames` drawn frames, at the point the game's
// `aim` gives (none: the board's centre); after `lockAfter` touches it asks
// the game for one lock, after `skillAfter` for one skill.
class FishTouchDriver {
public:
    struct Hooks {
        std::function<std::optional<std::pair<float, float>>()> aim;
        // Each true once the game took the ask; asked again next frame while false.
        std::function<bool()> lock;
        std::function<bool()> useSkill;
    };
    struct Pace {
        int everyFrames = 4;
        int lockAfter = 3;
        int skillAfter = 6;
    };

    explicit FishTouchDriver(Hooks hooks) : FishTouchDriver(std::move(hooks), Pace{}) {}
    FishTouchDriver(Hooks hooks, Pace pace) : hooks_(std::move(hooks)), pace_(pace) {}
    // Lets a held touch go.
    ~FishTouchDriver();

    // Once per drawn frame of the play.
    void frame();
    // Lets a held touch go; frame() starts again from there.
    void release();

    int touches() const { return touches_; }
    bool locked() const { return locked_; }
    bool skillUsed() const { return skillUsed_; }

private:
    Hooks hooks_;
    Pace pace_;
    int frames_ = 0, touches_ = 0;
    bool down_ = false, locked_ = false, skillUsed_ = false;
};

// What a table did, as the road counts it from the table's messages, and
// the share of 50 ms its logic frames took.
struct FishTableTally {
    int64_t logicFrames = 0;
    int64_t shots = 0;       // own shots the table took
    int64_t nets = 0;        // own nets settled
    int64_t kills = 0;       // fish those nets killed
    int64_t dropped = 0;     // table messages the client logged and dropped

    // One logic frame's run time, in seconds.
    void logicFrameTook(double seconds);
    double meanFrameShare() const;   // of 50 ms
    double worstFrameShare() const;  // of 50 ms

private:
    double frameSeconds_ = 0, worstSeconds_ = 0;
    int64_t timed_ = 0;
};

// The client's own seat gold held against the operator's ledger of the
// table it sits at: the nets and kills the client took for its seat against
// those the table settled, and the gold the seat shows against the ledger's.
class FishPayout {
public:
    // The seat's gold as the client shows it; none while it has no seat.
    using SeatGold = std::function<std::optional<int64_t>()>;
    // The ledger is that of `gameId`'s table.
    FishPayout(int32_t gameId, SeatGold seatGold) : gameId_(gameId), seatGold_(std::move(seatGold)) {}

    // Once per drawn frame of the play, with the shots, nets and kills the client
    // took for its seat so far. The first frame both sides agree on the nets,
    // the kills (one at least) and the seat's gold, the figures are kept:
    // later shots no longer change them.
    void frame(int64_t shots, int64_t nets, int64_t kills);
    bool settled() const { return settled_; }
    // Figures kept before the play did its job do not settle it: the next
    // frame of agreement counts again.
    void reopen() { settled_ = false; }
    // The ledger as the table had it when it let out its answers to what the
    // client wrote: the nets it heard since are not yet answered, and the
    // frames compare against this one until the next is held.
    void holdLedger(const localop::FishLedger& ledger) { held_ = ledger; }
    // Whether the seat and the table agreed on some frame of the play.
    bool agreedOnce() const { return agreed_; }
    // Why the table did not do its job for the player: no net, no kill, a
    // balance that never was the ledger's (a seat that keeps firing is a
    // shot apart now and then, so one frame of agreement is enough); none
    // when it did.
    std::optional<std::string> failure() const;
    // "shots 12 of 12, nets 6 of 6, kills 3 of 3, coins 1070 of 1070,
    // balance 99350 of 99350": the client's figure of the operator's.
    std::string text() const;
    // The operator fault the table plays, in brackets after a space; empty when none.
    std::string faultText() const;

private:
    int32_t gameId_;
    SeatGold seatGold_;
    std::optional<localop::FishLedger> ledger_;
    std::optional<localop::FishLedger> held_;
    std::optional<int64_t> gold_;
    std::optional<int64_t> lastGold_;  // the last reading taken, while none comes
    int64_t shots_ = 0, nets_ = 0, kills_ = 0;
    bool settled_ = false, agreed_ = false;
};

// The traffic of the client's transports since it was made.
class TrafficSpan {
public:
    TrafficSpan() : start_(engine::net::traffic()) {}
    engine::net::TrafficTotals sinceStart() const;

private:
    engine::net::TrafficTotals start_;
};

// "fish 5 of 5 matched (frames 6 to 160), shots 12 of 12, nets 10 of 10,
// kills 4 of 4, coins 80 of 80, balance 99350 of 99350, 312 logic frames, 9
// fish spawned, sent 40 messages 1800 bytes, received 60 messages 9000
// bytes, logic frame mean 0.8% worst 6.1% of 50 ms, peak RSS 80.2 MB";
// `extra` (when not empty) follows, after a comma.
std::string fishTableLine(const FishTableTally& tally, const FishSpawnRecord& spawns, const FishPayout& payout,
                          const engine::net::TrafficTotals& traffic, const std::string& extra = {});

// The frozen sea a table's freeze lays over the board, as a player sees it:
// shown while fish are frozen, melting once none is, and melted until the
// next freeze. Book is the game's fish data, holding the sea and its animator.
class FrozenSea {
public:
    template <class Book>
    void note() {
        engine::SceneObject* sea = Book::go_BingDongBg.get();
        if (!sea) return;
        const engine::StateAnimator* melt = Book::animator_BingDongBg.get();
        if (Book::isShowBingDongBg && sea->activeInHierarchy()) shown_ = true;
        else if (shown_ && !Book::isShowBingDongBg && melt && melt->speed < 0) melted_ = true;
    }
    // With the freezes the table told and those the script saw end.
    std::optional<std::string> failure(int64_t told, int64_t ended) const {
        if (told > 0 && !shown_) return "the table froze fish, but the frozen sea never showed";
        if (shown_ && !melted_ && ended >= told) return "every freeze ended, but the frozen sea never melted";
        return std::nullopt;
    }
    // "shown and melted", "shown", "not shown".
    const char* text() const { return melted_ ? "shown and melted" : (shown_ ? "shown" : "not shown"); }

private:
    bool shown_ = false, melted_ = false;
};

// The props the own seat's kills dropped, each to fly to the seat's gun and
// be counted to it there: by prop id, the count told and the seat's count
// of the prop before the first of them; and the props the seat spent since
// (a skill paid with one).
class PropDrops {
public:
    // The seat's count of a prop as the game keeps it.
    using Count = std::function<int32_t(int32_t prop)>;
    explicit PropDrops(Count count) : count_(std::move(count)) {}

    void dropped(int32_t prop, int32_t num);
    void spent(int32_t prop) { ++spent_[prop]; }
    int32_t told(int32_t prop) const;
    int32_t spentOf(int32_t prop) const;
    // A prop whose count did not grow by what was told; none when each did.
    std::optional<std::string> failure() const;
    // Whether a prop told is still to reach the seat (it flies a while): a
    // player waits for it before he leaves.
    bool inFlight() const { return failure().has_value(); }
    // "2 of prop 10300 (counted 2)"; "none".
    std::string text() const;

private:
    int32_t counted(int32_t prop, int32_t before) const { return count_(prop) - before + spentOf(prop); }
    struct Drop {
        int32_t told = 0, before = 0;
    };
    Count count_;
    std::map<int32_t, Drop> drops_;
    std::map<int32_t, int32_t> spent_;
};

// Where a player touches a button of a screen drawn by `canvas`: the middle
// of the part of it on the screen; none while it is hidden or off the screen.
std::optional<std::pair<float, float>> buttonTouchPoint(const engine::RectTransform* button,
                                                        const engine::Canvas* canvas);

// A little-endian number of a table message the road reads before the
// game's handler takes it; bytes past the message's end read as 0.
uint64_t messageLe(const std::vector<uint8_t>& message, size_t at, int width);


// Counts the error lines of the client's log that hold one of `texts`,
// while it lives (a table message the client logged and dropped).
class LogWatch {
public:
    explicit LogWatch(std::vector<std::string> texts);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    int64_t count() const;
    // The first line counted; empty when none.
    std::string first() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    int sink_ = -1;
};

// A fishing table's road as both games play it: the table socket and the
// table login after the shared steps, the fish held against the kept trace,
// the touches with one lock and one skill, the report line and the leave.
// The game gives its runner, its sockets, its messages and its script's
// counts through the hooks.
class FishTableRoad : public GameRoad {
public:
    using NetBytes = std::vector<uint8_t>;

    // The table's messages go to `trace` too (null: nowhere).
    FishTableRoad(int32_t gameId, Trace* trace, std::vector<std::string> dropped,
                  std::function<std::optional<std::pair<float, float>>()> aim);
    ~FishTableRoad() override;

    // On the stepped clock the operator's table follows the client's frames.
    void betweenFrames(double boundSeconds) override;
    bool playFollowsClock() const override { return true; }
    bool playDone(bool timeUp) override;
    std::optional<std::string> playFailure() override;
    std::string playDetail() override { return detail(); }
    bool leave(std::string* why) override;
    bool gone() const override { return !hasRunner(); }
    std::string summary() const override { return summary_; }

protected:
    // The game's side.
    virtual bool hasRunner() const = 0;
    // The game socket is connected and the game's container made; watches it.
    virtual bool tableSocketUp() = 0;
    // The client's table socket; null while there is none.
    virtual CTcpBaseClient* tableClient() const = 0;
    // Whatever carries the client's bytes to the table (a proxy) holds none.
    virtual bool relayIdle() const { return true; }
    virtual std::string socketText() const = 0;
    virtual bool tableStarted() const = 0;
    virtual int32_t stageFrame() const = 0;  // -1 while no stage runs
    virtual int64_t scriptNumber(const char* path) const = 0;
    // What the table script says of itself, after the shared figures.
    virtual std::string scriptDetail() const = 0;
    virtual bool lockFish() = 0;
    virtual bool useSkill() = 0;
    // The own seat's gold as the client shows it; none while unseated.
    virtual std::optional<int64_t> seatGold() const = 0;
    // One table message seen after the game's handler took it.
    virtual void seen(int32_t id, const NetBytes& message, int32_t size) = 0;
    // The same message just before the handler takes it.
    virtual void before(int32_t, const NetBytes&) {}
    // Lets go of the game's hooks, disconnects, goes back to the lobby.
    virtual void close() = 0;
    // The game's kinds of fish its profiles configure: the kind's name and
    // the fish types it is made for. The tour brings and kills each.
    virtual std::map<std::string, std::set<int32_t>> tourKinds() const = 0;
    // Whether a tour kind of `types` must die by the player's nets here: a
    // kind the game itself keeps alive only in a stage the table does not
    // play is seen, and its deaths are counted, but not waited for.
    virtual bool tourKindMustDie(const std::set<int32_t>& types) const {
        (void)types;
        return true;
    }
    // The player is done: his gun lets its lock go, so that it stops firing
    // (under the lock skill it fires at its lock untouched).
    virtual void holdFire() {}
    // Whether the player holds his fire for now (touches nothing, asks
    // nothing, his gun locks nothing): he waits for something to show.
    virtual bool waitsUnarmed() const { return false; }
    // What the game's own presentation of the seat's kills did not show (its
    // notices, panels), given the client's deaths by fish type; none when
    // all of it ran.
    // Whether the game is still to show something the table told (a stage
    // change): the player plays on meanwhile. Asked once a frame.
    virtual bool presentationPending() { return false; }
    virtual std::optional<std::string> presentationFailure(const std::map<int32_t, int64_t>& deaths) const {
        (void)deaths;
        return std::nullopt;
    }
    // Each frame of the play: the own gun keeps a lock on a fish of `types`
    // while one swims (the tour's kinds still to die).
    virtual void lockOnto(const std::set<int32_t>& types) = 0;
    // The skills the player uses on the tour, in his order (askTourSkills);
    // none: the one skill useSkill() picks.
    virtual std::vector<int32_t> tourSkills() const { return {}; }
    // Whether the seat may use `next` while `running` (granted) still runs:
    // the player does not wait for the end of a skill that works beside it.
    virtual bool skillsOverlap(int32_t running, int32_t next) const {
        (void)running;
        (void)next;
        return false;
    }
    // Whether a granted skill runs until the seat tells its end (77); one
    // that does not is done once the table granted it.
    virtual bool skillLasts(int32_t skill) const {
        (void)skill;
        return true;
    }
    // The kinds of gun the player must hold and fire on the tour (a split
    // gun of two barrels, say), and the kind his seat holds now.
    virtual std::vector<std::string> tourGuns() const { return {}; }
    virtual std::string heldGun() const { return {}; }
    // The trace's fish that must be compared before a table may leave.
    virtual size_t comparedAtLeast() const { return 1; }
    // What the loading figure counts in: both tables' scripts count to 100.
    virtual const char* loadingUnit() const { return "%"; }

    // The steps after the shared ones: "table socket", "table login".
    void addTableSteps(std::vector<RoadStep>& steps, const char* noSocket);

    // The stage's spawns and logic frames reach this road while it lives.
    template <class Services>
    void hookStage(Services& services) {
        auto self = self_;
        services.onSpawn = [self](int32_t frame, int32_t mainId, int32_t type) {
            if (FishTableRoad* road = *self) road->spawns_.made({frame, mainId, type});
        };
        services.onLogicFrame = [self](double seconds) {
            if (FishTableRoad* road = *self) {
                ++road->tally_.logicFrames;
                road->tally_.logicFrameTook(seconds);
            }
        };
    }

    // Loads the kept trace once per socket and sees the `ids` messages
    // before their native handlers take them.
    template <class Udp>
    void watchTable(Udp& udp, const std::string& trace, std::initializer_list<int32_t> ids) {
        if (watched_ == &udp) return;
        watched_ = &udp;
        loadTrace(trace);
        auto self = self_;
        if (messages_)
            for (auto& [id, handler] : udp.m_dicFunc)
                handler = [self, id, inner = handler](const NetBytes& b, int32_t n) {
                    if (FishTableRoad* road = *self; road && road->messages_)
                        road->messages_->record(road->gameId_, "in", id, b);
                    inner(b, n);
                };
        for (int32_t id : ids) {
            auto it = udp.m_dicFunc.find(id);
            if (it == udp.m_dicFunc.end()) continue;
            it->second = [self, id, inner = it->second](const NetBytes& b, int32_t n) {
                if (FishTableRoad* road = *self) road->before(id, b);
                inner(b, n);
                if (FishTableRoad* road = *self) road->seen(id, b, n);
            };
        }
    }

    // While the own gun holds no lock, locks the fish the game would lock
    // next when it is of `types`.
    template <class Guns, class Contain>
    static void keepLockOn(Contain* c, int32_t lockKind, const std::set<int32_t>& types) {
        auto* guns = c ? dynamic_cast<Guns*>(c->m_gunContain.get()) : nullptr;
        auto* gun = guns ? guns->OwnGun() : nullptr;
        if (!gun || gun->HasLockedFish() || !c->m_fishContain) return;
        auto* fish = c->m_fishContain->FindNewLockFish();
        if (fish && types.count(fish->m_iFishType) && seenOnBoard(fish)) gun->SetLockedFish(lockKind, fish);
    }

    // A fish a player can see: its body shows (a god lamp's fish hides in its portal a while).
    template <class Fish>
    static bool seenOnBoard(const Fish* fish) {
        return fish && fish->m_pFishBodyInfo && fish->m_pFishBodyInfo->activeInHierarchy();
    }

    // The fish a player would touch: the oldest swimming of `fish` (the
    // nearest to leaving) of a tour kind still to die, else `fallback`.
    template <class Fish, class List>
    Fish* touchTarget(const List& fish, Fish* fallback) const {
        for (Fish* f : fish)
            if (f && f->IsNormalStatus() && f->m_pFishBodyInfo && aimTypes_.count(f->m_iFishType)) return f;
        return fallback;
    }

    // The own gun holds no lock.
    template <class Guns, class Contain>
    static void dropLock(Contain* c) {
        auto* guns = c ? dynamic_cast<Guns*>(c->m_gunContain.get()) : nullptr;
        auto* gun = guns ? guns->OwnGun() : nullptr;
        if (gun && gun->HasLockedFish()) gun->ClearLockedFish(-1);
    }

    // A fish on the board for the own gun, once.
    template <class Guns, class Contain>
    static bool lockNewFish(Contain* c, int32_t lockKind) {
        auto* guns = c ? dynamic_cast<Guns*>(c->m_gunContain.get()) : nullptr;
        auto* gun = guns ? guns->OwnGun() : nullptr;
        auto* fish = c && c->m_fishContain ? c->m_fishContain->FindNewLockFish() : nullptr;
        if (!gun || !fish) return false;
        gun->SetLockedFish(lockKind, fish);
        return true;
    }

    // The first of `skills` the seat may use now, once; a refusal (no charge
    // of its prop, say) is reported with its code, `noneCode` when none.
    template <class Node>
    bool askSkill(Node* self, const std::vector<int32_t>& skills, int32_t noneCode) {
        if (!self) return false;
        int32_t refused = noneCode;
        for (int32_t skill : skills) {
            int32_t cost = 0;
            const int32_t code = self->JudgeUseSkill(skill, cost);
            if (code == 0) {
                self->UseSkillReq(skill, cost);
                skillAsked(skill);
                return true;
            }
            refused = code;
        }
        skillRefused(refused);
        return true;
    }

    // The next skill of the tour the seat may use, once each asked before it
    // ended or works beside it; true when every one was asked. A skill in its cool-down or held
    // back by a special gun is asked again later; one refused otherwise is
    // kept with its code and the next is tried.
    template <class Node>
    bool askTourSkills(Node* self) {
        if (!self) return false;
        return askTourSkillsBy([self](int32_t skill) -> std::optional<int32_t> {
            int32_t cost = 0;
            const int32_t code = self->JudgeUseSkill(skill, cost);
            if (code == 0) self->UseSkillReq(skill, cost);
            return code;
        });
    }
    // askTourSkills where `ask` checks and asks for a skill as the player
    // does (a button of the game's own): it gives the code the skill met (0:
    // asked), none while that is still to come.
    bool askTourSkillsBy(const std::function<std::optional<int32_t>(int32_t skill)>& ask);
    // The codes a seat's skill check gives for "not now".
    static constexpr int32_t kSkillCooling = 6, kSkillHeldBySpecialGun = 9;

    // The login's answer: its result and, when seated, the stage frame and the fish alive.
    void loggedIn(int32_t result, int32_t frame, std::set<int32_t> living);
    void skillAsked(int32_t skill);
    void skillRefused(int32_t code);
    void skillAnswered();
    // The table's answer to a skill of the tour (result 0: granted), and the
    // seat's notice that the skill ended.
    void skillAnswered(int32_t skill, int32_t result);
    void skillEnded(int32_t skill);
    // The multi-shot of the tour granted and not ended yet; 0 when none.
    int32_t multiShotRunning(int32_t doubleShot, int32_t tripleShot) const;
    // A fish of `type` the own seat's net killed, as the client read it.
    void died(int32_t type) { ++deaths_[type]; }
    // The catches of bombs the table was told of (0 when it is closed).
    size_t tableBombReports() const;
    std::string detail() const;

    std::shared_ptr<FishTableRoad*> self_;
    LogWatch dropped_;
    FishTouchDriver driver_;
    FishTableTally tally_;
    FishSpawnRecord spawns_{{}};
    TrafficSpan traffic_;
    FishPayout payout_;

private:
    void loadTrace(const std::string& path);
    // The tour's kinds as far as the play went: "kinds 2 of 2 seen, 2 of 2
    // died (By_BonusFish 1 of 1, By_Octopus 1 of 1)", the client's deaths of
    // the tour's fish the operator killed; and why the tour fails, none when
    // every kind of the game came and no death the table decided went unseen.
    std::string tourText() const;
    std::optional<std::string> tourFailure() const;
    // The types of the tour's kinds that have not died yet; the kinds not made yet.
    std::set<int32_t> tourPending() const;
    std::vector<std::string> tourUnseen() const;
    std::map<uint32_t, size_t> tableTourKills() const;
    // The client's deaths of `types` and the table's tour kills of them.
    std::pair<int64_t, int64_t> kindDeaths(const std::set<int32_t>& types,
                                           const std::map<uint32_t, size_t>& table) const;

    // The tour's skills as far as they went: "skills 4 of 4 used, 4 of 4
    // ended (102, 104, 105, 106)"; why they fail, none when each was used
    // and ended. The same for the guns held: "guns 3 of 3 held (normal 40
    // shots, split 2 6 shots, split 3 5 shots)".
    std::string skillsText() const;
    std::optional<std::string> skillsFailure() const;
    std::string gunsText() const;
    std::optional<std::string> gunsFailure() const;
    // Every skill asked before has ended, was refused, or was granted and works beside `next`.
    bool mayAskBeside(int32_t next) const;
    // Counts the shots taken since the last frame to the gun held now.
    void sampleGun();

    struct SkillUse {
        bool asked = false, answered = false, ended = false;
        int32_t refused = 0;  // the seat's or the table's code
    };
    std::map<int32_t, SkillUse> skillUses_;
    std::map<std::string, int64_t> gunShots_;  // by kind of gun held, the own shots it took
    int64_t shotsSampled_ = 0;

    std::map<int32_t, int64_t> deaths_;  // by fish type, the own seat's nets
    std::set<int32_t> aimTypes_;         // the tour's kinds still to die, as this frame began

    int32_t gameId_;
    Trace* messages_;
    std::shared_ptr<localop::FishGameTable> steppedTable_;  // the table that follows the client's frames
    // Whether the table read all the client wrote; then the count moves on.
    bool tableCaughtUp(const localop::TableServer& server, const CTcpBaseClient* client) const;
    void countedUpTo(const localop::TableServer& server, const CTcpBaseClient* client);
    const CTcpBaseClient* countedClient_ = nullptr;
    uint64_t readBase_ = 0;  // the table's bytes read before the counted client came
    uint64_t lastRead_ = 0;  // the table's bytes read at the last frame
    std::optional<std::vector<FishSpawnRecord::Spawn>> trace_;
    std::string traceError_ = "the table socket was not watched";
    const void* watched_ = nullptr;
    int32_t loginResult_ = -1;
    size_t living_ = 0;
    std::string skill_ = "not asked";
    std::string summary_;
};

}  // namespace road
