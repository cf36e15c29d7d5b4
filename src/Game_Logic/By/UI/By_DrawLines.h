#pragma once
// The collision view: on the main camera's object, after the camera has
// drawn, every live fish's screen outline in red and a short black mark at
// its speak point, in a flat projection of the screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
}

class By_DrawLines : public engine::Component {
public:
    static constexpr const char* kShader = "Custom/AddtiveWithRect";
    static constexpr float kMarkLength = 20.0f;  // pixels

    std::shared_ptr<engine::Material> mat;
    bool drawInfo = false;

    void ShowCollision(bool show);
    void onPostRender() override;
};
