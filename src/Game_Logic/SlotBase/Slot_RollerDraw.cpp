// What enters a reel: drawn symbols, the cells of a stop and the placement of
// a whole result at once.
#include <algorithm>
#include <string>

#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {
// Draw loops that skip full items or blanks give up after this many tries.
constexpr int32_t kMaxRedraws = 256;
}  // namespace

// Switching the strip off stores it but leaves the old length and position. When on, a strip that
// is empty or no longer than colIndex sets the length to 0, which sends randGridIdByReelConfig to
// the pool.
void Slot_Roller::setReelConfigs(const SlotIntArray& strip, bool on) {
    iReelConfigs = strip;
    _bUseReelConfig = on;
    if (!on) return;
    const int64_t len = static_cast<int64_t>(strip.size());
    if (len > 0 && colIndex < len) {
        _iReelConfigLength = static_cast<int32_t>(len);
        // Position 0 counts as unset. With 5 entries, position 3 survives a new strip, while 0 and
        // 7 are drawn afresh.
        if (!(_iReelConfigIndex > 0 && _iReelConfigIndex < _iReelConfigLength))
            _iReelConfigIndex = random().next(0, _iReelConfigLength);
    } else {
        _iReelConfigLength = 0;
        _iReelConfigIndex = 0;
    }
}

// An answer below 1 keeps the given id. Otherwise the listener is called again and the second
// answer is returned, so an implementation must expect two calls for one cell.
int32_t Slot_Roller::askRandGridId(int32_t column, int32_t id) {
    if (!slotRollerListener) return id;
    if (slotRollerListener->RandGridId(column, id) >= 1) return slotRollerListener->RandGridId(column, id);
    return id;
}

int32_t Slot_Roller::askTwice(int32_t (ISlotRollerListener::*q)(Slot_Roller*)) {
    if (!slotRollerListener) return 0;
    if ((slotRollerListener->*q)(this) != 0) return (slotRollerListener->*q)(this);
    return 0;
}

// The bound n - 1 sets the pool's last entry apart; randGridId hands that one out itself on even
// parity. A pool of one returns its single entry, and an empty pool logs and returns 0.
int32_t Slot_Roller::poolEntryBelowLast() {
    if (iItemIdPools.empty()) {
        LogManager::getInst()->LogError("roll_" + std::to_string(colIndex) + ": empty symbol pool");
        return 0;
    }
    const int32_t n = static_cast<int32_t>(iItemIdPools.size());
    return iItemIdPools[static_cast<size_t>(n > 1 ? random().next(0, n - 1) : 0)];
}

// Reads the strip in order and wraps: with 4 entries, position 3 returns the last one and the next
// read starts at 0. The listener may still replace the id.
int32_t Slot_Roller::randGridIdByReelConfig() {
    if (_iReelConfigLength < 1 || iReelConfigs.empty()) return askRandGridId(colIndex, poolEntryBelowLast());
    // The stored length can exceed the strip, because setReelConfigs skips the length when
    // switching off, so the smaller of the two bounds the read.
    int32_t L = std::min(_iReelConfigLength, static_cast<int32_t>(iReelConfigs.size()));
    int32_t p = _iReelConfigIndex < 0 ? 0 : _iReelConfigIndex;
    int32_t id = iReelConfigs[static_cast<size_t>(p % L)];
    _iReelConfigIndex = p + 1 >= L ? 0 : p + 1;
    return askRandGridId(colIndex, id);
}

// With bUseSpecialResult, even parity returns the pool's last entry, and odd parity falls through
// to the normal strip or pool draw. The parity is kept in iParam, which drawCell flips before each
// pool draw.
int32_t Slot_Roller::randGridId(int32_t column, int32_t parity) {
    int32_t id = 0;
    if (bUseSpecialResult) {
        iParam = parity % 2;
        if (iParam == 0) {
            id = iItemIdPools.empty() ? 0 : iItemIdPools.vec().back();
            return askRandGridId(column, id);
        }
    }
    if (judgeUseReelConfig()) return randGridIdByReelConfig();
    id = poolEntryBelowLast();
    return askRandGridId(column, id);
}

// Each redraw moves the strip on by one entry. The limit ends the loop on a strip with nothing
// suitable, and then the last id drawn is returned as it is.
int32_t Slot_Roller::stripIdNotFull(int32_t id, bool avoidB) {
    const int32_t B = largeEmpty777IconId;
    for (int32_t i = 0; i < kMaxRedraws && (isFullItem(id) || (avoidB && id == B)); ++i) id = randGridIdByReelConfig();
    return id;
}

