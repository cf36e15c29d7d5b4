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

void Slot_PrizeMain::evalSpecial(int32_t mode, bool bonus) { Rules::specials(*this, mode, bonus); }

void Slot_PrizeMain::evalScattersAndBonuses() {
    if (m_iScatterMode >= 1 && m_iScatterMode <= 4) evalSpecial(m_iScatterMode, false);
    if (m_iBonusMode >= 1 && m_iBonusMode <= 4) evalSpecial(m_iBonusMode, true);
}

void Slot_PrizeMain::evalPlates() { Rules::plates(*this); }
