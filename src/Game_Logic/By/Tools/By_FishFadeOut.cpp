/*
 * Runs a chain of short tasks: later waits one interval and calls fadeOut, which lowers currAlpha
 * and starts the next later, until the value reaches 0 and finish ends the chain.
 */
#include "Game_Logic/By/Tools/By_FishFadeOut.h"

#include "engine/core/SceneObject.h"

namespace {
const int32_t kAlpha = engine::propertyId("_Alpha");
}

void By_FishFadeOut::onStart() {
    renderers.clear();
    matList.clear();
    for (engine::Renderer* r : sceneObject()->getAllInChildren<engine::Renderer>(true)) {
        renderers.emplace_back(r);
        for (const auto& m : r->materials())
            if (m && m->shaderName().find("WaveLight") != std::string::npos) matList.push_back(m);
    }
    if (period <= 0 || interval <= 0) {
        finish();
        return;
    }
    // A period of 2 with an interval of 0.5 gives 0.25, so the fourth step reaches 0 and finishes.
    step = 1.0f / period * interval;
    setAlpha(currAlpha);
    startTask(later());
}

engine::Task By_FishFadeOut::later() {
    co_await engine::seconds(interval);
    fadeOut();
}

void By_FishFadeOut::fadeOut() {
    currAlpha -= step;
    if (currAlpha <= 0) {
        finish();
        return;
    }
    setAlpha(currAlpha);
    startTask(later());
}

void By_FishFadeOut::setAlpha(float alpha) {
    for (const auto& m : matList) m->setFloat(kAlpha, alpha);
}

void By_FishFadeOut::finish() {
    sceneObject()->setActive(false);
    // The materials outlive this component, so their alpha goes back to 1, after the object is
    // hidden.
    currAlpha = 1;
    setAlpha(1);
    if (engine::Renderer* r = render.get()) r->setSharedMaterial(sharedMat_Init);
    engine::destroy(this);
}
