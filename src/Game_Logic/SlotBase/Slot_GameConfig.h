#pragma once
// A slot title's static description: board, paylines, prize tables, wild,
// mix, scatter and bonus rules, per-symbol presentation settings and the reel
// strips of every game mode. Read once at title start from the title's
// sectioned text asset and its reel-strip assets; the evaluator shares its
// arrays (handles), so a script editing one edits both.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

class Bs_GameInfoItem;
class ConfFileReader;

using SlotIntArray = engine::Array<int32_t>;
using SlotIntTable = engine::Array<SlotIntArray>;
using SlotIntTables = engine::Array<SlotIntTable>;

// A title file or strip path that breaks the limits or the key rules.
class SlotConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reel strips of one game mode, by "control_reelType_group_reel".
class ReelGroupInfo {
public:
    uint8_t m_iGameType = 0;     // 0 base game, 1 free game
    uint8_t m_iRespinType = 0;   // 0 normal spin, 1 respin
    uint8_t m_iSpecialType = 0;  // 0 for the four mode groups
    std::string m_szPrefix;
    std::string m_szSection;
    std::map<std::string, SlotIntArray> m_iTypeGroupReels;
};

class Slot_GameConfig {
public:
    static inline const std::string MAIN = "MAIN";
    static constexpr int32_t PRIZE_NONE_ID = -1;
    static constexpr int32_t PRIZE_MAX_COL = 8;
    static constexpr int32_t PRIZE_MAX_ROW = 10;
    static constexpr int32_t PRIZE_MAX_GRID_NUM = 80;
    static constexpr int32_t PRIZE_MAX_LINE_COUNT = 150;
    static constexpr int32_t PRIZE_MAX_ITEM_COUNT = 40;
    static constexpr int32_t PRIZE_MAX_LINK_LINE = 10;
    static constexpr int32_t PRIZE_MAX_SPECIAL_PALTE_COUNT = 3;
    static constexpr int32_t MIX_LINE_GROUP_COUNT = 5;
    static constexpr int32_t MAX_CONTROL_TYPE = 20;
    // Alternative boards and prize tables.
    static constexpr int32_t EXTRA_SLOTS = 5;
    // Reel types read from one strip section; a larger count is refused.
    static constexpr int32_t MAX_REEL_TYPES = 100;
    // Longest fixed-length list a script may ask ParseRateStrInfo for.
    static constexpr int32_t MAX_LIST_LENGTH = 65536;

    int32_t m_iColCount = 0;
    int32_t m_iRowCount = 0;
    int32_t m_iMaxLineCount = 0;
    int32_t m_iGridCount = 0;
    int32_t m_iItemCount = 0;
    int32_t m_iPrizeRate = 1;
    int32_t m_iRuleCount = 0;
    int32_t m_iLineNum = 0;
    SlotIntTable m_iLineRules;
    int32_t m_iSingleWildId = 0;
    SlotIntArray m_iUseWilds, m_iBaseNums, m_iSmartEffect, m_iRemindEffect, m_iSmartUseLimit, m_iCollectLeast,
        m_iSmartSoundType, m_iSmartGridCount, m_iSmartMixGroup;
    int32_t m_iUseNewPlayEffect = 0;
    SlotIntArray m_iBothSides;
    bool m_bHaveBothSides = false;
    SlotIntTable m_iItemPrizes;
    bool m_bItemPlatePrize = false;
    SlotIntArray m_iItemPlatePrizes;
    int32_t m_iSpecialPlateCount = 0;
    SlotIntTable m_iSpecialPlateTypes;
    SlotIntArray m_iSpecialPlatePrizes;
    int32_t m_iFullWildLine = 0;
    SlotIntArray m_iMixLineGroups, m_iMixLineNumber;
    SlotIntTable m_iMixPrizes;
    int32_t m_iLineMode = 0;
    int32_t m_iScatterMode = 0;
    int32_t m_iScatterCount = 1;
    int32_t m_iScatterMix = 1;
    SlotIntArray m_iScatterId, m_iScatterByCols;
    int32_t m_iScatterSerial = 0;
    SlotIntArray m_iScatterMultiples, m_iScatterPrizes;
    int32_t m_iBonusMode = 0;
    int32_t m_iBonusCount = 1;
    int32_t m_iBonusMix = 1;
    SlotIntArray m_iBonusId, m_iBonusByCols;
    int32_t m_iBonusSerial = 0;
    SlotIntArray m_iBonusMultiples, m_iBonusPrizes;
    SlotIntArray m_iGridDisables, m_iGridDisablesFree;
    int32_t m_iUseMaxWildMultiple = 0;
    int32_t m_iWildPosCount = 0;
    SlotIntArray m_iWildPos;
    int32_t m_iWildCount = 0;
    SlotIntArray m_iWildMultiple, m_iWildId, m_iReplaceableWildId;
    int32_t m_iWildMixCount = 0;
    SlotIntTable m_iWildMix;
    SlotIntArray m_iWildMixMultiple;
    int32_t m_iNormalMixCount = 0;
    SlotIntTable m_iNormalMix;
    SlotIntArray m_iNormalMixMultiple;
    int32_t m_iSpicalNumberCount = 0;
    SlotIntArray m_iSpicalNumberId;
    int32_t m_iEmptyItemId = 0;
    int32_t m_iPrintLog = 0;
    int32_t m_iExtraLineCount = 0;
    SlotIntArray m_iExtraColCounts, m_iExtraRowCounts;
    SlotIntArray m_iItemScale;  // percent; below 1 means 100
    int32_t m_iExtraItemPrizesCount = 0;

