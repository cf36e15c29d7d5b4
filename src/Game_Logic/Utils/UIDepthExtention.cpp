/*
 * Collects the child renderers once and gives them all the same sorting order, passing over those
 * destroyed since.
 */
#include "Game_Logic/Utils/UIDepthExtention.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

void UIDepthExtention::SetDepth(int32_t order) {
    if (!collected_) {
        collected_ = true;
        for (auto* r : sceneObject()->getAllInChildren<engine::Renderer>(false)) renders.emplace_back(r);
    }
    for (auto& r : renders)
        if (r) r->sortingOrder = order;
}
