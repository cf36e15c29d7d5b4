#pragma once
// Class operations over a legacy clip animation: pause, resume and seek its
// clip states (all of them for an empty name), and ask what it plays.
#include <string>
#include <string_view>

namespace engine {
class ClipPlayer;
class ClipState;
}  // namespace engine

namespace Utilities {

class AnimationPlayer {
public:
    // Nothing when the animation is missing or not playing.
    static void SetAnimationPause(engine::ClipPlayer* animation, std::string_view name, bool pause);
    // pos is a share of the clip, clamped to [0, 1]; the animation need not be playing.
    static void SetAnimationPauseAtPos(engine::ClipPlayer* animation, std::string_view name, bool pause, float pos);
    // The first clip state that plays; "" when none does.
    static std::string GetCurrentPlayingAnimationClip(engine::ClipPlayer* animation);
    static engine::ClipState* GetAnimationState(engine::ClipPlayer* animation, std::string_view name);
};

}  // namespace Utilities
