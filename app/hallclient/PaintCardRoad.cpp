#include <fmt/format.h>

#include <array>
#include <string>

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Utils/DrawMask.h"
#include "LobbyTourRoad.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace road {

namespace {

// The finger's path: one brush width (the card's brush radius in pixels) a frame.
constexpr float kBrush = 40;

// The player paints one row across the card at height `y`, left to right, and lifts the finger.
void paintRow(engine::EngineHost& host, const std::array<float, 4>& card, float y) {
    engine::Input& input = engine::Platform::current().input;
    input.moveMouse(card[0], y);
    input.pressMouse(0);
    advanceFrame(host);
    for (float x = card[0] + kBrush; x <= card[2] + 0.01f; x += kBrush) {
        input.moveMouse(x, y);
        advanceFrame(host);
    }
    input.releaseMouse(0);
    advanceFrame(host);
}

bool shown(const engine::SceneObject* label) { return label && label->activeSelf(); }

std::string textOf(const engine::SceneObject* obj) {
    const auto* label = obj ? obj->get<engine::Label>() : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace

// The card answers each frame of the finger at once: the step waits for nothing.
std::optional<StepFailure> paintCard(engine::EngineHost& host, RunReport& report, double /*stepTimeout*/,
                                     double /*frameRate*/, Trace* trace) {
    const char* step = "paint card";
    engine::lua::LuaHost* lua = hallState();
    Bs_GlobalData* g = Bs_GlobalData::current();
    if (!lua || !g) return StepFailure{step, "no hall Lua state"};
    const HallGate gate;
    if (auto failed = showWidget(step, *lua, "showPaintCard")) return failed;
    const engine::Ref<engine::SceneObject> root(engine::SceneObject::find("paint_card"));
    auto* card = below(root.get(), "card");
    auto* top = below(card, "top_prize");
    auto* bottom = below(card, "bottom_prize");
    auto* paintObj = below(card, "paint");
    auto* painterObj = below(root.get(), "painter");
    auto* collect = below(root.get(), "collect");
    const auto* paint = paintObj ? paintObj->get<engine::TextureImage>() : nullptr;
    auto* mask = painterObj ? painterObj->get<DrawMask>() : nullptr;
    if (!card || !top || !bottom || !paint || !mask || !collect || !mask->camera)
        return StepFailure{step, "the paint card lacks its halves, its paint, its painter or its collect button"};
    // The card shows the paint as the painter's camera keeps it.
    const std::shared_ptr<engine::RenderTarget> target = mask->camera->targetTexture;
    if (!target || paint->renderTarget() != target) return StepFailure{step, "the card does not show its paint"};
    const auto gameList = g->gameInfo()->getGameListByVenue(1);
    if (gameList.vec().empty()) return StepFailure{step, "the hall lists no game"};
    const std::string luckyGame = "Game " + std::to_string(gameList.vec().front()->iGameId);
    const auto halves = [lua] { return lua->global("lobby_main_logic.paintCard.shown").toString(); };

    CheckCounts counts;
    const int texels = target->width() * target->height();
    counts.check("cards bare at first", target->countPixels(engine::Color::red()) == 0 && !shown(top) && !shown(bottom));

    // Three rows over the upper half, then three over the lower one. A half
    // shows what lies under it once more than half of it is painted: after
    // its second row, and only once.
    const auto r = screenRect(*card);
    const char* const expected[] = {"", "top_prize", "top_prize", "top_prize", "top_prize,bottom_prize",
                                    "top_prize,bottom_prize"};
    int64_t inTurn = 0;
    std::string trail;
    for (int row = 0; row < 6; ++row) {
        paintRow(host, r, r[3] - kBrush / 2 - kBrush * float(row));
        trail += (row ? " | " : "") + halves();
        if (halves() == expected[row]) ++inTurn;
    }
    counts.check("halves shown as their paint passed half", inTurn, 6);
    counts.check("prizes under the paint", shown(top) && textOf(top) == luckyGame && shown(bottom) &&
                                               textOf(bottom) == lua->global("lobby_main_logic.PAINT_BONUS").toString());
    // The whole card painted: the finger went over all of it.
    const int painted = target->countPixels(engine::Color::red());
    counts.check("cards painted where the finger went", painted >= texels * 95 / 100);
    counts.check("strokes heard", lua->global("lobby_main_logic.paintCard.starts").toString() == "6" &&
                                      lua->global("lobby_main_logic.paintCard.ends").toString() == "6");
    // Each stamp is drawn once, then waits hidden in the painter's small pool.
    counts.check("brushes pooled", mask->activeBrushCount() == 0 && mask->pooledBrushes() >= 1 &&
                                       mask->pooledBrushes() <= DrawMask::kMaxPooledBrushes);

    // Both halves shown: the player collects, and the card goes with the tap.
    const bool offered = collect->activeSelf();
    if (offered) tap(host, *collect);
    const bool gone = offered && !root;
    counts.check("cards collected", gone && lua->global("lobby_main_logic.paintCard.collected").toString() == "1");

    const std::string why = inTurn == 6 ? std::string()
                                        : fmt::format("the halves showed as \"{}\" after each row ({} of {} texels painted)",
                                                      trail, painted, texels);
    return endWidgetStep(step, "paint_card", "paint card", report, trace, counts, why);
}

}  // namespace road
