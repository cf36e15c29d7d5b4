#include "Game_Logic/Base/ChatSocketSteps.h"

#include "Game_Logic/Base/Bs_HallServices.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/WebSocketConnector.h"
#include "PexaBase5/NettyClient/NettyClient.h"
#include "PexaBase5/Notification/NotificationManager.h"

void installChatSocketSteps() {
    Bs_HallServices::setStep(Bs_HallServices::kWebSocketClear, [] { WebSocketConnector::clear(); });
    Bs_HallServices::setStep(Bs_HallServices::kChatCallbacksClear, [] { NettyClient::ClearCallback(); });
    Bs_HallServices::setStep(Bs_HallServices::kChatClose, [] { NettyClient::Close(); });
    NotificationManager::s_luaStateFor = [](int32_t gameId) -> engine::lua::LuaHost* {
        if (gameId == 0) return Bs_LuaManager::getLuaSvr();
        return Bs_HallServices::currentGameLuaSvr;
    };
}
