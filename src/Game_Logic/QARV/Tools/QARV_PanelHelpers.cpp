/*
 * Sets up panel components from the objects around them: a label in the parents, materials in the
 * children, a canvas on the same object. The components share no state, and each one does its work
 * in its own engine hook or when it is called.
 */
#include "Game_Logic/QARV/Tools/QARV_PanelHelpers.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"

void ParticleChange::onStart() {
    if (!changeRenderQ) return;
    engine::Label* text = sceneObject()->getInParent<engine::Label>(true);
    if (!text) {
        LogManager::getInst()->LogError("there is no Text component in parent!");
        // Without a label the material list and _registCallBack stay as they were.
        return;
    }
    _mainPanel = text;
    _registCallBack = true;
    _listMaterials.clear();
    for (engine::Renderer* r : sceneObject()->getAllInChildren<engine::Renderer>(false))
        if (auto m = r->material()) _listMaterials.push_back(m);
}

void FishPerformPanelRaycasterControl::onEnable() {
    // No UI manager in this game (it always answers none): nothing to follow.
}

void FishPerformPanelRaycasterControl::OnFullScreenPanelChange(bool shown) {
    for (auto& r : raycasters)
        if (engine::GraphicRaycaster* g = r.get()) g->setEnabled(!shown);
}

// The values are stored even when there is no canvas. onStart passes the two fields themselves, so
// the assignments then change nothing and only the canvas is updated.
void SetCanvasSortingLayer::SetSortingLayer(int32_t order, const std::string& layerName) {
    sortingOrder = order;
    sortingLayerName = layerName;
    if (engine::Canvas* c = sceneObject()->get<engine::Canvas>()) {
        c->setSortingOrder(order);
        c->setSortingLayerName(layerName);
    }
}

void FindUICamera::onCreate() {
    engine::SceneObject* effects = engine::SceneObject::find("UIEffect");
    engine::Camera* cam = effects ? effects->getInChildren<engine::Camera>(false) : nullptr;
    // When "UIEffect" or its camera is not found, the canvas is given a null camera.
    if (engine::Canvas* c = sceneObject()->get<engine::Canvas>()) c->setWorldCamera(cam);
}
