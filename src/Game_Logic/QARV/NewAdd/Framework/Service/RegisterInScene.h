#pragma once
// The scenes a service is registered in, and a service class's declaration.
#include <cstdint>

namespace Framework::Service {

enum class RegisterInScene : int32_t {
    LOGIN_SCENE = 1,
    LOBBY_SCENE = 2,
    GAME_SCENE = 4,
};

constexpr RegisterInScene operator|(RegisterInScene a, RegisterInScene b) {
    return static_cast<RegisterInScene>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool hasScene(RegisterInScene set, RegisterInScene scene) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(scene)) != 0;
}

struct ServiceConfigure {
    RegisterInScene registerInScene = RegisterInScene::GAME_SCENE;
    bool releaseOnSceneChange = false;
};

}  // namespace Framework::Service
