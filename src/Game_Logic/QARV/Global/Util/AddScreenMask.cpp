/*
 * Draws a tinted full-screen quad over one camera and fades its alpha. Enabling builds the pass,
 * subscribes to the pipeline's begin-camera event and starts a fade-in, while disabling starts a
 * fade-out whose last step unsubscribes. Each fade takes its first step at once, and later steps
 * come from one shared LateUpdate hook that walks the masks with fades running. The fades only
 * write the material's colour; the event handler queues the pass that draws with it.
 */
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"

#include <algorithm>

#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/CameraPasses.h"
#include "engine/render/FullScreenMesh.h"

namespace RenderPipeline::RenderFeature {

AddScreenMaskPass::AddScreenMaskPass(std::string passName, int passEvent, std::shared_ptr<engine::Material> maskMat)
    : engine::RenderPass(passName, passEvent), m_maskMat(std::move(maskMat)), m_passName(std::move(passName)) {}

void AddScreenMaskPass::execute(engine::RenderContext& context, engine::CommandList& commands) {
    if (!m_maskMat) return;
    auto id = engine::Matrix4x4::identity();
    // Identity matrices let the mesh's own coordinates cover the screen whatever the camera's
    // position. The camera's matrices are put back afterwards, or later draws in this command list
    // would use the identity ones.
    commands.setViewProjectionMatrices(id, id);
    commands.drawMesh(engine::fullScreenMesh(), id, m_maskMat, 0, 0);
    if (context.camera)
        commands.setViewProjectionMatrices(context.camera->worldToCameraMatrix(), context.camera->projectionMatrix());
}

}  // namespace RenderPipeline::RenderFeature

