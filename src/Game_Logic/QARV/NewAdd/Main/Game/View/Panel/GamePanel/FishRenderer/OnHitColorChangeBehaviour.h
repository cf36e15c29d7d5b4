#pragma once
// The hit look of one fish body: the overlay colour rises within 0.05 s,
// holds 0.3 s, pulses until the hit ends, then fades out over 0.3 s. It is
// written into each material's "_OverlayColor" and into the fish's shared
// property block of every collected renderer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class FishRenderStateContext;

class IOnHitBehaviour {
public:
    virtual ~IOnHitBehaviour() = default;
    virtual void EnableBehaviour() = 0;
    virtual void DisableBehaviour() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void ForceReset() = 0;
};

class OnHitColorChangeBehaviour : public IOnHitBehaviour {
public:
    enum class EHitColorState : uint8_t { Normal = 0, FadeIn = 1, EnterStay = 2, Stay = 3, FadeOut = 4 };

    struct MaterialInfo {
        std::shared_ptr<engine::Material> material;
        bool isRimEnable = false;
        engine::Color hitColor{0, 0, 0, 0};
    };

    static constexpr const char* HIT_ENABLE_KEYWORD = "_ON_HIT";
    static constexpr const char* RIM_ENABLE_KEYWORD = "_RIM_ON";
    static constexpr float CHANGE_DURATION = 0.05f;
    static constexpr float RESTORE_DURATION = 0.3f;
    static constexpr float ENTER_STAY_DURATION = 0.3f;

    explicit OnHitColorChangeBehaviour(FishRenderStateContext& context);

    void EnableBehaviour() override;
    void DisableBehaviour() override;
    void OnUpdate(float deltaTime) override;
    void ForceReset() override;

    EHitColorState State() const { return _state; }
    const std::vector<MaterialInfo>& MaterialInfos() const { return _fishMaterialInfos; }
    // The colour the renderers get: the first record with a colour.
    engine::Color ReferenceColor() const;

private:
    void Rise(float p);
    void Pulse();
    void Fade(float p);
    void ApplyToRenderers(engine::Color color);
    void ClearLook();

    int32_t _overlayColor;
    EHitColorState _state = EHitColorState::Normal;
    float _timer = 0;
    float _enterStayTimer = 0;
    std::vector<MaterialInfo> _fishMaterialInfos;
    const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& _fishRenderers;
    const std::vector<engine::Ref<engine::MeshRenderer>>& _fishMeshRenderers;
    engine::PropertyBlock& _block;
};
