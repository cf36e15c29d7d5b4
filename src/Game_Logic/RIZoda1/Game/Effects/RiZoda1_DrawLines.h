#pragma once
// Draws every living fish's collision outline in red, and a black stroke at
// its speech-bubble anchor, after the main camera renders, while drawing is
// on (a debug aid). Coordinates run 0..1 over the screen.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

class RiZoda1_DrawLines : public engine::Component {
public:
    static constexpr const char* kShader = "Custom/AddtiveWithRect";

    std::shared_ptr<engine::Material> mat;
    bool drawInfo = false;

    void ShowCollision(bool show);
    void onPostRender() override;
};
