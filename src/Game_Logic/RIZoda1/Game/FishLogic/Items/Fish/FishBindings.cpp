/*
 * Hands the fish classes to the script side and starts the registration of the kinds. The base
 * fish is bound with its numbers, flags and two calls, and the derived classes add only their
 * place below it, so a script reaches a boss or a bucket through the members bound on the base. A
 * class is listed after the one it names as its base, so a new kind belongs below its parent.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/FishBindings.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_BonusFish.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Bucket.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishKinds.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Mejillon.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_PlainFishKinds.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_SpiritFish.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_StoneBossFish.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

// The fish as the game's scripts are handed it, and the container's makers of the kinds.
void registerRiZoda1FishBindings() {
    // Stands outside the guarded block, so it is called each time this function is, while the
    // class bindings below go through the run-once key.
    registerRiZoda1FishKinds();
    reg::runOnce("Game_Logic.RIZoda1.Fish", [] {
        using F = RiZoda1_FishBase;
        // The status goes out as a plain number and the body as what its handle gives at that
        // moment, so a script gets null for a fish whose body has been handed back by Destory.
        reg::Class<F>("RiZoda1_FishBase")
            .base<engine::Component>()
            .field("m_iFishType", &F::m_iFishType)
            .field("m_iMainID", &F::m_iMainID)
            .field("m_iSubID", &F::m_iSubID)
            .field("m_iGold", &F::m_iGold)
            .field("iGodLamp", &F::iGodLamp)
            .field("m_bLeave", &F::m_bLeave)
            .prop("m_fishStatus", [](const F& f) { return static_cast<int32_t>(f.m_fishStatus); })
            .prop("IsBoss", [](const F& f) { return f.IsBoss(); })
            .prop("IsNormalStatus", [](const F& f) { return f.IsNormalStatus(); })
            .prop("m_pFishBodyInfo", [](const F& f) { return f.m_pFishBodyInfo.get(); })
            .method("GetFish2DPosition", [](F& f) { return f.GetFish2DPosition(); })
            .method("SkipBossAppear", [](F& f) { f.SkipBossAppear(); });
        // Every kind the container makes, so a script is handed a boss or a
        // spirit as it is handed a plain fish.
        reg::Class<RiZoda1_BonusFish>("RiZoda1_BonusFish").base<F>();
        reg::Class<RiZoda1_StoneBossFish>("RiZoda1_StoneBossFish").base<F>();
        reg::Class<RiZoda1_SpiritFish>("RiZoda1_SpiritFish").base<F>();
        // Bound below RiZoda1_SpiritFish and not the base fish, so the chain of bases matches the
        // one in C++.
        reg::Class<RiZoda1_WindSpiritFish>("RiZoda1_WindSpiritFish").base<RiZoda1_SpiritFish>();
        reg::Class<RiZoda1_FlameSpiritFish>("RiZoda1_FlameSpiritFish").base<RiZoda1_SpiritFish>();
        reg::Class<RiZoda1_FadingTargetFish>("RiZoda1_FadingTargetFish").base<F>();
        reg::Class<RiZoda1_Bucket>("RiZoda1_Bucket").base<RiZoda1_FadingTargetFish>();
        reg::Class<RiZoda1_Mejillon>("RiZoda1_Mejillon").base<RiZoda1_FadingTargetFish>();
        reg::Class<RiZoda1_HippoFish>("RiZoda1_HippoFish").base<F>();
        reg::Class<RiZoda1_MermaidFish>("RiZoda1_MermaidFish").base<F>();
        reg::Class<RiZoda1_TurtleFish>("RiZoda1_TurtleFish").base<F>();
        reg::Class<RiZoda1_GoTurtleFish>("RiZoda1_GoTurtleFish").base<F>();
    });
}
