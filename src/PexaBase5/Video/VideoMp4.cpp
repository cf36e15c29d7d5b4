/*
 * Walks the length-prefixed boxes of an MP4 byte block to find the movie box, work out the clip's
 * duration and build a file whose movie box comes before its media data. The walks step from box
 * to box by a size of at least 8, so they move forward and end. A rewrite locates the three
 * top-level boxes, copies ftyp and moov in front, shifts the chunk offsets by the distance the
 * media data moves, then checks that the result plays. Nothing is kept between calls; the buffers
 * carry all the state.
 */
#include "PexaBase5/Video/VideoMp4.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "PexaBase5/LogManager.h"

namespace {

// The length is compared with len - offset because offset + n could overflow for a huge n. Once
// offset <= len holds, the subtraction cannot go below zero.
bool fits(int64_t offset, int64_t n, int64_t len) { return offset >= 0 && n >= 0 && offset <= len && n <= len - offset; }

int64_t clampEnd(std::span<const uint8_t> data, int64_t end) {
    return std::min<int64_t>(end, static_cast<int64_t>(data.size()));
}

}  // namespace

bool VideoMp4::IsBoxType(Span data, int64_t offset, const char (&type)[5]) {
    if (!fits(offset, 4, static_cast<int64_t>(data.size()))) return false;
    return std::memcmp(data.data() + offset, type, 4) == 0;
}

