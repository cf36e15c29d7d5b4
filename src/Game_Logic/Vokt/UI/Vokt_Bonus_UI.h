#pragma once
// The Vokt title's bonus board and its reduced variant.
#include <string>

#include "Game_Logic/SlotBaseOld/AnimalBoardRelay.h"
#include "Game_Logic/Vokt/UI/Vokt_AnimatorRelays.h"
#include "engine/core/Vector.h"

class Vokt_Bonus_UI : public slotold::AnimalBonusBoardOf<Vokt_Effect_State> {
protected:
    const char* className() const override { return "Vokt_Bonus_UI"; }
};

// Only the feed queue, the door, the fill bars and the move; its cells are never made.
class Vokt_Bonus_UINew : public AnimalBoardBase {
public:
    engine::Vector3 effectIconScale{1, 1, 1};

    void initPos(Slot_Main_Old* main, Slot_PrizeMain_Old* prizeMain, engine::Vector3 effectScale,
                 const std::string& parentName) {
        slotMain = main;
        slotPrizeMain = prizeMain;
        effectIconScale = effectScale;
        findEffectParent(parentName);
    }
};
