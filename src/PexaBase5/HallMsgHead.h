#pragma once
// The plain 16-byte head that begins every hall HTTP request record; the
// hall's upper packer writes it when it sends (the hall knows it as
// Bs_HttpMsgHead). It sits here because the base library's own records that
// travel as hall messages carry it too.
#include "PexaBase5/XConvert.h"

struct HallMsgHead {
    static constexpr const char* recordName = "Bs_HttpMsgHead";
    int32_t iExtraInfo = 0;
    int32_t iMsgType = 0;
    int32_t iTimestamp = 0;  // seconds since 1970-01-01 08:00 of the local clock
    int32_t language = 0;
    static constexpr auto fields() {
        return std::tuple{field("iExtraInfo", &HallMsgHead::iExtraInfo), field("iMsgType", &HallMsgHead::iMsgType),
                          field("iTimestamp", &HallMsgHead::iTimestamp), field("language", &HallMsgHead::language)};
    }
};
static_assert(XConvert::GetObjectSize<HallMsgHead>() == 16);
