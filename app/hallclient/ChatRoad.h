#pragma once
// The main run's chat in the lobby: the demo lobby script opens the hall's
// chat connection, says a plain line and one the mask-word filter must mask,
// the chat server echoes each, then drops the connection; the client must
// reconnect on its own and its next line must come back too. Against the
// embedded operator the server's side is checked as well (it never saw the
// masked word), and so is the hall's proxy the chat goes through (each
// connection a tunnel to the chat server).
#include <optional>

#include "GameRoad.h"

class RunReport;

namespace engine {
class EngineHost;
}

namespace localop {
class ChatServer;
class ProxyServer;
}  // namespace localop

namespace road {

std::optional<StepFailure> chatTour(engine::EngineHost& host, RunReport& report, localop::ChatServer* server,
                                    const localop::ProxyServer* proxy, double stepTimeout, double frameRate);

}  // namespace road
