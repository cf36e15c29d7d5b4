/*
 * Plays the win presentation of the special board. A record is built for each board cell, then a
 * coroutine walks the prize entries; for the current entry it lights the lines, grays or hides
 * icons, and clones remind and icon effects into the holder nodes found by initPos. Clones are
 * made on first need and kept in the records, so a repeated entry reactivates and replays them.
 * Effects requested for single cells live apart, in arrays indexed by position. removeEffect
 * clears both kinds. initPos has to run first, because records and prize entries are read through
 * the pointers it stores.
 */
#include "Game_Logic/SlotBase/Slot_SpEffectMain.h"

#include <algorithm>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Transform.h"

using sloteffect::inRange;
using sloteffect::live;
using sloteffect::valueAt;
using Utilities::callLogged;

namespace {

// A missing child is logged and gives null, which initPos stores as it is; the clone code then
// passes a null parent on instead of dereferencing the holder.
engine::SceneObject* holder(engine::Component& self, const char* name) {
    engine::Transform* t = self.transform()->find(name);
    if (!t) {
        sloteffect::skip(std::string("sp win effects: child node missing: ") + name);
        return nullptr;
    }
    sloteffect::resetNode(t->sceneObject());
    return t->sceneObject();
}

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->setActive(on);
}

// The pointer leads into the caller's list, so it holds good only until that list changes;
// showEffect copies the array before its loop runs any callback.
const SlotIntArray* entryFlags(const SlotIntTable& list, int32_t index) {
    return inRange(list, index) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void Slot_SpEffectInfo::setSiblingIndex() {
    if (engine::SceneObject* o = goIcon.get()) o->transform()->setSiblingIndex(iLayer);
}

// ---- set-up ----

void Slot_SpEffectMain::initPos(Slot_SpMain* board, Slot_PrizeMain* prize) {
    slotMain = board;
    slotPrizeMain = prize;
    goRemindEffect = holder(*this, "remind_effect");
    goIconEffect = holder(*this, "icon_effect");
    goIconEffectFree = holder(*this, "icon_effect_free");
}

void Slot_SpEffectMain::initBgIcon(engine::SceneObject* go) { sloteffect::saveImages(go, slotBgIcons, slotBgIconsMat); }

void Slot_SpEffectMain::setBgIconGray(bool gray) {
    sloteffect::grayImages(slotBgIcons, slotBgIconsMat, slotMain ? slotMain->grayMaterial : nullptr, gray);
}

void Slot_SpEffectMain::setBgIconSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    sloteffect::spriteImages(slotBgIcons, sprite);
}

void Slot_SpEffectMain::initLine(engine::SceneObject* go) {
    if (go) lineObject = sloteffect::linesUnder(go, linePrefix);
}

// The template index equals the symbol id: template i is loaded from iconPrefix followed by i, so
// a count of 3 asks for suffixes 0, 1 and 2. The count is clamped to 0..MAX_ICON_COUNT, and an
// empty remindPath leaves the current remind template in place.
void Slot_SpEffectMain::initRes(const std::string& iconPrefix, int32_t iconCount, const std::string& remindPath) {
    iconCount = std::clamp(iconCount, 0, Slot_SpMain::MAX_ICON_COUNT);
    effectIcons = SlotTemplateArray(static_cast<size_t>(iconCount));
    for (int32_t i = 0; i < iconCount; ++i)
        effectIcons[static_cast<size_t>(i)] = sloteffect::loadTemplate(iconPrefix + std::to_string(i));
    if (!remindPath.empty()) effectRemind = sloteffect::loadTemplate(remindPath);
}

