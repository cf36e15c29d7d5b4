#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_GameIcon.h"
#include "Game_Logic/Lobby/Lb_ScrollRect.h"
#include "Game_Logic/Utils/ScrollLoop.h"
#include "Game_Logic/Utils/UIExt/UIList.h"
#include "LobbyTourRoad.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace road {

namespace {

// The player drags the row by `dx` pixels, in four frames, and lets go.
void drag(engine::EngineHost& host, const engine::SceneObject& view, float dx) {
    engine::Input& input = engine::Platform::current().input;
    const auto r = screenRect(view);
    const engine::Vector2 at{(r[0] + r[2]) / 2, (r[1] + r[3]) / 2};
    input.moveMouse(at.x, at.y);
    input.pressMouse(0);
    advanceFrame(host);
    for (int step = 1; step <= 4; ++step) {
        input.moveMouse(at.x + dx * float(step) / 4.0f, at.y);
        advanceFrame(host);
    }
    input.releaseMouse(0);
    advanceFrame(host);
}

// What is wrong with the row at rest, if anything: the tiles one tile width
// apart from the view's left edge to its right, each naming the listed game
// of its place and showing that game's icon.
using Games = std::vector<std::shared_ptr<Bs_GameInfoItem>>;

std::optional<std::string> rowWrong(const ScrollLoop& loop, const Lb_ScrollRect& view, const Games& games) {
    const auto* content = view.content();
    const auto* viewRect = dynamic_cast<const engine::RectTransform*>(view.transform());
    if (!content || !viewRect) return "the view has no content";
    struct Tile {
        float x;
        std::string shown, icon;
    };
    std::vector<Tile> tiles;
    for (engine::Transform* t : loop.transform()->children()) {
        const auto* cell = dynamic_cast<const engine::RectTransform*>(t);
        const engine::Transform* text = t->find("Text");
        const auto* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        const auto* icon = t->sceneObject()->get<Lb_GameIcon>();
        const auto sprite = icon && icon->imgBg ? icon->imgBg->sprite() : nullptr;
        tiles.push_back({cell ? cell->anchoredPosition().x : 0.0f, label ? label->text() : std::string(),
                         sprite ? sprite->name() : std::string()});
    }
    std::sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) { return a.x < b.x; });
    const float width = float(loop.ceilWidth);
    for (size_t k = 1; k < tiles.size(); ++k)
        if (std::abs(tiles[k].x - tiles[k - 1].x - width) > 0.01f)
            return fmt::format("tiles stand at {} and {}, not one tile width apart", tiles[k - 1].x, tiles[k].x);
    // The row keeps a margin at each end, beyond its places; a tile comes
    // round once the view passes the last one's edge by more than that margin.
    const int32_t n = static_cast<int32_t>(games.size());
    const float margin = (content->rect().width - width * float(n)) / 2;
    const float left = std::max(-content->anchoredPosition().x, margin);
    const float right = std::min(-content->anchoredPosition().x + viewRect->rect().width, margin + width * float(n));
    if (tiles.empty() || tiles.front().x - width / 2 > left + margin + 0.01f ||
        tiles.back().x + width / 2 < right - margin - 0.01f)
        return fmt::format("the tiles from {} to {} leave part of the view ({} to {}) empty",
                           tiles.empty() ? 0.0f : tiles.front().x, tiles.empty() ? 0.0f : tiles.back().x, left, right);
    for (const Tile& tile : tiles) {
        const int32_t place = static_cast<int32_t>(std::lround((tile.x - margin) / width - 0.5f));
        const auto& game = place >= 0 && place < n ? games[place] : nullptr;
        if (!game || std::abs(tile.x - margin - width * (float(place) + 0.5f)) > 0.01f)
            return fmt::format("a tile stands at {}, on no game's place", tile.x);
        if (tile.shown != std::to_string(game->iGameId) || tile.icon != game->sIconName)
            return fmt::format("the tile at {} shows game \"{}\" with icon \"{}\", the list's {} has \"{}\"", tile.x,
                               tile.shown, tile.icon, game->iGameId, game->sIconName);
    }
    return std::nullopt;
}

}  // namespace

