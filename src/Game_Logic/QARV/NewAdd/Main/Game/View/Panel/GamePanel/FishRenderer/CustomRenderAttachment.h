#pragma once
// A pooled mesh object that draws one baked particle system for the custom
// fish renderer. The pool is shared by every custom renderer and never
// destroys an attachment (they go with their scene).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

class CustomRenderAttachment : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> RenderMesh;
    engine::Ref<engine::MeshFilter> RenderMeshFilter;
    engine::Ref<engine::MeshRenderer> RenderMeshRenderer;

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

    std::shared_ptr<engine::Mesh> GetRenderMesh() const { return RenderMesh; }
    void SetRenderData(std::shared_ptr<engine::Material> material, engine::Bounds bounds,
                       const engine::PropertyBlock& block);
    void SetRenderData(std::shared_ptr<engine::Material> material, engine::Bounds bounds);

    class Pool {
    public:
        static CustomRenderAttachment* Get();
        static void Release(CustomRenderAttachment* attachment);
        static std::vector<engine::Ref<CustomRenderAttachment>>& Stack();
    };
};
