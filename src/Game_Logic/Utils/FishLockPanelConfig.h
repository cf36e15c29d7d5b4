#pragma once
// The fishing games' lock-target configuration: per game id, the fish records
// by fish id in the order they were added. The games' loaders fill it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct FishInfoData {
    int32_t iFishId = 0;
    int32_t iFishType = 0;
    int32_t iFishValue = 0;
    std::string strMutiple;
    std::string strFishName;
    int32_t iState = 0;
    int32_t iFishScale = 0;
};

class FishLockPanelConfig {
public:
    // Fish id -> record, in insertion order.
    using FishTable = std::vector<std::pair<int32_t, std::shared_ptr<FishInfoData>>>;

    static FishLockPanelConfig* GetInst();

    // The game's table, or null when the game has none.
    const FishTable* GetAllFishIdRuleConfig(int32_t gameId) const;
    // A new table of the game's records of that fish type; none without a table.
    std::shared_ptr<FishTable> GetFishTypeRuleConfig(int32_t fishType, int32_t gameId) const;
    std::shared_ptr<FishInfoData> GetFishLockInfo(int32_t fishId, int32_t gameId) const;

    // Adds (or replaces in place) a record of the game.
    void addFishInfo(int32_t gameId, std::shared_ptr<FishInfoData> info);
    void clear() { m_tables.clear(); }

private:
    std::map<int32_t, FishTable> m_tables;
};
