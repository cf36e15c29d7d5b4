/*
 * Turns a finished board into prizes: lines, ways and linkedWays record items through the
 * evaluator, specials adds the scatter or bonus award, and plates handles whole-board awards. The
 * functions are static and keep nothing themselves; they read tables from the evaluator passed in
 * and write to its result. buildLists copies that result into the prize lists, so it has to run
 * after the steps that fill it, and appendPrizeLines extends the lists later. Grid walks number
 * cells down each column (col * rows + row), and -1 is an empty cell.
 */
#pragma once
// The prize rules both slot frameworks evaluate alike: payline walks and their
// judging, ways and linked ways, scatter and bonus walks, full boards, the
// prize-line lists and the prize queries. Each evaluator (E) befriends
// SlotPrizeRules<E> and gives it:
// - its tables and result fields under the shared names;
// - the cell and table readers symbolAt, tableAt, rowAt, prizeOf, mark,
//   lineCell, isScatterId, isBonusId, judgeGridDisabled, checkWildMultiple,
//   checkExtraMultiple, initPrizeItem, addPrizeItem and prizeError (the table
//   readers may forward to the ones below);
// - its record types LineInfo, ScatterInfo and LinkInfo;
// - the switches for where its rules part:
//     kWeightedLines       line mode 7 (cells weighted by m_iMixLineNumber)
//     kMaxWildFlag         m_iUseMaxWildMultiple
//     kWaysMode8           ways mode 8 (wild-only ways taken off)
//     kRightExtraWhenTaken the right-hand walk multiplies extras only at cells
//                          it takes (else at every cell it reaches)
//     kWaysStopAtBadId     an id past the item count ends a ways column
//                          (else it is passed over)
//     kColumnSpecialsSkipBad the column scatter and bonus walks pass over
//                          disabled cells and ids past the item count
//     kSpecialPlateOwnPrize a special plate pays when its own prize is above
//                          0 (else when the last cell's item-plate prize is)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Value.h"

namespace slotprize {

// Rule and item indexes count up from 0, so negative values keep these entries apart from them in
// the same index list. Plates use further negative ranges, set in buildLists.
constexpr int32_t kScatterIndex = -1, kBonusIndex = -2, kAllIndex = -3;

// Wall-clock milliseconds, for the evaluation's own timing line.
inline int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

using IntArray = engine::Array<int32_t>;
using IntTable = engine::Array<IntArray>;

// Sets in target every cell that line flags; cells past the target are logged.
template <class Report>
void setInto(IntArray& target, const IntArray& line, Report&& report) {
    const size_t n = std::min(target.size(), line.size());
    for (size_t p = 0; p < n; ++p)
        if (line[p] > 0) target[p] = 1;
    // The first set flag past the target is reported and ends the scan, so an oversized line gives
    // one log entry and not one per cell. Unset entries out there go unreported.
    for (size_t p = target.size(); p < line.size(); ++p)
        if (line[p] > 0) {
            report("line position " + std::to_string(p) + " outside the grid of " + std::to_string(target.size()));
            break;
        }
}

// Holds no data, so one instantiation per evaluator type is enough. The switches are constants of
// E, which lets a rule be decided at compile time and, under if constexpr, lets an evaluator leave
// out the fields that rule reads.
template <class E>
struct SlotPrizeRules {
    using Line = typename E::LineInfo;

    // Entries of a per-cell array; an evaluator may hold script-set sizes to its limits (gridSize).
    static size_t cellCount(const E& e) {
        // An evaluator without gridSize() still compiles and falls back to m_iGridCount. A
        // negative count becomes 0 first, because casting it straight to size_t would give an
        // enormous array size.
        if constexpr (requires { e.gridSize(); })
            return e.gridSize();
        else
            return static_cast<size_t>(std::max(e.m_iGridCount, 0));
    }

    // Readers of the tables: an index outside its table reads 0, or no row (logged).
    static int32_t tableAt(const E& e, const IntArray& table, int64_t index, const char* name) {
        // The index is 64-bit so that callers can subtract 1 from a count or group without
        // wrapping. The sign is tested before the cast, since a negative index cast to unsigned
        // would be a huge number.
        if (index >= 0 && static_cast<uint64_t>(index) < table.size()) return table[static_cast<size_t>(index)];
        e.prizeError(std::string(name) + "[" + std::to_string(index) + "] outside its table of " +
                     std::to_string(table.size()));
        return 0;
    }
    // Returns a pointer into the table itself, so it is valid only while that table is not resized
    // or replaced. Callers must handle null, which stands for a row that does not exist.
    static const IntArray* rowAt(const E& e, const IntTable& table, int64_t index, const char* name) {
        if (index >= 0 && static_cast<uint64_t>(index) < table.size()) return &table[static_cast<size_t>(index)];
        e.prizeError(std::string(name) + " row " + std::to_string(index) + " outside its table of " +
                     std::to_string(table.size()));
        return nullptr;
    }
    // Entry count - 1 of row id: the prize of a run of count.
    static int32_t prizeOf(const E& e, const IntTable& table, int64_t id, int64_t count, const char* name) {
        // A run of 3 reads entry 2. A count of 0 asks for entry -1, which is logged and pays 0,
        // and a missing row pays 0 as well.
        const IntArray* row = rowAt(e, table, id, name);
        return row ? tableAt(e, *row, count - 1, name) : 0;
    }
    // The position is 64-bit and checked against the flags given, not against the board, so an
    // array smaller than the board logs the extra cells. Marking a cell twice changes nothing.
    static void mark(const E& e, IntArray& flags, int64_t pos) {
        if (pos >= 0 && static_cast<uint64_t>(pos) < flags.size())
            flags[static_cast<size_t>(pos)] = 1;
        else
            e.prizeError("position " + std::to_string(pos) + " outside flags of " + std::to_string(flags.size()));
    }
    // The cell of a line in a column; -1 past the line.
    static int32_t lineCell(const IntArray& rule, int32_t col) {
        // -1 lies outside the grid, and by the convention of kNotSymbol such a cell reads as a
        // huge id. A rule shorter than the board therefore ends the walk at its last cell.
        return col >= 0 && static_cast<size_t>(col) < rule.size() ? rule[static_cast<size_t>(col)] : -1;
    }
    // Whether id is one of the first count entries of list.
    static bool among(const E& e, const IntArray& list, int32_t count, int32_t id, const char* name) {
        // The count comes from the caller, not from the list. Keep it within the list, because a
        // missing entry reads 0 and would then equal id 0.
        for (int32_t i = 0; i < count; ++i)
            if (tableAt(e, list, i, name) == id) return true;
        return false;
    }

