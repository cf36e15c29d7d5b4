/*
 * Evaluates the board a spin leaves, for the win presentation, and fills one shared result record.
 * init takes the settings from a configuration; setResult then drives each evaluation: check the
 * limits, reset, take over the board, run the hook, then the line, scatter and bonus rules, the
 * wild columns, the plates and finally the lists. The rules themselves live in the SlotPrizeRules
 * template, which is handed this object and, as its friend, can use its fields and private
 * readers. Line prizes gather through addPrizeItem, which keeps the list, the total and the union
 * of winning cells in step.
 */
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/SlotPrizeRules.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "PexaBase5/LogManager.h"

using Rules = slotprize::SlotPrizeRules<Slot_PrizeMain_Old>;

namespace {
// The evaluation's own timing lines keep the call sites the title logs have always shown.
constexpr const char* kLogFile = "Assets/Game_Logic/SlotBaseOld/Logic/Slot_PrizeMain_Old";
// Fixed labels for the log, not positions in this source, so they stay as they are when code
// moves.
constexpr int kPrizesLogLine = 339, kTimeLogLine = 491;
}  // namespace

void Slot_PrizeMain_Old::prizeError(const std::string& text) const {
    LogManager::getInst()->LogError("Slot_PrizeMain_Old: " + text);
}

// Must run before the first setResult, or the counts are still zero and the board counts as having
// no cells. Values are taken as they come, with no range check here: the fields are public and may
// change later, so withinLimits tests them at each evaluation instead.
void Slot_PrizeMain_Old::init(const std::shared_ptr<Slot_GameConfig_Old>& config) {
    if (!config) throw std::invalid_argument("Slot_PrizeMain_Old.init: no configuration");
    const Slot_GameConfig_Old& c = *config;
    m_iColCount = c.m_iColCount;
    m_iRowCount = c.m_iRowCount;
    m_iItemCount = c.m_iItemCount;
    m_iPrizeRate = c.m_iPrizeRate;
    m_iRuleCount = c.m_iRuleCount;
    m_iWayCount = c.m_iWayCount;
    m_iLineRules = c.m_iLineRules;
    m_iUseWilds = c.m_iUseWilds;
    m_iBaseNums = c.m_iBaseNums;
    m_bHaveBothSides = c.m_bHaveBothSides;
    m_iBothSides = c.m_iBothSides;
    m_iItemPrizes = c.m_iItemPrizes;
    m_bItemPlatePrize = c.m_bItemPlatePrize;
    m_iItemPlatePrizes = c.m_iItemPlatePrizes;
    m_iSpecialPlateCount = c.m_iSpecialPlateCount;
    m_iSpecialPlateTypes = c.m_iSpecialPlateTypes;
    m_iSpecialPlatePrizes = c.m_iSpecialPlatePrizes;
    m_iFullWildLine = c.m_iFullWildLine;
    m_iMixLineGroups = c.m_iMixLineGroups;
    m_iMixPrizes = c.m_iMixPrizes;
    m_iLineMode = c.m_iLineMode;
    m_iScatterMode = c.m_iScatterMode;
    m_iScatterCount = c.m_iScatterCount;
    m_iScatterMix = c.m_iScatterMix;
    m_iScatterId = c.m_iScatterId;
    m_iScatterByCols = c.m_iScatterByCols;
    m_iScatterSerial = c.m_iScatterSerial;
    m_iScatterMultiples = c.m_iScatterMultiples;
    m_iScatterPrizes = c.m_iScatterPrizes;
    m_iBonusMode = c.m_iBonusMode;
    m_iBonusCount = c.m_iBonusCount;
    m_iBonusMix = c.m_iBonusMix;
    m_iBonusId = c.m_iBonusId;
    m_iBonusByCols = c.m_iBonusByCols;
    m_iBonusSerial = c.m_iBonusSerial;
    m_iBonusMultiples = c.m_iBonusMultiples;
    m_iBonusPrizes = c.m_iBonusPrizes;
    m_iGridDisables = c.m_iGridDisables;
    m_iGridDisablesFree = c.m_iGridDisablesFree;
    // Not taken from the configuration: each init starts outside free games, so judgeGridDisabled
    // reads m_iGridDisables until someone sets the type.
    m_iGameType = 0;
    m_iGridCount = c.m_iGridCount;
    m_iPrintLog = c.m_iPrintLog;
    m_iShowVipLevel = c.m_iShowVipLevel;
    m_iShowVipMy = c.m_iShowVipMy;
    m_iWildPosCount = c.m_iWildPosCount;
    m_iWildPos = c.m_iWildPos;
    m_iWildCount = c.m_iWildCount;
    m_iWildMultiple = c.m_iWildMultiple;
    m_iWildId = c.m_iWildId;
    m_iReplaceableWildId = c.m_iReplaceableWildId;
    m_iWildMixCount = c.m_iWildMixCount;
    m_iWildMix = c.m_iWildMix;
    m_iWildMixMultiple = c.m_iWildMixMultiple;
    m_iNormalMixCount = c.m_iNormalMixCount;
    m_iNormalMix = c.m_iNormalMix;
    m_iNormalMixMultiple = c.m_iNormalMixMultiple;
    m_iSpicalNumberCount = c.m_iSpicalNumberCount;
    m_iSpicalNumberId = c.m_iSpicalNumberId;
    m_iEmptyItemId = c.m_iEmptyItemId;
}