    // Alternative boards (five entries whatever the count).
    SlotIntArray m_iExtraGridCounts{SlotIntArray(EXTRA_SLOTS)};
    SlotIntTable m_iExtraGridDisables{SlotIntTable(EXTRA_SLOTS)};
    SlotIntTable m_iExtraGridDisablesFree{SlotIntTable(EXTRA_SLOTS)};
    SlotIntArray m_iExtraRuleCounts{SlotIntArray(EXTRA_SLOTS)};
    SlotIntArray m_iExtraLineNums{SlotIntArray(EXTRA_SLOTS)};
    SlotIntTables m_iExtraLineRules{SlotIntTables(EXTRA_SLOTS)};
    SlotIntTables m_iExtraItemPrizes{SlotIntTables(EXTRA_SLOTS)};

    std::shared_ptr<Bs_GameInfoItem> gameInfoItem;
    SlotIntArray iLoopRollGroups;  // set by the scripts only

    std::shared_ptr<ReelGroupInfo> m_pBaseReelGroupInfo, m_pFreeReelGroupInfo, m_pBaseRespinReelGroupInfo,
        m_pFreeRespinReelGroupInfo;
    std::shared_ptr<std::map<int32_t, std::shared_ptr<ReelGroupInfo>>> m_pMapBaseReelGroupInfos,
        m_pMapFreeReelGroupInfos;

    Slot_GameConfig() = default;
    Slot_GameConfig(const Slot_GameConfig&) = delete;
    Slot_GameConfig& operator=(const Slot_GameConfig&) = delete;

    // Throws SlotConfigError (logged) for a missing or refused title file, a
    // path that is not a logical asset key, or no game-list entry for the
    // current game.
    static std::shared_ptr<Slot_GameConfig> parseGameConfig(const std::string& path);
    Slot_GameConfig& _parseGameConfig(const std::string& path);
    // Reads the keys from text already loaded (what _parseGameConfig does after the load).
    void parseText(std::string_view text);

    void AddSpecialConfig(uint8_t specialType, const std::string& prefix, const std::string& section);
    // Eight strips, entry r for reel r + 1 (empty past the first missing one).
    SlotIntTable getReelConfig(int32_t gameType, int32_t respinType, int32_t specialType, int32_t controlType,
                               int32_t reelType, int32_t groupIndex) const;

    static SlotIntArray ParseRateStrInfo(std::string_view text, int32_t length, int32_t dfValue);
    static SlotIntArray ParseRateStrInfo(std::string_view text);
    template <class T>
    static int32_t ParseStr2Vector(std::string_view text, engine::Array<T>& list);
    void test();

    // True for a lower-case-able logical key: no NUL, not absolute, no ".." part.
    static bool isLogicalAssetKey(std::string_view path);

    void _loadReelConfigs();

private:
    void readMain(const ConfFileReader& conf);
    void readExtraBoards(const ConfFileReader& conf);
    void readExtraPrizes(const ConfFileReader& conf);
    bool loadStripFile(const std::string& prefix, int32_t controlType, ConfFileReader& out) const;
    static void fillGroup(ReelGroupInfo& group, const ConfFileReader& conf, int32_t controlType);
};
