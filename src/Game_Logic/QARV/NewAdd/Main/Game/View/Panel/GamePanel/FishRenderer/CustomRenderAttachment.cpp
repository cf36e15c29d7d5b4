/*
 * Provides a mesh object that shows baked particles, and a shared stack that lends such objects
 * out. Get reactivates an idle attachment or creates one; the borrower bakes into RenderMesh and
 * passes material and bounds through SetRenderData. Release deactivates the object, which makes
 * onDisable strip the borrowed data.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomRenderAttachment.h"

#include "engine/core/SceneObject.h"

void CustomRenderAttachment::onCreate() {
    RenderMeshFilter = sceneObject()->add<engine::MeshFilter>();
    RenderMeshRenderer = sceneObject()->add<engine::MeshRenderer>();
    RenderMesh = std::make_shared<engine::Mesh>("[CustomRenderer]");
    RenderMesh->markDynamic();
    RenderMeshFilter->sharedMesh = RenderMesh;
}

// Drops the material and overrides of the last borrower, so an idle attachment neither keeps that
// material alive nor shows it to the next one.
void CustomRenderAttachment::onDisable() {
    if (!RenderMeshRenderer) return;
    RenderMeshRenderer->setSharedMaterial(nullptr);
    RenderMeshRenderer->setPropertyBlock(engine::PropertyBlock());
}

void CustomRenderAttachment::onDestroy() {
    if (RenderMeshFilter) RenderMeshFilter->sharedMesh = nullptr;
    RenderMesh.reset();
}

void CustomRenderAttachment::SetRenderData(std::shared_ptr<engine::Material> material, engine::Bounds bounds,
                                           const engine::PropertyBlock& block) {
    SetRenderData(std::move(material), bounds);
    if (RenderMeshRenderer) RenderMeshRenderer->setPropertyBlock(block);
}

void CustomRenderAttachment::SetRenderData(std::shared_ptr<engine::Material> material, engine::Bounds bounds) {
    if (!RenderMeshRenderer) return;
    // Replaces the renderer's bounds with the caller's, which carry the depth offset used for
    // sorting.
    RenderMeshRenderer->setBounds(bounds);
    RenderMeshRenderer->setSharedMaterial(std::move(material));
}

std::vector<engine::Ref<CustomRenderAttachment>>& CustomRenderAttachment::Pool::Stack() {
    static std::vector<engine::Ref<CustomRenderAttachment>> stack;
    return stack;
}

CustomRenderAttachment* CustomRenderAttachment::Pool::Get() {
    auto& stack = Stack();
    while (!stack.empty()) {
        CustomRenderAttachment* a = stack.back().get();
        stack.pop_back();
        if (!a) continue;  // gone with its scene
        a->sceneObject()->setActive(true);
        return a;
    }
    engine::SceneObject* o = engine::SceneObject::create("[CustomRenderAttachment]");
    return o->add<CustomRenderAttachment>();
}

// Release an attachment once per Get, and null the reference afterwards as the callers do. The
// stack does not look for duplicates, so an attachment pushed twice would be lent to two
// borrowers.
void CustomRenderAttachment::Pool::Release(CustomRenderAttachment* attachment) {
    if (!attachment) return;
    attachment->sceneObject()->setActive(false);
    Stack().emplace_back(attachment);
}
