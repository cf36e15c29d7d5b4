/*
 * Records the starting scale of each particle emitter below the object at creation, then scales
 * from that record, so repeated calls do not shrink an effect twice.
 */
#include "Game_Logic/QARV/Global/Util/UIParticleScale.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Particles.h"

namespace Common::Util {

void UIParticleScale::onCreate() {
    for (auto* ps : sceneObject()->getAllInChildren<engine::ParticleEmitter>(true))
        scaleDatas.push_back({engine::Ref<engine::Transform>(ps->transform()), ps->transform()->localScale()});
}

void UIParticleScale::onStart() { SetScale(); }

void UIParticleScale::SetScale() {
    if (FishGameStop()) return;
    const auto& screen = engine::Platform::current().screen;
    if (designHeight == 0.0f || screen.height() == 0) return;
    const float design = designWidth / designHeight;
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    // The default 1280 x 720 design is 1.778; a 1024 x 768 screen is 1.333, giving 0.75. A wider
    // screen keeps 1.
    const float factor = design > aspect ? aspect / design : 1.0f;
    for (auto& d : scaleDatas)
        if (d.transform) d.transform->setLocalScale(d.beginScale * factor);
}

}  // namespace Common::Util
