#pragma once
// One older-framework title's machine description, read from its sectioned
// text asset: board, paylines, prize tables, scatter, bonus, wild and mix rules
// and the loop-roll strips. Plain data that the evaluator copies (the arrays
// are handles, so both see one table) and whose sizes the reel grid takes.
// A record past the declared limits is refused when read (logged, thrown).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"

class ConfFileReader;

// A cell of a line under evaluation: its item, how often it was counted, its cell.
class Prize_Item_Info_Old {
public:
    int32_t iItemId = 0;
    int32_t iItemNum = 0;
    int32_t iItemIndex = -1;
};

class Slot_GameConfig_Old {
public:
    static inline const std::string MAIN = "MAIN";
    static constexpr int32_t PRIZE_NONE_ID = -1;
    static constexpr int32_t PRIZE_MAX_COL = 5;
    static constexpr int32_t PRIZE_MAX_ROW = 6;
    static constexpr int32_t PRIZE_MAX_GRID_NUM = 30;
    static constexpr int32_t PRIZE_MAX_LINE_COUNT = 100;
    static constexpr int32_t PRIZE_MAX_ITEM_COUNT = 20;
    static constexpr int32_t PRIZE_MAX_LINK_LINE = 5;
    static constexpr int32_t PRIZE_MAX_SPECIAL_PALTE_COUNT = 3;
    static constexpr int32_t MIX_LINE_GROUP_COUNT = 5;
    // Scatter and bonus ids a record holds (a larger count is refused).
    static constexpr int32_t SPECIAL_ID_COUNT = 3;
    // Loop-roll groups and the reels of each.
    static constexpr int32_t LOOP_ROLL_GROUPS = 2;
    static constexpr int32_t LOOP_ROLL_REELS = 5;

    int32_t m_iColCount = 0;
    int32_t m_iRowCount = 0;
    int32_t m_iItemCount = 0;
    int32_t m_iPrizeRate = 1;
    int32_t m_iRuleCount = 0;
    int32_t m_iWayCount = 0;
    int32_t m_iShowVipLevel = 0;
    int32_t m_iShowVipMy = 0;
    SlotIntTable m_iLineRules;  // per line, the cell of each column
    SlotIntArray m_iUseWilds;
    SlotIntArray m_iBaseNums;
    bool m_bHaveBothSides = false;
    SlotIntArray m_iBothSides;
    SlotIntTable m_iItemPrizes;  // per item, entry n - 1 = prize of a run of n
    bool m_bItemPlatePrize = false;
    SlotIntArray m_iItemPlatePrizes;
    int32_t m_iSpecialPlateCount = 0;
    SlotIntTable m_iSpecialPlateTypes;
    SlotIntArray m_iSpecialPlatePrizes;
    int32_t m_iFullWildLine = 0;
    SlotIntArray m_iMixLineGroups;
    SlotIntTable m_iMixPrizes;  // per group g, entry g - 1
    int32_t m_iLineMode = 0;
    int32_t m_iScatterMode = 0;
    int32_t m_iScatterCount = 1;
    int32_t m_iScatterMix = 1;
    SlotIntArray m_iScatterId;
    SlotIntArray m_iScatterByCols;
    int32_t m_iScatterSerial = 0;
    SlotIntArray m_iScatterMultiples;
    SlotIntArray m_iScatterPrizes;
    int32_t m_iBonusMode = 0;
    int32_t m_iBonusCount = 1;
    int32_t m_iBonusMix = 1;
    SlotIntArray m_iBonusId;
    SlotIntArray m_iBonusByCols;
    int32_t m_iBonusSerial = 0;
    SlotIntArray m_iBonusMultiples;
    SlotIntArray m_iBonusPrizes;
    SlotIntArray m_iGridDisables;
    SlotIntArray m_iGridDisablesFree;
    int32_t m_iGridCount = 0;
    int32_t m_iWildPosCount = 0;
    SlotIntArray m_iWildPos;
    int32_t m_iWildCount = 0;
    SlotIntArray m_iWildMultiple;
    SlotIntArray m_iWildId;
    SlotIntArray m_iReplaceableWildId;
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
    // Two groups of five reel strips; no entries when the strips are missing or short.
    SlotIntTables iLoopRollGroups;

    Slot_GameConfig_Old() = default;
    Slot_GameConfig_Old(const Slot_GameConfig_Old&) = delete;
    Slot_GameConfig_Old& operator=(const Slot_GameConfig_Old&) = delete;

    // Throws SlotConfigError (logged) for a missing asset, a path that is not a
    // logical asset key, or a record past the limits.
    static std::shared_ptr<Slot_GameConfig_Old> parseGameConfig(const std::string& path);
    Slot_GameConfig_Old& _parseGameConfig(const std::string& path);
    // What _parseGameConfig does once the text is loaded.
    void parseText(std::string_view text);

    static SlotIntArray ParseRateStrInfo(std::string_view strRate, int32_t len, int32_t defaultValue);
    static SlotIntArray ParseRateStrInfo(std::string_view strRate);

private:
    void readMain(const ConfFileReader& conf);
    void _readLoopRollGroups(const ConfFileReader& conf);
};
