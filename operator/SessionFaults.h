#pragma once
// Session faults of the local operator: a centre or play server of a
// LocalCentre re-scripted to break the session's protocol on purpose (silence,
// answers cut short, counts larger than the list, seats outside the table, a
// frame no reader accepts, a flood), to see that a client ends each with its
// box instead of waiting or growing.
//
//   LocalCentre& room = op.openRoom({901, 1});
//   applySessionFault(room, *sessionFaultNamed("silent-centre"));
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operator/LocalCentre.h"

namespace localop {

enum class SessionFault {
    SilentCentre,       // the centre never answers its login
    ShortServerList,    // 240 counts three servers and carries one
    HugeServerCount,    // 240 counts 2^31-1 servers
    SilentPlay,         // the play server never answers its login
    PlayHeadOnly,       // the play server sends a frame head and never the rest
    PlayProtocolError,  // the play server answers with a negative frame length
    ShortLogin,         // 232 of one byte behind its head
    ShortSitDown,       // 233 of one byte behind its head
    SitDownBadSeat,     // 233 seats the player at 200
    PlayFlood,          // the play server floods 3 KB messages after the login
};

// "silent-centre", "short-server-list", "huge-server-count", "silent-play",
// "play-head-only", "play-protocol-error", "short-login", "short-sitdown",
// "sitdown-bad-seat", "play-flood".
const std::vector<std::string>& sessionFaultNames();
std::optional<SessionFault> sessionFaultNamed(std::string_view name);

// Messages the flood sends: about 60 MB, far past any receive queue's cap.
inline constexpr size_t kFloodMessages = 20000;
inline constexpr size_t kFloodBodyBytes = 3000;

// Re-scripts the room's servers; call before a client connects.
void applySessionFault(LocalCentre& room, SessionFault fault);

}  // namespace localop
