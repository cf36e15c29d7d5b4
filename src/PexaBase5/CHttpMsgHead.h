#pragma once
// The head every base HTTP request record starts with, and the two reply
// records the callers read first (a result of 0 is success).
#include "PexaBase5/XConvert.h"

struct CHttpMsgHead {
    static constexpr const char* recordName = "CHttpMsgHead";
    int32_t iMsgType = 0;
    static constexpr auto fields() { return std::tuple{field("iMsgType", &CHttpMsgHead::iMsgType)}; }
};
static_assert(XConvert::GetObjectSize<CHttpMsgHead>() == 4);

struct CHttpBaseRes {
    static constexpr const char* recordName = "CHttpBaseRes";
    int32_t iResult = 0;
    static constexpr auto fields() { return std::tuple{field("iResult", &CHttpBaseRes::iResult)}; }
};

struct CHttpErrorRes {
    static constexpr const char* recordName = "CHttpErrorRes";
    int32_t iResult = 0;
    FixedText<128> szMsgText;
    static constexpr auto fields() {
        return std::tuple{field("iResult", &CHttpErrorRes::iResult), field("szMsgText", &CHttpErrorRes::szMsgText)};
    }
};
static_assert(XConvert::GetObjectSize<CHttpErrorRes>() == 132);
