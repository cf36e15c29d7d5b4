/*
 * Makes the counter, its places and its digit images known to scripts and templates under their
 * type names, once per process. Settings are serialized, while the place and separator lists are
 * not, as the counter collects them itself when created.
 */
#include "Game_Logic/Utils/ZRollerBindings.h"

#include "Game_Logic/Utils/ZRoller.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerZRollerBindings() {
    reg::runOnce("Game_Logic.Utils.ZRoller", [] {
        using Z = ZRoller;
        // Init is bound twice under one name, with and without the flag; the lambdas pick the C++
        // overload, which a bare member pointer would leave ambiguous. OnRollCallback can be
        // assigned by scripts but not read back.
        reg::Class<Z>("ZRoller")
            .base<engine::Component>()
            .field("gridInterval", &Z::gridInterval, reg::serialized)
            .field("rollSpeed", &Z::rollSpeed, reg::serialized)
            .field("jumpStep", &Z::jumpStep, reg::serialized)
            .field("jpNumName", &Z::jpNumName, reg::serialized)
            .field("m_pNumIcons", &Z::m_pNumIcons, reg::serialized)
            .field("m_lstRollers", &Z::m_lstRollers)
            .field("m_lstCommas", &Z::m_lstCommas)
            .writeOnly("OnRollCallback", [](Z& z, decltype(Z::OnRollCallback) f) { z.OnRollCallback = std::move(f); })
            .method("Init", [](Z& z, double value) { z.Init(value); })
            .method("Init", [](Z& z, double value, bool isHideCommas) { z.Init(value, isHideCommas); })
            .method("StartRoll", &Z::StartRoll)
            .method("OnRlloIntoA", &Z::OnRlloIntoA)
            .method("OnStopRoll", &Z::OnStopRoll)
            .method("setRollerSpeed", &Z::setRollerSpeed)
            .method("Reset", &Z::Reset)
            .method("LoadNumIcon", &Z::LoadNumIcon)
            .method("getNumSprite", &Z::getNumSprite)
            .method("getSpriteSize", &Z::getSpriteSize)
            .staticMethod("SortByNameDescending", &Z::SortByNameDescending);
        engine::registerComponentType<Z>("ZRoller");
        // Places and digit images expose no members of their own here, so scripts work them
        // through the counter's methods.
        reg::Class<ZRollerBar>("ZRollerBar").base<engine::Component>();
        engine::registerComponentType<ZRollerBar>("ZRollerBar");
        reg::Class<ZRolledNumber>("ZRolledNumber").base<engine::Component>();
        engine::registerComponentType<ZRolledNumber>("ZRolledNumber");
    });
}
