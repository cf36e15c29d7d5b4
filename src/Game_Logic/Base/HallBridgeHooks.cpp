#include "Game_Logic/Base/HallBridgeHooks.h"

#include "Game_Logic/Base/BaseLibraryHooks.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/HallPresentationHooks.h"
#include "Game_Logic/Base/WebSocketConnector.h"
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
    NotificationManager::s_luaStateFor = [](int32_t gameId) -> engine::lua::LuaHost* {
        if (gameId == 0) return Bs_LuaManager::getLuaSvr();
        return HallServices::currentGameLuaSvr;
    };
    // Looked up at report time: the event log may be installed after this.
    PlatformAPI::s_sendEventLog = [](int32_t position, int32_t type, const std::string& detail) {
        if (HallServices::sendEventLog) HallServices::sendEventLog(position, type, detail);
    };
}
