/*
 * Collects the fading materials once at start, then lowers one shared alpha value on all of them,
 * at most one step per update. The last step restores everything before the object is hidden, so a
 * reused object or shared material does not stay transparent.
 */
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FishFadeOut.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

bool RiZoda1_FishFadeOut::fades(const engine::Material& material) {
    const std::string& shader = material.shaderName();
    // Matches by substring, so shader names that merely contain one of these also fade.
    for (std::string_view name : {"WaveLight", "WaveLightTwoPass", "PKFish_FISH_Common_New", "PKFish_FISH_HJ"})
        if (shader.find(name) != std::string::npos) return true;
    return false;
}

void RiZoda1_FishFadeOut::setAlpha(float alpha) {
    const int32_t id = engine::propertyId("_Alpha");
    for (const auto& m : matList) m->setFloat(id, alpha);
}

void RiZoda1_FishFadeOut::onStart() {
    step = interval / period;
    for (engine::Renderer* r : sceneObject()->getAllInChildren<engine::Renderer>(true)) {
        renderers.emplace_back(r);
        for (const auto& m : r->materials())
            if (m && fades(*m)) matList.push_back(m);
    }
    setAlpha(currAlpha);
    nextStepAtNs_ = engine::Time::timeNs() + engine::Time::toNs(interval);
}

void RiZoda1_FishFadeOut::onUpdate() {
    if (done_ || engine::Time::timeNs() < nextStepAtNs_) return;
    ++stepsRun;
    currAlpha -= step;
    if (currAlpha > 0) {
        setAlpha(currAlpha);
        // Advances from the planned time, not from now, so a late frame does not stretch the fade.
        // With interval 0.25 and period 1 the alphas are 0.75, 0.5 and 0.25, and the fourth step
        // ends it.
        nextStepAtNs_ += engine::Time::toNs(interval);
        return;
    }
    done_ = true;
    currAlpha = 1;
    setAlpha(1);
    if (engine::Renderer* r = render.get()) r->setSharedMaterial(sharedMat_Init);
    engine::destroy(this);
    sceneObject()->setActive(false);
}
