/*
 * Exposes the reel grid and the reel to scripts, then adds the component bindings, all inside one
 * run-once block. The older slot framework is registered ahead of that block, as both classes here
 * name its types as their base.
 */
#include "Game_Logic/Zupp/Bindings.h"
#include "Game_Logic/Zupp/ComponentBindings.h"

#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "Game_Logic/Zupp/Zupp_Slot_Main.h"
#include "Game_Logic/Zupp/Zupp_Slot_Roller.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerZuppBindings() {
    registerSlotBaseOldBindings();
    reg::runOnce("Game_Logic.Zupp", [] {
        reg::Class<Zupp_Slot_Main>("Zupp_Slot_Main")
            .base<Slot_Main_Old>()
            .method("RefreshNewResult", &Zupp_Slot_Main::RefreshNewResult);
        // Its scenes mount the grid as they mount the older framework's.
        engine::registerComponentType<Zupp_Slot_Main>("Zupp_Slot_Main");
        // Unlike the grid, the reel is not registered as a component type here;
        // Zupp_Slot_Main::createRoller adds it in code.
        reg::Class<Zupp_Slot_Roller>("Zupp_Slot_Roller")
            .base<Slot_Roller_Old>()
            .method("RefreshNewResult", &Zupp_Slot_Roller::RefreshNewResult)
            .method("SetResultDataGrid", &Zupp_Slot_Roller::SetResultDataGrid);
        registerZuppComponentBindings();
    });
}
