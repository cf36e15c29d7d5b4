#pragma once
// What the track updaters ask of the running table, filled by the game's
// start-up: the room of the game's global method, the 2D fish camera, the
// local seat of the table's own player node (-1 without one) and the fish base
// table's flags (false without a table). Tests replace them to set up a room
// of their own; a unit built without the start-up gets the same answers.
#include <cstdint>
#include <functional>
#include "engine/core/Hook.h"

namespace engine {
class Camera;
}

struct TrackUpdateHooks {
    static inline engine::Hook<bool()> is3DRoom{"TrackUpdateHooks::is3DRoom", "QARV"};
    // The background container's 2D fish camera.
    static inline engine::Hook<engine::Camera*()> fishCamera2D{"TrackUpdateHooks::fishCamera2D", "QARV"};
    // The local player's server seat.
    static inline engine::Hook<int32_t()> selfSeat{"TrackUpdateHooks::selfSeat", "QARV"};
    // The fish table's rotate-with-model-axis and keep-rotation-angle flags of a fish type.
    static inline engine::Hook<bool(int32_t)> rotationWithModelAxis{"TrackUpdateHooks::rotationWithModelAxis", "QARV"};
    static inline engine::Hook<bool(int32_t)> keepRotationAngle{"TrackUpdateHooks::keepRotationAngle", "QARV"};

    // Fills the hooks with the running table's answers.
    static void InstallDefaults();

    static bool Is3DRoom();
    static engine::Camera* FishCamera2D();
    static int32_t SelfSeat();
    static bool IsRotationWithModelAxis(int32_t fishType);
    static bool GetKeepRotationAngle(int32_t fishType);
    static void Reset() {
        is3DRoom = {};
        fishCamera2D = {};
        selfSeat = {};
        rotationWithModelAxis = {};
        keepRotationAngle = {};
    }
};
