/*
 * Exposes the Vokt classes to scripts under their own type names, on top of the SlotBaseOld
 * bindings that are registered first. The shared bind helpers fill in the sequencer, the sell menu
 * and both boards, so what is written out here is just what Vokt adds. Classes that go on scene
 * objects are also registered as component types under a name string.
 */
#include "Game_Logic/Vokt/Bindings.h"

#include "Game_Logic/Vokt/UI/Vokt_Sell_Menu.h"
#include "Game_Logic/SlotBaseOld/AnimalBonusBoardBindings.h"
#include "Game_Logic/Vokt/UI/Vokt_Bonus_UI.h"
#include "Game_Logic/SlotBaseOld/AnimalSellMenuBindings.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"
#include "Game_Logic/Vokt/UI/Vokt_AnimatorRelays.h"
#include "Game_Logic/Vokt/UI/Vokt_Sequencer.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

void registerVoktBindings() {
    // Stays ahead of the block below, whose classes derive from SlotBaseOld types and use its bind
    // helpers.
    registerSlotBaseOldBindings();
    engine::reg::runOnce("Game_Logic.Vokt", [] {
        slotold::bindTriggerSequencer<Vokt_Sequencer>("Vokt_Sequencer", false);
        slotold::bindAnimalSellMenu<Vokt_Sell_Menu>("Vokt_Sell_Menu");
        engine::reg::Class<Vokt_Sell_Data>("Vokt_Sell_Data").ctor<>().field("index", &Vokt_Sell_Data::index);
        using N = Vokt_AnimationNotify;
        // Scripts can set callbackFunc but not read it back; the setter moves the new function in
        // over the old one.
        engine::reg::Class<N>("Vokt_AnimationNotify")
            .base<engine::Component>()
            .writeOnly("callbackFunc", [](N& n, decltype(N::callbackFunc) f) { n.callbackFunc = std::move(f); })
            .method("SetEventCallback", &N::SetEventCallback)
            .method("TriggerEvent", &N::TriggerEvent, engine::reg::message);
        engine::registerComponentType<N>("Vokt_AnimationNotify");
        engine::registerComponentType<Vokt_RainbowAnimation>("Vokt_RainbowAnimation");
        // Door controllers list the relay by type name.
        engine::reg::Class<Vokt_Effect_State>("Vokt_Effect_State").base<engine::StateBehaviour>().ctor<>();
        engine::reg::Class<Vokt_Bonus_UI> board("Vokt_Bonus_UI");
        board.base<engine::Component>();
        slotold::bindAnimalBonusBoard(board);
        engine::registerComponentType<Vokt_Bonus_UI>("Vokt_Bonus_UI");
        using U = Vokt_Bonus_UINew;
        // This board derives straight from AnimalBoardBase, so it gets the base binding instead of
        // the full bonus board one.
        engine::reg::Class<U> small("Vokt_Bonus_UINew");
        small.base<engine::Component>()
            .field("effectIconScale", &U::effectIconScale)
            .method("initPos", [](U& u, Slot_Main_Old* main, Slot_PrizeMain_Old* prize, engine::Vector3 scale,
                                  const std::string& parentName) { u.initPos(main, prize, scale, parentName); });
        slotold::bindAnimalBoardBase(small);
        engine::registerComponentType<U>("Vokt_Bonus_UINew");
    });
}
