/*
 * Makes the login screens, the update dialog, the version check and the event log reachable from
 * Lua by registering their members under fixed names. The lobby's bindings are registered first,
 * then the login classes in a block that runs once. The quoted names are what scripts call, so
 * renaming one breaks the scripts even though the C++ code still compiles.
 */
#include "Game_Logic/Login/Bindings.h"

#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_CheckAppVersion.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "Game_Logic/Login/Lb_UtUi.h"
#include "Game_Logic/Login/Login_WP.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerLoginBindings() {
    registerLobbyBindings();
    // The block is keyed by "Login", so a repeated call does not register these classes twice.
    reg::runOnce("Login", [] {
        reg::Class<Lb_LoginUi>("Lb_LoginUi")
            .base<engine::Component>()
            .field("scriptName", &Lb_LoginUi::scriptName)
            .field("funcName", &Lb_LoginUi::funcName)
            .field("defaultLanguage", &Lb_LoginUi::defaultLanguage)
            .field("localVersion", &Lb_LoginUi::localVersion)
            .field("rtVersion", &Lb_LoginUi::rtVersion)
            .method("setShowType", &Lb_LoginUi::setShowType)
            .method("setProgress", &Lb_LoginUi::setProgress)
            .method("setProgressTips", &Lb_LoginUi::setProgressTips)
            .method("launchLua", &Lb_LoginUi::launchLua)
            .method("TestClick", &Lb_LoginUi::TestClick)
            .method("checkExtractRes", &Lb_LoginUi::checkExtractRes);

        using VoidCb = engine::lua::Callback<void()>;
        reg::Class<Lb_UtUi>("Lb_UtUi")
            .base<engine::Component>()
            .staticProp("Instance", [] { return Lb_UtUi::Instance(); })
            .method("show",
                    [](Lb_UtUi& ui, const std::string& msg, VoidCb ok, VoidCb cancel, int64_t awards) {
                        // A missing Lua callback is passed on as nullptr. Wrapping it regardless
                        // would give show a callback that looks set but has nothing to call. The
                        // lambdas capture the Lua callback by value, so it remains available after
                        // this binding returns.
                        ui.show(msg, ok ? Lb_UtUi::Callback([ok] { ok(); }) : nullptr,
                                cancel ? Lb_UtUi::Callback([cancel] { cancel(); }) : nullptr, awards);
                    })
            .method("close", &Lb_UtUi::close)
            .staticMethod("changeKmy", &Lb_UtUi::changeKmy);

        reg::Class<Lb_CheckAppVersionHandler>("Lb_CheckAppVersionHandler")
            .staticMethod("checkAppVersion", &Lb_CheckAppVersionHandler::checkAppVersion)
            .staticMethod("onUtApp", &Lb_CheckAppVersionHandler::onUtApp)
            .staticMethod("notUtApp", &Lb_CheckAppVersionHandler::notUtApp);

        // mac is registered with a getter alone, whereas closeFlag has a getter and a setter, so
        // scripts can change it.
        reg::Class<MacEventLog>("MacEventLog")
            .staticMethod("logger", &MacEventLog::logger)
            .staticProp("mac", [] { return MacEventLog::mac(); })
            .staticProp("closeFlag", &MacEventLog::getCloseFlag, &MacEventLog::setCloseFlag);

#ifdef HALL_DEVELOPER_BUILD
        // These two classes exist for scripts only in developer builds, so scripts used in other
        // builds must not depend on them.
        reg::Class<Login_WP>("Login_WP").base<engine::Component>().method("TestClick", &Login_WP::TestClick);
        reg::Class<test_Login_UI>("test_Login_UI").base<engine::Component>().method("TestClick", &test_Login_UI::TestClick);
#endif
    });
}
