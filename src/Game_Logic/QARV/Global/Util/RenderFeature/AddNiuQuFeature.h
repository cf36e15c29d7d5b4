#pragma once
// On its own camera: grabs the screen into "_GrabScreenTexture", then draws
// the transparent objects whose shaders carry the "GrabScreen" pass tag.
#include <memory>

#include "Game_Logic/QARV/Global/Util/RenderFeature/GrabScreenPass.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderObjectsPass.h"

namespace RenderPipeline::RenderFeature {

class AddNiuQuFeature : public engine::Component {
public:
    int RenderPassEvent = engine::RenderPassEvent::AfterRenderingTransparents;
    int DownSampleScale = 2;
    engine::Ref<engine::Camera> _cameraData;
    std::shared_ptr<GrabScreenPass> _blitPass;
    engine::Ref<engine::Camera> _grabCamera;
    std::shared_ptr<engine::RenderObjectsPass> _niuquPass;

    std::shared_ptr<GrabScreenPass> GetRenderPass() const { return _blitPass; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void ResetPass();
    void OnBeginCameraRendering(engine::Camera* camera);
    void Unsubscribe();
    engine::Callback<void(engine::Camera*)> handler_;
};

}  // namespace RenderPipeline::RenderFeature
