/*
 * Plays a fish table with simulated touches and judges the play against two references: a recorded
 * trace of fish spawns and the ledger the table's operator keeps. FishTableRoad holds the parts
 * together: loadTrace and loggedIn set up the spawn record, then playDone runs once a frame, fires
 * through the touch driver, feeds the counts to the payout check and says when to stop.
 * playFailure then names the first check that does not hold, and detail puts the same state into
 * one summary line. Under a stepped clock betweenFrames has to run between two frames, so that
 * client and table exchange their messages at fixed points.
 */
#include "FishTableDrive.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>

#include "PexaBase5/CTcpBaseClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "Road.h"
#include "RunReport.h"
#include "operator/FishGameTable.h"
#include "operator/FishTableStandIn.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace road {

namespace {

using Spawn = FishSpawnRecord::Spawn;

// The 50 ms that fishTableLine names. Frame times are kept in seconds and reported as shares of
// it: a mean of 0.001 s is a share of 0.02, printed as 2.00%.
constexpr double kLogicFrameSeconds = 0.05;
constexpr int kFinger = 0;

// Within a frame the order of a table's announced fish against the stage's
// own depends on when its message came: frames are compared as sets.
bool earlier(const Spawn& a, const Spawn& b) {
    // Main id and then type break ties, so fish of one frame compare equal whatever order they
    // came in: (10, 7, 2) and (10, 3, 5) sort with id 3 first either way round.
    return a.frame != b.frame ? a.frame < b.frame : (a.mainId != b.mainId ? a.mainId < b.mainId : a.type < b.type);
}

}  // namespace

// The order is that of the way in: lobby, then runner, then session. roomType is passed to the
// lobby steps as a copy because the runner step's text still calls it; moving it there would leave
// that lambda with an empty function.
std::vector<RoadStep> fishTableEnterSteps(const FishLobby& lobby, std::function<bool()> runnerMade,
                                          std::function<bool()> gameStarted, std::function<int32_t()> roomType,
                                          std::function<GameLogicBase*()> session) {
    std::vector<RoadStep> steps = fishLobbySteps(lobby, std::move(runnerMade), roomType);
    steps.push_back({"table runner", std::move(gameStarted),
                     [roomType] { return fmt::format("room type {}", roomType()); },
                     "the runner did not start the game", {}});
    // The session is fetched anew on each check, so one made after these steps were built is still
    // found, and a null one counts as not ready yet.
    for (auto& step : sessionSteps(session, [session] {
             GameLogicBase* s = session();
             return s && s->GetGameStatus() >= 1;
         }))
        steps.push_back(std::move(step));
    return steps;
}

// One bad line refuses the whole trace, since a shortened trace would later look like surplus fish
// at the client. An empty file is no error: it gives an empty list. why is written only on failure
// and must not be null.
std::optional<std::vector<Spawn>> FishSpawnRecord::readTrace(const std::string& path, std::string* why) {
    std::ifstream in(path);
    if (!in) {
        *why = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<Spawn> out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Blank lines are skipped but still counted, because n advances in the loop header; the
        // line number in an error therefore matches the file.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(line);
        Spawn s;
        std::string rest;
        // The second read has to fail: it catches a fourth word. "12 40 7" passes, while "12 40",
        // "12 40 7 x" and "-1 40 7" are refused.
        if (!(fields >> s.frame >> s.mainId >> s.type) || (fields >> rest) || s.frame < 0) {
            *why = fmt::format("{} line {}: \"{}\" is not \"frame main-id type\"", path, n, line);
            return std::nullopt;
        }
        out.push_back(s);
    }
    return out;
}

// Fish already living at the join were spawned before the client could see them made, so their ids
// are kept to be left out of the comparison. The max keeps a frame already reached from being set
// back.
void FishSpawnRecord::joined(int32_t stageFrame, std::set<int32_t> living) {
    joined_ = true;
    joinFrame_ = stageFrame;
    reached_ = std::max(reached_, stageFrame);
    living_ = std::move(living);
}

// Once the record has ended, a fish is only counted aside and cannot disturb the comparison of
// those made before.
void FishSpawnRecord::made(const Spawn& spawn) {
    if (ended_) ++afterEnd_;
    else made_.push_back(spawn);
}

// Cuts the trace and the client's fish by the same rule, so that both sides cover the same
// stretch. The join frame is excluded and last is included: joined at 100 with last 103, frames
// 101 to 103 remain.
std::vector<Spawn> FishSpawnRecord::within(const std::vector<Spawn>& all, int32_t last) const {
    std::vector<Spawn> out;
    for (const Spawn& s : all)
        if (s.frame > joinFrame_ && s.frame <= last && !living_.count(s.mainId)) out.push_back(s);
    std::stable_sort(out.begin(), out.end(), earlier);
    return out;
}

