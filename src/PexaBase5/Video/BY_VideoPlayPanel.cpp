/*
 * Lends a pooled render texture to a video player while its component is enabled, and shows that
 * texture in one shared panel made on demand. onEnable hands the texture to the player and the
 * panel; onDisable, or onDestroy if it is still held, takes it off the player and gives it back.
 * Timeline events switch the panel's visibility through a listener that Start registers and
 * onDestroy removes. The hooks in VideoGameHooks supply the game state, the panel's object and the
 * events.
 */
#include "PexaBase5/Video/BY_VideoPlayPanel.h"

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/RenderTexturePool.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "engine/core/SceneObject.h"

// Whether the game runs is asked only when a panel has to be made; a live one is returned without
// that check.
BY_VideoPlayPanel* BY_VideoPlayPanel::GetInstance() {
    if (!_instance) {
        if (!VideoGameHooks::GameRunning() || !VideoGameHooks::getGameObject) return nullptr;
        engine::SceneObject* obj = VideoGameHooks::getGameObject(
            VideoGameHooks::GamePath() + "/game/fish_panel/qarv_specfish_panel/190/BY_VideoPlayPanel");
        if (!obj) return nullptr;
        obj->setName("BY_VideoPlayPanel");
        BY_VideoPlayPanel* panel = obj->add<BY_VideoPlayPanel>();
        // Set before the camera hook and Start run, so a nested GetInstance call finds this panel
        // instead of making a second.
        _instance = panel;
        if (engine::Transform* t = obj->transform()->find("video_rt")) panel->video_rt = t->sceneObject()->get<engine::TextureImage>();
        if (VideoGameHooks::attachToUiCamera) VideoGameHooks::attachToUiCamera(obj);
        panel->Start();
    }
    BY_VideoPlayPanel* panel = _instance.get();
    // Checked on each call, so a panel made before "uiroot" existed is attached by a later one.
    if (!panel->transform()->parent()) {
        if (engine::SceneObject* uiroot = engine::SceneObject::find("uiroot")) {
            panel->sceneObject()->setLayerRecursively(uiroot->layer());
            panel->transform()->setParent(uiroot->transform(), false);
            panel->transform()->setLocalScale({1, 1, 1});
            panel->transform()->setLocalPosition({0, 0, -500});
        }
    }
    return panel;
}

void BY_VideoPlayPanel::Start() {
    // A second run would register another listener, and listener_ can hold just one id for
    // removal.
    if (hasStarted) return;
    hasStarted = true;
    sceneObject()->setActive(false);
    if (VideoGameHooks::addTimelineVideoListener) {
        // The listener holds a Ref, not a bare this, so an event arriving after the panel is
        // destroyed does nothing.
        engine::Ref<BY_VideoPlayPanel> self(this);
        listener_ = VideoGameHooks::addTimelineVideoListener([self](int32_t flag) {
            if (self) self->OnTimeLineVideoEvent(flag);
        });
    }
}

void BY_VideoPlayPanel::OnTimeLineVideoEvent(int32_t flag) { sceneObject()->setActive(flag == 1); }

void BY_VideoPlayPanel::SetVideoRT(std::shared_ptr<engine::RenderTarget> rt, engine::VideoPlayer*) {
    engine::TextureImage* img = video_rt.get();
    if (!img) {
        LogManager::getInst()->LogError("video play error ...");
        return;
    }
    img->setRenderTarget(nullptr);
    img->setRenderTarget(std::move(rt));
}

engine::Transform* BY_VideoPlayPanel::GetTransform(const std::string& name) const { return transform()->find(name); }

engine::SceneObject* BY_VideoPlayPanel::GetGameObject(const std::string& name) const {
    engine::Transform* t = GetTransform(name);
    return t ? t->sceneObject() : nullptr;
}

void BY_VideoPlayPanel::onDestroy() {
    if (listener_ >= 0 && VideoGameHooks::removeTimelineVideoListener) VideoGameHooks::removeTimelineVideoListener(listener_);
    listener_ = -1;
    // Destroying some other instance must not clear the reference to the shared panel.
    if (_instance.get() == this) _instance = nullptr;
}

bool GenerateVideoRT::FishGameStop() { return !VideoGameHooks::GameRunning(); }

void GenerateVideoRT::onCreate() {
    _videoPlayer = sceneObject()->get<engine::VideoPlayer>();
    if (engine::VideoPlayer* p = _videoPlayer.get()) p->renderMode = engine::VideoRenderMode::RenderTexture;
}

void GenerateVideoRT::onEnable() {
    if (FishGameStop()) return;
    engine::RenderTargetDesc desc;
    desc.width = Width;
    desc.height = Height;
    desc.depthBits = 0;
    desc.format = RTFormat;
    RenderTexturePool* pool = RenderTexturePool::Instance();
    // Without a pool the texture is null, and the player and the panel are both given null.
    _renderTexture = pool ? pool->Get(desc) : nullptr;
    if (engine::VideoPlayer* p = _videoPlayer.get()) p->targetTexture = _renderTexture;
    if (BY_VideoPlayPanel* panel = BY_VideoPlayPanel::GetInstance()) panel->SetVideoRT(_renderTexture, _videoPlayer.get());
}

void GenerateVideoRT::GiveBack() {
    // The panel shows nothing rather than a texture the pool may hand out again.
    if (BY_VideoPlayPanel* panel = BY_VideoPlayPanel::GetInstance()) panel->SetVideoRT(nullptr, _videoPlayer.get());
    if (RenderTexturePool* pool = RenderTexturePool::Instance()) pool->Recycle(_renderTexture);
    // Clearing this marks the texture as returned: onDestroy after a completed onDisable stops at
    // its first check and does not recycle it twice.
    _renderTexture = nullptr;
}

void GenerateVideoRT::onDisable() {
    // The player lets go of the target before the pool gets it back, so it cannot draw into a
    // texture lent to someone else.
    if (engine::VideoPlayer* p = _videoPlayer.get()) p->targetTexture = nullptr;
    if (!FishGameStop()) GiveBack();
}

void GenerateVideoRT::onDestroy() {
    // Acts only when a texture is still held and the game is running.
    if (!_renderTexture || FishGameStop()) return;
    if (engine::VideoPlayer* p = _videoPlayer.get()) p->targetTexture = nullptr;
    GiveBack();
}
