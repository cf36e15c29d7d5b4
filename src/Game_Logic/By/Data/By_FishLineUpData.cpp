/*
 * Flattens the line-up table into integer lists and rebuilds it from them. Packing runs
 * Compression then ToBytes; loading runs FromBytes then Decompression. No list stores offsets:
 * each count says how many values to take next from the lists below it, so the write order and the
 * read order must match exactly.
 */
#include "Game_Logic/By/Data/By_FishLineUpData.h"

#include <string>

#include "Game_Logic/By/Data/By_PackedLists.h"
#include "PexaBase5/LogManager.h"

namespace {

// Given to both the writer and the reader, so the two sides name the same tag.
constexpr const char* kTag = "BLNU";

// Takes the next value of a list; false when it has none left.
bool next(const std::vector<int32_t>& list, size_t& pos, int32_t& out) {
    if (pos >= list.size()) return false;
    out = list[pos++];
    return true;
}

}  // namespace

bool By_FishLineUpData::Compression(const By_LineupTable& lineup) {
    // The map is walked in ascending id order, so equal tables give equal lists.
    for (const auto& [id, phases] : lineup) {
        m_lisIndex.push_back(id);
        m_lisLineupNum.push_back(static_cast<int32_t>(phases->size()));
        for (const auto& p : *phases) {
            m_lisStarFrame.push_back(p.iStartFrame);
            m_lisEndFrame.push_back(p.iEndFrame);
            m_lisFishInLineupNum.push_back(static_cast<int32_t>(p.vcFishLineup.size()));
            for (const auto& f : p.vcFishLineup) {
                // Script, frame, main id, in this order. Groups (7, 0, 50001) and (9, 30, 50002)
                // add 7, 0, 50001, 9, 30, 50002, and the phase's group count is 2.
                m_lisFishInLineupContent.push_back(f.iScriptID);
                m_lisFishInLineupContent.push_back(f.iActFrame);
                m_lisFishInLineupContent.push_back(f.iMainID);
            }
        }
    }
    return true;
}

bool By_FishLineUpData::Decompression(By_LineupTable& lineup) const {
    // Built aside and moved out at the end, so a failure halfway leaves the caller's table alone.
    By_LineupTable out;
    size_t num = 0, phase = 0, content = 0;
    bool ok = m_lisLineupNum.size() == m_lisIndex.size();
    for (size_t i = 0; ok && i < m_lisIndex.size(); ++i) {
        auto phases = std::make_shared<std::vector<By_LineupInfoDef>>();
        int32_t count = 0;
        // A negative count must fail here; the loop below would otherwise just not run and the id
        // would pass as an empty line-up.
        ok = next(m_lisLineupNum, num, count) && count >= 0;
        for (int32_t n = 0; ok && n < count; ++n) {
            By_LineupInfoDef p;
            int32_t groups = 0;
            // The three phase lists run in step.
            ok = phase < m_lisStarFrame.size() && phase < m_lisEndFrame.size() && phase < m_lisFishInLineupNum.size();
            if (ok) {
                p.iStartFrame = m_lisStarFrame[phase];
                p.iEndFrame = m_lisEndFrame[phase];
                // The shared position moves once per phase, after all three lists have been read
                // at it.
                groups = m_lisFishInLineupNum[phase++];
                ok = groups >= 0;
            }
            for (int32_t g = 0; ok && g < groups; ++g) {
                By_FishInLineupDef f;
                ok = next(m_lisFishInLineupContent, content, f.iScriptID) &&
                     next(m_lisFishInLineupContent, content, f.iActFrame) &&
                     next(m_lisFishInLineupContent, content, f.iMainID);
                if (ok) p.vcFishLineup.push_back(f);
            }
            if (ok) phases->push_back(std::move(p));
        }
        // The repeated line-up's values are already consumed at this point, so the next id still
        // starts at the right place.
        if (ok && !out.emplace(m_lisIndex[i], std::move(phases)).second)
            LogManager::getInst()->LogError("By_FishLineUpData: repeated line-up id " + std::to_string(m_lisIndex[i]) +
                                            " skipped");
    }
    // Values left over mean the counts were too small, which is as wrong as running past the end.
    // m_lisLineupNum needs no check: it is as long as the id list and gives up one value per id.
    ok = ok && phase == m_lisStarFrame.size() && phase == m_lisEndFrame.size() &&
         phase == m_lisFishInLineupNum.size() && content == m_lisFishInLineupContent.size();
    if (!ok) {
        LogManager::getInst()->LogError("By_FishLineUpData: counts and lists disagree; table dropped");
        return false;
    }
    lineup = std::move(out);
    return true;
}

std::vector<uint8_t> By_FishLineUpData::ToBytes() const {
    by_packed::Writer w(kTag);
    // The bytes hold the lists in this order; FromBytes must name them in the same one.
    for (const auto* l : {&m_lisIndex, &m_lisLineupNum, &m_lisStarFrame, &m_lisEndFrame, &m_lisFishInLineupNum,
                          &m_lisFishInLineupContent})
        w.ints(*l);
    return w.take();
}

std::unique_ptr<By_FishLineUpData> By_FishLineUpData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<By_FishLineUpData>();
    by_packed::Reader in(bytes, kTag);
    for (auto* l : {&r->m_lisIndex, &r->m_lisLineupNum, &r->m_lisStarFrame, &r->m_lisEndFrame,
                    &r->m_lisFishInLineupNum, &r->m_lisFishInLineupContent})
        in.ints(*l);
    // Only the packing is judged here; whether the counts fit the lists is left to Decompression.
    if (!in.done()) return nullptr;
    return r;
}
