#include "Game_Logic/By/Game/GameBindings.h"

#include "Game_Logic/By/Game/By_LuaCall.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerByGameBindings() {
    reg::runOnce("Game_Logic.By.game", [] {
        using C = By_LuaCall;
        reg::Class<C>("By_LuaCall")
            .staticMethod("getInst", [] { return C::getInst(); })
            .staticMethod("Call", [](const std::string& t, const std::string& f, const engine::ValueArray& args) {
                return C::Call(t, f, args);
            })
            .staticMethod("doString", [](const std::string& s) { C::doString(s); })
            .staticMethod("showLoadingProgress", [](int32_t i, int32_t n) { C::showLoadingProgress(i, n); })
            .staticMethod("Close", [] { C::Close(); });
    });
}
