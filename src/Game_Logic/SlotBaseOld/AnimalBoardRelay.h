#pragma once
// The full animal board for a title whose door reports through the state
// relay type Relay.
#include <utility>

#include "Game_Logic/SlotBaseOld/AnimalBonusBoard.h"

namespace slotold {

template <class Relay>
class AnimalBonusBoardOf : public AnimalBonusBoard {
protected:
    bool hookDoorRelay(engine::StateAnimator& animator, StateEvent onEnter) override {
        Relay* relay = animator.getBehaviour<Relay>();
        if (!relay) return false;
        relay->SetOnStateEnter(std::move(onEnter));
        return true;
    }
};

}  // namespace slotold
