// The prize-line lists the win presentation plays, the lines scripts add to
// them, and the prize queries.
#include <algorithm>
#include <map>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/SlotPrizeRules.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"

using Rules = slotprize::SlotPrizeRules<Slot_PrizeMain>;

void Slot_PrizeMain::buildLists() { Rules::buildLists(*this); }

// Each evaluation starts with new, empty lists, so lines have to be appended after setResult;
// anything added before it is gone.
void Slot_PrizeMain::appendPrizeLines(const SlotIntTable& lines, const SlotIntArray& indexes) {
    Rules::appendPrizeLines(*this, lines, indexes);
}

// Cells are numbered down each column first: on a board of 3 rows, column 2, row 1 is 2 * 3 + 1 =
// 7. The product is formed in 64 bits before held turns it into the int32_t result.
int32_t Slot_PrizeMain::getPos(int32_t col, int32_t row) const {
    return slotprize::held(int64_t{col} * m_iRowCount + row);
}

// Inverse of getPos for the column: with 3 rows, cell 7 gives 7 / 3 = 2, and getRowIndex gives 7 %
// 3 = 1. The row count is that of the board in use and may be 0, hence the test before dividing.
int32_t Slot_PrizeMain::getColIndex(int32_t pos) const {
    if (m_iRowCount < 1) {
        slotprize::error("getColIndex on a board without rows");
        return 0;
    }
    return pos / m_iRowCount;
}

int32_t Slot_PrizeMain::getRowIndex(int32_t pos) const {
    if (m_iRowCount < 1) {
        slotprize::error("getRowIndex on a board without rows");
        return 0;
    }
    return pos % m_iRowCount;
}

SlotIntArray Slot_PrizeMain::getItemPosByLine(int32_t id, int32_t count) const {
    return Rules::itemPosByLine(*this, id, count);
}

bool Slot_PrizeMain::checkHaveLinePrize(int32_t id, int32_t count) const {
    return Rules::haveLinePrize(*this, id, count);
}

SlotIntArray Slot_PrizeMain::getItemPosByItem(int32_t id) const { return Rules::itemPosByItem(*this, id); }

bool Slot_PrizeMain::checkHave5OfAKind(int32_t count) const { return Rules::haveLineType(*this, count); }

int32_t Slot_PrizeMain::getItemLineBasePrize(int32_t id, int32_t index) const {
    return prizeOf(m_iItemPrizes, id, int64_t{index} + 1, "m_iItemPrizes");
}

// Groups count from 1 and index from 0, so group 1 with index 2 reads row 0 for a count of 3.
// Widening to 64 bits first keeps the -1 and +1 from overflowing.
int32_t Slot_PrizeMain::getMixGroupLineBasePrize(int32_t group, int32_t index) const {
    return prizeOf(m_iMixPrizes, int64_t{group} - 1, int64_t{index} + 1, "m_iMixPrizes");
}

// Does nothing until a first reset has created the result object.
void Slot_PrizeMain::setSmartResult(const SlotIntArray& ids, int32_t slotCount) {
    if (!m_pSlotPrizeResult) return;
    const int64_t len = static_cast<int64_t>(ids.size());
    const int64_t size = int64_t{slotCount} * len;
    if (slotCount < 0 || size > Slot_GameConfig::MAX_LIST_LENGTH) {
        slotprize::error("setSmartResult: " + std::to_string(slotCount) + " slots of " + std::to_string(len) +
                         " symbols refused");
        return;
    }
    SlotIntArray& flags = m_pSlotPrizeResult->iSmartPosFlags;
    // An array that already exists is kept at its own size, which is why the write below tests i
    // against flags.size().
    if (flags.empty()) flags = SlotIntArray(static_cast<size_t>(size));
    std::map<int32_t, int64_t> seen;
    for (int64_t i = 0; i < len; ++i) {
        const int32_t k = ids[static_cast<size_t>(i)];
        const int64_t upTo = ++seen[k];
        // With one slot of 5 symbols and a limit of 3, a symbol first seen at i = 2 gives 1 + 5 -
        // 2 - 1 = 3 and is flagged 1; first seen at i = 3 it gives 2 and is flagged 0. A limit of
        // 0 or less flags every occurrence.
        const int32_t limit = tableAt(m_iSmartUseLimit, k, "m_iSmartUseLimit");
        // Whether k could still reach its limit if every later element showed it.
        const int32_t v = limit <= 0 || upTo + size - i - 1 >= limit ? 1 : 0;
        if (static_cast<uint64_t>(i) < flags.size()) flags[static_cast<size_t>(i)] = v;
    }
}

bool Slot_PrizeMain::checkUseSmartLimit(int32_t id) const {
    return tableAt(m_iSmartUseLimit, id, "m_iSmartUseLimit") > 0;
}
