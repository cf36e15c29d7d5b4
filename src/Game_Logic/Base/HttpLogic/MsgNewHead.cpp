/*
 * Extracts the text from a status reply after checking its stated length against the bytes
 * received.
 */
#include "Game_Logic/Base/HttpLogic/MsgNewHead.h"

#include <stdexcept>

std::string MsgNewTail::getErrorString(std::span<const uint8_t> reply) {
    auto tail = XConvert::ToObject<MsgNewTail>(reply);
    const int64_t size = XConvert::GetObjectSize<MsgNewTail>();
    // With a 5-byte tail, a 12-byte reply may state at most 7 text bytes; 8 throws.
    if (int64_t(reply.size()) < size || !tail || tail->iLen < 0 || int64_t(reply.size()) - size < tail->iLen)
        throw std::out_of_range("MsgNewTail.getErrorString: reply of " + std::to_string(reply.size()) +
                                " bytes is shorter than its stated text");
    const auto* text = reinterpret_cast<const char*>(reply.data()) + size;
    return std::string(text, size_t(tail->iLen));
}
