/*
 * Pauses clip states by writing their speed, 0 to hold and 1 to run, so a paused state keeps its
 * time and stays the current one. Resuming writes 1 whatever the speed was before. Names are
 * looked up in the player on each call and no state is kept between calls.
 */
#include "Game_Logic/Utils/AnimationPlayer.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/MathUtil.h"

namespace Utilities {

namespace {

// stateAt may give null for an index, so each result is tested before the write.
void setEverySpeed(engine::ClipPlayer& animation, float speed) {
    for (int i = 0; i < animation.clipCount(); ++i)
        if (engine::ClipState* s = animation.stateAt(i)) s->speed = speed;
}

}  // namespace

void AnimationPlayer::SetAnimationPause(engine::ClipPlayer* animation, std::string_view name, bool pause) {
    if (!animation || !animation->isPlaying()) return;
    float speed = pause ? 0.0f : 1.0f;
    if (name.empty()) {
        setEverySpeed(*animation, speed);
    } else if (engine::ClipState* s = animation->state(name)) {
        s->speed = speed;
    }
}

void AnimationPlayer::SetAnimationPauseAtPos(engine::ClipPlayer* animation, std::string_view name, bool pause,
                                             float pos) {
    if (!animation) return;
    pos = engine::math::clamp01(pos);
    float speed = pause ? 0.0f : 1.0f;
    // With an empty name only the speeds change: pos is not used and nothing is played.
    if (name.empty()) {
        setEverySpeed(*animation, speed);
        return;
    }
    engine::ClipState* s = animation->state(name);
    if (!s) return;
    // Playing a stopped state rewinds it, so the seek is written after the play.
    animation->play(name);
    // The share becomes clip time: pos 0.25 of a 2 second clip seeks to 0.5, and pos 3 was clamped
    // to 1, the clip's end.
    s->time = pos * s->length();
    s->speed = speed;
}

std::string AnimationPlayer::GetCurrentPlayingAnimationClip(engine::ClipPlayer* animation) {
    if (!animation) return {};
    for (int i = 0; i < animation->clipCount(); ++i) {
        engine::ClipState* s = animation->stateAt(i);
        if (s && animation->isPlaying(s->name())) return s->name();
    }
    return {};
}

engine::ClipState* AnimationPlayer::GetAnimationState(engine::ClipPlayer* animation, std::string_view name) {
    if (!animation || name.empty()) return nullptr;
    return animation->state(name);
}

}  // namespace Utilities
