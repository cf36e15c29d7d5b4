#pragma once
// Under an overlay camera, draws the fish's particle systems through pooled
// mesh attachments instead of their own renderers: each live system (and its
// trails) is baked every frame, and the baked bounds are pushed back along
// the view by SortDistance per place in the sorted list, so the distance sort
// of transparent objects keeps the list's order. It also tells the camera's
// grab-screen pass whether any baked particle needs the grabbed screen.
#include <memory>
#include <optional>
#include <vector>

#include "Game_Logic/QARV/Global/Util/RenderFeature/GrabScreenPass.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomRenderAttachment.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"

class CustomFishRenderer : public engine::Component {
public:
    struct CameraData {
        engine::Ref<engine::Camera> RenderCamera;
        // Its pipeline settings: the render type and whether they are on.
        engine::Ref<engine::Camera> RenderCameraData;
        std::shared_ptr<RenderPipeline::RenderFeature::GrabScreenPass> GrabScreenPass;
    };
    struct SortData {
        float CameraDistance = 0;
        int _sortingLayerID = 0;
        int _sortingOrder = 0;
        float _sortingFudge = 0;
    };
    class RendererData {
    public:
        engine::Ref<engine::ParticleEmitter> ParticleRenderer;
        // The emitter is the system and its renderer in one.
        engine::Ref<engine::ParticleEmitter> ParticleSystem;
        engine::Ref<engine::SceneObject> ParticleObject;
        bool IsTrailRenderer = false;
        std::shared_ptr<engine::Material> ParticleMaterial;
        std::unique_ptr<engine::PropertyBlock> MaterialPropertyBlock;
        engine::Ref<CustomRenderAttachment> Attachment;
        SortData Sort;
        bool IsGrabScreenShader = false;

        void Clear();
        bool NeedsSkipping() const;
    };

    static constexpr const char* kGrabScreenLightMode = "GrabScreen";

    bool HasGrabScreenParticle = false;
    float SortDistance = 1;
    std::vector<CameraData> _renderCameraList;
    std::vector<engine::Ref<engine::ParticleEmitter>> _particleSystemRenderers;
    std::optional<CameraData> _currentCamera;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<std::unique_ptr<RendererData>> _particleSystemRendererArr;

    CustomFishRenderer() = default;
    CustomFishRenderer(const CustomFishRenderer& other);

    void AddParticleRenderer(const std::vector<engine::ParticleEmitter*>& renderers);
    void RemoveParticleRenderer(const std::vector<engine::ParticleEmitter*>& renderers);
    static bool CheckParticleCanBake(const engine::ParticleEmitter* renderer);
    // The table's distortion shaders, whose first pass samples the grabbed screen.
    static void DeclareGrabScreenShaders();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    void AddParticleRendererData(engine::ParticleEmitter* renderer);
    void RefreshList();
    void ChooseCamera();
    bool TakingOver() const;
};
