#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PropManage.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/prefs/Prefs.h"

engine::Result<void> RiZoda1_PropManage::ParseConfig(const RiZoda1_PersistData& data) {
    m_dicPropDes.clear();
    m_dicPorpPromptMap.clear();
    s_lastAdded = nullptr;
    for (const auto& des : data.m_lisPropConfData) {
        if (!m_dicPropDes.emplace(des->iPropID, des).second) {
            LogManager::getInst()->LogError("PropManage: prop " + std::to_string(des->iPropID) +
                                            " given twice, the second skipped");
            continue;
        }
        s_lastAdded = des;
        if (!des->strPropPrompt.empty()) m_dicPorpPromptMap.emplace(des->iPropID, des->strPropPrompt);
    }
    m_bPropPromptInit = true;
    return {};
}

engine::Result<void> RiZoda1_PropManage::LoadConfig(ConfFileReader& reader, RiZoda1_PersistData& data) {
    if (auto loaded = RiZoda1_ProfileText::Load(reader, "prop.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 500; ++i) {
        const std::string row = RiZoda1_ProfileText::Row(reader, i);
        if (row.empty()) break;
        auto columns = RiZoda1_Tools::SplitToStrArr(row, "\t");
        if (!columns) continue;
        auto des = std::make_shared<RiZoda1_PropDescription>();
        try {
            des->InitByConfig(columns);
        } catch (const std::exception& e) {
            return engine::makeError("prop.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_lisPropConfData.push_back(std::move(des));
    }
    return {};
}

std::shared_ptr<RiZoda1_PropDescription> RiZoda1_PropManage::GetPropDes(int32_t iPropId) {
    auto it = m_dicPropDes.find(iPropId);
    return it == m_dicPropDes.end() ? nullptr : it->second;
}

int32_t RiZoda1_PropManage::GetPropMaxNum(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->iMaxNum : 0;
}

int32_t RiZoda1_PropManage::GetPropUseCDTime(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->iUseCDTime : 0;
}

bool RiZoda1_PropManage::CheckPropIfInPack(int32_t iPropID) {
    auto d = GetPropDes(iPropID);
    return d && d->iInPack > 0;
}

bool RiZoda1_PropManage::CheckPropIfCanOpen(int32_t iPropID) {
    auto d = GetPropDes(iPropID);
    return d && d->iCanOpen > 0;
}

bool RiZoda1_PropManage::CheckPropIfCanPresent(int32_t iPropID) {
    auto d = GetPropDes(iPropID);
    return d && d->iCanPrecent > 0;
}

void RiZoda1_PropManage::SetPropCanPresent(int32_t iPropID) {
    if (auto d = GetPropDes(iPropID)) d->iCanPrecent = 1;
}

std::string RiZoda1_PropManage::GetPropName(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->GetPropName() : std::string();
}

std::string RiZoda1_PropManage::GetPropIconName(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? d->iconName : std::string();
}

int32_t RiZoda1_PropManage::GetPropType(int32_t iPropId) {
    auto d = GetPropDes(iPropId);
    return d ? static_cast<int32_t>(d->iPropType) : -1;
}

std::string RiZoda1_PropManage::PromptKey(int32_t iPropID) {
    return std::string(PROP_PROMPT) + std::to_string(iPropID) + std::to_string(AppInfo::iUserId);
}

std::string RiZoda1_PropManage::GetPropPromptContent(int32_t iPropID) {
    engine::Prefs& prefs = engine::appPrefs();
    if (!m_bPropPromptInit) {
        m_bPropPromptInit = true;
        std::erase_if(m_dicPorpPromptMap, [&](const auto& entry) { return prefs.hasKey(PromptKey(entry.first)); });
    }
    auto it = m_dicPorpPromptMap.find(iPropID);
    if (it == m_dicPorpPromptMap.end()) return {};
    std::string prompt = std::move(it->second);
    m_dicPorpPromptMap.erase(it);
    prefs.setInt(PromptKey(iPropID), 1);
    prefs.save();
    return prompt;
}

int32_t RiZoda1_PropManage::GetJdCdValue(int32_t id) {
    switch (id) {
        case 404: return 1000;
        case 405: return 600;
        case 406: return 300;
        default: return 0;
    }
}

int32_t RiZoda1_PropManage::GetFuzhiCdAmount(int32_t iCdID) {
    if (iCdID < 21 || iCdID > 28) return -1;
    return m_sc_iCallFuzhiMy[static_cast<size_t>(iCdID - 21)];
}

std::string RiZoda1_PropManage::GetPropManageUseAllText() {
    return s_lastAdded ? s_lastAdded->GetAllNote() : std::string();
}

void RiZoda1_PropManage::Reset() {
    m_sc_iCallFuzhiMy = {10, 20, 30, 50, 100, 200, 300, 500};
    m_dicPropDes.clear();
    m_dicPorpPromptMap.clear();
    m_bPropPromptInit = false;
    s_lastAdded = nullptr;
}