// The record object is made once and reused, so holders of the pointer see the next evaluation's
// values in it. The arrays inside are replaced by new ones sized to the current grid and columns,
// which is why this has to run again whenever those counts change.
void Slot_PrizeMain_Old::initPrizeResult() {
    if (!m_pSlotPrizeResult) m_pSlotPrizeResult = std::make_shared<Slot_PrizeResult_Old>();
    Slot_PrizeResult_Old& r = *m_pSlotPrizeResult;
    const size_t cols = sizeWithin(m_iColCount, Slot_GameConfig_Old::PRIZE_MAX_COL, "m_iColCount");
    const size_t cells = gridSize();
    r.items = engine::Array<std::shared_ptr<Slot_PrizeItem_Old>>(Slot_PrizeResult_Old::MAX_ITEMS);
    r.iItemPrizeCount = 0;
    r.iItemPrize = 0;
    // -1 stands for no plate, because 0 is itself a valid item id.
    r.iItemPlateId = -1;
    r.iItemPlatePrize = 0;
    r.iSpecialPlateType = -1;
    r.iSpecialPlatePrize = 0;
    r.iPosFlags = SlotIntArray(cells);
    r.iScatterMultiple = r.iScatterPrize = r.iScatterCount = 0;
    r.iScatterColFlags = SlotIntArray(cols);
    r.iScatterPosFlags = SlotIntArray(cells);
    r.iBonusMultiple = r.iBonusPrize = r.iBonusCount = 0;
    r.iBonusColFlags = SlotIntArray(cols);
    r.iBonusPosFlags = SlotIntArray(cells);
    r.iWildColFlags = SlotIntArray(cols);
    r.iScatterBell = 0;
}

// The range test comes before the cast because a negative count turned into size_t would become a
// huge allocation: -1 would ask for the largest size there is. A value equal to the limit is
// accepted.
size_t Slot_PrizeMain_Old::sizeWithin(int32_t value, int32_t most, const char* name) const {
    if (value >= 0 && value <= most) return static_cast<size_t>(value);
    prizeError(std::string(name) + " " + std::to_string(value) + " is outside 0 to " + std::to_string(most) +
               "; its arrays are made empty");
    return 0;
}

// The record, the wild multipliers and each prize item take their length from here, so one cell
// index fits all of them. It rests on m_iGridCount alone, not on columns times rows.
size_t Slot_PrizeMain_Old::gridSize() const {
    return sizeWithin(m_iGridCount, Slot_GameConfig_Old::PRIZE_MAX_GRID_NUM, "m_iGridCount");
}

