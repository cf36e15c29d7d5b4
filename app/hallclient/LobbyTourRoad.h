#pragma once
// The main run's look at the lobby as a player sees it: the demo lobby script
// puts up the hall's widgets (lobby_main_logic.showHall) and the road checks
// that each did its job: every listed game has its cell and flew in, the
// cells under the gradient mask carry its fade, the carousel filled its
// visible cells behind the fast mask, the richest players' board came from
// the hall with the player's own rank, the running lamp stopped on that row,
// the shop button answered. The lobby's summary line counts what ran.
#include <optional>

#include "GameRoad.h"

class RunReport;

namespace engine {
class EngineHost;
}

namespace road {

class Trace;

std::optional<StepFailure> lobbyTour(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                     double frameRate, Trace* trace);

}  // namespace road
