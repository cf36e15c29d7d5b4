#pragma once
// What the render-state handlers of one fish body share: the fish, its
// renderer component, the body's renderers that take part and their material
// instances (each listed once), and the one property block of the fish.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class IFishEntity;
class FishRenderer;

class FishRenderStateContext {
public:
    static constexpr const char* kIgnoreTag = "FishPartIgnoreProjector";

    FishRenderStateContext(IFishEntity* fish, FishRenderer* renderer);
    ~FishRenderStateContext();
    FishRenderStateContext(const FishRenderStateContext&) = delete;
    FishRenderStateContext& operator=(const FishRenderStateContext&) = delete;

    IFishEntity* Fish = nullptr;
    FishRenderer* DefaultFishRenderer = nullptr;
    std::vector<std::shared_ptr<engine::Material>> FishMaterials;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> FishRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> FishMeshRenderers;
    // The fish type as decimal text (renderer and ice-effect names start with it).
    std::string TypeText;

    // Made on first use.
    engine::PropertyBlock& PropertyBlock();

private:
    void Collect(engine::Renderer* renderer);
    std::unique_ptr<engine::PropertyBlock> _propertyBlock;
};
