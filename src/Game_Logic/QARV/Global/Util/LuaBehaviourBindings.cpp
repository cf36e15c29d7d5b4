/*
 * Gives scripts the callback slots and the pause switch of LuaBehaviour, and registers its
 * component type name, once.
 */
#include "Game_Logic/QARV/Global/Util/LuaBehaviourBindings.h"

#include "Game_Logic/QARV/Global/Util/LuaBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerLuaBehaviourBindings() {
    reg::runOnce("Game_Logic.QARV.LuaBehaviour", [] {
        using L = LuaBehaviour;
        using C = L::LuaCallback;
        // The slots are write-only: a script can replace a callback but not read it back. The
        // declared base is engine::Component, although the class derives from FishBehaviour, and
        // "pause" is tied to this class's own switch.
        reg::Class<L>("LuaBehaviour")
            .base<engine::Component>()
            .writeOnly("onAwake", [](L& b, C cb) { b.onAwakeCallback = std::move(cb); })
            .writeOnly("onStart", [](L& b, C cb) { b.onStartCallback = std::move(cb); })
            .writeOnly("onUpdate", [](L& b, C cb) { b.onUpdateCallback = std::move(cb); })
            .writeOnly("onDisable", [](L& b, C cb) { b.onDisableCallback = std::move(cb); })
            .writeOnly("onEnable", [](L& b, C cb) { b.onEnableCallback = std::move(cb); })
            .prop("pause", &L::luaPause, &L::setLuaPause);
        engine::registerComponentType<L>("LuaBehaviour");
    });
}
