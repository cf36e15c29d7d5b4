#pragma once
// Darkens one camera's picture with a full-screen tinted quad, faded in when
// shown and out when hidden. The fade-out keeps drawing (the begin-camera
// subscription stays) until it completes.
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"

namespace RenderPipeline::RenderFeature {

class AddScreenMaskPass : public engine::RenderPass {
public:
    AddScreenMaskPass(std::string passName, int passEvent, std::shared_ptr<engine::Material> maskMat);
    void execute(engine::RenderContext& context, engine::CommandList& commands) override;

    std::shared_ptr<engine::Material> m_maskMat;
    std::string m_passName;
};

}  // namespace RenderPipeline::RenderFeature

namespace Common::Util {

class AddScreenMask : public FishBehaviour {
public:
    static constexpr const char* kShaderName = "Qv/Universal/Other/ScreenMask";
    static constexpr int kBeforeRenderingOpaques = 250;

    std::string PassName;  // empty: the object's name and " Runtime Add Pass"
    int RenderPassEvent = kBeforeRenderingOpaques;
    engine::Color maskColor{0, 0, 0, 230.0f / 255.0f};
    std::shared_ptr<engine::Material> m_maskMat;
    float fadeOutDuration = 0.3f;
    float fadeInDuration = 0.3f;
    engine::Ref<engine::Camera> m_cameraData;
    std::shared_ptr<RenderPipeline::RenderFeature::AddScreenMaskPass> m_blitPass;
    static int32_t MatPropertyID();
    engine::Ref<engine::Camera> m_camera;

    void Show();
    void Show(engine::Color color);
    void Hide();
    void ChangeMaskColor(engine::Color color);
    bool subscribed() const { return subscribed_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Fade {
        bool fadeIn = true;
        bool unsubscribeAtEnd = false;
        engine::Color base;
        float baseAlpha = 0;
        float duration = 0;
        float elapsed = 0;
        int startFrame = 0;
    };
    void ResetPass();
    void Subscribe();
    void Unsubscribe();
    void MaskFadeEff(bool fadeIn, bool unsubscribeAtEnd);
    // One step of the routine; false when it has ended.
    bool StepFade(Fade& fade);
    void OnBeginCameraRendering(engine::Camera* camera);
    static void StepAllFades();

    std::vector<Fade> fades_;
    bool subscribed_ = false;
    engine::Callback<void(engine::Camera*)> handler_;
};

}  // namespace Common::Util
