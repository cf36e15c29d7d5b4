#pragma once
// MP4 (ISO base media) checks on byte blocks for the clip cache, and the
// rewrite that puts the movie box before the media data so a player can start
// at once. Every box size comes from untrusted bytes: each is checked against
// its range without overflow, and nesting is capped.
#include <cstdint>
#include <span>
#include <vector>

struct VideoMp4 {
    using Bytes = std::vector<uint8_t>;
    using Span = std::span<const uint8_t>;

    static constexpr int s_iMp4BoxHeaderSize = 8;
    static constexpr int s_iMp4LargeBoxHeaderSize = 16;
    static constexpr uint32_t s_uMp4LargeBoxSize = 1;
    static constexpr uint32_t s_uMp4BoxSizeToEnd = 0;
    // "mvhd" fields, counted from the end of its header.
    static constexpr int s_iMvhdVersion0TimeScaleOffset = 12;
    static constexpr int s_iMvhdVersion1TimeScaleOffset = 20;
    static constexpr uint8_t s_bMvhdVersion1 = 1;
    // Deeper than any real movie box (moov/trak/mdia/minf/stbl is 5).
    static constexpr int s_iMaxBoxDepth = 16;

    // Checks.
    static bool IsBoxType(Span data, int64_t offset, const char (&type)[5]);
    // 0 when the bytes lie outside the data.
    static uint32_t ReadUInt32BE(Span data, int64_t offset);
    static uint64_t ReadUInt64BE(Span data, int64_t offset);
    // First "ftyp" box (size 16 to 256) from start; -1 when none.
    static int64_t FindFtypBox(Span data, int64_t start, int64_t end);
    // Whole boxes from start (a size of 0 runs to end); true when one is "moov".
    static bool HasMoovBox(Span data, int64_t start, int64_t end);
    // The same over a head that may end inside a box.
    static bool HasMoovBoxInHead(Span data, int64_t start, int64_t end);
    static bool IsPlayableMp4Bytes(Span bytes);
    // Seconds from the first movie box's "mvhd"; 0 when unknown. Top-level boxes
    // and the movie box's children may have 64-bit sizes; a size of 0 runs to
    // the end of the range.
    static double GetMp4Duration(Span data, int64_t start, int64_t length);
    static double ReadMvhdDuration(Span data, int64_t start, int64_t end);

    // Rewrite.
    enum class Reorder { None, Unchanged, Rewritten };
    // Rewritten: `out` holds ftyp, moov, mdat with chunk offsets moved.
    // Unchanged: moov already precedes mdat. None: not possible.
    static Reorder RewriteMp4WithMoovFirst(Span bytes, Bytes& out);
    // The same result built inside `bytes` without a second copy of the media
    // data; `bytes` changes only when the answer is Rewritten.
    static Reorder RewriteMp4WithMoovFirstInPlace(Bytes& bytes);
    // The same result as a head followed by a tail that lies in `bytes` (the
    // media data, never copied): the file is `head` then `tail`. When
    // Rewritten with an empty tail, `head` is the whole file.
    struct MoovFirst {
        Reorder reorder = Reorder::None;
        Bytes head;
        Span tail;
    };
    static MoovFirst PlanMp4WithMoovFirst(Span bytes);
    static bool TryReadMp4BoxSize(Span data, int64_t position, int64_t end, int64_t& size);
    // The size of the box whose header (8 bytes, or 16 with a 64-bit size)
    // starts `header`, with `room` bytes from its start to the end of its range.
    static bool TryReadBoxSize(Span header, int64_t room, int64_t& size);
    // 16 for a box with a 64-bit size, else 8.
    static int64_t BoxHeaderSize(Span data, int64_t position);
    static void PatchChunkOffsets(std::span<uint8_t> data, int64_t start, int64_t end, int64_t delta, int depth = 0);
    static void PatchStcoEntries(std::span<uint8_t> data, int64_t boxStart, int64_t boxSize, int64_t delta,
                                 bool is64);
    static bool IsMp4ContainerBox(Span data, int64_t offset);
    static void WriteUInt32BE(std::span<uint8_t> data, int64_t offset, uint32_t value);
    static void WriteUInt64BE(std::span<uint8_t> data, int64_t offset, uint64_t value);
};
