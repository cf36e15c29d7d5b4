#pragma once
// What the track updaters ask of the running table, as hooks that the table's
// containers set while they live. Empty hooks give the answers of a table
// without them: the room of the game's global method, no 2D fish camera, the
// local seat of the table's own player node (-1 without one) and the fish
// base table's flags (false without a table).
#include <cstdint>
#include <functional>

namespace engine {
class Camera;
}

struct TrackUpdateHooks {
    static inline std::function<bool()> is3DRoom;
    // The background container's 2D fish camera.
    static inline std::function<engine::Camera*()> fishCamera2D;
    // The local player's server seat.
    static inline std::function<int32_t()> selfSeat;
    // The fish table's rotate-with-model-axis and keep-rotation-angle flags of a fish type.
    static inline std::function<bool(int32_t)> rotationWithModelAxis;
    static inline std::function<bool(int32_t)> keepRotationAngle;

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
