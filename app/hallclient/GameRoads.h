#pragma once
// One game's part of the main run, plugged in by game id: how the run knows
// it is entered and seated, what playing for
// `--play` seconds means for it (what it sends, what it waits for), how it
// leaves, and the line it adds to the summary; with it, what the game's
// servers say on the local operator. Each game kind has its own file, which
// registers its games when the program starts:
//
//   [[maybe_unused]] const bool registered = road::GameRoads::add(
//       {901, "game_901", [](const road::RoadContext& c) { return std::make_unique<DemoTable>(c); }, demoStandIn});
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "operator/LoopbackOperator.h"

class GameLogicBase;

namespace road {

class Trace;

// One step of a game's road: it passes when `done` holds and `check` (when
// set) finds nothing wrong; `detail` goes to its report line.
struct RoadStep {
    std::string name;
    std::function<bool()> done;
    std::function<std::string()> detail;
    std::string stuck;  // why, when it does not pass in time
    std::function<std::optional<std::string>()> check;
};

struct RoadContext {
    int32_t gameId = 0;
    Trace* trace = nullptr;  // where the game's messages go; null: nowhere
    int spins = 20;          // spins a slot title plays
    // The operator fault this game's servers inject ("net-overcount"); empty:
    // none. A road that meets it may say so in its own step's text.
    std::string fault;
};

class GameRoad {
public:
    virtual ~GameRoad() = default;

    // What the summary calls the game's kind ("demo table").
    virtual std::string kind() const = 0;
    // From the loader's scene switch to a game ready to play, "enter game" first.
    virtual std::vector<RoadStep> enterSteps() = 0;
    // The milestone the summary names once the game is entered ("at fish
    // table"); empty: none.
    virtual std::string milestone() const { return {}; }
    // On the stepped clock, once between two frames after the room's servers
    // had their turn: a server of the game's own that follows the client's
    // frames takes its step here, waiting at most `boundSeconds` of the wall.
    virtual void betweenFrames(double boundSeconds) { (void)boundSeconds; }
    // Whether every server the play waits on follows the client's frames on
    // the stepped clock (a stepped table): its time-out is then the clock's
    // seconds alone, not also the wall's.
    virtual bool playFollowsClock() const { return false; }
    // The session with the play server (null when the game has none or it is gone).
    virtual GameLogicBase* session() const = 0;

    // The report line of the play ("game messages").
    virtual std::string playStep() const { return "game messages"; }
    // Once seated: what the game sends first.
    virtual void startPlay() {}
    // Seconds the play may take at least, whatever --play says (a round with fixed timings).
    virtual double playSecondsNeeded() const { return 0; }
    // Seconds of play the table's whole tour takes: the play's length
    // when --play does not say it.
    virtual double tourSeconds() const { return 0; }
    // Seconds past the whole tour's play that what it started (shows that
    // pay at their end) may still take before the play is done.
    virtual double tourSettleSeconds() const { return 0; }
    // Each frame of the play: whether it may end (`timeUp`: the --play seconds passed).
    virtual bool playDone(bool timeUp) = 0;
    // Whether the message box texts shown during the play are the game's own
    // to read (the road checks and answers them); any other box ends the play.
    virtual bool expectsBox(const std::vector<std::string>& shown) const {
        (void)shown;
        return false;
    }
    // After the play: why it did not play as it should; none when it did.
    virtual std::optional<std::string> playFailure() = 0;
    virtual std::string playDetail() = 0;
    // Asks the game to leave for the lobby; false (with why) when it cannot.
    virtual bool leave(std::string* why) = 0;
    // The game's own state (runner, script state) is gone.
    virtual bool gone() const = 0;
    // Back in the lobby: why the game left something behind it should have
    // released (its sound banks); none when it did not.
    virtual std::optional<std::string> leftFailure() { return std::nullopt; }
    // The game's line in the summary.
    virtual std::string summary() const = 0;
};

struct GameRoadEntry {
    int32_t gameId = 0;
    std::string folder;  // its bundle folder (content/bundles/<folder>)
    std::function<std::unique_ptr<GameRoad>(const RoadContext&)> make;
    // Its servers on the local operator beyond the plain room; may be empty.
    localop::LoopbackOperator::StandIn standIn;
};

// The steps every game with a play-server session takes once entered: the
// centre server's list, the play server's login (`loggedIn`), the sit-down.
std::vector<RoadStep> sessionSteps(std::function<GameLogicBase*()> session, std::function<bool()> loggedIn);

// The registered roads by game id.
class GameRoads {
public:
    // False (and nothing changes) when the id has a road already.
    static bool add(GameRoadEntry entry);
    static const GameRoadEntry* find(int32_t gameId);
    // Every registered id, ascending.
    static std::vector<int32_t> ids();
};

}  // namespace road
