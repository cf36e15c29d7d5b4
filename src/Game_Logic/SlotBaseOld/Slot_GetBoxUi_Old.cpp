/*
 * Adapts the framework's box flight to the older callback signature and checks the track length
 * before a flight starts.
 */
#include "Game_Logic/SlotBaseOld/Slot_GetBoxUi_Old.h"

#include <utility>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"

void Slot_GetBoxUi_Old::setOnOneFinish(engine::lua::Callback<void(Slot_GetBoxUi_Old*, int32_t)> callback) {
    // Clears the handler; wrapping an empty callback would leave a handler set with nothing to
    // call.
    if (!callback) {
        onOneFinish = {};
        return;
    }
    onOneFinish = [this, cb = std::move(callback)](Slot_GetBoxUi*, int32_t index) {
        Utilities::callLogged("Slot_GetBoxUi_Old.onOneFinish", cb, this, index);
    };
}

void Slot_GetBoxUi_Old::play() {
    // The track divides by pointCount - 1.
    if (pointCount < 2) {
        LogManager::getInst()->LogError("Slot_GetBoxUi_Old.play: a flight needs at least 2 track points");
        return;
    }
    Slot_GetBoxUi::play();
}