namespace Common::Util {

namespace {
// Masks with a fade running; stepped once per frame, after the scripts' update.
std::vector<engine::Ref<AddScreenMask>>& fading() {
    static std::vector<engine::Ref<AddScreenMask>> v;
    return v;
}
}  // namespace

int32_t AddScreenMask::MatPropertyID() {
    static const int32_t id = engine::propertyId("_MaskColor");
    return id;
}

void AddScreenMask::onCreate() {
    m_camera = sceneObject()->get<engine::Camera>();
    m_cameraData = m_camera;
    if (!engine::Shaders::find(kShaderName)) {
        LogManager::getInst()->LogError("AddScreenMask: Shader.Find failed, Qv/Universal/Other/ScreenMask is null",
                                        __FILE__, __LINE__);
        // Without the shader no material exists, so ResetPass builds no pass and the camera
        // handler has nothing to queue.
        setEnabled(false);
        return;
    }
    m_maskMat = std::make_shared<engine::Material>(kShaderName);
}

void AddScreenMask::ResetPass() {
    if (!m_cameraData || !m_maskMat) return;
    std::string name = PassName.empty() ? sceneObject()->name() + " Runtime Add Pass" : PassName;
    m_blitPass = std::make_shared<RenderPipeline::RenderFeature::AddScreenMaskPass>(name, RenderPassEvent, m_maskMat);
}

void AddScreenMask::Subscribe() {
    // The handler is made once and kept, because Unsubscribe must hand the same callback to
    // remove.
    if (!handler_) handler_ = engine::Callback<void(engine::Camera*)>([this](engine::Camera* c) { OnBeginCameraRendering(c); });
    engine::RenderPipeline::current().beginCameraRendering.add(handler_);
    subscribed_ = true;
}

void AddScreenMask::Unsubscribe() {
    if (handler_) engine::RenderPipeline::current().beginCameraRendering.remove(handler_);
    subscribed_ = false;
}

void AddScreenMask::onEnable() {
    // Rebuilt on each enable, so changes to PassName or RenderPassEvent take effect the next time
    // the mask is shown.
    ResetPass();
    Subscribe();
    MaskFadeEff(true, false);
}

// The subscription is left in place here, since without it the fade-out would not be drawn.
void AddScreenMask::onDisable() { MaskFadeEff(false, true); }

void AddScreenMask::onDestroy() {
    fades_.clear();
    // The handler captures this, so it must leave the pipeline before the object goes.
    Unsubscribe();
}

void AddScreenMask::Show() {
    if (FishGameStop() || enabled()) return;
    setEnabled(true);
}

// The colour is taken only when the mask is hidden; while it is enabled the call changes nothing.
// It is set before enabling because the fade-in copies maskColor when it starts.
void AddScreenMask::Show(engine::Color color) {
    if (FishGameStop() || enabled()) return;
    maskColor = color;
    setEnabled(true);
}

void AddScreenMask::Hide() {
    if (enabled()) setEnabled(false);
}

void AddScreenMask::ChangeMaskColor(engine::Color color) {
    if (FishGameStop()) return;
    if (!m_maskMat) {
        LogManager::getInst()->LogError("Mask mat is null!", __FILE__, __LINE__);
        return;
    }
    m_maskMat->setColor(MatPropertyID(), color);
}

void AddScreenMask::OnBeginCameraRendering(engine::Camera* camera) {
    // The event is raised with a camera as argument, and only this object's own camera gets the
    // pass.
    if (FishGameStop() || !camera || camera != m_camera.get() || !m_cameraData || !m_blitPass) return;
    engine::CameraPasses::enqueue(camera, m_blitPass);
}

void AddScreenMask::MaskFadeEff(bool fadeIn, bool unsubscribeAtEnd) {
    if (FishGameStop()) return;
    Fade f;
    f.fadeIn = fadeIn;
    f.unsubscribeAtEnd = unsubscribeAtEnd;
    // Colour and alpha are copied, so changing maskColor during a fade shows only at its last
    // step.
    f.base = maskColor;
    f.baseAlpha = maskColor.a;
    f.duration = fadeIn ? fadeInDuration : fadeOutDuration;
    f.startFrame = engine::Time::frameCount();
    // The first step runs at once, as a started routine does.
    if (!StepFade(f)) return;
    fades_.push_back(f);
    auto& list = fading();
    // A mask is listed once however many fades it has, because StepAllFades steps all of a mask's
    // fades per entry.
    if (std::none_of(list.begin(), list.end(), [&](const engine::Ref<AddScreenMask>& r) { return r.get() == this; }))
        list.emplace_back(this);
    engine::EngineHost::addPhaseHook(engine::Phase::LateUpdate, "AddScreenMask.fades", [] { StepAllFades(); });
}

bool AddScreenMask::StepFade(Fade& f) {
    if (f.elapsed < f.duration) {
        // Share of the full alpha. Halfway through a 0.3 second fade, at 0.15, it is 0.5 in both
        // directions, so the default alpha of about 0.9 becomes about 0.45. A duration of 0 skips
        // this branch and goes straight to the end.
        float t = f.fadeIn ? f.elapsed / fadeInDuration : 1 - f.elapsed / fadeOutDuration;
        ChangeMaskColor({f.base.r, f.base.g, f.base.b, f.baseAlpha * t});
        f.elapsed += engine::Time::deltaTime();
        return true;
    }
    if (FishGameStop()) return false;
    // Also runs after a fade-out and restores the full colour; the unsubscription follows in the
    // same step.
    ChangeMaskColor(maskColor);
    if (f.unsubscribeAtEnd) Unsubscribe();
    return false;
}

void AddScreenMask::StepAllFades() {
    // Takes the list and empties it, then puts back only masks that still have fades. Destroyed
    // masks drop out through their null reference.
    auto list = fading();
    fading().clear();
    int frame = engine::Time::frameCount();
    for (auto& ref : list) {
        AddScreenMask* m = ref.get();
        if (!m) continue;
        // Routines in start order; one started this frame already took its first step.
        for (size_t i = 0; i < m->fades_.size();) {
            if (m->fades_[i].startFrame == frame) {
                ++i;
                continue;
            }
            Fade f = m->fades_[i];
            bool alive = m->StepFade(f);
            if (alive) m->fades_[i++] = f;
            else m->fades_.erase(m->fades_.begin() + static_cast<long>(i));
        }
        if (!m->fades_.empty() &&
            std::none_of(fading().begin(), fading().end(), [&](const engine::Ref<AddScreenMask>& r) { return r.get() == m; }))
            fading().push_back(ref);
    }
}

}  // namespace Common::Util