// Builds the cell that touches `next`, above it or, with fromBottom, below it. An unfinished full
// item is continued first; otherwise an id is drawn and then fitted to the alternation of blank
// and symbol.
SlotGridDataPtr Slot_Roller::drawCell(const Slot_GridData* next, bool allowFull, bool fromBottom) {
    const int32_t B = largeEmpty777IconId;
    const bool useStrip = judgeUseReelConfig();
    int32_t id = 0;
    // Drawn before the full item check so that the strip also advances for cells that merely
    // continue a full item. Moving it down would shift the symbols that follow.
    if (useStrip) id = randGridIdByReelConfig();
    // A full item continues across the cell, whatever was drawn.
    if (next && next->iType == 1) {
        // Parts count from 1 at the bottom to n at the top. With n = 3, part 2 is followed by part
        // 3 going up and by part 1 going down; past either end a normal draw follows.
        int32_t n = fullCount(next->iItemId);
        if (!fromBottom && next->iTypeIndex < n) return part(next->iItemId, next->iTypeIndex + 1);
        if (fromBottom && next->iTypeIndex > 1) return part(next->iItemId, next->iTypeIndex - 1);
    }
    if (useStrip) {
        if (isFullItem(id) && !allowFull) id = stripIdNotFull(id, false);
    } else {
        int32_t tries = 0;
        do {
            iParam = (iParam + 1) % 2;
            id = randGridId(colIndex, iParam);
        } while (isFullItem(id) && !allowFull && ++tries < kMaxRedraws);
    }
    if (isFullItem(id) && allowFull) {
        // A new full item starts with its lowest part going up and its highest going down. Next to
        // a non-blank neighbour a blank is laid instead, so the item has to wait for a later draw.
        if (!next || B < 0 || next->iItemId == B) return part(id, fromBottom ? fullCount(id) : 1);
        return plain(B);
    }
    if (!next || B < 0) return plain(id);
    // Blanks and symbols alternate. With blank id 9, a drawn 4 stays 4 beside a 9, but a drawn 7
    // beside a 4 becomes 9. A 9 drawn beside a 9 is replaced here by another id.
    if (id == B && next->iItemId == B) {
        if (useStrip)
            id = stripIdNotFull(id, true);
        else
            id = poolEntryBelowLast();
        return plain(id);
    }
    return plain(next->iItemId == B ? id : B);
}

SlotGridDataPtr Slot_Roller::drawUp(const Slot_GridData* below, bool allowFull) { return drawCell(below, allowFull, false); }
SlotGridDataPtr Slot_Roller::drawDown(const Slot_GridData* above, bool allowFull) { return drawCell(above, allowFull, true); }

// Draws a random window without touching the reel's cells, although the strip position or iParam
// moves on. Each cell is drawn on the one before it, so the order matters; the first has no
// neighbour.
SlotIntArray Slot_Roller::RandRollResult() {
    if (iPos.empty()) iPos = SlotIntArray(static_cast<size_t>(std::max(m_iShowGridCount, 0)));
    SlotIntArray out(iPos.size());
    SlotGridDataPtr prev;
    for (int32_t i = 0; i < m_iShowGridCount && static_cast<size_t>(i) < out.size(); ++i) {
        prev = drawUp(prev.get(), false);
        out[static_cast<size_t>(i)] = prev->iItemId;
    }
    return out;
}

