// The three-reel line modes, scatters and bonuses, and full-board prizes of
// the slot evaluator.
#include <algorithm>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"

using slotprize::mul;

namespace {
int32_t addHeld(int64_t a, int64_t b) { return slotprize::held(a + b); }
}  // namespace

void Slot_PrizeMain::evalThreeReels(int32_t mode) {
    const bool m6 = mode == 6;
    const int32_t cols = m_iColCount, n = m_iItemCount;
    if (cols <= 0 || n <= 0) return;
    std::vector<int32_t> syms(cols), cells(cols), wilds(cols), line(cols);
    std::vector<Prize_Item_Info> infos(n);
    std::vector<uint8_t> present(n), adds(n);
    for (int32_t li = 0; li < m_iRuleCount; ++li) {
        const SlotIntArray* rule = rowAt(m_iLineRules, li, "m_iLineRules");
        if (!rule) continue;
        PrizeLineInfo L, C;  // C counts the wild cells
        bool mismatch = false, complete = true;
        for (int32_t col = 0; col < cols; ++col) {
            const int32_t cell = lineCell(*rule, col);
            const int32_t s = symbolAt(cell);
            if (s >= n || judgeGridDisabled(cell)) {
                complete = false;
                break;
            }
            if (s == -1) continue;
            const int32_t w = checkWildMultiple(cell);
            const bool sameOrFirst = s == L.iItemId || L.iItemId == -1;
            if (sameOrFirst && w < 1) {
                L.iItemId = s;
                if (m6) ++L.iLineType;
            } else if (w >= 1 && (sameOrFirst || tableAt(m_iUseWilds, L.iItemId, "m_iUseWilds") == 1)) {
                L.iWildMultiple = mul(L.iWildMultiple, w);
                ++C.iLineType;
            } else {
                mismatch = true;
                complete = false;
                break;
            }
        }
        std::fill(present.begin(), present.end(), 0);
        std::fill(adds.begin(), adds.end(), 0);
        for (int32_t col = 0; col < cols; ++col) {
            cells[col] = lineCell(*rule, col);
            const int32_t cell = cells[col];
            const bool onGrid = cell >= 0 && static_cast<size_t>(cell) < iResult.size();
            syms[col] = onGrid ? iResult[static_cast<size_t>(cell)] : slotprize::kNotSymbol;
            wilds[col] = onGrid ? checkWildMultiple(cell) : 0;
            const int32_t s = syms[col];
            if (s >= 0 && s < n) {
                infos[s] = Prize_Item_Info{s, 0, cell};
                present[s] = 1;
            }
        }

        int32_t amount = 0, kind = 0;
        if (complete) {
            const int32_t type = C.iLineType == cols ? 1 : (C.iLineType == 0 ? 2 : 3);
            if (type == 1) {
                if (m6) L.iItemId = syms[cols - 1];
                kind = 1;
                amount = 1;
                for (int32_t i = 0; i < m_iWildMixCount; ++i) {
                    const SlotIntArray* mix = rowAt(m_iWildMix, i, "m_iWildMix");
                    bool same = mix != nullptr;
                    for (int32_t col = 0; same && col < cols; ++col)
                        same = tableAt(*mix, col, "m_iWildMix") == syms[col];
                    if (same) {
                        amount = tableAt(m_iWildMixMultiple, i, "m_iWildMixMultiple");
                        break;
                    }
                }
            } else if (L.iItemId < 0) {
                amount = 0;  // a line of empty cells only
            } else if (type == 2) {
                kind = 2;
                amount = (m6 && L.iItemId == m_iEmptyItemId) ? 0 : prizeOf(m_iItemPrizes, L.iItemId, cols, "m_iItemPrizes");
            } else if (m6 && L.iItemId == m_iEmptyItemId) {
                kind = 9;
                amount = L.iWildMultiple;
            } else {
                kind = 3;
                amount = mul(L.iWildMultiple, prizeOf(m_iItemPrizes, L.iItemId, cols, "m_iItemPrizes"));
            }
        } else if (mismatch) {
            if (m6) {
                C.iLineType = 0;
                L.iWildMultiple = 1;
            }
            int32_t wildCol = -1;
            for (int32_t col = 0; col < cols; ++col) {
                const int32_t s = syms[col];
                if (s < 0 || s >= n) continue;
                if (isSpecialNumber(s)) {
                    ++infos[s].iItemNum;
                    infos[s].iItemIndex = cells[col];
                }
                if (checkIsWild(s) > 0) {
                    wildCol = col;
                    if (m6) {
                        ++C.iLineType;
                        L.iWildMultiple = mul(L.iWildMultiple, wilds[col]);
                    }
                }
            }
            line = syms;
            if (wildCol >= 0) line[wildCol] = syms[0];
            const bool hasWild = C.iLineType > 0;
            int32_t found = -1;
            for (int32_t i = 0; i < m_iNormalMixCount && found < 0; ++i) {
                const SlotIntArray* mix = rowAt(m_iNormalMix, i, "m_iNormalMix");
                if (!mix) continue;
                bool all = true;
                for (int32_t col = 0; all && col < cols; ++col) {
                    const int32_t s = line[col];
                    if (s < 0 || s >= n || checkIsWild(s) > 0) continue;
                    const auto end = mix->begin() + std::min<std::ptrdiff_t>(5, static_cast<std::ptrdiff_t>(mix->size()));
                    all = std::find(mix->begin(), end, s) != end;
                }
                if (all) found = i;
            }
            if (found >= 0) {
                amount = tableAt(m_iNormalMixMultiple, found, "m_iNormalMixMultiple");
                kind = hasWild ? 5 : 4;
                if (hasWild) amount = mul(amount, L.iWildMultiple);
            } else {
                int64_t sum = 0;
                for (int32_t k = 0; k < n; ++k) {
                    if (!present[k]) continue;
                    const int32_t count = infos[k].iItemNum + (hasWild ? 1 : 0);
                    if (count < 1 || count < tableAt(m_iBaseNums, k, "m_iBaseNums")) continue;
                    const int32_t p = prizeOf(m_iItemPrizes, k, count, "m_iItemPrizes");
                    if (p <= 0) continue;
                    sum += p;
                    infos[k].iItemNum = count;
                    L.iItemId = k;
                    adds[k] = 1;
                }
                const int32_t total = addHeld(sum, 0);
                if (!hasWild) {
                    kind = 6;
                    amount = total >= 2 ? total : 0;
                } else if (total >= 2) {
                    kind = 7;
                    amount = mul(L.iWildMultiple, total);
                } else {
                    kind = 8;
                    amount = L.iWildMultiple;
                }
            }
        }
        if (amount <= 0) continue;

        auto item = initPrizeItem();
        item->iRuleId = li;
        item->iItemId = L.iItemId;
        item->iCount = 1;
        item->iBasePrize = amount;
        item->iWildMultiple = item->iExtraMultiple = 1;
        item->iPrize = amount;
        item->iMixGroup = kind;
        item->iLineType = m6 ? L.iLineType : 0;
        bool firstWild = true;
        for (int32_t col = 0; col < cols; ++col) {
            const bool wildCell = wilds[col] >= 1;
            bool on = kind <= 5;
            if (kind == 6 || kind == 7) on = syms[col] >= 0 && syms[col] < n && adds[syms[col]];
            if (kind >= 7 && wildCell && C.iLineType > 0 && (m6 || firstWild)) on = true;
            if (wildCell) firstWild = false;
            if (on) mark(item->iPosFlags, cells[col]);
        }
        addPrizeItem(item);
    }
}

