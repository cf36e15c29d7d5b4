#pragma once
// Shortcuts for the tracks of a skeleton's UI renderer. A null renderer is
// logged and gives no entry.
#include <string>

#include "engine/anim/SkeletonPlayer.h"

class SpineHelper {
public:
    SpineHelper() = delete;
    using Entry = engine::SkeletonEntryPtr;

    static Entry SetAnimation(engine::UiSkeletonPlayer* renderer, int track, const std::string& name, bool loop);
    static Entry SetEmptyAnimation(engine::UiSkeletonPlayer* renderer, int track, float mixDuration);
    static Entry AddAnimation(engine::UiSkeletonPlayer* renderer, int track, const std::string& name, bool loop,
                              float delay);
    static Entry AddEmptyAnimation(engine::UiSkeletonPlayer* renderer, int track, float mixDuration, float delay);
    static void ClearAnimation(engine::UiSkeletonPlayer* renderer, int track);
    static void ClearAnimations(engine::UiSkeletonPlayer* renderer);
};
