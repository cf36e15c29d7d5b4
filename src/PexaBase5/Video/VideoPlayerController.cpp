/*
 * Subscribes two handlers to the engine player on creation, each passing its event to the script
 * callback set at that moment, and takes them off again on destruction.
 */
#include "PexaBase5/Video/VideoPlayerController.h"

#include "PexaBase5/Video/VideoCallbacks.h"
#include "engine/core/SceneObject.h"

void VideoPlayerController::onCreate() {
    if (!videoPlayer) videoPlayer = sceneObject()->get<engine::VideoPlayer>();
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    engine::Ref<VideoPlayerController> self(this);
    prepared_ = [self](engine::VideoPlayer* p) {
        if (self) videocb::callKept("VideoPlayerController.onPrepared", self->onPreparedLua, p);
    };
    started_ = [self](engine::VideoPlayer* p) {
        if (self) videocb::callKept("VideoPlayerController.onStarted", self->onStartedLua, p);
    };
    player->prepareCompleted.add(prepared_);
    player->started.add(started_);
    subscribed_ = player;
}

void VideoPlayerController::onDestroy() {
    // The subscribed_ field is a plain pointer that does not keep its player alive, so it is used
    // only while videoPlayer still yields that same player.
    if (subscribed_ && videoPlayer.get() == subscribed_) {
        subscribed_->prepareCompleted.remove(prepared_);
        subscribed_->started.remove(started_);
    }
    subscribed_ = nullptr;
    onPreparedLua.reset();
    onStartedLua.reset();
}
