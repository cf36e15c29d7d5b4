#pragma once
// The main run's look at the lobby as a player sees it: the demo lobby script
// puts up the hall's widgets (lobby_main_logic.showHall) and the road checks
// that each did its job: every listed game has its cell and flew in, the
// cells under the gradient mask carry its fade, the carousel filled its
// visible cells behind the fast mask, the richest players' board came from
// the hall with the player's own rank, the running lamp stopped on that row,
// the shop button answered the player's press, the daily wheel stopped on
// the slot the hall dealt and the prize's coins flew to the purse. The
// lobby's summary line counts what ran.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameRoad.h"

class CheckCounts;
class RunReport;

namespace engine {
class EngineHost;
class SceneObject;
class ScriptedPlatformSide;
namespace lua {
class LuaHost;
}
}

namespace localop {
class HallEndpoints;
}

namespace road {

class Trace;

// Helpers the lobby's widget steps share.
// The object at `path` under `root` (none when either is missing).
engine::SceneObject* below(engine::SceneObject* root, const char* path);
// Runs the lobby script's `name` (lobby_main_logic.<name>); the step fails
// when it is missing or throws.
std::optional<StepFailure> showWidget(const char* step, engine::lua::LuaHost& lua, const std::string& name);
// Left, bottom, right and top of an object's rect on the screen.
std::array<float, 4> screenRect(const engine::SceneObject& obj);
// The player taps the middle of an object's rect.
void tap(engine::EngineHost& host, const engine::SceneObject& obj);
// A widget step's end: its summary line (and trace line under `tag`), failing
// with `why` when set, else with the first check that did not match or a
// `required` count that is 0.
std::optional<StepFailure> endWidgetStep(const char* step, const char* tag, const char* label, RunReport& report,
                                         Trace* trace, const CheckCounts& counts, const std::string& why,
                                         const std::vector<std::string>& required = {});

// `hall` (the embedded operator's) checks the wheel against what it dealt.
std::optional<StepFailure> lobbyTour(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                     double frameRate, Trace* trace, const localop::HallEndpoints* hall = nullptr);

// The lobby's advert pager (lobby_main_logic.showAdPager): the banners stand
// in display order, one a page; the pager flips by itself to the last page and
// back, each stop on its page's place, and follows the player's swipe to the
// next page at the swipe's speed. Its summary line counts what ran.
std::optional<StepFailure> adPager(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                   Trace* trace);

// The lobby's broadcast banner (lobby_main_logic.showBulletin): each notice
// shows in turn with a pause between, the one put first ahead of those
// waiting, a big winner's on the large background, and the queue runs dry.
std::optional<StepFailure> bulletin(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                    Trace* trace);

// The lobby's settings panel (lobby_main_logic.showSettings): it fades in
// while its column rises into place, and its rows stand in the column its
// layout gives them; the player drags the music and effect sliders (the
// hall's volumes, the music playing and the stored settings follow), turns
// the chat's message sound off and on (the toggle's mark and muted sign
// follow), types a new name with an emoji in it (kept out), reads the app's
// facts as the phone gives them, rates the app (its store page opens on the
// phone) and double-taps save: the name is the player's and is kept once, and
// the panel fades out and closes.
std::optional<StepFailure> settings(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                    Trace* trace);

// The lobby's game row (lobby_main_logic.showGameRow): an endless row of game
// tiles in the lobby's scroll view over the hall's game list. The player
// drags it along to the left and back; at rest each time, the tiles stand
// one tile width apart over the whole view, each naming and showing the icon
// of the listed game of its place, and the script heard every drag.
std::optional<StepFailure> gameRow(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                   Trace* trace);

// The game list's venue tabs (lobby_main_logic.showVenue): the player taps
// "Tables" and the list shows the tables' venue's games in its order, then
// "All" and it shows every game again; each time every cell names its game,
// is built from the template of the game's icon type there, and stands right
// after the one before; the rebuild keeps cells where their template fits.
std::optional<StepFailure> venueTabs(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                     Trace* trace);

// The hall's news (the loop scroll view over a list of the lobby's widgets):
// the player flings it far past its last news and far back past its first;
// each time it comes to rest sprung back to that end's news, aligned with
// the view, the cells top down in the news' order, a handful of cells reused
// and refilled by the script as they come.
std::optional<StepFailure> newsCarousel(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                        double frameRate, Trace* trace);

// The lobby's lucky card (lobby_main_logic.showPaintCard): the player paints
// over it row by row; each half shows what lies under it once more than half
// of it is painted, and only once; the paint stays where the finger went, its
// brush stamps drawn once and pooled; then the player collects and the card goes.
std::optional<StepFailure> paintCard(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                     Trace* trace);

// The desktop phone's location for the lobby: a rough fix while it still
// locates, then a settled one, and the place it names for that.
void installDesktopLocation(engine::ScriptedPlatformSide& side);
// The lobby shares the player's place (lobby_main_logic.shareLocation): the
// phone is asked until it has settled and no further, the settled position is
// named, and the hall (`hall`, the embedded operator's) gets that position and
// place once, for the player `userId`.
std::optional<StepFailure> shareLocation(engine::EngineHost& host, RunReport& report, const localop::HallEndpoints* hall,
                                         int32_t userId, double stepTimeout, double frameRate, Trace* trace);

// The desktop app's push kit: always there, a token once the app listens,
// topic calls taken in order, and the hall's push messages.
void installDesktopPush();
// The lobby's push topics and a pushed gift (lobby_main_logic.followPush):
// the other VIP levels' topics dropped and the player's level and channel
// followed, the push token known; a gift the hall pushes is shown once by
// its code and let go, the message's parts without a key or value not kept.
std::optional<StepFailure> followPush(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                      Trace* trace);

// The hall's radio (lobby_main_logic.showRadio): the hall's music
// cross-fades into the radio's tracks, which play in the list's turn (a list
// starts at its second track), each to its end; the player pauses the last
// one (it fades out and holds where it stood, its time left shown), plays it
// on (it fades back in from there) and closes the radio, and the hall's
// music fades back in, looping. The panel names each track as far as its
// label has room.
std::optional<StepFailure> hallRadio(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                     Trace* trace);

}  // namespace road
