// The special item effects of the newer win presentation: smart and sub-smart
// effects, large and merged items, the all-positions picture and the
// per-position extend effects.
#include <algorithm>

#include "Game_Logic/SlotBase/Slot_EffectMainNew.h"
#include "PexaBase5/CallbackGuard.h"

using sloteffect::inRange;
using sloteffect::live;
using sloteffect::valueAt;
using Utilities::callLogged;

namespace {
// The bounds test lets callers run past the array: a run reaching beyond the last cell changes
// only the cells that exist.
void setFlag(SlotIntArray& a, int32_t p, int32_t v) {
    if (inRange(a, p)) a[static_cast<size_t>(p)] = v;
}
}  // namespace

// ---- smart effects ----

void Slot_EffectMainNew::playItemShowEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl) {
    // Passing false for bSmart keeps these objects out of m_pGoSmartEffects, but a record still
    // goes into m_pSmartEffectInfos. The zero vector puts each effect at its own cell.
    playItemSmartEffectByPos(col, itemId, tmpl, m_pGoRemindNode.get(), false, false, {0, 0, 0});
}

void Slot_EffectMainNew::playItemSmartEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl,
                                             engine::SceneObject* parent, bool bSmart, bool showGrid) {
    playItemSmartEffectByPos(col, itemId, tmpl, parent, bSmart, showGrid, {0, 0, 0});
}

// A non-zero customPos is handed on unchanged for each matching cell, so two matches in the column
// put both effects at the same point.
void Slot_EffectMainNew::playItemSmartEffectByPos(int32_t col, int32_t itemId, const SlotTemplate& tmpl,
                                                  engine::SceneObject* parent, bool bSmart, bool showGrid,
                                                  engine::Vector3 customPos) {
    const Slot_Main* M = slotMain.get();
    const int32_t rows = rowCount();
    if (!M || col < 0) return;
    for (int32_t r = 0; r < rows; ++r) {
        // The product is taken in 64 bits because col comes from the caller and a large one would
        // overflow. A cell missing from iResult reads as -2, so it isn't mistaken for item 0 or
        // -1. With 3 rows, column 2 checks positions 6, 7 and 8.
        const int64_t pos = int64_t{col} * rows + r;
        if (valueAt(M->iResult, pos, -2) == itemId)
            playItemSmartEffectGridPos(static_cast<int32_t>(pos), itemId, tmpl, parent, bSmart, showGrid, customPos);
    }
}

void Slot_EffectMainNew::playItemSmartEffectGrid(int32_t pos, int32_t itemId, const SlotTemplate& tmpl,
                                                 engine::SceneObject* parent, bool bSmart, bool showGrid) {
    playItemSmartEffectGridPos(pos, itemId, tmpl, parent, bSmart, showGrid, {0, 0, 0});
}

void Slot_EffectMainNew::playSubItemSmartEffectGrid(int32_t pos, int32_t itemId, const SlotTemplate& tmpl,
                                                    engine::SceneObject* parent, bool bSmart, bool showGrid) {
    playSubItemSmartEffectGridPos(pos, itemId, tmpl, parent, bSmart, showGrid, {0, 0, 0});
}

void Slot_EffectMainNew::playItemSmartEffectGridPos(int32_t pos, int32_t itemId, const SlotTemplate& tmpl,
                                                    engine::SceneObject* parent, bool bSmart, bool showGrid,
                                                    engine::Vector3 customPos) {
    playSmartCell(pos, itemId, tmpl, parent, bSmart, showGrid, customPos, false);
}

// Differs from the plain variant only in the final flag, which files the object in
// m_pGoSubSmartEffects so that removeSubSmartPrizeEffect can clear it separately.
void Slot_EffectMainNew::playSubItemSmartEffectGridPos(int32_t pos, int32_t itemId, const SlotTemplate& tmpl,
                                                       engine::SceneObject* parent, bool bSmart, bool showGrid,
                                                       engine::Vector3 customPos) {
    playSmartCell(pos, itemId, tmpl, parent, bSmart, showGrid, customPos, true);
}

