/*
 * Registers the gun classes with the engine under their names, base classes ahead of the classes
 * that build on them, in one block keyed by a fixed name.
 */
#include "Game_Logic/By/Weapons/WeaponBindings.h"

#include "Game_Logic/By/Weapons/By_AdvanceGun.h"
#include "Game_Logic/By/Weapons/By_GunBase.h"
#include "Game_Logic/By/Weapons/By_SplitControl.h"
#include "Game_Logic/By/Weapons/By_SplitGun.h"
#include "engine/core/Component.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerByWeaponBindings() {
    reg::runOnce("Game_Logic.By.weapons", [] {
        reg::Class<By_GunBase>("By_GunBase").base<engine::Component>();
        reg::Class<By_AdvanceGun>("By_AdvanceGun").base<By_GunBase>();
        reg::Class<By_SplitGun>("By_SplitGun").base<By_AdvanceGun>();
        // The method name must match the string used to call it, so renaming the C++ method means
        // changing both.
        reg::Class<By_SplitControl>("By_SplitControl")
            .base<By_AdvanceGun>()
            .method("PlayChangeEffOver", &By_SplitControl::PlayChangeEffOver, reg::message);
    });
}
