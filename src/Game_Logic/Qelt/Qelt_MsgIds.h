/*
 * Names the message numbers so that code such as Qelt_MsgHandler::HandleMsg can switch on them
 * instead of on bare integers.
 */
#pragma once
// The mahjong message ids on the play-server socket.
#include <cstdint>

// These are wire values, so changing one breaks the match with the server. The ids that HandleMsg
// uses as case labels must also stay distinct, or the switch does not compile.
class Qelt_MsgIds {
public:
    static constexpr int32_t YZ_READY_REQ = 9;
    static constexpr int32_t USE_SEE_CD_ITEM_REQ_MSG = 40;
    static constexpr int32_t USE_SEE_CD_ITEM_RES_MSG = 104;
    static constexpr int32_t QELT_INFO_NOTICE_MSG = 105;
    static constexpr int32_t MJ_DEAL_SERVER_MSG = 128;
    static constexpr int32_t CHANGE_MJ_REQ_MSG = 129;
    static constexpr int32_t CHANGE_MJ_RES_MSG = 130;
    static constexpr int32_t MOPAI_REQ_MSG = 131;
    static constexpr int32_t SEND_MJ_SERVER_MSG = 133;
    static constexpr int32_t SEND_MJ_REQ_MSG = 134;
    static constexpr int32_t SEND_MJ_NOTICE_MSG = 135;
    static constexpr int32_t SO_MJ_SERVER_MGS = 136;
    static constexpr int32_t SO_MJ_REQ_MSG = 137;
    static constexpr int32_t CHEA_REQ_MSG = 139;
    static constexpr int32_t CHEA_NOTICE_MSG = 140;
    static constexpr int32_t PEN_REQ_MSG = 141;
    static constexpr int32_t PEN_NOTICE_MSG = 142;
    static constexpr int32_t GUN_REQ_MSG = 143;
    static constexpr int32_t GUN_NOTICE_MSG = 144;
    static constexpr int32_t WHO_PAI_REQ_MSG = 145;
    // Unlike the other received ids, this one carries a variable chain of sub-records, which
    // Qelt_MsgHandler::ParseSpcSever unpacks.
    static constexpr int32_t SPC_SERVER_MSG = 147;
    static constexpr int32_t HAIDI_GAME_SERVER = 148;
    static constexpr int32_t DUIHUA_GAME_SERVER = 149;
    static constexpr int32_t RESULT_SERVER_MSG = 150;
    static constexpr int32_t FLUSH_HD_CD_SERVER_MSG = 151;
    static constexpr int32_t PEI_PAI_REQ_MSG = 153;
    static constexpr int32_t LISTEN_CD_SERVER = 154;
    static constexpr int32_t AGAIN_LOGIN_RES_MSG = 155;
};
