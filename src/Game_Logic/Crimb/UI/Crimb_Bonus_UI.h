#pragma once
// The Crimb title's bonus board: the Vokt board with the Crimb door relay.
#include "Game_Logic/Crimb/UI/Crimb_AnimatorRelays.h"
#include "Game_Logic/SlotBaseOld/AnimalBoardRelay.h"

class Crimb_Bonus_UI : public slotold::AnimalBonusBoardOf<Crimb_Effect_State> {
protected:
    const char* className() const override { return "Crimb_Bonus_UI"; }
};
