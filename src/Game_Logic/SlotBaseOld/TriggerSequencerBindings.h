/*
 * Exposes one sequencer class to scripts under a given name and registers it as a component type
 * under that same name.
 */
#pragma once
// The script surface of a trigger sequencer class (the older framework's and the titles' copies).
#include <string>

#include "Game_Logic/SlotBaseOld/TriggerSequencer.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace slotold {

template <class S>
void bindTriggerSequencer(const std::string& name, bool withWaitString) {
    auto cls = engine::reg::Class<S>(name);
    // The template keyword is required because the type of cls depends on S; without it the <
    // would parse as less-than.
    cls.template base<engine::Component>()
        .staticField("useTestSetting", &S::useTestSetting)
        .staticField("useTestLUA", &S::useTestLUA)
        .staticField("useOutsideIP", &S::useOutsideIP)
        .staticMethod("Get", &S::Get)
        .method("AddNewSequence", &S::AddNewSequence)
        .method("SetTrigger", &S::SetTrigger)
        .method("ResetTrigger", &S::ResetTrigger)
        .method("StartSequence", &S::StartSequence)
        .method("StopSequence", &S::StopSequence)
        .method("IsRunning", &S::IsRunning);
    // Optional, so a class registered with false leaves this getter out of its script surface.
    if (withWaitString) cls.method("GetCurrentWaitString", &S::GetCurrentWaitString);
    engine::registerComponentType<S>(name);
}

}  // namespace slotold
