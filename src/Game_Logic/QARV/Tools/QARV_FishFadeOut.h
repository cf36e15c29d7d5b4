#pragma once
// A timed fade-out of a body: "_Alpha" of its "WaveLight" materials goes from
// 1 to 0 in steps of interval / period, then the object switches off.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class QARV_FishFadeOut : public FishBehaviour {
public:
    float period = 1;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<std::shared_ptr<engine::Material>> matList;
    float currAlpha = 1;
    float step = 0.1f;
    float interval = 0.1f;
    engine::Ref<engine::Renderer> render;
    std::shared_ptr<engine::Material> sharedMat_Init;

    QARV_FishFadeOut() = default;
    QARV_FishFadeOut(const QARV_FishFadeOut& o)
        : FishBehaviour(o), period(o.period), currAlpha(o.currAlpha), step(o.step), interval(o.interval),
          sharedMat_Init(o.sharedMat_Init) {}

    void onStart() override;
    void onUpdate() override;
    // Steps taken so far (tests).
    int32_t StepsTaken() const { return m_steps; }

private:
    void Step();
    void SetAlpha(float a);
    int64_t m_nextStep = -1;  // game time (ns) of the next step; -1: none scheduled
    int32_t m_steps = 0;
};
