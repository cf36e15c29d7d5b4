/*
 * Runs the evaluation of one finished spin. init copies the configuration and puts the normal
 * board in use; setResult then takes a grid and drives everything else: reset empties the state
 * the passes share, m_iLineMode picks the line or ways pass, scatters, bonuses and full boards
 * follow, and buildLists comes last. addPrizeItem stores an item in m_pSlotPrizeResult and keeps
 * the prize total and the merged cell flags in step with it. A switch of board, prize table or
 * disabled cells stays in force for later evaluations, so it has to be made before the setResult
 * it is meant for.
 */
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/SlotPrizeRules.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kLogFile = "Assets/Game_Logic/SlotBase/Logic/Slot_PrizeMain";
}  // namespace

using Rules = slotprize::SlotPrizeRules<Slot_PrizeMain>;

// Allocates new arrays instead of zeroing the old ones, so a holder of the previous spin's arrays
// keeps their contents. Negative counts become empty arrays. iSmartPosFlags is not touched here,
// so what setSmartResult wrote outlasts this call.
void Slot_PrizeResult::reset(int32_t cols, int32_t cells) {
    const size_t c = static_cast<size_t>(std::max(cols, 0)), g = static_cast<size_t>(std::max(cells, 0));
    // All MAX_ITEMS slots exist from the start and hold null; addPrizeItem fills them from the
    // front, and iItemPrizeCount tells readers how many are in use.
    items = engine::Array<std::shared_ptr<Slot_PrizeItem>>(MAX_ITEMS);
    iItemPrizeCount = 0;
    iItemPrize = 0;
    // -1 stands for none, because 0 is a usable symbol id.
    iItemPlateId = -1;
    iItemPlatePrize = 0;
    iSpecialPlateType = -1;
    iSpecialPlatePrize = 0;
    iPosFlags = SlotIntArray(g);
    iShieldFlags = SlotIntArray(g);
    iScatterMultiple = iScatterPrize = iScatterCount = 0;
    iScatterColFlags = SlotIntArray(c);
    iScatterPosFlags = SlotIntArray(g);
    iBonusMultiple = iBonusPrize = iBonusCount = 0;
    iBonusColFlags = SlotIntArray(c);
    iBonusPosFlags = SlotIntArray(g);
    iWildColFlags = SlotIntArray(c);
    iScatterBell = 0;
    iExtraLineType = iExtraItemPrizeType = 0;
}

void slotprize::error(const std::string& text) { LogManager::getInst()->LogError("Slot_PrizeMain: " + text); }

void Slot_PrizeMain::prizeError(const std::string& text) const { slotprize::error(text); }

// Saturates instead of wrapping: 50000 x 50000 is 2,500,000,000, above the 32-bit maximum, so
// INT32_MAX is returned and an error logged; -50000 x 50000 gives INT32_MIN. The parameters are 64
// bits wide, but callers must pass values of 32-bit range, as the product itself is not checked
// for 64-bit overflow.
int32_t slotprize::mul(int64_t a, int64_t b) {
    const int64_t v = a * b;  // both fit 32 bits, so the product fits 64
    if (v > INT32_MAX || v < INT32_MIN) {
        error("multiple overflow: " + std::to_string(a) + " x " + std::to_string(b) + " held at the 32-bit limit");
        return v > 0 ? INT32_MAX : INT32_MIN;
    }
    return static_cast<int32_t>(v);
}