// Creates one effect, starts it, files the object for removal, switches the icon and leaves a
// record. It returns before touching the icon if the template, the position or the new object is
// missing, so no icon is hidden without an effect to replace it.
void Slot_EffectMainNew::playSmartCell(int32_t pos, int32_t itemId, const SlotTemplate& tmpl,
                                       engine::SceneObject* parent, bool bSmart, bool showGrid,
                                       engine::Vector3 customPos, bool sub) {
    Slot_Main* M = slotMain.get();
    const int32_t rows = rowCount();
    if (!M || !tmpl) return;
    if (pos < 0 || pos >= gridCount() || rows < 1) {
        sloteffect::skip("win effects: smart effect position out of range: " + std::to_string(pos));
        return;
    }
    if (!parent) parent = m_pGoRemindNode.get();
    Slot_Icon* icon = M->getItem(pos);
    const int32_t col = pos / rows, row = pos % rows;
    // A custom point closer to zero than about 0.00001 counts as not given, the limit being on the
    // squared length. Position 7 with 3 rows then uses the origin of column 2, row 1. An explicit
    // (0, 0, 0) therefore can't be requested.
    const engine::Vector3 at = customPos.sqrMagnitude() < 1e-10f ? cellOrigin(col, row) : customPos;
    engine::SceneObject* obj = takeCorner(tmpl, parent, effectIconScale, at);
    if (!obj) return;
    obj->setActive(true);
    sloteffect::play(sloteffect::playerOf(obj, true));
    // A sub effect is filed whatever the win flags say, a smart one only with bSmart set and on a
    // winning cell. An object in neither list is still reachable through its record's goIcon.
    if (sub)
        m_pGoSubSmartEffects.push_back(obj);
    else if (bSmart && result() && flagAt(result()->iPosFlags, pos) == 1)
        m_pGoSmartEffects.push_back(obj);
    setGridAttribute(icon, showGrid, false, pos);
    auto rec = std::make_shared<Slot_EffectInfoNew>();
    rec->grid = icon;
    rec->goIcon = obj;
    rec->iCol = col;
    rec->iRow = row;
    rec->iPos = pos;
    // The script sees the record before it joins the list, so getEffItemByiPos doesn't find it
    // during this call.
    callLogged("Slot_Main.onSetSmartGridInfo", M->onSetSmartGridInfo, rec, itemId);
    m_pSmartEffectInfos.push_back(rec);
}

// ---- large and merged items ----

engine::Vector3 Slot_EffectMainNew::largeItemPlace(int32_t col, int32_t first, int32_t last, int32_t n,
                                                   int32_t rows) const {
    const Slot_Main* M = slotMain.get();
    if (!M || rows < 1) return {};
    const int64_t top = int64_t{col} * rows;
    // Covers a complete run and one cut off at the row 0 end; both are anchored by their last
    // cell. With 4 rows, n = 3 and column 1, top is 4: a run from 4 to 6 is complete and uses row
    // 2, while a lone match at 4 ends before 6 and uses row 0.
    if (last - first + 1 >= n || last < top + n - 1) return cellOrigin(col, last % rows);
    // The run is cut off at the last row, so the picture is shifted by its missing cells. In the
    // same example a lone match at 7 lies beyond 5 and gives 1 - 3 = -2 grid intervals.
    if (first > top + rows - n)
        return {M->rollerSizeAndInterval.x * static_cast<float>(col), M->gridInterval * static_cast<float>(last - first + 1 - n), 0};
    return {};
}

namespace {
// First and last positions of the column whose value is id (-1 when none).
std::pair<int32_t, int32_t> span(const SlotIntArray& values, int32_t col, int32_t rows, int32_t id) {
    // Gaps aren't noticed: with 3 rows, values 5, 7, 5 in column 2 give 6 and 8 for id 5, so last
    // - first + 1 is 3 although two cells match.
    int32_t first = -1, last = -1;
    for (int32_t r = 0; r < rows; ++r) {
        const int64_t p = int64_t{col} * rows + r;
        if (valueAt(values, p, -2) != id) continue;
        if (first < 0) first = static_cast<int32_t>(p);
        last = static_cast<int32_t>(p);
    }
    return {first, last};
}
}  // namespace

