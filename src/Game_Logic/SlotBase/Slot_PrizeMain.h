#pragma once
// The slot win evaluator: from the symbol grid of a finished spin and a wild
// multiple per cell it finds the paying lines or ways, scatters, bonuses and
// full boards of the title's tables, and fills the prize result and the
// prize-line lists the win presentation plays. It only computes what the
// client shows. It holds the script's arrays themselves (shared handles).
//
// Grid and tables come from the server and downloaded files: symbol ids below
// -1, positions outside the grid and counts outside a table are skipped with
// an error line; past 150 prize items, and on boards too large for modes 4
// and 8, the evaluation refuses (logged) rather than overrun.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBase/Slot_PrizeResult.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

using SlotByteArray = engine::Array<uint8_t>;

namespace slotprize {
template <class E>
struct SlotPrizeRules;
}

class Slot_PrizeMain : public engine::Component {
public:
    static constexpr int32_t PRIZE_NONE_ID = -1;
    static constexpr int32_t MODE8_MAX_COLS = 8;
    // Where this evaluator's rules part from the older framework's (SlotPrizeRules.h).
    using LineInfo = PrizeLineInfo;
    using ScatterInfo = PrizeScatterInfo;
    using LinkInfo = LinkLineInfo;
    static constexpr bool kWeightedLines = true, kMaxWildFlag = true, kWaysMode8 = true;
    static constexpr bool kRightExtraWhenTaken = false, kWaysStopAtBadId = false, kColumnSpecialsSkipBad = false,
                          kSpecialPlateOwnPrize = false;

    // Normal board and tables, copied from the configuration by init.
    int32_t m_iColCountNormal = 0, m_iRowCountNormal = 0, m_iItemCount = 0, m_iPrizeRate = 0;
    int32_t m_iRuleCountNormal = 0;
    SlotIntTable m_iLineRulesNormal;
    int32_t m_iSingleWildId = 0;
    SlotIntArray m_iUseWilds, m_iBaseNums, m_iBothSides;
    bool m_bHaveBothSides = false;
    SlotIntTable m_iItemPrizesNormal;
    int32_t m_iFullWildLine = 0;
    SlotIntArray m_iMixLineGroups, m_iMixLineNumber;
    SlotIntTable m_iMixPrizes;
    int32_t m_iLineMode = 0, m_iScatterMode = 0, m_iBonusMode = 0;
    int32_t m_iUseMaxWildMultiple = 0;
    SlotIntArray m_iGridDisables, m_iGridDisablesFree;
    int32_t m_iGridCount = 0;
    int32_t m_iPrintLog = 0;
    int32_t m_iExtraLineCount = 0;
    SlotIntArray m_iExtraColCounts, m_iExtraRowCounts, m_iExtraGridCounts;
    SlotIntTable m_iExtraGridDisables, m_iExtraGridDisablesFree;
    SlotIntArray m_iExtraRuleCounts, m_iExtraLineNums;
    SlotIntTables m_iExtraLineRules;
    int32_t m_iExtraItemPrizesCount = 0;
    SlotIntTables m_iExtraItemPrizes;
    // Scatters, bonuses, plates, wilds, mixes and numbers.
    int32_t m_iScatterCount = 0, m_iScatterMix = 0, m_iScatterSerial = 0;
    SlotIntArray m_iScatterId, m_iScatterByCols, m_iScatterMultiples, m_iScatterPrizes;
    int32_t m_iBonusCount = 0, m_iBonusMix = 0, m_iBonusSerial = 0;
    SlotIntArray m_iBonusId, m_iBonusByCols, m_iBonusMultiples, m_iBonusPrizes;
    bool m_bItemPlatePrize = false;
    SlotIntArray m_iItemPlatePrizes;
    int32_t m_iSpecialPlateCount = 0;
    SlotIntTable m_iSpecialPlateTypes;
    SlotIntArray m_iSpecialPlatePrizes;
    int32_t m_iWildCount = 0;
    SlotIntArray m_iWildId, m_iWildMultiple;
    int32_t m_iWildMixCount = 0;
    SlotIntTable m_iWildMix;
    SlotIntArray m_iWildMixMultiple;
    int32_t m_iNormalMixCount = 0;
    SlotIntTable m_iNormalMix;
    SlotIntArray m_iNormalMixMultiple;
    int32_t m_iSpicalNumberCount = 0;
    SlotIntArray m_iSpicalNumberId;
    int32_t m_iEmptyItemId = 0;
    int32_t m_iWildPosCount = 0;
    SlotIntArray m_iWildPos, m_iReplaceableWildId;
    // Carried for the presentation and the scripts.
    SlotIntArray m_iSmartEffect, m_iSmartUseLimit, m_iRemindEffect, m_iCollectLeast, m_iSmartSoundType,
        m_iSmartGridCount, m_iSmartMixGroup, m_iItemScale;
    int32_t m_iUseNewPlayEffect = 0;