// Has to run before the first setResult. A null configuration throws before any member is changed.
// Board size, line rules and item prizes go into the "Normal" members, so that the extra-type
// setters can switch away from them and back.
void Slot_PrizeMain::init(const std::shared_ptr<Slot_GameConfig>& config) {
    if (!config) throw std::invalid_argument("Slot_PrizeMain.init: no configuration");
    const Slot_GameConfig& c = *config;
    m_pGameConfig = config;
    m_iColCountNormal = c.m_iColCount;
    m_iRowCountNormal = c.m_iRowCount;
    m_iItemCount = c.m_iItemCount;
    m_iPrizeRate = c.m_iPrizeRate;
    m_iRuleCountNormal = c.m_iRuleCount;
    m_iLineRulesNormal = c.m_iLineRules;
    m_iSingleWildId = c.m_iSingleWildId;
    m_iUseWilds = c.m_iUseWilds;
    m_iBaseNums = c.m_iBaseNums;
    m_iBothSides = c.m_iBothSides;
    m_bHaveBothSides = c.m_bHaveBothSides;
    m_iItemPrizesNormal = c.m_iItemPrizes;
    m_iFullWildLine = c.m_iFullWildLine;
    m_iMixLineGroups = c.m_iMixLineGroups;
    m_iMixLineNumber = c.m_iMixLineNumber;
    m_iMixPrizes = c.m_iMixPrizes;
    m_iLineMode = c.m_iLineMode;
    m_iScatterMode = c.m_iScatterMode;
    m_iBonusMode = c.m_iBonusMode;
    m_iUseMaxWildMultiple = c.m_iUseMaxWildMultiple;
    m_iGridDisables = c.m_iGridDisables;
    m_iGridDisablesFree = c.m_iGridDisablesFree;
    m_iGridCount = c.m_iGridCount;
    m_iPrintLog = c.m_iPrintLog;
    m_iExtraLineCount = c.m_iExtraLineCount;
    m_iExtraColCounts = c.m_iExtraColCounts;
    m_iExtraRowCounts = c.m_iExtraRowCounts;
    m_iExtraGridCounts = c.m_iExtraGridCounts;
    m_iExtraGridDisables = c.m_iExtraGridDisables;
    m_iExtraGridDisablesFree = c.m_iExtraGridDisablesFree;
    m_iExtraRuleCounts = c.m_iExtraRuleCounts;
    m_iExtraLineNums = c.m_iExtraLineNums;
    m_iExtraLineRules = c.m_iExtraLineRules;
    m_iExtraItemPrizesCount = c.m_iExtraItemPrizesCount;
    m_iExtraItemPrizes = c.m_iExtraItemPrizes;
    m_iScatterCount = c.m_iScatterCount;
    m_iScatterMix = c.m_iScatterMix;
    m_iScatterSerial = c.m_iScatterSerial;
    m_iScatterId = c.m_iScatterId;
    m_iScatterByCols = c.m_iScatterByCols;
    m_iScatterMultiples = c.m_iScatterMultiples;
    m_iScatterPrizes = c.m_iScatterPrizes;
    m_iBonusCount = c.m_iBonusCount;
    m_iBonusMix = c.m_iBonusMix;
    m_iBonusSerial = c.m_iBonusSerial;
    m_iBonusId = c.m_iBonusId;
    m_iBonusByCols = c.m_iBonusByCols;
    m_iBonusMultiples = c.m_iBonusMultiples;
    m_iBonusPrizes = c.m_iBonusPrizes;
    m_bItemPlatePrize = c.m_bItemPlatePrize;
    m_iItemPlatePrizes = c.m_iItemPlatePrizes;
    m_iSpecialPlateCount = c.m_iSpecialPlateCount;
    m_iSpecialPlateTypes = c.m_iSpecialPlateTypes;
    m_iSpecialPlatePrizes = c.m_iSpecialPlatePrizes;
    m_iWildCount = c.m_iWildCount;
    m_iWildId = c.m_iWildId;
    m_iWildMultiple = c.m_iWildMultiple;
    m_iWildMixCount = c.m_iWildMixCount;
    m_iWildMix = c.m_iWildMix;
    m_iWildMixMultiple = c.m_iWildMixMultiple;
    m_iNormalMixCount = c.m_iNormalMixCount;
    m_iNormalMix = c.m_iNormalMix;
    m_iNormalMixMultiple = c.m_iNormalMixMultiple;
    m_iSpicalNumberCount = c.m_iSpicalNumberCount;
    m_iSpicalNumberId = c.m_iSpicalNumberId;
    m_iEmptyItemId = c.m_iEmptyItemId;
    m_iWildPosCount = c.m_iWildPosCount;
    m_iWildPos = c.m_iWildPos;
    m_iReplaceableWildId = c.m_iReplaceableWildId;
    m_iSmartEffect = c.m_iSmartEffect;
    m_iSmartUseLimit = c.m_iSmartUseLimit;
    m_iRemindEffect = c.m_iRemindEffect;
    m_iCollectLeast = c.m_iCollectLeast;
    m_iSmartSoundType = c.m_iSmartSoundType;
    m_iSmartGridCount = c.m_iSmartGridCount;
    m_iSmartMixGroup = c.m_iSmartMixGroup;
    m_iUseNewPlayEffect = c.m_iUseNewPlayEffect;
    m_iItemScale = c.m_iItemScale;

    // Type 0 copies the normal board and prize table into the members the evaluation reads. This
    // must come after the normal members are filled and before the test of m_iRuleCount below,
    // which setExtraLineType sets.
    setExtraLineType(0);
    setExtraItemPrizeType(0);
    iCustGridisable = 0;
    iGridDisables = SlotByteArray();
    m_iGameType = 0;

    // A title with line rules shows its number of lines, the same in base and free games. Without
    // rules the number shown is the count of ways, worked out below.
    if (m_iRuleCount >= 1) {
        m_bIsFullLine = false;
        m_iShowLineWs = m_iShowLineWsFree = m_iRuleCount;
        return;
    }
    // Ways are the product of the open cells of each column: 5 columns of 3 open cells give 3 * 3
    // * 3 * 3 * 3 = 243, and disabling one cell makes it 2 * 81 = 162. Base and free games are
    // counted apart because each has its own table of disabled cells. The figures describe the
    // normal board; setExtraLineType does not recompute them.
    m_bIsFullLine = true;
    m_iShowLineWs = m_iShowLineWsFree = 1;
    // Only the value 1 closes a cell, and cells past the end of the table count as open, so an
    // empty table means a fully open board. judgeGridDisabled reads the tables the same way.
    auto open = [](const SlotIntArray& d, size_t pos) { return pos >= d.size() || d[pos] != 1; };
    for (int32_t col = 0; col < m_iColCount; ++col) {
        int32_t base = 0, free = 0;
        for (int32_t row = 0; row < m_iRowCount; ++row) {
            const size_t pos = static_cast<size_t>(col * m_iRowCount + row);
            base += open(m_iGridDisables, pos);
            free += open(m_iGridDisablesFree, pos);
        }
        // A column with no open cell is left out, since multiplying by 0 would wipe out the whole
        // count. mul holds a very large board at the 32-bit limit.
        if (base > 0) m_iShowLineWs = slotprize::mul(m_iShowLineWs, base);
        if (free > 0) m_iShowLineWsFree = slotprize::mul(m_iShowLineWsFree, free);
    }
}

