#pragma once
// Hands out loop segments in turn, starting with the first.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

class PlayableSegment;

class SegmentLooper {
public:
    std::vector<engine::Ref<PlayableSegment>> segments;
    int32_t index = 0;
    int32_t firstIndex = -1;  // playing-list position of the first segment added

    PlayableSegment* GetSegment() {
        if (segments.empty()) return nullptr;
        if (index < 0 || static_cast<size_t>(index) >= segments.size()) index = 0;
        PlayableSegment* s = segments[static_cast<size_t>(index)].get();
        index = static_cast<int32_t>((static_cast<size_t>(index) + 1) % segments.size());
        return s;
    }
};
