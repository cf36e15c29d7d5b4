#include "Game_Logic/Lobby/HttpMsg/Bindings.h"

#include <string>

#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgRecords.h"
#include "Game_Logic/Lobby/Lb_GameEventInfo.h"
#include "Game_Logic/Lobby/Lb_RecordSth.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindLobbyHttp() {
    reg::Class<Lb_HttpMsgId>("Lb_HttpMsgId")
        .constant("APP_OPEN_MSG", Lb_HttpMsgId::APP_OPEN_MSG)
        .constant("APP_CHECK_VERSION_MSG", Lb_HttpMsgId::APP_CHECK_VERSION_MSG)
        .constant("REFRESH_MY", Lb_HttpMsgId::REFRESH_MY)
        .constant("BIND_FACEBOOK_MSG", Lb_HttpMsgId::BIND_FACEBOOK_MSG)
        .constant("FUZHI_ORDER_MSG", Lb_HttpMsgId::FUZHI_ORDER_MSG)
        .constant("FB_COLLECT_GT_MSG", Lb_HttpMsgId::FB_COLLECT_GT_MSG)
        .constant("IOS_COMMENT_MSG", Lb_HttpMsgId::IOS_COMMENT_MSG)
        .constant("INVITE_FB_MSG", Lb_HttpMsgId::INVITE_FB_MSG)
        .constant("FB_SEND_GT_MSG", Lb_HttpMsgId::FB_SEND_GT_MSG)
        .constant("FUCK_CONFIG_MSG", Lb_HttpMsgId::FUCK_CONFIG_MSG)
        .constant("FUZHI_FINISH_MSG", Lb_HttpMsgId::FUZHI_FINISH_MSG)
        .constant("LOBBY_EVENT_LOG_MSG", Lb_HttpMsgId::LOBBY_EVENT_LOG_MSG)
        .constant("FOREST_USER_LOGIN215_MSG", Lb_HttpMsgId::FOREST_USER_LOGIN215_MSG)
        .constant("RECEIVE_PRESENT_CODE_MSG", Lb_HttpMsgId::RECEIVE_PRESENT_CODE_MSG)
        .constant("DAILY_LOGIN_AWARD", Lb_HttpMsgId::DAILY_LOGIN_AWARD)
        .constant("MAC_EVENT_LOG_MSG", Lb_HttpMsgId::MAC_EVENT_LOG_MSG)
        .constant("SHARE_RESULT_MSG", Lb_HttpMsgId::SHARE_RESULT_MSG)
        .constant("IN_BOX_FETCH_MSG", Lb_HttpMsgId::IN_BOX_FETCH_MSG)
        .constant("IN_BOX_READ_MSG", Lb_HttpMsgId::IN_BOX_READ_MSG)
        .constant("USER_FEED_BACK_MSG", Lb_HttpMsgId::USER_FEED_BACK_MSG)
        .constant("SEND_FACEBOOK_INFO", Lb_HttpMsgId::SEND_FACEBOOK_INFO)
        .constant("FACEBOOK_SHARE_OK", Lb_HttpMsgId::FACEBOOK_SHARE_OK)
        .constant("RECORD_STH_MSG", Lb_HttpMsgId::RECORD_STH_MSG)
        .constant("FOREST_MAC_GAME_STATE", Lb_HttpMsgId::FOREST_MAC_GAME_STATE)
        .constant("FOREST_USER_GAME_STATE", Lb_HttpMsgId::FOREST_USER_GAME_STATE)
        .constant("FOREST_CHANGE_NICKNAME_AND_SEX", Lb_HttpMsgId::FOREST_CHANGE_NICKNAME_AND_SEX)
        .constant("FOREST_EG_CONFIG", Lb_HttpMsgId::FOREST_EG_CONFIG)
        .constant("DAILY_LOGIN_AWARD_CONFIG", Lb_HttpMsgId::DAILY_LOGIN_AWARD_CONFIG)
        .constant("GET_PY_LIST_MSG", Lb_HttpMsgId::GET_PY_LIST_MSG)
        .constant("GET_WLAN_INFO_MSG", Lb_HttpMsgId::GET_WLAN_INFO_MSG)
        .constant("GET_RANK_INFO_MSG", Lb_HttpMsgId::GET_RANK_INFO_MSG)
        .constant("GAME_EVENT_INFO_MSG", Lb_HttpMsgId::GAME_EVENT_INFO_MSG)
        .constant("APPFLYER_ADVERTISE_MAC_MSG", Lb_HttpMsgId::APPFLYER_ADVERTISE_MAC_MSG);
    reg::Class<Lb_GameEventInfo>("Lb_GameEventInfo")
        .staticMethod("sendGameEventInfo", [](const std::string& eventName, const std::string& ilOrder, double ilAmount) {
            Lb_GameEventInfo::sendGameEventInfo(eventName, ilOrder, ilAmount);
        });
    reg::Class<Lb_RecordSth>("Lb_RecordSth")
        .staticMethod("sendRecordLog", [](int32_t userId, int32_t recordType, const std::string& recordDetail) {
            Lb_RecordSth::sendRecordLog(userId, recordType, recordDetail);
        });
}

