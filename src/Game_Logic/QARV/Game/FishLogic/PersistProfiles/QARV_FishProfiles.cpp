/*
 * Keeps the fish table in memory and answers questions about a fish type: layers, gold values,
 * flags, names and new fish objects. Both constructors fill the room map and the kind registry,
 * then TakeConfigs fills fishConfigDic and m_order. Config lookups mostly go through Find, and a
 * type without config gives a neutral value such as None, 0 or false, except in GetFishAttri,
 * which throws. LoadConfig stands apart: it is static and reads text rows into a QARV_PersistData.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"

#include <algorithm>
#include <stdexcept>

#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/FishConfigAsset.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

namespace {

// Only the sign counts: 7 gives Top, -3 gives Bottom, 0 gives Middle. None is not produced here,
// which leaves it free to mean a missing config.
QARV_FishProfiles::FishLayer layerOf(int16_t value) {
    using L = QARV_FishProfiles::FishLayer;
    return value > 0 ? L::Top : value < 0 ? L::Bottom : L::Middle;
}

void noFish(int32_t fishID) { LogManager::getInst()->LogError("未获取到指定ID的鱼！" + std::to_string(fishID)); }

}  // namespace

QARV_FishProfiles::QARV_FishProfiles() {
    InitRoomMap();
    InitCustomFishBase();
    const std::string path = QARV_GlobalData::strGamePath + "/game/profiles/QARV_FishConfig";
    auto configs = qarv_fish_config_asset::FromAsset(AssetCache::Instance()->GetAssetSync(path), path);
    if (!configs) {
        LogManager::getInst()->LogError("fish profiles: " + path + ": " + configs.error());
        // The object stays usable with an empty fish table; the room map and the kind registry
        // were filled before the load.
        return;
    }
    TakeConfigs(*configs);
}

QARV_FishProfiles::QARV_FishProfiles(const QARV_FishConfigs& configs) {
    InitRoomMap();
    InitCustomFishBase();
    TakeConfigs(configs);
}

void QARV_FishProfiles::InitRoomMap() {
    static const std::pair<int32_t, int32_t> kRoom12[] = {
        {1, 501},     {2004, 504},  {2005, 505},  {8, 508},   {10, 510},  {14, 514},  {19, 519},  {20, 520},
        {21, 521},    {22, 522},    {23, 523},    {24, 524},  {25, 525},  {26, 526},  {27, 527},  {29, 529},
        {2030, 530},  {38, 538},    {39, 539},    {40, 540},  {41, 541},  {42, 542},  {43, 543},  {44, 544},
        {45, 545},    {46, 546},    {47, 547},    {48, 548},  {49, 549},  {50, 550},  {51, 551},  {53, 553},
        {2054, 554},  {2056, 556},  {2060, 560},  {61, 561},  {63, 563},  {68, 568},  {69, 569},  {2070, 570},
        {71, 571},    {72, 572}};
    // Room 12 is the one room filled here: type 2004 reads as 504 in it.
    auto& room = roomIDMapFishID[12];
    for (const auto& [from, to] : kRoom12) room.emplace(from, to);
    EnableRoomIDMap = true;
}

void QARV_FishProfiles::InitCustomFishBase() {
    for (const QARV_FishKindClass& kind : QARV_FishKindTable()) {
        for (const QARV_FishMetaInfo& meta : kind.MetaInfos) {
            for (int32_t type : meta.FishType) {
                // The first kind to claim a type keeps it, a later one is only logged. The map
                // stores pointers into the kind table, so that table must outlive this object.
                auto [at, added] = idMapCustomFishBaseDic.emplace(type, &kind);
                if (!added)
                    LogManager::getInst()->LogError("有重复定义的FishMetaInfo。FishType为：" + std::to_string(type) +
                                                    "，要添加的Class为：" + kind.Name + "，已有的为：" +
                                                    at->second->FullName);
            }
        }
    }
}

// The dictionary has no order of its own, so m_order records the ids as listed. An id listed twice
// keeps its first place: 5, 3, 5 gives 5, 3.
void QARV_FishProfiles::TakeConfigs(const QARV_FishConfigs& configs) {
    fishConfigDic = configs.GetFishDic();
    for (const auto& c : configs.fishConfigList)
        if (std::find(m_order.begin(), m_order.end(), c.id) == m_order.end()) m_order.push_back(c.id);
}

engine::Result<void> QARV_FishProfiles::LoadConfig(ConfFileReader& reader, QARV_PersistData& data) {
    if (auto loaded = QARV_ProfileText::Load(reader, "fish.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 2000; ++i) {
        const std::string row = QARV_ProfileText::Row(reader, i);
        if (row.empty()) continue;
        auto fish = std::make_shared<QARV_FishAttribute>();
        try {
            // A row that cannot be read throws; the catch turns that into an error naming the
            // row's index.
            fish->InitByConfig(QARV_Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            return engine::makeError("fish.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_lisFishConfData.push_back(std::move(fish));
    }
    return {};
}

// The pointer leads into fishConfigDic and is valid until that entry is erased or the map is
// replaced.
const QARV_FishConfig* QARV_FishProfiles::Find(int32_t fishID) const {
    auto it = fishConfigDic.find(fishID);
    return it == fishConfigDic.end() ? nullptr : &it->second;
}

bool QARV_FishProfiles::TryGetFishConfig(int32_t fishID, QARV_FishConfig& config) const {
    const auto* c = Find(fishID);
    // Overwritten on a miss too, so a reused variable cannot keep the fish of an earlier call.
    config = c ? *c : QARV_FishConfig{};
    return c != nullptr;
}

std::vector<QARV_FishConfig> QARV_FishProfiles::GetAllFishConfig() const {
    std::vector<QARV_FishConfig> all;
    for (int32_t id : m_order)
        if (const auto* c = Find(id)) all.push_back(*c);
    return all;
}

const QARV_FishConfig& QARV_FishProfiles::GetFishAttri(int32_t fishID) const {
    const auto* c = Find(fishID);
    if (!c) throw std::out_of_range("你正在尝试获取一个配置中不存在的鱼，请检查！ID：" + std::to_string(fishID));
    return *c;
}

QARV_FishProfiles::FishLayer QARV_FishProfiles::GetFishSwimLayer(int32_t fishID) const {
    const auto* c = Find(fishID);
    if (c) return layerOf(c->swimLayer);
    // Type 23 also gives None without a config, but is not logged.
    if (fishID != 23) noFish(fishID);
    return FishLayer::None;
}

QARV_FishProfiles::FishLayer QARV_FishProfiles::GetFishPerformLayer(int32_t fishID) const {
    const auto* c = Find(fishID);
    if (c) return layerOf(c->performLayer);
    noFish(fishID);
    return FishLayer::None;
}

int32_t QARV_FishProfiles::GetFishOldLayer(int32_t fishID) const {
    const auto* c = Find(fishID);
    if (c) return c->oldLayer;
    noFish(fishID);
    return 0;
}

// A fish with a score range counts as 0 here. With score 20 and maxScore 40 this gives 0,
// GetFishGoldNumInProFiles gives 40, or 20 with bIgnoreMax, and GetAverageFishGoldNum gives 30.
int32_t QARV_FishProfiles::GetFishGoldNum(int32_t iFishType) const {
    const auto* c = Find(iFishType);
    return c && c->maxScore < 1 ? c->score : 0;
}

int32_t QARV_FishProfiles::GetFishGoldNumInProFiles(int32_t iFishType, bool bIgnoreMax) const {
    const auto* c = Find(iFishType);
    if (!c) return 0;
    return c->maxScore < 1 || bIgnoreMax ? c->score : c->maxScore;
}

int32_t QARV_FishProfiles::GetAverageFishGoldNum(int32_t iFishType) const {
    const auto* c = Find(iFishType);
    // Added in 64 bits, since two large scores could overflow int32_t; the halved sum fits again.
    return c ? static_cast<int32_t>((int64_t(c->score) + c->maxScore) / 2) : 0;
}

bool QARV_FishProfiles::IfHaveMaxGoldNumInProFiles(int32_t iFishType) const {
    const auto* c = Find(iFishType);
    return c && c->maxScore > 0;
}

bool QARV_FishProfiles::IsGroupFish(int32_t iFishType) const {
    const auto* c = Find(iFishType);
    return c && c->isGroup;
}

bool QARV_FishProfiles::IsSpeFish(int32_t iFishType) const {
    const auto* c = Find(iFishType);
    return c && c->isSpecial;
}

// Award fish have a fixed score from 50 to 299, both ends included; type 147 is excluded whatever
// its config says.
bool QARV_FishProfiles::IsAwardFish(int32_t iFishType) const {
    if (iFishType == 147) return false;
    const auto* c = Find(iFishType);
    if (!c || c->maxScore >= 1) return false;
    return c->score >= 50 && c->score <= 299;
}

// The room map is applied to the client type, not to the raw argument, and type 0 is answered
// before any lookup.
std::optional<std::string> QARV_FishProfiles::GetFishName(int32_t iFishType, int32_t iRoomType) const {
    const int32_t type = QARV_GlobalMethod::GET_CLIENT_FISH_TYPE(iFishType);
    if (type == 0) return std::string("一网打尽");
    if (EnableRoomIDMap) {
        if (auto room = roomIDMapFishID.find(iRoomType); room != roomIDMapFishID.end()) {
            if (auto mapped = room->second.find(type); mapped != room->second.end()) {
                if (const auto* c = Find(mapped->second)) return c->name;
                LogManager::getInst()->LogError("未找到该ID的鱼名称，映射前为：" + std::to_string(type) +
                                                "，映射后为：" + std::to_string(mapped->second));
                // A mapped type without config ends the search; the name of the unmapped type is
                // not used instead.
                return std::nullopt;
            }
        }
    }
    if (const auto* c = Find(type)) return c->name;
    LogManager::getInst()->LogError("未找到该ID的鱼名称，ID为：" + std::to_string(type));
    return std::nullopt;
}

std::shared_ptr<QARV_FishBase> QARV_FishProfiles::GetFishBaseByType(int32_t fishType) const {
    auto it = idMapCustomFishBaseDic.find(fishType);
    // A kind can be registered without a Create function; that gives null as well, so callers must
    // check.
    if (it == idMapCustomFishBaseDic.end() || !it->second->Create) return nullptr;
    return it->second->Create();
}
