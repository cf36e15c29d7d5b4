/*
 * Fills the static function slots of the hall services, the device facade, the chat client, the
 * image caches and the attribution callbacks with lambdas that read the hall's data. None of the
 * lambdas keeps a value from installation time. Each one fetches the current global data,
 * configuration or singleton when it is called, so data that changes later is seen without
 * installing again. Installing again simply overwrites the slots with equivalent lambdas.
 */
#include "Game_Logic/Base/HallDataHooks.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_FbInfo.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/AppsFlyerTrackerCallbacks.h"
#include "PexaBase5/IOSLogReceiver.h"
#include "PexaBase5/BagImageCache.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/NettyClient/NettyClient.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/RawImageCache.h"

void installHallDataHooks() {
    using S = HallServices;
    // The fields are passed by position, so their order here must follow the order GameEntry
    // expects. An id without a list entry gives nullopt.
    S::findGame = [](int32_t gameId) -> std::optional<S::GameEntry> {
        auto item = Bs_GlobalData::current()->gameInfo()->getById(gameId);
        if (!item) return std::nullopt;
        return S::GameEntry{item->iGameId,    item->sGamePath,       item->sGameEntryScene,
                            item->sGameScene, item->gameLocalVerNum, item->gameVerNum};
    };
    S::checkLocalVersion = [](int32_t gameId) {
        Bs_GameConfig* games = Bs_GlobalData::current()->gameInfo();
        games->checkLocalVersion(games->getById(gameId));
    };
    // A value that is not a string reads as empty text, so callers cannot tell it from a string
    // that is really empty.
    S::globalValue = [](const std::string& name) {
        engine::Value v = Bs_GlobalData::current()->get(name);
        return v.isString() ? v.asString() : std::string();
    };
    // The presence of the record alone counts as a login; the token is not looked at, and without
    // a record it reads as empty text.
    S::hasSocialLogin = [] { return Bs_GlobalData::current()->fbInfo != nullptr; };
    S::socialAccessToken = [] {
        const auto& fb = Bs_GlobalData::current()->fbInfo;
        return fb ? fb->accessToken : std::string();
    };
    S::localConfigText = [](const std::string& key) {
        // A whole number (a threshold such as "chat_large_bull_my") reads as its digits.
        if (const engine::Json* member = Bs_LocalConfig::jsonMember(key); member && member->is_number_integer())
            return std::to_string(member->get<int64_t>());
        // A read that throws is logged with its key and becomes empty text, so the caller sees no
        // exception for a badly typed entry.
        try {
            engine::Value v = Bs_LocalConfig::getJsonData(key, "string");
            return v.isString() ? v.asString() : std::string();
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError("local configuration \"" + key + "\": " + e.what());
            return std::string();
        }
    };

    PlatformAPI::s_agentId = [] { return Bs_AgentConf::getInst()->m_iAgentID; };
    PlatformAPI::s_afId = [] { return appsFlyerKit().getAppsFlyerId(); };
    // Each reading of the local configuration switches the crash reports' sending.
    Bs_LocalConfig::onErrorSendClose = [](int32_t close) { IOSLogReceiver::SetHostErrorSendClose(close); };
    NettyClient::s_route.chatAddress = [] {
        const Bs_GlobalData& g = *Bs_GlobalData::current();
        return std::pair<std::string, int32_t>(g.ChatIP, g.ChatPORT);
    };

    // Image caches and attribution read the global data and the remote configuration.
    Utilities::RawImageCache::s_headUrl = [] { return Bs_GlobalData::current()->HeadUrl; };
    // A missing key gives nullopt, which keeps "not configured" apart from a configured 0.
    auto configInt = [](const char* key) -> std::optional<int32_t> {
        if (!Bs_LocalConfig::jsonMember(key)) return std::nullopt;
        return static_cast<int32_t>(Bs_LocalConfig::getJsonData(key, "int").asInt());
    };
    // The helper is captured by value because it is a local of this function, while the slot lives
    // on after the function returns; a reference would dangle.
    Utilities::BagImageCache::s_cacheMinutes = [configInt] { return configInt("bagicon_cache"); };
    AppsFlyerTrackerCallbacks::s_sendDelayConfig = [configInt] { return configInt("appfly_send_msg_delay"); };
    S::attributionEvent = [](const std::string& name, const std::string& json) { Bs_Tools::appsFlyerEvent(name, json); };
}
