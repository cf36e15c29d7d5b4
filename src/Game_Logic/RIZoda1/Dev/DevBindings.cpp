/*
 * Gives scripts the developer start form and the play-scene harness in developer builds, and does
 * nothing in others. The function exists in both cases, so its caller needs no build check of its
 * own.
 */
#include "Game_Logic/RIZoda1/UI/UIBindings.h"

#ifdef HALL_DEVELOPER_BUILD
#include "Game_Logic/RIZoda1/Dev/RiZoda1_LobbyTester.h"
#include "Game_Logic/RIZoda1/Dev/RiZoda1_Test.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerRiZoda1DevBindings() {
    reg::runOnce("Game_Logic.RIZoda1.Dev", [] {
        using L = RiZoda1_LobbyTester;
        // The static properties go through the setters, so a script's write also reaches the
        // game's globals and, for id and token, the stores. Enter is a coroutine, so the wrapper
        // starts it as a task of the form.
        reg::Class<L>("RiZoda1_LobbyTester")
            .base<engine::Component>()
            .staticProp("selectUserId", &L::selectUserId, &L::setSelectUserId)
            .staticProp("selectToken", [] { return L::selectToken(); }, &L::setSelectToken)
            .staticProp("selectIp", [] { return L::selectIp(); }, &L::setSelectIp)
            .staticProp("selectPort", &L::selectPort, &L::setSelectPort)
            .prop("lastSelectIp", [](L& l) { return l.lastSelectIp(); }, &L::setLastSelectIp)
            .method("Enter", [](L& l) { l.startTask(l.Enter()); });
        engine::registerComponentType<L>("RiZoda1_LobbyTester");

        using T = RiZoda1_Test;
        // Scripts see effFishs as a count only, not as fish pointers.
        reg::Class<T>("RiZoda1_Test")
            .base<engine::Component>()
            .writeOnly("content", &T::setContent)
            .method("GenObject", &T::GenObject)
            .prop("effFishs", [](const T& t) { return static_cast<int32_t>(t.effFishs.size()); });
        engine::registerComponentType<T>("RiZoda1_Test");
    });
}
#else
void registerRiZoda1DevBindings() {}
#endif
