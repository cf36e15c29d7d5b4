/*
 * Converts the script table to flat parallel lists and back, and those lists to bytes and back.
 * Compression followed by ToBytes writes the asset; FromBytes followed by Decompression reads it.
 * The frame lists carry no script ids: the counts in m_lisIndex alone say which frames belong to
 * which script, so the order of all lists must match.
 */
#include "Game_Logic/By/Data/By_FishScriptData.h"

#include <string>

#include "Game_Logic/By/Data/By_PackedLists.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kTag = "BSCR";
}

bool By_FishScriptData::Decompression(By_ScriptTable& script) const {
    uint64_t total = 0;
    // The low 16 bits of each index entry are its frame count. Their total must equal the length
    // of every frame list, which keeps pos in range in the loops below.
    for (int32_t e : m_lisIndex) total += static_cast<uint32_t>(e) & 0xFFFFu;
    if (m_lisBigFishActFrameIndex.size() != total || m_iTrackIDFishType.size() != total || m_iX.size() != total ||
        m_iY.size() != total) {
        LogManager::getInst()->LogError("By_FishScriptData: frame counts and lists disagree; table dropped");
        return false;
    }
    size_t pos = 0;
    for (int32_t e : m_lisIndex) {
        // Script 12 with 3 frames is stored as 12 x 65536 + 3 = 786435; the shift gives back 12
        // and the mask 3.
        const int32_t id = e >> 16;
        const int32_t count = e & 0xFFFF;
        auto list = std::make_shared<By_ScriptFrameList>();
        list->reserve(static_cast<size_t>(count));
        for (int32_t n = 0; n < count; ++n, ++pos) {
            By_ScriptFrameDef d;
            const int32_t act = m_lisBigFishActFrameIndex[pos];
            // A big fish at frame 30 is stored as 65566, which falls in this range, and the mask
            // below gives back 30.
            d.bBigFish = act >= 65536 && act <= 131071;
            d.iActFrameIndex = static_cast<uint16_t>(act & 0xFFFF);
            d.iTrackID = static_cast<uint16_t>(static_cast<uint32_t>(m_iTrackIDFishType[pos]) >> 16);
            d.iFishType = static_cast<uint16_t>(m_iTrackIDFishType[pos] & 0xFFFF);
            d.iX = m_iX[pos];
            d.iY = m_iY[pos];
            list->push_back(d);
        }
        // The frames of a repeated script have already been read, so pos stands at the next
        // script's first frame and the rest stays aligned.
        if (!script.emplace(id, std::move(list)).second)
            LogManager::getInst()->LogError("By_FishScriptData: repeated script id " + std::to_string(id) +
                                            " skipped");
    }
    return true;
}

int64_t By_FishScriptData::CheckSum(const By_ScriptTable& script) {
    int64_t sum = 0;
    for (const auto& [id, list] : script) {
        if (!list) continue;
        for (const auto& d : *list)
            sum += static_cast<int64_t>(d.iX) + static_cast<int64_t>(d.iY) + d.iActFrameIndex + d.iFishType +
                   d.iTrackID;
    }
    return sum;
}

bool By_FishScriptData::Compression(const By_ScriptTable& script) {
    m_lisIndex.clear();
    m_lisBigFishActFrameIndex.clear();
    m_iTrackIDFishType.clear();
    m_iX.clear();
    m_iY.clear();
    for (const auto& [id, list] : script) {
        const size_t count = list ? list->size() : 0;
        if (id < 0 || id > 65535 || count > 65535) {
            LogManager::getInst()->LogError("4Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(count));
            // The lists still hold the scripts packed before the refused one, so they are not a
            // complete table after false.
            return false;
        }
        m_lisIndex.push_back(id * 65536 + static_cast<int32_t>(count));
        for (size_t n = 0; n < count; ++n) {
            const By_ScriptFrameDef& d = (*list)[n];
            m_lisBigFishActFrameIndex.push_back(d.iActFrameIndex + (d.bBigFish ? 65536 : 0));
            // The shift is done unsigned because a track id of 32768 or more would not fit a
            // signed int once moved up 16 bits.
            m_iTrackIDFishType.push_back(static_cast<int32_t>((static_cast<uint32_t>(d.iTrackID) << 16) | d.iFishType));
            m_iX.push_back(d.iX);
            m_iY.push_back(d.iY);
        }
    }
    LogManager::getInst()->Log("Data Check4 size:" + std::to_string(script.size()) +
                               " sum1:" + std::to_string(CheckSum(script)));
    return true;
}

std::vector<uint8_t> By_FishScriptData::ToBytes() const {
    by_packed::Writer w(kTag);
    w.ints(m_lisIndex);
    w.ints(m_lisBigFishActFrameIndex);
    w.ints(m_iTrackIDFishType);
    w.floats(m_iX);
    w.floats(m_iY);
    return w.take();
}

// The lists must be read in the order ToBytes writes them. Whether the frame counts agree with the
// list lengths is left to Decompression.
std::unique_ptr<By_FishScriptData> By_FishScriptData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<By_FishScriptData>();
    by_packed::Reader in(bytes, kTag);
    in.ints(r->m_lisIndex);
    in.ints(r->m_lisBigFishActFrameIndex);
    in.ints(r->m_iTrackIDFishType);
    in.floats(r->m_iX);
    in.floats(r->m_iY);
    if (!in.done()) return nullptr;
    return r;
}
