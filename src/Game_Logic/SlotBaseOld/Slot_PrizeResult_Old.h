#pragma once
// What the older evaluator reports (the result and its line prizes) and the
// working records of its walks. Per-cell arrays count cells column by column.
#include <cstdint>
#include <memory>

#include "Game_Logic/SlotBaseOld/Slot_GameConfig_Old.h"

class Slot_PrizeItem_Old {
public:
    int32_t iRuleId = 0;    // pay line; 0 in the ways modes
    int32_t iLineType = 0;  // run length, columns reached in the ways modes
    int32_t iItemId = 0;
    int32_t iCount = 0;  // ways; 1 on a pay line
    SlotIntArray iPosFlags;
    int32_t iBasePrize = 0;
    int32_t iWildMultiple = 0;
    int32_t iExtraMultiple = 0;
    int32_t iPrize = 0;
    int32_t iMixGroup = 0;  // mix group, or the line class of the classic modes
};

class Slot_PrizeResult_Old {
public:
    static constexpr int32_t MAX_ITEMS = Slot_GameConfig_Old::PRIZE_MAX_LINE_COUNT;

    engine::Array<std::shared_ptr<Slot_PrizeItem_Old>> items{
        engine::Array<std::shared_ptr<Slot_PrizeItem_Old>>(MAX_ITEMS)};
    int32_t iItemPrizeCount = 0;
    int64_t iItemPrize = 0;
    int32_t iItemPlateId = -1;
    int32_t iItemPlatePrize = 0;
    int32_t iSpecialPlateType = -1;
    int32_t iSpecialPlatePrize = 0;
    SlotIntArray iPosFlags;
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
    int32_t iScatterBell = 0;  // 0-2 scatters seen, 3 a won scatter multiple
};

// One run along a pay line.
class PrizeLineInfo_Old {
public:
    int32_t iLineType = 0;
    int32_t iItemId = -1;
    int32_t iMixGroup = 0;
    int32_t iBasePrize = 0;
    int32_t iWildMultiple = 1;
    int32_t iExtraMultiple = 1;
    int32_t iPrize = 0;
    bool bValid = false;
    int32_t iSLType = 0;  // 1 a run of a scatter item, 2 such a run that is mixed
    bool bMix = false;

    void Init() { *this = PrizeLineInfo_Old(); }
    void Copy(const PrizeLineInfo_Old& other) { *this = other; }
};

// One item's record of the linked ways.
class LinkLineInfo_Old {
public:
    static constexpr int32_t MAX_CELLS = Slot_GameConfig_Old::PRIZE_MAX_GRID_NUM;
    static constexpr int32_t MAX_COLS = Slot_GameConfig_Old::PRIZE_MAX_LINK_LINE;

    int32_t iLineType = 0;
    int32_t iItemId = 0;
    int32_t iBasePrize = 0;
    int32_t iWildMultiple = 1;
    int32_t iExtraMultiple = 1;
    int32_t iMultiple = 1;
    int32_t iPrize = 0;
    bool bValid = false;
    SlotIntArray iPrizePos;
    SlotIntArray iColItemCount;

    void Init(int32_t itemId) {
        *this = LinkLineInfo_Old();
        iItemId = itemId;
        iPrizePos = SlotIntArray(MAX_CELLS);
        iColItemCount = SlotIntArray(MAX_COLS);
    }
};

class PrizeScatterInfo_Old {
public:
    int32_t iLinkNum = 0;
    int32_t iItemId = -1;
    void Init() { *this = PrizeScatterInfo_Old(); }
};

class PrizeBonusInfo_Old {
public:
    int32_t iLinkNum = 0;
    int32_t iItemId = -1;
    void Init() { *this = PrizeBonusInfo_Old(); }
};
