#pragma once
// The fishing games' lock-target configuration: per game id, the fish records
// by fish id in the order of the configuration. Entries are shared with the
// callers' lists, so a caller that marks one locked changes the table.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/Json.h"

struct FishInfoData {
    int32_t iFishId = 0;
    int32_t iFishType = 0;
    int32_t iFishValue = 0;
    std::string strMutiple;
    std::string strFishName;
    int32_t iState = 0;
    int32_t iFishScale = 0;

    FishInfoData() = default;
    FishInfoData(int32_t id, int32_t type, int32_t value, std::string name, int32_t state = 0)
        : iFishId(id), iFishType(type), iFishValue(value), strFishName(std::move(name)), iState(state) {}

    bool IsLocked() const { return iState > 0; }
    void SetLocked(bool locked) { iState = locked ? 1 : 0; }
    void SetState(int32_t state) { iState = state; }
    int32_t GetState() const { return iState; }
    int32_t GetType() const { return iFishType; }
};

class FishLockPanelConfig {
public:
    // Fish id -> record, in configuration order.
    using FishTable = std::vector<std::pair<int32_t, std::shared_ptr<FishInfoData>>>;

    static FishLockPanelConfig* GetInst();

    // Forgets every game; until the first call there is no table at all.
    void InitFIshLockPanel();
    // Adds one game's list from the hall's local configuration document, whole
    // or not at all (a failure is logged and leaves the table as it was). A
    // null document is an absent one.
    void ParseFromConfig(const engine::Json* document, int32_t gameId);
    void ParseFromConfig(std::string_view documentText, int32_t gameId);

    // The game's table, or null when the game has none.
    const FishTable* GetAllFishIdRuleConfig(int32_t gameId) const;
    // A new table of the game's records of that fish type; none without a table.
    std::shared_ptr<FishTable> GetFishTypeRuleConfig(int32_t fishType, int32_t gameId) const;
    std::shared_ptr<FishInfoData> GetFishLockInfo(int32_t fishId, int32_t gameId) const;
    std::shared_ptr<FishInfoData> GetFishLockInfoByType(int32_t fishId, int32_t fishType, int32_t gameId) const;

    // Adds (or replaces in place) a record of the game; makes the table if there is none.
    void addFishInfo(int32_t gameId, std::shared_ptr<FishInfoData> info);
    // Back to the state before the first InitFIshLockPanel.
    void clear() { m_dicLocPanel.reset(); }

    // "lockFishTimeout" belongs to the largest fishing game's parameters, which
    // the hall cannot include: the game points the table at it when it loads.
    // Without a target the time-out is read and dropped.
    static void setLockTimeoutTarget(float* target) { s_lockTimeout = target; }

private:
    std::optional<std::map<int32_t, FishTable>> m_dicLocPanel;
    static inline float* s_lockTimeout = nullptr;
};
