#include "Game_Logic/Utils/FishLockPanelConfig.h"

FishLockPanelConfig* FishLockPanelConfig::GetInst() {
    static FishLockPanelConfig inst;
    return &inst;
}

const FishLockPanelConfig::FishTable* FishLockPanelConfig::GetAllFishIdRuleConfig(int32_t gameId) const {
    auto it = m_tables.find(gameId);
    return it == m_tables.end() ? nullptr : &it->second;
}

std::shared_ptr<FishLockPanelConfig::FishTable> FishLockPanelConfig::GetFishTypeRuleConfig(int32_t fishType,
                                                                                        int32_t gameId) const {
    const FishTable* all = GetAllFishIdRuleConfig(gameId);
    if (!all) return nullptr;
    auto out = std::make_shared<FishTable>();
    for (const auto& entry : *all)
        if (entry.second && entry.second->iFishType == fishType) out->push_back(entry);
    return out;
}

std::shared_ptr<FishInfoData> FishLockPanelConfig::GetFishLockInfo(int32_t fishId, int32_t gameId) const {
    const FishTable* all = GetAllFishIdRuleConfig(gameId);
    if (!all) return nullptr;
    for (const auto& [id, info] : *all)
        if (id == fishId) return info;
    return nullptr;
}

void FishLockPanelConfig::addFishInfo(int32_t gameId, std::shared_ptr<FishInfoData> info) {
    if (!info) return;
    FishTable& table = m_tables[gameId];
    for (auto& entry : table) {
        if (entry.first == info->iFishId) {
            entry.second = std::move(info);
            return;
        }
    }
    table.emplace_back(info->iFishId, std::move(info));
}
