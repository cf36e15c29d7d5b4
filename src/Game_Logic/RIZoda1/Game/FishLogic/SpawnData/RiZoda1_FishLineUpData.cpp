/*
 * Flattens a table of fish line-ups into six parallel integer lists and rebuilds the table from
 * them. Only counts and order tie the lists together: each line-up has a window count and each
 * window a fish count. Decompression checks all counts against the list sizes before it adds
 * anything, then walks the lists with running positions. The byte form is read and written through
 * the same array of lists.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishLineUpData.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "PexaBase5/LogManager.h"

namespace {

using L = RiZoda1_FishLineUpData;
// Writer and reader share this array, so both meet the lists in the same order. Compression also
// clears through it; a list left out would keep entries from an earlier call.
std::vector<int32_t> L::*const kLists[] = {&L::m_lisIndex,     &L::m_lisLineupNum,       &L::m_lisStarFrame,
                                           &L::m_lisEndFrame,  &L::m_lisFishInLineupNum, &L::m_lisFishInLineupContent};

bool malformed(const std::string& why) {
    LogManager::getInst()->LogError("RiZoda1_FishLineUpData: " + why + "; asset dropped");
    return false;
}

}  // namespace

bool RiZoda1_FishLineUpData::Compression(const RiZoda1_LineupTable& table) {
    for (auto l : kLists) (this->*l).clear();
    // Line-up 7 with two windows of 2 and 1 fish gives index {7}, window count {2}, fish counts
    // {2, 1} and 9 content integers, three per fish.
    for (const auto& [id, windows] : table) {
        m_lisIndex.push_back(id);
        m_lisLineupNum.push_back(static_cast<int32_t>(windows.size()));
        for (const auto& w : windows) {
            m_lisStarFrame.push_back(w.iStartFrame);
            m_lisEndFrame.push_back(w.iEndFrame);
            m_lisFishInLineupNum.push_back(static_cast<int32_t>(w.vcFishLineup.size()));
            for (const auto& f : w.vcFishLineup) {
                m_lisFishInLineupContent.push_back(f.iScriptID);
                m_lisFishInLineupContent.push_back(f.iActFrame);
                m_lisFishInLineupContent.push_back(f.iMainID);
            }
        }
    }
    return true;
}

bool RiZoda1_FishLineUpData::Decompression(RiZoda1_LineupTable& table) const {
    if (m_lisLineupNum.size() < m_lisIndex.size()) return malformed("fewer window counts than line-ups");
    uint64_t windows = 0;
    for (size_t i = 0; i < m_lisIndex.size(); ++i) {
        // A negative count must be refused before the cast, which would turn it into a huge
        // unsigned number.
        if (m_lisLineupNum[i] < 0) return malformed("a negative window count");
        windows += static_cast<uint64_t>(m_lisLineupNum[i]);
    }
    if (m_lisStarFrame.size() < windows || m_lisEndFrame.size() < windows || m_lisFishInLineupNum.size() < windows)
        return malformed("the window lists hold fewer than " + std::to_string(windows) + " windows");
    uint64_t fish = 0;
    for (size_t w = 0; w < windows; ++w) {
        if (m_lisFishInLineupNum[w] < 0) return malformed("a negative fish count");
        fish += static_cast<uint64_t>(m_lisFishInLineupNum[w]);
    }
    // Dividing counts whole fish only: 8 integers hold 2 fish.
    if (m_lisFishInLineupContent.size() / 3 < fish)
        return malformed("the fish list holds fewer than " + std::to_string(fish) + " fish");

    // Both positions run on across line-ups and never restart. With fish counts {2, 1}, the second
    // window starts at f = 6.
    size_t w = 0, f = 0;
    for (size_t i = 0; i < m_lisIndex.size(); ++i) {
        std::vector<RiZoda1_LineupInfoDef> list(static_cast<size_t>(m_lisLineupNum[i]));
        for (auto& window : list) {
            window.iStartFrame = m_lisStarFrame[w];
            window.iEndFrame = m_lisEndFrame[w];
            const auto n = static_cast<size_t>(m_lisFishInLineupNum[w++]);
            window.vcFishLineup.reserve(n);
            for (size_t k = 0; k < n; ++k, f += 3)
                window.vcFishLineup.emplace_back(m_lisFishInLineupContent[f], m_lisFishInLineupContent[f + 1],
                                                 m_lisFishInLineupContent[f + 2]);
        }
        // A refused id is logged and loading goes on; w and f have already passed its windows, so
        // later line-ups stay aligned.
        if (!table.add(m_lisIndex[i], std::move(list)))
            LogManager::getInst()->LogError("RiZoda1_FishLineUpData.Decompression Has Same Lineup: " +
                                            std::to_string(m_lisIndex[i]));
    }
    return true;
}

std::vector<uint8_t> RiZoda1_FishLineUpData::ToBytes() const { return rizoda1_spawn_form::WriteIntLists(*this, kLists); }

std::shared_ptr<RiZoda1_FishLineUpData> RiZoda1_FishLineUpData::FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                      std::string& error) {
    return rizoda1_spawn_form::ReadIntLists(std::move(name), bytes, kLists, error);
}
