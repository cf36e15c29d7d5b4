#pragma once
// The persistent object that runs the shell's static resumable tasks (config
// loading, the deferred scene load), so that they survive the scene switch
// they may trigger.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class By_TaskRunner : public engine::Component {
public:
    static By_TaskRunner* Instance();
    static engine::TaskHandle run(engine::Task task);

private:
    static inline engine::Ref<By_TaskRunner> _self;
};
