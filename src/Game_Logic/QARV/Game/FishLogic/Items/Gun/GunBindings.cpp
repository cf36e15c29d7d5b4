/*
 * Publishes the gun status values and a chosen part of QARV_AdvanceGun to scripts. The lambdas
 * hold no state and pass straight to the gun object they are given, so the rules for pausing,
 * shifting or betting stay in the gun classes.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/GunBindings.h"

#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_AdvanceGun.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "Game_Logic/QARV/Tools/QARV_AutoDisappear.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

// The quoted names are what scripts look up. A C++ member can be renamed if its string stays the
// same, while changing a string breaks the scripts that use it.
void registerQARVGunBindings() {
    using S = QARV_GunStatus;
    // Each status is listed by hand, so a new enum value reaches scripts once it gets its own line
    // here.
    reg::Class<S>("QARV_GunStatus")
        .constant("GUNBASE_NORMAL_STATUS", engine::Value(S::GUNBASE_NORMAL_STATUS))
        .constant("GUNBASE_SPEED_STATUS", engine::Value(S::GUNBASE_SPEED_STATUS))
        .constant("GUNBASE_DOUBLESHOT_STATUS", engine::Value(S::GUNBASE_DOUBLESHOT_STATUS))
        .constant("GUNBASE_TOPSPEED_STATUS", engine::Value(S::GUNBASE_TOPSPEED_STATUS))
        .constant("GUNBASE_TRIBLESHOT_STATUS", engine::Value(S::GUNBASE_TRIBLESHOT_STATUS))
        .constant("GUNBASE_PENETRATE_STATUS", engine::Value(S::GUNBASE_PENETRATE_STATUS))
        .constant("GUNBASE_LOCKFISH_STATUS", engine::Value(S::GUNBASE_LOCKFISH_STATUS))
        .constant("GUNBASE_HIGHT_LOCKFISH_STATUS", engine::Value(S::GUNBASE_HIGHT_LOCKFISH_STATUS))
        .constant("GUNBASE_VIOLENT_ONE_STATUS", engine::Value(S::GUNBASE_VIOLENT_ONE_STATUS))
        .constant("GUNBASE_VIOLENT_TWO_STATUS", engine::Value(S::GUNBASE_VIOLENT_TWO_STATUS));

    using G = QARV_AdvanceGun;
    // The properties have getters alone, so a script changes the state behind them through
    // methods: SetRight moves the barrel and sets the flag, and m_bRight then reads true. Virtual
    // methods such as SetRight still reach the override of a derived gun.
    reg::Class<G>("QARV_AdvanceGun")
        .method("SetPauseFire", [](G& g, bool pause) { g.SetPauseFire(pause); })
        .method("GetSpecialShot", [](const G& g) { return g.GetSpecialShot(); })
        .method("AddSpecialShot", [](G& g, int32_t n) { g.AddSpecialShot(n); })
        .method("HasLockedFish", [](G& g) { return g.HasLockedFish(); })
        .method("CheckAttackCondition", [](G& g) { return g.CheckAttackCondition(); })
        .method("ChangeBet", [](G& g, int64_t bet) { g.ChangeBet(bet); })
        .method("PlaySpareEff", [](G& g, int32_t n) { g.PlaySpareEff(n); })
        .method("SetThroughGunEffectShow", [](G& g, bool show) { g.SetThroughGunEffectShow(show); })
        .method("SetRight", [](G& g) { g.SetRight(); })
        .method("SetCent", [](G& g) { g.SetCent(); })
        .method("Show", [](G& g) { g.Show(); })
        .method("Hide", [](G& g) { g.Hide(); })
        .prop("CurGunStatus", [](const G& g) { return g.CurGunStatus(); })
        .prop("m_iServerPos", [](const G& g) { return g.m_iServerPos; })
        .prop("m_iDisplayPos", [](const G& g) { return g.m_iDisplayPos; })
        .prop("m_iVirtualPos", [](const G& g) { return g.m_iVirtualPos; })
        .prop("m_bSelf", [](const G& g) { return g.m_bSelf; })
        .prop("m_bRight", [](const G& g) { return g.m_bRight; });
}