// One object stands for the whole run, yet each cell from first to last gets a record pointing at
// it, so that removeSmartEffect can bring back the icon of each covered cell.
void Slot_EffectMainNew::playLargeItemSmartEffect(int32_t col, int32_t itemId, const SlotTemplate& tmpl, bool showGrid) {
    Slot_Main* M = slotMain.get();
    const int32_t rows = rowCount();
    if (!M || !slotPrizeMain || !tmpl || col < 0) return;
    const auto [first, last] = span(M->iResult, col, rows, itemId);
    if (first < 0) return;
    // An item without an entry counts as one cell high, which always meets the complete-run case
    // of largeItemPlace.
    const int32_t n = valueAt(slotPrizeMain->m_iSmartGridCount, itemId, 1);
    engine::SceneObject* obj = takeCorner(tmpl, m_pGoSmartNode.get(), effectIconScale, largeItemPlace(col, first, last, n, rows));
    if (!obj) return;
    obj->setActive(true);
    sloteffect::play(sloteffect::playerOf(obj, true));
    // The first cell's win flag alone decides whether removeSmartPrizeEffect will clear the
    // object.
    if (result() && flagAt(result()->iPosFlags, first) == 1) m_pGoSmartEffects.push_back(obj);
    for (int32_t p = first; p <= last; ++p) {
        Slot_Icon* icon = M->getItem(p);
        setGridAttribute(icon, showGrid, false, p);
        auto rec = std::make_shared<Slot_EffectInfoNew>();
        rec->grid = icon;
        rec->goIcon = obj;
        rec->iCol = col;
        // The records share the run's first position, so getEffItemByiPos finds them under first
        // and not under the other covered cells; only grid tells them apart.
        rec->iRow = first % rows;
        rec->iPos = first;
        m_pSmartEffectInfos.push_back(rec);
        // Scripts are told once per run, with the first cell's record. Unlike in playSmartCell, it
        // is already in the list at this point.
        if (p == first) callLogged("Slot_Main.onSetSmartGridInfo", M->onSetSmartGridInfo, rec, itemId);
    }
}

void Slot_EffectMainNew::hideIcons(int32_t from, int32_t count) {
    // Positions without a record are passed over, so a run may reach past the end of the records.
    for (int32_t k = 0; k < count; ++k)
        if (const auto& rec = valueAt(m_pEffectInfos, int64_t{from} + k, SlotEffectInfoNewPtr()))
            if (Slot_Icon* icon = rec->grid.get()) setGridAttribute(icon, false, false, rec->iPos);
}

void Slot_EffectMainNew::playLargeItemEffect(int32_t col) {
    Slot_Main* M = slotMain.get();
    // Without large items set up the begin callback isn't raised either, so scripts can't rely on
    // it for each column.
    if (largePrizeEffect.empty() || !M || col < 0) return;
    callLogged("Slot_EffectMainNew.onPlayLargeItemBegin", onPlayLargeItemBegin, M);
    const int32_t rows = M->iRow;
    Slot_PrizeResult* R = result();
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t index = col * rows + r;
        // Only the pointer is copied. The record is shared, so the object stored in goIcon below
        // is still there on the next call.
        const SlotEffectInfoNewPtr rec = valueAt(m_pEffectInfos, index, SlotEffectInfoNewPtr());
        if (!rec) continue;
        const int32_t n = valueAt(largePrizeEffect, index, 0);
        // An object that is still live from an earlier pass is only replayed; placing it and
        // changing the shield flags belong to its creation.
        if (n > 0 && !live(rec->goIcon.get())) {
            // The start cell comes from largePrizeEffect but the place from iChangeResult. If the
            // id isn't found in the column, the picture falls back to the start cell's own row.
            const auto [first, last] = span(iChangeResult, col, rows, largeIconId);
            const engine::Vector3 at =
                first < 0 ? cellOrigin(col, r) : largeItemPlace(col, first, last, largeIconNum, rows);
            if (engine::SceneObject* obj = takeCorner(m_pLargeItemEffects, m_pGoIconFreeNode.get(), effectIconScale, at)) {
                // A fully visible item has its winning cells shielded except the last, so
                // showable() passes over them. With largeIconNum 3 and the item at 6 to 8, cells 6
                // and 7 are shielded and 8 isn't.
                if (R && first >= 0 && last - first + 1 >= largeIconNum && first < last)
                    for (int32_t p = first; p < last; ++p)
                        if (flagAt(R->iPosFlags, p) == 1 && valueAt(M->iResult, p, -2) == largeIconId)
                            setFlag(R->iShieldFlags, p, 1);
                rec->goIcon = obj;
                rec->effectPlayerIcon = sloteffect::playerOf(obj, true);
                hideIcons(index, n);
            }
        }
        if (n > 0) {
            // Needed again for a replayed object, whose covered icons may have been shown since it
            // was created.
            hideIcons(index, n);
            activatePlay(rec->goIcon, rec->effectPlayerIcon, index);
        }
        callLogged("Slot_EffectMainNew.onPlayLargeItemOver", onPlayLargeItemOver, M);
    }
}

