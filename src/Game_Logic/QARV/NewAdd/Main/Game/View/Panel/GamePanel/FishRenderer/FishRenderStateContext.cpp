/*
 * Gathers the renderers and material instances of one fish body when the context is built, so that
 * the state handlers need not search the scene tree. Skinned and plain mesh renderers go into
 * separate lists, and in each list those named after the fish type come before the rest. The
 * constructor also turns off shadows and light probes on every skinned renderer, whether or not it
 * is collected.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateContext.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderer.h"
#include "engine/core/SceneObject.h"

namespace {

bool startsWith(const std::string& name, const std::string& prefix) { return name.rfind(prefix, 0) == 0; }

bool usesStandardPbr(const engine::Renderer& r) {
    for (const auto& m : r.sharedMaterials())
        if (m && m->shaderName() == "QvGame/URP_StandardPBR") return true;
    return false;
}

template <class T>
bool contains(const std::vector<engine::Ref<T>>& list, const engine::Renderer* r) {
    return std::any_of(list.begin(), list.end(), [r](const engine::Ref<T>& x) { return x.get() == r; });
}

}  // namespace

FishRenderStateContext::FishRenderStateContext(IFishEntity* fish, FishRenderer* renderer)
    : Fish(fish), DefaultFishRenderer(renderer) {
    // A QARV_FishBase supplies its own type number; any other fish falls back to the FishID of its
    // entity data.
    if (auto* base = dynamic_cast<QARV_FishBase*>(fish))
        TypeText = std::to_string(base->m_iFishType);
    else if (fish)
        TypeText = std::to_string(fish->GetFishEntityData().FishID);
    engine::SceneObject* root = renderer ? renderer->sceneObject() : nullptr;
    // Without a scene object the lists stay empty, and handlers have nothing to change.
    if (!root) return;

    const auto skinned = root->getAllInChildren<engine::SkinnedMeshRenderer>(true);
    for (engine::SkinnedMeshRenderer* r : skinned) {
        r->lightProbeUsage = 0;
        // Reflection probes are turned off only for renderers that use this one shader; others
        // keep their setting.
        if (usesStandardPbr(*r)) r->reflectionProbeUsage = 0;
        r->shadowCastingMode = 0;
        r->receiveShadows = false;
        // For type 12, a part named "12_body" is collected in this pass and "fin" in the next.
        // This pass does not check the ignore tag, so a tagged part with a matching name is listed
        // too, and users of the list may have to test the tag.
        if (startsWith(r->sceneObject()->name(), TypeText)) Collect(r);
    }
    for (engine::SkinnedMeshRenderer* r : skinned)
        if (!contains(FishRenderers, r) && !r->sceneObject()->compareTag(kIgnoreTag)) Collect(r);

    // Skinned renderers are mesh renderers here; they were handled above.
    std::vector<engine::MeshRenderer*> meshes;
    for (engine::MeshRenderer* r : root->getAllInChildren<engine::MeshRenderer>(true))
        if (!dynamic_cast<engine::SkinnedMeshRenderer*>(r)) meshes.push_back(r);
    for (engine::MeshRenderer* r : meshes)
        if (startsWith(r->sceneObject()->name(), TypeText) && !r->sceneObject()->compareTag(kIgnoreTag)) Collect(r);
    for (engine::MeshRenderer* r : meshes)
        if (!contains(FishMeshRenderers, r) && !r->sceneObject()->compareTag(kIgnoreTag)) Collect(r);
}

void FishRenderStateContext::Collect(engine::Renderer* renderer) {
    if (auto* s = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer))
        FishRenderers.emplace_back(s);
    else
        FishMeshRenderers.emplace_back(static_cast<engine::MeshRenderer*>(renderer));
    // Duplicates are found by pointer, so a material shared by two renderers is listed once and a
    // handler looping over the list changes it once.
    for (const auto& m : renderer->materials())
        if (m && std::find(FishMaterials.begin(), FishMaterials.end(), m) == FishMaterials.end())
            FishMaterials.push_back(m);
}

engine::PropertyBlock& FishRenderStateContext::PropertyBlock() {
    if (!_propertyBlock) _propertyBlock = std::make_unique<engine::PropertyBlock>();
    return *_propertyBlock;
}

FishRenderStateContext::~FishRenderStateContext() {
    if (_propertyBlock) _propertyBlock->clear();
    _propertyBlock.reset();
    FishMaterials.clear();
}
