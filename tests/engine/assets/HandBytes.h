/*
 * Appends integers, strings and padding to a growing byte vector; the appenders return the
 * builder, so a layout reads as one chain. The container part turns plain fields into bytes:
 * build() serialises the table first, because the header carries its size, then writes header,
 * table and blocks in the order the flags ask for, and patches the total size in last. A test can
 * set the public fields to contradict the data.
 */
#pragma once
// Test-side byte builder for containers and asset tables written by hand from
// the layouts, independent of the writers under test.
#include <cstdint>
#include <string>
#include <vector>

namespace testbytes {

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // The wider big-endian appenders split down to this one, high half first: be32(0x01020304)
    // appends 01 02 03 04, while le32 appends 04 03 02 01.
    Bytes& be16(uint16_t v) { return u8(v >> 8).u8(v & 0xFF); }
    Bytes& be32(uint32_t v) { return be16(v >> 16).be16(v & 0xFFFF); }
    Bytes& be64(uint64_t v) { return be32(static_cast<uint32_t>(v >> 32)).be32(static_cast<uint32_t>(v)); }
    Bytes& le32(uint32_t v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF).u8((v >> 16) & 0xFF).u8(v >> 24); }
    Bytes& le64(uint64_t v) { return le32(static_cast<uint32_t>(v)).le32(static_cast<uint32_t>(v >> 32)); }
    Bytes& raw(const std::string& s) {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& raw(const std::vector<uint8_t>& v) {
        b.insert(b.end(), v.begin(), v.end());
        return *this;
    }
    Bytes& cstr(const std::string& s) { return raw(s).u8(0); }
    Bytes& zeros(size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    // Alignment is counted from `from`, not always from the start of the buffer. With `from` at 0,
    // 5 bytes padded to 4 gain three zeros and 8 gain none. `multiple` must not be zero.
    Bytes& padTo(size_t multiple, size_t from = 0) {
        while ((b.size() - from) % multiple) b.push_back(0);
        return *this;
    }
    // Little-endian aligned string of the asset table.
    Bytes& str(const std::string& s) { return le32(static_cast<uint32_t>(s.size())).raw(s).padTo(4); }
    size_t size() const { return b.size(); }
};

// A container by hand: signature, header, stored block table, blocks.
struct HandContainer {
    int32_t version = 7;
    uint32_t flags = 512;  // stored table, padded
    // Zero or more is written as given, even when it disagrees with the vector's size.
    int32_t blockCount = -1;  // -1: the real count
    int32_t nodeCount = -1;
    struct Block {
        std::vector<uint8_t> packed;
        int32_t unpacked;
        uint16_t kind;
    };
    std::vector<Block> blocks;
    struct Node {
        int64_t offset, size;
        std::string path;
    };
    std::vector<Node> nodes;

    std::vector<uint8_t> hash = std::vector<uint8_t>(16, 0);
    std::vector<uint8_t> table() const {
        Bytes t;
        t.raw(hash).be32(static_cast<uint32_t>(blockCount < 0 ? static_cast<int32_t>(blocks.size()) : blockCount));
        for (const auto& bl : blocks) t.be32(bl.unpacked).be32(static_cast<uint32_t>(bl.packed.size())).be16(bl.kind);
        t.be32(static_cast<uint32_t>(nodeCount < 0 ? static_cast<int32_t>(nodes.size()) : nodeCount));
        for (const auto& n : nodes) t.be64(n.offset).be64(n.size).be32(0).cstr(n.path);
        return t.b;
    }
    std::vector<uint8_t> build() const {
        const auto tbl = table();
        Bytes c;
        c.cstr("HALLPAK").be32(version).cstr("1.0").cstr("bundlepack");
        const size_t totalAt = c.size();
        // The total is a placeholder here, since the length is known only at the end. The table is
        // written as is, so its two size fields are equal.
        c.be64(0).be32(static_cast<uint32_t>(tbl.size())).be32(static_cast<uint32_t>(tbl.size())).be32(flags);
        // The header before this point is 47 bytes long, so one zero is added.
        if (version >= 7 || (flags & 512)) c.padTo(16);
        if (flags & 128) {
            if (flags & 512) c.padTo(16);
            for (const auto& bl : blocks) c.raw(bl.packed);
            c.raw(tbl);
        } else {
            c.raw(tbl);
            if (flags & 512) c.padTo(16);
            for (const auto& bl : blocks) c.raw(bl.packed);
        }
        const uint64_t total = c.size();
        for (int i = 0; i < 8; ++i) c.b[totalAt + i] = static_cast<uint8_t>(total >> (56 - 8 * i));
        return c.b;
    }
};

}  // namespace testbytes
