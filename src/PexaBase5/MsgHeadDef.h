#pragma once
// The 8-byte inner head that starts every socket message, request or reply:
// 03, the message id, two zero bytes, then a length that no receiver reads.
#include "PexaBase5/XConvert.h"

namespace CTcpBaseMsg {

// cVersion is 3 on everything the client sends; the socket packer stamps it
// and cMsgType. iMsgBodyLen stays as the record holds it (0 in the base
// requests; head + body for messages built from a script body).
struct MsgHeadDef {
    static constexpr const char* recordName = "MsgHeadDef";
    uint8_t cVersion = 0;
    uint8_t cMsgType = 0;
    int32_t iMsgBodyLen = 0;
    static constexpr auto fields() {
        return std::tuple{field("cVersion", &MsgHeadDef::cVersion),
                          field("cMsgType", &MsgHeadDef::cMsgType),
                          field("iMsgBodyLen", &MsgHeadDef::iMsgBodyLen)};
    }
};
static_assert(XConvert::GetObjectSize<MsgHeadDef>() == 8 && XConvert::GetAlignSize<MsgHeadDef>() == 4);

}  // namespace CTcpBaseMsg

using CTcpBaseMsg::MsgHeadDef;
