#pragma once
// Records of the second HTTP packer set: its 40-byte head (signature first,
// no game id or language) and the status reply that begins "S" on success.
#include <span>
#include <string>

#include "PexaBase5/XConvert.h"

struct MsgNewHead {
    static constexpr const char* recordName = "MsgNewHead";
    FixedText<32> szSignature;  // lower-case hex MD5 of bytes 32.. and the key
    int32_t iMsgType = 0;
    int32_t iTimestamp = 0;
    static constexpr auto fields() {
        return std::tuple{field("szSignature", &MsgNewHead::szSignature), field("iMsgType", &MsgNewHead::iMsgType),
                          field("iTimestamp", &MsgNewHead::iTimestamp)};
    }
};
static_assert(XConvert::GetObjectSize<MsgNewHead>() == 40);

// Wire layout: status byte, then the text length at offset 1 (unaligned),
// then the UTF-8 text.
struct MsgNewTail {
    static constexpr const char* recordName = "MsgNewTail";
    static constexpr int32_t packLimit = 1;
    static constexpr int8_t kOk = 'S';
    int8_t returnCode = 0;
    int32_t iLen = 0;
    static constexpr auto fields() {
        return std::tuple{field("returnCode", &MsgNewTail::returnCode), field("iLen", &MsgNewTail::iLen)};
    }

    static bool isOk(int8_t code) { return code == kOk; }
    // The error text of a status reply; throws std::out_of_range when the
    // bytes are shorter than the length they state.
    static std::string getErrorString(std::span<const uint8_t> reply);
};
static_assert(XConvert::GetObjectSize<MsgNewTail>() == 5);