// Type 0 is the normal board; higher types count from 1, so type 2 reads entry 1 of each extra
// table.
void Slot_PrizeMain::setExtraLineType(uint8_t type) {
    if (type == 0) {
        m_iColCount = m_iColCountNormal;
        m_iRowCount = m_iRowCountNormal;
        m_iRuleCount = m_iRuleCountNormal;
        m_iLineRules = m_iLineRulesNormal;
    } else {
        const size_t b = type - 1u;
        // All four tables must have the entry before anything is assigned. Otherwise the board in
        // use stays whole, instead of mixing the columns of one board with the rules of another.
        if (b >= m_iExtraColCounts.size() || b >= m_iExtraRowCounts.size() || b >= m_iExtraRuleCounts.size() ||
            b >= m_iExtraLineRules.size()) {
            slotprize::error("setExtraLineType: no alternative board " + std::to_string(type));
            return;
        }
        m_iColCount = m_iExtraColCounts[b];
        m_iRowCount = m_iExtraRowCounts[b];
        m_iRuleCount = m_iExtraRuleCounts[b];
        m_iLineRules = m_iExtraLineRules[b];
    }
    iExtraLineType = type;
}

// Numbered like setExtraLineType, but chosen independently of it: type 1 uses
// m_iExtraItemPrizes[0]. An unknown type is logged and leaves the current prize table and
// iExtraItemPrizeType as they were.
void Slot_PrizeMain::setExtraItemPrizeType(uint8_t type) {
    if (type == 0) {
        m_iItemPrizes = m_iItemPrizesNormal;
    } else {
        const size_t t = type - 1u;
        if (t >= m_iExtraItemPrizes.size()) {
            slotprize::error("setExtraItemPrizeType: no alternative prize table " + std::to_string(type));
            return;
        }
        m_iItemPrizes = m_iExtraItemPrizes[t];
    }
    iExtraItemPrizeType = type;
}