std::optional<StepFailure> gameRow(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                   Trace* trace) {
    const char* step = "game row";
    engine::lua::LuaHost* lua = hallState();
    Bs_GlobalData* g = Bs_GlobalData::current();
    if (!lua || !g) return StepFailure{step, "no hall Lua state"};
    const HallGate gate;
    if (auto failed = showWidget(step, *lua, "showGameRow")) return failed;
    auto* root = engine::SceneObject::find("game_row");
    auto* viewObj = below(root, "frame/view");
    auto* view = viewObj ? viewObj->get<Lb_ScrollRect>() : nullptr;
    auto* cells = below(root, "frame/view/cells");
    auto* loop = cells ? cells->get<ScrollLoop>() : nullptr;
    if (!view || !loop) return StepFailure{step, "the game row has no lobby scroll view or endless row"};
    // A copy: the hall's list of a venue is refilled on its next read.
    const GameInfoList listed = g->gameInfo()->getGameListByVenue(1);
    const Games games(listed.vec().begin(), listed.vec().end());
    const auto fills = [lua] { return lua->global("lobby_main_logic.gameRow.fills").toString(); };
    // At rest: the view stands still and every tile's icon has come.
    const auto atRest = [&] {
        return view->velocity().x == 0.0f && !view->dragging() && !rowWrong(*loop, *view, games).has_value();
    };
    CheckCounts counts;
    std::string why;
    const bool laidOut = framePlayUntil(host, atRest, stepTimeout, frameRate);
    counts.check("rows laid out", laidOut);
    if (!laidOut) why = *rowWrong(*loop, *view, games);
    // Along to the left, three long drags, then two back to the right.
    const float drags[] = {-320, -320, -320, 260, 260};
    int64_t restsRight = 0, movedLeft = 0, movedRight = 0;
    for (float dx : drags) {
        if (!why.empty()) break;
        const int32_t before = loop->firstCeilPosOf();
        drag(host, *viewObj, dx);
        if (!framePlayUntil(host, atRest, stepTimeout, frameRate)) {
            const auto wrong = rowWrong(*loop, *view, games);
            why = wrong ? *wrong : timedOut(fmt::format("the row did not come to rest after a drag of {}", dx), stepTimeout);
            break;
        }
        ++restsRight;
        if (dx < 0 && loop->firstCeilPosOf() > before) ++movedLeft;
        if (dx > 0 && loop->firstCeilPosOf() < before) ++movedRight;
    }
    counts.check("drags come to rest with their games", restsRight, int64_t(std::size(drags)));
    counts.check("drags left that brought tiles round", movedLeft, 3);
    counts.check("drags right that brought tiles back", movedRight, 2);
    const std::string heard = lua->global("lobby_main_logic.gameRow.drags").toString() + "/" +
                              lua->global("lobby_main_logic.gameRow.dragEnds").toString();
    counts.check("drags the script heard", heard == fmt::format("{0}/{0}", std::size(drags)));
    counts.count("tiles filled", std::atoll(fills().c_str()));
    if (auto closed = showWidget(step, *lua, "closeGameRow"); closed && why.empty()) why = closed->why;
    return endWidgetStep(step, "game-row", "game row", report, trace, counts, why, {"tiles filled"});
}