    // The two lines an evaluation logs when its print switch is 1.
    static void logPrizes(const E& e, const char* file, int line) {
        // m_pSlotPrizeResult is dereferenced directly, so a result has to exist before this is
        // called.
        LogManager::getInst()->Log("==================slot_prizemain  iScatterPrize:" +
                                       std::to_string(e.m_pSlotPrizeResult->iScatterPrize) +
                                       "       iBonusPrize:" + std::to_string(e.m_pSlotPrizeResult->iBonusPrize),
                                   file, line);
    }
    static void logTime(int64_t start, int64_t end, const char* file, int line) {
        // Both times are wall-clock readings, so an adjustment of the system clock in between
        // shows up in the difference.
        LogManager::getInst()->Log("=========================Slot_PrizeMain_start:" + std::to_string(start) +
                                       "    end:" + std::to_string(end) + "    Msecond:" + std::to_string(end - start),
                                   file, line);
    }

    static int32_t maxWildFlag(const E& e) {
        // if constexpr keeps m_iUseMaxWildMultiple out of evaluators that have no such field; for
        // them wild multiples are simply multiplied together.
        if constexpr (E::kMaxWildFlag)
            return e.m_iUseMaxWildMultiple;
        else
            return 0;
    }

    static int32_t weightOf(const E& e, int32_t s) {
        // A cell may add more or less than 1 to the run length here, which is why lines counts
        // cells separately from iLineType.
        if constexpr (E::kWeightedLines)
            return e.tableAt(e.m_iMixLineNumber, s, "m_iMixLineNumber");
        else
            return 1;
    }

    // Prices a walked run. L is the run itself and P the snapshot lines kept beside it; when L
    // mixes items of one group, the better of the mixed prize and P's own item prize wins, and L
    // is overwritten if that is P. The return value repeats L.bValid.
    static bool judgeLineInfo(const E& e, Line& L, Line& P) {
        L.bValid = false;
        // The id range test comes first and shields the table reads after it: a record that took
        // no item still holds -1 and fails here without logging an error.
        auto reachesBase = [&](const Line& r) {
            return r.iItemId >= 0 && r.iItemId < e.m_iItemCount && r.iLineType >= 1 &&
                   r.iLineType >= e.tableAt(e.m_iBaseNums, r.iItemId, "m_iBaseNums");
        };
        if (!reachesBase(L)) return false;
        if (!L.bMix) {
            L.iBasePrize = e.prizeOf(e.m_iItemPrizes, L.iItemId, L.iLineType, "m_iItemPrizes");
            L.bValid = L.iBasePrize > 0;
        } else {
            bool pPays = false;
            if (reachesBase(P)) {
                // P is priced from the item table, since it stands for a run of one item. If it
                // misses its base number, its iBasePrize is left untouched and pPays stays false.
                P.iBasePrize = e.prizeOf(e.m_iItemPrizes, P.iItemId, P.iLineType, "m_iItemPrizes");
                pPays = P.iBasePrize > 0;
            }
            // Mix groups count from 1 and table rows from 0, so group 2 reads row 1.
            L.iBasePrize = e.prizeOf(e.m_iMixPrizes, int64_t{L.iMixGroup} - 1, L.iLineType, "m_iMixPrizes");
            // Base prizes are compared, before any multiple. If three of one item pay 50 and the
            // mixed run of five pays 20, L becomes the run of three; on a tie the mixed run stays.
            if ((pPays || L.iBasePrize < 1) && P.iBasePrize > L.iBasePrize) {
                L.Copy(P);
                L.bValid = pPays;
            } else {
                L.bValid = L.iBasePrize > 0;
            }
        }
        if (L.bValid) {
            // The multiples are read after the possible copy, so they belong to the run that won.
            // Base 50 with wild multiple 2 and extra multiple 3 gives 300, and each product is
            // held at the 32-bit limits.
            L.iPrize = mul(mul(L.iBasePrize, L.iWildMultiple), L.iExtraMultiple);
            if (e.isScatterId(L.iItemId)) L.iSLType = L.bMix ? 2 : 1;
        }
        return L.bValid;
    }

