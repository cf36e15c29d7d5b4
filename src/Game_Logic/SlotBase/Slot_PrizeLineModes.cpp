// The payline walks (left to right, right to left, weighted mix counts) and
// the ways modes of the slot evaluator.
#include <algorithm>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"

using slotprize::mul;

bool Slot_PrizeMain::judgeLineInfo(PrizeLineInfo& L, PrizeLineInfo& P) const {
    L.bValid = false;
    auto reachesBase = [&](const PrizeLineInfo& r) {
        return r.iItemId >= 0 && r.iItemId < m_iItemCount && r.iLineType >= 1 &&
               r.iLineType >= tableAt(m_iBaseNums, r.iItemId, "m_iBaseNums");
    };
    if (!reachesBase(L)) return false;
    if (!L.bMix) {
        L.iBasePrize = prizeOf(m_iItemPrizes, L.iItemId, L.iLineType, "m_iItemPrizes");
        L.bValid = L.iBasePrize > 0;
    } else {
        bool pPays = false;
        if (reachesBase(P)) {
            P.iBasePrize = prizeOf(m_iItemPrizes, P.iItemId, P.iLineType, "m_iItemPrizes");
            pPays = P.iBasePrize > 0;
        }
        L.iBasePrize = prizeOf(m_iMixPrizes, int64_t{L.iMixGroup} - 1, L.iLineType, "m_iMixPrizes");
        if ((pPays || L.iBasePrize < 1) && P.iBasePrize > L.iBasePrize) {
            L.Copy(P);
            L.bValid = pPays;
        } else {
            L.bValid = L.iBasePrize > 0;
        }
    }
    if (L.bValid) {
        L.iPrize = mul(mul(L.iBasePrize, L.iWildMultiple), L.iExtraMultiple);
        if (isScatterId(L.iItemId)) L.iSLType = L.bMix ? 2 : 1;
    }
    return L.bValid;
}

void Slot_PrizeMain::evalLines(int32_t mode, bool bothSidesTest) {
    const bool m2 = mode == 2, m7 = mode == 7;
    const int32_t cols = m_iColCount;
    PrizeLineInfo L, P, W, PW;
    for (int32_t line = 0; line < m_iRuleCount; ++line) {
        const SlotIntArray* rule = rowAt(m_iLineRules, line, "m_iLineRules");
        if (!rule) continue;
        L.Init();
        P.Init();
        W.Init();
        PW.Init();
        bool seen = false, endedEarly = false, dropped = false;
        int32_t cellsL = 0, cellsW = 0;  // cells counted, whatever their weights
        for (int32_t step = 0; step < cols; ++step) {
            const int32_t col = m2 ? cols - 1 - step : step;
            const int32_t cell = lineCell(*rule, col);
            const int32_t s = symbolAt(cell);
            if (s >= m_iItemCount || judgeGridDisabled(cell)) {
                endedEarly = true;
                break;
            }
            if (s == -1) continue;
            const int32_t w = checkWildMultiple(cell), x = checkExtraMultiple(cell);
            const int32_t g = tableAt(m_iMixLineGroups, s, "m_iMixLineGroups");
            if (L.iItemId == -1) {
                L.iItemId = s;
                L.iMixGroup = g;
            }
            if (m2 && bothSidesTest && w == 0 && seen && tableAt(m_iBothSides, L.iItemId, "m_iBothSides") == 0) {
                dropped = true;
                break;
            }
            const bool match = s == L.iItemId || (g >= 1 && g == L.iMixGroup);
            bool mixCell = match && s != L.iItemId;
            if (m2 && x > 0) L.iExtraMultiple = mul(L.iExtraMultiple, x);
            const int32_t weight = m7 ? tableAt(m_iMixLineNumber, s, "m_iMixLineNumber") : 1;
            if (w < 1) {
                if (!match && seen) {
                    endedEarly = true;
                    break;
                }
                if (!seen) L.iMixGroup = g;
                if (mixCell && !L.bMix) {
                    if (!m7) P.Copy(L);
                    L.bMix = true;
                }
                L.iItemId = s;
                seen = true;
            } else {
                if (!match) {
                    if (tableAt(m_iUseWilds, L.iItemId, "m_iUseWilds") != 1 && seen) {
                        endedEarly = true;
                        break;
                    }
                    mixCell = false;
                }
                if (mode == 1 && x > 0) L.iExtraMultiple = mul(L.iExtraMultiple, x);
                // With the max flag a larger wild replaces the running multiple; a smaller one still multiplies.
                const int32_t m = (m_iUseMaxWildMultiple != 0 && L.iWildMultiple < w) ? 1 : L.iWildMultiple;
                L.iWildMultiple = mul(w, m);
                if (!seen) {
                    if (W.iLineType == 0) {
                        W.iItemId = L.iItemId;
                        W.iMixGroup = L.iMixGroup;
                    }
                    W.iWildMultiple = L.iWildMultiple;
                    if (!m7) W.iExtraMultiple = L.iExtraMultiple;
                    if (mixCell && !W.bMix) {
                        if (!m7) PW.Copy(W);
                        W.bMix = true;
                    }
                    W.iLineType += weight;
                    ++cellsW;
                    if (m7) PW.Copy(W);
                }
            }
            L.iLineType += weight;
            ++cellsL;
            if (m7) P.Copy(L);
        }
        if (dropped || L.iItemId < 0) continue;
        // From the right, a line walked to its end was already paid from the left.
        if (m2 && ((bothSidesTest && tableAt(m_iBothSides, L.iItemId, "m_iBothSides") == 0) || !endedEarly)) continue;

        judgeLineInfo(L, P);
        int32_t cells = m7 ? cellsL : L.iLineType;
        if (m_iFullWildLine == 1) {
            judgeLineInfo(W, PW);
            if (!seen || !L.bValid || (W.bValid && W.iPrize > L.iPrize)) {
                L.Copy(W);
                cells = m7 ? cellsW : W.iLineType;
            }
        }
        if (!L.bValid) continue;

        auto item = initPrizeItem();
        item->iRuleId = line;
        item->iLineType = L.iLineType;
        item->iItemId = L.iItemId;
        item->iCount = 1;
        for (int32_t step = 0; step < std::min(cells, cols); ++step)
            mark(item->iPosFlags, lineCell(*rule, m2 ? cols - 1 - step : step));
        item->iBasePrize = L.iBasePrize;
        item->iWildMultiple = L.iWildMultiple;
        item->iExtraMultiple = L.iExtraMultiple;
        item->iPrize = L.iPrize;
        item->iMixGroup = L.bMix ? L.iMixGroup : 0;
        addPrizeItem(item);
    }
}