void Slot_PrizeMain_Old::reset() {
    initPrizeResult();
    const size_t cells = gridSize();
    iWildMultiples = SlotIntArray(cells);
    // Unlike the wild multipliers, an existing table is kept, so values the scripts put in before
    // a spin survive the reset that setResult performs.
    if (iExtraMultiples.empty()) iExtraMultiples = SlotIntArray(cells);
    // Goes back to 0 together with the new items array from initPrizeResult; addPrizeItem uses it
    // both as the count and as the next free slot.
    iPrizeItemIndex = 0;
    iPrizeLines = SlotIntTable();
    iLineIndexs = SlotIntArray();
    iMergePrizeLines = SlotIntTable();
    iMergeLineIndexs = SlotIntTable();
    m_bItemsFullLogged = false;
}

// The board, item and line counts must lie between 0 and their limit. The plate, scatter, bonus,
// wild and mix counts are held only from above, so a negative one passes; checkIsWild, for one,
// then treats it as an empty table through countWithin.
bool Slot_PrizeMain_Old::withinLimits() const {
    using C = Slot_GameConfig_Old;
    auto in = [](int32_t v, int32_t most) { return v >= 0 && v <= most; };
    // The counts bound the rules' loops as well as their tables.
    return in(m_iColCount, C::PRIZE_MAX_COL) && in(m_iRowCount, C::PRIZE_MAX_ROW) &&
           in(m_iGridCount, C::PRIZE_MAX_GRID_NUM) && in(m_iItemCount, C::PRIZE_MAX_ITEM_COUNT) &&
           in(m_iRuleCount, C::PRIZE_MAX_LINE_COUNT) && m_iSpecialPlateCount <= C::PRIZE_MAX_SPECIAL_PALTE_COUNT &&
           m_iScatterCount <= C::SPECIAL_ID_COUNT && m_iBonusCount <= C::SPECIAL_ID_COUNT &&
           m_iWildCount <= C::PRIZE_MAX_ITEM_COUNT && m_iSpicalNumberCount <= C::PRIZE_MAX_ITEM_COUNT &&
           m_iWildMixCount <= C::PRIZE_MAX_LINE_COUNT && m_iNormalMixCount <= C::PRIZE_MAX_LINE_COUNT;
}

