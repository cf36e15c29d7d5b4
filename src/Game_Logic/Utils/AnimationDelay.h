#pragma once
// Restarts a list of animated objects after a delay, once or over and over,
// by switching each off and on again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class AnimationDelay : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> _ObjAnimation;
    float _DelayTime = 0.0f;  // seconds of game time
    bool _IsLoop = false;

    void onStart() override;

private:
    engine::Task restart(float delay);
};
