/*
 * Triggers the stored script callback; an unset one is skipped.
 */
#include "Game_Logic/Base/Bs_BullManager.h"

void Bs_BullManager::checkSelf() {
    if (onCheckSelf) onCheckSelf();
}
