#pragma once
// The client's own road from a cold start to the lobby: the app as installed
// for one operator (its streaming folder and built-in address configuration),
// the login scene whose start task runs the version check, the local
// configuration, the version file and the lobby update, the login script, and
// the lobby scene with its script. The run only watches: each step is logged
// as it passes, and a message box or a step that makes no progress in time
// ends the run.
#include <cstdint>
#include <optional>
#include <string>

#include "GameRoad.h"

namespace localop {
class BundleServer;
class HallEndpoints;
}

namespace road {

// The installed app's version (a number, as the hall reads it) and the login
// screen's script settings.
inline constexpr const char* kAppVersion = "1.00";
inline constexpr const char* kLoginScript = "lobby/uiqv/uiqv@login_main_logic";
inline constexpr const char* kLoginFunction = "login_main_logic.main";
inline constexpr int kLoginLanguage = 2;

// The newer app the embedded operator offers at the version check, and the
// coins it promises for it as the dialog's badge reads them.
inline constexpr const char* kUpdateUrl = "https://127.0.0.1/app/hall-1.01.apk";
inline constexpr const char* kUpdateMessage = "Version 1.01 is out: new tables and a quicker lobby.";
inline constexpr int64_t kUpdateAward = 25000;
inline constexpr const char* kUpdateBadge = "+25k";
// Lobby updates above this many bytes ask the player first (the embedded
// operator's "resSize"); the demo lobby's pack is larger.
inline constexpr int64_t kAskAboveBytes = 32 * 1024;

// Lays out what the app package ships into the current sandbox's streaming
// folder: every file of <appContent>/streaming, and "res.zip" packed from
// <appContent>/res. Empty on success, else why.
std::string installApp(const std::string& appContent);

// The built-in address configuration ("lobby/internal/config/url") naming the
// hall's message address and its mask-word list for every kind of build.
std::string addressConfig(const std::string& hallUrl, const std::string& maskWordUrl);
// The asset cache answers the address configuration with `text` from now on;
// everything else as before.
void useAddressConfig(std::string text);

// The scenes the road passes: "login" (with the settings above) and "lobby".
void registerScenes();

// Loads the login scene and runs frames until the lobby script has run, a
// message box is shown (the step fails; the box stays for the caller to name)
// or one step makes no progress in `stepTimeout` seconds. Each step passed
// goes to the report. With `bundles` (the embedded operator's) the lobby
// update is checked against what it published: the installed version file is
// its own, and an update showed its progress screen up to 100%.
// An update dialog the version check opens is the player's: with
// `updateOffered` (the operator offers the app above) it must show the offer
// with its badge and a later button, its update button opens the app's page
// in the phone's browser and keeps it up, and later closes it and start-up
// goes on; without, a dialog shown is taken later. With `bundles`, a lobby
// pack above kAskAboveBytes must first ask the player, naming its size, and
// the player takes it.
std::optional<StepFailure> toLobby(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box, double stepTimeout,
                                   double frameRate, const localop::BundleServer* bundles = nullptr,
                                   bool updateOffered = false);

// The desktop app's attribution kit: this install's id and, once started,
// the campaign the install came from.
void installDesktopAttribution();
// After start-up, against the embedded operator's hall: the install's
// campaign went to the hall once, with the install's id, and is kept with the
// hall's confirmation; the version check carried it.
std::optional<StepFailure> installAttribution(RunReport& report, const localop::HallEndpoints& hall);

}  // namespace road
