#pragma once
// The clip cache's own reader of the bundle container: finds where the
// container starts in a bundle file, unpacks all its blocks into one buffer
// and lists its nodes. Only stored and LZ4 blocks are understood; anything
// else answers none so the caller searches the raw file instead.
// Every bound on the file's bytes is checked; a read past the end fails.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Container.h"

struct VideoPexaFs {
    static constexpr const char* s_strPexaFsSign = "HALLPAK";
    static constexpr uint8_t s_arrPexaFsCode[8] = {'H', 'A', 'L', 'L', 'P', 'A', 'K', 0};
    static constexpr int s_iPexaFsHashSize = 16;
    static constexpr int s_iMaxBlockCount = 4096;
    static constexpr int s_iPexaFsAlignVersion = 7;
    static constexpr int s_iPexaFsAlign = 16;
    static constexpr uint32_t s_iPexaFsCompressionMask = 63;
    static constexpr uint32_t s_iPexaFsBlocksInfoAtEnd = 128;
    static constexpr uint32_t s_iPexaFsBlockInfoNeedPadding = 512;
    static constexpr int s_iPexaFsCompressNone = 0;
    static constexpr int s_iPexaFsCompressLz4 = 2;
    static constexpr int s_iPexaFsCompressLz4Hc = 3;
    static constexpr int s_iMaxAbMb = 128;
    static constexpr int64_t s_iMaxAbBytes = 134217728;
    static constexpr int s_iLz4ExtendFlag = 15;
    static constexpr int s_iLz4ExtendStep = 255;
    static constexpr int s_iLz4MinMatch = 4;

    using Bytes = std::vector<uint8_t>;
    // Unpacked data: large, written over at once, so it is not zero-filled first.
    using Unpacked = engine::container::UnpackedBytes;

    // Container start in a bundle file: after the head its name gives, else at
    // 0, else the first signature found; -1 when there is none.
    static int64_t ResolvePexaFsOffset(std::span<const uint8_t> file, const std::string& bundlePath);
    static bool IsPexaFsAt(std::span<const uint8_t> data, int64_t offset);
    static int64_t FindPexaFsOffset(std::span<const uint8_t> data);

    // Unpacks the container at `start`; node lists are appended to in node
    // order. None for anything malformed or unsupported (logged when a read
    // passed the end).
    static std::optional<Unpacked> TryDecompressPexaFs(std::span<const uint8_t> data, int64_t start,
                                                    std::vector<int32_t>& nodeStarts,
                                                    std::vector<int32_t>& nodeLengths,
                                                    std::vector<std::string>& nodePaths);
    // Throws std::out_of_range on a read past the end.
    static std::optional<Unpacked> DecompressPexaFsCore(std::span<const uint8_t> data, int64_t start,
                                                     std::vector<int32_t>& nodeStarts,
                                                     std::vector<int32_t>& nodeLengths,
                                                     std::vector<std::string>& nodePaths);

    static bool TryDecompressBlock(std::span<const uint8_t> src, int64_t srcOffset, int64_t srcLength,
                                   std::span<uint8_t> dst, int64_t dstOffset, int64_t dstLength, int kind);
    static bool TryDecompressBlock(std::span<const uint8_t> src, int64_t srcOffset, int64_t srcLength,
                                   std::span<uint8_t> dst, int64_t dstLength, int kind) {
        return TryDecompressBlock(src, srcOffset, srcLength, dst, 0, dstLength, kind);
    }
    static bool TryDecompressLz4(std::span<const uint8_t> src, int64_t srcOffset, int64_t srcLength,
                                 std::span<uint8_t> dst, int64_t dstOffset, int64_t dstLength);

    // Big-endian readers advancing `pos`; they throw std::out_of_range past the end.
    static std::string ReadCString(std::span<const uint8_t> data, int64_t& pos);
    static int32_t ReadInt32BE(std::span<const uint8_t> data, int64_t& pos);
    static int64_t ReadInt64BE(std::span<const uint8_t> data, int64_t& pos);
    static uint16_t ReadUInt16BE(std::span<const uint8_t> data, int64_t& pos);
};
