/*
 * Turns the rows of prop.conf into shared prop records and answers lookups on them by prop id.
 * LoadConfig appends the parsed rows to a PersistData, and ParseConfig rebuilds the id map and the
 * prompt map from that list, so both have to run before the getters can find a prop. The getters
 * go through GetPropDes and give a neutral value for an unknown id. A prompt leaves its map when
 * it is handed out, and a mark for the current user goes into the app's prefs.
 */
#pragma once
// The members of FishPropManage; included by the one file of each game that
// instantiates it (the game's traits must be complete there).
#include <algorithm>
#include <exception>

#include "Game_Logic/FishShared/FishPropManage.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/prefs/Prefs.h"

template <class Game>
engine::Result<void> FishPropManage<Game>::ParseConfig(const PersistData& data) {
    m_dicPropDes.clear();
    m_dicPorpPromptMap.clear();
    s_lastAdded = nullptr;
    for (const auto& des : data.m_lisPropConfData) {
        // emplace leaves an existing entry alone, so the first record of an id wins. With ids 7,
        // 8, 7 the third row is either an error or skipped, as the game's kTwinIdFails says; the
        // error return leaves the maps filled up to that row.
        if (!m_dicPropDes.emplace(des->iPropID, des).second) {
            if constexpr (Game::kTwinIdFails) {
                return engine::makeError("an item with the same key has already been added: prop " +
                                         std::to_string(des->iPropID));
            } else {
                LogManager::getInst()->LogError("PropManage: prop " + std::to_string(des->iPropID) +
                                                " given twice, the second skipped");
                continue;
            }
        }
        // Set after the twin check, so a skipped record never becomes the one
        // GetPropManageUseAllText reads.
        s_lastAdded = des;
        if (!des->strPropPrompt.empty()) m_dicPorpPromptMap.emplace(des->iPropID, des->strPropPrompt);
    }
    m_bPropPromptInit = true;
    return {};
}

template <class Game>
engine::Result<void> FishPropManage<Game>::LoadConfig(ConfFileReader& reader, PersistData& data) {
    if (auto loaded = Game::ProfileText::Load(reader, "prop.conf"); !loaded) return loaded;
    // Rows count from 1 and the first empty one ends the table, so a blank row in the middle would
    // hide all rows below it. Row 500 is the last one read.
    for (int32_t i = 1; i <= 500; ++i) {
        const std::string row = Game::ProfileText::Row(reader, i);
        if (row.empty()) break;
        auto columns = Game::Tools::SplitToStrArr(row, "\t");
        // A row that gives no columns is passed over without ending the loop.
        if (!columns) continue;
        auto des = std::make_shared<Description>();
        try {
            des->InitByConfig(columns);
        } catch (const std::exception& e) {
            // One bad row fails the whole load, but the rows before it have already been appended
            // to data.
            return engine::makeError("prop.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_lisPropConfData.push_back(std::move(des));
    }
    return {};
}

template <class Game>
std::shared_ptr<typename Game::Description> FishPropManage<Game>::GetPropDes(int32_t iPropId) {
    auto it = m_dicPropDes.find(iPropId);
    return it == m_dicPropDes.end() ? nullptr : it->second;
}

template <class Game>
int32_t FishPropManage<Game>::GetPropMaxNum(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->iMaxNum : 0;
}

template <class Game>
int32_t FishPropManage<Game>::GetPropUseCDTime(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->iUseCDTime : 0;
}

template <class Game>
bool FishPropManage<Game>::CheckPropIfInPack(int32_t iPropID) {
    auto d = GetPropDes(iPropID);
    return d && d->iInPack > 0;
}

template <class Game>
bool FishPropManage<Game>::CheckPropIfCanOpen(int32_t iPropID) {
    auto d = GetPropDes(iPropID);
    return d && d->iCanOpen > 0;
}

template <class Game>
bool FishPropManage<Game>::CheckPropIfCanPresent(int32_t iPropID) {
    auto d = GetPropDes(iPropID);
    return d && d->iCanPrecent > 0;
}

template <class Game>
void FishPropManage<Game>::SetPropCanPresent(int32_t iPropID) {
    // Writes into the record itself, which the PersistData list shares, so the change shows there
    // too. An unknown id changes nothing.
    if (auto d = GetPropDes(iPropID)) d->iCanPrecent = 1;
}

template <class Game>
std::string FishPropManage<Game>::GetPropName(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->GetPropName() : std::string();
}

template <class Game>
std::string FishPropManage<Game>::GetPropIconName(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->iconName : std::string();
}

template <class Game>
int32_t FishPropManage<Game>::GetPropType(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    // -1 marks an unknown prop here, where the other numeric getters give 0.
    return d ? static_cast<int32_t>(d->iPropType) : -1;
}

template <class Game>
std::string FishPropManage<Game>::PromptKey(int32_t iPropID) {
    return std::string(PROP_PROMPT) + std::to_string(iPropID) + std::to_string(AppInfo::iUserId);
}

template <class Game>
std::string FishPropManage<Game>::GetPropPromptContent(int32_t iPropID) {
    engine::Prefs& prefs = engine::appPrefs();
    if (!m_bPropPromptInit) {
        m_bPropPromptInit = true;
        // Only the presence of a key counts, not the number stored under it.
        std::erase_if(m_dicPorpPromptMap, [&](const auto& entry) { return prefs.hasKey(PromptKey(entry.first)); });
    }
    auto it = m_dicPorpPromptMap.find(iPropID);
    if (it == m_dicPorpPromptMap.end()) return {};
    // The text is moved out first because erase destroys the entry that holds it.
    std::string prompt = std::move(it->second);
    m_dicPorpPromptMap.erase(it);
    prefs.setInt(PromptKey(iPropID), 1);
    prefs.save();
    return prompt;
}

template <class Game>
int32_t FishPropManage<Game>::GetJdCdValue(int32_t id) {
    switch (id) {
        case 404: return 1000;
        case 405: return 600;
        case 406: return 300;
        default: return 0;
    }
}

template <class Game>
int32_t FishPropManage<Game>::GetFuzhiCdAmount(int32_t iCdID) {
    // Ids 21 to 28 map to slots 0 to 7: with the amounts Reset puts in, 21 gives 10, 23 gives 30
    // and 28 gives 500. The check also keeps the index from going negative before the cast to
    // size_t.
    if (iCdID < 21 || iCdID > 28) return -1;
    return m_sc_iCallFuzhiMy[static_cast<size_t>(iCdID - 21)];
}

template <class Game>
std::string FishPropManage<Game>::GetPropManageUseAllText() {
    return s_lastAdded ? s_lastAdded->GetAllNote() : std::string();
}

template <class Game>
void FishPropManage<Game>::Reset() {
    // GetFuzhiCdAmount needs exactly one amount for each of its eight ids, in id order.
    m_sc_iCallFuzhiMy = {10, 20, 30, 50, 100, 200, 300, 500};
    m_dicPropDes.clear();
    m_dicPorpPromptMap.clear();
    m_bPropPromptInit = false;
    s_lastAdded = nullptr;
}
