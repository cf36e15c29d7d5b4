#pragma once
// The full animal board for a title whose door reports through the state
// relay type Relay.

#include "Game_Logic/SlotBaseOld/AnimalBonusBoard.h"

namespace slotold {

template <class Relay>
class AnimalBonusBoardOf : public AnimalBonusBoard {
protected:
    // Every relay of the title on the door's states reports (a controller may
    // list it on several states; each state has its own instance).
    bool hookDoorRelay(engine::StateAnimator& animator, StateEvent onEnter) override {
        bool found = false;
        for (engine::StateBehaviour* b : animator.behaviours())
            if (auto* relay = dynamic_cast<Relay*>(b)) {
                relay->SetOnStateEnter(onEnter);
                found = true;
            }
        return found;
    }
};

}  // namespace slotold
