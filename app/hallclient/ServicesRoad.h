#pragma once
// The main run's hall services as a player meets them in the lobby: the
// hall's WebSocket (a text there and back, the server closing it, the lobby
// opening it again, another text), a head picture uploaded to the hall (what
// the hall stored is what was sent, under the player's id), the reminders the
// lobby schedules when the app goes to the background and cancels when it
// comes back, and a rules page opened (the game frozen under it) and closed
// by the player; a social account linked (the kit's login, the profile
// from its Graph API with the head picture through the hall's image cache,
// asked once however often the player links) and the day's prize shared.
// Each fails its step when it did not happen; the services' summary line
// counts what ran.
#include <optional>
#include <string>

#include "GameRoad.h"

class RunReport;

namespace engine {
class EngineHost;
class ScriptedPlatformSide;
}  // namespace engine

namespace localop {
class HttpServer;
class PictureServer;
class WebSocketServer;
}  // namespace localop

namespace road {

class Trace;

// What the operator's side shows of the services; any may be null (another
// operator): its checks are skipped then.
struct ServicePeers {
    localop::WebSocketServer* webSocket = nullptr;
    localop::PictureServer* pictures = nullptr;
    engine::ScriptedPlatformSide* device = nullptr;
    // Where the social profile's head picture lies, and the host serving it
    // (counted when set); no address: no social account to link.
    std::string socialPicture;
    const localop::HttpServer* files = nullptr;
};

std::optional<StepFailure> servicesTour(engine::EngineHost& host, RunReport& report, const ServicePeers& peers,
                                        double stepTimeout, double frameRate, Trace* trace);

}  // namespace road

namespace road {

// The player links the LINE account in the lobby (lobby_main_logic.linkLine):
// the phone's LINE app allows the login with the scopes the lobby asks, the
// lobby shows the profile and finds the token kept (its profile the same);
// unlinking (lobby_main_logic.unlinkLine) logs out, and no token is kept then.
std::optional<StepFailure> lineAccount(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                       double frameRate, Trace* trace);

}  // namespace road