void Slot_PrizeMain::evalSpecial(int32_t mode, bool bonus) {
    Slot_PrizeResult& r = *m_pSlotPrizeResult;
    const int32_t mix = bonus ? m_iBonusMix : m_iScatterMix;
    const int32_t serial = bonus ? m_iBonusSerial : m_iScatterSerial;
    const SlotIntArray& byCols = bonus ? m_iBonusByCols : m_iScatterByCols;
    const SlotIntArray& multiples = bonus ? m_iBonusMultiples : m_iScatterMultiples;
    const SlotIntArray& prizes = bonus ? m_iBonusPrizes : m_iScatterPrizes;
    SlotIntArray& colFlags = bonus ? r.iBonusColFlags : r.iScatterColFlags;
    SlotIntArray& posFlags = bonus ? r.iBonusPosFlags : r.iScatterPosFlags;
    int32_t& count = bonus ? r.iBonusCount : r.iScatterCount;
    int32_t& multiple = bonus ? r.iBonusMultiple : r.iScatterMultiple;
    int32_t& prize = bonus ? r.iBonusPrize : r.iScatterPrize;
    int32_t noBell = 0;
    int32_t& bell = bonus ? noBell : r.iScatterBell;
    auto isId = [&](int32_t s) { return bonus ? isBonusId(s) : isScatterId(s); };
    const int32_t cols = m_iColCount, rows = m_iRowCount;

    auto walk = [&](const SlotIntArray& rule, bool fromRight) {
        PrizeScatterInfo rec;
        bool ended = false, onlySpecial = true;
        for (int32_t step = 0; step < cols; ++step) {
            const int32_t col = fromRight ? cols - 1 - step : step;
            const int32_t cell = lineCell(rule, col);
            const int32_t s = symbolAt(cell);
            if (s >= m_iItemCount || judgeGridDisabled(cell)) {
                ended = true;
                break;
            }
            if (s == -1) continue;
            if (!isId(s)) {
                onlySpecial = false;
                continue;
            }
            if (rec.iItemId == -1)
                rec.iItemId = s;
            else if (s != rec.iItemId && mix != 1) {
                ended = true;
                break;
            }
            ++rec.iLinkNum;
            mark(colFlags, col);
            mark(posFlags, cell);
            bell = std::max(bell, rec.iLinkNum);
        }
        // A line full of them pays once, from the left.
        if (rec.iLinkNum >= 1 && (!fromRight || ended || !onlySpecial))
            multiple = addHeld(multiple, tableAt(multiples, rec.iLinkNum - 1, bonus ? "m_iBonusMultiples" : "m_iScatterMultiples"));
    };

    if (mode == 1 || mode == 2) {
        for (int32_t line = 0; line < m_iRuleCount; ++line)
            if (const SlotIntArray* rule = rowAt(m_iLineRules, line, "m_iLineRules")) walk(*rule, false);
        if (mode == 2) {
            for (int32_t line = 0; line < m_iRuleCount; ++line)
                if (const SlotIntArray* rule = rowAt(m_iLineRules, line, "m_iLineRules")) walk(*rule, true);
        }
    } else {
        int32_t fixedId = -1, columns = 0, chain = 0;
        bool broken = false;
        for (int32_t col = 0; col < cols; ++col) {
            if (tableAt(byCols, col, bonus ? "m_iBonusByCols" : "m_iScatterByCols") != 1) continue;
            int32_t found = 0;
            for (int32_t row = 0; row < rows; ++row) {
                const int32_t cell = col * rows + row;
                const int32_t s = symbolAt(cell);
                if (!isId(s)) continue;
                if (fixedId == -1) fixedId = s;
                if (s != fixedId && mix != 1) continue;
                mark(colFlags, col);
                mark(posFlags, cell);
                ++count;
                ++found;
            }
            if (found > 0) {
                const int32_t step = mode == 3 ? 1 : found;
                columns += step;
                if (!broken) {
                    chain += step;
                    bell += step;
                }
            } else if (serial == 1) {
                broken = true;
            }
        }
        const char* mName = bonus ? "m_iBonusMultiples" : "m_iScatterMultiples";
        if (chain >= 1) multiple = addHeld(multiple, tableAt(multiples, chain - 1, mName));
        if (columns >= 1) prize = addHeld(prize, tableAt(prizes, columns - 1, bonus ? "m_iBonusPrizes" : "m_iScatterPrizes"));
    }
    if (multiple > 0 || prize > 0)
        for (size_t p = 0; p < posFlags.size() && p < r.iPosFlags.size(); ++p)
            if (posFlags[p] == 1) r.iPosFlags[p] = 1;
    if (!bonus) bell = multiple > 0 ? 3 : std::min(bell, 2);
}

