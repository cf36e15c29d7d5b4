/*
 * Registers the two Quiv7 components inside a runOnce block, so that repeated calls do not
 * register them again; each gets a class entry and then a component type of the same name.
 */
#include "Game_Logic/Quiv7/Bindings.h"

#include "Game_Logic/Quiv7/Quiv7PostionChange.h"
#include "Game_Logic/Quiv7/Quiv7StartComing.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerQuiv7Bindings() {
    reg::runOnce("Game_Logic.Quiv7", [] {
        using S = Quiv7StartComing;
        // onComingEnd is write-only: a script can set the handler but not read it back, and a new
        // one replaces the old.
        reg::Class<S>("Quiv7StartComing")
            .base<engine::Component>()
            .method("Init", &S::Init)
            .method("SetComingValue", &S::SetComingValue)
            .field("m_iMinusValue", &S::m_iMinusValue, reg::serialized)
            .field("m_fBonceTime", &S::m_fBonceTime, reg::serialized)
            .writeOnly("onComingEnd", [](S& s, decltype(S::onComingEnd) f) { s.onComingEnd = std::move(f); });
        engine::registerComponentType<S>("Quiv7StartComing");
        // Not bound to the scripts: the scenes' events reach these operations by name.
        using P = Quiv7PostionChange;
        // Scene events find these two methods by their strings, so renaming one here cuts the
        // event off.
        reg::Class<P>("Quiv7PostionChange")
            .base<engine::Component>()
            .field("m_iconDistance", &P::m_iconDistance, reg::serialized)
            .method("Init", &P::Init, reg::message)
            .method("SetbRollingValue", &P::SetbRollingValue, reg::message);
        engine::registerComponentType<P>("Quiv7PostionChange");
    });
}
