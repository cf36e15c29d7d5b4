#pragma once
// The two heads of a hall HTTP message. The low bit of iExtraInfo (game id
// times 2, plus 1 when signed) tells them apart; the body follows the head.
#include "PexaBase5/HallMsgHead.h"
#include "PexaBase5/XConvert.h"

// The plain head; defined in the base library, whose own hall records carry it.
using Bs_HttpMsgHead = HallMsgHead;

struct Bs_HttpMsgSignatureHead {
    static constexpr const char* recordName = "Bs_HttpMsgSignatureHead";
    int32_t iExtraInfo = 0;
    FixedText<32> szSignature;  // lower-case hex MD5 of bytes 36.. and the key
    int32_t iMsgType = 0;
    int32_t iTimestamp = 0;
    int32_t language = 0;
    static constexpr auto fields() {
        return std::tuple{field("iExtraInfo", &Bs_HttpMsgSignatureHead::iExtraInfo),
                          field("szSignature", &Bs_HttpMsgSignatureHead::szSignature),
                          field("iMsgType", &Bs_HttpMsgSignatureHead::iMsgType),
                          field("iTimestamp", &Bs_HttpMsgSignatureHead::iTimestamp),
                          field("language", &Bs_HttpMsgSignatureHead::language)};
    }
};
static_assert(XConvert::GetObjectSize<Bs_HttpMsgSignatureHead>() == 48);