void Slot_PrizeMain::evalScattersAndBonuses() {
    if (m_iScatterMode >= 1 && m_iScatterMode <= 4) evalSpecial(m_iScatterMode, false);
    if (m_iBonusMode >= 1 && m_iBonusMode <= 4) evalSpecial(m_iBonusMode, true);
}

void Slot_PrizeMain::evalPlates() {
    Slot_PrizeResult& r = *m_pSlotPrizeResult;
    const int32_t total = m_iColCount * m_iRowCount, n = m_iItemCount;
    const size_t g = static_cast<size_t>(std::max(m_iGridCount, 0));
    if (m_bItemPlatePrize) {
        SlotIntArray marks(g);
        int32_t plate = -1, ref = -1, multiple = 1;
        bool set = false, ok = true;
        for (int32_t pos = 0; pos < total && ok; ++pos) {
            const int32_t s = symbolAt(pos);
            if (s >= n) {
                ok = false;
                break;
            }
            if (judgeGridDisabled(pos)) continue;
            if (!set) {
                ref = pos;
                if (s != -1) {
                    plate = s;
                    set = true;
                }
            }
            if (s == -1) continue;
            // Leading wilds take the first ordinary symbol.
            if (checkWildMultiple(ref) >= 1) {
                plate = s;
                ref = pos;
            }
            const int32_t w = checkWildMultiple(pos);
            if (s != plate && !(w >= 1 && tableAt(m_iUseWilds, plate, "m_iUseWilds") == 1)) {
                ok = false;
                break;
            }
            mark(marks, pos);
            if (w > 1) multiple = mul(multiple, w);
        }
        if (ok && plate >= 0 && plate < n) {
            const int32_t platePrize = tableAt(m_iItemPlatePrizes, plate, "m_iItemPlatePrizes");
            if (platePrize > 0) {
                r.iPosFlags = marks;
                r.iItemPlateId = plate;
                r.iItemPlatePrize = mul(multiple, platePrize);
                return;
            }
        }
    }
    for (int32_t kind = 0; kind < m_iSpecialPlateCount; ++kind) {
        const SlotIntArray* types = rowAt(m_iSpecialPlateTypes, kind, "m_iSpecialPlateTypes");
        if (!types) continue;
        SlotIntArray marks(g);
        int32_t multiple = 1;
        bool ok = true;
        for (int32_t pos = 0; pos < total; ++pos) {
            const int32_t s = symbolAt(pos);
            if (s >= n) {
                ok = false;
                break;
            }
            if (s == -1 || judgeGridDisabled(pos)) continue;
            bool inKind = false;
            for (size_t t = 0; t < 5 && t < types->size() && (*types)[t] != -1; ++t) inKind = inKind || (*types)[t] == s;
            const int32_t w = checkWildMultiple(pos);
            if (!inKind && !(w >= 1 && tableAt(m_iUseWilds, s, "m_iUseWilds") == 1)) {
                ok = false;
                break;
            }
            mark(marks, pos);
            if (w > 1) multiple = mul(multiple, w);
        }
        if (!ok || total < 1) continue;
        const int32_t last = symbolAt(total - 1);
        if (last < 0 || last >= n || tableAt(m_iItemPlatePrizes, last, "m_iItemPlatePrizes") <= 0) continue;
        r.iPosFlags = marks;
        r.iSpecialPlateType = kind;
        r.iSpecialPlatePrize = mul(multiple, tableAt(m_iSpecialPlatePrizes, kind, "m_iSpecialPlatePrizes"));
        return;
    }
}
