/*
 * Writes the configured queue number into the renderer's shared material, at start and on each
 * update.
 */
#include "Game_Logic/QARV/Global/Util/QARV_LbPanelRenderQueue.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void QARV_LbPanelRenderQueue::onStart() {
    _cachedRenderer = sceneObject()->get<engine::Renderer>();
    onUpdate();
}

void QARV_LbPanelRenderQueue::onUpdate() {
    // While the game is stopped nothing is applied and runOnlyOnce is not used up, so the single
    // run waits for the game.
    if (FishGameStop()) return;
    apply();
}

void QARV_LbPanelRenderQueue::apply() {
    if (!_cachedRenderer) _cachedRenderer = sceneObject()->get<engine::Renderer>();
    engine::Renderer* renderer = _cachedRenderer.get();
    if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->renderQueue = renderQueue;
    if (runOnlyOnce) setEnabled(false);
}
