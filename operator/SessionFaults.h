#pragma once
// Session faults of the local operator: a centre or play server of a
// LocalCentre re-scripted to break the session's protocol on purpose (silence,
// answers cut short, counts larger than the list, seats outside the table, a
// frame no reader accepts, a flood), to see that a client ends each with its
// box instead of waiting or growing.
//
//   LocalCentre& room = op.openRoom({901, 1});
//   applySessionFault(room, *sessionFaultNamed("silent-centre"));
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operator/BundleServer.h"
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

// Faults of the bundle server: what an update downloads of a folder is not
// what the folder's version file says.
enum class BundleFault {
    CutPack,         // the folder's whole pack is cut to half its length
    DamagedBundle,   // one bundle in the pack (and served alone) has a byte changed
};
// "cut-lobby-pack", "damaged-lobby-bundle".
const std::vector<std::string>& bundleFaultNames();
std::optional<BundleFault> bundleFaultNamed(std::string_view name);
// Re-serves the published folder with the fault; none (with why) when the
// folder is not published or has no bundle to damage. Returns the path served
// wrong ("lobby/lobby.ab", "lobby/common/ui.ab").
std::optional<std::string> applyBundleFault(BundleServer& bundles, const std::string& folder, BundleFault fault,
                                            std::string* why = nullptr);

// Every fault the embedded operator can be told to inject (the room's, the
// session's, a round's result, the fishing table's), with what it gets wrong
// and the games whose servers do it; the client lists them and refuses one
// for a game that has no such step.
struct OperatorFault {
    std::string name;
    std::string what;            // what the operator gets wrong
    std::vector<int32_t> games;  // the games it applies to; empty: every game (each has a room)
    bool appliesTo(int32_t gameId) const;
};
const std::vector<OperatorFault>& operatorFaults();
const OperatorFault* operatorFaultNamed(std::string_view name);

}  // namespace localop