// Every record of the lobby's HTTP messages, under its own name.
void bindRecords() {
    bindRecord<Lb_AppLoginLogReq>("Lb_AppLoginLogReq");
    bindRecord<Lb_DailyLoginAwardReq>("Lb_DailyLoginAwardReq");
    bindRecord<Lb_DailyLoginAwardRes>("Lb_DailyLoginAwardRes");
    bindRecord<Lb_DailyLoginAwardReq3>("Lb_DailyLoginAwardReq3");
    bindRecord<Lb_DailyLoginConfReq>("Lb_DailyLoginConfReq");
    bindRecord<Lb_DailyLoginConfRes>("Lb_DailyLoginConfRes");
    bindRecord<Lb_EgConfReq>("Lb_EgConfReq");
    bindRecord<Lb_EgConfRes>("Lb_EgConfRes");
    bindRecord<Lb_FuzhiOrderReq>("Lb_FuzhiOrderReq");
    bindRecord<Lb_FuzhiOrderRes>("Lb_FuzhiOrderRes");
    bindRecord<Lb_FuzhiFinishReq>("Lb_FuzhiFinishReq");
    bindRecord<Lb_FuzhiFinishRes>("Lb_FuzhiFinishRes");
    bindRecord<Lb_GetFreeMyReq>("Lb_GetFreeMyReq");
    bindRecord<Lb_GetFreeMyRes>("Lb_GetFreeMyRes");
    bindRecord<Lb_GetRoomInfoReq>("Lb_GetRoomInfoReq");
    bindRecord<Lb_GetRoomInfoRes>("Lb_GetRoomInfoRes");
    bindRecord<Lb_RoomInfoEntity>("Lb_RoomInfoEntity");
    bindRecord<Lb_RefreshMyReq>("Lb_RefreshMyReq");
    bindRecord<Lb_RefreshMyRes>("Lb_RefreshMyRes");
    bindRecord<Lb_SpiritConfig>("Lb_SpiritConfig");
    bindRecord<Lb_TraceGameStateUserReq>("Lb_TraceGameStateUserReq");
    bindRecord<Lb_TraceGameStateMacReq>("Lb_TraceGameStateMacReq");
    bindRecord<Lb_TraceGameStateRes>("Lb_TraceGameStateRes");
    bindRecord<Lb_UserLoginReq>("Lb_UserLoginReq");
    bindRecord<Lb_UserLogin2ResHeader>("Lb_UserLogin2ResHeader");
    bindRecord<Lb_UserLogin2Res>("Lb_UserLogin2Res");
    bindRecord<Lb_OpenWebUrlReq>("Lb_OpenWebUrlReq");
    bindRecord<GameRefreshMyRes>("GameRefreshMyRes");
}

}  // namespace

void registerLobbyHttpBindings() {
    reg::runOnce("Game_Logic.Lobby.HttpMsg", [] { bindLobbyHttp(); });
    reg::runOnce("Lobby.httpRecords", [] { bindRecords(); });
}
