#pragma once
// Fades the fish's alpha materials ("_Alpha") from 1 to 0 in steps of
// interval / period, one step every `interval` seconds (game clock); at 0 it
// hides the object, puts the alphas and the renderer's first material back
// and removes itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class RiZoda1_FishFadeOut : public engine::Component {
public:
    float period = 1;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<std::shared_ptr<engine::Material>> matList;
    float currAlpha = 1;
    float step = 0.1f;
    float interval = 0.1f;
    engine::Ref<engine::Renderer> render;
    std::shared_ptr<engine::Material> sharedMat_Init;
    // Fade steps run so far.
    int stepsRun = 0;

    static bool fades(const engine::Material& material);

    void onStart() override;
    void onUpdate() override;

private:
    void setAlpha(float alpha);
    int64_t nextStepAtNs_ = 0;  // game clock, so steps of exactly `interval` line up
    bool done_ = false;
};
