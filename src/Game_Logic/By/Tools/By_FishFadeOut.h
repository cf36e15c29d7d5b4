#pragma once
// Fades a dying fish's body out: lowers "_Alpha" of every "WaveLight" material
// below it in steps of interval seconds over `period`, then hides the body,
// restores the materials and removes itself. A period or interval of 0 or less
// ends at once.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class By_FishFadeOut : public engine::Component {
public:
    float period = 1;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<std::shared_ptr<engine::Material>> matList;
    float currAlpha = 1;
    float step = 0.1f;
    float interval = 0.1f;
    engine::Ref<engine::Renderer> render;
    std::shared_ptr<engine::Material> sharedMat_Init;

    void onStart() override;
    void fadeOut();

private:
    void setAlpha(float alpha);
    void finish();
    engine::Task later();
};
