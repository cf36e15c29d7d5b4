#pragma once
// What the message handlers ask of particular fish kinds and of the cameras:
// the bonus fish's hit, the numb fish's lightning chain and a fish's screen
// and UI points.
#include <vector>

#include "engine/core/Vector.h"

class By_FishBase;
class By_GameContain;

class By_UdpHandlerHooks {
public:
    By_UdpHandlerHooks() = delete;

    // A bonus fish plays its own hit; any other fish the common one.
    static void PlayBonusHit(By_FishBase* fish);
    // Drawn by the numb fish; any other fish is logged and left alone.
    static void ShowLighting(By_FishBase* numbFish, const std::vector<engine::Vector3>& positions);
    // The fish body's screen point through the fish camera.
    static engine::Vector3 ScreenPosOf(By_GameContain* game, By_FishBase* fish);
    // That point taken into the UI camera's world.
    static engine::Vector3 UiPosOf(By_GameContain* game, By_FishBase* fish);
};