void Slot_PrizeMain_Old::setResult(const SlotIntArray& pArrResult, const SlotIntArray& pArrWildMultiples) {
    const int64_t start = slotprize::nowMs();
    if (!withinLimits()) {
        prizeError("setResult refused: board " + std::to_string(m_iColCount) + " x " + std::to_string(m_iRowCount) +
                   " (" + std::to_string(m_iGridCount) + " cells), " + std::to_string(m_iItemCount) + " items, " +
                   std::to_string(m_iRuleCount) + " lines, or a scatter, bonus, wild, mix or plate count outside "
                   "the limits");
        // Even a refused spin clears the record, so the previous spin's prizes can't be shown for
        // it. A grid count that is itself out of range gives empty arrays here.
        reset();
        return;
    }
    reset();
    const size_t cells = static_cast<size_t>(m_iGridCount);
    // Longer arrays are accepted, shorter ones are not: with 15 cells, 14 ids are refused and 16
    // go through. The reset has already run, so a refusal leaves an empty record.
    if (pArrResult.size() < cells || pArrWildMultiples.size() < cells) {
        prizeError("setResult refused: " + std::to_string(pArrResult.size()) + " items and " +
                   std::to_string(pArrWildMultiples.size()) + " wild multipliers for a grid of " +
                   std::to_string(cells) + " cells");
        return;
    }
    // Has to follow reset, which replaces iWildMultiples with a blank table.
    iResult = pArrResult;
    iWildMultiples = pArrWildMultiples;
    // The hook runs once the board is in place and before any rule, so what it changes in iResult
    // or the multipliers counts in this evaluation. The id check comes after it in order to report
    // on the board that is really evaluated.
    if (onBeforeCalculate) onBeforeCalculate();
    reportStrangeIds();

    // The three modes are chosen independently, and an unlisted value just skips its group. Line
    // mode 1 adds the second pass only when m_bHaveBothSides is set and asks it to judge both
    // sides; mode 2 runs both passes regardless and passes false.
    switch (m_iLineMode) {
        case 1:
            getPrizeLines1();
            if (m_bHaveBothSides) getPrizeLines2(true);
            break;
        case 2:
            getPrizeLines1();
            getPrizeLines2(false);
            break;
        case 3: getPrizeLines3(); break;
        case 4: getPrizeLines4(); break;
        case 5: getPrizeLines5(); break;
        case 6: getPrizeLines6(); break;
        default: break;
    }
    switch (m_iScatterMode) {
        case 1: getScatterMode1(); break;
        case 2: getScatterMode2(); break;
        case 3: getScatterMode3(); break;
        case 4: getScatterMode4(); break;
        default: break;
    }
    switch (m_iBonusMode) {
        case 1: getBonusMode1(); break;
        case 2: getBonusMode2(); break;
        case 3: getBonusMode3(); break;
        case 4: getBonusMode4(); break;
        default: break;
    }
    getWildColFlags();
    // Waits until the line rules are done, since addPrizeItem advances iPrizeItemIndex with each
    // prize it accepts.
    m_pSlotPrizeResult->iItemPrizeCount = iPrizeItemIndex;
    // Either kind of plate is enough to run the shared plate rule.
    if (m_bItemPlatePrize || m_iSpecialPlateCount > 0) getAllPlateLines();
    if (m_iPrintLog == 1) Rules::logPrizes(*this, kLogFile, kPrizesLogLine);
    buildLists();
    // The span starts before the limit check and so includes the hook and, as logging is on, the
    // time spent writing the prize log.
    if (m_iPrintLog == 1) Rules::logTime(start, slotprize::nowMs(), kLogFile, kTimeLogLine);
}

// The rule methods are public and can be called on their own, before any record exists. Within
// setResult this passes, because reset has just made the record.
bool Slot_PrizeMain_Old::ready(const char* rule) const {
    if (m_pSlotPrizeResult) return true;
    prizeError(std::string(rule) + " before any reset; nothing evaluated");
    return false;
}

void Slot_PrizeMain_Old::getPrizeLines1() {
    if (ready("getPrizeLines1")) Rules::lines(*this, 1, false);
}
void Slot_PrizeMain_Old::getPrizeLines2(bool bJudgeBothSides) {
    if (ready("getPrizeLines2")) Rules::lines(*this, 2, bJudgeBothSides);
}
void Slot_PrizeMain_Old::getPrizeLines3() {
    if (ready("getPrizeLines3")) Rules::ways(*this, false, 0);
}
void Slot_PrizeMain_Old::getPrizeLines4() {
    if (ready("getPrizeLines4")) Rules::linkedWays(*this);
}
// Modes 5 and 6 share one routine; the flag is what tells them apart.
void Slot_PrizeMain_Old::getPrizeLines5() {
    if (ready("getPrizeLines5")) classicLines(false);
}
void Slot_PrizeMain_Old::getPrizeLines6() {
    if (ready("getPrizeLines6")) classicLines(true);
}

// Each ends by setting its cells in the union when it paid (and, for scatters, by settling the bell).
void Slot_PrizeMain_Old::getScatterMode1() { specials(1, false); }
void Slot_PrizeMain_Old::getScatterMode2() { specials(2, false); }
void Slot_PrizeMain_Old::getScatterMode3() { specials(3, false); }
void Slot_PrizeMain_Old::getScatterMode4() { specials(4, false); }
void Slot_PrizeMain_Old::getBonusMode1() { specials(1, true); }
void Slot_PrizeMain_Old::getBonusMode2() { specials(2, true); }
void Slot_PrizeMain_Old::getBonusMode3() { specials(3, true); }
void Slot_PrizeMain_Old::getBonusMode4() { specials(4, true); }