// Turns ids, listed from the top, into m_pResultDatas, listed from the bottom. Without instant,
// nextCell later feeds these records in one by one; with instant, they are also put straight into
// the current cells and icons.
void Slot_Roller::preCheckResult(const SlotIntArray& ids, bool instant) {
    const int32_t S = m_iShowGridCount;
    const int32_t B = largeEmpty777IconId;
    if (S < 1) return;
    if (instant) {
        // Reports the cells of the previous result that had not yet come in. This has to run
        // before m_iResultCount is overwritten below.
        for (int32_t k = m_iTmpResultIndex + 1; k <= m_iResultCount; ++k)
            if (slotRollerListener) slotRollerListener->OneGridResultShow(this, k);
        m_iTmpResultIndex = m_iResultCount;
        m_fMoveValue = 0;
        m_iTmpPreIndex = S;
    } else {
        m_iTmpPreIndex = m_iTmpResultIndex = 0;
    }
    std::vector<int32_t> row(static_cast<size_t>(S)), sub(static_cast<size_t>(S));
    for (int32_t k = 0; k < S; ++k) {
        // Reverses the order: with three cells, row 0 takes ids[2] and row 2 takes ids[0]. A
        // missing id is logged and stays 0.
        size_t from = static_cast<size_t>(S - 1 - k);
        if (from < ids.size())
            row[static_cast<size_t>(k)] = ids[from];
        else
            LogManager::getInst()->LogError("preCheckResult: short result for roll_" + std::to_string(colIndex));
        if (m_bUseCornerMark && from < m_pSubResultDatas.size()) sub[static_cast<size_t>(k)] = m_pSubResultDatas[from];
    }
    auto withSub = [](SlotGridDataPtr d, int32_t s) {
        d->iSubGridId = s;
        return d;
    };
    auto topCell = [&] {
        int32_t t = askTwice(&ISlotRollerListener::SetTopId);
        return t != 0 ? plain(t) : drawUp(nullptr, false);
    };
    int32_t a = 0;
    std::vector<SlotGridDataPtr> result;
    if (!bHaveFullItems) {
        m_iResultCount = S + 1;
        result.resize(static_cast<size_t>(S + 1));
        for (int32_t k = 0; k < S; ++k) result[static_cast<size_t>(k)] = withSub(plain(row[static_cast<size_t>(k)]), sub[static_cast<size_t>(k)]);
        result[static_cast<size_t>(S)] = topCell();
        if (B >= 1 && slotRollerListener) {
            int32_t x = slotRollerListener->SetExtraId(this, S, result[static_cast<size_t>(S)]->iItemId,
                                                       result[static_cast<size_t>(S - 1)]->iItemId);
            if (x != 0) result[static_cast<size_t>(S)] = plain(x);
        }
    } else {
        m_iResultCount = 2 * S;
        result.resize(static_cast<size_t>(2 * S));
        // With full items the list holds S - 1 cells below the window, the S window cells and one
        // above. For S = 3 the window is at indexes 2 to 4, and `a` is its lowest.
        a = S - 1;
        int32_t i = 0;
        const int32_t F = row[0];
        // Counts how many window cells from the bottom up show the same full item, since its lower
        // parts may lie below the window.
        if (isFullItem(F))
            while (i < S && row[static_cast<size_t>(i)] == F) ++i;
        const int32_t N = isFullItem(F) ? fullCount(F) : 0;
        int32_t d = 0, c = 0;
        if (i >= 1) {
            // Finds the index of part 1 so that the item's top part meets the top of the run. With
            // S = 3, N = 3 and one visible cell, e is 0 and the parts fill 0 to 2, leaving part 3
            // in the window's lowest cell.
            int32_t e = i - N + S - 1;
            if (e < 0) {
                LogManager::getInst()->LogError("preCheckResult: full item reaches too far below roll_" + std::to_string(colIndex));
                e = 0;
            }
            for (int32_t t = 1; t <= N && e + t - 1 < 2 * S; ++t) result[static_cast<size_t>(e + t - 1)] = part(F, t);
            if (B < 0) {
                for (int32_t j = 0; j < e; ++j) result[static_cast<size_t>(j)] = drawUp(nullptr, false);
                d = 0;
            } else {
                d = e;
            }
            c = e + N;
        } else {
            if (B < 1) {
                for (int32_t j = 0; j <= S - 2; ++j) result[static_cast<size_t>(j)] = drawUp(nullptr, false);
                d = 0;
            } else {
                d = S - 1;
            }
            c = S - 1;
        }
        for (int32_t k = i; k < S && c < 2 * S; ++k, ++c) {
            const Slot_GridData* before = c > 0 ? result[static_cast<size_t>(c - 1)].get() : nullptr;
            SlotGridDataPtr cell;
            // An unfinished item below takes precedence over the row's own id. With S = 3, rows 5,
            // 8, 8 and a three-part 8, indexes 3 and 4 get parts 1 and 2, and the cell above the
            // window gets part 3.
            if (before && before->iType == 1 && before->iTypeIndex < fullCount(before->iItemId))
                cell = part(before->iItemId, before->iTypeIndex + 1);
            else if (isFullItem(row[static_cast<size_t>(k)]))
                cell = part(row[static_cast<size_t>(k)], 1);
            else
                cell = plain(row[static_cast<size_t>(k)]);
            result[static_cast<size_t>(c)] = withSub(cell, sub[static_cast<size_t>(k)]);
        }
        if (c < 2 * S) {
            const Slot_GridData* last = c > 0 ? result[static_cast<size_t>(c - 1)].get() : nullptr;
            if (last && last->iType == 1 && last->iTypeIndex < fullCount(last->iItemId)) {
                result[static_cast<size_t>(c)] = part(last->iItemId, last->iTypeIndex + 1);
            } else {
                result[static_cast<size_t>(c)] = topCell();
                if (B >= 1 && slotRollerListener && c > 0) {
                    int32_t x = slotRollerListener->SetExtraId(this, c, result[static_cast<size_t>(c)]->iItemId,
                                                               result[static_cast<size_t>(c - 1)]->iItemId);
                    if (x != 0) result[static_cast<size_t>(c)] = plain(x);
                }
            }
        }
        if (B >= 1 && d < 2 * S && result[static_cast<size_t>(d)]) {
            SlotGridDataPtr g = result[static_cast<size_t>(d)];
            // The fill below runs downwards but uses drawUp, which would go on counting parts from
            // a full item. A plain pool symbol therefore serves as the first neighbour.
            if (g->iType == 1) g = plain(poolEntryBelowLast());
            for (int32_t j = d - 1; j >= 0; --j) {
                result[static_cast<size_t>(j)] = drawUp(g.get(), false);
                g = result[static_cast<size_t>(j)];
            }
        }
        // Catches slots no branch filled, such as those under a full item when the blank id is 0.
        for (auto& r : result)
            if (!r) r = drawUp(nullptr, false);
    }
    m_pResultDatas = std::move(result);
    if (!instant) return;
    // Current slot 0 lies below the window, so the window's lowest result goes to slot 1. The
    // records are shared with m_pResultDatas, not copied.
    for (int32_t j = 0; 1 + j < m_iGridCount && a + j < m_iResultCount; ++j)
        m_pCurrDatas[static_cast<size_t>(1 + j)] = m_pResultDatas[static_cast<size_t>(a + j)];
    // Runs upwards because each missing cell is drawn on the one beneath it. Slot 0 follows last,
    // as it is drawn from slot 1.
    for (size_t j = 1; j < m_pCurrDatas.size(); ++j)
        if (!m_pCurrDatas[j]) m_pCurrDatas[j] = drawUp(m_pCurrDatas[j - 1].get(), false);
    if (!m_pCurrDatas.empty()) {
        int32_t b = askTwice(&ISlotRollerListener::SetBottomId);
        m_pCurrDatas[0] = b != 0 ? plain(b) : drawDown(m_pCurrDatas.size() > 1 ? m_pCurrDatas[1].get() : nullptr, false);
    }
    int32_t u = mapRecordsToIcons();
    if (B >= 1) {
        for (int32_t j = u; j < m_iGridCount; ++j) {
            int32_t x = slotRollerListener ? slotRollerListener->SetLargeExtraId(this, j) : 0;
            SlotGridDataPtr cell = x != 0 ? plain(x) : drawUp(nullptr, false);
            cell->iGridIndex = j;
            if (Slot_Icon* icon = getGridFromBottom(j)) icon->setData(cell, false);
        }
    }
    checkAndResetGrid();
    setGridSiblingIndex();
}