// With whole false this is the running check, where a missing join or an empty stretch only means
// that it is too early to tell. With whole true the play is over and both count as failures, as
// nothing was proved.
std::optional<std::string> FishSpawnRecord::difference(bool whole) const {
    if (!joined_) return whole ? std::optional<std::string>("the table login never came") : std::nullopt;
    // One bound is read for both lists; a fish of a later frame, traced or made, is not judged
    // yet.
    const int32_t last = lastClosed();
    const std::vector<Spawn> want = within(trace_, last);
    if (auto why = localop::StageTimetable::firstDifference(want, within(made_, last))) return why;
    if (whole && want.empty())
        return fmt::format("the trace has no fish from frame {} to {} to compare", joinFrame_ + 1, last);
    return std::nullopt;
}

size_t FishSpawnRecord::compared(bool) const { return joined_ ? within(trace_, lastClosed()).size() : 0; }

std::string FishSpawnRecord::matchText(bool whole) const {
    if (!joined_) return "fish not compared (no join)";
    if (auto why = difference(whole)) return "fish differ from the trace: " + *why;
    // Reached only when no difference was found, so the trace's count stands for both numbers in
    // the text.
    const size_t n = compared(whole);
    return fmt::format("fish {} of {} matched (frames {} to {})", n, n, joinFrame_ + 1, lastClosed());
}

// Takes a new snapshot of ledger, gold and counts. While settled_ is set further calls change
// nothing, so the figures that agreed are the ones reported.
void FishPayout::frame(int64_t shots, int64_t nets, int64_t kills) {
    if (settled_) return;
    // A ledger handed over by holdLedger goes before asking the operator. Where neither gives one,
    // the ledger of an earlier call stays.
    if (held_) ledger_ = held_;
    else if (auto l = localop::fishLedger(gameId_)) ledger_ = std::move(*l);
    gold_ = seatGold_();
    // The seat's gold can be unknown for a while, as when coins are still flying; the last known
    // value is kept for failure and text.
    if (gold_) lastGold_ = gold_;
    shots_ = shots;
    nets_ = nets;
    kills_ = kills;
    // Gold, nets and kills must all agree in the same call, with at least one kill. Gold 950 of
    // 950, nets 12 of 12 and kills 3 of 3 settle; the same with 0 of 0 kills does not. Shots are
    // reported but not compared.
    settled_ = ledger_ && gold_ && kills > 0 && *gold_ == ledger_->gold && nets == ledger_->nets &&
               kills == ledger_->kills;
    // Stays true once set, even if a later snapshot disagrees; playFailure uses it to choose which
    // cause to name first.
    agreed_ = agreed_ || settled_;
}

// Goes from the most basic lack to the finest: no ledger, no nets, no kills, no gold, unequal
// counts, and last unequal gold. A missing kill would also shift the gold, so the counts are named
// before it.
std::optional<std::string> FishPayout::failure() const {
    if (settled_) return std::nullopt;
    if (!ledger_) return "the table kept no ledger" + faultText();
    if (nets_ == 0) return fmt::format("no net came back (the table settled {}){}", ledger_->nets, faultText());
    if (kills_ == 0 || ledger_->kills == 0)
        return fmt::format("no fish killed (the client took {} of the table's {} kills){}", kills_, ledger_->kills,
                           faultText());
    // Coins still flying to the seat at the end: its gold as last seen at rest is compared.
    const std::optional<int64_t> gold = gold_ ? gold_ : lastGold_;
    if (!gold) return "the client shows no seat gold" + faultText();
    if (nets_ != ledger_->nets || kills_ != ledger_->kills)
        return fmt::format("the client took {} of the table's {} nets and {} of its {} kills{}", nets_,
                           ledger_->nets, kills_, ledger_->kills, faultText());
    // A play whose time ran out with coins on their way is told so: the gap may be those coins alone.
    return fmt::format("the seat's gold {} is not the operator's {} ({} coins apart; the table paid {} for {} kills, "
                       "took {} for {} shots and {} refused{}){}",
                       *gold, ledger_->gold, *gold - ledger_->gold, ledger_->won, ledger_->kills, ledger_->spent,
                       ledger_->shots, ledger_->refused,
                       gold_ ? "" : "; coins were still flying to his seat at the end, his gold is as last seen at rest",
                       faultText());
}

// Can be called at any time: without a ledger the table's figures read as 0, and without known
// gold so does the seat's.
std::string FishPayout::text() const {
    const localop::FishLedger l = ledger_.value_or(localop::FishLedger{});
    const int64_t gold = gold_.value_or(lastGold_.value_or(0));
    // What the seat won as the client shows it: its gold's change, less what the table took for shots.
    const int64_t won = gold - l.startGold + l.spent;
    // With a start of 1000, 200 spent on shots and 950 gold now, the seat won 950 - 1000 + 200 =
    // 150 coins, set against what the ledger says was won.
    return fmt::format("shots {} of {}, nets {} of {}, kills {} of {}, coins {} of {}, balance {} of {}", shots_,
                       l.shots, nets_, l.nets, kills_, l.kills, won, l.won, gold, l.gold);
}

// Brings its own leading space, so callers can append it without asking whether there is a fault.
std::string FishPayout::faultText() const {
    return ledger_ && !ledger_->fault.empty() ? " (operator fault " + ledger_->fault + ")" : std::string();
}

