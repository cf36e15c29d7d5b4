#include "Game_Logic/Crimb/Bindings.h"

#include "Game_Logic/Crimb/UI/Crimb_AnimatorRelays.h"
#include "Game_Logic/Crimb/UI/Crimb_JPBar_Number_Manager.h"
#include "Game_Logic/Crimb/UI/Crimb_Sequencer.h"
#include "Game_Logic/Crimb/UI/Crimb_Sell_Menu.h"
#include "Game_Logic/SlotBaseOld/AnimalSellMenuBindings.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

void registerCrimbBindings() {
    registerSlotBaseOldBindings();
    engine::reg::runOnce("Game_Logic.Crimb", [] {
        slotold::bindTriggerSequencer<Crimb_Sequencer>("Crimb_Sequencer", false);
        slotold::bindAnimalSellMenu<Crimb_Sell_Menu>("Crimb_Sell_Menu");
        engine::reg::Class<Crimb_Sell_Data>("Crimb_Sell_Data").ctor<>().field("index", &Crimb_Sell_Data::index);
        using M = Crimb_JPBar_Number_Manager;
        engine::reg::Class<M>("Crimb_JPBar_Number_Manager")
            .base<engine::Component>()
            .field("crimb_JPBar_Number", &M::crimb_JPBar_Number)
            .field("stateType", &M::stateType)
            .method("SetNumbers", &M::SetNumbers)
            .method("AlignedNumbers", &M::AlignedNumbers);
        engine::registerComponentType<Crimb_JPBar_Number>("Crimb_JPBar_Number");
        engine::registerComponentType<M>("Crimb_JPBar_Number_Manager");
        using E = Crimb_Effect_State;
        engine::reg::Class<E>("Crimb_Effect_State")
            .base<engine::StateBehaviour>()
            .ctor<>()
            .writeOnly("OnStateEnterEvent", [](E& e, E::StateEvent f) { e.OnStateEnterEvent = std::move(f); })
            .writeOnly("OnStateLeaveEvent", [](E& e, E::StateEvent f) { e.OnStateLeaveEvent = std::move(f); })
            .method("SetOnStateEnter", &E::SetOnStateEnter)
            .method("SetOnStateLeave", &E::SetOnStateLeave)
            .method("ClearOnStateEnter", &E::ClearOnStateEnter)
            .method("ClearOnStateLeave", &E::ClearOnStateLeave);
        engine::registerComponentType<Crimb_AnimationNotify>("Crimb_AnimationNotify");
        engine::registerComponentType<Crimb_RainbowAnimation>("Crimb_RainbowAnimation");
    });
}
