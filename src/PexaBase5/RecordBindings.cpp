#include "PexaBase5/Bindings.h"

#include "PexaBase5/CHttpBaseMsgID.h"
#include "PexaBase5/CTcpBaseMsgID.h"
#include "PexaBase5/XConvert.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindRecords() {
    reg::Class<XConvert>("XConvert").staticMethod("ByteArray2Str",
                                                  [](std::string text) { return XConvert::ByteArray2Str(text); });
    reg::Class<CTcpBaseMsgID>("CTcpBaseMsgID")
        .constant("SERVE_ORTHER_INFO_RES", CTcpBaseMsgID::SERVE_ORTHER_INFO_RES)
        .constant("USER_PROPINFO_RES_MSG", CTcpBaseMsgID::USER_PROPINFO_RES_MSG)
        .constant("UT_USER_PROP_REQ_MSQ", CTcpBaseMsgID::UT_USER_PROP_REQ_MSQ)
        .constant("SERVER_NOTICE_MSG", CTcpBaseMsgID::SERVER_NOTICE_MSG)
        .constant("CHAT_NOTICE_MSG", CTcpBaseMsgID::CHAT_NOTICE_MSG)
        .constant("CHAT_HISTORY_MSG", CTcpBaseMsgID::CHAT_HISTORY_MSG)
        .constant("REFRESH_MY_MSG", CTcpBaseMsgID::REFRESH_MY_MSG)
        .constant("PLAYER_INFO_NOTICE_MSG", CTcpBaseMsgID::PLAYER_INFO_NOTICE_MSG)
        .constant("AGAIN_LOGIN_PLAYER_INFO", CTcpBaseMsgID::AGAIN_LOGIN_PLAYER_INFO)
        .constant("AGAIN_LOGIN_NOTICE_MSG", CTcpBaseMsgID::AGAIN_LOGIN_NOTICE_MSG)
        .constant("WAIT_LOGIN_AGAIN_NOTICE_MSG", CTcpBaseMsgID::WAIT_LOGIN_AGAIN_NOTICE_MSG)
        .constant("LOGIN_AGAIN_NOTICE_MSG", CTcpBaseMsgID::LOGIN_AGAIN_NOTICE_MSG)
        .constant("JACKPOT_NOTICE_MSG", CTcpBaseMsgID::JACKPOT_NOTICE_MSG)
        .constant("BAG_NOTICE_MSG", CTcpBaseMsgID::BAG_NOTICE_MSG)
        .constant("BAG_SERVER_MSG", CTcpBaseMsgID::BAG_SERVER_MSG)
        .constant("LEVEL_UP_NOTICE_MSG", CTcpBaseMsgID::LEVEL_UP_NOTICE_MSG)
        .constant("KEEP_ALIVE_MSG", CTcpBaseMsgID::KEEP_ALIVE_MSG)
        .constant("AUTHEN_REQ_MSG", CTcpBaseMsgID::AUTHEN_REQ_MSG)
        .constant("SITDOWN_REQ_MSG", CTcpBaseMsgID::SITDOWN_REQ_MSG)
        .constant("PLAYER_LEAVE_MSG", CTcpBaseMsgID::PLAYER_LEAVE_MSG)
        .constant("AUTHEN_RES_MSG", CTcpBaseMsgID::AUTHEN_RES_MSG)
        .constant("SITDOWN_RES_MSG", CTcpBaseMsgID::SITDOWN_RES_MSG)
        .constant("CHAT_RES_MSG", CTcpBaseMsgID::CHAT_RES_MSG)
        .constant("AGAIN_LOGIN_RES_MSG", CTcpBaseMsgID::AGAIN_LOGIN_RES_MSG)
        .constant("KICK_OUT_SERVER_MSG", CTcpBaseMsgID::KICK_OUT_SERVER_MSG)
        .constant("GAME_RESULT_SERVER_MSG", CTcpBaseMsgID::GAME_RESULT_SERVER_MSG)
        .constant("GAME_BULL_NOTICE_MSG", CTcpBaseMsgID::GAME_BULL_NOTICE_MSG)
        .constant("PLAYER_CHOICE_MULTIPLE_REQ_MSG", CTcpBaseMsgID::PLAYER_CHOICE_MULTIPLE_REQ_MSG)
        .constant("CLIENT_GET_CSERVER_LIST_MSG", CTcpBaseMsgID::CLIENT_GET_CSERVER_LIST_MSG);
    reg::Class<CHttpBaseMsgID>("CHttpBaseMsgID")
        .constant("LOBBY_HTTP_REFRESH_USER_DATE", CHttpBaseMsgID::LOBBY_HTTP_REFRESH_USER_DATE)
        .constant("LOBBY_HTTP_RAND_REG", CHttpBaseMsgID::LOBBY_HTTP_RAND_REG)
        .constant("LOBBY_HTTP_ROOM_INFO", CHttpBaseMsgID::LOBBY_HTTP_ROOM_INFO)
        .constant("LOBBY_HTTP_ENTER_GAME", CHttpBaseMsgID::LOBBY_HTTP_ENTER_GAME)
        .constant("LOBBY_HTTP_USER_LOGIN", CHttpBaseMsgID::LOBBY_HTTP_USER_LOGIN)
        .constant("LOBBY_HTTP_ORDINARY_REG", CHttpBaseMsgID::LOBBY_HTTP_ORDINARY_REG)
        .constant("LOBBY_HTTP_LOBBY_LOGIN_LOG", CHttpBaseMsgID::LOBBY_HTTP_LOBBY_LOGIN_LOG)
        .constant("LOBBY_HTTP_GET_PHONE_REG_SEQ", CHttpBaseMsgID::LOBBY_HTTP_GET_PHONE_REG_SEQ)
        .constant("LOBBY_HTTP_PHONE_REG", CHttpBaseMsgID::LOBBY_HTTP_PHONE_REG)
        .constant("LOBBY_HTTP_FUZHI_COMMON", CHttpBaseMsgID::LOBBY_HTTP_FUZHI_COMMON)
        .constant("LOBBY_HTTP_FUZHI_CHECK", CHttpBaseMsgID::LOBBY_HTTP_FUZHI_CHECK);
}

}  // namespace

void registerRecordBindings() {
    reg::runOnce("PexaBase5.records", [] { bindRecords(); });
}