// A driver destroyed in the middle of a tap must not leave the finger and button held in the
// platform's shared input.
FishTouchDriver::~FishTouchDriver() { release(); }

// May be called at any time and more than once: down_ makes it a no-op unless this driver's own
// press is out. Touch and mouse are lifted together, as they were pressed together.
void FishTouchDriver::release() {
    if (!down_) return;
    engine::Input& input = engine::Platform::current().input;
    input.endTouch(kFinger);
    input.releaseMouse(0);
    down_ = false;
}

// A tap takes two calls, one to press and the next to lift, so the quickest pace is one tap in two
// frames. frames_ counts lifting calls too: with everyFrames 3, call 3 presses, call 4 lifts and
// call 6 presses again.
void FishTouchDriver::frame() {
    ++frames_;
    if (down_) {
        release();
        return;
    }
    if (pace_.everyFrames > 1 && frames_ % pace_.everyFrames != 0) return;
    // The hook is asked again before each new touch until it returns true, and not after that. The
    // skill below follows the same rule with its own threshold.
    if (!locked_ && touches_ >= pace_.lockAfter && hooks_.lock) locked_ = hooks_.lock();
    if (!skillUsed_ && touches_ >= pace_.skillAfter && hooks_.useSkill) skillUsed_ = hooks_.useSkill();
    const engine::Screen& screen = engine::Platform::current().screen;
    // The middle of the screen is the target when there is no aim hook or it finds nothing to aim
    // at.
    std::pair<float, float> at{float(screen.width()) / 2, float(screen.height()) / 2};
    if (hooks_.aim)
        if (auto p = hooks_.aim()) at = *p;
    // A device reports a touch as the primary button too; the games read either.
    engine::Input& input = engine::Platform::current().input;
    input.beginTouch(kFinger, at.first, at.second);
    // The pointer is moved before the button goes down, so that the press happens at the target
    // and not where the mouse was last.
    input.moveMouse(at.first, at.second);
    input.pressMouse(0);
    down_ = true;
    ++touches_;
}

void FishTableTally::logicFrameTook(double seconds) {
    frameSeconds_ += seconds;
    worstSeconds_ = std::max(worstSeconds_, seconds);
    ++timed_;
}

// Gives 0 before any frame was timed, to avoid dividing by zero. Four frames of 0.02 s together
// have a mean of 0.005 s, a share of 0.1.
double FishTableTally::meanFrameShare() const {
    return timed_ ? frameSeconds_ / double(timed_) / kLogicFrameSeconds : 0.0;
}

double FishTableTally::worstFrameShare() const { return worstSeconds_ / kLogicFrameSeconds; }

// The traffic counters only give running totals, so the span's own traffic is each total less its
// value in start_.
engine::net::TrafficTotals TrafficSpan::sinceStart() const {
    const engine::net::TrafficTotals now = engine::net::traffic();
    return {now.messagesSent - start_.messagesSent, now.messagesReceived - start_.messagesReceived,
            now.bytesSent - start_.bytesSent, now.bytesReceived - start_.bytesReceived};
}

std::string fishTableLine(const FishTableTally& t, const FishSpawnRecord& spawns, const FishPayout& payout,
                          const engine::net::TrafficTotals& traffic, const std::string& extra) {
    std::string line = fmt::format(
        "{}, {}, {} logic frames, {} fish spawned, sent {} messages {} bytes, received {} messages {} bytes, "
        "logic frame mean {:.2f}% worst {:.2f}% of 50 ms, peak RSS {:.1f} MB",
        spawns.matchText(true), payout.text(), t.logicFrames, spawns.spawned(),
        traffic.messagesSent, traffic.bytesSent, traffic.messagesReceived, traffic.bytesReceived,
        100.0 * t.meanFrameShare(), 100.0 * t.worstFrameShare(), double(peakResidentBytes()) / (1024.0 * 1024.0));
    if (t.dropped > 0) line += fmt::format(", {} table messages dropped", t.dropped);
    if (!extra.empty()) line += ", " + extra;
    return line;
}

// The count before is taken at a prop's first drop only, so this must be called before that drop
// is added to the count. With 5 held and drops of 2 and then 3, before stays 5 and told becomes 5.
// A num of zero or less makes no entry.
void PropDrops::dropped(int32_t prop, int32_t num) {
    if (num <= 0) return;
    auto [it, first] = drops_.try_emplace(prop);
    if (first) it->second.before = count_(prop);
    it->second.told += num;
}

int32_t PropDrops::told(int32_t prop) const {
    const auto it = drops_.find(prop);
    return it == drops_.end() ? 0 : it->second.told;
}

int32_t PropDrops::spentOf(int32_t prop) const {
    const auto it = spent_.find(prop);
    return it == spent_.end() ? 0 : it->second;
}

// Only a shortfall fails: a count that grew by more than the table told, say from another source,
// passes.
std::optional<std::string> PropDrops::failure() const {
    for (const auto& [prop, d] : drops_)
        if (const int32_t got = counted(prop, d.before); got < d.told)
            return fmt::format("the table dropped {} of prop {} to the seat, but its count grew by {}", d.told, prop,
                               got);
    return std::nullopt;
}

