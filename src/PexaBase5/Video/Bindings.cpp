/*
 * Describes the clip controllers, the warm-up queue and a few clip helpers to scripts as tables of
 * names and member pointers, with small lambdas where a field or signature needs adapting.
 * registerVideoBindings is the entry point: it registers the engine's own video and render types
 * first, since these tables hand out players and render targets, then runs the two local
 * registration functions under a run-once key.
 */
#include "PexaBase5/Video/Bindings.h"

#include <string>
#include <vector>

#include "PexaBase5/Video/BY_VideoPlayer.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "PexaBase5/Video/VideoPlayerController.h"
#include "PexaBase5/Video/VideoPlayerControllerNew.h"
#include "PexaBase5/Video/VideoPlayerControllerOfficial.h"
#include "PexaBase5/Video/VideoPlayerControllerPlugin.h"
#include "PexaBase5/Video/VideoPlayerPlatform.h"
#include "PexaBase5/Video/VideoWarmupManager.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Bindings.h"
#include "engine/video/Bindings.h"

namespace reg = engine::reg;
using engine::VideoPlayer;

namespace {

// Each controller is bound directly on engine::Component and no common controller base is named,
// so a method that scripts need on several controllers has to be listed in each table. Scripts
// look members up by the string names; renaming a C++ member does not change those.
void registerControllers() {
    using C = VideoPlayerController;
    reg::Class<C>("VideoPlayerController")
        .base<engine::Component>()
        .prop("videoPlayer", [](const C& c) { return c.videoPlayer.get(); },
              [](C& c, VideoPlayer* p) { c.videoPlayer = p; })
        .method("SetPreparedCallback", &C::SetPreparedCallback)
        .method("SetStartedCallback", &C::SetStartedCallback);

    using O = VideoPlayerControllerOfficial;
    // The player has a getter but no setter here, so scripts can read it but not swap it through
    // this property, unlike on VideoPlayerController.
    reg::Class<O>("VideoPlayerControllerOfficial")
        .base<engine::Component>()
        .prop("videoPlayer", [](const O& c) { return c.videoPlayer.get(); })
        .method("TryInit", &O::TryInit)
        .method("SetPreparedCallback", &O::SetPreparedCallback)
        .method("SetPlayedCallback", &O::SetPlayedCallback)
        .method("SetToFramePausedCallback", &O::SetToFramePausedCallback)
        .method("Prepare", &O::Prepare)
        .method("Play", &O::Play)
        .method("PlayContinue", &O::PlayContinue)
        .method("PlayToFrame", &O::PlayToFrame)
        .method("PlayFromToFrame", &O::PlayFromToFrame)
        .method("Pause", &O::Pause)
        .method("Stop", &O::Stop);

    using P = VideoPlayerControllerPlugin;
    // No player property is exposed here, so scripts drive the controller through its methods.
    // Loop, Close and the played-finished callback are bound in this table alone.
    reg::Class<P>("VideoPlayerControllerPlugin")
        .base<engine::Component>()
        .method("TryInit", &P::TryInit)
        .method("SetPreparedCallback", &P::SetPreparedCallback)
        .method("SetPlayedCallback", &P::SetPlayedCallback)
        .method("SetToFramePausedCallback", &P::SetToFramePausedCallback)
        .method("SetPlayedFinishedCallback", &P::SetPlayedFinishedCallback)
        .method("Prepare", &P::Prepare)
        .method("Play", &P::Play)
        .method("PlayContinue", &P::PlayContinue)
        .method("PlayToFrame", &P::PlayToFrame)
        .method("PlayFromToFrame", &P::PlayFromToFrame)
        .method("Loop", &P::Loop)
        .method("Pause", &P::Pause)
        .method("Stop", &P::Stop)
        .method("Close", &P::Close);

    using N = VideoPlayerControllerNew;
    // The warm-up state and reason can each be read as a property or through a method; the reason
    // property reads the field itself. The lambda for removing a callback takes the function by
    // value and passes it on as a named variable.
    reg::Class<N>("VideoPlayerControllerNew")
        .base<engine::Component>()
        .prop("m_pVideoPlayer", [](const N& c) { return c.m_pVideoPlayer.get(); },
              [](N& c, VideoPlayer* p) { c.m_pVideoPlayer = p; })
        .prop("CurrentWarmupState", [](const N& c) { return c.GetWarmupState(); })
        .prop("LastWarmupReason", [](const N& c) { return c.LastWarmupReason; })
        .method("StartWarmup", &N::StartWarmup)
        .method("CancelWarmup", &N::CancelWarmup)
        .method("IsWarmingUp", &N::IsWarmingUp)
        .method("IsWarmupSucceeded", &N::IsWarmupSucceeded)
        .method("GetWarmupState", &N::GetWarmupState)
        .method("GetLastWarmupReason", [](const N& c) { return c.GetLastWarmupReason(); })
        .method("GetWarmupToken", &N::GetWarmupToken)
        .method("SetSettleSecondsAfterStarted", &N::SetSettleSecondsAfterStarted)
        .method("GetSettleSecondsAfterStarted", &N::GetSettleSecondsAfterStarted)
        .method("AddWarmupFinishedCallback", &N::AddWarmupFinishedCallback)
        .method("RemoveWarmupFinishedCallback", [](N& c, N::FinishedFn f) { c.RemoveWarmupFinishedCallback(f); })
        .method("SetPreparedCallback", &N::SetPreparedCallback)
        .method("SetStartedCallback", &N::SetStartedCallback)
        .method("SetFrameReadyCallback", &N::SetFrameReadyCallback)
        .method("SetErrorCallback", &N::SetErrorCallback)
        .method("SetWarmupSucceededCallback", &N::SetWarmupSucceededCallback)
        .method("SetWarmupFailedCallback", &N::SetWarmupFailedCallback)
        .method("ClearWarmupCallbacks", &N::ClearWarmupCallbacks);
}

void registerQueue() {
    using M = VideoWarmupManager;
    // No base is given, because scripts get this object from the static getInst and do not add it
    // as a component.
    reg::Class<M>("VideoWarmupManager")
        .staticMethod("getInst", &M::getInst)
        .method("StartWarmupQueue", &M::StartWarmupQueue)
        .method("CancelWarmupQueue", &M::CancelWarmupQueue)
        .method("IsQueueWarmingUp", &M::IsQueueWarmingUp)
        .method("GetQueueProgress", &M::GetQueueProgress)
        .method("GetQueueTotalCount", &M::GetQueueTotalCount)
        .method("GetQueueSuccessCount", &M::GetQueueSuccessCount)
        .method("GetQueueFailedCount", &M::GetQueueFailedCount);
    reg::Class<VideoPlayerPlatform>("VideoPlayerPlatform").staticMethod("IsLdPlayer", &VideoPlayerPlatform::IsLdPlayer);
    // The texture comes back as the result (scripts have no out arguments).
    using X = QMXR::Fish::Video::VideoPlayerExtension;
    reg::Class<X>("VideoPlayerExtension")
        .staticMethod("CreateAndSetRenderTexture", [](VideoPlayer* player, engine::RenderTarget*, std::string name) {
            // Starts empty and is filled by reference in the call below. The unnamed parameter
            // before the name is ignored and only keeps the name in third place.
            std::shared_ptr<engine::RenderTarget> rt;
            X::CreateAndSetRenderTexture(player, rt, name);
            return rt.get();
        });
}

}  // namespace

void registerVideoBindings() {
    engine::registerVideoBindings();
    engine::registerRenderBindings();
    // The key makes the tables register a single time however often registerVideoBindings is
    // called. The two engine calls above stand outside this guard and run on each call.
    reg::runOnce("PexaBase5.video", [] {
        registerControllers();
        registerQueue();
        // The games' video player prefabs carry it.
        engine::registerComponentType<BY_VideoPlayer>("BY_VideoPlayer");
    });
}
