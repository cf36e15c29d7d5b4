#pragma once
// Routines that play a legacy animation and call back once it has finished.
// The caller starts the returned routine on a component of its own.
#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace engine {
class ClipPlayer;
}

namespace Framework::Util {

class AnimationUtil {
public:
    static engine::Task PlayAndWaitForAnimFinish(engine::ClipPlayer* animation, std::function<void()> callback);
    static engine::Task PlayAndWaitForAnimFinish(engine::ClipPlayer* animation, std::string clipName,
                                                 std::function<void()> callback);
};

}  // namespace Framework::Util
