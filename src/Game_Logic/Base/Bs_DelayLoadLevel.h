#pragma once
// Loads a scene after a delay of game time, from an object of its own
// ("DelayLoadLevel_" + instance id) that goes with the current scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class Bs_DelayLoadLevel : public engine::Component {
public:
    static void LoadLevel(const std::string& name, float seconds);
    static void LoadLevel(const std::string& name) { LoadLevel(name, 2.0f); }
    void delayLoad(const std::string& name, float seconds);

private:
    engine::Task delayed(std::string name, float seconds);
};
