// The classic three-reel line modes (5 and 6) of the older evaluator: a line
// pays only as a whole, by its class 1 to 9.
#include <algorithm>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/SlotPrizeRules.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"

using slotprize::mul;

namespace {
constexpr int32_t kLineIds = 3;  // a classic line holds three cells
}

int32_t Slot_PrizeMain_Old::judgeNormalLineMixIndex(const SlotIntArray& iLineResult) const {
    const int32_t count = countWithin(m_iNormalMixCount, m_iNormalMix.size(), "m_iNormalMixCount");
    for (int32_t n = 0; n < count; ++n) {
        const SlotIntArray* mix = rowAt(m_iNormalMix, n, "m_iNormalMix");
        if (!mix) continue;
        const auto end = mix->begin() + std::min<std::ptrdiff_t>(5, static_cast<std::ptrdiff_t>(mix->size()));
        bool all = true;
        for (int32_t id : iLineResult)
            if (checkIsWild(id) == 0 && std::find(mix->begin(), end, id) == end) {
                all = false;
                break;
            }
        if (all) return n;
    }
    return -1;
}

int32_t Slot_PrizeMain_Old::judgeWildLineMixIndex(const SlotIntArray& iLineResult) const {
    const int32_t count = countWithin(m_iWildMixCount, m_iWildMix.size(), "m_iWildMixCount");
    for (int32_t n = 0; n < count; ++n) {
        const SlotIntArray* mix = rowAt(m_iWildMix, n, "m_iWildMix");
        if (!mix) continue;
        bool same = true;
        // Here wilds are compared by id and position, so {8, 9, 8} does not accept 9, 8, 8. A mix
        // shorter than the line fails; extra entries at its end are ignored.
        for (size_t k = 0; same && k < iLineResult.size(); ++k)
            same = k < mix->size() && (*mix)[k] == iLineResult[k];
        if (same) return n;
    }
    return -1;
}