namespace {

// The template a venue shows a game's cell with, as the lobby's list has
// them: the wide one for icon type 1, else the plain one.
std::string templateFor(const Bs_GameInfoItem& game, int32_t venue) {
    const auto order = game.dicItemOrder.find(venue);
    return order != game.dicItemOrder.end() && order->second.iIconType == 1 ? "CellWide" : "Cell";
}

// What is wrong with the list for `venue`, if anything: its cells name the
// venue's games in order, each from its template, each right after the one before.
std::optional<std::string> venueWrong(const UIExt::UIList& list, int32_t venue) {
    Bs_GlobalData* g = Bs_GlobalData::current();
    if (!g) return "no hall data";
    const GameInfoList listed = g->gameInfo()->getGameListByVenue(venue);
    const Games games(listed.vec().begin(), listed.vec().end());
    if (int32_t(games.size()) != list.GetItemCount())
        return fmt::format("the list holds {} cells, venue {} has {} games", list.GetItemCount(), venue, games.size());
    float x = 0;
    for (int32_t k = 0; k < list.GetItemCount(); ++k) {
        const engine::SceneObject* cell = list.GetItemByIndex(k);
        const engine::Transform* text = cell ? cell->transform()->find("Text") : nullptr;
        const auto* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        const auto* rect = cell ? dynamic_cast<const engine::RectTransform*>(cell->transform()) : nullptr;
        if (!label || !rect) return fmt::format("cell {} has no label", k);
        const std::string want = templateFor(*games[size_t(k)], venue);
        const std::string made = UIExt::UIList::GetRecycledItemTemplateName(cell->name());
        if (label->text() != std::to_string(games[size_t(k)]->iGameId) || made != want)
            return fmt::format("cell {} shows game \"{}\" from template {}, venue {}'s game there is {} ({})", k,
                               label->text(), made, venue, games[size_t(k)]->iGameId, want);
        if (std::abs(rect->anchoredPosition().x - x) > 0.01f)
            return fmt::format("cell {} stands at {}, not right after the one before ({})", k, rect->anchoredPosition().x, x);
        x += rect->rect().width + float(list.SpaceWidth);
    }
    return std::nullopt;
}

}  // namespace

// Frames the list is given to show a venue after the tap.
constexpr int kSettleFrames = 3;

std::optional<StepFailure> venueTabs(engine::EngineHost& host, RunReport& report, double /*stepTimeout*/,
                                     double /*frameRate*/, Trace* trace) {
    const char* step = "venue tabs";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    auto* root = engine::SceneObject::find("hall_widgets");
    auto* listObj = below(root, "games/Content");
    auto* list = listObj ? listObj->get<UIExt::UIList>() : nullptr;
    auto* all = below(root, "venue_tabs/all");
    auto* tables = below(root, "venue_tabs/tables");
    if (!list || !all || !tables) return StepFailure{step, "the hall widgets have no game list or venue tabs"};
    const HallGate gate;
    CheckCounts counts;
    std::string why;
    int64_t kept = 0;
    for (const auto& [tab, venue] : {std::pair{tables, 2}, std::pair{all, 1}}) {
        std::set<int64_t> before;
        for (int32_t k = 0; k < list->GetItemCount(); ++k)
            if (const auto* cell = list->GetItemByIndex(k)) before.insert(cell->instanceId());
        tap(host, *tab);
        // The list is rebuilt on the tap and laid out by the next frames; a
        // fixed few keep the run's frames the same whenever the layout lands.
        for (int k = 0; k < kSettleFrames; ++k) advanceFrame(host);
        const bool switched = lua->global("lobby_main_logic.hall.venue").toString() == std::to_string(venue);
        const auto wrong = venueWrong(*list, venue);
        counts.check("venues shown", switched && !wrong);
        if (!switched || wrong) {
            why = fmt::format("venue {}: ", venue) + (wrong ? *wrong : std::string("the tab did not switch"));
            break;
        }
        for (int32_t k = 0; k < list->GetItemCount(); ++k)
            if (const auto* cell = list->GetItemByIndex(k); cell && before.count(cell->instanceId())) ++kept;
        counts.count(fmt::format("games of venue {}", venue), list->GetItemCount());
    }
    counts.count("cells kept", kept);
    return endWidgetStep(step, "venues", "venues", report, trace, counts, why, {"cells kept"});
}

}  // namespace road
