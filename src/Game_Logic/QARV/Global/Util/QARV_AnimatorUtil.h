#pragma once
// Questions about an animator's controller clips and its current state. An
// absent animator, an empty name or an animator without controller gives 0 or
// false.
#include <cstdint>
#include <string>

namespace engine {
class StateAnimator;
}

class QARV_AnimatorUtil {
public:
    QARV_AnimatorUtil() = delete;
    // Seconds of the first clip of that name; 0 when there is none.
    static float GetClipLength(engine::StateAnimator* ani, const std::string& name);
    static bool IsContainClip(engine::StateAnimator* ani, const std::string& name);
    static int32_t GetClipCount(engine::StateAnimator* ani);
    // Enabled, and its current state on layer 0 has that name and a speed above 0.
    static bool ClipIsPlaying(engine::StateAnimator* ani, const std::string& name);
};
