/*
 * Answers questions about a fish by fetching its row with GetOrDefault and reading one or two
 * columns. A missing row gives a neutral answer: false, 0, FishLayer::None, a null row or no name,
 * and the layer and name queries also log an error. GetFishName takes a longer path, from the
 * incoming type to the client type and then through the room map that the constructor fills. The
 * constructor also publishes the table as the static instance, which the destructor withdraws.
 */
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"

#include <initializer_list>

#include "Game_Logic/QARV/Global/Config/QARV_FishTypeMap.h"
#include "PexaBase5/LogManager.h"

namespace QmzCfg::FishConfig {
namespace {

constexpr int32_t kPartyRoomType = 12;

void logMissing(int32_t id) { LogManager::getInst()->LogError("配置中不存在指定ID的鱼！" + std::to_string(id)); }

}  // namespace

TbFishBaseConfig::TbFishBaseConfig(ConfigBuffer indexBuf, std::string fileName, const BufferLoader& dataLoader)
    : ConfigTable(std::move(indexBuf), std::move(fileName), dataLoader) {
    // operator[] creates the inner map for this room. The reference stays valid while entries are
    // added, because std::map nodes do not move.
    auto& room = roomIDMapFishID[kPartyRoomType];
    // The last three digits are added to 500, so 8 becomes 508 and 2004 becomes 504. Two types
    // with the same last three digits would share one name row; the lists below contain no such
    // pair.
    auto add = [&room](int32_t type) { room[type] = 500 + type % 1000; };
    for (int32_t t : {1, 8, 10, 14, 29, 53, 61, 63, 68, 69, 71, 72, 2004, 2005, 2030, 2054, 2056, 2060, 2070}) add(t);
    for (int32_t t = 19; t <= 27; ++t) add(t);
    for (int32_t t = 38; t <= 51; ++t) add(t);
    s_instance = this;
}

TbFishBaseConfig::~TbFishBaseConfig() {
    // When a newer table has already taken over the pointer, destroying this older one must leave
    // it alone.
    if (s_instance == this) s_instance = nullptr;
}

// row is written in both cases, so on false the caller's pointer is null and not its former value.
bool TbFishBaseConfig::TryGetFishConfig(int32_t id, const FishBaseConfig*& row) {
    row = GetOrDefault(id);
    return row != nullptr;
}

// The member pointer chooses the column, so both layer queries share one rule. Only the sign
// counts: 5 gives Top, -3 gives Bottom and 0 gives Middle.
TbFishBaseConfig::FishLayer TbFishBaseConfig::layerOf(int32_t id, int32_t FishBaseConfig::*field) {
    const FishBaseConfig* row = GetOrDefault(id);
    if (!row) {
        logMissing(id);
        return FishLayer::None;
    }
    const int32_t v = row->*field;
    return v > 0 ? FishLayer::Top : v < 0 ? FishLayer::Bottom : FishLayer::Middle;
}

TbFishBaseConfig::FishLayer TbFishBaseConfig::GetFishSwimLayer(int32_t id) {
    return layerOf(id, &FishBaseConfig::SwimLayer);
}

TbFishBaseConfig::FishLayer TbFishBaseConfig::GetFishPerformLayer(int32_t id) {
    return layerOf(id, &FishBaseConfig::PerformLayer);
}

// A result of 0 may be a stored value or a missing row; only the log tells them apart.
int32_t TbFishBaseConfig::GetFishOldLayer(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    if (!row) {
        logMissing(id);
        return 0;
    }
    return row->OldLayer;
}

int32_t TbFishBaseConfig::GetFishLockGoldNum(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row ? row->LockScore : 0;
}

// Score counts only for a fish without a maximum: Score 30 with MaxScore 0 gives 30, while Score
// 30 with MaxScore 200 gives 0.
int32_t TbFishBaseConfig::GetFishGoldNumWithoutTax(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->MaxScore <= 0 ? row->Score : 0;
}

// With Score 30 and MaxScore 200 this gives 200, or 30 when bIgnoreMax is set. Without a positive
// maximum it gives Score either way.
int32_t TbFishBaseConfig::GetFishGoldNumInProFiles(int32_t id, bool bIgnoreMax) {
    const FishBaseConfig* row = GetOrDefault(id);
    if (!row) return 0;
    return row->MaxScore > 0 && !bIgnoreMax ? row->MaxScore : row->Score;
}

int32_t TbFishBaseConfig::GetAverageFishGoldNum(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    if (!row) return 0;
    // In 64 bits: two large scores must not overflow.
    return static_cast<int32_t>((int64_t(row->Score) + int64_t(row->MaxScore)) / 2);
}

bool TbFishBaseConfig::IfHaveMaxGoldNumInProFiles(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->MaxScore > 0;
}

std::optional<std::string> TbFishBaseConfig::GetFishName(int32_t fishType, int32_t roomType) {
    const int32_t clientType = QARV_FishTypeMap::GET_CLIENT_FISH_TYPE(fishType);
    // Client type 0 has a fixed name and needs no row.
    if (clientType == 0) return std::string("一网打尽");
    if (EnableRoomIDMap) {
        if (auto room = roomIDMapFishID.find(roomType); room != roomIDMapFishID.end()) {
            if (auto mapped = room->second.find(clientType); mapped != room->second.end()) {
                // In room 12, client type 8 shows the name of row 508. If that row is missing the
                // search ends here, with no second try under the unmapped type.
                const FishBaseConfig* row = GetOrDefault(mapped->second);
                if (!row) {
                    LogManager::getInst()->LogError("未找到该ID的鱼名称，映射前为：" + std::to_string(clientType) +
                                                    "，映射后为：" + std::to_string(mapped->second));
                    return std::nullopt;
                }
                return row->Name;
            }
        }
    }
    const FishBaseConfig* row = GetOrDefault(clientType);
    if (!row) {
        LogManager::getInst()->LogError("未找到该ID的鱼名称，ID为：" + std::to_string(clientType));
        return std::nullopt;
    }
    return row->Name;
}

bool TbFishBaseConfig::IsAwardFish(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    if (!row || row->MaxScore > 0) return false;
    // Both ends belong to the range: 50 and 299 pass, 49 and 300 do not. Fish with a positive
    // maximum were already turned away above.
    return row->Score >= 50 && row->Score <= 299;
}

bool TbFishBaseConfig::IsGroupFish(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->IsGroup;
}

bool TbFishBaseConfig::IsSpeFish(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->IsSpecial;
}

bool TbFishBaseConfig::IsRotationWithModelAxis(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->RotateWithModelAxis;
}

bool TbFishBaseConfig::GetKeepRotationAngle(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->KeepRotationAngle;
}

bool TbFishBaseConfig::IsLocalTrackFish(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    // The crab test comes first, so it overrules both the fixed ids and the column below.
    if (!row || QARV_FishTypeMap::IsCrabFish(id)) return false;
    // These ids count as local track fish whatever their column says, but they still need a row.
    if (id == 161 || id == 174 || id == 1609) return true;
    return row->LocalTrackFish;
}

bool TbFishBaseConfig::IsPerformFish(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->IsPerformFish;
}

bool TbFishBaseConfig::IsUIFish(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row && row->IsUIFish;
}

int32_t TbFishBaseConfig::NeedChangeBgm(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row ? row->NeedChangeBgm : 0;
}

TbFishBaseConfig::FishKindEnum TbFishBaseConfig::GetFishKindEnum(int32_t id) {
    const FishBaseConfig* row = GetOrDefault(id);
    return row ? row->FishKind : FishKindEnum{};
}

}  // namespace QmzCfg::FishConfig
