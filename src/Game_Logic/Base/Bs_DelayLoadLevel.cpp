/*
 * Gives each delayed load its own scene object, whose task waits, logs and then switches to the
 * named scene.
 */
#include "Game_Logic/Base/Bs_DelayLoadLevel.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/text/NumberFormat.h"

void Bs_DelayLoadLevel::LoadLevel(const std::string& name, float seconds) {
    auto* obj = engine::SceneObject::create("DelayLoadLevel");
    obj->setName("DelayLoadLevel_" + std::to_string(obj->instanceId()));
    obj->add<Bs_DelayLoadLevel>()->delayLoad(name, seconds);
}

void Bs_DelayLoadLevel::delayLoad(const std::string& name, float seconds) { startTask(delayed(name, seconds)); }

// The name is taken by value because the coroutine outlives the call that passed it by reference.
engine::Task Bs_DelayLoadLevel::delayed(std::string name, float seconds) {
    co_await engine::seconds(seconds);
    LogManager::getInst()->Log("_delayLoad level name=" + name + " fTime=" + engine::formatNumber(seconds));
    engine::Scenes::load(name);
}
