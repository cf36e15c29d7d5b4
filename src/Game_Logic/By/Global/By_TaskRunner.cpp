/*
 * Starts tasks on one lazily created component whose object is kept across scenes; when the held
 * reference is empty, the next call builds another.
 */
#include "Game_Logic/By/Global/By_TaskRunner.h"

#include "engine/core/SceneObject.h"

By_TaskRunner* By_TaskRunner::Instance() {
    if (By_TaskRunner* live = _self.get()) return live;
    auto* obj = engine::SceneObject::create("By_TaskRunner");
    obj->keepAcrossScenes();
    _self = engine::Ref<By_TaskRunner>(obj->add<By_TaskRunner>());
    return _self.get();
}

engine::TaskHandle By_TaskRunner::run(engine::Task task) { return Instance()->startTask(std::move(task)); }
