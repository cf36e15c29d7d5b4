#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/FishBindings.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishKinds.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

// The fish as the game's scripts are handed it, and the container's makers of the kinds.
void registerRiZoda1FishBindings() {
    registerRiZoda1FishKinds();
    reg::runOnce("Game_Logic.RIZoda1.Fish", [] {
        using F = RiZoda1_FishBase;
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
    });
}
