#include "Game_Logic/Crimb/Bindings.h"

#include "Game_Logic/Crimb/UI/Crimb_AnimatorRelays.h"
#include "Game_Logic/Crimb/UI/Crimb_Bonus_UI.h"
#include "Game_Logic/Crimb/UI/Crimb_FlyCrimb.h"
#include "Game_Logic/Crimb/UI/Crimb_FlyEgg.h"
#include "Game_Logic/Crimb/UI/Crimb_Swan_Animation.h"
#include "Game_Logic/Crimb/UI/Crimb_JPBar_Number_Manager.h"
#include "Game_Logic/Crimb/UI/Crimb_Sequencer.h"
#include "Game_Logic/Crimb/UI/Crimb_Sell_Menu.h"
#include "Game_Logic/SlotBaseOld/AnimalBonusBoardBindings.h"
#include "Game_Logic/SlotBaseOld/AnimalSellMenuBindings.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace {

void registerFliers() {
    namespace reg = engine::reg;
    using F = Crimb_FlyCrimb;
    reg::Class<F>("Crimb_FlyCrimb")
        .base<engine::Component>()
        .field("target", &F::target, reg::serialized)
        .field("pointGameObject", &F::pointGameObject, reg::serialized)
        .field("effect", &F::effect, reg::serialized)
        .field("playerAnimator", &F::playerAnimator, reg::serialized)
        .field("totalText", &F::totalText, reg::serialized)
        .field("lv1", &F::lv1)
        .field("lv2", &F::lv2)
        .field("lv3", &F::lv3)
        .field("lv3_Effect", &F::lv3_Effect, reg::serialized)
        .field("holdFlag", &F::holdFlag)
        .field("holdFailFlag", &F::holdFailFlag)
        .field("type", &F::type)
        .field("index", &F::index)
        .field("moveCount", &F::moveCount, reg::serialized)
        .writeOnly("onComplete", [](F& f, decltype(F::onComplete) cb) { f.onComplete = std::move(cb); });
    engine::registerComponentType<F>("Crimb_FlyCrimb");
    using E = Crimb_FlyEgg;
    reg::Class<E>("Crimb_FlyEgg")
        .base<engine::Component>()
        .field("target", &E::target)
        .field("pointGameObject", &E::pointGameObject, reg::serialized)
        .prop("targets", engine::referenceListGetter(&E::targets), engine::referenceListSetter(&E::targets),
              reg::serialized)
        .field("moveCount", &E::moveCount, reg::serialized)
        .method("Fly", &E::Fly);
    engine::registerComponentType<E>("Crimb_FlyEgg");
    using S = Crimb_Swan_Animation;
    reg::Class<S>("Crimb_Swan_Animation")
        .base<engine::Component>()
        .field("eff_born", &S::eff_born, reg::serialized)
        .field("eggs", &S::eggs, reg::serialized)
        .method("LayEggAnimation", &S::LayEggAnimation)
        .method("LayEggs", &S::LayEggs);
    engine::registerComponentType<S>("Crimb_Swan_Animation");
}

}  // namespace

void registerCrimbBindings() {
    registerSlotBaseOldBindings();
    engine::reg::runOnce("Game_Logic.Crimb", [] {
        slotold::bindTriggerSequencer<Crimb_Sequencer>("Crimb_Sequencer", false);
        slotold::bindAnimalSellMenu<Crimb_Sell_Menu>("Crimb_Sell_Menu");
        engine::reg::Class<Crimb_Sell_Data>("Crimb_Sell_Data").ctor<>().field("index", &Crimb_Sell_Data::index);
        // A scene names each cell's three texts and the bar's cells.
        using N = Crimb_JPBar_Number;
        engine::reg::Class<N>("Crimb_JPBar_Number")
            .base<engine::Component>()
            .field("gbNumbers", &N::gbNumbers, engine::reg::serialized)
            .method("SetNumber", &N::SetNumber);
        using M = Crimb_JPBar_Number_Manager;
        engine::reg::Class<M>("Crimb_JPBar_Number_Manager")
            .base<engine::Component>()
            .field("crimb_JPBar_Number", &M::crimb_JPBar_Number, engine::reg::serialized)
            .field("stateType", &M::stateType)
            .method("SetNumbers", &M::SetNumbers)
            .method("AlignedNumbers", &M::AlignedNumbers);
        engine::registerComponentType<Crimb_JPBar_Number>("Crimb_JPBar_Number");
        engine::registerComponentType<M>("Crimb_JPBar_Number_Manager");
        engine::reg::Class<Crimb_Bonus_UI> board("Crimb_Bonus_UI");
        board.base<engine::Component>();
        slotold::bindAnimalBonusBoard(board);
        engine::registerComponentType<Crimb_Bonus_UI>("Crimb_Bonus_UI");
        registerFliers();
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
        using A = Crimb_AnimationNotify;
        engine::reg::Class<A>("Crimb_AnimationNotify")
            .base<engine::Component>()
            .writeOnly("callbackFunc", [](A& n, decltype(A::callbackFunc) f) { n.callbackFunc = std::move(f); })
            .method("SetEventCallback", &A::SetEventCallback)
            .method("TriggerEvent", &A::TriggerEvent, engine::reg::message);
        engine::registerComponentType<A>("Crimb_AnimationNotify");
        engine::registerComponentType<Crimb_RainbowAnimation>("Crimb_RainbowAnimation");
    });
}
