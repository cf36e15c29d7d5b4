/*
 * Unpacks a block-compressed container into one contiguous buffer and reports where its nodes lie
 * in it. The readers take pos by reference and move it on, so the order of the read calls in
 * DecompressPexaFsCore is the layout of the format. That method reads the header, unpacks the
 * table, takes the block and node lists from it, then unpacks the blocks one after another.
 * Unsupported or inconsistent values give none, while a read past the end throws;
 * TryDecompressPexaFs turns both into none.
 */
#include "PexaBase5/Video/VideoPexaFs.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/Lz4.h"

namespace {

using Span = std::span<const uint8_t>;

// True when [offset, offset + n) lies inside a buffer of `size` bytes, without overflow.
bool fits(int64_t offset, int64_t n, size_t size) {
    const auto len = static_cast<int64_t>(size);
    return offset >= 0 && n >= 0 && offset <= len && n <= len - offset;
}

// An n of 0 at the very end passes, which lets ReadCString return an empty string there.
void need(Span data, int64_t pos, int64_t n) {
    if (!fits(pos, n, data.size()))
        throw std::out_of_range("read of " + std::to_string(n) + " bytes past the end at " + std::to_string(pos));
}

// The position moves only after the check, so a failed read leaves it in place. Bytes 00 00 01 02
// give 258.
uint64_t readBE(Span data, int64_t& pos, int n) {
    need(data, pos, n);
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | data[static_cast<size_t>(pos + i)];
    pos += n;
    return v;
}

// Alignment counts from the container's start, since a head may precede it in the file. With start
// 100 and pos 150 the distance is 50, which is 2 over a multiple of 16, so the result is 164.
int64_t alignFrom(int64_t pos, int64_t start) {
    const int64_t rel = pos - start;
    const int64_t rem = rel % VideoPexaFs::s_iPexaFsAlign;
    return rem == 0 ? pos : pos + (VideoPexaFs::s_iPexaFsAlign - rem);
}

bool inTableRange(int32_t n) { return n >= 1 && n <= VideoPexaFs::s_iMaxAbBytes; }

}  // namespace

bool VideoPexaFs::IsPexaFsAt(Span data, int64_t offset) {
    if (!fits(offset, sizeof s_arrPexaFsCode, data.size())) return false;
    return std::memcmp(data.data() + offset, s_arrPexaFsCode, sizeof s_arrPexaFsCode) == 0;
}

int64_t VideoPexaFs::FindPexaFsOffset(Span data) {
    const auto it = std::search(data.begin(), data.end(), std::begin(s_arrPexaFsCode), std::end(s_arrPexaFsCode));
    return it == data.end() ? -1 : static_cast<int64_t>(it - data.begin());
}

int64_t VideoPexaFs::ResolvePexaFsOffset(Span file, const std::string& bundlePath) {
    int32_t head = 0;
    AssetLoader::GetAbHeadOffset(AbHeadRule::fileStem(bundlePath), head, false);
    if (IsPexaFsAt(file, head)) return head;
    if (IsPexaFsAt(file, 0)) return 0;
    return FindPexaFsOffset(file);
}

std::string VideoPexaFs::ReadCString(Span data, int64_t& pos) {
    need(data, pos, 0);
    const auto from = data.begin() + pos;
    // Text without a closing zero runs to the end of the data and is not an error; pos then stops
    // at the end.
    const auto zero = std::find(from, data.end(), uint8_t{0});
    std::string text(from, zero);
    pos += static_cast<int64_t>(zero - from) + (zero == data.end() ? 0 : 1);
    return text;
}

int32_t VideoPexaFs::ReadInt32BE(Span data, int64_t& pos) {
    return static_cast<int32_t>(static_cast<uint32_t>(readBE(data, pos, 4)));
}

int64_t VideoPexaFs::ReadInt64BE(Span data, int64_t& pos) { return static_cast<int64_t>(readBE(data, pos, 8)); }

uint16_t VideoPexaFs::ReadUInt16BE(Span data, int64_t& pos) { return static_cast<uint16_t>(readBE(data, pos, 2)); }