// The list takes effect only while flag is exactly 1; with another value judgeGridDisabled goes
// back to the configured tables. init clears both.
void Slot_PrizeMain::setCustGridDisables(uint8_t flag, const SlotByteArray& disables) {
    iCustGridisable = flag;
    iGridDisables = disables;
}

// An active custom list replaces the configured tables entirely: a cell it does not cover is open,
// even if the base or free table disables it. Without one, m_iGameType 0 selects the base table
// and any other value the free one.
bool Slot_PrizeMain::judgeGridDisabled(int32_t pos) const {
    if (pos < 0) return false;
    const size_t p = static_cast<size_t>(pos);
    if (iCustGridisable == 1) return p < iGridDisables.size() && iGridDisables[p] == 1;
    const SlotIntArray& d = m_iGameType == 0 ? m_iGridDisables : m_iGridDisablesFree;
    return p < d.size() && d[p] == 1;
}

int32_t Slot_PrizeMain::checkWildMultiple(int32_t pos) const {
    if (pos < 0) return 0;
    return tableAt(iWildMultiples, pos, "iWildMultiples");
}

// Unlike the wild multiples, which each setResult replaces, these values stay from spin to spin
// until they are assigned anew.
int32_t Slot_PrizeMain::checkExtraMultiple(int32_t pos) const {
    if (pos < 0) return 0;
    return tableAt(iExtraMultiples, pos, "iExtraMultiples");
}

// Returns the wild's multiple, not a plain yes or no: with ids {10, 11} and multiples {1, 2}, id
// 11 gives 2 and id 5 gives 0. A listed wild whose multiple is 0 therefore reads as no wild, and
// if an id is listed twice the first entry counts. isWIldId is a different test, against
// m_iSingleWildId alone.
int32_t Slot_PrizeMain::checkIsWild(int32_t id) const {
    for (int32_t i = 0; i < m_iWildCount; ++i)
        if (tableAt(m_iWildId, i, "m_iWildId") == id) return tableAt(m_iWildMultiple, i, "m_iWildMultiple");
    return 0;
}

bool Slot_PrizeMain::isScatterId(int32_t id) const { return Rules::among(*this, m_iScatterId, m_iScatterCount, id, "m_iScatterId"); }

bool Slot_PrizeMain::isBonusId(int32_t id) const { return Rules::among(*this, m_iBonusId, m_iBonusCount, id, "m_iBonusId"); }

bool Slot_PrizeMain::isSpecialNumber(int32_t id) const {
    return Rules::among(*this, m_iSpicalNumberId, m_iSpicalNumberCount, id, "m_iSpicalNumberId");
}

int32_t Slot_PrizeMain::symbolAt(int64_t pos) const {
    // Checked against the length of the grid handed in, not m_iGridCount, because that grid may be
    // shorter than the configured board.
    if (pos < 0 || static_cast<uint64_t>(pos) >= iResult.size()) {
        slotprize::error("cell " + std::to_string(pos) + " outside the grid of " + std::to_string(iResult.size()));
        return slotprize::kNotSymbol;
    }
    const int32_t s = iResult[static_cast<size_t>(pos)];
    // -1 is let through as it is, so callers have to expect it besides kNotSymbol.
    if (s < -1) {
        slotprize::error("symbol id " + std::to_string(s) + " at cell " + std::to_string(pos));
        return slotprize::kNotSymbol;
    }
    return s;
}

int32_t Slot_PrizeMain::tableAt(const SlotIntArray& table, int64_t index, const char* name) const {
    return Rules::tableAt(*this, table, index, name);
}

const SlotIntArray* Slot_PrizeMain::rowAt(const SlotIntTable& table, int64_t index, const char* name) const {
    return Rules::rowAt(*this, table, index, name);
}

int32_t Slot_PrizeMain::prizeOf(const SlotIntTable& table, int64_t id, int64_t count, const char* name) const {
    return Rules::prizeOf(*this, table, id, count, name);
}

void Slot_PrizeMain::mark(SlotIntArray& flags, int64_t pos) const { Rules::mark(*this, flags, pos); }

int32_t Slot_PrizeMain::lineCell(const SlotIntArray& rule, int32_t col) const { return Rules::lineCell(rule, col); }

