#include "Game_Logic/By/Data/By_FishProfiles.h"

#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "PexaBase5/LogManager.h"

engine::Result<void> By_FishProfiles::LoadConfig(ConfFileReader& reader, By_PersistData& data) {
    if (auto loaded = By_ProfileText::Load(reader, "fish.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 2000; ++i) {
        const std::string row = By_ProfileText::Row(reader, i);
        if (row.empty()) continue;
        auto fish = std::make_shared<By_FishAttribute>();
        try {
            fish->InitByConfig(By_Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            return engine::makeError("fish.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_lisFishConfData.push_back(std::move(fish));
    }
    return {};
}

engine::Result<void> By_FishProfiles::ParseConf(const By_PersistData& data) {
    m_dicFishAttri.clear();
    for (const auto& fish : data.m_lisFishConfData) {
        if (!m_dicFishAttri.emplace(fish->m_iFishType, fish).second)
            LogManager::getInst()->LogError("By_FishProfiles: repeated fish type " + std::to_string(fish->m_iFishType) +
                                            " skipped");
    }
    return {};
}

std::shared_ptr<By_FishAttribute> By_FishProfiles::GetFishAttri(int32_t iFishType) {
    auto it = m_dicFishAttri.find(iFishType);
    return it == m_dicFishAttri.end() ? nullptr : it->second;
}

int32_t By_FishProfiles::GetFishGoldNum(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_iGoldNum : 0;
}

std::string By_FishProfiles::GetFishName(int32_t iFishType, int32_t iLanguage) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->GetFishName(iLanguage) : std::string();
}

std::string By_FishProfiles::GetFishProUseAllText() {
    std::string all;
    for (const auto& [type, fish] : m_dicFishAttri) all += fish->GetFishName(0);
    return all;
}

std::vector<int32_t> By_FishProfiles::GetFishShot(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_listShot : std::vector<int32_t>{};
}

std::vector<int32_t> By_FishProfiles::GetFishNet(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_listNet : std::vector<int32_t>{};
}

std::vector<int32_t> By_FishProfiles::GetFishMusicSkill(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_listMusicSkill : std::vector<int32_t>{};
}

std::optional<std::string> By_FishProfiles::GetFishMusicDead(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_iMusicDead : std::nullopt;
}

std::string By_FishProfiles::GetFishHeadCodeByFishType(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_headCode : std::string();
}

float By_FishProfiles::GetFishChuansong_Scale(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->chuansong_Scale : 0.0f;
}

float By_FishProfiles::GetFishChuansong_OffX(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->chuansong_OffX : 0.0f;
}