// Supplies the next cell entering at the top. State 2 draws freely; state 3 goes through the
// lead-in cells, the waiting cells and then the results, and switches to state 4 once the last
// result is taken.
SlotGridDataPtr Slot_Roller::nextCell(bool recycle) {
    const int32_t B = largeEmpty777IconId;
    const Slot_GridData* top = m_pCurrDatas.empty() ? nullptr : m_pCurrDatas.back().get();
    const bool sizeMode = m_iSizeType >= 1;
    if (m_iRollerState == 2) {
        SlotGridDataPtr cell = drawUp(top, true);
        if (!sizeMode && cell->iType == 0 && B >= 1) {
            if (top && top->iItemId == B) {
                if (cell->iItemId == B) cell = plain(poolEntryBelowLast());
            } else {
                cell = plain(B);
            }
        }
        return cell;
    }
    if (m_iRollerState != 3) return drawUp(top, true);
    const int32_t firstId = m_pResultDatas.empty() || !m_pResultDatas[0] ? -1 : m_pResultDatas[0]->iItemId;
    if (!sizeMode && bHaveFullItems && m_iTmpPreIndex < m_iShowGridCount) {
        SlotGridDataPtr cell = drawUp(top, false);
        // The last lead-in cell touches the first result, so it becomes a blank unless one of the
        // two already is. For a recycled icon this also overrides a full item's part.
        if (B >= 1 && m_iTmpPreIndex == m_iShowGridCount - 1 && cell->iItemId != B && firstId != B &&
            (recycle || cell->iType == 0))
            cell = plain(B);
        ++m_iTmpPreIndex;
        return cell;
    }
    SlotGridDataPtr cell;
    bool isResult = false;
    if (iWaitGridCount >= 1) {
        cell = drawUp(top, false);
        // The last waiting cell ends up directly under the first result, which is why the listener
        // may choose its id here.
        if (iWaitGridCount == 1 && recycle) {
            int32_t b = askTwice(&ISlotRollerListener::SetBottomId);
            if (b != 0) cell = plain(b);
        }
        --iWaitGridCount;
    } else {
        if (m_pResultDatas.empty() || m_iTmpResultIndex >= static_cast<int32_t>(m_pResultDatas.size())) {
            LogManager::getInst()->LogError("something maybe wrong. m_pResultDatas should not be null");
            return drawUp(top, true);
        }
        cell = m_pResultDatas[static_cast<size_t>(m_iTmpResultIndex)];
        // Advanced before the reports, so listeners receive 1 for the first result cell.
        ++m_iTmpResultIndex;
        isResult = true;
        if (slotRollerListener) slotRollerListener->OneGridResultShow(this, m_iTmpResultIndex);
        if (recycle && onOneGridResultShow) onOneGridResultShow(this, m_iTmpResultIndex);
    }
    // Must follow the increment above: blankCorrections reads state 4 as the end of the feed and
    // rearms its flags.
    if (m_iTmpResultIndex == m_iResultCount) {
        m_iRollerState = 4;
        if (slotRollerListener) slotRollerListener->SingleRollStartOutBound(this);
        if (onOneRollStartOutBound) onOneRollStartOutBound(this);
    }
    if (sizeMode) return cell;
    return blankCorrections(std::move(cell), isResult);
}