void Slot_EffectMainNew::_doShowMergeIconEffect() {
    Slot_Main* M = slotMain.get();
    Slot_PrizeResult* R = result();
    const int32_t rows = rowCount();
    // The default id of -1 or an empty array leaves merged items switched off. The row count is
    // tested because index is divided by it below.
    if (!M || mergePrizeEffect.empty() || mergeIconId < 0 || mergeIconNum <= 0 || rows < 1) return;
    for (int32_t index = 0; index < static_cast<int32_t>(mergePrizeEffect.size()); ++index) {
        const SlotEffectInfoNewPtr rec = valueAt(m_pEffectInfos, index, SlotEffectInfoNewPtr());
        const int32_t n = mergePrizeEffect[static_cast<size_t>(index)];
        if (!rec || n <= 0) continue;
        if (!live(rec->goIcon.get())) {
            // With 3 rows, gridInRoller 4, index 7 and n = 2, the picture goes to column 2 at a
            // height of 4 - 1 - 2 = 1 grid interval.
            const engine::Vector3 at{M->rollerSizeAndInterval.x * static_cast<float>(index / rows),
                                     M->gridInterval * static_cast<float>(M->gridInRoller - (index % rows) - n), 0};
            SlotTemplate t = valueAt(m_pMergeItemEffects, n - 1, SlotTemplate());
            if (engine::SceneObject* obj = takeCorner(t, rec->goParent.get(), effectIconScale, at)) {
                rec->goIcon = obj;
                rec->effectPlayerIcon = sloteffect::playerOf(obj, true);
                // Covered cells that hadn't won get the win flag and the shield flag together, so
                // they carry the win but showable() rejects them. Cells that were already winning
                // keep their shield flag as it is.
                for (int32_t k = 0; k < n && R; ++k)
                    if (flagAt(R->iPosFlags, index + k) != 1 && inRange(R->iPosFlags, index + k)) {
                        setFlag(R->iPosFlags, index + k, 1);
                        setFlag(R->iShieldFlags, index + k, 1);
                    }
                hideIcons(index, n);
            }
        }
        hideIcons(index, n);
        activatePlay(rec->goIcon, rec->effectPlayerIcon, index);
    }
}

// A count below 1 keeps the present templates. Otherwise the list is replaced: id 12 and count 3
// load names ending in 12_1, 12_2 and 12_3 into entries 0 to 2.
void Slot_EffectMainNew::changeMergeItemEffect(int32_t iconId, int32_t iconNum) {
    if (iconNum < 1) return;
    // The cap bounds both the array size and the number of loads a script can ask for.
    iconNum = std::min(iconNum, Slot_Main::MAX_ICON_COUNT);
    m_pMergeItemEffects = SlotTemplateArray(static_cast<size_t>(iconNum));
    for (int32_t i = 0; i < iconNum; ++i)
        m_pMergeItemEffects[static_cast<size_t>(i)] =
            sloteffect::loadTemplate(effectIconPath + std::to_string(iconId) + "_" + std::to_string(i + 1));
}