void Slot_PrizeMain::addWayItem(int32_t id, int32_t len, int32_t ways, int32_t base, int32_t wild, int32_t prize,
                                const uint8_t* cells, size_t cellCount) {
    auto item = initPrizeItem();
    item->iRuleId = 0;
    item->iLineType = len;
    item->iItemId = id;
    item->iCount = ways;
    for (size_t p = 0; p < cellCount; ++p)
        if (cells[p]) mark(item->iPosFlags, static_cast<int64_t>(p));
    item->iBasePrize = base;
    item->iWildMultiple = wild;
    item->iExtraMultiple = 1;
    item->iPrize = prize;
    addPrizeItem(item);
}

void Slot_PrizeMain::evalWays(bool mode8) {
    const int32_t cols = m_iColCount, rows = m_iRowCount, n = m_iItemCount;
    if (mode8 && cols > MODE8_MAX_COLS) {
        slotprize::error("ways mode 8 refused on a board of " + std::to_string(cols) + " columns (at most " +
                         std::to_string(MODE8_MAX_COLS) + ")");
        return;
    }
    if (n <= 0 || cols <= 0 || rows <= 0) return;
    const size_t g = static_cast<size_t>(cols * rows);
    std::vector<int32_t> run(n, 0), ways(n, 1), hits(n, 0), M(cols, 0), wildCells(cols, 0);
    std::vector<uint8_t> flags(static_cast<size_t>(n) * g, 0);
    for (int32_t c = 0; c < cols; ++c) {
        if (M[c] < 1) M[c] = 1;
        std::fill(hits.begin(), hits.end(), 0);
        for (int32_t row = 0; row < rows; ++row) {
            const int32_t cell = c * rows + row;
            const int32_t s = symbolAt(cell);
            if (s >= n || s == -1 || judgeGridDisabled(cell)) continue;
            auto extend = [&](int32_t k) {
                if (run[k] == c) run[k] = c + 1;
                if (run[k] > c) flags[static_cast<size_t>(k) * g + static_cast<size_t>(cell)] = 1;
                ++hits[k];
            };
            const int32_t w = checkWildMultiple(cell);
            if (w < 1) {
                extend(s);
                continue;
            }
            for (int32_t k = 0; k < n; ++k)
                if (tableAt(m_iUseWilds, k, "m_iUseWilds") == 1) extend(k);
            for (int32_t c2 = c; c2 < cols; ++c2) {
                if (M[c2] < 1) M[c2] = 1;
                if (m_iUseMaxWildMultiple == 0)
                    M[c2] = mul(M[c2], w);
                else if (M[c2] < w)
                    M[c2] = w;
            }
            if (mode8) ++wildCells[c];
        }
        for (int32_t k = 0; k < n; ++k)
            if (run[k] == c + 1) ways[k] = mul(ways[k], hits[k]);
    }
    // Mode 8: the ways made of wild cells alone, in the leading columns that hold wilds.
    int32_t leadWildCols = 0, wildOnlyWays = 1;
    if (mode8)
        for (int32_t c = 0; c < cols && wildCells[c] >= 1; ++c) {
            ++leadWildCols;
            wildOnlyWays = mul(wildOnlyWays, wildCells[c]);
        }
    for (int32_t k = 0; k < n; ++k) {
        const int32_t len = run[k];
        if (len < 1 || len < tableAt(m_iBaseNums, k, "m_iBaseNums")) continue;
        const int32_t base = prizeOf(m_iItemPrizes, k, len, "m_iItemPrizes");
        if (base <= 0) continue;
        int32_t count = ways[k];
        if (mode8 && leadWildCols >= 1 && len == leadWildCols && k != m_iSingleWildId) {
            count = static_cast<int32_t>(std::max<int64_t>(int64_t{count} - wildOnlyWays, INT32_MIN));
            if (count < 1) continue;
        }
        const int32_t wild = tableAt(m_iUseWilds, k, "m_iUseWilds") == 1 ? M[static_cast<size_t>(len - 1)] : 1;
        addWayItem(k, len, count, base, wild, mul(mul(base, count), wild), &flags[static_cast<size_t>(k) * g], g);
    }
}

