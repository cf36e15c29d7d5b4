/*
 * Decodes one Base64 replay message into its fields, checking the size before each read and
 * throwing on the first mismatch.
 */
#include "Game_Logic/Utils/ReplayRecordData.h"

#include "engine/text/Codec.h"

ReplayRecordData ReplayRecordData::Decode(const std::string& text) {
    auto bytes = engine::base64Decode(text);
    if (!bytes) throw std::invalid_argument("ReplayRecordData.Decode: " + bytes.error());
    const engine::ByteVector& b = *bytes;
    if (b.size() < kHeadSize)
        throw std::invalid_argument("ReplayRecordData.Decode: " + std::to_string(b.size()) + " bytes, fewer than the head");
    ReplayRecordData r;
    r.msgType = b[0];
    r.followMsg = b[1];
    // Widening to unsigned before shifting keeps the top byte out of a signed overflow. Bytes 2C
    // 01 00 00 give 300.
    r.msgLen = static_cast<int32_t>(uint32_t(b[2]) | uint32_t(b[3]) << 8 | uint32_t(b[4]) << 16 | uint32_t(b[5]) << 24);
    const size_t left = b.size() - kHeadSize;
    // The sign is tested first, because a negative length cast to size_t would become huge.
    if (r.msgLen < 0 || static_cast<size_t>(r.msgLen) > left)
        throw std::invalid_argument("ReplayRecordData.Decode: length " + std::to_string(r.msgLen) + " with " +
                                    std::to_string(left) + " bytes left");
    r.msgBytes = engine::Bytes(b.data() + kHeadSize, left);
    return r;
}