void Slot_SpEffectMain::changeSpEffectIconRes(int32_t symbol, const std::string& path, int32_t mask) {
    // Masks are grown to the template count before the range check, so one check against
    // effectIcons also covers the write to effectIconMasks below. Masks already set keep their
    // values.
    if (effectIconMasks.size() < effectIcons.size()) effectIconMasks.vec().resize(effectIcons.size());
    if (!inRange(effectIcons, symbol)) {
        sloteffect::skip("sp win effects: symbol out of range: " + std::to_string(symbol));
        return;
    }
    effectIcons[static_cast<size_t>(symbol)] = sloteffect::loadTemplate(path);
    effectIconMasks[static_cast<size_t>(symbol)] = mask;
}

// Gives -1 when there is no board or no icon at the position, which makes the lookups in
// buildRecords fall back to their default of 0.
int32_t Slot_SpEffectMain::symbolAt(int32_t pos) const {
    const Slot_SpIcon* icon = slotMain ? slotMain->getItem(pos) : nullptr;
    return icon ? icon->getGridId() : -1;
}

// Replaces the whole record array with fresh records that hold no clones, index equal to board
// position. showEffect depends on it, since its cell loop stops at the end of effectInfos. Without
// a board the old records stay.
void Slot_SpEffectMain::buildRecords() {
    Slot_SpMain* B = slotMain.get();
    if (!B) return;
    if (effectIconMasks.empty()) effectIconMasks = SlotIntArray(effectIcons.size());
    effectInfos = engine::Array<SlotSpEffectInfoPtr>(static_cast<size_t>(std::max(B->cellCount(), 0)));
    for (int32_t p = 0; p < B->cellCount(); ++p) {
        auto rec = std::make_shared<Slot_SpEffectInfo>();
        rec->iCol = B->getColIndex(p);
        rec->iRow = B->getRowIndex(p);
        rec->iPos = p;
        rec->grid = B->getItem(p);
        const int32_t symbol = symbolAt(p);
        // Cells in the last row take bottomMask whatever their symbol; the others take their
        // symbol's own mask, or 0 if it has none. With 3 rows, row index 2 uses bottomMask. A
        // nonzero mask then puts the icon effect under goIconEffect, zero under goIconEffectFree.
        rec->iMask = rec->iRow == B->iRow - 1 ? bottomMask : valueAt(effectIconMasks, symbol, 0);
        rec->goParent = rec->iMask != 0 ? goIconEffect : goIconEffectFree;
        if (!B->iconLayers.empty()) rec->iSetLayer = valueAt(B->iconLayers, symbol, 0);
        effectInfos[static_cast<size_t>(p)] = rec;
    }
}

// ---- the sequence ----

void Slot_SpEffectMain::startPlayNew(float interval, bool grayOther, bool removeFirst) {
    buildRecords();
    if (removeFirst) removeEffect();
    showInterval = interval;
    bGrayOther = grayOther;
    currPrizeIndex = 0;
    currLineIndex = -3;
    Slot_PrizeMain* P = slotPrizeMain.get();
    // The same m_iMergeLines test appears in showEffect, so the count and the entries shown come
    // from one list. No prize object counts as no entries.
    prizeCount = !P ? 0 : static_cast<int32_t>(P->m_iMergeLines == 1 ? P->iMergePrizeLines.size() : P->iPrizeLines.size());
    stopTask(m_sequence);
    m_sequence = startTask(sequence());
}

// Pause is polled on both sides of the delay: one that begins while the seconds run holds the
// sequence at the second loop until it is lifted.
engine::Task Slot_SpEffectMain::waitSeconds(float s) {
    while (_pause) co_await engine::nextFrame();
    co_await engine::seconds(s);
    while (_pause) co_await engine::nextFrame();
}

