/*
 * Makes the Ruvo task strip available to scripts, adding its own fields and delayed refresh first,
 * then the members shared between strips, and finally the component type.
 */
#include "Game_Logic/Ruvo/Bindings.h"

#include "Game_Logic/Ruvo/Ruvo_TaskListUI.h"
#include "Game_Logic/SlotBaseOld/TaskStripBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerRuvoBindings() {
    reg::runOnce("Game_Logic.Ruvo", [] {
        using S = Ruvo_TaskListUI;
        reg::Class<S> c("Ruvo_TaskListUI");
        c.base<engine::Component>()
            .field("iArrowY", &S::iArrowY, reg::serialized)
            .field("iBoxArrowY", &S::iBoxArrowY, reg::serialized)
            .field("imgBg", &S::imgBg)
            .field("imgIcon1", &S::imgIcon1)
            .field("imgIcon2", &S::imgIcon2)
            .field("imgIcon3", &S::imgIcon3)
            .field("imgIconBoxGray", &S::imgIconBoxGray)
            .field("imgIconBoxs", &S::imgIconBoxs)
            .method("_initRefresh", &S::_initRefresh, reg::message);
        // Adds to the same class handle, which is why c is a named variable and not one chained
        // expression.
        taskstrip::bindShared(c);
        engine::registerComponentType<S>("Ruvo_TaskListUI");
    });
}