// Scatter and bonus share this path, with the flag choosing the set. The name given to ready
// leaves out the mode number, so its log line tells only which of the two was called.
void Slot_PrizeMain_Old::specials(int32_t mode, bool bonus) {
    if (ready(bonus ? "getBonusMode" : "getScatterMode")) Rules::specials(*this, mode, bonus);
}

void Slot_PrizeMain_Old::getWildColFlags() { Rules::wildColFlags(*this); }
void Slot_PrizeMain_Old::getAllPlateLines() {
    if (ready("getAllPlateLines")) Rules::plates(*this);
}
void Slot_PrizeMain_Old::buildLists() { Rules::buildLists(*this); }

bool Slot_PrizeMain_Old::judgeLineInfo(PrizeLineInfo_Old& pLineInfo, PrizeLineInfo_Old& pLineInfoPure) const {
    return Rules::judgeLineInfo(*this, pLineInfo, pLineInfoPure);
}

// Only the value 1 disables a cell. A position that is negative or past the table counts as
// enabled, without a log line, so a short or empty table is fine: with {0, 1, 0}, position 1 is
// disabled and position 5 is not.
bool Slot_PrizeMain_Old::judgeGridDisabled(int32_t iPos) const {
    if (iPos < 0) return false;
    const SlotIntArray& d = m_iGameType != 0 ? m_iGridDisablesFree : m_iGridDisables;
    return static_cast<size_t>(iPos) < d.size() && d[static_cast<size_t>(iPos)] == 1;
}

// A negative position gives 0 quietly, while one past the end goes through tableAt and is logged.
int32_t Slot_PrizeMain_Old::checkWildMultiple(int32_t pos) const {
    return pos < 0 ? 0 : tableAt(iWildMultiples, pos, "iWildMultiples");
}

int32_t Slot_PrizeMain_Old::checkExtraMultiple(int32_t pos) const {
    return pos < 0 ? 0 : tableAt(iExtraMultiples, pos, "iExtraMultiples");
}

// Returns the wild's multiplier rather than a yes or no, and 0 means not a wild, so a wild needs a
// non-zero multiplier to be recognised. With ids {10, 11} and multipliers {1, 2}, id 11 gives 2
// and id 4 gives 0. If an id is listed twice, the first entry wins.
int32_t Slot_PrizeMain_Old::checkIsWild(int32_t iItemId) const {
    const int32_t n = countWithin(m_iWildCount, m_iWildId.size(), "m_iWildCount");
    for (int32_t k = 0; k < n; ++k)
        if (m_iWildId[static_cast<size_t>(k)] == iItemId) return tableAt(m_iWildMultiple, k, "m_iWildMultiple");
    return 0;
}

// Lets a loop run over a table whose count was set separately: a count of 5 over 3 entries gives 3
// and a log line, a negative count gives 0 without one.
int32_t Slot_PrizeMain_Old::countWithin(int32_t count, size_t tableSize, const char* name) const {
    if (count <= 0) return 0;
    if (static_cast<size_t>(count) <= tableSize) return count;
    prizeError(std::string(name) + " " + std::to_string(count) + " is past its table of " + std::to_string(tableSize));
    return static_cast<int32_t>(tableSize);
}

// Cells are numbered down each column in turn: with 3 rows, column 2 and row 1 give 2 * 3 + 1 = 7,
// which getColIndex and getRowIndex turn back into 2 and 1. The row isn't checked, so row 3 would
// land on the top of the next column. The product is taken in 64 bits so that it can't overflow
// before it is narrowed.
int32_t Slot_PrizeMain_Old::getPos(int32_t c, int32_t r) const {
    return slotprize::held(int64_t{c} * m_iRowCount + r);
}