// Three entries run as: show 0, wait showInterval, show 1, wait showInterval, show 2, wait
// lastInterval, then completion and final display. onOneComplete fires right after an entry is
// shown, ahead of its wait. With no entries the loop is skipped, yet lastInterval, onAllComplete
// and finalDisplay still run.
engine::Task Slot_SpEffectMain::sequence() {
    for (int32_t i = 0; i < prizeCount; ++i) {
        currPrizeIndex = i;
        showEffect(bShowIconEffect, true, true);
        callLogged("Slot_SpEffectMain.onOneComplete", onOneComplete, i, currLineIndex);
        if (i != prizeCount - 1) co_await waitSeconds(showInterval);
    }
    co_await waitSeconds(lastInterval);
    // The handle is dropped before the callback, so a handler that calls stopEffect or
    // startPlayNew no longer reaches this still running task through it.
    m_sequence = {};
    callLogged("Slot_SpEffectMain.onAllComplete", onAllComplete, this);
    finalDisplay();
}

// The last entry (all win positions); nothing for an empty list.
void Slot_SpEffectMain::finalDisplay() {
    // For an empty list this is -1 and the method leaves at the next line. Otherwise a set
    // onShowFinalEffect takes the place of the built-in display, which shows icon effects even
    // when bShowIconEffect is off.
    currPrizeIndex = prizeCount - 1;
    if (currPrizeIndex < 0) return;
    if (onShowFinalEffect) callLogged("Slot_SpEffectMain.onShowFinalEffect", onShowFinalEffect);
    else showEffect(true, bShowRemindEffect, true);
}

// Jumps to the end of sequence without the remaining entries or delays. onAllComplete fires on
// each call, whether or not a sequence was still running.
void Slot_SpEffectMain::quickShowResult() {
    showRealLine(-1);
    stopTask(m_sequence);
    m_sequence = {};
    callLogged("Slot_SpEffectMain.onAllComplete", onAllComplete, this);
    finalDisplay();
}

// The task is stopped first so that no further entry is shown over the cleared board. Afterwards
// the icons of the rollers are reset, the ones outside the visible cell included; setVisible still
// ignores cells whose visibility the board does not control.
void Slot_SpEffectMain::stopEffect() {
    stopTask(m_sequence);
    m_sequence = {};
    showRealLine(-1);
    removeEffect();
    if (Slot_SpMain* B = slotMain.get())
        for (auto& column : B->rollers)
            for (auto& r : column)
                if (r)
                    for (auto& icon : r->icons)
                        if (Slot_SpIcon* i = icon.get()) {
                            i->setGray(false);
                            i->setVisible(true);
                        }
    setBgIconGray(false);
}

// Finds the first plain entry with this line number. useMerged is false because the found index
// fits iLineIndexs and iPrizeLines, not the merged lists. Effects are hidden before the search, so
// that happens even when the line is not found.
void Slot_SpEffectMain::showEffectByLineType(int32_t lineIndex, bool showIcon, bool showRemind) {
    hideAllEffect();
    Slot_PrizeMain* P = slotPrizeMain.get();
    if (!P) return;
    const auto& idx = P->iLineIndexs.vec();
    auto it = std::find(idx.begin(), idx.end(), lineIndex);
    if (it == idx.end()) return;
    currPrizeIndex = static_cast<int32_t>(it - idx.begin());
    showEffect(showIcon, showRemind, false);
}