// Rows are not tested, since the arrays this protects are sized by columns and cells alone. Both
// limits are inclusive.
bool Slot_PrizeMain::boardInLayout(const char* where) const {
    using C = Slot_GameConfig;
    if (m_iGridCount >= 0 && m_iGridCount <= C::PRIZE_MAX_GRID_NUM && m_iColCount >= 0 && m_iColCount <= C::PRIZE_MAX_COL)
        return true;
    // The counts are the scripts' to set: arrays are never sized past the largest board.
    slotprize::error(std::string(where) + " refused: " + std::to_string(m_iColCount) + " columns and " +
                     std::to_string(m_iGridCount) + " cells, the most are " + std::to_string(C::PRIZE_MAX_COL) +
                     " and " + std::to_string(C::PRIZE_MAX_GRID_NUM));
    return false;
}

// The pointer returned is never null: when the board is refused, the item comes back without its
// cell flags being sized.
std::shared_ptr<Slot_PrizeItem> Slot_PrizeMain::initPrizeItem() const {
    auto item = std::make_shared<Slot_PrizeItem>();
    if (boardInLayout("initPrizeItem")) item->iPosFlags = SlotIntArray(static_cast<size_t>(m_iGridCount));
    return item;
}

// Throws on a bad size instead of logging. The product is taken in 64 bits so that large arguments
// cannot wrap around and pass the limit.
SlotIntTable Slot_PrizeMain::createSpeArray(int32_t rows, int32_t length, int32_t value) {
    if (rows < 0 || length < 0 || int64_t{rows} * length > Slot_GameConfig::MAX_LIST_LENGTH)
        throw std::invalid_argument("createSpeArray: " + std::to_string(rows) + " x " + std::to_string(length));
    SlotIntTable out;
    // Each row gets an array of its own. Arrays are shared handles, so pushing one array several
    // times would make a write to one row show up in all of them.
    for (int32_t r = 0; r < rows; ++r) out.push_back(SlotIntArray(std::vector<int32_t>(static_cast<size_t>(length), value)));
    return out;
}

// Needs reset to have run, as it writes straight into the result. The limit is tested first so
// that a dropped item leaves no trace: neither its cells nor its prize reach the result.
void Slot_PrizeMain::addPrizeItem(const std::shared_ptr<Slot_PrizeItem>& item) {
    if (iPrizeItemIndex >= Slot_PrizeResult::MAX_ITEMS) {
        slotprize::error("more than " + std::to_string(Slot_PrizeResult::MAX_ITEMS) +
                         " prize items in one evaluation; item of symbol " + std::to_string(item->iItemId) +
                         " dropped");
        return;
    }
    // Flags are only ever set here, so a cell shared by two winning items stays at 1. Cells beyond
    // the result's own array are skipped.
    for (size_t p = 0; p < item->iPosFlags.size(); ++p)
        if (item->iPosFlags[p] == 1 && p < m_pSlotPrizeResult->iPosFlags.size()) m_pSlotPrizeResult->iPosFlags[p] = 1;
    m_pSlotPrizeResult->items[static_cast<size_t>(iPrizeItemIndex)] = item;
    m_pSlotPrizeResult->iItemPrize += item->iPrize;
    ++iPrizeItemIndex;
}

// A refused board returns before anything is changed. Otherwise the same result object is
// refilled, so whoever holds the pointer sees the values of the new spin.
void Slot_PrizeMain::reset() {
    if (!boardInLayout("reset")) return;
    if (!m_pSlotPrizeResult) m_pSlotPrizeResult = std::make_shared<Slot_PrizeResult>();
    m_pSlotPrizeResult->reset(m_iColCount, m_iGridCount);
    const size_t g = static_cast<size_t>(std::max(m_iGridCount, 0));
    iWildMultiples = SlotIntArray(g);
    // Created only when empty: extra multiples assigned before setResult must survive the reset
    // that setResult performs.
    if (iExtraMultiples.empty()) iExtraMultiples = SlotIntArray(g);
    iPrizeItemIndex = 0;
    iPrizeLines = SlotIntTable();
    iLineIndexs = SlotIntArray();
    iMergePrizeLines = SlotIntTable();
    iMergeLineIndexs = SlotIntTable();
}