    // Payline modes 1 (from the left), 2 (from the right) and 7 (weighted).
    static void lines(E& e, int32_t mode, bool bothSidesTest) {
        const bool m2 = mode == 2, m7 = E::kWeightedLines && mode == 7;
        const bool extraWhenTaken = E::kRightExtraWhenTaken;
        const int32_t cols = e.m_iColCount;
        // L is the running line and W the part made of leading wilds alone. P and PW are their
        // snapshots, which judgeLineInfo weighs against the mixed run.
        Line L, P, W, PW;
        for (int32_t line = 0; line < e.m_iRuleCount; ++line) {
            const IntArray* rule = e.rowAt(e.m_iLineRules, line, "m_iLineRules");
            if (!rule) continue;
            L.Init();
            P.Init();
            W.Init();
            PW.Init();
            // seen turns true at the first ordinary item. Until then the line consists of wilds
            // and can still become a line of whichever item comes next.
            bool seen = false, endedEarly = false, dropped = false;
            int32_t cellsL = 0, cellsW = 0;  // cells counted, whatever their weights
            for (int32_t step = 0; step < cols; ++step) {
                const int32_t col = m2 ? cols - 1 - step : step;
                // The walk goes by step, not by column, so one loop serves both directions. On 5
                // columns mode 2 visits 4, 3, 2, 1, 0.
                const int32_t cell = e.lineCell(*rule, col);
                const int32_t s = e.symbolAt(cell);
                // This must come before the table reads below, which use s as an index. A disabled
                // cell ends the line just as an unknown id does.
                if (s >= e.m_iItemCount || e.judgeGridDisabled(cell)) {
                    endedEarly = true;
                    break;
                }
                // An empty cell neither ends the run nor adds to its length.
                if (s == -1) continue;
                const int32_t w = e.checkWildMultiple(cell), x = e.checkExtraMultiple(cell);
                const int32_t g = e.tableAt(e.m_iMixLineGroups, s, "m_iMixLineGroups");
                // The first filled cell names the line, even if it is a wild. That name is
                // provisional: the ordinary branch replaces it when an item turns up.
                if (L.iItemId == -1) {
                    L.iItemId = s;
                    L.iMixGroup = g;
                }
                // Decided at the second ordinary cell and against the item held so far. Waiting
                // until after the walk would not do, because a cell of the same mix group may by
                // then have replaced L.iItemId with an item that does pay from both sides.
                if (m2 && bothSidesTest && w == 0 && seen &&
                    e.tableAt(e.m_iBothSides, L.iItemId, "m_iBothSides") == 0) {
                    dropped = true;
                    break;
                }
                // Group 0 means no group, so two different items that both have group 0 do not
                // match.
                const bool match = s == L.iItemId || (g >= 1 && g == L.iMixGroup);
                bool mixCell = match && s != L.iItemId;
                // Runs before the match is judged, so the extra of the cell that ends the run is
                // multiplied in too. The other setting waits until the cell has been accepted.
                if (m2 && !extraWhenTaken && x > 0) L.iExtraMultiple = mul(L.iExtraMultiple, x);
                const int32_t weight = m7 ? weightOf(e, s) : 1;
                if (w < 1) {
                    // Before any ordinary item has been seen a mismatch is fine, because only
                    // wilds came before and the line takes on this item.
                    if (!match && seen) {
                        endedEarly = true;
                        break;
                    }
                    if (!seen) L.iMixGroup = g;
                    if (mixCell && !L.bMix) {
                        // The snapshot has to be taken before bMix is set and before this cell is
                        // counted. With A A B of one group, P keeps two A while L goes on as a
                        // mixed run of three. Mode 7 refreshes P after each counted cell instead.
                        if (!m7) P.Copy(L);
                        L.bMix = true;
                    }
                    L.iItemId = s;
                    seen = true;
                    if (m2 && extraWhenTaken && x > 0) L.iExtraMultiple = mul(L.iExtraMultiple, x);
                } else {
                    if (!match) {
                        // Only an item whose m_iUseWilds entry is 1 may continue over a wild.
                        // While nothing ordinary has been seen, a differing wild is accepted
                        // regardless.
                        if (e.tableAt(e.m_iUseWilds, L.iItemId, "m_iUseWilds") != 1 && seen) {
                            endedEarly = true;
                            break;
                        }
                        mixCell = false;
                    }
                    // In mode 1 this is the only place extras count, so just the extras on wild
                    // cells multiply a line from the left. Mode 7 leaves extras out.
                    if ((mode == 1 || (m2 && extraWhenTaken)) && x > 0) L.iExtraMultiple = mul(L.iExtraMultiple, x);
                    // With the max flag a larger wild replaces the running multiple; a smaller one still multiplies.
                    const int32_t m = (maxWildFlag(e) != 0 && L.iWildMultiple < w) ? 1 : L.iWildMultiple;
                    // With the flag on, a running 2 meeting a wild of 3 becomes 3, while a running
                    // 3 meeting a wild of 2 becomes 6. With it off, both orders give 6.
                    L.iWildMultiple = mul(w, m);
                    // W grows only while the line is all wilds and freezes at the first ordinary
                    // item, so it describes the leading wilds alone. Until that moment L holds the
                    // same multiples, which is why they can be copied across.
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
                // Mode 7 keeps P equal to the full run, so a mixed line is priced by the item
                // table and by the mix table at the same weighted length.
                if (m7) P.Copy(L);
            }
            // An item id below 0 means the walk met no filled cell before it stopped, so there is
            // nothing to price.
            if (dropped || L.iItemId < 0) continue;
            // From the right, a line walked to its end was already paid from the left.
            if (m2 && ((bothSidesTest && e.tableAt(e.m_iBothSides, L.iItemId, "m_iBothSides") == 0) || !endedEarly))
                continue;

            judgeLineInfo(e, L, P);
            // Read after judging, since L may have become the shorter P and then covers fewer
            // cells. In mode 7 iLineType is a sum of weights and cannot serve as a cell count, so
            // cellsL is used.
            int32_t cells = m7 ? cellsL : L.iLineType;
            if (e.m_iFullWildLine == 1) {
                judgeLineInfo(e, W, PW);
                // The leading wilds replace the line if it has no ordinary item, does not pay, or
                // pays less. Three wilds worth 50 followed by an A that makes four A worth 10 are
                // paid as three wilds; on equal prizes the ordinary line stays.
                if (!seen || !L.bValid || (W.bValid && W.iPrize > L.iPrize)) {
                    L.Copy(W);
                    cells = m7 ? cellsW : W.iLineType;
                }
            }
            if (!L.bValid) continue;

            auto item = e.initPrizeItem();
            item->iRuleId = line;
            item->iLineType = L.iLineType;
            item->iItemId = L.iItemId;
            item->iCount = 1;
            // Steps run from the side the walk started on, and the cap at cols keeps the count
            // within the board.
            for (int32_t step = 0; step < std::min(cells, cols); ++step)
                e.mark(item->iPosFlags, e.lineCell(*rule, m2 ? cols - 1 - step : step));
            item->iBasePrize = L.iBasePrize;
            item->iWildMultiple = L.iWildMultiple;
            item->iExtraMultiple = L.iExtraMultiple;
            item->iPrize = L.iPrize;
            // A group is reported only for a line paid as mixed, so 0 tells readers that a single
            // item won, even if that item belongs to a group.
            item->iMixGroup = L.bMix ? L.iMixGroup : 0;
            e.addPrizeItem(item);
        }
    }

    // A ways item: rule 0, extra multiple 1, cells from one item's flags.
    static void addWayItem(E& e, int32_t id, int32_t len, int32_t ways, int32_t base, int32_t wild, int32_t prize,
                           const uint8_t* cells, size_t cellsGiven) {
        // Ways have no payline, hence rule 0; the item id is what tells these entries apart. cells
        // points at one item's slice of the caller's flag table and must hold at least cellsGiven
        // entries.
        auto item = e.initPrizeItem();
        item->iRuleId = 0;
        item->iLineType = len;
        item->iItemId = id;
        item->iCount = ways;
        for (size_t p = 0; p < cellsGiven; ++p)
            if (cells[p]) e.mark(item->iPosFlags, static_cast<int64_t>(p));
        item->iBasePrize = base;
        item->iWildMultiple = wild;
        item->iExtraMultiple = 1;
        item->iPrize = prize;
        e.addPrizeItem(item);
    }

    // Ways modes 3 and (where the evaluator has it) 8.
    static void ways(E& e, bool mode8, int32_t mode8MaxCols) {
        // An evaluator without the switch treats a request for mode 8 as mode 3.
        mode8 = mode8 && E::kWaysMode8;
        const int32_t cols = e.m_iColCount, rows = e.m_iRowCount, n = e.m_iItemCount;
        if (mode8 && cols > mode8MaxCols) {
            e.prizeError("ways mode 8 refused on a board of " + std::to_string(cols) + " columns (at most " +
                         std::to_string(mode8MaxCols) + ")");
            return;
        }
        if (n <= 0 || cols <= 0 || rows <= 0) return;
        const size_t g = static_cast<size_t>(cols * rows);
        // run[k] is how many columns from the left item k reaches without a gap, waysOf[k] the
        // product of its hits per column, and M[c] the wild multiple for a run ending at column c.
        std::vector<int32_t> run(n, 0), waysOf(n, 1), hits(n, 0), M(cols, 0), wildCells(cols, 0);
        // One slice of g cells per item: the flag of item k at a cell sits at k * g + cell.
        std::vector<uint8_t> flags(static_cast<size_t>(n) * g, 0);
        for (int32_t c = 0; c < cols; ++c) {
            if (M[c] < 1) M[c] = 1;
            std::fill(hits.begin(), hits.end(), 0);
            for (int32_t row = 0; row < rows; ++row) {
                const int32_t cell = c * rows + row;
                const int32_t s = e.symbolAt(cell);
                if (s >= n && E::kWaysStopAtBadId) break;
                if (s >= n || s == -1 || e.judgeGridDisabled(cell)) continue;
                // The first hit in a column moves the run from c to c + 1, and further hits only
                // add flags. An item that missed a column stays behind c for good, so its later
                // cells are neither flagged nor counted as ways.
                auto extend = [&](int32_t k) {
                    if (run[k] == c) run[k] = c + 1;
                    if (run[k] > c) flags[static_cast<size_t>(k) * g + static_cast<size_t>(cell)] = 1;
                    ++hits[k];
                };
                const int32_t w = e.checkWildMultiple(cell);
                if (w < 1) {
                    extend(s);
                    continue;
                }
                // A wild extends the items that use wilds and nothing else. Its own id gains a run
                // from it only if that id is itself set to use wilds.
                for (int32_t k = 0; k < n; ++k)
                    if (e.tableAt(e.m_iUseWilds, k, "m_iUseWilds") == 1) extend(k);
                // The multiple is carried into this column and those to its right, but not to the
                // left. With wilds of 2 in column 1 and 3 in column 2, M is 1, 2, 6, so a run of
                // two columns pays double and a run of three sixfold. The max flag makes the last
                // value 3.
                for (int32_t c2 = c; c2 < cols; ++c2) {
                    if (M[c2] < 1) M[c2] = 1;
                    if (maxWildFlag(e) == 0)
                        M[c2] = mul(M[c2], w);
                    else if (M[c2] < w)
                        M[c2] = w;
                }
                if (mode8) ++wildCells[c];
            }
            // Done once the column is complete, and only for items that reached it. Hits of 2, 1
            // and 3 in three columns make 6 ways.
            for (int32_t k = 0; k < n; ++k)
                if (run[k] == c + 1) waysOf[k] = mul(waysOf[k], hits[k]);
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
            // Length 0 is skipped first; otherwise an item with a base number of 0 would ask for
            // the prize of a run of 0.
            if (len < 1 || len < e.tableAt(e.m_iBaseNums, k, "m_iBaseNums")) continue;
            const int32_t base = e.prizeOf(e.m_iItemPrizes, k, len, "m_iItemPrizes");
            if (base <= 0) continue;
            int32_t count = waysOf[k];
            if constexpr (E::kWaysMode8) {
                // A run longer than the leading wild columns crosses a column without wilds, so
                // each of its ways holds an ordinary cell and nothing is taken off. At equal
                // length, hits of 3 and 2 with 1 and 2 wilds among them leave 6 - 2 = 4 ways. The
                // single wild's own item keeps its full count.
                if (mode8 && leadWildCols >= 1 && len == leadWildCols && k != e.m_iSingleWildId) {
                    count = static_cast<int32_t>(std::max<int64_t>(int64_t{count} - wildOnlyWays, INT32_MIN));
                    if (count < 1) continue;
                }
            }
            // len - 1 is the last column of the run, so wilds further to the right do not raise
            // this prize.
            const int32_t wild = e.tableAt(e.m_iUseWilds, k, "m_iUseWilds") == 1 ? M[static_cast<size_t>(len - 1)] : 1;
            addWayItem(e, k, len, count, base, wild, mul(mul(base, count), wild), &flags[static_cast<size_t>(k) * g],
                       g);
        }
    }

    // Linked ways (mode 4): a wild cell counts by its multiple.
    static void linkedWays(E& e) {
        using Link = typename E::LinkInfo;
        const int32_t cols = e.m_iColCount, rows = e.m_iRowCount, n = e.m_iItemCount;
        // The product is taken in 64 bits so that a very large board is refused here and does not
        // overflow before the comparison.
        if (cols > Link::MAX_COLS || int64_t{cols} * rows > Link::MAX_CELLS) {
            e.prizeError("ways mode 4 refused on a board of " + std::to_string(cols) + " x " + std::to_string(rows) +
                         " (at most " + std::to_string(Link::MAX_COLS) + " columns, " +
                         std::to_string(Link::MAX_CELLS) + " cells)");
            return;
        }
        if (n <= 0 || cols <= 0 || rows <= 0) return;
        const size_t g = static_cast<size_t>(cols * rows);
        // S[c] sums the wild multiples in a column and N[c] counts the wild cells. They stay apart
        // because the prize uses the first and the reported number of ways the second.
        std::vector<int32_t> run(n, 0), colCount(static_cast<size_t>(n) * cols, 0), S(cols, 0), N(cols, 0);
        std::vector<uint8_t> flags(static_cast<size_t>(n) * g, 0);
        for (int32_t c = 0; c < cols; ++c) {
            for (int32_t row = 0; row < rows; ++row) {
                const int32_t cell = c * rows + row;
                const int32_t s = e.symbolAt(cell);
                if (s >= n) break;  // ends this column only
                if (s == -1 || e.judgeGridDisabled(cell)) continue;
                auto extend = [&](int32_t k) {
                    if (run[k] == c) run[k] = c + 1;
                    if (run[k] > c) flags[static_cast<size_t>(k) * g + static_cast<size_t>(cell)] = 1;
                };
                const int32_t w = e.checkWildMultiple(cell);
                if (w < 1) {
                    // colCount is raised even for an item whose run has already broken; that does
                    // no harm, as the payout loop reads only the columns inside the run.
                    extend(s);
                    ++colCount[static_cast<size_t>(s) * cols + c];
                    continue;
                }
                // Added in 64 bits and capped, because two large multiples could pass the 32-bit
                // limit. Here wilds in one column add up, whereas ways multiplies them.
                S[c] = static_cast<int32_t>(std::min<int64_t>(int64_t{S[c]} + w, INT32_MAX));
                ++N[c];
                for (int32_t k = 0; k < n; ++k)
                    if (e.tableAt(e.m_iUseWilds, k, "m_iUseWilds") == 1) extend(k);
            }
        }
        for (int32_t k = 0; k < n; ++k) {
            const int32_t len = run[k];
            if (len < 1) continue;
            const int32_t base = e.prizeOf(e.m_iItemPrizes, k, len, "m_iItemPrizes");
            if (base <= 0 || len < e.tableAt(e.m_iBaseNums, k, "m_iBaseNums")) continue;
            const bool usesWilds = e.tableAt(e.m_iUseWilds, k, "m_iUseWilds") == 1;
            int32_t multiple = 1, count = 1, wild = 1;
            // Two item cells in column 0, then one item cell and a wild of 3 in column 1, give
            // multiple 2 * (1 + 3) = 8 and count 2 * (1 + 1) = 4. With a base of 5 the prize is
            // 40.
            for (int32_t c = 0; c < len; ++c) {
                const int64_t own = colCount[static_cast<size_t>(k) * cols + c];
                if (usesWilds) {
                    multiple = mul(multiple, own + S[c]);
                    count = mul(count, own + N[c]);
                    // Recorded on the item for information only. The wild multiples are already
                    // inside multiple, so bringing this into the prize would count them twice.
                    if (S[c] > 0) wild = mul(wild, S[c]);
                } else {
                    multiple = mul(multiple, own);
                    count = mul(count, own);
                }
            }
            addWayItem(e, k, len, count, base, wild, mul(base, multiple), &flags[static_cast<size_t>(k) * g], g);
        }
    }

    // Scatter (bonus false) or bonus rule of modes 1 to 4.
    static void specials(E& e, int32_t mode, bool bonus) {
        // The references below bind to either the scatter or the bonus fields, so one body serves
        // both and writes straight into the result. The result has to exist, and sums add to
        // whatever the fields already hold.
        auto& r = *e.m_pSlotPrizeResult;
        const int32_t mix = bonus ? e.m_iBonusMix : e.m_iScatterMix;
        const int32_t serial = bonus ? e.m_iBonusSerial : e.m_iScatterSerial;
        const IntArray& byCols = bonus ? e.m_iBonusByCols : e.m_iScatterByCols;
        const IntArray& multiples = bonus ? e.m_iBonusMultiples : e.m_iScatterMultiples;
        const IntArray& prizes = bonus ? e.m_iBonusPrizes : e.m_iScatterPrizes;
        IntArray& colFlags = bonus ? r.iBonusColFlags : r.iScatterColFlags;
        IntArray& posFlags = bonus ? r.iBonusPosFlags : r.iScatterPosFlags;
        int32_t& count = bonus ? r.iBonusCount : r.iScatterCount;
        int32_t& multiple = bonus ? r.iBonusMultiple : r.iScatterMultiple;
        int32_t& prize = bonus ? r.iBonusPrize : r.iScatterPrize;
        // The bonus has no bell field, so its bell goes to this local and is dropped at the end.
        int32_t noBell = 0;
        int32_t& bell = bonus ? noBell : r.iScatterBell;
        auto isId = [&](int32_t s) { return bonus ? e.isBonusId(s) : e.isScatterId(s); };
        const char* multiplesName = bonus ? "m_iBonusMultiples" : "m_iScatterMultiples";
        const int32_t cols = e.m_iColCount, rows = e.m_iRowCount;

        auto walk = [&](const IntArray& rule, bool fromRight) {
            typename E::ScatterInfo rec;
            rec.Init();
            bool ended = false, onlySpecial = true;
            for (int32_t step = 0; step < cols; ++step) {
                const int32_t col = fromRight ? cols - 1 - step : step;
                const int32_t cell = e.lineCell(rule, col);
                const int32_t s = e.symbolAt(cell);
                // Unlike an ordinary item, which is merely passed over, an unknown id or a
                // disabled cell stops the walk. Specials beyond it on this line do not count.
                if (s >= e.m_iItemCount || e.judgeGridDisabled(cell)) {
                    ended = true;
                    break;
                }
                if (s == -1) continue;
                if (!isId(s)) {
                    onlySpecial = false;
                    continue;
                }
                // The first special fixes the id for this line. Another id then ends the walk
                // unless mixing is on.
                if (rec.iItemId == -1)
                    rec.iItemId = s;
                else if (s != rec.iItemId && mix != 1) {
                    ended = true;
                    break;
                }
                ++rec.iLinkNum;
                e.mark(colFlags, col);
                e.mark(posFlags, cell);
                bell = std::max(bell, rec.iLinkNum);
            }
            // A line full of them pays once, from the left.
            if (rec.iLinkNum >= 1 && (!fromRight || ended || !onlySpecial))
                multiple = held(int64_t{multiple} + e.tableAt(multiples, rec.iLinkNum - 1, multiplesName));
        };

        if (mode == 1 || mode == 2) {
            for (int32_t line = 0; line < e.m_iRuleCount; ++line)
                if (const IntArray* rule = e.rowAt(e.m_iLineRules, line, "m_iLineRules")) walk(*rule, false);
            if (mode == 2) {
                for (int32_t line = 0; line < e.m_iRuleCount; ++line)
                    if (const IntArray* rule = e.rowAt(e.m_iLineRules, line, "m_iLineRules")) walk(*rule, true);
            }
        } else {
            // columns gathers the specials of the whole board for the prize, while chain stops
            // growing once broken and feeds the multiple. fixedId lasts across columns, so without
            // mixing the first special found decides for the board.
            int32_t fixedId = -1, columns = 0, chain = 0;
            bool broken = false;
            for (int32_t col = 0; col < cols; ++col) {
                // A column that is switched off is passed over entirely, so it cannot break the
                // chain either.
                if (e.tableAt(byCols, col, bonus ? "m_iBonusByCols" : "m_iScatterByCols") != 1) continue;
                int32_t found = 0;
                for (int32_t row = 0; row < rows; ++row) {
                    const int32_t cell = col * rows + row;
                    const int32_t s = e.symbolAt(cell);
                    if (E::kColumnSpecialsSkipBad && (s >= e.m_iItemCount || e.judgeGridDisabled(cell))) continue;
                    if (!isId(s)) continue;
                    if (fixedId == -1) fixedId = s;
                    if (s != fixedId && mix != 1) continue;
                    e.mark(colFlags, col);
                    e.mark(posFlags, cell);
                    ++count;
                    ++found;
                }
                if (found > 0) {
                    // Mode 3 counts a column once and mode 4 counts its cells. With finds of 2, 0,
                    // 1 and serial on, mode 4 has columns 3 and chain 2 and so reads prizes[2] and
                    // multiples[1]; mode 3 has 2 and 1 and reads prizes[1] and multiples[0].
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
            if (chain >= 1) multiple = held(int64_t{multiple} + e.tableAt(multiples, chain - 1, multiplesName));
            if (columns >= 1)
                prize = held(int64_t{prize} +
                             e.tableAt(prizes, columns - 1, bonus ? "m_iBonusPrizes" : "m_iScatterPrizes"));
        }
        // Flags join the overall ones only when something was paid. Specials that did not pay stay
        // marked in their own flags alone.
        if (multiple > 0 || prize > 0)
            for (size_t p = 0; p < posFlags.size() && p < r.iPosFlags.size(); ++p)
                if (posFlags[p] == 1) r.iPosFlags[p] = 1;
        // 3 is reserved for a scatter multiple that was won, so without one the value is cut to at
        // most 2, however many scatters were found.
        if (!bonus) bell = multiple > 0 ? 3 : std::min(bell, 2);
    }

    static void wildColFlags(E& e) {
        // May be called before any result exists and then does nothing.
        if (!e.m_pSlotPrizeResult) return;
        IntArray& flags = e.m_pSlotPrizeResult->iWildColFlags;
        for (int32_t col = 0; col < e.m_iColCount; ++col) {
            int32_t wilds = 0;
            for (int32_t row = 0; row < e.m_iRowCount; ++row) {
                const int32_t pos = col * e.m_iRowCount + row;
                // Disabled and empty cells are not counted, so a single one keeps its column from
                // being flagged.
                if (e.judgeGridDisabled(pos) || e.symbolAt(pos) == -1) continue;
                if (e.checkWildMultiple(pos) >= 1) ++wilds;
            }
            // Without the row test, a board with no rows would have 0 wilds equal to 0 rows and
            // flag its columns.
            if (e.m_iRowCount > 0 && wilds == e.m_iRowCount && static_cast<size_t>(col) < flags.size())
                flags[static_cast<size_t>(col)] = 1;
        }
    }

    // Whole-board awards: the item plate, then the special plates.
    static void plates(E& e) {
        auto& r = *e.m_pSlotPrizeResult;
        const int32_t total = e.m_iColCount * e.m_iRowCount, n = e.m_iItemCount;
        const size_t g = cellCount(e);
        if (e.m_bItemPlatePrize) {
            IntArray marks(g);
            // ref is the cell that gave the plate its item. As long as that cell is a wild, the
            // next filled cell may still rename the plate.
            int32_t plate = -1, ref = -1, multiple = 1;
            bool set = false, ok = true;
            for (int32_t pos = 0; pos < total && ok; ++pos) {
                const int32_t s = e.symbolAt(pos);
                if (s >= n) {
                    ok = false;
                    break;
                }
                if (e.judgeGridDisabled(pos)) continue;
                if (!set) {
                    ref = pos;
                    if (s != -1) {
                        plate = s;
                        set = true;
                    }
                }
                if (s == -1) continue;
                // Leading wilds take the first ordinary item.
                if (e.checkWildMultiple(ref) >= 1) {
                    plate = s;
                    ref = pos;
                }
                const int32_t w = e.checkWildMultiple(pos);
                if (s != plate && !(w >= 1 && e.tableAt(e.m_iUseWilds, plate, "m_iUseWilds") == 1)) {
                    ok = false;
                    break;
                }
                e.mark(marks, pos);
                if (w > 1) multiple = mul(multiple, w);
            }
            // plate is still -1 if the board had no filled, enabled cell, and such a board must
            // not index the prize table.
            if (ok && plate >= 0 && plate < n) {
                const int32_t platePrize = e.tableAt(e.m_iItemPlatePrizes, plate, "m_iItemPlatePrizes");
                if (platePrize > 0) {
                    // Assigned, not merged: the overall flags gathered earlier are replaced by
                    // those of the plate. Returning here means that a paid item plate rules out
                    // the special plates.
                    r.iPosFlags = marks;
                    r.iItemPlateId = plate;
                    r.iItemPlatePrize = mul(multiple, platePrize);
                    return;
                }
            }
        }
        // Kinds are tried in table order and the first that pays ends the search, so their order
        // is their priority.
        for (int32_t kind = 0; kind < e.m_iSpecialPlateCount; ++kind) {
            const IntArray* types = e.rowAt(e.m_iSpecialPlateTypes, kind, "m_iSpecialPlateTypes");
            if (!types) continue;
            IntArray marks(g);
            int32_t multiple = 1;
            bool ok = true;
            for (int32_t pos = 0; pos < total; ++pos) {
                const int32_t s = e.symbolAt(pos);
                if (s >= n) {
                    ok = false;
                    break;
                }
                if (s == -1 || e.judgeGridDisabled(pos)) continue;
                bool inKind = false;
                // At most five types are read, and a -1 closes the list early, so entries behind
                // it are ignored.
                for (size_t t = 0; t < 5 && t < types->size() && (*types)[t] != -1; ++t)
                    inKind = inKind || (*types)[t] == s;
                const int32_t w = e.checkWildMultiple(pos);
                // The wild test looks at the wild's own m_iUseWilds entry, because a special plate
                // has no single item to ask. The item plate asks the plate's item instead.
                if (!inKind && !(w >= 1 && e.tableAt(e.m_iUseWilds, s, "m_iUseWilds") == 1)) {
                    ok = false;
                    break;
                }
                e.mark(marks, pos);
                if (w > 1) multiple = mul(multiple, w);
            }
            // total has to be at least 1 before the last cell is read; an empty board would also
            // pass the loop without a single check.
            if (!ok || total < 1) continue;
            if constexpr (!E::kSpecialPlateOwnPrize) {
                const int32_t last = e.symbolAt(total - 1);
                if (last < 0 || last >= n || e.tableAt(e.m_iItemPlatePrizes, last, "m_iItemPlatePrizes") <= 0) continue;
            }
            const int32_t own = e.tableAt(e.m_iSpecialPlatePrizes, kind, "m_iSpecialPlatePrizes");
            if (E::kSpecialPlateOwnPrize && own <= 0) continue;
            r.iPosFlags = marks;
            r.iSpecialPlateType = kind;
            r.iSpecialPlatePrize = mul(multiple, own);
            return;
        }
    }

    // The prize list (items, scatter, bonus, plate, union) and the merged list.
    static void buildLists(E& e) {
        const auto& r = *e.m_pSlotPrizeResult;
        const int32_t n = e.iPrizeItemIndex;
        const bool s = r.iScatterMultiple > 0 || r.iScatterPrize > 0;
        const bool b = r.iBonusMultiple > 0 || r.iBonusPrize > 0;
        const bool p = r.iItemPlatePrize > 0 || r.iSpecialPlatePrize > 0;
        // With nothing won the lists stay empty, and appendPrizeLines relies on that to know there
        // is no union entry yet.
        if (n + s + b + p == 0) return;

        // The entries after the items, shared by both lists.
        std::vector<std::pair<IntArray, int32_t>> tail;
        if (s) tail.emplace_back(r.iScatterPosFlags, kScatterIndex);
        if (b) tail.emplace_back(r.iBonusPosFlags, kBonusIndex);
        // The id is folded into a negative index: item plate 4 becomes -104 and special plate 2
        // becomes -1002. An item plate takes precedence over a special one.
        if (r.iItemPlatePrize >= 1)
            tail.emplace_back(r.iPosFlags, -100 - r.iItemPlateId);
        else if (r.iSpecialPlatePrize >= 1)
            tail.emplace_back(r.iPosFlags, -1000 - r.iSpecialPlateType);
        tail.emplace_back(r.iPosFlags, kAllIndex);

        for (int32_t i = 0; i < n; ++i) {
            const auto& item = *r.items[static_cast<size_t>(i)];
            e.iPrizeLines.push_back(item.iPosFlags);
            // In mode 3 each item has rule 0, so the item id is given as the index instead.
            e.iLineIndexs.push_back(e.m_iLineMode == 3 ? item.iItemId : item.iRuleId);
        }
        for (const auto& [flags, index] : tail) {
            e.iPrizeLines.push_back(flags);
            e.iLineIndexs.push_back(index);
        }
        // The lists are appended to and not cleared here, so they should be empty on entry. The
        // merged pair is filled only when merging is switched on.
        if (e.m_iMergeLines != 1) return;

        std::map<int32_t, std::pair<IntArray, IntArray>> byItem;  // in item-id order
        for (int32_t i = 0; i < n; ++i) {
            const auto& item = *r.items[static_cast<size_t>(i)];
            auto [it, made] = byItem.try_emplace(item.iItemId);
            if (made) it->second.first = IntArray(cellCount(e));
            setInto(it->second.first, item.iPosFlags, [&](const std::string& t) { e.prizeError(t); });
            IntArray& rules = it->second.second;
            // Ways items all have rule 0, so this check also keeps 0 from being listed repeatedly
            // for one item.
            if (std::find(rules.begin(), rules.end(), item.iRuleId) == rules.end()) rules.push_back(item.iRuleId);
        }
        for (auto& [id, entry] : byItem) {
            e.iMergePrizeLines.push_back(entry.first);
            e.iMergeLineIndexs.push_back(entry.second);
        }
        for (const auto& [flags, index] : tail) {
            e.iMergePrizeLines.push_back(flags);
            e.iMergeLineIndexs.push_back(IntArray{index});
        }
    }

    static void appendPrizeLines(E& e, const IntTable& lines, const IntArray& indexes) {
        if (!e.m_pSlotPrizeResult) {
            e.prizeError("appendPrizeLines before any result; lines dropped");
            return;
        }
        // Lines and indexes are read in parallel below, so unequal counts are refused before
        // anything has been changed.
        if (lines.size() != indexes.size()) {
            e.prizeError("appendPrizeLines: " + std::to_string(lines.size()) + " lines with " +
                         std::to_string(indexes.size()) + " indexes; dropped");
            return;
        }
        auto report = [&](const std::string& t) { e.prizeError(t); };
        const size_t g = cellCount(e);
        IntArray& posFlags = e.m_pSlotPrizeResult->iPosFlags;
        // Added to the overall flags as well, so the result also shows the new lines' cells.
        for (const IntArray& line : lines) setInto(posFlags, line, report);

        IntTable newLines;
        IntArray newIndexs;
        // An empty list has no last entry to step back from, so the union is built from the new
        // lines alone and added under kAllIndex.
        if (e.iPrizeLines.empty()) {
            IntArray all(g);
            for (size_t i = 0; i < lines.size(); ++i) {
                newLines.push_back(lines[i]);
                newIndexs.push_back(indexes[i]);
                setInto(all, lines[i], report);
            }
            newLines.push_back(all);
            newIndexs.push_back(kAllIndex);
        } else {
            // Everything except the union is copied, then come the new lines, then the union
            // widened by their cells. Entries 2, 7, -3 with a new index 9 become 2, 7, 9, -3.
            newLines.vec().assign(e.iPrizeLines.begin(), e.iPrizeLines.end() - 1);
            newIndexs.vec().assign(e.iLineIndexs.begin(), e.iLineIndexs.end() - 1);
            IntArray last = e.iPrizeLines.vec().back();
            for (size_t i = 0; i < lines.size(); ++i) {
                newLines.push_back(lines[i]);
                newIndexs.push_back(indexes[i]);
                setInto(last, lines[i], report);
            }
            newLines.push_back(last);
            newIndexs.push_back(e.iLineIndexs.vec().back());
        }
        e.iPrizeLines = newLines;
        e.iLineIndexs = newIndexs;

        if (e.m_iMergeLines != 1) return;
        auto& merged = e.iMergePrizeLines.vec();
        auto& mergedIndexs = e.iMergeLineIndexs.vec();
        if (merged.empty()) {
            IntArray all(g);
            for (size_t i = 0; i < lines.size(); ++i) {
                merged.push_back(lines[i]);
                mergedIndexs.push_back(IntArray{indexes[i]});
                setInto(all, lines[i], report);
            }
            merged.push_back(all);
            mergedIndexs.push_back(IntArray{kAllIndex});
            return;
        }
        IntArray last = merged.back();
        for (size_t i = 0; i < lines.size(); ++i) {
            // Inserting in front of the last entry keeps the union at the end and the new lines in
            // the order given. Both vectors get an entry per line, so their positions keep
            // matching.
            merged.insert(merged.end() - 1, lines[i]);
            mergedIndexs.insert(mergedIndexs.end() - 1, IntArray{indexes[i]});
            setInto(last, lines[i], report);
        }
    }

    // Visits the recorded line prizes.
    template <class F>
    static void forEachItem(const E& e, F&& f) {
        // Reads no further than the recorded count or the vector's size, whichever is smaller, and
        // skips null entries, so the queries below need no checks of their own.
        if (!e.m_pSlotPrizeResult) return;
        const auto& r = *e.m_pSlotPrizeResult;
        const int32_t most = static_cast<int32_t>(r.items.size());
        for (int32_t i = 0; i < r.iItemPrizeCount && i < most; ++i)
            if (const auto& item = r.items[static_cast<size_t>(i)]) f(*item);
    }

    // count is a minimum: asking for 3 also returns the cells of runs of 4 and 5. Cells without a
    // hit read -1 here, not 0 as in the flag arrays.
    static IntArray itemPosByLine(const E& e, int32_t id, int32_t count) {
        const size_t g = cellCount(e);
        IntArray out(std::vector<int32_t>(g, -1));
        forEachItem(e, [&](const auto& item) {
            if (item.iItemId != id || item.iLineType < count) return;
            for (size_t p = 0; p < g && p < item.iPosFlags.size(); ++p)
                if (item.iPosFlags[p] == 1) out[p] = 1;
        });
        return out;
    }

    // Like itemPosByLine, this accepts a run of count or longer.
    static bool haveLinePrize(const E& e, int32_t id, int32_t count) {
        bool found = false;
        forEachItem(e, [&](const auto& item) { found = found || (item.iItemId == id && item.iLineType >= count); });
        return found;
    }

    // Matches the exact length, whatever the item, so a run of 5 does not answer a question about
    // 4.
    static bool haveLineType(const E& e, int32_t count) {
        bool found = false;
        forEachItem(e, [&](const auto& item) { found = found || item.iLineType == count; });
        return found;
    }

    // Looks at the board itself and not at the prizes, so it finds the item even where it won
    // nothing. Only the exact id counts; a wild standing in for it is not reported.
    static IntArray itemPosByItem(const E& e, int32_t id) {
        const size_t g = cellCount(e);
        IntArray out(std::vector<int32_t>(g, -1));
        for (size_t p = 0; p < g && p < e.iResult.size(); ++p)
            if (e.iResult[p] == id) out[p] = 1;
        return out;
    }
};

}  // namespace slotprize
