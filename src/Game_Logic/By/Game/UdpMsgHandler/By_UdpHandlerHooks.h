#pragma once
// What the message handlers ask of fish kinds they do not know: the bonus
// fish's hit and the numb fish's lightning chain. The kinds install these;
// without them the hit is the fish's own and the chain is not drawn.
#include <functional>
#include <vector>

#include "engine/core/Vector.h"

class By_FishBase;
class By_GameContain;

class By_UdpHandlerHooks {
public:
    By_UdpHandlerHooks() = delete;

    static inline std::function<void(By_FishBase*)> s_playBonusHit;
    static inline std::function<void(By_FishBase*, const std::vector<engine::Vector3>&)> s_showLighting;

    static void PlayBonusHit(By_FishBase* fish);
    static void ShowLighting(By_FishBase* numbFish, const std::vector<engine::Vector3>& positions);
    // The fish body's screen point through the fish camera.
    static engine::Vector3 ScreenPosOf(By_GameContain* game, By_FishBase* fish);
    // That point taken into the UI camera's world.
    static engine::Vector3 UiPosOf(By_GameContain* game, By_FishBase* fish);
};
