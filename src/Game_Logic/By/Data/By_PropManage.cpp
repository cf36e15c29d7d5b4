/*
 * Loads prop descriptions from text into the persistent data and indexes them for lookup.
 * LoadConfig only appends to the data's list; GetPropDes sees the new props once ParseConfig has
 * rebuilt the static maps.
 */
#include "Game_Logic/By/Data/By_PropManage.h"

#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "PexaBase5/LogManager.h"

bool By_PropManage::ParseConfig(const By_PersistData& data) {
    m_dicPropDes.clear();
    m_dicPorpPromptMap.clear();
    for (const auto& prop : data.m_lisPropConfData) {
        // emplace leaves an existing entry alone, and the continue keeps the repeated prop's
        // prompt from replacing the first one's.
        if (!m_dicPropDes.emplace(prop->iPropID, prop).second) {
            LogManager::getInst()->LogError("By_PropManage: repeated prop id " + std::to_string(prop->iPropID) +
                                            " skipped");
            continue;
        }
        if (!prop->strPropPrompt.empty()) m_dicPorpPromptMap[prop->iPropID] = prop->strPropPrompt;
    }
    return true;
}

engine::Result<void> By_PropManage::LoadConfig(ConfFileReader& reader, By_PersistData& data) {
    if (auto loaded = By_ProfileText::Load(reader, "prop.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 500; ++i) {
        const std::string row = By_ProfileText::Row(reader, i);
        // A gap does not end the table: with index_3 empty, index_4 is still read.
        if (row.empty()) continue;
        auto prop = std::make_shared<By_PropDescription>();
        try {
            prop->InitByConfig(By_Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            // Props appended before the failing row stay in the data's list.
            return engine::makeError("prop.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_lisPropConfData.push_back(std::move(prop));
    }
    return {};
}

// An unknown id gives null, so callers must check the result.
std::shared_ptr<By_PropDescription> By_PropManage::GetPropDes(int32_t iPropID) {
    auto it = m_dicPropDes.find(iPropID);
    return it == m_dicPropDes.end() ? nullptr : it->second;
}

void By_PropManage::Reset() {
    m_dicPropDes.clear();
    m_dicPorpPromptMap.clear();
}
