/*
 * Registers one Phase::Media hook, however often it is called, that steps the VideoPlayers before
 * the MediaPlayers.
 */
#include "engine/video/VideoClock.h"

#include "engine/core/EngineHost.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void installVideoClock() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::Media, "engine.video", [] {
        VideoPlayer::updateAll();
        MediaPlayer::updateAll();
    });
}

}  // namespace engine
