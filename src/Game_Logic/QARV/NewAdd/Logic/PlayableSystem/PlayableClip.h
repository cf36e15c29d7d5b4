#pragma once
// One control-track clip of a performance whose object carries events.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class PlayableEvent;
class PlayableSegment;

class PlayableClip {
public:
    engine::TimelineClipDesc* clip = nullptr;  // none for events made at run time
    engine::Ref<PlayableSegment> parentSegment;
    engine::Ref<engine::SceneObject> refGameObject;
    std::vector<engine::Ref<PlayableEvent>> eventList;  // the clip's own event first
    bool isSegment = false;
    double beginTime = 0;
    double localBeginTime = 0;
    double duration = 0;
    int32_t triggerCount = 0;
    double lastUpdateTime = 0;
    bool isEnabled = true;

    PlayableEvent* firstEvent() const { return eventList.empty() ? nullptr : eventList.front().get(); }
};

struct PlayableClipEventPair {
    std::shared_ptr<PlayableClip> clip;
    PlayableEvent* playableEvent = nullptr;
};
