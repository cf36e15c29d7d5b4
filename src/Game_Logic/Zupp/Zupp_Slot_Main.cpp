/*
 * Supplies Zupp reels to the older grid framework and forwards a new result to a single reel.
 */
#include "Game_Logic/Zupp/Zupp_Slot_Main.h"

#include <string>

#include "Game_Logic/Zupp/Zupp_Slot_Roller.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

Slot_Roller_Old* Zupp_Slot_Main::createRoller(engine::SceneObject* rollerRes, engine::SceneObject* /*gridRes*/,
                                              int32_t index) {
    // A reel already placed in the scene, such as "roll_0" for index 0, takes precedence over
    // cloning the template.
    if (engine::Transform* child = transform()->find("roll_" + std::to_string(index)))
        return child->sceneObject()->add<Zupp_Slot_Roller>();
    if (!rollerRes) {
        LogManager::getInst()->LogError("Zupp_Slot_Main.createRoller: no reel template");
        return nullptr;
    }
    return engine::instantiate(*rollerRes, transform(), false)->add<Zupp_Slot_Roller>();
}

void Zupp_Slot_Main::RefreshNewResult(const SlotIntArray& iResult, int32_t rollerIndex) {
    // The result is one flat array, reel after reel: with 3 cells per reel, reel 2 starts at 6.
    // The cast also filters out a missing reel.
    if (auto* r = dynamic_cast<Zupp_Slot_Roller*>(roller(rollerIndex))) r->RefreshNewResult(iResult, rollerIndex * gridInRoller);
}
