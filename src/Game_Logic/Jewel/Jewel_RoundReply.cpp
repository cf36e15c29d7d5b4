/*
 * Decodes a round reply, front to back, into a Jewel_RoundReply. One cursor, pos, runs through all
 * the steps, so the order of the reads is the wire format: header, element types, eliminations
 * with their coordinates, then the optional extension. Each count is checked against the bytes
 * left before the data is taken. The first failure stops the read and leaves its reason in why.
 */
#include "Game_Logic/Jewel/Jewel_RoundReply.h"

#include <algorithm>
#include <optional>

namespace {

// Reads count records at pos; out is replaced on success and left as it was on failure.
template <class T>
bool readList(std::span<const uint8_t> bytes, int32_t& pos, int64_t count, std::vector<T>& out, std::string& why) {
    auto r = XConvert::ToObjectList<T>(bytes, pos, count);
    if (!r) {
        why = r.error();
        return false;
    }
    out = std::move(*r);
    return true;
}

// Room for `count` records of `size` bytes at `pos`; else `why`, worded as the record readers word it.
bool fits(std::span<const uint8_t> bytes, int32_t pos, int64_t count, int64_t size, const char* name, std::string& why) {
    // Dividing the remaining bytes avoids the overflow that count * size could hit. With 10 bytes
    // left and size 4, 10 / 4 = 2, so two records pass and three do not.
    const int64_t remaining = int64_t(bytes.size()) - pos;
    if (count >= 0 && pos >= 0 && count <= remaining / size) return true;
    why = std::string(name) + " list of " + std::to_string(count) + " does not fit in " +
          std::to_string(std::max<int64_t>(remaining, 0)) + " bytes";
    return false;
}

// Records of four one-byte fields are their bytes as they lie: a reply may
// carry hundreds of thousands, read here without a record in between.
static_assert(XConvert::GetObjectSize<MsgMatrixElemGroupDef>() == 4 && XConvert::GetObjectSize<MsgMatrixCoorGroupDef>() == 4);
// Returns a view into bytes, not a copy, so the buffer must outlive it. pos moves only on success.
std::optional<std::span<const uint8_t>> takeByteGroups(std::span<const uint8_t> bytes, int32_t& pos, int64_t count,
                                                       const char* name, std::string& why) {
    if (!fits(bytes, pos, count, 4, name, why)) return std::nullopt;
    const auto taken = bytes.subspan(size_t(pos), size_t(count) * 4);
    pos += int32_t(taken.size());
    return taken;
}

// The eliminations, then their coordinate groups (the last one padded).
bool readEliminations(std::span<const uint8_t> bytes, int32_t& pos, int64_t count,
                      std::vector<Jewel_RoundReply::Elionce>& out, std::string& why) {
    // Coordinates of all eliminations are packed in one run, with padding at its very end. Counts
    // 3 and 6 give sum 9, (9 + 3) / 4 = 3 groups, 12 bytes: nine are used and pos skips all
    // twelve. sum is 64-bit because 65535 records of 65535 cells exceed int32_t.
    std::vector<MsgMatrixElionceDef> recs;
    if (!readList(bytes, pos, count, recs, why)) return false;
    int64_t sum = 0;
    for (const auto& r : recs) sum += r.usCoorCount;
    const auto coors = takeByteGroups(bytes, pos, (sum + 3) / 4, MsgMatrixCoorGroupDef::recordName, why);
    if (!coors) return false;
    out.clear();
    out.reserve(recs.size());
    size_t next = 0;
    for (const auto& r : recs) {
        Jewel_RoundReply::Elionce& e = out.emplace_back(Jewel_RoundReply::Elionce{r, {}});
        e.coors.reserve(r.usCoorCount);
        for (size_t i = 0; i < r.usCoorCount; ++i) e.coors.push_back(Jewel_IndexCoor::FromByte((*coors)[next + i]));
        next += r.usCoorCount;
    }
    return true;
}

}  // namespace

bool Jewel_RoundReply::Read(std::span<const uint8_t> bytes, Jewel_RoundReply& out, std::string& why) {
    // Clears leftovers of an earlier read. After a failure, out may be partly filled.
    out = Jewel_RoundReply{};
    int32_t pos = 0;
    std::vector<MsgPlayInfoResDef> head;
    if (!readList(bytes, pos, 1, head, why)) return false;
    out.info = head[0];
    const auto types = takeByteGroups(bytes, pos, out.info.usElemGroupCount, MsgMatrixElemGroupDef::recordName, why);
    if (!types) return false;
    out.types.assign(types->begin(), types->end());
    if (!readEliminations(bytes, pos, out.info.usElionceCount, out.elionces, why)) return false;
    if (out.info.iExtEnable == 0) return true;
    out.hasExt = true;
    std::vector<MsgPlayInfoResExtDef> ext;
    if (!readList(bytes, pos, 1, ext, why)) return false;
    const auto removes =
        takeByteGroups(bytes, pos, ext[0].usRemoveCoorGroupCount, MsgMatrixCoorGroupDef::recordName, why);
    if (!removes) return false;
    out.removeCoors.reserve(removes->size());
    for (uint8_t b : *removes) out.removeCoors.push_back(Jewel_IndexCoor::FromByte(b));
    return readEliminations(bytes, pos, ext[0].usElioneCount, out.extElionces, why);
}