bool VideoPexaFs::TryDecompressLz4(Span src, int64_t srcOffset, int64_t srcLength, std::span<uint8_t> dst,
                                   int64_t dstOffset, int64_t dstLength) {
    // The written count matters because Unpacked buffers are not zero-filled when created: without
    // the fill below, the gap would hold leftover memory.
    size_t written = 0;
    if (!engine::lz4::decodeBlock(src, srcOffset, srcLength, dst, dstOffset, dstLength, &written)) return false;
    // A block may fill less than its range; the rest reads as zeros.
    if (static_cast<int64_t>(written) < dstLength)
        std::memset(dst.data() + dstOffset + written, 0, static_cast<size_t>(dstLength) - written);
    return true;
}

bool VideoPexaFs::TryDecompressBlock(Span src, int64_t srcOffset, int64_t srcLength, std::span<uint8_t> dst,
                                     int64_t dstOffset, int64_t dstLength, int kind) {
    if (kind == s_iPexaFsCompressLz4 || kind == s_iPexaFsCompressLz4Hc)
        return TryDecompressLz4(src, srcOffset, srcLength, dst, dstOffset, dstLength);
    if (kind != s_iPexaFsCompressNone) return false;
    // A stored block is copied as it is, so its packed and unpacked lengths must be equal.
    if (srcLength != dstLength || !fits(srcOffset, srcLength, src.size()) || !fits(dstOffset, dstLength, dst.size()))
        return false;
    if (srcLength > 0) std::memcpy(dst.data() + dstOffset, src.data() + srcOffset, static_cast<size_t>(srcLength));
    return true;
}

