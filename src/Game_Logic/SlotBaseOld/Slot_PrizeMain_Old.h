#pragma once
// The older framework's win evaluation: from the item ids a spin leaves on the
// grid and a wild multiplier per cell it finds line, ways and classic-line
// prizes, scatter and bonus awards, whole-board plates and wild columns, and
// builds the prize lists the win presentation plays. It is for presentation
// only: the server settles the coins.
//
// The grid comes from the server and the scripts: arrays shorter than the grid
// are refused, ids outside the items pay nothing and index nothing (one log
// line per evaluation), table indexes outside a table read 0 (logged); past
// 100 line prizes the rest are dropped with one log line per evaluation.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBaseOld/Slot_GameConfig_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeResult_Old.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

namespace slotprize {
template <class E>
struct SlotPrizeRules;
}

class Slot_PrizeMain_Old : public engine::Component {
public:
    static constexpr int32_t PRIZE_NONE_ID = -1;
    // Where these rules part from the newer framework's (SlotPrizeRules.h).
    using LineInfo = PrizeLineInfo_Old;
    using ScatterInfo = PrizeScatterInfo_Old;
    using LinkInfo = LinkLineInfo_Old;
    static constexpr bool kWeightedLines = false, kMaxWildFlag = false, kWaysMode8 = false;
    static constexpr bool kRightExtraWhenTaken = true, kWaysStopAtBadId = true, kColumnSpecialsSkipBad = true,
                          kSpecialPlateOwnPrize = true;

    int32_t m_iColCount = 0;
    int32_t m_iRowCount = 0;
    int32_t m_iItemCount = 0;
    int32_t m_iPrizeRate = 0;
    int32_t m_iRuleCount = 0;
    int32_t m_iWayCount = 0;
    SlotIntTable m_iLineRules;
    SlotIntArray m_iUseWilds;
    SlotIntArray m_iBaseNums;
    bool m_bHaveBothSides = false;
    SlotIntArray m_iBothSides;
    SlotIntTable m_iItemPrizes;
    bool m_bItemPlatePrize = false;
    SlotIntArray m_iItemPlatePrizes;
    int32_t m_iSpecialPlateCount = 0;
    SlotIntTable m_iSpecialPlateTypes;
    SlotIntArray m_iSpecialPlatePrizes;
    int32_t m_iFullWildLine = 0;
    SlotIntArray m_iMixLineGroups;
    SlotIntTable m_iMixPrizes;
    int32_t m_iLineMode = 0;
    int32_t m_iScatterMode = 0;
    int32_t m_iScatterCount = 0;
    int32_t m_iScatterMix = 0;
    SlotIntArray m_iScatterId;
    SlotIntArray m_iScatterByCols;
    int32_t m_iScatterSerial = 0;
    SlotIntArray m_iScatterMultiples;
    SlotIntArray m_iScatterPrizes;
    int32_t m_iBonusMode = 0;
    int32_t m_iBonusCount = 0;
    int32_t m_iBonusMix = 0;
    SlotIntArray m_iBonusId;
    SlotIntArray m_iBonusByCols;
    int32_t m_iBonusSerial = 0;
    SlotIntArray m_iBonusMultiples;
    SlotIntArray m_iBonusPrizes;
    SlotIntArray m_iGridDisables;
    SlotIntArray m_iGridDisablesFree;
    int32_t m_iGameType = 0;  // non-zero in free games
    int32_t m_iGridCount = 0;
    int32_t m_iPrintLog = 0;
    int32_t m_iMergeLines = 0;
    SlotIntArray iResult;
    SlotIntArray iWildMultiples;
    SlotIntArray iExtraMultiples;  // made by the first reset; the scripts may fill it
    int32_t iPrizeItemIndex = 0;
    std::shared_ptr<Slot_PrizeResult_Old> m_pSlotPrizeResult;
    SlotIntTable iPrizeLines;
    SlotIntArray iLineIndexs;
    SlotIntTable iMergePrizeLines;
    SlotIntTable iMergeLineIndexs;
    int32_t m_iShowVipLevel = 0;
    int32_t m_iShowVipMy = 0;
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
    engine::Callback<void()> onBeforeCalculate;

