/*
 * Coroutines that start an animation, check once per frame until it stops playing, and then run
 * the callback.
 */
#include "Game_Logic/QARV/Global/Util/AnimationUtil.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Object.h"

namespace Framework::Util {

engine::Task AnimationUtil::PlayAndWaitForAnimFinish(engine::ClipPlayer* animation, std::function<void()> callback) {
    // A tracked reference is held across frames because the player may be destroyed while the
    // coroutine waits. With a null player the callback runs without waiting.
    engine::Ref<engine::ClipPlayer> anim(animation);
    if (anim) anim->play();
    // A destroyed animation counts as finished.
    while (anim && anim->isPlaying()) co_await engine::nextFrame();
    if (callback) callback();
}

engine::Task AnimationUtil::PlayAndWaitForAnimFinish(engine::ClipPlayer* animation, std::string clipName,
                                                     std::function<void()> callback) {
    engine::Ref<engine::ClipPlayer> anim(animation);
    if (anim) anim->play(clipName);
    while (anim && anim->isPlaying(clipName)) co_await engine::nextFrame();
    if (callback) callback();
}

}  // namespace Framework::Util