std::optional<VideoPexaFs::Unpacked> VideoPexaFs::DecompressPexaFsCore(Span data, int64_t start,
                                                                    std::vector<int32_t>& nodeStarts,
                                                                    std::vector<int32_t>& nodeLengths,
                                                                    std::vector<std::string>& nodePaths) {
    int64_t pos = start;
    if (ReadCString(data, pos) != s_strPexaFsSign) return std::nullopt;
    const int32_t version = ReadInt32BE(data, pos);
    if (version < 0) return std::nullopt;
    ReadCString(data, pos);  // player version
    ReadCString(data, pos);  // engine revision
    const int64_t totalSize = ReadInt64BE(data, pos);
    const int32_t tablePacked = ReadInt32BE(data, pos);
    const int32_t tableUnpacked = ReadInt32BE(data, pos);
    const auto flags = static_cast<uint32_t>(ReadInt32BE(data, pos));
    // Both sizes come from the file, so the range check has to run before the table buffer is
    // allocated from one of them.
    if (!inTableRange(tablePacked) || !inTableRange(tableUnpacked)) return std::nullopt;
    const bool padded = (flags & s_iPexaFsBlockInfoNeedPadding) != 0;
    const bool atEnd = (flags & s_iPexaFsBlocksInfoAtEnd) != 0;

    int64_t headerEnd = pos;
    if (version >= s_iPexaFsAlignVersion || padded) headerEnd = alignFrom(headerEnd, start);

    const int64_t available = static_cast<int64_t>(data.size()) - start;
    int64_t tablePos = headerEnd;
    if (atEnd) {
        // A total size outside 1 to the bytes available is replaced by the rest of the file. With
        // start 0, a total of 1000 and a packed table of 80, the table begins at 920.
        const int64_t total = totalSize >= 1 && totalSize <= available ? totalSize : available;
        tablePos = start + total - tablePacked;
    }
    if (!fits(tablePos, tablePacked, data.size())) return std::nullopt;

    Bytes table(static_cast<size_t>(tableUnpacked));
    if (!TryDecompressBlock(data, tablePos, tablePacked, table, tableUnpacked,
                            static_cast<int>(flags & s_iPexaFsCompressionMask)))
        return std::nullopt;
    // The 20 bytes are the 16-byte hash and the 4-byte block count. The hash is skipped, not
    // compared.
    if (table.size() < 20) return std::nullopt;

    const Span tab(table);
    int64_t t = s_iPexaFsHashSize;
    const int32_t blockCount = ReadInt32BE(tab, t);
    if (blockCount < 1 || blockCount > s_iMaxBlockCount) return std::nullopt;
    struct Block {
        int32_t unpacked, packed;
        uint16_t flags;
    };
    std::vector<Block> blocks;
    blocks.reserve(static_cast<size_t>(blockCount));
    int64_t total = 0;
    for (int32_t i = 0; i < blockCount; ++i) {
        // An entry is 4 + 4 + 2 = 10 bytes.
        if (!fits(t, 10, tab.size())) return std::nullopt;
        Block b{};
        b.unpacked = ReadInt32BE(tab, t);
        b.packed = ReadInt32BE(tab, t);
        b.flags = ReadUInt16BE(tab, t);
        if (b.unpacked < 1 || b.packed < 1) return std::nullopt;
        // The sum is 64-bit: 4096 blocks of nearly 2^31 bytes stay far within it, and the limit is
        // tested before the output is allocated.
        total += b.unpacked;
        blocks.push_back(b);
    }
    if (total > s_iMaxAbBytes) return std::nullopt;

    struct NodeEntry {
        int64_t offset, size;
        std::string path;
    };
    std::vector<NodeEntry> nodes;
    // The node list is optional: if it is missing, has a bad count or breaks off between entries,
    // the blocks are still unpacked and the nodes read so far are kept.
    if (fits(t, 4, tab.size())) {
        int32_t count = ReadInt32BE(tab, t);
        if (count < 0 || count > s_iMaxBlockCount) count = 0;
        // The 20 bytes are the fixed part of an entry, two 8-byte numbers and 4 bytes of flags,
        // ahead of its path.
        while (static_cast<int32_t>(nodes.size()) < count && fits(t, 20, tab.size())) {
            NodeEntry n;
            n.offset = ReadInt64BE(tab, t);
            n.size = ReadInt64BE(tab, t);
            ReadInt32BE(tab, t);  // node flags
            n.path = ReadCString(tab, t);
            nodes.push_back(std::move(n));
        }
    }

    // With the table at the end, the blocks follow the header directly; otherwise they follow the
    // table.
    int64_t dataPos = atEnd ? headerEnd : tablePos + tablePacked;
    if (padded) dataPos = alignFrom(dataPos, start);

    Unpacked out(static_cast<size_t>(total));
    int64_t outPos = 0;
    for (const Block& b : blocks) {
        if (!fits(dataPos, b.packed, data.size())) return std::nullopt;
        if (!TryDecompressBlock(data, dataPos, b.packed, out, outPos, b.unpacked,
                                static_cast<int>(b.flags & s_iPexaFsCompressionMask)))
            return std::nullopt;
        dataPos += b.packed;
        outPos += b.unpacked;
    }

    // This runs after the last block is unpacked, so a bad block leaves the three lists untouched.
    // They grow together and keep matching indexes; a skipped node leaves no gap in them.
    for (NodeEntry& n : nodes) {
        // Values outside the 32-bit range are refused rather than narrowed.
        if (n.offset < 0 || n.offset > INT32_MAX || n.size < 1 || n.size > INT32_MAX) continue;
        if (!fits(n.offset, n.size, out.size())) continue;
        nodeStarts.push_back(static_cast<int32_t>(n.offset));
        nodeLengths.push_back(static_cast<int32_t>(n.size));
        nodePaths.push_back(std::move(n.path));
    }
    return out;
}

std::optional<VideoPexaFs::Unpacked> VideoPexaFs::TryDecompressPexaFs(Span data, int64_t start,
                                                                   std::vector<int32_t>& nodeStarts,
                                                                   std::vector<int32_t>& nodeLengths,
                                                                   std::vector<std::string>& nodePaths) {
    try {
        return DecompressPexaFsCore(data, start, nodeStarts, nodeLengths, nodePaths);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Video pexafs decompress failed: ") + e.what());
        return std::nullopt;
    }
}