    void init(const std::shared_ptr<Slot_GameConfig_Old>& config);
    void reset();
    void initPrizeResult();
    void setResult(const SlotIntArray& pArrResult, const SlotIntArray& pArrWildMultiples);

    void getPrizeLines1();
    void getPrizeLines2(bool bJudgeBothSides);
    void getPrizeLines3();
    void getPrizeLines4();
    void getPrizeLines5();
    void getPrizeLines6();
    void getScatterMode1();
    void getScatterMode2();
    void getScatterMode3();
    void getScatterMode4();
    void getBonusMode1();
    void getBonusMode2();
    void getBonusMode3();
    void getBonusMode4();
    void getWildColFlags();
    void getAllPlateLines();

    bool judgeGridDisabled(int32_t iPos) const;
    int32_t checkWildMultiple(int32_t pos) const;
    int32_t checkExtraMultiple(int32_t pos) const;
    int32_t checkIsWild(int32_t iItemId) const;
    int32_t getPos(int32_t c, int32_t r) const;
    int32_t getColIndex(int32_t pos) const;
    int32_t getRowIndex(int32_t pos) const;
    void initPrizeItem(Slot_PrizeItem_Old& item) const;
    static SlotIntTable createSpeArray(int32_t num1, int32_t num2, int32_t value);
    bool judgeLineInfo(PrizeLineInfo_Old& pLineInfo, PrizeLineInfo_Old& pLineInfoPure) const;
    int32_t judgeNormalLineMixIndex(const SlotIntArray& iLineResult) const;
    int32_t judgeWildLineMixIndex(const SlotIntArray& iLineResult) const;

    SlotIntArray getItemPosByLine(int32_t iItemId, int32_t iLineType) const;
    bool checkHaveLinePrize(int32_t iItemId, int32_t iLineType) const;
    SlotIntArray getItemPosByItem(int32_t iItemId) const;
    bool checkHave5OfAKind(int32_t iLineType) const;
    int32_t getItemLineBasePrize(int32_t itemId, int32_t iLineType) const;
    int32_t getMixGroupLineBasePrize(int32_t groupId, int32_t iLineType) const;
    void appendPrizeLines(const SlotIntTable& prizeLines, const SlotIntArray& lineIndexs);

private:
    friend struct slotprize::SlotPrizeRules<Slot_PrizeMain_Old>;

    // False (logged) until the first reset made the result record.
    bool ready(const char* rule) const;
    void specials(int32_t mode, bool bonus);
    // The sizes the scripts may have changed, against the declared limits.
    bool withinLimits() const;
    void classicLines(bool mode6);
    // Array sizes from fields the scripts may set: 0 (logged) outside 0 ... most.
    size_t sizeWithin(int32_t value, int32_t most, const char* name) const;
    size_t gridSize() const;
    // A count the scripts may set, held to its table's size (logged past it).
    int32_t countWithin(int32_t count, size_t tableSize, const char* name) const;
    // One log line per evaluation for cells holding ids outside -1 ... items - 1.
    void reportStrangeIds() const;
    void buildLists();

    // Cell and table readers: outside their array they read "not an item" or 0 (logged).
    int32_t symbolAt(int64_t pos) const;
    int32_t tableAt(const SlotIntArray& table, int64_t index, const char* name) const;
    const SlotIntArray* rowAt(const SlotIntTable& table, int64_t index, const char* name) const;
    int32_t prizeOf(const SlotIntTable& table, int64_t id, int64_t count, const char* name) const;
    void mark(SlotIntArray& flags, int64_t pos) const;
    int32_t lineCell(const SlotIntArray& rule, int32_t col) const;
    bool isScatterId(int32_t id) const;
    bool isBonusId(int32_t id) const;
    bool isSpecialNumber(int32_t id) const;
    std::shared_ptr<Slot_PrizeItem_Old> initPrizeItem() const;
    void addPrizeItem(const std::shared_ptr<Slot_PrizeItem_Old>& item);
    void prizeError(const std::string& text) const;

    bool m_bItemsFullLogged = false;
};