void Slot_SpEffectMain::showEffect(bool bShowIcon, bool bShowRemind, bool useMerged) {
    hideAllEffect();
    Slot_PrizeMain* P = slotPrizeMain.get();
    if (currPrizeIndex < 0 || !P) return;
    const SlotIntArray* flags = nullptr;
    if (useMerged && P->m_iMergeLines == 1) {
        // In merged mode currLineIndex holds the entry's index instead of a line number, and
        // onOneComplete passes it on as such. Plain mode stores the line number, or -3 if the
        // entry has none.
        currLineIndex = currPrizeIndex;
        showRealLines(inRange(P->iMergeLineIndexs, currPrizeIndex) ? P->iMergeLineIndexs[static_cast<size_t>(currPrizeIndex)]
                                                                   : SlotIntArray());
        flags = entryFlags(P->iMergePrizeLines, currPrizeIndex);
    } else {
        currLineIndex = valueAt(P->iLineIndexs, currPrizeIndex, -3);
        showRealLine(currLineIndex);
        flags = entryFlags(P->iPrizeLines, currPrizeIndex);
    }
    // Graying goes before the loop that clears gray on the winners; in the reverse order the
    // winners would end up gray too.
    if (bGrayOther)
        for (const auto& rec : effectInfos)
            if (rec && rec->grid) rec->grid->setGray(true);
    if (!flags) return;
    // A copy, because the loop below runs script callbacks, and a callback that replaced the prize
    // lists would leave the pointer dangling.
    const SlotIntArray entry = *flags;
    for (size_t i = 0; i < entry.size() && i < effectInfos.size(); ++i) {
        currPos = static_cast<int32_t>(i);
        currInfo = effectInfos[i];
        Slot_SpIcon* icon = currInfo ? currInfo->grid.get() : nullptr;
        if (!icon) continue;
        const bool won = entry[i] == 1;
        // A winner's own icon is hidden when an icon effect is to stand in for it. With bShowIcon
        // true, flags 1 0 1 hide cells 0 and 2 and show cell 1; with it false, the three are
        // shown.
        icon->setVisible(!(bShowIcon && won));
        if (!won) continue;
        icon->setGray(false);
        if (bShowRemind) showRemind(*currInfo);
        if (bShowIcon) showIconEffect(*currInfo);
    }
    if (bSetLayer)
        for (const auto& rec : effectInfos)
            if (rec) rec->setSiblingIndex();
}

// A set onShowIcon replaces the built-in remind effect, and the player it returns is not used
// here. Otherwise the clone is made once per record and replayed from then on while it lives.
void Slot_SpEffectMain::showRemind(Slot_SpEffectInfo& rec) {
    if (onShowIcon) {
        callLogged("Slot_SpEffectMain.onShowIcon", onShowIcon, rec.iCol, rec.iRow);
        return;
    }
    if (!live(rec.goRemind.get())) {
        Slot_SpMain* B = slotMain.get();
        if (!effectRemind || !B) return;
        engine::SceneObject* obj = sloteffect::cloneNamed(effectRemind, goRemindEffect ? goRemindEffect->transform() : nullptr);
        if (!obj) return;
        // Rows count downward, hence the negative y. With width 100, gap 10 and height 90, column
        // 2 of row 1 lands at x 220, y -90.
        const float x = (B->iGridWidth + B->iGridHGap) * static_cast<float>(rec.iCol);
        const float y = -B->iGridHeight * static_cast<float>(rec.iRow);
        sloteffect::placeCorner(obj, effectRemindScale, {x, y, 0});
        rec.goRemind = obj;
        rec.effectPlayerRemind = sloteffect::playerOf(obj, true);
    }
    rec.goRemind->setActive(true);
    sloteffect::play(rec.effectPlayerRemind.get());
}

// The symbol is read when the clone is made; while that clone lives it is replayed even if the
// cell has since changed symbol. Fresh records from buildRecords make the choice anew.
void Slot_SpEffectMain::showIconEffect(Slot_SpEffectInfo& rec) {
    Slot_SpIcon* icon = rec.grid.get();
    if (!icon) return;
    if (!live(rec.goIcon.get())) {
        SlotTemplate t = valueAt(effectIcons, icon->getGridId(), SlotTemplate());
        engine::SceneObject* parent = rec.goParent.get();
        engine::SceneObject* obj = t ? sloteffect::cloneNamed(t, parent ? parent->transform() : nullptr) : nullptr;
        if (!obj) return;
        sloteffect::copyAnchors(obj, icon->rectTransform.get());
        obj->transform()->setLocalScale(effectIconScale);
        sloteffect::placeAt(obj, icon->transform(), 0);
        rec.goIcon = obj;
        rec.effectPlayerIcon = sloteffect::playerOf(obj, true);
    }
    rec.goIcon->setActive(true);
    sloteffect::play(rec.effectPlayerIcon.get());
}

