#pragma once
// Frames and feeding for the barrel fishing games' lower packers (the table
// socket's 40,960-byte receive ring): plain frames written from the layout,
// fed in chunks the way the socket client reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PexaBase5/CTcpClient.h"
#include "operator/TableLayouts.h"

namespace fishtest {

using localop::Bytes;
constexpr int32_t kRing = 40960;

// A plain frame whose payload bytes count up from `seed`.
inline Bytes frameOf(size_t payloadSize, uint8_t seed) {
    Bytes payload(payloadSize);
    for (size_t i = 0; i < payloadSize; ++i) payload[i] = uint8_t(seed + i);
    return localop::outerFrame(payload);
}

inline Bytes payloadOf(const Bytes& frame) { return Bytes(frame.begin() + 4, frame.end()); }

// The stream cut into chunks at the given points.
inline std::vector<Bytes> cut(const Bytes& stream, std::vector<size_t> at) {
    std::vector<Bytes> out;
    size_t from = 0;
    at.push_back(stream.size());
    for (size_t to : at) {
        out.emplace_back(stream.begin() + std::ptrdiff_t(from), stream.begin() + std::ptrdiff_t(to));
        from = to;
    }
    return out;
}

// Feeds chunks as the socket client does: each chunk once, then no bytes
// until nothing comes. Every frame handed on must carry `type`.
template <class Lower>
std::vector<Bytes> feedFrames(Lower& packer, const std::vector<Bytes>& chunks, int32_t type) {
    std::vector<Bytes> out;
    for (const auto& chunk : chunks) {
        int32_t got = -1;
        auto p = packer.UnPack(chunk, int32_t(chunk.size()), got);
        while (p) {
            EXPECT_EQ(got, type);
            out.push_back(*p);
            p = packer.UnPack({}, 0, got);
        }
    }
    return out;
}

// The text of the error feeding `chunk` throws; empty when none.
template <class Lower>
std::string unpackErrorOf(Lower& packer, const Bytes& chunk, int32_t type) {
    try {
        feedFrames(packer, {chunk}, type);
    } catch (const NetPackError& e) {
        return e.what();
    }
    return "";
}

}  // namespace fishtest