void Slot_PrizeMain::evalWaysWeighted() {
    const int32_t cols = m_iColCount, rows = m_iRowCount, n = m_iItemCount;
    if (cols > LinkLineInfo::MAX_COLS || int64_t{cols} * rows > LinkLineInfo::MAX_CELLS) {
        slotprize::error("ways mode 4 refused on a board of " + std::to_string(cols) + " x " + std::to_string(rows) +
                         " (at most " + std::to_string(LinkLineInfo::MAX_COLS) + " columns, " +
                         std::to_string(LinkLineInfo::MAX_CELLS) + " cells)");
        return;
    }
    if (n <= 0 || cols <= 0 || rows <= 0) return;
    const size_t g = static_cast<size_t>(cols * rows);
    std::vector<int32_t> run(n, 0), colCount(static_cast<size_t>(n) * cols, 0), S(cols, 0), N(cols, 0);
    std::vector<uint8_t> flags(static_cast<size_t>(n) * g, 0);
    for (int32_t c = 0; c < cols; ++c) {
        for (int32_t row = 0; row < rows; ++row) {
            const int32_t cell = c * rows + row;
            const int32_t s = symbolAt(cell);
            if (s >= n) break;  // ends this column only
            if (s == -1 || judgeGridDisabled(cell)) continue;
            auto extend = [&](int32_t k) {
                if (run[k] == c) run[k] = c + 1;
                if (run[k] > c) flags[static_cast<size_t>(k) * g + static_cast<size_t>(cell)] = 1;
            };
            const int32_t w = checkWildMultiple(cell);
            if (w < 1) {
                extend(s);
                ++colCount[static_cast<size_t>(s) * cols + c];
                continue;
            }
            S[c] = static_cast<int32_t>(std::min<int64_t>(int64_t{S[c]} + w, INT32_MAX));
            ++N[c];
            for (int32_t k = 0; k < n; ++k)
                if (tableAt(m_iUseWilds, k, "m_iUseWilds") == 1) extend(k);
        }
    }
    for (int32_t k = 0; k < n; ++k) {
        const int32_t len = run[k];
        if (len < 1) continue;
        const int32_t base = prizeOf(m_iItemPrizes, k, len, "m_iItemPrizes");
        if (base <= 0 || len < tableAt(m_iBaseNums, k, "m_iBaseNums")) continue;
        const bool usesWilds = tableAt(m_iUseWilds, k, "m_iUseWilds") == 1;
        int32_t multiple = 1, count = 1, wild = 1;
        for (int32_t c = 0; c < len; ++c) {
            const int64_t own = colCount[static_cast<size_t>(k) * cols + c];
            if (usesWilds) {
                multiple = mul(multiple, own + S[c]);
                count = mul(count, own + N[c]);
                if (S[c] > 0) wild = mul(wild, S[c]);
            } else {
                multiple = mul(multiple, own);
                count = mul(count, own);
            }
        }
        addWayItem(k, len, count, base, wild, mul(base, multiple), &flags[static_cast<size_t>(k) * g], g);
    }
}