// The five board sizes must also not be negative, as arrays and cell positions are derived from
// them. The other counts need only an upper bound: a negative one simply ends a loop such as the
// one in checkIsWild at once.
bool Slot_PrizeMain::withinLimits() const {
    using C = Slot_GameConfig;
    auto in = [](int32_t v, int32_t most) { return v >= 0 && v <= most; };
    return in(m_iColCount, C::PRIZE_MAX_COL) && in(m_iRowCount, C::PRIZE_MAX_ROW) &&
           in(m_iGridCount, C::PRIZE_MAX_GRID_NUM) && in(m_iItemCount, C::PRIZE_MAX_ITEM_COUNT) &&
           in(m_iRuleCount, C::PRIZE_MAX_LINE_COUNT) && m_iScatterCount <= C::PRIZE_MAX_ITEM_COUNT &&
           m_iBonusCount <= C::PRIZE_MAX_ITEM_COUNT && m_iWildCount <= C::PRIZE_MAX_ITEM_COUNT &&
           m_iSpicalNumberCount <= C::PRIZE_MAX_ITEM_COUNT && m_iWildMixCount <= C::PRIZE_MAX_LINE_COUNT &&
           m_iNormalMixCount <= C::PRIZE_MAX_LINE_COUNT && m_iSpecialPlateCount <= C::PRIZE_MAX_SPECIAL_PALTE_COUNT;
}

void Slot_PrizeMain::setResult(const SlotIntArray& result, const SlotIntArray& wildMultiples) {
    const int64_t start = slotprize::nowMs();
    if (!withinLimits()) {
        slotprize::error("setResult refused: board " + std::to_string(m_iColCount) + " x " +
                         std::to_string(m_iRowCount) + " (" + std::to_string(m_iGridCount) + " cells), " +
                         std::to_string(m_iItemCount) + " symbols, " + std::to_string(m_iRuleCount) +
                         " lines, or a rule count outside the limits");
        // The lists are emptied on refusal too, so that the lines of the previous spin are not
        // played again for this one.
        iPrizeLines = SlotIntTable();
        iLineIndexs = SlotIntArray();
        iMergePrizeLines = SlotIntTable();
        iMergeLineIndexs = SlotIntTable();
        return;
    }
    // reset has to come before the inputs are stored, because it replaces iWildMultiples with
    // zeros.
    reset();
    iResult = result;
    iWildMultiples = wildMultiples;
    // The callback sees the grid and multiples of this spin and can still change them, since no
    // prize has been counted yet.
    if (onBeforeCalculate) onBeforeCalculate();

    // Mode 1 adds the second line pass only if the title has both-sides symbols, and asks for the
    // both-sides test in it; mode 2 runs both passes without that test. Modes 3 and 8 share
    // evalWays, modes 5 and 6 share evalThreeReels. An unknown mode yields no line prizes, but
    // scatters, bonuses and plates are still evaluated.
    switch (m_iLineMode) {
        case 1:
            evalLines(1, false);
            if (m_bHaveBothSides) evalLines(2, true);
            break;
        case 2:
            evalLines(1, false);
            evalLines(2, false);
            break;
        case 3: evalWays(false); break;
        case 4: evalWaysWeighted(); break;
        case 5:
        case 6: evalThreeReels(m_iLineMode); break;
        case 7: evalLines(7, false); break;
        case 8: evalWays(true); break;
        default: break;
    }
    evalScattersAndBonuses();
    getWildColFlags();
    // Taken once the line, ways, scatter and bonus passes are through, so the count covers the
    // items they added.
    m_pSlotPrizeResult->iItemPrizeCount = iPrizeItemIndex;
    if (m_bItemPlatePrize || m_iSpecialPlateCount > 0) evalPlates();
    if (m_iPrintLog == 1) Rules::logPrizes(*this, kLogFile, __LINE__);
    // Runs after every evaluation pass, so the lists are built from the finished result.
    buildLists();
    // The time logged runs from entry into setResult, so it includes the callback and the building
    // of the lists.
    if (m_iPrintLog == 1) Rules::logTime(start, slotprize::nowMs(), kLogFile, __LINE__);
}

void Slot_PrizeMain::getWildColFlags() { Rules::wildColFlags(*this); }
