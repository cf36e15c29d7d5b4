#pragma once
// The steps of the main run that drive the client's own pieces: bounded frame
// loops, the headless message box whose texts end a step, and the resource
// update and check of a bundle folder.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PexaBase5/IMsgBox.h"

namespace engine {
class EngineHost;
namespace lua {
class LuaHost;
}
}  // namespace engine

namespace road {

// How frames move time: on the real clock (the default), or stepped: each
// frame moves it by exactly 1/frameRate (> 0), whatever the wall did. Frames
// are paced to the wall, so waits on the network keep their meaning, except
// on the stepped clock while a frame gate is set: the gate holds each frame
// until the network has settled, so frames run as fast as they compute.
void useSteppedClock(double frameRate);
bool steppedClock();
// Whether the stepped clock stands on a whole second (always on the real clock).
bool onSteppedSecond();
// One frame of the clock in use.
void advanceFrame(engine::EngineHost& host);
// Runs before each frame frameUntil runs while set (a game's network gate on
// the stepped clock); empty to remove. Gated frames run as fast as they
// compute. A new gate first runs gated frames up to the next whole second of the
// clock, unless `alignToSecond` is false (a gate put back mid-tour).
void setFrameGate(std::function<void()> gate, bool alignToSecond = true);
// The gate set now (empty when none), for a step that puts its own in between.
std::function<void()> frameGate();

// While it lives, on the stepped clock, each frame first waits (boundedly)
// until the client's HTTP transfers and pack extractions have ended: what the hall answers then
// lands on the same frame in every run.
class HallGate {
public:
    // Without `alignToSecond` its first frame is not moved to a whole second:
    // a tour that already counts frames from its own first step.
    explicit HallGate(bool alignToSecond = true);
    ~HallGate();
    HallGate(const HallGate&) = delete;
    HallGate& operator=(const HallGate&) = delete;
};

// Runs frames until `done` holds or `timeoutSeconds` of wall time pass; false
// on time-out. frameRate 0 runs frames back to back.
bool frameUntil(engine::EngineHost& host, const std::function<bool()>& done, double timeoutSeconds,
                double frameRate);

// As frameUntil, but on the stepped clock the time-out also waits for the
// clock's own seconds: a table's play (kills, coins in flight) gets so many of
// its frames however slowly a loaded machine runs them. With
// `peersFollowClock` (every server the play waits on follows the client's
// frames) the clock's seconds alone bound it, however quickly the frames run.
// A wall bound a few times longer keeps a stuck run from hanging.
bool framePlayUntil(engine::EngineHost& host, const std::function<bool()>& done, double timeoutSeconds,
                    double frameRate, bool peersFollowClock = false);

// Waits in wall time, in short slices, until `done` holds; false after `seconds`.
bool waitWall(const std::function<bool()>& done, double seconds);

// The hall's Lua state while its manager lives; watching never makes one.
engine::lua::LuaHost* hallState();
// Whether a global of a script state (a flag the script sets) is truthy; false without a state.
bool scriptFlag(engine::lua::LuaHost* state, std::string_view path);

// No player to press buttons: every box shown is kept, and the step that
// showed one fails with its text.
class HeadlessMsgBox : public IMsgBox {
public:
    HeadlessMsgBox();
    ~HeadlessMsgBox() override;

    void show(const std::string& msg, VoidFunc ok, VoidFunc cancell, bool defaultOK, int32_t clock) override;
    void SetDefTime(int32_t iTime) override { defTime_ = iTime; }
    int32_t GetDefTime() override { return defTime_; }
    bool IsVisible() override { return !shown_.empty(); }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}

    // Every text shown, in order; take() empties the list.
    const std::vector<std::string>& shown() const { return shown_; }
    std::vector<std::string> take();

private:
    std::vector<std::string> shown_;
    int32_t defTime_ = 0;
};

// `what` with the time a step waited in vain: "no server list in 8 s".
std::string timedOut(const std::string& what, double seconds);

// Frames until `done` holds or a message box is shown (it stays for the caller
// to name); none when done, even with a box (the next step then fails on it),
// else `stuck`, with the time waited when no box ended the wait.
std::optional<std::string> waitStep(engine::EngineHost& host, HeadlessMsgBox& box, const std::function<bool()>& done,
                                    const std::string& stuck, double timeoutSeconds, double frameRate);

struct BundleFolder {
    std::string rtBaseUrl;     // ".../assets/lobby"
    std::string localPath;     // "<bundle root>/lobby"
    std::string rtVersion;     // the operator's version of the folder
    int32_t gameId = -1;       // -1: the lobby
};

// Brings the folder to rtVersion with the whole pack; empty on success, else why.
std::string updateFolder(engine::EngineHost& host, const BundleFolder& folder, double timeoutSeconds,
                         double frameRate);
// Verifies every bundle the server's version file lists; empty on success, else why.
std::string checkFolder(engine::EngineHost& host, const BundleFolder& folder, double timeoutSeconds,
                        double frameRate);

}  // namespace road