    // The board and prize table in use.
    int32_t m_iColCount = 0, m_iRowCount = 0, m_iRuleCount = 0;
    SlotIntTable m_iLineRules;
    SlotIntTable m_iItemPrizes;

    std::shared_ptr<Slot_GameConfig> m_pGameConfig;
    int32_t iPrizeItemIndex = 0;
    std::shared_ptr<Slot_PrizeResult> m_pSlotPrizeResult;
    int32_t m_iGameType = 0;  // 0 base game, else free game
    int32_t m_iMergeLines = 0;
    bool m_bIsFullLine = false;
    int32_t m_iShowLineWs = 0, m_iShowLineWsFree = 0;
    int32_t iExtraLineType = 0, iExtraItemPrizeType = 0, iCustGridisable = 0;
    SlotByteArray iGridDisables;
    engine::Callback<void()> onBeforeCalculate;

    SlotIntArray iResult, iWildMultiples, iExtraMultiples;
    SlotIntTable iPrizeLines;
    SlotIntArray iLineIndexs;
    SlotIntTable iMergePrizeLines;
    SlotIntTable iMergeLineIndexs;

    void init(const std::shared_ptr<Slot_GameConfig>& config);
    void setExtraLineType(uint8_t type);
    void setExtraItemPrizeType(uint8_t type);
    void setCustGridDisables(uint8_t flag, const SlotByteArray& disables);
    void setResult(const SlotIntArray& result, const SlotIntArray& wildMultiples);

    bool judgeGridDisabled(int32_t pos) const;
    int32_t checkWildMultiple(int32_t pos) const;
    int32_t checkExtraMultiple(int32_t pos) const;
    bool judgeLineInfo(PrizeLineInfo& line, PrizeLineInfo& comp) const;
    int32_t checkIsWild(int32_t id) const;
    bool isWIldId(int32_t id) const { return id == m_iSingleWildId; }
    void getWildColFlags();

    int32_t getPos(int32_t col, int32_t row) const;
    int32_t getColIndex(int32_t pos) const;
    int32_t getRowIndex(int32_t pos) const;
    SlotIntArray getItemPosByLine(int32_t id, int32_t count) const;
    bool checkHaveLinePrize(int32_t id, int32_t count) const;
    SlotIntArray getItemPosByItem(int32_t id) const;
    bool checkHave5OfAKind(int32_t count) const;
    int32_t getItemLineBasePrize(int32_t id, int32_t index) const;
    int32_t getMixGroupLineBasePrize(int32_t group, int32_t index) const;
    void appendPrizeLines(const SlotIntTable& lines, const SlotIntArray& indexes);
    void setSmartResult(const SlotIntArray& ids, int32_t slotCount);
    bool checkUseSmartLimit(int32_t id) const;

    std::shared_ptr<Slot_PrizeItem> initPrizeItem() const;
    static SlotIntTable createSpeArray(int32_t rows, int32_t length, int32_t value);
    void reset();

private:
    friend struct slotprize::SlotPrizeRules<Slot_PrizeMain>;
    void prizeError(const std::string& text) const;
    // The sizes scripts may have changed, against the fixed limits.
    bool withinLimits() const;
    // The column and cell counts fit the largest board; else logged with `where`.
    bool boardInLayout(const char* where) const;
    // Symbol id of a cell; a position outside the grid or an id below -1 reads
    // as "not a symbol" (logged).
    int32_t symbolAt(int64_t pos) const;
    int32_t tableAt(const SlotIntArray& table, int64_t index, const char* name) const;
    const SlotIntArray* rowAt(const SlotIntTable& table, int64_t index, const char* name) const;
    int32_t prizeOf(const SlotIntTable& table, int64_t id, int64_t count, const char* name) const;
    void mark(SlotIntArray& flags, int64_t pos) const;
    int32_t lineCell(const SlotIntArray& rule, int32_t col) const;
    bool isScatterId(int32_t id) const;
    bool isBonusId(int32_t id) const;
    bool isSpecialNumber(int32_t id) const;
    void addPrizeItem(const std::shared_ptr<Slot_PrizeItem>& item);

    void evalLines(int32_t mode, bool bothSidesTest);
    void evalWays(bool mode8);
    void evalWaysWeighted();
    void evalThreeReels(int32_t mode);
    struct ThreeReelLine;
    void matchThreeReelLine(const SlotIntArray& rule, ThreeReelLine& t);
    void readThreeReelCells(const SlotIntArray& rule, ThreeReelLine& t);
    void prizeWholeThreeReelLine(ThreeReelLine& t);
    void prizeBrokenThreeReelLine(ThreeReelLine& t);
    void countBrokenThreeReelLine(ThreeReelLine& t);
    int32_t findThreeReelNormalMix(const ThreeReelLine& t) const;
    void prizeThreeReelSymbols(ThreeReelLine& t, bool hasWild);
    void addThreeReelPrize(int32_t li, const ThreeReelLine& t);
    void evalSpecial(int32_t mode, bool bonus);
    void evalScattersAndBonuses();
    void evalPlates();
    void buildLists();
};
