#include "FishTableDrive.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/GameLogicBase.h"
#include "RunReport.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Platform.h"

namespace road {

namespace {

using Spawn = FishSpawnRecord::Spawn;

constexpr double kLogicFrameSeconds = 0.05;
constexpr int kFinger = 0;

// Within a frame the order of a table's announced fish against the stage's
// own depends on when its message came: frames are compared as sets.
bool earlier(const Spawn& a, const Spawn& b) {
    return a.frame != b.frame ? a.frame < b.frame : (a.mainId != b.mainId ? a.mainId < b.mainId : a.type < b.type);
}

}  // namespace

std::vector<RoadStep> fishTableEnterSteps(const std::string& scene, std::function<bool()> runnerMade,
                                          std::function<bool()> gameStarted, std::function<int32_t()> roomType,
                                          std::function<GameLogicBase*()> session) {
    std::vector<RoadStep> steps{
        {"enter game", [scene, runnerMade] { return engine::Scenes::activeName() == scene && runnerMade(); },
         [scene] { return scene; }, "the table scene did not load", {}},
        {"table runner", std::move(gameStarted), [roomType] { return fmt::format("room type {}", roomType()); },
         "the runner did not start the game", {}},
    };
    for (auto& step : sessionSteps(session, [session] {
             GameLogicBase* s = session();
             return s && s->GetGameStatus() >= 1;
         }))
        steps.push_back(std::move(step));
    return steps;
}

std::optional<std::vector<Spawn>> FishSpawnRecord::readTrace(const std::string& path, std::string* why) {
    std::ifstream in(path);
    if (!in) {
        *why = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<Spawn> out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(line);
        Spawn s;
        std::string rest;
        if (!(fields >> s.frame >> s.mainId >> s.type) || (fields >> rest) || s.frame < 0) {
            *why = fmt::format("{} line {}: \"{}\" is not \"frame main-id type\"", path, n, line);
            return std::nullopt;
        }
        out.push_back(s);
    }
    return out;
}

void FishSpawnRecord::joined(int32_t stageFrame, std::set<int32_t> living) {
    joined_ = true;
    joinFrame_ = stageFrame;
    reached_ = std::max(reached_, stageFrame);
    living_ = std::move(living);
}

void FishSpawnRecord::made(const Spawn& spawn) { made_.push_back(spawn); }

std::vector<Spawn> FishSpawnRecord::within(const std::vector<Spawn>& all, int32_t last) const {
    std::vector<Spawn> out;
    for (const Spawn& s : all)
        if (s.frame > joinFrame_ && s.frame <= last && !living_.count(s.mainId)) out.push_back(s);
    std::stable_sort(out.begin(), out.end(), earlier);
    return out;
}

std::optional<std::string> FishSpawnRecord::difference(bool whole) const {
    if (!joined_) return whole ? std::optional<std::string>("the table login never came") : std::nullopt;
    const int32_t last = lastClosed();
    const std::vector<Spawn> want = within(trace_, last);
    if (auto why = testsupport::StageTimetable::firstDifference(want, within(made_, last))) return why;
    if (whole && want.empty())
        return fmt::format("the trace has no fish from frame {} to {} to compare", joinFrame_ + 1, last);
    return std::nullopt;
}

size_t FishSpawnRecord::compared(bool) const { return joined_ ? within(trace_, lastClosed()).size() : 0; }

std::string FishSpawnRecord::matchText(bool whole) const {
    if (!joined_) return "trace not compared (no join)";
    if (auto why = difference(whole)) return "trace differs: " + *why;
    const size_t n = compared(whole);
    return fmt::format("trace match {} of {} (frames {} to {})", n, n, joinFrame_ + 1, lastClosed());
}

FishTouchDriver::~FishTouchDriver() { release(); }

void FishTouchDriver::release() {
    if (!down_) return;
    engine::Input& input = engine::Platform::current().input;
    input.endTouch(kFinger);
    input.releaseMouse(0);
    down_ = false;
}

void FishTouchDriver::frame() {
    ++frames_;
    if (down_) {
        release();
        return;
    }
    if (pace_.everyFrames > 1 && frames_ % pace_.everyFrames != 0) return;
    if (!locked_ && touches_ >= pace_.lockAfter && hooks_.lock) locked_ = hooks_.lock();
    if (!skillUsed_ && touches_ >= pace_.skillAfter && hooks_.useSkill) skillUsed_ = hooks_.useSkill();
    const engine::Screen& screen = engine::Platform::current().screen;
    std::pair<float, float> at{float(screen.width()) / 2, float(screen.height()) / 2};
    if (hooks_.aim)
        if (auto p = hooks_.aim()) at = *p;
    // A device reports a touch as the primary button too; the games read either.
    engine::Input& input = engine::Platform::current().input;
    input.beginTouch(kFinger, at.first, at.second);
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

double FishTableTally::meanFrameShare() const {
    return timed_ ? frameSeconds_ / double(timed_) / kLogicFrameSeconds : 0.0;
}

double FishTableTally::worstFrameShare() const { return worstSeconds_ / kLogicFrameSeconds; }

engine::net::TrafficTotals TrafficSpan::sinceStart() const {
    const engine::net::TrafficTotals now = engine::net::traffic();
    return {now.messagesSent - start_.messagesSent, now.messagesReceived - start_.messagesReceived,
            now.bytesSent - start_.bytesSent, now.bytesReceived - start_.bytesReceived};
}

std::string fishTableLine(const FishTableTally& t, const FishSpawnRecord& spawns,
                          const engine::net::TrafficTotals& traffic, const std::string& extra) {
    std::string line = fmt::format(
        "{} logic frames, {} fish spawned, {} shots, {} nets, {} catches, {} coins credited, "
        "sent {} messages {} bytes, received {} messages {} bytes, {}, "
        "logic frame mean {:.2f}% worst {:.2f}% of 50 ms, peak RSS {:.1f} MB",
        t.logicFrames, spawns.spawned(), t.shots, t.nets, t.catches, t.coinsCredited, traffic.messagesSent,
        traffic.bytesSent, traffic.messagesReceived, traffic.bytesReceived, spawns.matchText(true),
        100.0 * t.meanFrameShare(), 100.0 * t.worstFrameShare(), double(peakResidentBytes()) / (1024.0 * 1024.0));
    if (t.dropped > 0) line += fmt::format(", {} table messages dropped", t.dropped);
    if (!extra.empty()) line += ", " + extra;
    return line;
}

void tableDataMissing(const std::string& path) {
    CMsgBox::showWithMsg("The fishing table's data " + path + " could not be loaded");
}

struct LogWatch::State {
    std::vector<std::string> texts;
    mutable std::mutex mutex;
    int64_t count = 0;
    std::string first;
};

LogWatch::LogWatch(std::vector<std::string> texts) : state_(std::make_shared<State>()) {
    state_->texts = std::move(texts);
    sink_ = engine::log::addSink([state = state_](const engine::log::Line& line) {
        if (line.level < engine::log::Level::Error) return;
        for (const std::string& t : state->texts)
            if (line.text.find(t) != std::string::npos) {
                std::lock_guard lock(state->mutex);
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

}  // namespace road