std::string PropDrops::text() const {
    if (drops_.empty()) return "none";
    std::string each;
    for (const auto& [prop, d] : drops_)
        each += fmt::format("{}{} of prop {} (counted {})", each.empty() ? "" : ", ", d.told, prop,
                            counted(prop, d.before));
    return each;
}

// Gives the middle of the button's visible part, so that a touch still hits a button partly off
// the screen: on a screen 800 wide, a button from 700 to 900 is touched at x 750. Nothing comes
// back for a missing, inactive or wholly hidden button.
std::optional<std::pair<float, float>> buttonTouchPoint(const engine::RectTransform* button,
                                                        const engine::Canvas* canvas) {
    if (!button || !canvas || !button->sceneObject()->activeInHierarchy()) return std::nullopt;
    const engine::Screen& screen = engine::Platform::current().screen;
    // The bounds start inside out, minimum at the far edge and maximum at 0, so the first corner
    // can move both. A button wholly off the screen then ends with an empty range after the
    // clamping and is refused below.
    float x0 = float(screen.width()), y0 = float(screen.height()), x1 = 0, y1 = 0;
    for (const engine::Vector3& corner : button->worldCorners()) {
        const engine::Vector2 p = engine::RectUtil::worldToScreenPoint(canvas->eventCamera(), corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, float(screen.width())), y1 = std::min(y1, float(screen.height()));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return std::pair<float, float>{(x0 + x1) / 2, (y0 + y1) / 2};
}

// Reads a little-endian number: bytes 0x34 0x12 with width 2 give 0x1234. Bytes past the end count
// as zero, so a short message gives a smaller number and no error. width must not exceed 8, or the
// shift would pass the 64 bits.
uint64_t messageLe(const std::vector<uint8_t>& message, size_t at, int width) {
    uint64_t v = 0;
    for (int i = 0; i < width && at + size_t(i) < message.size(); ++i)
        v |= uint64_t(message[at + size_t(i)]) << (8 * i);
    return v;
}

// Held by both the watch and its log sink, so the sink's data stays alive for as long as the sink
// itself does. The mutex guards count and first, which may be written from a logging thread while
// another reads them.
struct LogWatch::State {
    std::vector<std::string> texts;
    mutable std::mutex mutex;
    int64_t count = 0;
    std::string first;
};

LogWatch::LogWatch(std::vector<std::string> texts) : state_(std::make_shared<State>()) {
    // The texts are set before the sink is added and not changed afterwards, which is why the sink
    // can search them without the lock.
    state_->texts = std::move(texts);
    sink_ = engine::log::addSink([state = state_](const engine::log::Line& line) {
        if (line.level < engine::log::Level::Error) return;
        for (const std::string& t : state->texts)
            if (line.text.find(t) != std::string::npos) {
                std::lock_guard lock(state->mutex);
                // The return after this counts a line once even if several texts match it. Only
                // the first matching line is kept, as the likeliest to show the cause.
                if (state->count++ == 0) state->first = line.text;
                return;
            }
    });
}

LogWatch::~LogWatch() { engine::log::removeSink(sink_); }

int64_t LogWatch::count() const {
    std::lock_guard lock(state_->mutex);
    return state_->count;
}

std::string LogWatch::first() const {
    std::lock_guard lock(state_->mutex);
    return state_->first;
}

// The hooks of the driver and the payout capture this, so the road has to stay at one address for
// its whole life. They are only stored here and are called once play runs.
FishTableRoad::FishTableRoad(int32_t gameId, Trace* trace, std::vector<std::string> dropped,
                             std::function<std::optional<std::pair<float, float>>()> aim)
    : self_(std::make_shared<FishTableRoad*>(this)), dropped_(std::move(dropped)),
      driver_({std::move(aim), [this] { return lockFish(); }, [this] { return useSkill(); }}),
      payout_(gameId, [this] { return seatGold(); }), gameId_(gameId), messages_(trace) {}

// A callback that keeps a copy of self_ can outlive the road; it then finds null there and not a
// dangling pointer.
FishTableRoad::~FishTableRoad() { *self_ = nullptr; }

// The table has read and answered what the client wrote in the frame before
// (its answers held), takes the client's time, says what became due, and
// every held message is queued at the client before the next frame runs.
void FishTableRoad::betweenFrames(double boundSeconds) {
    // With a running clock nothing is held between frames and there is nothing to do.
    if (!steppedClock()) return;
    const auto nowMs = int64_t(std::llround(engine::Time::realtimeSinceStartupAsDouble() * 1000.0));
    if (!steppedTable_) {
        // Opened at the first frame that needs it and tried again in the next one if that fails.
        // followSteps is called once, before the first stepTo.
        steppedTable_ = localop::openFishTable(gameId_);
        if (!steppedTable_) return;
        steppedTable_->followSteps(nowMs);
    }
    localop::TableServer& server = steppedTable_->server();
    CTcpBaseClient* client = tableClient();
    // A table socket through the proxy opens once the tunnel's answer is read:
    // the next frame meets it read, in every run.
    waitWall(
        [this, &server, client] {
            return relayIdle() && (!client || !client->TunnelPending()) && server.idle() &&
                   tableCaughtUp(server, client);
        },
        boundSeconds);
    // Has to follow the wait: tableCaughtUp measures against the old base, and moving the base
    // first would change what is being waited for.
    countedUpTo(server, client);
    steppedTable_->stepTo(nowMs);
    // Taken after the step, so that the ledger includes what has just become due, and held so that
    // the coming frame is compared with this state.
    if (auto ledger = localop::fishLedger(gameId_)) payout_.holdLedger(*ledger);
    // Read before anything is released: with 4 packages queued and 3 released the wait below ends
    // at 7. Read later, the count could already hold some of the released ones and the wait would
    // ask for too many.
    const int64_t before = client ? client->QueuedPkgs() : 0;
    int64_t released = 0;
    while (server.releaseOne()) ++released;
    if (client && client->IsConnect() && released > 0)
        waitWall([client, want = before + released] { return client->QueuedPkgs() >= want; }, boundSeconds);
}

// A quiet socket is not enough: a client's second small write of a frame may
// still wait in its kernel for the first one's acknowledgement, or in a
// proxy between the two. The table has read the frame's messages once it
// has read as many bytes as the client wrote since it came.
bool FishTableRoad::tableCaughtUp(const localop::TableServer& server, const CTcpBaseClient* client) const {
    if (!client) return true;
    // A client that countedUpTo has not seen yet is measured from lastRead_, the base it is about
    // to be given. With 500 bytes read so far and 40 sent by the new client, the table has caught
    // up at 540.
    const uint64_t base = client == countedClient_ ? readBase_ : lastRead_;
    return int64_t(server.bytesRead() - base) >= client->SentBytes();
}

// Keeps the base from which the current client's bytes are counted. With 900 read, a base of 500
// and 450 sent, 50 bytes are missing; the base drops to 450, so the next frame waits for new bytes
// only. The base may wrap below zero when more was sent than read, but unsigned subtraction still
// gives the right difference.
void FishTableRoad::countedUpTo(const localop::TableServer& server, const CTcpBaseClient* client) {
    const uint64_t read = server.bytesRead();
    if (client != countedClient_) {
        // A client counts from its making on; what the table read before was another's.
        countedClient_ = client;
        readBase_ = lastRead_;
    }
    // Bytes the table never reads (written into a connection it closed) must
    // not hold every later frame to the bound.
    if (client && int64_t(read - readBase_) < client->SentBytes())
        readBase_ = read - uint64_t(client->SentBytes());
    // Becomes the base of the next client, so it is updated on every call, also without a client.
    lastRead_ = read;
}

void FishTableRoad::addTableSteps(std::vector<RoadStep>& steps, const char* noSocket) {
    steps.push_back({"table socket", [this] { return tableSocketUp(); }, [this] { return socketText(); }, noSocket,
                     {}});
    // A refused login ends this step too, so that the reason is given at once and the step does
    // not wait out its time.
    steps.push_back({"table login", [this] { return tableStarted() || loginResult_ == 0; },
                     [this] {
                         return fmt::format("stage frame {}, {} fish living, loading at {}{} in {} steps",
                                            spawns_.joinFrame(), living_, scriptNumber("loading_progress.last"),
                                            loadingUnit(), scriptNumber("loading_progress.steps"));
                     },
                     "the table login was not answered",
                     [this]() -> std::optional<std::string> {
                         if (loginResult_ == 0) return "the table refused the login (result 0)";
                         // Without a trace the play could not be judged, so the step fails even
                         // though the login went through.
                         if (!trace_) return traceError_;
                         return std::nullopt;
                     }});
}

// Returns true when the play should end, whether it succeeded or can no longer succeed;
// playFailure tells which. Called once a frame, it also does that frame's sampling, aiming and
// firing.
bool FishTableRoad::playDone(bool timeUp) {
    // However short the play asked for, the player plays on until his shots
    // killed a fish and the trace's first frames are compared; then he stops
    // and his seat's gold settles.
    // The tour's fish are his first aim: he plays on until each kind died.
    aimTypes_ = tourPending();
    // Runs before the driver fires again, so the shots since the last call go to the gun that was
    // held for them.
    sampleGun();
    // Asked here and not inside the condition below, where an earlier false would skip the call.
    const bool pending = presentationPending();
    // The failure checks for skills and guns serve here as "not done yet"; the same texts become
    // real failures only in playFailure.
    const bool played = spawns_.compared() >= comparedAtLeast() && tally_.shots > 0 && tally_.kills > 0 &&
                        tourUnseen().empty() && aimTypes_.empty() && !skillsFailure() && !gunsFailure() && !pending;
    const bool waiting = waitsUnarmed();
    // Firing stops only once the time is up and the goals are met, or while waitsUnarmed holds.
    // The finger is lifted first, since a press left down could go on shooting and the gold would
    // not come to rest.
    if ((timeUp && played) || waiting) {
        driver_.release();
        holdFire();
    } else {
        driver_.frame();
    }
    if (!aimTypes_.empty() && !waiting) lockOnto(aimTypes_);
    // A negative frame means that none is known. The record is told before difference is asked
    // below, so this frame's progress counts in that check.
    if (const int32_t frame = stageFrame(); frame >= 0) spawns_.reached(frame);
    tally_.dropped = dropped_.count();
    // Agreement counts on the frame the play ends only: a net or a pay
    // after an earlier agreement is compared too.
    payout_.reopen();
    payout_.frame(tally_.shots, tally_.nets, tally_.kills);
    // A wrong fish or a dropped message ends the play at once, whatever time is left, because no
    // later frame can mend it.
    return (timeUp && played && payout_.settled()) || spawns_.difference() || tally_.dropped > 0;
}

// Takes a last snapshot without reopening the payout, so an agreement reached in the final
// playDone stands. The trace and the dropped messages come first, as either of them can bring
// about the failures checked after them.
std::optional<std::string> FishTableRoad::playFailure() {
    driver_.release();
    payout_.frame(tally_.shots, tally_.nets, tally_.kills);
    if (auto why = spawns_.difference(true)) return "the client's fish part from the operator's trace: " + *why;
    if (tally_.dropped > 0)
        return fmt::format("the client dropped {} table messages{}: {}", tally_.dropped, payout_.faultText(),
                           dropped_.first());
    if (spawns_.spawned() == 0) return "no fish made (" + detail() + ")";
    if (tally_.shots == 0) return "no shot taken (" + detail() + ")";
    // A tour kind that never died, or a tour skill never used, kept the
    // player firing to the end: nets and coins still in flight then, where
    // the seat agreed with the table before, are no fault of the table's pay.
    const std::optional<std::string> tour = tourFailure();
    // Once the seat has agreed with the table, an unfinished tour is the cause and the payout gap
    // a mere effect. Without any agreement the payout is named first.
    if (tour && payout_.agreedOnce()) return *tour + payout_.faultText() + " (" + detail() + ")";
    if (auto why = skillsFailure(); why && payout_.agreedOnce()) return *why + " (" + detail() + ")";
    if (auto why = payout_.failure()) return *why + " (" + detail() + ")";
    if (tour) return *tour + payout_.faultText() + " (" + detail() + ")";
    if (auto why = skillsFailure()) return *why + " (" + detail() + ")";
    if (auto why = gunsFailure()) return *why + " (" + detail() + ")";
    if (auto why = presentationFailure(deaths_)) return *why + " (" + detail() + ")";
    return std::nullopt;
}

// Asks for the tour's skills in order, at most one accepted per call, and returns true once each
// is either asked or refused. With skills 5 and 6 both accepted, the first call asks 5, the second
// asks 6, and the third returns true.
bool FishTableRoad::askTourSkillsBy(const std::function<std::optional<int32_t>(int32_t skill)>& ask) {
    for (int32_t skill : tourSkills()) {
        SkillUse& use = skillUses_[skill];
        if (use.asked || use.refused != 0) continue;
        // Waits for the running skills to allow this one and does not try a later skill in its
        // place, which keeps the tour's order.
        if (!mayAskBeside(skill)) return false;
        const std::optional<int32_t> code = ask(skill);
        // These answers are temporary: the skill stays unasked and is tried again on a later call.
        // Any other nonzero code is final, and the loop moves on to the next skill.
        if (!code || *code == kSkillCooling || *code == kSkillHeldBySpecialGun) return false;
        if (*code != 0) {
            use.refused = *code;
            continue;
        }
        use.asked = true;
        return false;
    }
    return true;
}

// A skill that was asked but not answered blocks the next one, even if the two could overlap,
// since it is not yet known whether it will run.
bool FishTableRoad::mayAskBeside(int32_t next) const {
    for (const auto& [skill, use] : skillUses_) {
        if (!use.asked || use.refused != 0 || use.ended) continue;
        if (!use.answered || !skillsOverlap(skill, next)) return false;
    }
    return true;
}

// A skill counts as running from its answer to its end. The double shot is looked at first and
// wins if both run; 0 means neither.
int32_t FishTableRoad::multiShotRunning(int32_t doubleShot, int32_t tripleShot) const {
    for (int32_t skill : {doubleShot, tripleShot})
        if (auto it = skillUses_.find(skill); it != skillUses_.end() && it->second.answered && !it->second.ended)
            return skill;
    return 0;
}

void FishTableRoad::sampleGun() {
    const std::string kind = heldGun();
    // Without a known gun shotsSampled_ stays put, so these shots are credited to the next gun
    // that is known and are not lost.
    if (kind.empty()) return;
    // Makes an entry for a held gun even with no new shots, which lets gunsFailure tell a gun
    // never held from one that never fired. With 14 shots now and 10 sampled, it gains 4.
    gunShots_[kind] += tally_.shots - shotsSampled_;
    shotsSampled_ = tally_.shots;
}

std::string FishTableRoad::skillsText() const {
    const std::vector<int32_t> skills = tourSkills();
    size_t used = 0, ended = 0;
    std::string each;
    for (int32_t skill : skills) {
        // Looked up with find, as a const method may not insert; a skill without an entry reads as
        // not asked. With 5 finished and 6 untouched the list is "5, 6 not asked".
        const auto it = skillUses_.find(skill);
        const SkillUse use = it == skillUses_.end() ? SkillUse{} : it->second;
        used += use.answered ? 1 : 0;
        ended += use.ended ? 1 : 0;
        each += fmt::format("{}{}", each.empty() ? "" : ", ", skill);
        if (use.refused != 0) each += fmt::format(" refused (code {})", use.refused);
        else if (!use.asked) each += " not asked";
        else if (!use.answered) each += " not answered";
        else if (!use.ended) each += " not ended";
    }
    return fmt::format("skills {} of {} used, {} of {} ended ({})", used, skills.size(), ended, skills.size(), each);
}

std::optional<std::string> FishTableRoad::skillsFailure() const {
    for (int32_t skill : tourSkills()) {
        const auto it = skillUses_.find(skill);
        if (it == skillUses_.end() || !it->second.asked) {
            // askTourSkillsBy stores a refusal without setting asked. A refusal that comes with
            // the table's answer has asked set and is caught below.
            if (it != skillUses_.end() && it->second.refused != 0)
                return fmt::format("the tour's skill {} was refused (code {})", skill, it->second.refused);
            return fmt::format("the tour's skill {} was never used", skill);
        }
        if (it->second.refused != 0)
            return fmt::format("the tour's skill {} was refused (code {})", skill, it->second.refused);
        if (!it->second.answered) return fmt::format("the tour's skill {} was never answered", skill);
        if (!it->second.ended) return fmt::format("the tour's skill {} never ended", skill);
    }
    return std::nullopt;
}

std::string FishTableRoad::gunsText() const {
    const std::vector<std::string> guns = tourGuns();
    size_t held = 0;
    // Counts only the tour's guns, while the list in brackets names each gun that was held, also
    // those outside the tour.
    for (const std::string& kind : guns) held += gunShots_.count(kind);
    std::string each;
    for (const auto& [kind, shots] : gunShots_) each += fmt::format("{}{} {} shots", each.empty() ? "" : ", ", kind, shots);
    return fmt::format("guns {} of {} held ({})", held, guns.size(), each);
}

std::optional<std::string> FishTableRoad::gunsFailure() const {
    for (const std::string& kind : tourGuns()) {
        const auto it = gunShots_.find(kind);
        if (it == gunShots_.end()) return fmt::format("the tour's gun {} was never held", kind);
        if (it->second == 0) return fmt::format("the tour's gun {} never fired", kind);
    }
    return std::nullopt;
}

std::map<uint32_t, size_t> FishTableRoad::tableTourKills() const {
    const std::shared_ptr<localop::FishGameTable> table = localop::openFishTable(gameId_);
    return table ? table->tourKills() : std::map<uint32_t, size_t>{};
}

size_t FishTableRoad::tableBombReports() const {
    const std::shared_ptr<localop::FishGameTable> table = localop::openFishTable(gameId_);
    return table ? table->counts().bombReports : 0;
}

std::vector<std::string> FishTableRoad::tourUnseen() const {
    std::vector<std::string> unseen;
    for (const auto& [kind, types] : tourKinds()) {
        bool made = false;
        // One fish of any of the kind's types is enough for the kind to count as seen.
        for (const auto& s : spawns_.spawns()) made = made || types.count(s.type);
        if (!made) unseen.push_back(kind);
    }
    return unseen;
}

// A kind is done when one of its types has died; until then all its types stay targets. For a kind
// with types 3 and 4, a death of type 3 settles both, unless another pending kind names them.
std::set<int32_t> FishTableRoad::tourPending() const {
    std::set<int32_t> pending;
    for (const auto& [kind, types] : tourKinds()) {
        if (!tourKindMustDie(types)) continue;
        bool died = false;
        for (int32_t t : types) died = died || deaths_.count(t);
        if (!died) pending.insert(types.begin(), types.end());
    }
    return pending;
}

// Each kind shows the client's deaths against the table's. Kinds that need not die are marked and
// left out of the total to be killed: of 5 kinds with 1 aside, that total is 4.
std::string FishTableRoad::tourText() const {
    const auto kinds = tourKinds();
    const auto table = tableTourKills();
    size_t seen = 0, died = 0, aside = 0;
    std::string each;
    for (const auto& [kind, types] : kinds) {
        int64_t made = 0;
        for (const auto& s : spawns_.spawns()) made += types.count(s.type) ? 1 : 0;
        const auto [dead, tableDead] = kindDeaths(types, table);
        seen += made > 0 ? 1 : 0;
        died += dead > 0 ? 1 : 0;
        const bool mustDie = tourKindMustDie(types);
        aside += mustDie ? 0 : 1;
        each += fmt::format("{}{} {} of {}{}", each.empty() ? "" : ", ", kind, dead, tableDead,
                            mustDie ? "" : " not played here");
    }
    return fmt::format("kinds {} of {} seen, {} of {} died{} ({})", seen, kinds.size(), died, kinds.size() - aside,
                       aside ? fmt::format(" and {} not played here", aside) : std::string(), each);
}

std::optional<std::string> FishTableRoad::tourFailure() const {
    if (const auto unseen = tourUnseen(); !unseen.empty())
        return fmt::format("the tour's kind {} did not appear", unseen.front());
    const auto table = tableTourKills();
    std::string alive;
    for (const auto& [kind, types] : tourKinds()) {
        const auto [dead, tableDead] = kindDeaths(types, table);
        // Applies to each kind, also to those that need not die: a kill the table made has to be
        // seen by the client. With 3 at the table and 2 at the client the tour fails.
        if (dead < tableDead)
            return fmt::format("the tour's kind {} did not die as the table decided: the client saw {} of {} deaths",
                               kind, dead, tableDead);
        // The table's tour kills each kind's fish on the first net that names it.
        if (tableDead == 0 && tourKindMustDie(types)) alive += (alive.empty() ? "" : ", ") + kind;
    }
    if (!alive.empty())
        return fmt::format("the tour's kinds that did not die: {} (the table killed none of their fish)", alive);
    return std::nullopt;
}

// Adds up over all types of a kind. The table's map has unsigned keys, hence the cast in its
// lookup.
std::pair<int64_t, int64_t> FishTableRoad::kindDeaths(const std::set<int32_t>& types,
                                                      const std::map<uint32_t, size_t>& table) const {
    int64_t dead = 0, tableDead = 0;
    for (int32_t t : types) {
        if (auto it = deaths_.find(t); it != deaths_.end()) dead += it->second;
        if (auto it = table.find(uint32_t(t)); it != table.end()) tableDead += int64_t(it->second);
    }
    return {dead, tableDead};
}

bool FishTableRoad::leave(std::string* why) {
    if (!hasRunner()) {
        *why = "no table runner";
        return false;
    }
    // Taken before close, while the counts, the traffic and the script's details still describe
    // the running table.
    summary_ = detail();
    driver_.release();
    close();
    return true;
}

void FishTableRoad::loadTrace(const std::string& path) {
    std::string why;
    trace_ = FishSpawnRecord::readTrace(localop::fishContentRoot() + path, &why);
    // Replaces the whole record, including any join, so it has to come before loggedIn and the
    // first spawn. The path is appended to the content root as it is, with no separator added.
    if (trace_) spawns_ = FishSpawnRecord(*trace_);
    else traceError_ = "no kept trace: " + why;
}

void FishTableRoad::loggedIn(int32_t result, int32_t frame, std::set<int32_t> living) {
    loginResult_ = result;
    // A result of 0 is a refusal: it is noted for the login step and nothing is joined.
    if (result == 0) return;
    // The size must be read before the set is moved into the record.
    living_ = living.size();
    spawns_.joined(frame, std::move(living));
    // Traffic is counted afresh from here, so the summary leaves out what entering the table cost.
    traffic_ = TrafficSpan();
}

void FishTableRoad::skillAsked(int32_t skill) { skill_ = fmt::format("{} asked", skill); }
void FishTableRoad::skillRefused(int32_t code) { skill_ = fmt::format("refused (code {})", code); }
void FishTableRoad::skillAnswered() {
    // The ending is tested so that the note is added once: "7 asked" becomes "7 asked, answered",
    // a second answer changes nothing, and a refusal text stays as it is.
    if (skill_.ends_with(" asked")) skill_ += ", answered";
}

void FishTableRoad::skillAnswered(int32_t skill, int32_t result) {
    skillAnswered();
    const auto it = skillUses_.find(skill);
    // An answer to a skill the tour did not ask for changes only the text above, not the tour's
    // progress.
    if (it == skillUses_.end() || !it->second.asked) return;
    if (result != 0) {
        it->second.refused = result;
    } else {
        it->second.answered = true;
        // A skill with no duration is over with its answer; a lasting one waits for skillEnded.
        it->second.ended = !skillLasts(skill);
    }
}

void FishTableRoad::skillEnded(int32_t skill) {
    // Only a skill granted ends: a notice of another is no end of the tour's.
    if (auto it = skillUses_.find(skill); it != skillUses_.end() && it->second.answered) it->second.ended = true;
}

std::string FishTableRoad::detail() const {
    // With skills on the tour their full progress is shown, otherwise just the state of the last
    // one asked.
    const std::string skills = tourSkills().empty() ? "skill " + skill_ : skillsText();
    const std::string guns = tourGuns().empty() ? std::string() : gunsText() + ", ";
    const std::string extra = fmt::format("login result {}, {} touches, lock {}, {}, {}{}, {}", loginResult_,
                                          driver_.touches(), driver_.locked() ? "asked" : "not asked", skills, guns,
                                          tourText(), scriptDetail());
    return fishTableLine(tally_, spawns_, payout_, traffic_.sinceStart(), extra);
}

}  // namespace road
