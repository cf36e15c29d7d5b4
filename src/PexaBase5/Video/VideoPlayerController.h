#pragma once
// The simplest clip controller: forwards the engine player's prepare-completed
// and started events to script callbacks, which stay set.
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"
#include "engine/video/VideoPlayer.h"

class VideoPlayerController : public engine::Component {
public:
    using LuaFn = engine::lua::Callback<void(engine::VideoPlayer*)>;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    LuaFn onPreparedLua;
    LuaFn onStartedLua;

    void SetPreparedCallback(LuaFn callback) { onPreparedLua = std::move(callback); }
    void SetStartedCallback(LuaFn callback) { onStartedLua = std::move(callback); }

    void onCreate() override;
    void onDestroy() override;

private:
    engine::VideoPlayer* subscribed_ = nullptr;
    engine::lua::Callback<void(engine::VideoPlayer*)> prepared_, started_;
};
