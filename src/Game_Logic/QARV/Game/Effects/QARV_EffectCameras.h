#pragma once
// The cameras the effect layer converts between: guns, fish, UI and its own.
// Each is none when the table has not found it.
#include <functional>
#include "engine/core/Hook.h"

namespace engine {
class Camera;
}

struct QARV_EffectCameras {
    static engine::Camera* Gun();     // "FishGunCamera" of the table scene
    static engine::Camera* Fish();    // the game container's fish camera
    static engine::Camera* Ui();      // uiCamera of the game's data
    static engine::Camera* Effect();  // the effect manager's camera
    // The scene's "FishGunCamera" (none when the scene has none).
    static engine::Camera* SceneGun();
    // The game's start-up fills it with SceneGun; tests replace it with a camera of their own.
    static inline engine::Hook<engine::Camera*()> gunCamera{"QARV_EffectCameras::gunCamera", "QARV"};
};
