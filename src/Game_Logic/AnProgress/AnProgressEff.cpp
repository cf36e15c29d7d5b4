/*
 * Clamps the progress to 0..1, turns it into a mask offset and applies that to each image that has
 * a material.
 */
#include "Game_Logic/AnProgress/AnProgressEff.h"

#include "engine/render/Material.h"

void AnProgressEff::setProgress(float v) {
    float offset;
    if (v < 0) {
        _progress = 0;
        offset = 0.3f;
    } else if (v > 1) {
        _progress = 1;
        offset = 0.178f - 0.8f;
    } else if (v <= 0.5f) {
        _progress = v;
        // A quarter gives 0.3 - 0.165 = 0.135.
        offset = 0.3f - 0.66f * v;
    } else {
        _progress = v;
        // Just below 1 this nears -0.622, the clamped value.
        offset = 0.178f - 0.8f * v * v;
    }
    effProgress = offset;
    const int32_t mask = engine::propertyId("_mask");
    for (const auto& ref : imgs)
        if (engine::Image* img = ref.get())
            if (auto m = img->materialForRendering()) m->setTextureOffset(mask, {0, offset});
}