void Slot_PrizeMain_Old::classicLines(bool m6) {
    const int32_t cols = m_iColCount, items = m_iItemCount;
    // The line's ids are kept in an array of kLineIds entries, so a wider grid would write past
    // its end.
    if (cols > kLineIds) {
        prizeError("classic line mode refused on a grid of " + std::to_string(cols) + " columns (at most 3)");
        return;
    }
    if (cols <= 0 || items <= 0) return;
    auto isWildId = [&](int32_t id) {
        return slotprize::SlotPrizeRules<Slot_PrizeMain_Old>::among(*this, m_iWildId, m_iWildCount, id, "m_iWildId");
    };
    // These buffers are reused for each line. present and summed are cleared every time; an old
    // record in infos is harmless because it is read only where present is set.
    std::vector<Prize_Item_Info_Old> infos(static_cast<size_t>(items));
    std::vector<uint8_t> present(static_cast<size_t>(items)), summed(static_cast<size_t>(items));
    std::vector<int32_t> cells(static_cast<size_t>(cols)), wilds(static_cast<size_t>(cols));

    for (int32_t j = 0; j < m_iRuleCount; ++j) {
        const SlotIntArray* rule = rowAt(m_iLineRules, j, "m_iLineRules");
        if (!rule) continue;
        // 1. The first walk.
        int32_t L = -1, wildMultiple = 1, wildCount = 0, realCount = 0, counted = 0, cls = 0;
        bool mixed = false, ended = false;
        for (int32_t k = 0; k < cols; ++k) {
            const int32_t pos = lineCell(*rule, k);
            const int32_t id = symbolAt(pos);
            // An id past the item range or a disabled cell ends the walk with class 0, so the line
            // pays nothing unless it was already found to be mixed.
            if (id >= items || judgeGridDisabled(pos)) {
                ended = true;
                break;
            }
            // An empty cell is passed over without being counted, so the line can no longer reach
            // classes 1 to 3, which need every column.
            if (id == -1) continue;
            const int32_t w = checkWildMultiple(pos);
            // A second item makes the line mixed, and so does a wild after an item whose
            // m_iUseWilds entry is not 1.
            if (id != L && L != -1 && (w < 1 || tableAt(m_iUseWilds, L, "m_iUseWilds") != 1)) {
                mixed = true;
                break;
            }
            if ((id == L || L == -1) && w < 1) {
                L = id;
                ++realCount;
            } else {
                // Only wild cells get here, since a different plain item has already left the
                // loop. Wilds of 2 and 3 beside one item give a multiple of 6.
                wildMultiple = mul(wildMultiple, w);
                ++wildCount;
            }
            ++counted;
        }
        // Class 1 is all wilds, class 2 one item without wilds, class 3 one item completed by
        // wilds.
        if (!mixed && !ended && counted == cols) cls = wildCount >= cols ? 1 : wildCount > 0 ? 3 : 2;

        // 2. The line ids and one record per item on the line.
        SlotIntArray ids(static_cast<size_t>(kLineIds));
        std::fill(present.begin(), present.end(), 0);
        std::fill(summed.begin(), summed.end(), 0);
        // The first walk may have stopped early, so this one reads every column again. Records
        // start with a count of 0, and only special items are counted up in step 3.
        for (int32_t k = 0; k < cols; ++k) {
            cells[static_cast<size_t>(k)] = lineCell(*rule, k);
            const int32_t pos = cells[static_cast<size_t>(k)];
            const int32_t id = symbolAt(pos);
            ids[static_cast<size_t>(k)] = id;
            wilds[static_cast<size_t>(k)] = checkWildMultiple(pos);
            if (id >= 0 && id < items) {
                infos[static_cast<size_t>(id)] = Prize_Item_Info_Old{id, 0, pos};
                present[static_cast<size_t>(id)] = 1;
            }
        }

        // Step 3 may overwrite a wild's id in ids, while the cell flags at the end need the ids as
        // they lay on the line.
        const SlotIntArray onLine(ids.vec());
        // 3. A mixed line: mixes, then the special items' sums.
        int32_t prize = 0;
        if (mixed) {
            // Mode 6 counts the wilds again over the whole line; mode 5 keeps those met before the
            // walk broke off. For 4, 7, wild the break comes at 7, so mode 5 has no wild and mode
            // 6 has one.
            if (m6) {
                wildCount = 0;
                wildMultiple = 1;
            }
            int32_t first = -1, wildAt = -1;
            for (int32_t k = 0; k < cols; ++k) {
                const int32_t id = ids[static_cast<size_t>(k)];
                if (first == -1 && id != -1) first = id;
                if (id >= 0 && id < items && isSpecialNumber(id)) {
                    Prize_Item_Info_Old& rec = infos[static_cast<size_t>(id)];
                    ++rec.iItemNum;
                    rec.iItemId = id;
                    rec.iItemIndex = cells[static_cast<size_t>(k)];
                }
                if (isWildId(id)) {
                    wildAt = k;
                    if (m6) {
                        ++wildCount;
                        wildMultiple = mul(wildMultiple, wilds[static_cast<size_t>(k)]);
                    }
                }
            }
            // The last wild found takes the first non-empty id before the mixes are tried: 4, 7,
            // wild becomes 4, 7, 4.
            if (wildAt >= 0) ids[static_cast<size_t>(wildAt)] = first;
            const int32_t n = judgeNormalLineMixIndex(ids);
            if (n >= 0) {
                const int32_t multiple = tableAt(m_iNormalMixMultiple, n, "m_iNormalMixMultiple");
                cls = wildCount < 1 ? 4 : 5;
                prize = cls == 4 ? multiple : mul(multiple, wildMultiple);
            } else {
                int64_t sum = 0;
                for (int32_t m = 0; m < items; ++m) {
                    if (!present[static_cast<size_t>(m)]) continue;
                    Prize_Item_Info_Old& rec = infos[static_cast<size_t>(m)];
                    const int32_t c = rec.iItemNum;
                    const int32_t base = tableAt(m_iBaseNums, m, "m_iBaseNums");
                    if (wildCount < 1) {
                        // A record never counted has no run to price.
                        if (c < 1 || c < base || prizeOf(m_iItemPrizes, m, int64_t{c} + 1, "m_iItemPrizes") < 1)
                            continue;
                        sum += prizeOf(m_iItemPrizes, m, c, "m_iItemPrizes");
                    } else {
                        // The wild completes every such item.
                        if (c + 1 < base || prizeOf(m_iItemPrizes, m, int64_t{c} + 1, "m_iItemPrizes") < 1) continue;
                        sum += prizeOf(m_iItemPrizes, m, int64_t{c} + 1, "m_iItemPrizes");
                        rec.iItemNum = c + 1;
                    }
                    // The item reported for the line is the summed one with the highest id, as the
                    // loop runs upwards.
                    L = m;
                    summed[static_cast<size_t>(m)] = 1;
                }
                const int32_t total = slotprize::held(sum);
                if (wildCount < 1) {
                    cls = total >= 2 ? 6 : 0;
                    prize = total >= 2 ? total : 0;
                } else {
                    // With a wild, a total of 2 or more is multiplied, otherwise the wild multiple
                    // pays alone. For a multiple of 2, a total of 5 gives class 7 and 10, and a
                    // total of 1 gives class 8 and 2.
                    cls = total >= 2 ? 7 : 8;
                    prize = total >= 2 ? mul(wildMultiple, total) : wildMultiple;
                }
            }
        } else if (cls == 1) {
            // The walk sets no item when every cell is wild, so mode 6 reports the last cell's id
            // and mode 5 keeps -1. Without a matching wild mix the line pays 1.
            if (m6) L = ids[static_cast<size_t>(cols - 1)];
            const int32_t k = judgeWildLineMixIndex(ids);
            prize = k >= 0 ? tableAt(m_iWildMixMultiple, k, "m_iWildMixMultiple") : 1;
        } else if (cls == 2) {
            prize = (m6 && L == m_iEmptyItemId) ? 0 : prizeOf(m_iItemPrizes, L, cols, "m_iItemPrizes");
        } else if (cls == 3) {
            // In mode 6 a line of the empty item pays nothing by itself, but with wilds it becomes
            // class 9 and pays their multiple alone.
            if (m6 && L == m_iEmptyItemId) {
                cls = 9;
                prize = wildMultiple;
            } else {
                prize = mul(wildMultiple, prizeOf(m_iItemPrizes, L, cols, "m_iItemPrizes"));
            }
        }
        if (cls == 0 || prize <= 0) continue;

        // 5. The prize and its cells.
        auto item = initPrizeItem();
        item->iRuleId = j;
        item->iItemId = L;
        item->iCount = 1;
        item->iBasePrize = prize;
        // The wild multiple is already part of prize, so it is recorded as 1 here.
        item->iWildMultiple = 1;
        item->iExtraMultiple = 1;
        item->iPrize = prize;
        item->iMixGroup = cls;
        item->iLineType = m6 ? realCount : 0;
        bool firstWild = true;
        // Classes 6 to 9 flag the summed items' cells and the wild cells (mode 5: the first wild cell).
        const bool wildsFlagged = cls >= 7 || (cls == 6 && wildCount >= 1);
        for (int32_t k = 0; k < cols; ++k) {
            const int32_t id = onLine[static_cast<size_t>(k)];
            const bool wildCell = wilds[static_cast<size_t>(k)] >= 1;
            bool on = cls <= 5;
            if (cls == 6 || cls == 7) on = id >= 0 && id < items && summed[static_cast<size_t>(id)];
            if (wildsFlagged && wildCell && (m6 || cls == 9 || firstWild)) on = true;
            // Cleared only after the test above, so that the first wild cell itself still passes
            // it. In mode 5, a class 7 line with wilds in columns 0 and 2 flags column 0 as its
            // wild.
            if (wildCell) firstWild = false;
            if (on) mark(item->iPosFlags, cells[static_cast<size_t>(k)]);
        }
        addPrizeItem(item);
    }
}
