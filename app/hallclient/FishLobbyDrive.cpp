/*
 * Drives a player through a game's own room lobby as three road steps: the lobby script is up, its
 * rooms are listed, and a touch on the first room has led to the table scene. The steps read the
 * lobby script's Lua globals through one helper that answers only while the lobby scene is active.
 * The touch is a small state machine, advanced once per poll of the last step and shared by that
 * step's callbacks, so its report and its check see the room type noted when the button went down.
 */
#include "FishLobbyDrive.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

namespace road {

namespace {

// Frames the player waits for his touch to take before touching again.
constexpr int kTouchPatience = 30;

// An empty optional means the lobby scene is not active or its Lua state is not up; a global the
// script has not set comes back as a nil value instead, so callers test for both.
std::optional<engine::Value> lobbyValue(const FishLobby& lobby, const char* name) {
    if (engine::Scenes::activeName() != lobby.lobbyScene) return std::nullopt;
    engine::lua::LuaHost* state = lobby.lobbyState();
    if (!state) return std::nullopt;
    return state->global(lobby.script + "." + name);
}

// The player's one touch on a room button: down one frame, up the next.
struct RoomTouch {
    enum class Phase { Looking, Down, Up, Waiting } phase = Phase::Looking;
    int waited = 0;
    std::optional<int32_t> touched;
    std::pair<float, float> away{0, 0};

    void frame(const FishLobby& lobby) {
        engine::Input& input = engine::Platform::current().input;
        switch (phase) {
        case Phase::Looking: {
            auto* list = engine::SceneObject::find("room_list");
            engine::Transform* button = list ? list->transform()->find("room_1") : nullptr;
            const auto types = lobbyValue(lobby, "roomTypes");
            if (!button || !button->sceneObject()->activeInHierarchy() || !types || !types->isString()) return;
            // strtol stops at the first comma, so "1,2" gives 1, the type listed first and taken
            // as that of room_1.
            touched = int32_t(std::strtol(types->asString().c_str(), nullptr, 10));
            const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(nullptr, button->position());
            // Read before the move below, or the pointer's old place would be lost.
            away = {input.mouseX(), input.mouseY()};
            input.moveMouse(at.x, at.y);
            input.pressMouse(0);
            phase = Phase::Down;
            return;
        }
        case Phase::Down:
            input.releaseMouse(0);
            phase = Phase::Up;
            return;
        case Phase::Up:
            // The finger has left the screen: the pointer is back where it
            // was, not hovering over what the table scene puts there.
            input.moveMouse(away.first, away.second);
            phase = Phase::Waiting;
            waited = 0;
            return;
        case Phase::Waiting:
            // The 31st waiting frame goes back to Looking, and the frame after it may touch again.
            if (++waited > kTouchPatience) phase = Phase::Looking;
            return;
        }
    }
};

}  // namespace

std::vector<RoadStep> fishLobbySteps(const FishLobby& lobby, std::function<bool()> runnerMade,
                                     std::function<int32_t()> roomType) {
    // Shared because the callbacks below are copied into the steps; separate copies would each
    // hold their own phase and touched type.
    auto touch = std::make_shared<RoomTouch>();
    auto rooms = [lobby] {
        const auto v = lobbyValue(lobby, "rooms");
        return v && v->isNumber() ? std::optional<int64_t>(v->asInt()) : std::nullopt;
    };
    return {
        {"enter game",
         [lobby] {
             const auto v = lobbyValue(lobby, "room");
             return v && !v->isNil();
         },
         [lobby] { return lobby.lobbyScene; }, "the lobby script " + lobby.scriptAsset + " did not start", {}},
        {"game lobby", [rooms] { return rooms().has_value(); },
         [lobby, rooms] {
             const auto types = lobbyValue(lobby, "roomTypes");
             return fmt::format("{} room(s), room type {}", rooms().value_or(0),
                                types && types->isString() ? types->asString() : "none");
         },
         "the lobby listed no rooms",
         [rooms]() -> std::optional<std::string> {
             // A count of 0 already completes this step's wait, so an empty lobby is caught here.
             if (rooms().value_or(0) < 1) return "the lobby shows no room to choose";
             return std::nullopt;
         }},
        {"room choice",
         [lobby, runnerMade, touch] {
             // Checked before the touch advances, so no new press starts once the table scene is
             // active.
             if (engine::Scenes::activeName() == lobby.tableScene) return runnerMade();
             touch->frame(lobby);
             return false;
         },
         [lobby, touch] { return fmt::format("room type {} touched; {}", touch->touched.value_or(0), lobby.tableScene); },
         "the touched room did not take the player to the table",
         [touch, roomType]() -> std::optional<std::string> {
             // Without a touch there is no type to compare, so the check passes.
             if (!touch->touched || roomType() == *touch->touched) return std::nullopt;
             return fmt::format("the table is in room type {}, the player touched room type {}", roomType(),
                                *touch->touched);
         }},
    };
}

}  // namespace road
