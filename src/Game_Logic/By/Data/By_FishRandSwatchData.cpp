/*
 * Packs random swatches into three integer lists and back. One word per swatch holds its id and
 * entry count, and two words per entry hold the five fields, split by bit position. Compression
 * refuses values too wide for their bits, and Decompression checks the counts against the list
 * lengths before it reads an entry. The shifts and masks on both sides must change together.
 */
#include "Game_Logic/By/Data/By_FishRandSwatchData.h"

#include <string>

#include "Game_Logic/By/Data/By_PackedLists.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kTag = "BSWT";
}

// Plain totals that Compression writes to the log; nothing here compares them on unpacking.
By_FishRandSwatchData::Sums By_FishRandSwatchData::CheckSums(const By_SwatchTable& swatch) {
    Sums s;
    for (const auto& [id, entries] : swatch) {
        for (const auto& e : *entries) {
            s.all += e.iMainID + e.iFishType + e.iActFrame + e.iTrackOrScriptID + e.iExistFramesOrTrack;
            s.types += e.iFishType;
            s.trackOrScript += e.iTrackOrScriptID;
            s.exist += e.iExistFramesOrTrack;
        }
    }
    return s;
}

bool By_FishRandSwatchData::Compression(const By_SwatchTable& swatch) {
    // Starts clean, so one record can be packed again, unlike By_FishLineUpData, which appends.
    m_lisIndexAndSize.clear();
    m_lisMainIDActFrame.clear();
    m_lisFishTypeTrackOrScriptIDExistFramesOrTrack.clear();
    for (const auto& [id, entries] : swatch) {
        const size_t count = entries->size();
        if (id < 0 || id > 65535 || count > 65535) {
            LogManager::getInst()->LogError("5Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(count));
            return false;
        }
        // Id in the upper half, count in the lower: id 3 with 5 entries gives 3 * 65536 + 5 =
        // 196613.
        m_lisIndexAndSize.push_back(id * 65536 + static_cast<int32_t>(count));
        for (const auto& e : *entries) {
            // The limits are 7, 10 and 14 bits. Together they take 31, so the packed word never
            // turns negative and the right shifts in Decompression bring in no sign bits.
            if (e.iFishType > 127 || e.iTrackOrScriptID > 1023 || e.iExistFramesOrTrack > 16383) {
                LogManager::getInst()->LogError(
                    "5Field Too Big key:" + std::to_string(id) + " main:" + std::to_string(e.iMainID) +
                    " type:" + std::to_string(e.iFishType) + " trackOrScript:" + std::to_string(e.iTrackOrScriptID) +
                    " exist:" + std::to_string(e.iExistFramesOrTrack));
                // The lists keep what was packed so far, so a record that returned false isn't fit
                // for use.
                return false;
            }
            // Shifted as unsigned because a main id of 32768 or more would reach the sign bit of
            // an int.
            m_lisMainIDActFrame.push_back(static_cast<int32_t>((static_cast<uint32_t>(e.iMainID) << 16) | e.iActFrame));
            // Type 100, track 5 and exist 300 give 1677721600 + 81920 + 300 = 1677803820.
            m_lisFishTypeTrackOrScriptIDExistFramesOrTrack.push_back((e.iFishType << 24) | (e.iTrackOrScriptID << 14) |
                                                                     e.iExistFramesOrTrack);
        }
    }
    const Sums s = CheckSums(swatch);
    LogManager::getInst()->Log("Data Check5 size:" + std::to_string(swatch.size()) + " sum1:" + std::to_string(s.all) +
                               " aa:" + std::to_string(s.types) + " bb:" + std::to_string(s.trackOrScript) +
                               " cc:" + std::to_string(s.exist));
    return true;
}

bool By_FishRandSwatchData::Decompression(By_SwatchTable& swatch) const {
    uint64_t total = 0;
    // Summed in 64 bits so that many large counts can't wrap round to a matching total.
    for (int32_t e : m_lisIndexAndSize) total += static_cast<uint32_t>(e) & 0xFFFFu;
    // This one check lets the loops below index both lists without testing bounds.
    if (m_lisMainIDActFrame.size() != total || m_lisFishTypeTrackOrScriptIDExistFramesOrTrack.size() != total) {
        LogManager::getInst()->LogError("By_FishRandSwatchData: entry counts and lists disagree; table dropped");
        return false;
    }
    By_SwatchTable out;
    size_t pos = 0;
    for (int32_t index : m_lisIndexAndSize) {
        const int32_t id = index >> 16;
        const int32_t count = index & 0xFFFF;
        auto entries = std::make_shared<std::vector<By_FishInSwatchDef>>();
        entries->reserve(static_cast<size_t>(count));
        // The position runs on across swatches; each takes up where the last one ended.
        for (int32_t n = 0; n < count; ++n, ++pos) {
            // Back to unsigned, so a main id with its top bit set comes down without sign
            // extension.
            const auto a = static_cast<uint32_t>(m_lisMainIDActFrame[pos]);
            const int32_t b = m_lisFishTypeTrackOrScriptIDExistFramesOrTrack[pos];
            By_FishInSwatchDef e;
            e.iMainID = static_cast<uint16_t>(a >> 16);
            e.iActFrame = static_cast<uint16_t>(a & 0xFFFF);
            e.iFishType = static_cast<uint16_t>(b >> 24);
            e.iTrackOrScriptID = static_cast<uint16_t>((b >> 14) & 0x3FF);
            // Masks the low 14 bits: 1677803820 gives 300 here, 5 from the shift by 14 and 100
            // from the shift by 24.
            e.iExistFramesOrTrack = static_cast<uint16_t>(b & 0x3FFF);
            entries->push_back(e);
        }
        // Its entries have been read already, so skipping it doesn't shift the swatches after it.
        if (!out.emplace(id, std::move(entries)).second)
            LogManager::getInst()->LogError("By_FishRandSwatchData: repeated swatch id " + std::to_string(id) +
                                            " skipped");
    }
    swatch = std::move(out);
    return true;
}

std::vector<uint8_t> By_FishRandSwatchData::ToBytes() const {
    by_packed::Writer w(kTag);
    w.ints(m_lisIndexAndSize);
    w.ints(m_lisMainIDActFrame);
    w.ints(m_lisFishTypeTrackOrScriptIDExistFramesOrTrack);
    return w.take();
}

std::unique_ptr<By_FishRandSwatchData> By_FishRandSwatchData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<By_FishRandSwatchData>();
    by_packed::Reader in(bytes, kTag);
    // Same order as in ToBytes.
    in.ints(r->m_lisIndexAndSize);
    in.ints(r->m_lisMainIDActFrame);
    in.ints(r->m_lisFishTypeTrackOrScriptIDExistFramesOrTrack);
    // Tells only whether the three lists were read as packed; the counts are checked in
    // Decompression.
    if (!in.done()) return nullptr;
    return r;
}
