// The three-reel line modes, scatters and bonuses, and full-board prizes of
// the slot evaluator (the last two shared with the older framework).
#include <algorithm>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/SlotPrizeRules.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"

using slotprize::mul;
using Rules = slotprize::SlotPrizeRules<Slot_PrizeMain>;

namespace {
int32_t addHeld(int64_t a, int64_t b) { return slotprize::held(a + b); }
}  // namespace

// One line of the three-reel modes as its steps share it; the lists keep
// their room from line to line.
struct Slot_PrizeMain::ThreeReelLine {
    bool m6 = false;
    int32_t cols = 0, n = 0;
    std::vector<int32_t> syms, cells, wilds, line;
    std::vector<Prize_Item_Info> infos;
    std::vector<uint8_t> present, adds;
    PrizeLineInfo L, C;  // C counts the wild cells
    bool mismatch = false, complete = true;
    int32_t amount = 0, kind = 0;
};

void Slot_PrizeMain::evalThreeReels(int32_t mode) {
    ThreeReelLine t;
    t.m6 = mode == 6;
    t.cols = m_iColCount;
    t.n = m_iItemCount;
    if (t.cols <= 0 || t.n <= 0) return;
    t.syms.resize(t.cols);
    t.cells.resize(t.cols);
    t.wilds.resize(t.cols);
    t.line.resize(t.cols);
    t.infos.resize(t.n);
    t.present.resize(t.n);
    t.adds.resize(t.n);
    for (int32_t li = 0; li < m_iRuleCount; ++li) {
        const SlotIntArray* rule = rowAt(m_iLineRules, li, "m_iLineRules");
        if (!rule) continue;
        matchThreeReelLine(*rule, t);
        readThreeReelCells(*rule, t);
        t.amount = 0;
        t.kind = 0;
        if (t.complete) prizeWholeThreeReelLine(t);
        else if (t.mismatch) prizeBrokenThreeReelLine(t);
        if (t.amount <= 0) continue;
        addThreeReelPrize(li, t);
    }
}

// Walks the line from the left: the symbol it names, the wilds on it, and
// whether it runs through (complete) or breaks on another symbol (mismatch).
void Slot_PrizeMain::matchThreeReelLine(const SlotIntArray& rule, ThreeReelLine& t) {
    t.L = PrizeLineInfo{};
    t.C = PrizeLineInfo{};
    t.mismatch = false;
    t.complete = true;
    for (int32_t col = 0; col < t.cols; ++col) {
        const int32_t cell = lineCell(rule, col);
        const int32_t s = symbolAt(cell);
        if (s >= t.n || judgeGridDisabled(cell)) {
            t.complete = false;
            break;
        }
        if (s == -1) continue;
        const int32_t w = checkWildMultiple(cell);
        const bool sameOrFirst = s == t.L.iItemId || t.L.iItemId == -1;
        if (sameOrFirst && w < 1) {
            t.L.iItemId = s;
            if (t.m6) ++t.L.iLineType;
        } else if (w >= 1 && (sameOrFirst || tableAt(m_iUseWilds, t.L.iItemId, "m_iUseWilds") == 1)) {
            t.L.iWildMultiple = mul(t.L.iWildMultiple, w);
            ++t.C.iLineType;
        } else {
            t.mismatch = true;
            t.complete = false;
            break;
        }
    }
}

// The cells, symbols and wild multiples of the whole line, and which symbols
// stand on it.
void Slot_PrizeMain::readThreeReelCells(const SlotIntArray& rule, ThreeReelLine& t) {
    std::fill(t.present.begin(), t.present.end(), 0);
    std::fill(t.adds.begin(), t.adds.end(), 0);
    for (int32_t col = 0; col < t.cols; ++col) {
        t.cells[col] = lineCell(rule, col);
        const int32_t cell = t.cells[col];
        const bool onGrid = cell >= 0 && static_cast<size_t>(cell) < iResult.size();
        t.syms[col] = onGrid ? iResult[static_cast<size_t>(cell)] : slotprize::kNotSymbol;
        t.wilds[col] = onGrid ? checkWildMultiple(cell) : 0;
        const int32_t s = t.syms[col];
        if (s >= 0 && s < t.n) {
            t.infos[s] = Prize_Item_Info{s, 0, cell};
            t.present[s] = 1;
        }
    }
}

// A line that runs through: all wilds (a wild mix), one symbol, or one symbol
// with wilds.
void Slot_PrizeMain::prizeWholeThreeReelLine(ThreeReelLine& t) {
    const int32_t cols = t.cols;
    PrizeLineInfo& L = t.L;
    const int32_t type = t.C.iLineType == cols ? 1 : (t.C.iLineType == 0 ? 2 : 3);
    if (type == 1) {
        if (t.m6) L.iItemId = t.syms[cols - 1];
        t.kind = 1;
        t.amount = 1;
        for (int32_t i = 0; i < m_iWildMixCount; ++i) {
            const SlotIntArray* mix = rowAt(m_iWildMix, i, "m_iWildMix");
            bool same = mix != nullptr;
            for (int32_t col = 0; same && col < cols; ++col)
                same = tableAt(*mix, col, "m_iWildMix") == t.syms[col];
            if (same) {
                t.amount = tableAt(m_iWildMixMultiple, i, "m_iWildMixMultiple");
                break;
            }
        }
    } else if (L.iItemId < 0) {
        t.amount = 0;  // a line of empty cells only
    } else if (type == 2) {
        t.kind = 2;
        t.amount =
            (t.m6 && L.iItemId == m_iEmptyItemId) ? 0 : prizeOf(m_iItemPrizes, L.iItemId, cols, "m_iItemPrizes");
    } else if (t.m6 && L.iItemId == m_iEmptyItemId) {
        t.kind = 9;
        t.amount = L.iWildMultiple;
    } else {
        t.kind = 3;
        t.amount = mul(L.iWildMultiple, prizeOf(m_iItemPrizes, L.iItemId, cols, "m_iItemPrizes"));
    }
}