uint32_t VideoMp4::ReadUInt32BE(Span data, int64_t offset) {
    if (!fits(offset, 4, static_cast<int64_t>(data.size()))) return 0;
    const uint8_t* p = data.data() + offset;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint64_t VideoMp4::ReadUInt64BE(Span data, int64_t offset) {
    if (!fits(offset, 8, static_cast<int64_t>(data.size()))) return 0;
    return (uint64_t{ReadUInt32BE(data, offset)} << 32) | ReadUInt32BE(data, offset + 4);
}

void VideoMp4::WriteUInt32BE(std::span<uint8_t> data, int64_t offset, uint32_t value) {
    if (!fits(offset, 4, static_cast<int64_t>(data.size()))) return;
    for (int i = 0; i < 4; ++i) data[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void VideoMp4::WriteUInt64BE(std::span<uint8_t> data, int64_t offset, uint64_t value) {
    WriteUInt32BE(data, offset, static_cast<uint32_t>(value >> 32));
    WriteUInt32BE(data, offset + 4, static_cast<uint32_t>(value));
}

int64_t VideoMp4::FindFtypBox(Span data, int64_t start, int64_t end) {
    end = clampEnd(data, end);
    // Each "ftyp" found by a fast search stands for the box starting 4 bytes before it.
    for (int64_t p = std::max<int64_t>(start, 0); p <= end - 8; ++p) {
        // The search starts at p + 4 because the type follows the 4-byte size; a hit at byte 4
        // puts the box at 0. When the size there is refused, ++p resumes one byte past that box
        // start, so chance matches in other data are stepped over.
        const void* type = memmem(data.data() + p + 4, size_t(end - p - 4), "ftyp", 4);
        if (!type) break;
        p = static_cast<const uint8_t*>(type) - data.data() - 4;
        const uint32_t size = ReadUInt32BE(data, p);
        if (size >= 16 && size <= 256) return p;
    }
    return -1;
}

bool VideoMp4::HasMoovBox(Span data, int64_t start, int64_t end) {
    end = clampEnd(data, end);
    int64_t p = std::max<int64_t>(start, 0), size = 0;
    // The size is checked before the type, so a moov cut off by the end does not count.
    while (p <= end - 8 && TryReadMp4BoxSize(data, p, end, size)) {
        if (IsBoxType(data, p + 4, "moov")) return true;
        p += size;
    }
    return false;
}

bool VideoMp4::HasMoovBoxInHead(Span data, int64_t start, int64_t end) {
    end = clampEnd(data, end);
    int64_t p = std::max<int64_t>(start, 0);
    while (p <= end - 8) {
        // The type is tested before the size, so a moov counts as soon as its 8 header bytes are
        // present. After a 24-byte ftyp that takes 32 bytes of the file.
        if (IsBoxType(data, p + 4, "moov")) return true;
        uint64_t size = ReadUInt32BE(data, p);
        if (size == s_uMp4LargeBoxSize) {
            if (p > end - 16) return false;
            size = ReadUInt64BE(data, p + 8);
            if (size < 16) return false;
        } else if (size < 8) {
            // This also catches a size of 0: such a box runs to the end, so no moov can follow it.
            return false;
        }
        if (size >= (uint64_t{1} << 31)) return false;
        p += static_cast<int64_t>(size);
    }
    return false;
}

bool VideoMp4::IsPlayableMp4Bytes(Span bytes) {
    if (bytes.size() < 16) return false;
    const auto len = static_cast<int64_t>(bytes.size());
    // Bytes before ftyp are tolerated, since the walk begins at the box found and not at 0. From
    // there each box up to moov must lie whole in the block.
    const int64_t ftyp = FindFtypBox(bytes, 0, len);
    return ftyp >= 0 && HasMoovBox(bytes, ftyp, len);
}

double VideoMp4::ReadMvhdDuration(Span data, int64_t start, int64_t end) {
    end = clampEnd(data, end);
    int64_t p = std::max<int64_t>(start, 0), size = 0;
    while (p <= end - 8 && TryReadMp4BoxSize(data, p, end, size)) {
        if (IsBoxType(data, p + 4, "mvhd")) {
            // Fields count from the end of the header, which a 64-bit size makes longer.
            const int64_t body = p + BoxHeaderSize(data, p);
            uint64_t scale = 0, duration = 0;
            // The first byte of the body picks the layout: version 1 stores 64-bit times and
            // duration, so its time scale sits 8 bytes further on.
            if (body < end && data[static_cast<size_t>(body)] == s_bMvhdVersion1) {
                // With an 8-byte header a version 1 box needs 8 + 20 + 12 = 40 bytes, the 12 being
                // a 4-byte scale and an 8-byte duration. Version 0 needs 8 + 12 + 8 = 28.
                if (size < body - p + s_iMvhdVersion1TimeScaleOffset + 12) return 0;
                scale = ReadUInt32BE(data, body + s_iMvhdVersion1TimeScaleOffset);
                duration = ReadUInt64BE(data, body + s_iMvhdVersion1TimeScaleOffset + 4);
            } else {
                if (size < body - p + s_iMvhdVersion0TimeScaleOffset + 8) return 0;
                scale = ReadUInt32BE(data, body + s_iMvhdVersion0TimeScaleOffset);
                duration = ReadUInt32BE(data, body + s_iMvhdVersion0TimeScaleOffset + 4);
            }
            // A scale of 1000 and a duration of 5500 give 5.5 seconds; a zero scale is caught
            // before the division.
            return scale > 0 && duration > 0 ? static_cast<double>(duration) / static_cast<double>(scale) : 0;
        }
        p += size;
    }
    return 0;
}

double VideoMp4::GetMp4Duration(Span data, int64_t start, int64_t length) {
    // This check also keeps start + length from overflowing below.
    if (!fits(start, length, static_cast<int64_t>(data.size()))) return 0;
    const int64_t end = start + length;
    int64_t p = start, size = 0;
    while (p <= end - 8 && TryReadMp4BoxSize(data, p, end, size)) {
        if (IsBoxType(data, p + 4, "moov")) return ReadMvhdDuration(data, p + BoxHeaderSize(data, p), p + size);
        p += size;
    }
    return 0;
}

// The header may be just the first bytes of a box, while room tells how far the range really goes.
// The size is written only when the answer is true, and it then lies between 8 and room.
bool VideoMp4::TryReadBoxSize(Span header, int64_t room, int64_t& size) {
    const auto have = static_cast<int64_t>(header.size());
    if (room < 8 || have < 8) return false;
    const uint32_t small = ReadUInt32BE(header, 0);
    if (small == s_uMp4LargeBoxSize) {
        if (room < 16 || have < 16) return false;
        const uint64_t large = ReadUInt64BE(header, 8);
        if (large < 16 || large > static_cast<uint64_t>(room)) return false;
        size = static_cast<int64_t>(large);
        return true;
    }
    if (small == s_uMp4BoxSizeToEnd) {
        size = room;
        return true;
    }
    // A size below 8 could not cover its own header, and the next step of a walk would land inside
    // it.
    if (small < 8 || small > static_cast<uint64_t>(room)) return false;
    size = small;
    return true;
}

bool VideoMp4::TryReadMp4BoxSize(Span data, int64_t p, int64_t end, int64_t& size) {
    end = clampEnd(data, end);
    if (p < 0 || p > end - 8) return false;
    return TryReadBoxSize(data.subspan(static_cast<size_t>(p), static_cast<size_t>(std::min<int64_t>(end - p, 16))),
                          end - p, size);
}

int64_t VideoMp4::BoxHeaderSize(Span data, int64_t p) {
    return ReadUInt32BE(data, p) == s_uMp4LargeBoxSize ? s_iMp4LargeBoxHeaderSize : s_iMp4BoxHeaderSize;
}

bool VideoMp4::IsMp4ContainerBox(Span data, int64_t offset) {
    for (const char* t : {"moov", "trak", "mdia", "minf", "stbl", "edts", "mvex", "udta"})
        if (fits(offset, 4, static_cast<int64_t>(data.size())) && std::memcmp(data.data() + offset, t, 4) == 0)
            return true;
    return false;
}

void VideoMp4::PatchStcoEntries(std::span<uint8_t> data, int64_t b, int64_t n, int64_t delta, bool is64) {
    if (n < 16 || !fits(b, n, static_cast<int64_t>(data.size()))) return;
    const int64_t count = ReadUInt32BE(data, b + 12);
    const int64_t width = is64 ? 8 : 4;
    // A 40-byte stco has room for (40 - 16) / 4 = 6 entries. A larger count leaves the whole table
    // as it was, so nothing past the box is written.
    if (count < 1 || count * width > n - 16) return;  // 64-bit: at most 2^32 x 8
    // A negative delta is added as its unsigned counterpart and wraps to the right result: for 32
    // bits, 5100 plus 2^32 - 100 gives 5000.
    for (int64_t i = 0; i < count; ++i) {
        const int64_t at = b + 16 + i * width;
        if (is64)
            WriteUInt64BE(data, at, ReadUInt64BE(data, at) + static_cast<uint64_t>(delta));
        else
            WriteUInt32BE(data, at, ReadUInt32BE(data, at) + static_cast<uint32_t>(static_cast<uint64_t>(delta)));
    }
}

// The rewriters pass a range that starts at the moov box itself, so depth 0 sees moov and the
// offset tables turn up some levels down.
void VideoMp4::PatchChunkOffsets(std::span<uint8_t> data, int64_t start, int64_t end, int64_t delta, int depth) {
    if (depth > s_iMaxBoxDepth) return;
    int64_t p = start;
    int64_t size = 0;
    while (p <= end - 8 && TryReadMp4BoxSize(data, p, end, size)) {
        if (IsBoxType(data, p + 4, "stco")) {
            PatchStcoEntries(data, p, size, delta, false);
        } else if (IsBoxType(data, p + 4, "co64")) {
            PatchStcoEntries(data, p, size, delta, true);
        } else if (IsMp4ContainerBox(data, p + 4)) {
            // Children start after the whole header, the 64-bit size included.
            PatchChunkOffsets(data, p + BoxHeaderSize(data, p), p + size, delta, depth + 1);
        }
        p += size;
    }
}

namespace {

// The position stays -1 until the walk meets the box, which is how callers tell a missing one.
struct TopBox {
    int64_t pos = -1, size = 0;
};
struct TopBoxes {
    TopBox ftyp, moov, mdat;
};

// The last ftyp, moov and mdat of the top-level walk.
TopBoxes findTopBoxes(std::span<const uint8_t> bytes) {
    TopBoxes t;
    const auto len = static_cast<int64_t>(bytes.size());
    int64_t p = 0, size = 0;
    while (p <= len - 8 && VideoMp4::TryReadMp4BoxSize(bytes, p, len, size)) {
        if (VideoMp4::IsBoxType(bytes, p + 4, "ftyp")) t.ftyp = {p, size};
        else if (VideoMp4::IsBoxType(bytes, p + 4, "moov")) t.moov = {p, size};
        else if (VideoMp4::IsBoxType(bytes, p + 4, "mdat")) t.mdat = {p, size};
        p += size;
    }
    return t;
}

void logMoved(int64_t delta, size_t bytes) {
    // A reorder is no failure: it is told at the info level.
    LogManager::getInst()->Log("Video mp4 moov moved delta=" + std::to_string(delta) + " bytes=" + std::to_string(bytes));
}

}  // namespace

VideoMp4::MoovFirst VideoMp4::PlanMp4WithMoovFirst(Span bytes) {
    MoovFirst plan;
    if (bytes.size() < 16) return plan;
    const TopBoxes t = findTopBoxes(bytes);
    const TopBox &ftyp = t.ftyp, &moov = t.moov, &mdat = t.mdat;
    if (ftyp.pos < 0 || moov.pos < 0 || mdat.pos < 0) return plan;
    if (moov.pos < mdat.pos) {
        plan.reorder = Reorder::Unchanged;
        return plan;
    }
    // With an ftyp of a size the check finds at offset 0, the finished file
    // plays exactly when its head (ftyp, moov) does; otherwise copy as usual.
    if (ftyp.size < 16 || ftyp.size > 256) {
        // The copy path returns the whole file in head and leaves tail empty, which
        // RewriteMp4WithMoovFirstInPlace looks for.
        plan.reorder = RewriteMp4WithMoovFirst(bytes, plan.head);
        return plan;
    }
    Bytes head;
    head.reserve(static_cast<size_t>(ftyp.size + moov.size));
    for (const TopBox& b : {ftyp, moov}) head.insert(head.end(), bytes.begin() + b.pos, bytes.begin() + b.pos + b.size);
    // The delta is the new start of mdat less its old one. For ftyp of 24 bytes at 0, mdat of 1000
    // bytes at 24 and moov of 200 bytes at 1024, it is 24 + 200 - 24 = 200.
    const int64_t delta = ftyp.size + moov.size - mdat.pos;
    if (delta != 0) PatchChunkOffsets(head, ftyp.size, ftyp.size + moov.size, delta);
    if (!IsPlayableMp4Bytes(head)) return plan;
    logMoved(delta, head.size() + static_cast<size_t>(mdat.size));
    plan.reorder = Reorder::Rewritten;
    plan.head = std::move(head);
    // The tail points into the caller's buffer, so it is valid only while that buffer is neither
    // resized nor freed.
    plan.tail = bytes.subspan(static_cast<size_t>(mdat.pos), static_cast<size_t>(mdat.size));
    return plan;
}

VideoMp4::Reorder VideoMp4::RewriteMp4WithMoovFirstInPlace(Bytes& bytes) {
    MoovFirst plan = PlanMp4WithMoovFirst(bytes);
    if (plan.reorder != Reorder::Rewritten) return plan.reorder;
    // An mdat box has at least its 8-byte header, so an empty tail comes only from the full copy.
    if (plan.tail.empty()) {
        bytes = std::move(plan.head);
        return plan.reorder;
    }
    // The media data moves down over the old head; the new head goes before it.
    const size_t from = static_cast<size_t>(plan.tail.data() - bytes.data()), n = plan.tail.size();
    // With boxes of 24, 1000 and 200 bytes (ftyp, mdat, moov) the media box goes from 24 to 224.
    // The ranges overlap, hence memmove, and it must run before the head is copied over bytes 0 to
    // 223. The three boxes are separate parts of the old file, so 224 + 1000 bytes still fit and
    // the resize never grows the buffer.
    std::memmove(bytes.data() + plan.head.size(), bytes.data() + from, n);
    std::memcpy(bytes.data(), plan.head.data(), plan.head.size());
    bytes.resize(plan.head.size() + n);
    return plan.reorder;
}

VideoMp4::Reorder VideoMp4::RewriteMp4WithMoovFirst(Span bytes, Bytes& out) {
    if (bytes.size() < 16) return Reorder::None;
    const TopBoxes t = findTopBoxes(bytes);
    const TopBox &ftyp = t.ftyp, &moov = t.moov, &mdat = t.mdat;
    if (ftyp.pos < 0 || moov.pos < 0 || mdat.pos < 0) return Reorder::None;
    if (moov.pos < mdat.pos) return Reorder::Unchanged;

    // The file is built apart from out, so out keeps its content when the check below fails.
    Bytes result;
    result.reserve(static_cast<size_t>(ftyp.size + moov.size + mdat.size));
    for (const TopBox& b : {ftyp, moov, mdat})
        result.insert(result.end(), bytes.begin() + b.pos, bytes.begin() + b.pos + b.size);
    const int64_t delta = ftyp.size + moov.size - mdat.pos;
    if (delta != 0) PatchChunkOffsets(result, ftyp.size, ftyp.size + moov.size, delta);
    if (!IsPlayableMp4Bytes(result)) return Reorder::None;
    logMoved(delta, result.size());
    out = std::move(result);
    return Reorder::Rewritten;
}
