#pragma once
// Sets the render queue of its renderer's shared material (so of every object
// sharing that material) before its first frame and every frame while the game
// runs; with runOnlyOnce it disables itself after the first time it applied.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
}

class QARV_LbPanelRenderQueue : public FishBehaviour {
public:
    int32_t renderQueue = 3000;
    bool runOnlyOnce = false;
    engine::Ref<engine::Renderer> _cachedRenderer;

    void onStart() override;
    void onUpdate() override;

private:
    void apply();
};