int32_t Slot_PrizeMain_Old::getColIndex(int32_t pos) const {
    // Without this test a grid with no rows would divide by zero.
    if (m_iRowCount < 1) {
        prizeError("getColIndex on a grid without rows");
        return 0;
    }
    return pos / m_iRowCount;
}

int32_t Slot_PrizeMain_Old::getRowIndex(int32_t pos) const {
    if (m_iRowCount < 1) {
        prizeError("getRowIndex on a grid without rows");
        return 0;
    }
    // The remainder keeps the sign of the position, so a negative position can give a negative
    // row; callers should pass a real cell.
    return pos % m_iRowCount;
}

// Same length as the record's flags, so addPrizeItem can merge the two cell by cell.
void Slot_PrizeMain_Old::initPrizeItem(Slot_PrizeItem_Old& item) const { item.iPosFlags = SlotIntArray(gridSize()); }

std::shared_ptr<Slot_PrizeItem_Old> Slot_PrizeMain_Old::initPrizeItem() const {
    auto item = std::make_shared<Slot_PrizeItem_Old>();
    initPrizeItem(*item);
    return item;
}

SlotIntTable Slot_PrizeMain_Old::createSpeArray(int32_t num1, int32_t num2, int32_t value) {
    return Slot_PrizeMain::createSpeArray(num1, num2, value);
}

// Takes a finished, non-null item. The record shares the item itself, but its flags and prize are
// merged at this moment, so changing them afterwards would leave the union and the total behind.
void Slot_PrizeMain_Old::addPrizeItem(const std::shared_ptr<Slot_PrizeItem_Old>& item) {
    if (!ready("a line prize")) return;
    // A dropped prize adds nothing to the total or to the winning cells, so both match the items
    // kept. The flag holds the message to one per evaluation, and reset clears it.
    if (iPrizeItemIndex >= Slot_PrizeResult_Old::MAX_ITEMS) {
        if (!m_bItemsFullLogged)
            prizeError("more than " + std::to_string(Slot_PrizeResult_Old::MAX_ITEMS) +
                       " line prizes in one evaluation; the rest are dropped");
        m_bItemsFullLogged = true;
        return;
    }
    Slot_PrizeResult_Old& r = *m_pSlotPrizeResult;
    // Cells are only ever set, so overlapping wins add up: {1, 1, 0} followed by {0, 1, 1} leaves
    // {1, 1, 1}, and prizes of 5 and 10 total 15.
    for (size_t p = 0; p < item->iPosFlags.size() && p < r.iPosFlags.size(); ++p)
        if (item->iPosFlags[p] == 1) r.iPosFlags[p] = 1;
    r.items[static_cast<size_t>(iPrizeItemIndex)] = item;
    r.iItemPrize += item->iPrize;
    ++iPrizeItemIndex;
}

SlotIntArray Slot_PrizeMain_Old::getItemPosByLine(int32_t iItemId, int32_t iLineType) const {
    return Rules::itemPosByLine(*this, iItemId, iLineType);
}

bool Slot_PrizeMain_Old::checkHaveLinePrize(int32_t iItemId, int32_t iLineType) const {
    return Rules::haveLinePrize(*this, iItemId, iLineType);
}

SlotIntArray Slot_PrizeMain_Old::getItemPosByItem(int32_t iItemId) const { return Rules::itemPosByItem(*this, iItemId); }

// The line type comes from the caller; nothing here fixes it at five.
bool Slot_PrizeMain_Old::checkHave5OfAKind(int32_t iLineType) const { return Rules::haveLineType(*this, iLineType); }

// Line types count from 0 and the prize lookup takes a count, so line type 2 asks for 3. The sum
// is made in 64 bits so that even the largest line type can't wrap.
int32_t Slot_PrizeMain_Old::getItemLineBasePrize(int32_t itemId, int32_t iLineType) const {
    return prizeOf(m_iItemPrizes, itemId, int64_t{iLineType} + 1, "m_iItemPrizes");
}

