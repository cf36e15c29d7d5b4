#include "Game_Logic/Jewel/Jewel_RoundReply.h"

namespace {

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

// The eliminations, then their coordinate groups (the last one padded).
bool readEliminations(std::span<const uint8_t> bytes, int32_t& pos, int64_t count,
                      std::vector<Jewel_RoundReply::Elionce>& out, std::string& why) {
    std::vector<MsgMatrixElionceDef> recs;
    if (!readList(bytes, pos, count, recs, why)) return false;
    int64_t sum = 0;
    for (const auto& r : recs) sum += r.usCoorCount;
    std::vector<MsgMatrixCoorGroupDef> groups;
    if (!readList(bytes, pos, (sum + 3) / 4, groups, why)) return false;
    std::vector<Jewel_IndexCoor> coors;
    coors.reserve(groups.size() * 4);
    for (const auto& g : groups)
        for (uint8_t b : {g.bCoor1, g.bCoor2, g.bCoor3, g.bCoor4}) coors.push_back(Jewel_IndexCoor::FromByte(b));
    out.clear();
    out.reserve(recs.size());
    size_t next = 0;
    for (const auto& r : recs) {
        Jewel_RoundReply::Elionce e{r, {}};
        e.coors.assign(coors.begin() + std::ptrdiff_t(next), coors.begin() + std::ptrdiff_t(next + r.usCoorCount));
        next += r.usCoorCount;
        out.push_back(std::move(e));
    }
    return true;
}

}  // namespace

bool Jewel_RoundReply::Read(std::span<const uint8_t> bytes, Jewel_RoundReply& out, std::string& why) {
    out = Jewel_RoundReply{};
    int32_t pos = 0;
    std::vector<MsgPlayInfoResDef> head;
    if (!readList(bytes, pos, 1, head, why)) return false;
    out.info = head[0];
    std::vector<MsgMatrixElemGroupDef> groups;
    if (!readList(bytes, pos, out.info.usElemGroupCount, groups, why)) return false;
    out.types.reserve(groups.size() * 4);
    for (const auto& g : groups)
        for (uint8_t t : {g.bType1, g.bType2, g.bType3, g.bType4}) out.types.push_back(t);
    if (!readEliminations(bytes, pos, out.info.usElionceCount, out.elionces, why)) return false;
    if (out.info.iExtEnable == 0) return true;
    out.hasExt = true;
    std::vector<MsgPlayInfoResExtDef> ext;
    if (!readList(bytes, pos, 1, ext, why)) return false;
    std::vector<MsgMatrixCoorGroupDef> removes;
    if (!readList(bytes, pos, ext[0].usRemoveCoorGroupCount, removes, why)) return false;
    for (const auto& g : removes)
        for (uint8_t b : {g.bCoor1, g.bCoor2, g.bCoor3, g.bCoor4}) out.removeCoors.push_back(Jewel_IndexCoor::FromByte(b));
    return readEliminations(bytes, pos, ext[0].usElioneCount, out.extElionces, why);
}