void Slot_SpEffectMain::hideAllEffect() { sloteffect::hideRecordEffects(effectInfos, true); }

void Slot_SpEffectMain::freeEffect(Utilities::EffectPlayer* player) { sloteffect::freeEffect(player); }

// A positive m_iGridCount on the prize object wins over the board's own count. A negative board
// count becomes 0, since callers turn the result into an array size.
int32_t Slot_SpEffectMain::directCells() const {
    if (slotPrizeMain && slotPrizeMain->m_iGridCount > 0) return slotPrizeMain->m_iGridCount;
    return slotMain ? std::max(slotMain->cellCount(), 0) : 0;
}

// Handles the records' clones, then the direct effects, then whatever is left under the holders.
// The direct arrays keep their length with null entries, and the stored symbols go back to -1.
void Slot_SpEffectMain::removeEffect() {
    sloteffect::freeRecordEffects(effectInfos);
    for (auto* list : {&m_pObjItemEffects, &m_pObjRemindEffects})
        for (auto& o : *list) {
            if (engine::SceneObject* p = o.get()) engine::destroy(p);
            o = nullptr;
        }
    m_iItemEffectIds = SlotIntArray(std::vector<int32_t>(static_cast<size_t>(directCells()), -1));
    for (auto* node : {goRemindEffect.get(), goIconEffect.get(), goIconEffectFree.get()})
        if (node) sloteffect::destroyChildren(node->transform());
}

void Slot_SpEffectMain::showRealLine(int32_t lineIndex) { sloteffect::showLine(lineObject, lineIndex); }

void Slot_SpEffectMain::showRealLines(const SlotIntArray& lineIndexs) { sloteffect::showLines(lineObject, lineIndexs); }

// ---- direct effects ----

void Slot_SpEffectMain::playEffectPlus(int32_t pos, const std::string& iconPath, int32_t iconOffset, bool playIcon,
                                       const std::string& remindPath, int32_t remindOffset, int32_t symbol) {
    Slot_SpMain* B = slotMain.get();
    if (!B) return;
    const size_t cells = static_cast<size_t>(directCells());
    // The object arrays are created when empty, while the id array is rebuilt whenever its length
    // differs from the cell count, which resets the stored ids to -1.
    if (m_pObjItemEffects.empty()) m_pObjItemEffects = SlotObjectArray(cells);
    if (m_pObjRemindEffects.empty()) m_pObjRemindEffects = SlotObjectArray(cells);
    if (m_iItemEffectIds.size() != cells) m_iItemEffectIds = SlotIntArray(std::vector<int32_t>(cells, -1));
    Slot_SpIcon* icon = B->getItem(pos);
    if (!icon || !inRange(m_pObjItemEffects, pos) || !inRange(m_pObjRemindEffects, pos)) {
        sloteffect::skip("sp win effects: direct effect position out of range: " + std::to_string(pos));
        return;
    }
    const size_t at = static_cast<size_t>(pos);
    // -1 asks for the symbol now on the cell. The result is stored even if no icon effect is
    // played, because foreachRemindEffect reports it as well.
    if (symbol == -1) symbol = icon->getGridId();
    m_iItemEffectIds[at] = symbol;
    if (!remindPath.empty()) {
        engine::SceneObject* obj = sloteffect::cloneNamed(sloteffect::loadTemplate(remindPath), nullptr);
        if (obj) {
            // Offsets count from 1 in cell heights: at height 90, offset 1 adds 0 and offset 3
            // adds 180.
            sloteffect::overIcon(obj, goRemindEffect.get(), icon->rectTransform.get(), icon->transform(), {1, 1, 1},
                                 B->iGridHeight * static_cast<float>(remindOffset - 1));
            sloteffect::playerOf(obj, true);
            obj->setActive(true);
        }
        m_pObjRemindEffects[at] = obj;
    }
    if (playIcon) {
        SlotTemplate t = iconPath.empty() ? valueAt(effectIcons, symbol, SlotTemplate()) : sloteffect::loadTemplate(iconPath);
        engine::SceneObject* obj = sloteffect::cloneNamed(t, nullptr);
        // Runs before the null check, so a handler must be ready for a null object when no clone
        // could be made.
        callLogged("Slot_SpEffectMain.onBeforePlayEffect", onBeforePlayEffect, pos, symbol, obj);
        if (obj) {
            sloteffect::overIcon(obj, goIconEffectFree.get(), icon->rectTransform.get(), icon->transform(), effectIconScale,
                                 B->iGridHeight * static_cast<float>(iconOffset - 1));
            Utilities::EffectPlayer* p = sloteffect::playerOf(obj, true);
            obj->setActive(true);
            sloteffect::play(p);
        }
        // A mark of 1 hides the symbol's own icon beneath its effect; another value, or no mark,
        // shows it.
        icon->setVisible(valueAt(effectMarks, symbol, 0) != 1);
        m_pObjItemEffects[at] = obj;
    }
}

