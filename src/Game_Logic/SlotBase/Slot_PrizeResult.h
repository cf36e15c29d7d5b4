#pragma once
// What the slot evaluator reports (the prize result and its items) and the
// working records of its walks. Per-cell arrays count cells column by column.
#include <cstdint>
#include <memory>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"

class Slot_PrizeItem {
public:
    int32_t iRuleId = 0;    // payline index; 0 in the ways modes
    int32_t iLineType = 0;  // count: cells on the line or columns of a way
    int32_t iItemId = 0;
    int32_t iCount = 0;  // ways in the ways modes, else 1
    SlotIntArray iPosFlags;
    int32_t iBasePrize = 0;
    int32_t iWildMultiple = 0;
    int32_t iExtraMultiple = 0;
    int32_t iPrize = 0;
    int32_t iMixGroup = 0;  // mix group, or the kind 1 to 9 of the three-reel modes
};

class Slot_PrizeResult {
public:
    static constexpr int32_t MAX_ITEMS = 150;

    engine::Array<std::shared_ptr<Slot_PrizeItem>> items{engine::Array<std::shared_ptr<Slot_PrizeItem>>(MAX_ITEMS)};
    int32_t iItemPrizeCount = 0;
    int64_t iItemPrize = 0;
    int32_t iItemPlateId = -1;
    int32_t iItemPlatePrize = 0;
    int32_t iSpecialPlateType = -1;
    int32_t iSpecialPlatePrize = 0;
    SlotIntArray iPosFlags;
    SlotIntArray iSmartPosFlags;  // made by the first setSmartResult, kept by resets
    SlotIntArray iShieldFlags;
    int32_t iScatterMultiple = 0;
    int32_t iScatterPrize = 0;
    SlotIntArray iScatterColFlags;
    SlotIntArray iScatterPosFlags;
    int32_t iScatterCount = 0;
    int32_t iBonusMultiple = 0;
    int32_t iBonusPrize = 0;
    SlotIntArray iBonusColFlags;
    SlotIntArray iBonusPosFlags;
    int32_t iBonusCount = 0;
    SlotIntArray iWildColFlags;
    int32_t iScatterBell = 0;  // 0-2 scatters seen, 3 a paying scatter multiple
    int32_t iExtraLineType = 0;
    int32_t iExtraItemPrizeType = 0;

    // Fresh arrays of the given sizes; counts, prizes and multiples 0.
    void reset(int32_t cols, int32_t cells);
};

// A payline walk's record.
class PrizeLineInfo {
public:
    int32_t iLineType = 0;
    int32_t iItemId = -1;
    int32_t iMixGroup = 0;
    int32_t iBasePrize = 0;
    int32_t iWildMultiple = 1;
    int32_t iExtraMultiple = 1;
    int32_t iPrize = 0;
    bool bValid = false;
    int32_t iSLType = 0;  // 1 a line of scatter symbols, 2 such a line that is a mix
    bool bMix = false;

    void Init() { *this = PrizeLineInfo(); }
    void Copy(const PrizeLineInfo& other) { *this = other; }
};

// One symbol's record of the multiple-weighted ways mode.
class LinkLineInfo {
public:
    static constexpr int32_t MAX_CELLS = Slot_GameConfig::PRIZE_MAX_GRID_NUM;
    static constexpr int32_t MAX_COLS = Slot_GameConfig::PRIZE_MAX_LINK_LINE;

    int32_t iLineType = 0;
    int32_t iItemId = -1;
    int32_t iBasePrize = 0;
    int32_t iWildMultiple = 1;
    int32_t iExtraMultiple = 1;
    int32_t iMultiple = 1;
    int32_t iPrize = 0;
    bool bValid = false;
    SlotIntArray iPrizePos;
    SlotIntArray iColItemCount;

    void Init(int32_t itemId) {
        *this = LinkLineInfo();
        iItemId = itemId;
        iPrizePos = SlotIntArray(MAX_CELLS);
        iColItemCount = SlotIntArray(MAX_COLS);
    }
};

class PrizeScatterInfo {
public:
    int32_t iLinkNum = 0;
    int32_t iItemId = -1;
    void Init() { *this = PrizeScatterInfo(); }
};

class PrizeBonusInfo {
public:
    int32_t iLinkNum = 0;
    int32_t iItemId = -1;
    void Init() { *this = PrizeBonusInfo(); }
};

// A symbol found on a three-reel line.
class Prize_Item_Info {
public:
    int32_t iItemId = -1;
    int32_t iItemNum = 0;
    int32_t iItemIndex = -1;
};
