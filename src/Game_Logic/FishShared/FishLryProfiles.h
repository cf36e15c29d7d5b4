#pragma once
// A fishing game's lottery ladder: the levels by number (0 to count - 1) and
// the fish counts the lottery needs. One definition for the three games; each
// names it with its traits:
//   Attribute, LevelAttribute, PersistData   its records
//   kRepeatFails      whether two levels of one number fail the hand-over
//                     (the map keeps the levels before) or the second is
//                     logged and skipped
//   RepeatText(level) the text of that error or log line
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/text/Result.h"

template <class Game>
class FishLryProfiles {
public:
    using Attribute = typename Game::Attribute;
    using LevelAttribute = typename Game::LevelAttribute;
    using PersistData = typename Game::PersistData;

    static inline std::map<int32_t, std::shared_ptr<Attribute>> m_dicLryAttri;
    static inline LevelAttribute m_tLryLevelAttri;  // the profile's own copy

    static engine::Result<void> ParseConf(const PersistData& data) {
        m_dicLryAttri.clear();
        for (const auto& lry : data.m_lisLryAttri) {
            if (m_dicLryAttri.emplace(lry->m_iLevl, lry).second) continue;
            if constexpr (Game::kRepeatFails)
                return engine::makeError(Game::RepeatText(lry->m_iLevl));
            else
                LogManager::getInst()->LogError(Game::RepeatText(lry->m_iLevl));
        }
        m_tLryLevelAttri = *data.m_tLryLevelAttri;
        return {};
    }

    static std::shared_ptr<Attribute> GetLryAttri(int32_t iLevl) {
        auto it = m_dicLryAttri.find(iLevl);
        return it == m_dicLryAttri.end() ? nullptr : it->second;
    }

    // -1 when even level 0 needs more gold.
    static int32_t GetCurLryLev(int32_t iCurGoldNum) {
        int32_t level = -1;
        while (static_cast<size_t>(level + 1) < m_dicLryAttri.size()) {
            auto next = GetLryAttri(level + 1);
            if (!next) {
                // The numbering has a gap: the levels after it are out of reach.
                LogManager::getInst()->LogError("GetCurLryLev: no lottery level " + std::to_string(level + 1));
                break;
            }
            if (iCurGoldNum < next->m_iNeedGoldNum) break;
            ++level;
        }
        return level;
    }

    static int32_t GetFirstAwardFishNeedNum() { return m_tLryLevelAttri.m_iFishNumNeedFirst; }

    static int32_t GetLevNeedGoldNum(int32_t iLevel) {
        auto lry = GetLryAttri(iLevel);
        return lry ? lry->m_iNeedGoldNum : 0;
    }

    static void Reset() {
        m_dicLryAttri.clear();
        m_tLryLevelAttri = {};
    }
};
