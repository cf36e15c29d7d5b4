#pragma once
// One recorded message of a game replay, carried as Base64: byte 0 the
// message type, byte 1 the follow-on flag, bytes 2-5 the little-endian length,
// then the message bytes. The bytes start at offset 6 (after the length) and
// run to the end; a length that is negative or beyond the bytes there is an
// error, as is a text that is no Base64 or shorter than the head.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Value.h"

class ReplayRecordData {
public:
    static constexpr size_t kHeadSize = 6;

    int32_t msgType = 0;
    int32_t followMsg = 0;
    int32_t msgLen = 0;
    engine::Bytes msgBytes;

    // Throws std::invalid_argument (the scripts get it as an error).
    static ReplayRecordData Decode(const std::string& text);
};