// The icon effect is deactivated but stays in its slot, and a remind effect on the same cell is
// left alone.
void Slot_SpEffectMain::stopEffectByIpos(int32_t pos, bool showCell) {
    if (inRange(m_pObjItemEffects, pos)) setActive(m_pObjItemEffects[static_cast<size_t>(pos)], false);
    if (Slot_SpMain* B = slotMain.get())
        if (Slot_SpIcon* icon = B->getItem(pos)) icon->setVisible(showCell);
}

void Slot_SpEffectMain::setGridsVisible(bool winVisible, bool otherVisible, bool otherGray) {
    Slot_SpMain* B = slotMain.get();
    Slot_PrizeMain* P = slotPrizeMain.get();
    if (!B || !P || !P->m_pSlotPrizeResult) return;
    const SlotIntArray& flags = P->m_pSlotPrizeResult->iPosFlags;
    for (int32_t p = 0; p < directCells(); ++p) {
        Slot_SpIcon* icon = B->getItem(p);
        if (!icon) continue;
        // Winners whose symbol has mark 1 follow winVisible, other winners are shown regardless,
        // and neither has its gray state changed. Positions beyond the flag array count as not
        // winning.
        if (valueAt(flags, p, 0) == 1) {
            icon->setVisible(valueAt(effectMarks, icon->getGridId(), 0) == 1 ? winVisible : true);
        } else {
            icon->setVisible(otherVisible);
            icon->setGray(otherGray);
        }
    }
}

// The callback gets a null object for cells without an effect, and -1 as symbol where none was
// stored.
void Slot_SpEffectMain::foreachItemEffect(const CellCallback& callback) {
    for (size_t p = 0; p < m_pObjItemEffects.size(); ++p)
        callLogged("Slot_SpEffectMain.foreachItemEffect", callback, m_pObjItemEffects[p].get(), static_cast<int32_t>(p),
                   valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}

void Slot_SpEffectMain::foreachRemindEffect(const CellCallback& callback) {
    for (size_t p = 0; p < m_pObjRemindEffects.size(); ++p)
        callLogged("Slot_SpEffectMain.foreachRemindEffect", callback, m_pObjRemindEffects[p].get(), static_cast<int32_t>(p),
                   valueAt(m_iItemEffectIds, static_cast<int64_t>(p), -1));
}

// waitSeconds polls this flag, so the sequence halts at its next check, while the players held by
// the records are paused directly.
void Slot_SpEffectMain::setPause(bool value) {
    _pause = value;
    for (const auto& rec : effectInfos) {
        if (!rec) continue;
        if (auto* p = rec->effectPlayerRemind.get()) p->setPause(value);
        if (auto* p = rec->effectPlayerIcon.get()) p->setPause(value);
    }
}
