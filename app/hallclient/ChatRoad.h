#pragma once
// The main run's chat in the lobby: the demo lobby script opens the hall's
// chat connection, says a plain line and one the mask-word filter must mask,
// the chat server echoes each, then drops the connection; the client must
// reconnect on its own and its next line must come back too. Against the
// embedded operator the server's side is checked as well (it never saw the
// masked word), and so is the hall's proxy the chat goes through (each
// connection a tunnel to the chat server). With a trace, the chat's lines
// go to it once the chat is over, in the order they were said and heard:
// "<frame> -1 chat said|heard|reconnected <text>", their frames counted from
// the first of them (all 0), so that the network's pace does not enter them.
#include <cstdint>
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

class Trace;

// The trace's key of the chat's lines.
constexpr int32_t kChatTraceId = -1;

std::optional<StepFailure> chatTour(engine::EngineHost& host, RunReport& report, localop::ChatServer* server,
                                    const localop::ProxyServer* proxy, double stepTimeout, double frameRate,
                                    Trace* trace = nullptr);

}  // namespace road
