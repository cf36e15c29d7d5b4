#include "Game_Logic/Vokt/Bindings.h"

#include "Game_Logic/Vokt/UI/Vokt_Sell_Menu.h"
#include "Game_Logic/SlotBaseOld/AnimalSellMenuBindings.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"
#include "Game_Logic/Vokt/UI/Vokt_AnimatorRelays.h"
#include "Game_Logic/Vokt/UI/Vokt_Sequencer.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

void registerVoktBindings() {
    registerSlotBaseOldBindings();
    engine::reg::runOnce("Game_Logic.Vokt", [] {
        slotold::bindTriggerSequencer<Vokt_Sequencer>("Vokt_Sequencer", false);
        slotold::bindAnimalSellMenu<Vokt_Sell_Menu>("Vokt_Sell_Menu");
        engine::reg::Class<Vokt_Sell_Data>("Vokt_Sell_Data").ctor<>().field("index", &Vokt_Sell_Data::index);
        using N = Vokt_AnimationNotify;
        engine::reg::Class<N>("Vokt_AnimationNotify")
            .base<engine::Component>()
            .writeOnly("callbackFunc", [](N& n, decltype(N::callbackFunc) f) { n.callbackFunc = std::move(f); })
            .method("SetEventCallback", &N::SetEventCallback)
            .method("TriggerEvent", &N::TriggerEvent, engine::reg::message);
        engine::registerComponentType<N>("Vokt_AnimationNotify");
        engine::registerComponentType<Vokt_RainbowAnimation>("Vokt_RainbowAnimation");
    });
}
