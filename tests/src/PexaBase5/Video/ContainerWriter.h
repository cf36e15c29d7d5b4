/*
 * Container bytes are assembled in memory. build() first forms a table of block and node records,
 * packs it the same way as a block, then writes a header and places the table before or after the
 * block data. The free functions append to a buffer the caller owns, so the order of calls is the
 * order of bytes. Numbers in the header and table are big-endian, while the serialized-string
 * helpers write little-endian.
 */
#pragma once
// Test-side writer of bundle containers with every field under the test's
// control, including ones a well-formed writer would never produce.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Lz4.h"

namespace videotest {

using Bytes = std::vector<uint8_t>;

// Writes the low n bytes of v, highest first, and drops higher bits: 0x1234 with n = 4 gives 00 00
// 12 34. n must stay within 8, the width of v.
inline void putBE(Bytes& out, uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void putText(Bytes& out, const std::string& s) {
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}
inline void padTo16(Bytes& out, size_t start) {
    while ((out.size() - start) % 16 != 0) out.push_back(0);
}

// A serialized string as the serialized node holds it: LE length, bytes, zero
// padding to 4 counted from the buffer start.
inline void pexaString(Bytes& out, const std::string& text) {
    // The padding counts from the start of out, not of this string, so out has to begin where the
    // node begins. In an empty buffer "boss@y" takes 4 + 6 bytes and 2 zeros.
    const uint32_t n = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    out.insert(out.end(), text.begin(), text.end());
    while (out.size() % 4) out.push_back(0);
}

inline void le64(Bytes& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A streamed-resource record: the ".resource" path, then LE offset and size.
inline void streamedRange(Bytes& out, uint64_t offset, uint64_t size) {
    pexaString(out, "archive:/CAB-1/CAB-1.resource");
    le64(out, offset);
    le64(out, size);
}

struct TestBlock {
    Bytes plain;
    int kind = 0;  // 0 stored, 2/3 LZ4, other kinds written stored with that flag
    std::optional<int32_t> unpackedSize;  // overrides the recorded size
};

struct TestNode {
    int64_t offset = 0, size = 0;
    std::string path;
};

struct TestContainer {
    int32_t version = 7;
    bool padded = true;
    bool atEnd = false;
    std::optional<int64_t> totalSize;  // default: the real size
    int tableKind = 0;
    std::vector<TestBlock> blocks;
    std::vector<TestNode> nodes;
    // These change just the recorded counts; build() still writes one record for each element of
    // the vectors.
    std::optional<int32_t> blockCount, nodeCount;

    static Bytes pack(const Bytes& plain, int kind) {
        return kind == 2 || kind == 3 ? engine::lz4::encodeBlock(plain, kind == 3) : plain;
    }

    Bytes build() const {
        Bytes table(16, 0);
        putBE(table, static_cast<uint32_t>(blockCount.value_or(static_cast<int32_t>(blocks.size()))), 4);
        Bytes data;
        for (const TestBlock& b : blocks) {
            const Bytes packed = pack(b.plain, b.kind);
            putBE(table, static_cast<uint32_t>(b.unpackedSize.value_or(static_cast<int32_t>(b.plain.size()))), 4);
            putBE(table, packed.size(), 4);
            putBE(table, static_cast<uint16_t>(b.kind), 2);
            data.insert(data.end(), packed.begin(), packed.end());
        }
        putBE(table, static_cast<uint32_t>(nodeCount.value_or(static_cast<int32_t>(nodes.size()))), 4);
        for (const TestNode& n : nodes) {
            putBE(table, static_cast<uint64_t>(n.offset), 8);
            putBE(table, static_cast<uint64_t>(n.size), 8);
            putBE(table, 0, 4);
            putText(table, n.path);
        }
        const Bytes packedTable = pack(table, tableKind);

        Bytes out;
        putText(out, "HALLPAK");
        putBE(out, static_cast<uint32_t>(version), 4);
        putText(out, "5.x");
        putText(out, "r1");
        // The total is unknown until everything is appended, so eight zero bytes hold its place
        // and this offset is kept for the patch at the end.
        const size_t totalAt = out.size();
        putBE(out, 0, 8);
        putBE(out, packedTable.size(), 4);
        putBE(out, table.size(), 4);
        // The low bits carry the table's kind, 128 puts the table at the end and 512 marks
        // padding: kind 3 with both set gives 643.
        putBE(out, static_cast<uint32_t>(tableKind) | (atEnd ? 128u : 0u) | (padded ? 512u : 0u), 4);
        // The header is 39 bytes long and grows to 48 here. From version 7 on this happens even
        // with padded off, which then affects just the later gap before the data.
        if (version >= 7 || padded) padTo16(out, 0);
        if (!atEnd) {
            out.insert(out.end(), packedTable.begin(), packedTable.end());
            if (padded) padTo16(out, 0);
            out.insert(out.end(), data.begin(), data.end());
        } else {
            if (padded) padTo16(out, 0);
            out.insert(out.end(), data.begin(), data.end());
            out.insert(out.end(), packedTable.begin(), packedTable.end());
        }
        const uint64_t total = static_cast<uint64_t>(totalSize.value_or(static_cast<int64_t>(out.size())));
        // Overwrites the placeholder from its highest byte down, leaving the length of out
        // unchanged.
        for (int i = 0; i < 8; ++i) out[totalAt + static_cast<size_t>(i)] = static_cast<uint8_t>(total >> (56 - 8 * i));
        return out;
    }
};

}  // namespace videotest
