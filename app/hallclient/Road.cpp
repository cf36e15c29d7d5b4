#include "Road.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "PexaBase5/BundleDd/BundleChecker.h"
#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/ZipFileHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/net/Traffic.h"

namespace road {

namespace {

double g_step = 0;  // seconds a stepped frame moves the clock; 0: the real clock
std::function<void()> g_gate;
// A new gate first runs gated frames up to the next whole second of the
// stepped clock: what a game counts in whole seconds (its keep-alive) then
// falls on the same frames however long the road before it took.
bool g_alignPending = false;
// Hall gates alive. Their wait also runs before each frame a road steps on its
// own (a tap) and before each look at what a frame left, so that neither meets
// an answer that was still on its way in one run and had arrived in another.
int g_hallGates = 0;

void settleHall() {
    if (g_step <= 0 || g_hallGates == 0) return;
    waitWall([] { return engine::net::transfersInFlight() == 0; }, 5.0);
    waitWall([] { return !ZipFileHelper::anyExtracting(); }, 5.0);
}

}  // namespace

void useSteppedClock(double frameRate) {
    g_step = frameRate > 0 ? 1.0 / frameRate : 0;
    // Every gate holds its frame until the connects under way have their outcome.
    CNetSocket::s_bOutcomeOnNextFrame = g_step > 0;
}

bool steppedClock() { return g_step > 0; }

bool onSteppedSecond() {
    const auto perSecond = g_step > 0 ? uint64_t(std::llround(1.0 / g_step)) : 0;
    return perSecond <= 1 || uint64_t(engine::Time::frameCount()) % perSecond == 0;
}

void advanceFrame(engine::EngineHost& host) {
    if (g_step > 0) {
        settleHall();
        host.step(g_step);
    } else
        host.frame();
}

void setFrameGate(std::function<void()> gate, bool alignToSecond) {
    g_gate = std::move(gate);
    g_alignPending = g_gate && g_step > 0 && alignToSecond;
}

std::function<void()> frameGate() { return g_gate; }

HallGate::HallGate(bool alignToSecond) {
    if (!steppedClock()) return;
    ++g_hallGates;
    setFrameGate(settleHall, alignToSecond);
}

// Woken by the transports' activity rather than polled: a stepped frame
// waits several times, and a poll per 100 µs made most of a run's switches.
bool waitWall(const std::function<bool()>& done, double seconds) { return engine::net::waitUntil(done, seconds); }

HallGate::~HallGate() {
    if (!steppedClock()) return;
    --g_hallGates;
    setFrameGate({});
}

namespace {

// How many times a stepped play's seconds the wall may take before the run
// counts it stuck.
constexpr double kSteppedWallFactor = 8;

enum class Bound { wall, clockAndWall, clock };

bool runFrames(engine::EngineHost& host, const std::function<bool()>& done, double timeoutSeconds,
               double frameRate, Bound bound) {
    using Clock = std::chrono::steady_clock;
    const bool stepped = bound != Bound::wall && steppedClock();
    const double clockEnd = engine::Time::realtimeSinceStartupAsDouble() + timeoutSeconds;
    const auto wallAfter = [](double seconds) {
        return Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    const auto deadline = wallAfter(timeoutSeconds), stuck = wallAfter(timeoutSeconds * kSteppedWallFactor);
    const auto pause = frameRate > 0 ? std::chrono::duration<double>(1.0 / frameRate) : std::chrono::duration<double>(0);
    if (g_alignPending && g_gate) {
        g_alignPending = false;
        while (!onSteppedSecond() && !host.quitRequested()) {
            g_gate();
            advanceFrame(host);
        }
    }
    for (;;) {
        settleHall();
        if (done()) break;
        if (host.quitRequested()) return false;
        const auto now = Clock::now();
        // Stepped: the clock's seconds, and the wall's unless every peer
        // follows the client's frames (others keep wall time); the stuck
        // bound keeps a run from hanging.
        const bool clockOver = engine::Time::realtimeSinceStartupAsDouble() >= clockEnd;
        if (stepped ? (clockOver && (bound == Bound::clock || now >= deadline)) || now >= stuck : now >= deadline)
            return false;
        const bool gated = g_step > 0 && g_gate;
        if (gated) g_gate();
        advanceFrame(host);
        if (!gated && pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace

bool frameUntil(engine::EngineHost& host, const std::function<bool()>& done, double timeoutSeconds,
                double frameRate) {
    return runFrames(host, done, timeoutSeconds, frameRate, Bound::wall);
}

bool framePlayUntil(engine::EngineHost& host, const std::function<bool()>& done, double timeoutSeconds,
                    double frameRate, bool peersFollowClock) {
    return runFrames(host, done, timeoutSeconds, frameRate, peersFollowClock ? Bound::clock : Bound::clockAndWall);
}

engine::lua::LuaHost* hallState() {
    return Bs_LuaManager::g_pInst.get() ? Bs_LuaManager::getLuaSvr() : nullptr;
}

bool scriptFlag(engine::lua::LuaHost* state, std::string_view path) { return state && state->global(path).truthy(); }

std::string timedOut(const std::string& what, double seconds) { return fmt::format("{} in {:g} s", what, seconds); }

std::optional<std::string> waitStep(engine::EngineHost& host, HeadlessMsgBox& box, const std::function<bool()>& done,
                                    const std::string& stuck, double timeoutSeconds, double frameRate) {
    // A scene the step switches to that is not found or does not build ends it at once.
    std::optional<std::string> sceneFailed;
    struct Listener {
        int id;
        ~Listener() { engine::Scenes::removeFailed(id); }
    } listener{engine::Scenes::onFailed([&sceneFailed](const std::string&, const std::string& why) {
        if (!sceneFailed) sceneFailed = why;
    })};
    const bool ended =
        frameUntil(host, [&] { return done() || box.IsVisible() || sceneFailed; }, timeoutSeconds, frameRate);
    if (sceneFailed) return sceneFailed;
    if (ended && done()) return std::nullopt;
    return box.IsVisible() ? stuck : timedOut(stuck, timeoutSeconds);
}

// Every text shown reaches the run, whichever box draws it: this one until
// the login loads the hall's own box.
HeadlessMsgBox::HeadlessMsgBox() {
    CMsgBox::s_shown = [this](const std::string& msg) { shown_.push_back(msg); };
    if (!CMsgBox::sharedInst().m_sMsgBoxImp) CMsgBox::sharedInst().ImpMsgBox(this);
}

HeadlessMsgBox::~HeadlessMsgBox() {
    CMsgBox::s_shown = nullptr;
    if (auto* box = CMsgBox::existingInst(); box && box->m_sMsgBoxImp == this) box->ImpMsgBox(nullptr);
}

void HeadlessMsgBox::show(const std::string&, VoidFunc, VoidFunc, bool, int32_t) {}

std::vector<std::string> HeadlessMsgBox::take() {
    std::vector<std::string> out;
    out.swap(shown_);
    return out;
}

std::string updateFolder(engine::EngineHost& host, const BundleFolder& folder, double timeoutSeconds,
                         double frameRate) {
    std::error_code ec;
    std::filesystem::create_directories(folder.localPath, ec);
    if (ec) return "cannot make " + folder.localPath + ": " + ec.message();
    int32_t result = -1;
    BundleUtr* u = BundleUtr::create();
    u->rtBaseUrl = folder.rtBaseUrl;
    u->localBasePath = folder.localPath;
    u->intParam = folder.gameId;
    u->localVersion = "0";  // a fresh data folder: the whole pack
    u->rtVersion = folder.rtVersion;
    // 2 only says the download waits for a slot; 0 and 1 end it.
    std::string why;
    u->onDded = [&result, &why](int32_t r, BundleUtr* done) {
        if (r != 2) result = r;
        if (r == 0 && done) why = done->failReason;
    };
    engine::Ref<BundleUtr> alive(u);
    u->startUt();
    const bool ended = frameUntil(host, [&] { return result >= 0; }, timeoutSeconds, frameRate);
    if (!ended) {
        if (alive) {
            alive->onDded = nullptr;
            alive->abortUt();
        }
        return timedOut("no answer from " + folder.rtBaseUrl, timeoutSeconds);
    }
    if (result == 1) return {};
    return "the pack of " + folder.rtBaseUrl + " could not be installed" + (why.empty() ? "" : ": " + why);
}

std::string checkFolder(engine::EngineHost& host, const BundleFolder& folder, double timeoutSeconds,
                        double frameRate) {
    int32_t result = -1;
    BundleChecker* c = BundleChecker::create();
    c->rtBaseUrl = folder.rtBaseUrl;
    c->localBasePath = folder.localPath;
    c->intParam = folder.gameId;
    c->onChecked = [&result](int32_t r, BundleChecker*) {
        if (r == 0 || r == 1) result = r;
    };
    engine::Ref<BundleChecker> alive(c);
    c->startCheck();
    const bool ended = frameUntil(host, [&] { return result >= 0; }, timeoutSeconds, frameRate);
    if (!ended) {
        if (alive) {
            alive->onChecked = nullptr;
            alive->release();
        }
        return timedOut("no answer from " + folder.rtBaseUrl, timeoutSeconds);
    }
    return result == 1 ? std::string() : "the bundles of " + folder.localPath + " do not match " + folder.rtBaseUrl;
}

}  // namespace road