void Slot_EffectMainNew::resetMergePrizeEffect() {
    // An empty array stays empty, because _doShowMergeIconEffect takes that as switched off; a
    // filled one is rebuilt to the current grid size.
    if (!mergePrizeEffect.empty()) mergePrizeEffect = SlotIntArray(static_cast<size_t>(gridCount()));
}

// ---- the all-positions picture ----

void Slot_EffectMainNew::showAllPrizePosEffect(bool showLine, bool showIcon, bool showScatter, bool showScatterRemind,
                                               bool showBonus, bool showBonusRemind, bool showAllRemind) {
    m_bPlayBeforePlayOneLine = true;
    // Has to come before the steps below, which read the prize result and the cell records.
    _initResult();
    // Lines are touched only when they're unwanted; with showLine true they stay as they stand.
    if (!showLine) showRealLines(SlotIntArray({-1}), true);
    // Merged and large items go before the cell loop because they set the flags that showable()
    // tests there. In the other order, covered cells would still get effects of their own.
    _doShowMergeIconEffect();
    if (slotMain)
        for (int32_t c = 0; c < slotMain->iCol; ++c) playLargeItemEffect(c);
    const Slot_PrizeResult* R = result();
    if (!R) return;
    for (int32_t i = 0; i < static_cast<int32_t>(m_pEffectInfos.size()); ++i) {
        if (!showable(i)) continue;
        const SlotEffectInfoNewPtr rec = m_pEffectInfos[static_cast<size_t>(i)];
        const int32_t s = valueAt(m_iShieldPrizeEffect, i, 0);
        // Shield bit 2 leaves the icon alone. Otherwise it is hidden, with its present gray state
        // passed back unchanged.
        if (!(s & 2) && rec->grid) setGridAttribute(rec->grid.get(), false, rec->grid->gray(), i);
        const bool scatter = flagAt(R->iScatterPosFlags, i) != 0, bonus = flagAt(R->iBonusPosFlags, i) != 0;
        // A cell that is both scatter and bonus needs both switches on to get an effect.
        if ((scatter && !showScatter) || (bonus && !showBonus)) continue;
        if (!(s & 2) && showIcon) _doShowIconEffect(rec);
        // showAllRemind extends the remind effect to plain winning cells, but it doesn't override
        // shield bit 1 or the scatter and bonus filter above.
        if (!(s & 1) && ((scatter && showScatterRemind) || (bonus && showBonusRemind) || showAllRemind))
            _doShowRemindEffect(rec);
    }
    // A second pass, so that the objects of all cells exist before they are ordered. Merged start
    // cells are left out because activatePlay was already given their index as sibling place.
    if (bSetLayer)
        for (int32_t i = 0; i < static_cast<int32_t>(m_pEffectInfos.size()); ++i)
            if (const auto& rec = m_pEffectInfos[static_cast<size_t>(i)])
                if (valueAt(mergePrizeEffect, i, 0) < 1) rec->setSiblingIndex();
}

void Slot_EffectMainNew::playFrameEffectByPos(int32_t iPos) {
    Slot_Main* M = slotMain.get();
    const Slot_PrizeResult* R = result();
    if (!M || !R || M->iRow < 1 || flagAt(R->iPosFlags, iPos) != 1) return;
    // This record is temporary and isn't put into m_pEffectInfos, so the cell's regular record
    // stays untouched.
    auto rec = std::make_shared<Slot_EffectInfoNew>();
    rec->iPos = iPos;
    rec->iCol = iPos / M->iRow;
    rec->iRow = iPos % M->iRow;
    rec->grid = M->getItem(iPos);
    _doShowRemindEffect(rec);
}

// ---- queries and clearing ----

SlotEffectInfoNewArray Slot_EffectMainNew::getEffItemByiCol(int32_t iCol) const {
    // The result shares its records with the list, and a large item appears once per covered cell.
    SlotEffectInfoNewArray out;
    for (const auto& rec : m_pSmartEffectInfos)
        if (rec && rec->iCol == iCol) out.push_back(rec);
    return out;
}

