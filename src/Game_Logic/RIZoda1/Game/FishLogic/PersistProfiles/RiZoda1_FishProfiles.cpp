#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"

#include <stdexcept>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "PexaBase5/LogManager.h"

engine::Result<void> RiZoda1_FishProfiles::ParseConf(const RiZoda1_PersistData& data) {
    m_dicFishAttri.clear();
    s_order.clear();
    for (const auto& fish : data.m_lisFishConfData) {
        if (m_dicFishAttri.emplace(fish->m_iFishType, fish).second) {
            s_order.push_back(fish->m_iFishType);
        } else {
            LogManager::getInst()->LogError("FishProfiles: fish type " + std::to_string(fish->m_iFishType) +
                                            " given twice, the second skipped");
        }
    }
    return {};
}

engine::Result<void> RiZoda1_FishProfiles::LoadConfig(ConfFileReader& reader, RiZoda1_PersistData& data) {
    if (auto loaded = RiZoda1_ProfileText::Load(reader, "fish.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 2000; ++i) {
        const std::string row = RiZoda1_ProfileText::Row(reader, i);
        if (row.empty()) continue;
        auto fish = std::make_shared<RiZoda1_FishAttribute>();
        try {
            fish->InitByConfig(RiZoda1_Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            return engine::makeError("fish.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_lisFishConfData.push_back(std::move(fish));
    }
    return {};
}

std::shared_ptr<RiZoda1_FishAttribute> RiZoda1_FishProfiles::GetFishAttri(int32_t iFishType) {
    auto it = m_dicFishAttri.find(iFishType);
    return it == m_dicFishAttri.end() ? nullptr : it->second;
}

int32_t RiZoda1_FishProfiles::GetFishGoldNum(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_iGoldNum : 0;
}

std::string RiZoda1_FishProfiles::GetFishName(int32_t iFishType, int32_t iLanguage) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->GetFishName(iLanguage) : std::string();
}

std::string RiZoda1_FishProfiles::GetFishProUseAllText() {
    std::string all;
    for (int32_t type : s_order) all += m_dicFishAttri.at(type)->GetFishName(0);
    return all;
}

std::vector<int32_t> RiZoda1_FishProfiles::GetFishShot(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_listShot : std::vector<int32_t>{};
}

std::vector<int32_t> RiZoda1_FishProfiles::GetFishNet(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_listNet : std::vector<int32_t>{};
}

std::vector<int32_t> RiZoda1_FishProfiles::GetFishMusicSkill(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_listMusicSkill : std::vector<int32_t>{};
}

std::optional<std::string> RiZoda1_FishProfiles::GetFishMusicDead(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->m_iMusicDead : std::nullopt;
}

std::string RiZoda1_FishProfiles::GetFishHeadCodeByFishType(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish && fish->m_headCode ? *fish->m_headCode : std::string();
}

float RiZoda1_FishProfiles::GetFishChuansong_Scale(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->chuansong_Scale : 0.0f;
}

float RiZoda1_FishProfiles::GetFishChuansong_OffX(int32_t iFishType) {
    auto fish = GetFishAttri(iFishType);
    return fish ? fish->chuansong_OffX : 0.0f;
}

void RiZoda1_FishProfiles::Reset() {
    m_dicFishAttri.clear();
    s_order.clear();
}
