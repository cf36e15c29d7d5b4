#pragma once
// The game's camera service: its main camera. No class of the game declares
// one, so a look-up finds none unless a scene registers an implementation.
#include <string_view>

#include "Game_Logic/QARV/NewAdd/Framework/Service/IGameService.h"

namespace engine {
class Camera;
}

namespace Framework::Service {

class ICameraService : public virtual IGameService {
public:
    static constexpr std::string_view SimpleName = "ICameraService";
    // None when the game has no main camera.
    virtual engine::Camera* GetMainCamera() = 0;
};

}  // namespace Framework::Service