SlotEffectInfoNewPtr Slot_EffectMainNew::getEffItemByiPos(int32_t iPos) const {
    // Searching from the newest record back makes a cell that was played twice yield its latest
    // effect.
    for (size_t i = m_pSmartEffectInfos.size(); i-- > 0;)
        if (m_pSmartEffectInfos[i] && m_pSmartEffectInfos[i]->iPos == iPos) return m_pSmartEffectInfos[i];
    // A miss gives a blank new record instead of null, so callers can't detect it by a null test,
    // and changes to it don't reach the list.
    return std::make_shared<Slot_EffectInfoNew>();
}

// Clears the filed objects only; the records stay, and hidden icons remain hidden until
// removeSmartEffect.
void Slot_EffectMainNew::removeSmartPrizeEffect() {
    for (size_t i = m_pGoSmartEffects.size(); i-- > 0;) Effect_Destroy(m_pGoSmartEffects[i].get());
    m_pGoSmartEffects.vec().clear();
}

// Works on its own list, so sub effects can go while the smart ones stay on screen. It doesn't
// switch icons back on.
void Slot_EffectMainNew::removeSubSmartPrizeEffect() {
    for (size_t i = m_pGoSubSmartEffects.size(); i-- > 0;) Effect_Destroy(m_pGoSubSmartEffects[i].get());
    m_pGoSubSmartEffects.vec().clear();
}

// Objects go first by list and then by parent node, because an effect on a cell that didn't win
// isn't in the list.
void Slot_EffectMainNew::removeSmartEffect() {
    removeSmartPrizeEffect();
    if (engine::SceneObject* node = m_pGoSmartNode.get()) {
        engine::Transform* t = node->transform();
        // Counting down keeps the remaining indices valid when a destroyed child leaves the node.
        for (int i = t->childCount() - 1; i >= 0; --i)
            if (engine::Transform* c = t->getChild(i)) Effect_Destroy(c->sceneObject());
    }
    // The records are the only note of which icons were switched, so they are cleared after this
    // loop and not before it.
    for (const auto& rec : m_pSmartEffectInfos)
        if (rec && rec->grid) setGridAttribute(rec->grid.get(), true, false, rec->iPos);
    m_pSmartEffectInfos.vec().clear();
}

// The array keeps its size; zero lifts both the icon and the remind shield from a cell.
void Slot_EffectMainNew::resetShieldPrizeEffect() { std::fill(m_iShieldPrizeEffect.begin(), m_iShieldPrizeEffect.end(), 0); }

// ---- extend effects ----

void Slot_EffectMainNew::playExtendEffect(int32_t effectType, int32_t pos, const std::string& effectPath, int32_t gridNum,
                                          bool showGrid) {
    // The -1 stands for no item id given, and the empty remind path skips the remind part of
    // playEffectPlus.
    playEffectPlus(effectType, pos, effectPath, gridNum, false, "", 0, -1, showGrid);
}

void Slot_EffectMainNew::playExtendEffectPlus(int32_t effectType, int32_t pos, const std::string& effectPath,
                                              int32_t gridNum, bool showGrid, int32_t itemId) {
    playEffectPlus(effectType, pos, effectPath, gridNum, false, "", 0, itemId, showGrid);
}

