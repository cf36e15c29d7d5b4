#pragma once
// The shared full-screen panel of the fishing game's timeline clips, shown
// while a timeline's clip plays and hidden when it pauses; and the component
// that gives an object's engine player a pooled render texture while enabled
// and shows it in the panel. A texture given back to the pool is no longer
// shown.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

class BY_VideoPlayPanel : public engine::Component {
public:
    static inline engine::Ref<BY_VideoPlayPanel> _instance;
    engine::Ref<engine::TextureImage> video_rt;
    bool hasStarted = false;

    // Null while the game is not running and no panel exists.
    static BY_VideoPlayPanel* GetInstance();
    void SetVideoRT(std::shared_ptr<engine::RenderTarget> rt, engine::VideoPlayer* videoPlayer);
    engine::Transform* GetTransform(const std::string& name) const;
    engine::SceneObject* GetGameObject(const std::string& name) const;
    void Start();
    void OnTimeLineVideoEvent(int32_t flag);

    void onDestroy() override;

private:
    int listener_ = -1;
};

class GenerateVideoRT : public engine::Component {
public:
    std::shared_ptr<engine::RenderTarget> _renderTexture;
    int32_t Width = 1560;
    int32_t Height = 720;
    engine::RenderTextureFormat RTFormat = engine::RenderTextureFormat::ARGBHalf;
    engine::Ref<engine::VideoPlayer> _videoPlayer;

    // The game is not running.
    static bool FishGameStop();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void GiveBack();
};