// A line broken by another symbol: a normal mix of its symbols, else the
// symbols it holds enough of, each with its own prize.
void Slot_PrizeMain::prizeBrokenThreeReelLine(ThreeReelLine& t) {
    countBrokenThreeReelLine(t);
    const bool hasWild = t.C.iLineType > 0;
    const int32_t found = findThreeReelNormalMix(t);
    if (found >= 0) {
        t.amount = tableAt(m_iNormalMixMultiple, found, "m_iNormalMixMultiple");
        t.kind = hasWild ? 5 : 4;
        if (hasWild) t.amount = mul(t.amount, t.L.iWildMultiple);
        return;
    }
    prizeThreeReelSymbols(t, hasWild);
}

// The special symbols and wilds of a broken line; the line to match against
// the mixes has its last wild read as the first symbol.
void Slot_PrizeMain::countBrokenThreeReelLine(ThreeReelLine& t) {
    PrizeLineInfo &L = t.L, &C = t.C;
    if (t.m6) {
        C.iLineType = 0;
        L.iWildMultiple = 1;
    }
    int32_t wildCol = -1;
    for (int32_t col = 0; col < t.cols; ++col) {
        const int32_t s = t.syms[col];
        if (s < 0 || s >= t.n) continue;
        if (isSpecialNumber(s)) {
            ++t.infos[s].iItemNum;
            t.infos[s].iItemIndex = t.cells[col];
        }
        if (checkIsWild(s) > 0) {
            wildCol = col;
            if (t.m6) {
                ++C.iLineType;
                L.iWildMultiple = mul(L.iWildMultiple, t.wilds[col]);
            }
        }
    }
    t.line = t.syms;
    if (wildCol >= 0) t.line[wildCol] = t.syms[0];
}

// The first normal mix (up to five symbols) holding every plain symbol of the
// line; -1 when none does.
int32_t Slot_PrizeMain::findThreeReelNormalMix(const ThreeReelLine& t) const {
    for (int32_t i = 0; i < m_iNormalMixCount; ++i) {
        const SlotIntArray* mix = rowAt(m_iNormalMix, i, "m_iNormalMix");
        if (!mix) continue;
        bool all = true;
        for (int32_t col = 0; all && col < t.cols; ++col) {
            const int32_t s = t.line[col];
            if (s < 0 || s >= t.n || checkIsWild(s) > 0) continue;
            const auto end = mix->begin() + std::min<std::ptrdiff_t>(5, static_cast<std::ptrdiff_t>(mix->size()));
            all = std::find(mix->begin(), end, s) != end;
        }
        if (all) return i;
    }
    return -1;
}

// Each symbol the line holds enough of (a wild adds one to each) pays its
// own prize; the sum pays from 2, with the wilds' multiple when there are any.
void Slot_PrizeMain::prizeThreeReelSymbols(ThreeReelLine& t, bool hasWild) {
    PrizeLineInfo& L = t.L;
    int64_t sum = 0;
    for (int32_t k = 0; k < t.n; ++k) {
        if (!t.present[k]) continue;
        const int32_t count = t.infos[k].iItemNum + (hasWild ? 1 : 0);
        if (count < 1 || count < tableAt(m_iBaseNums, k, "m_iBaseNums")) continue;
        const int32_t p = prizeOf(m_iItemPrizes, k, count, "m_iItemPrizes");
        if (p <= 0) continue;
        sum += p;
        t.infos[k].iItemNum = count;
        L.iItemId = k;
        t.adds[k] = 1;
    }
    const int32_t total = addHeld(sum, 0);
    if (!hasWild) {
        t.kind = 6;
        t.amount = total >= 2 ? total : 0;
    } else if (total >= 2) {
        t.kind = 7;
        t.amount = mul(L.iWildMultiple, total);
    } else {
        t.kind = 8;
        t.amount = L.iWildMultiple;
    }
}

// The prize of line `li` with the cells it lights.
void Slot_PrizeMain::addThreeReelPrize(int32_t li, const ThreeReelLine& t) {
    auto item = initPrizeItem();
    item->iRuleId = li;
    item->iItemId = t.L.iItemId;
    item->iCount = 1;
    item->iBasePrize = t.amount;
    item->iWildMultiple = item->iExtraMultiple = 1;
    item->iPrize = t.amount;
    item->iMixGroup = t.kind;
    item->iLineType = t.m6 ? t.L.iLineType : 0;
    const int32_t kind = t.kind;
    bool firstWild = true;
    for (int32_t col = 0; col < t.cols; ++col) {
        const bool wildCell = t.wilds[col] >= 1;
        bool on = kind <= 5;
        if (kind == 6 || kind == 7) on = t.syms[col] >= 0 && t.syms[col] < t.n && t.adds[t.syms[col]];
        if (kind >= 7 && wildCell && t.C.iLineType > 0 && (t.m6 || firstWild)) on = true;
        if (wildCell) firstWild = false;
        if (on) mark(item->iPosFlags, t.cells[col]);
    }
    addPrizeItem(item);
}

void Slot_PrizeMain::evalSpecial(int32_t mode, bool bonus) { Rules::specials(*this, mode, bonus); }

void Slot_PrizeMain::evalScattersAndBonuses() {
    if (m_iScatterMode >= 1 && m_iScatterMode <= 4) evalSpecial(m_iScatterMode, false);
    if (m_iBonusMode >= 1 && m_iBonusMode <= 4) evalSpecial(m_iBonusMode, true);
}

void Slot_PrizeMain::evalPlates() { Rules::plates(*this); }