// Plays up to two independent effects over one cell: a remind effect if pathRemind is given and a
// kept extend effect if effectPath is given. Without effectPath the icon's visibility isn't
// touched.
void Slot_EffectMainNew::playEffectPlus(int32_t effectType, int32_t pos, const std::string& effectPath, int32_t gridNum,
                                        bool /*bPlayIconEffect*/, const std::string& pathRemind, int32_t remindNum,
                                        int32_t itemId, bool showGrid) {
    Slot_Main* M = slotMain.get();
    Slot_Icon* icon = M ? M->getItem(pos) : nullptr;
    if (!icon || pos < 0 || pos >= gridCount()) {
        sloteffect::skip("win effects: extend effect position out of range: " + std::to_string(pos));
        return;
    }
    if (m_pObjRemindEffects.empty()) m_pObjRemindEffects = SlotObjectArray(static_cast<size_t>(gridCount()));
    // From here on itemId is the icon's own grid id unless the caller chose one; the record and
    // the callback both receive this value.
    if (itemId == -1) itemId = icon->getGridId();
    const size_t at = static_cast<size_t>(pos);
    if (!pathRemind.empty()) {
        SlotTemplate t = sloteffect::loadTemplate(pathRemind);
        // The offset is remindNum - 1 grid intervals, so 1 gives none and 3 gives two. Unlike the
        // extend effect below, this one uses scale 1 instead of effectIconScale.
        if (engine::SceneObject* obj =
                takeOverIcon(t, m_pGoRemindNode.get(), *icon, {1, 1, 1}, M->gridInterval * static_cast<float>(remindNum - 1))) {
            sloteffect::playerOf(obj, true);
            obj->setActive(true);
            // The array is sized only while empty, so after a change of grid size it can be
            // shorter than the position requires.
            if (at < m_pObjRemindEffects.size()) m_pObjRemindEffects[at] = obj;
        }
    }
    if (effectPath.empty()) return;
    if (!inRange(m_pExtendEffectInfos, effectType) || !inRange(m_pExtendEffectInfos[static_cast<size_t>(effectType)], pos)) {
        sloteffect::skip("win effects: extend effect kind or position out of range: " + std::to_string(effectType) + "/" +
                         std::to_string(pos));
        return;
    }
    // Held by reference, so a record created here fills the table entry itself.
    SlotExtendEffectInfoPtr& rec = m_pExtendEffectInfos[static_cast<size_t>(effectType)][at];
    if (!rec) rec = Slot_ExtendEffectInfo::create();
    // While the stored object is live it is reused: effectPath isn't loaded again and the record
    // keeps the values of the earlier init. Another path takes effect only once the old object is
    // gone.
    if (!live(rec->go.get())) {
        rec->init(pos, effectType, gridNum, itemId);
        SlotTemplate t = sloteffect::loadTemplate(effectPath);
        rec->go = Effect_Instantiate(t);
        if (rec->go) rec->go->setName(sloteffect::templateName(*t));
    }
    engine::SceneObject* obj = rec->go.get();
    // Runs before the null test, so scripts also hear of a failed creation, and before overIcon,
    // which sets the placement afterwards.
    callLogged("Slot_EffectMainNew.onPlayExtendEffect", onPlayExtendEffect, pos, itemId, obj);
    if (!obj) return;
    sloteffect::overIcon(obj, m_pGoExtendNode.get(), icon->rectTransform.get(), icon->transform(), effectIconScale,
                         M->gridInterval * static_cast<float>(gridNum - 1));
    Utilities::EffectPlayer* p = sloteffect::playerOf(obj, true);
    obj->setActive(true);
    sloteffect::play(p);
    // Changes only the visibility; the gray state is read from the icon and passed back.
    setGridAttribute(icon, showGrid, icon->gray(), pos);
}

// Deactivates the object but keeps it in its record, so a later playEffectPlus can reuse it. The
// icon is switched even when there is no such effect.
void Slot_EffectMainNew::stopEffectByIpos(int32_t effectType, int32_t iPos, bool bShowGrid) {
    if (inRange(m_pExtendEffectInfos, effectType))
        if (const auto& rec = valueAt(m_pExtendEffectInfos[static_cast<size_t>(effectType)], iPos, SlotExtendEffectInfoPtr()))
            if (engine::SceneObject* o = rec->go.get()) o->setActive(false);
    if (Slot_Main* M = slotMain.get())
        if (Slot_Icon* icon = M->getItem(iPos)) setGridAttribute(icon, bShowGrid, icon->gray(), iPos);
}

void Slot_EffectMainNew::foreachItemEffect(int32_t effectType, const ObjectAction& callback) {
    if (!inRange(m_pExtendEffectInfos, effectType)) return;
    // Held in a local so that a callback replacing the member's row doesn't pull it away from the
    // loop.
    const auto kind = m_pExtendEffectInfos[static_cast<size_t>(effectType)];
    // Positions that were never played have no record and are skipped. A record whose object
    // couldn't be made hands null to the callback.
    for (size_t p = 0; p < kind.size(); ++p)
        if (const auto& rec = kind[p])
            callLogged("Slot_EffectMainNew.foreachItemEffect", callback, rec->go.get(), static_cast<int32_t>(p), rec->iItemId);
}
