#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Game_Logic/Utils/UIExt/UIList.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "LobbyTourRoad.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace road {

namespace {

// The player drags the news by `dy` pixels (up is positive), in five frames, and lets go.
void drag(engine::EngineHost& host, const std::array<float, 4>& view, float dy) {
    engine::Input& input = engine::Platform::current().input;
    const float x = (view[0] + view[2]) / 2, y = (view[1] + view[3]) / 2;
    input.moveMouse(x, y);
    input.pressMouse(0);
    advanceFrame(host);
    for (int step = 1; step <= 5; ++step) {
        input.moveMouse(x, y + dy * float(step) / 5.0f);
        advanceFrame(host);
    }
    input.releaseMouse(0);
    advanceFrame(host);
}

struct Shown {
    std::string news;  // the text of the cell that fills the view
    float offset = 0;  // its top above the view's top, in pixels
    int cells = 0;     // cells the list holds
};

// The news cells as they stand, top down: each one cell height below the one
// before, reading the news after it; what fills the view. None when the
// order is broken (`why` says how).
std::optional<Shown> shownNow(const UIExt::UIList& list, const std::array<float, 4>& view, float cellHeight,
                              std::string& why) {
    struct Cell {
        float top;
        int news;
    };
    std::vector<Cell> cells;
    for (const auto& item : list.listItem) {
        if (!item || !item->sceneObject()->activeInHierarchy()) continue;
        const engine::Transform* text = item->find("Text");
        const auto* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        int news = 0;
        if (!label || std::sscanf(label->text().c_str(), "News %d", &news) != 1) {
            why = "a news cell shows \"" + (label ? label->text() : std::string()) + "\"";
            return std::nullopt;
        }
        cells.push_back({screenRect(*item->sceneObject())[3], news});
    }
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.top > b.top; });
    for (size_t k = 1; k < cells.size(); ++k)
        if (std::abs(cells[k - 1].top - cells[k].top - cellHeight) > 0.5f || cells[k].news != cells[k - 1].news + 1) {
            why = fmt::format("news {} stands at {} under news {} at {}", cells[k].news, cells[k].top,
                              cells[k - 1].news, cells[k - 1].top);
            return std::nullopt;
        }
    const float middle = (view[1] + view[3]) / 2;
    for (const Cell& c : cells)
        if (c.top >= middle && c.top - cellHeight < middle)
            return Shown{"News " + std::to_string(c.news), c.top - view[3], static_cast<int>(cells.size())};
    why = "no news cell fills the view";
    return std::nullopt;
}

}  // namespace

std::optional<StepFailure> newsCarousel(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                        double frameRate, Trace* trace) {
    const char* step = "news carousel";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    const HallGate gate;
    auto* root = engine::SceneObject::find("hall_widgets");
    auto* adsObj = below(root, "ads");
    auto* contentObj = below(adsObj, "Content");
    auto* scroll = adsObj ? adsObj->get<UIExt::UILoopScrollRect>() : nullptr;
    auto* list = contentObj ? contentObj->get<UIExt::UIList>() : nullptr;
    if (!scroll || !list) return StepFailure{step, "the hall's news has no loop scroll view over a list"};
    const float cellHeight = list->cellHeight;
    const int64_t newsCount = scroll->totalCount();
    const auto view = screenRect(*adsObj);
    const auto filled = [lua] { return lua->global("lobby_main_logic.hall.adsShown").asInt(); };

    CheckCounts counts;
    std::string why;
    // At rest: under a pixel a second and no visible move for two frames. The loop
    // view's elastic return puts no floor under its speed, so near the edge it may
    // keep a tiny speed for ever while its moves round away to nothing.
    const auto rest = [&] {
        engine::Vector2 last = scroll->content()->anchoredPosition();
        int stillFrames = 0;
        return framePlayUntil(
            host,
            [&] {
                const engine::Vector2 now = scroll->content()->anchoredPosition();
                const engine::Vector2 v = scroll->velocity();
                const bool still = std::fabs(v.x) < 1 && std::fabs(v.y) < 1 && std::fabs(now.x - last.x) < 0.01f &&
                                   std::fabs(now.y - last.y) < 0.01f;
                last = now;
                stillFrames = still ? stillFrames + 1 : 0;
                return stillFrames >= 2;
            },
            stepTimeout, frameRate);
    };
    // Each fling: the news that must fill the view at rest, aligned with it.
    struct Fling {
        float dy;
        std::string news;
    };
    const std::vector<Fling> flings = {
        // Far past the last: it springs back to the last news.
        {cellHeight * float(newsCount + 2), "News " + std::to_string(newsCount)},
        // Far back past the first: back to the first.
        {-cellHeight * float(newsCount + 3), "News 1"},
    };
    int64_t atRest = 0, aligned = 0, refilled = 0;
    int most = 0;
    for (const Fling& f : flings) {
        const int64_t fillsBefore = filled();
        drag(host, view, f.dy);
        const bool stopped = rest();
        std::string wrong;
        const auto shown = shownNow(*list, view, cellHeight, wrong);
        if (stopped && shown) ++atRest;
        if (shown) most = std::max(most, shown->cells);
        // The news coming in were filled by the script on their way.
        if (filled() > fillsBefore) ++refilled;
        if (shown && shown->news == f.news && std::abs(shown->offset) <= 0.5f) {
            ++aligned;
        } else if (why.empty()) {
            // Tenths of a pixel: the elastic return's last creep is no part of the answer.
            const float off = std::round(shown ? shown->offset * 10 : 0) / 10 + 0.0f;
            why = shown ? fmt::format("after a drag of {} px the view shows {} {} px off, not {}", f.dy, shown->news,
                                      off, f.news)
                        : fmt::format("after a drag of {} px: {}", f.dy, wrong);
        }
    }
    counts.check("flings come to rest in order", atRest, int64_t(flings.size()));
    counts.check("ends sprung back to", aligned, int64_t(flings.size()));
    // Lines are reused: the list holds fewer cells than there are news.
    counts.check("cells reused", most >= 1 && most < newsCount);
    counts.check("news filled as they came in", refilled, int64_t(flings.size()));
    return endWidgetStep(step, "news", "news", report, trace, counts, why);
}

}  // namespace road
