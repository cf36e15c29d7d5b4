#include "Game_Logic/Base/HallBridgeHooks.h"

#include "Game_Logic/Base/Bs_HallServices.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/HallPresentationHooks.h"
#include "Game_Logic/Base/WebSocketConnector.h"
#include "PexaBase5/NettyClient/NettyClient.h"
#include "PexaBase5/Notification/NotificationManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"

void installHallBridgeHooks() {
    installHallPresentationHooks();
    Bs_HallServices::setStep(Bs_HallServices::kWebSocketClear, [] { WebSocketConnector::clear(); });
    Bs_HallServices::setStep(Bs_HallServices::kChatCallbacksClear, [] { NettyClient::ClearCallback(); });
    Bs_HallServices::setStep(Bs_HallServices::kChatClose, [] { NettyClient::Close(); });
    NotificationManager::s_luaStateFor = [](int32_t gameId) -> engine::lua::LuaHost* {
        if (gameId == 0) return Bs_LuaManager::getLuaSvr();
        return Bs_HallServices::currentGameLuaSvr;
    };
    // Looked up at report time: the event log may be installed after this.
    PlatformAPI::s_sendEventLog = [](int32_t position, int32_t type, const std::string& detail) {
        if (Bs_HallServices::sendEventLog) Bs_HallServices::sendEventLog(position, type, detail);
    };
}