// Groups are numbered from 1 while table rows start at 0: group 1 reads row 0, and group 0 becomes
// -1, which lies outside the table.
int32_t Slot_PrizeMain_Old::getMixGroupLineBasePrize(int32_t groupId, int32_t iLineType) const {
    return prizeOf(m_iMixPrizes, int64_t{groupId} - 1, int64_t{iLineType} + 1, "m_iMixPrizes");
}

void Slot_PrizeMain_Old::appendPrizeLines(const SlotIntTable& prizeLines, const SlotIntArray& lineIndexs) {
    Rules::appendPrizeLines(*this, prizeLines, lineIndexs);
}

// Only reports; the board stays as it is. With 10 items, a board of {3, -1, 10, -4} gives one line
// that counts 2 cells and names cell 2 with id 10.
void Slot_PrizeMain_Old::reportStrangeIds() const {
    int32_t strange = 0, firstCell = -1, firstId = 0;
    for (size_t p = 0; p < iResult.size() && p < static_cast<size_t>(m_iGridCount); ++p) {
        const int32_t s = iResult[p];
        // -1 is the id for no item and is expected on a board, so it isn't counted.
        if (s >= -1 && s < m_iItemCount) continue;
        if (strange++ == 0) {
            firstCell = static_cast<int32_t>(p);
            firstId = s;
        }
    }
    if (strange > 0)
        prizeError(std::to_string(strange) + " cells hold item ids outside 0 to " + std::to_string(m_iItemCount - 1) +
                   " (cell " + std::to_string(firstCell) + ": " + std::to_string(firstId) + "); they pay nothing");
}

// Bounded by the length of iResult, not by m_iGridCount. An id of -1 or one past the items is
// returned unchanged, so callers must test the id before using it as an index.
int32_t Slot_PrizeMain_Old::symbolAt(int64_t pos) const {
    if (pos < 0 || static_cast<uint64_t>(pos) >= iResult.size()) {
        prizeError("cell " + std::to_string(pos) + " outside the grid of " + std::to_string(iResult.size()));
        return slotprize::kNotSymbol;
    }
    // An id below -1 reads like one past the items: it ends walks and indexes nothing.
    const int32_t s = iResult[static_cast<size_t>(pos)];
    return s < -1 ? slotprize::kNotSymbol : s;
}

int32_t Slot_PrizeMain_Old::tableAt(const SlotIntArray& table, int64_t index, const char* name) const {
    return Rules::tableAt(*this, table, index, name);
}

const SlotIntArray* Slot_PrizeMain_Old::rowAt(const SlotIntTable& table, int64_t index, const char* name) const {
    return Rules::rowAt(*this, table, index, name);
}

// The id and count are 64 bits wide so that the shifted values from the base prize getters arrive
// unwrapped.
int32_t Slot_PrizeMain_Old::prizeOf(const SlotIntTable& table, int64_t id, int64_t count, const char* name) const {
    return Rules::prizeOf(*this, table, id, count, name);
}

void Slot_PrizeMain_Old::mark(SlotIntArray& flags, int64_t pos) const { Rules::mark(*this, flags, pos); }

int32_t Slot_PrizeMain_Old::lineCell(const SlotIntArray& rule, int32_t col) const {
    return Rules::lineCell(rule, col);
}

// This test and the two below share one lookup, each with its own table and count, so an id listed
// in more than one table answers true to each of them.
bool Slot_PrizeMain_Old::isScatterId(int32_t id) const {
    return Rules::among(*this, m_iScatterId, m_iScatterCount, id, "m_iScatterId");
}

bool Slot_PrizeMain_Old::isBonusId(int32_t id) const {
    return Rules::among(*this, m_iBonusId, m_iBonusCount, id, "m_iBonusId");
}

bool Slot_PrizeMain_Old::isSpecialNumber(int32_t id) const {
    return Rules::among(*this, m_iSpicalNumberId, m_iSpicalNumberCount, id, "m_iSpicalNumberId");
}
