/*
 * Fills a game's static bet list, either from stored profiles or from "bet.conf", and answers
 * lookups on it by bet index or by player level. The list and m_iUnlockNoByLevelIndex are static
 * per Game, so the lookups see whatever the last ParseConfig, LoadConfig or Reset left there. A
 * build also writes the finished list into the caller's data, which ParseConfig can take in later.
 */
#pragma once
// The members of FishBetProfiles; included by the one file of each game that
// instantiates it (the game's traits must be complete there).
#include <string>

#include "Game_Logic/FishShared/FishBetProfiles.h"
#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

template <class Game>
engine::Result<void> FishBetProfiles<Game>::ParseConfig(const PersistData& data) {
    s_listBetInfo = data.m_listBetInfo;
    return {};
}

template <class Game>
engine::Result<void> FishBetProfiles<Game>::LoadConfig(ConfFileReader& reader, PersistData& data) {
    // A failed load returns before the clear, so the previous bets stay in use.
    if (auto loaded = Game::ProfileText::Load(reader, "bet.conf"); !loaded) return loaded;
    s_listBetInfo.vec().clear();
    engine::Result<void> result;
    // Sections are numbered "0", "1", "2" without gaps: the first one with no GOLD_VALUE, or with
    // 0, ends the list, and sections after it are not read.
    for (int32_t n = 0;; ++n) {
        const std::string section = std::to_string(n);
        const std::string text = reader.GetString(section, "GOLD_VALUE", "0");
        auto gold = engine::parseInt64(text);
        if (!gold) {
            result = engine::makeError("bet.conf: GOLD_VALUE of section " + section + " is no number: \"" + text +
                                       "\"");
            break;
        }
        if (*gold == 0) break;
        auto bet = std::make_shared<Attribute>();
        bet->goldValue = *gold;
        bet->unlockNeedDiamod = reader.GetInt(section, "BET_UNLOCK_DIAMOND", 0);
        bet->unlockAwardGold = reader.GetInt(section, "BET_UNLOCK_AWARD_GOLD", 0);
        bet->unlockLevel = reader.GetInt(section, "BET_UNLOCK_LEVEL", 0);
        // A match at n = 0 stores 0, which still reads as unset, so the search goes on: unlock
        // levels 0, 5, 0 give index 2.
        if (m_iUnlockNoByLevelIndex == 0 && bet->unlockLevel == 0) m_iUnlockNoByLevelIndex = n;
        s_listBetInfo.push_back(std::move(bet));
    }
    // Also reached after a parse error, so the data and the static list hold the same levels.
    data.m_listBetInfo = s_listBetInfo;
    return result;
}

template <class Game>
std::shared_ptr<typename Game::Attribute> FishBetProfiles<Game>::GetUnlockBetInfo(int32_t betIndex) {
    if (betIndex < 0) {
        if constexpr (Game::kLogsNegativeIndex)
            LogManager::getInst()->LogError("GetUnlockBetInfo: negative bet index " + std::to_string(betIndex));
        return nullptr;
    }
    if (static_cast<size_t>(betIndex) >= s_listBetInfo.size()) return nullptr;
    return s_listBetInfo[static_cast<size_t>(betIndex)];
}

template <class Game>
int32_t FishBetProfiles<Game>::GetUnlockLevelByBetIndex(int32_t iBetIndex) {
    auto bet = GetUnlockBetInfo(iBetIndex);
    return bet ? bet->unlockLevel : 0;
}

template <class Game>
int32_t FishBetProfiles<Game>::GetBetIndexByUnlockLevel(int32_t iFishUserLevel) {
    int32_t passed = 0;
    for (size_t i = 0; i < s_listBetInfo.size(); ++i) {
        const int32_t unlock = s_listBetInfo[i]->unlockLevel;
        // Expects unlock levels in rising order, as the scan ends at the first bet that is locked
        // or has no level. With 1, 5, 10, 0 and player level 7 it stops at 10 and returns index 1.
        if (unlock < 1 || unlock > iFishUserLevel) break;
        passed = static_cast<int32_t>(i);
    }
    return passed;
}

template <class Game>
int64_t FishBetProfiles<Game>::GetBetValueByUnlockLevel(int32_t iFishUserLevel) {
    // The index lookup returns 0 for an empty list too, so emptiness must be ruled out before
    // indexing.
    if (s_listBetInfo.empty()) {
        LogManager::getInst()->LogError("GetBetValueByUnlockLevel: no bets");
        return 0;
    }
    return s_listBetInfo[static_cast<size_t>(GetBetIndexByUnlockLevel(iFishUserLevel))]->goldValue;
}

template <class Game>
int64_t FishBetProfiles<Game>::GetMaxBetValue() {
    if (s_listBetInfo.empty()) {
        LogManager::getInst()->LogError("GetMaxBetValue: no bets");
        return 0;
    }
    return s_listBetInfo[s_listBetInfo.size() - 1]->goldValue;
}

template <class Game>
void FishBetProfiles<Game>::Reset() {
    s_listBetInfo = {};
    m_iUnlockNoByLevelIndex = 0;
}