// Each flag is armed when the feed ends and cleared by the next call before that, so each check
// runs once per stop, where the new results meet the symbols already on the reel.
SlotGridDataPtr Slot_Roller::blankCorrections(SlotGridDataPtr cell, bool isResult) {
    const int32_t firstId = m_pResultDatas.empty() || !m_pResultDatas[0] ? -1 : m_pResultDatas[0]->iItemId;
    Slot_Icon* topIcon = icons.empty() ? nullptr : icons.back().get();
    const Slot_GridData* topRec = topIcon ? topIcon->getData().get() : nullptr;
    const int32_t topId = topRec ? topRec->iItemId : -1;
    const bool ending = m_iRollerState == 4;
    // Replacing a cell steps the result index back; a waiting cell has none to step back.
    auto replace = [&] {
        // Stepping the index back delays the result instead of losing it: after the first cell the
        // index is 1, goes back to 0, and the next call delivers result 0 again.
        if (!isResult || m_iTmpResultIndex < 1) return;
        cell = drawUp(topRec, true);
        --m_iTmpResultIndex;
    };
    if (emptyIconId >= 0) {
        if (ending) {
            canSetIconActive = true;
        } else if (canSetIconActive) {
            canSetIconActive = false;
            Slot_Icon* probe = topIcon ? getGridFromBottom(topIcon->gridIndex) : nullptr;
            engine::Transform* child = probe ? probe->transform()->find("grid_icon") : nullptr;
            bool shown = child && child->sceneObject()->activeSelf();
            if ((firstId == emptyIconId && shown) || (firstId != emptyIconId && !shown)) replace();
        }
    }
    if (empty777IconId >= 0) {
        if (ending) {
            canSetIconActive2 = true;
        } else if (canSetIconActive2) {
            canSetIconActive2 = false;
            // Replaces the cell when exactly one of the first result and the top symbol is this
            // blank; both or neither leaves it.
            if ((firstId == empty777IconId) != (topId == empty777IconId)) replace();
        }
    }
    if (largeEmpty777IconId >= 1) {
        if (ending) {
            canSetIconActive3 = true;
        } else if (canSetIconActive3) {
            canSetIconActive3 = false;
            if ((firstId == empty777IconId) == (topId == empty777IconId)) (void)drawUp(m_pCurrDatas.empty() ? nullptr : m_pCurrDatas.back().get(), true);
        }
    }
    return cell;
}
