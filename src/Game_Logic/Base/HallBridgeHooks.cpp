#include "Game_Logic/Base/HallBridgeHooks.h"

#include <memory>

#include "Game_Logic/Base/BaseLibraryHooks.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/HallPresentationHooks.h"
#include "Game_Logic/Base/WebSocketConnector.h"
#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/NettyClient/NettyClient.h"
#include "PexaBase5/Notification/NotificationManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"

void installHallBridgeHooks() {
    installBaseLibraryHooks();
    installHallPresentationHooks();
    HallServices::setStep(HallServices::kWebSocketClear, [] { WebSocketConnector::clear(); });
    HallServices::setStep(HallServices::kChatCallbacksClear, [] { NettyClient::ClearCallback(); });
    HallServices::setStep(HallServices::kChatClose, [] { NettyClient::Close(); });
    HallServices::setStep(HallServices::kBundleUtrCallbacksClear, [] { BundleUtr::clearUtrCallback(); });
    // The chat connection goes through the hall's proxy list when the proxy switch is on.
    NettyRoute& route = NettyClient::s_route;
    auto listAnswered = std::make_shared<bool>(false);
    route.usePy = [] { return Bs_PyLogic::Instance()->m_bUsePy; };
    route.initPy = [listAnswered] {
        *listAnswered = false;
        Bs_PyLogic::Instance()->Init(0, [listAnswered](bool) { *listAnswered = true; });
    };
    // A later fetch by a game's connector takes over the answer: a list in hand counts too.
    route.pyReady = [listAnswered] { return *listAnswered || !Bs_PyLogic::Instance()->IsNeedGetPy(); };
    route.getPyInfo = [] { return Bs_PyLogic::GetPyInfo(); };
    route.pyFailed = [] { Bs_PyLogic::PyFailed(); };
    NotificationManager::s_luaStateFor = [](int32_t gameId) -> engine::lua::LuaHost* {
        if (gameId == 0) return Bs_LuaManager::getLuaSvr();
        return HallServices::currentGameLuaSvr;
    };
    // Looked up at report time: the event log may be installed after this.
    PlatformAPI::s_sendEventLog = [](int32_t position, int32_t type, const std::string& detail) {
        if (HallServices::sendEventLog) HallServices::sendEventLog(position, type, detail);
    };
}
